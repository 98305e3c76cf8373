def main():
    texto = ""
    for i in range(1, 31):
        palavra = str(i * 37 % 1000)
        texto = texto + "pal" + chr(97 + i % 26) + palavra + " "
    palavras = 0
    vogais = 0
    soma = 0
    maior_palavra = ""
    for rodada in range(1, 10001):
        palavra = ""
        for c in texto:
            if c == " ":
                if palavra != "":
                    palavras = palavras + 1
                    if len(palavra) > len(maior_palavra):
                        maior_palavra = palavra
                    palavra = ""
            else:
                if c == "a" or c == "e" or c == "i" or c == "o" or c == "u":
                    vogais = vogais + 1
                palavra = palavra + c.upper()
        p = maior_palavra.find("PAL") + 1
        soma = (soma + p + ord(texto[rodada % len(texto)])) % 1000003
    print(palavras, vogais, maior_palavra, soma)


main()
