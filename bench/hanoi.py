import sys

movimentos = 0
soma = 0


def move(n, origem, destino, via):
    global movimentos, soma
    if n == 0:
        return
    move(n - 1, origem, via, destino)
    movimentos = movimentos + 1
    soma = (soma + origem * 3 + destino) % 1000003
    move(n - 1, via, destino, origem)


sys.setrecursionlimit(10000)
move(23, 1, 3, 2)
print(movimentos, soma)
