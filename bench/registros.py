class Aluno:
    __slots__ = ("codigo", "nota1", "nota2", "media", "aprovado")

    def __init__(self, codigo, nota1, nota2):
        self.codigo = codigo
        self.nota1 = nota1
        self.nota2 = nota2
        self.media = 0
        self.aprovado = False

    def copia(self):
        a = Aluno(self.codigo, self.nota1, self.nota2)
        a.media = self.media
        a.aprovado = self.aprovado
        return a


def main():
    n = 2000
    turma = [None] * (n + 1)
    semente = 3
    for i in range(1, n + 1):
        semente = (semente * 1103 + 12345) % 65536
        turma[i] = Aluno(i, semente % 101, (semente // 101) % 101)
    soma = 0
    for rodada in range(1, 1501):
        aprovados = 0
        for i in range(1, n + 1):
            a = turma[i]
            a.media = (a.nota1 * 2 + a.nota2 * 3 + rodada % 7) // 5
            a.aprovado = a.media >= 50
            if a.aprovado:
                aprovados = aprovados + 1
        melhor = 1
        for i in range(2, n + 1):
            if turma[i].media > turma[melhor].media:
                melhor = i
        soma = (soma + aprovados * 7 + turma[melhor].codigo) % 1000003
    for i in range(1, 201):
        for j in range(1, 200):
            if turma[j].media < turma[j + 1].media:
                t = turma[j].copia()
                turma[j] = turma[j + 1].copia()
                turma[j + 1] = t
    print(soma, turma[1].codigo, turma[1].media, turma[200].media)


main()
