N = 2000
OPERACOES = 1500000
semente = 11
receita = 0
recusadas = 0


class Produto:
    __slots__ = ("codigo", "quantidade", "preco", "vendidos", "faltas", "ativo")

    def __init__(self, codigo, quantidade, preco, ativo):
        self.codigo = codigo
        self.quantidade = quantidade
        self.preco = preco
        self.vendidos = 0
        self.faltas = 0
        self.ativo = ativo


def aleatorio(limite):
    global semente
    semente = (semente * 75 + 74) % 65537
    return semente % limite


def vende(p, quantos):
    global receita, recusadas
    if p.ativo and p.quantidade >= quantos:
        p.quantidade = p.quantidade - quantos
        p.vendidos = p.vendidos + quantos
        receita = (receita + quantos * p.preco) % 1000003
    else:
        p.faltas = p.faltas + 1
        recusadas = recusadas + 1


def repoe(p, quantos):
    p.quantidade = p.quantidade + quantos
    if p.faltas > 3:
        p.preco = p.preco + 1
    p.faltas = 0


def valor_em_estoque(loja):
    total = 0
    for i in range(1, N + 1):
        if loja[i].ativo:
            total = (total + loja[i].quantidade * loja[i].preco) % 1000003
    return total


# The most sold first; between equals, the smaller code. The records move
# as references: no two places hold the same one.
def classifica(loja):
    for i in range(2, N + 1):
        p = loja[i]
        j = i - 1
        while j >= 1 and (loja[j].vendidos < p.vendidos or
                          (loja[j].vendidos == p.vendidos and loja[j].codigo > p.codigo)):
            loja[j + 1] = loja[j]
            j = j - 1
        loja[j + 1] = p


def main():
    loja = [None] * (N + 1)
    for i in range(1, N + 1):
        quantidade = aleatorio(50)
        preco = 5 + aleatorio(200)
        loja[i] = Produto(i, quantidade, preco, i % 37 != 0)
    for i in range(OPERACOES):
        k = 1 + aleatorio(N)
        q = 1 + aleatorio(6)
        if aleatorio(10) < 7:
            vende(loja[k], q)
        else:
            repoe(loja[k], q * 2)
    classifica(loja)
    print(receita, recusadas, valor_em_estoque(loja))
    for i in range(1, 4):
        p = loja[i]
        print(p.codigo, p.vendidos, p.quantidade, p.preco)


main()
