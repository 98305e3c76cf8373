import os


def main():
    nome = "leitura.txt"
    with open(nome, "w") as f:
        for i in range(1, 30001):
            f.write("".join(chr(97 + (i + k) % 26) for k in range(1, 100)) + "\n")

    # A character at a time; Pascal gives a line end as two characters (13, 10).
    caracteres = 0
    soma = 0
    with open(nome, "r") as f:
        while True:
            c = f.read(1)
            if not c:
                break
            if c == "\n":
                caracteres += 2
                soma = (soma + 23) % 1000000
            else:
                caracteres += 1
                soma = (soma + ord(c)) % 1000000
    # eof is true once the last line's 13 is read: its 10 never is.
    caracteres -= 1
    soma = (soma - 10) % 1000000

    linhas = 0
    with open(nome, "r") as f:
        for linha in f:
            linhas += 1
            soma = (soma + len(linha) - 1) % 1000000
    os.remove(nome)
    print(caracteres, linhas, soma)


main()
