class No:
    __slots__ = ("valor", "proximo")

    def __init__(self, valor):
        self.valor = valor
        self.proximo = None


inicio = None
fim = None
tamanho = 0


def entra(x):
    global inicio, fim, tamanho
    novo = No(x)
    if fim is None:
        inicio = novo
    else:
        fim.proximo = novo
    fim = novo
    tamanho = tamanho + 1


def sai():
    global inicio, fim, tamanho
    velho = inicio
    inicio = velho.proximo
    if inicio is None:
        fim = None
    tamanho = tamanho - 1
    return velho.valor


def main():
    soma = 0
    for i in range(1, 1001):
        entra(i)
    for rodada in range(1, 1500001):
        v = sai()
        soma = (soma + v * (rodada % 13)) % 1000003
        entra((v * 31 + rodada) % 10007)
        if rodada % 3 == 0:
            entra(rodada % 101)
        if rodada % 3 == 1 and tamanho > 500:
            soma = (soma + sai()) % 1000003
    p = inicio
    while p is not None:
        soma = (soma + p.valor) % 1000003
        p = p.proximo
    print(soma, tamanho)


main()
