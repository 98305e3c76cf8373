# A text of 240 characters kept as a window: each round appends a number
# converted to text, drops as many characters from the front, and searches
# the text.
def main():
    texto = ""
    for k in range(1, 41):
        texto = texto + "%6d" % (k * 1409 % 1000000)
    soma = 0
    achados = 0
    for rodada in range(1, 600001):
        numero = "%6d" % (rodada * 1409 % 1000000)
        texto = texto[6:240] + numero
        k = texto.find(numero[2:5]) + 1
        parte = texto[k:k + 20]
        if "000" in texto:
            achados = achados + 1
        soma = (soma + k + parte.find("7") + 1 + len(parte)) % 1000003
    print(soma, achados, len(texto), texto[:30])


main()
