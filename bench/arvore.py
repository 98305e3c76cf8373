N = 150000
semente = 42
soma = 0
passos = 0


class No:
    __slots__ = ("chave", "vezes", "esquerda", "direita")

    def __init__(self, chave):
        self.chave = chave
        self.vezes = 1
        self.esquerda = None
        self.direita = None


# Park and Miller's generator, in Schrage's steps as the Pascal version.
def aleatorio():
    global semente
    semente = 16807 * (semente % 127773) - 2836 * (semente // 127773)
    if semente <= 0:
        semente = semente + 2147483647
    return semente


# The node of the key, or None when the tree has none, and the last node
# passed; passos counts the steps down.
def procura(raiz, chave):
    global passos
    pai, p = None, raiz
    while p is not None and p.chave != chave:
        pai = p
        passos = passos + 1
        p = p.esquerda if chave < p.chave else p.direita
    return p, pai


def altura(p):
    if p is None:
        return 0
    e, d = altura(p.esquerda), altura(p.direita)
    return e + 1 if e > d else d + 1


def em_ordem(p):
    global soma
    if p is not None:
        em_ordem(p.esquerda)
        soma = (soma * 31 + p.chave * p.vezes) % 1000003
        em_ordem(p.direita)


def main():
    raiz = None
    for i in range(N):
        chave = aleatorio() % 1000000
        p, pai = procura(raiz, chave)
        if p is not None:
            p.vezes = p.vezes + 1
        else:
            p = No(chave)
            if pai is None:
                raiz = p
            elif chave < pai.chave:
                pai.esquerda = p
            else:
                pai.direita = p
    achados = 0
    for i in range(N):
        if procura(raiz, aleatorio() % 1000000)[0] is not None:
            achados = achados + 1
    em_ordem(raiz)
    print(altura(raiz), achados, passos, soma)


main()
