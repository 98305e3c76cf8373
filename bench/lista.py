class No:
    __slots__ = ("valor", "proximo")

    def __init__(self, valor, proximo):
        self.valor = valor
        self.proximo = proximo


def main():
    cabeca = None
    for i in range(1, 1000001):
        cabeca = No(i, cabeca)
    soma = 0
    p = cabeca
    while p is not None:
        soma = (soma + p.valor) % 1000000007
        p = p.proximo
    # Freed one node at a time, as the other versions do.
    while cabeca is not None:
        cabeca = cabeca.proximo
    print(soma)


main()
