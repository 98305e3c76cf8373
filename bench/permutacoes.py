N = 8
por_ciclos = [0] * (N + 1)
total = 0
desarranjos = 0
involucoes = 0
soma = 0


def classifica(a, visto):
    global total, desarranjos, involucoes, soma
    total = total + 1
    fixos, propria = 0, True
    for i in range(1, N + 1):
        if a[i] == i:
            fixos = fixos + 1
        if a[a[i]] != i:
            propria = False
        visto[i] = False
    if fixos == 0:
        desarranjos = desarranjos + 1
    if propria:
        involucoes = involucoes + 1
    ciclos = 0
    for i in range(1, N + 1):
        if not visto[i]:
            ciclos = ciclos + 1
            j = i
            while not visto[j]:
                visto[j] = True
                j = a[j]
    por_ciclos[ciclos] = por_ciclos[ciclos] + 1
    soma = (soma * 3 + a[a[1]] + ciclos * fixos) % 1000003


visto = [False] * (N + 1)


def permuta(k, a):
    if k > N:
        classifica(a, visto)
    else:
        for i in range(k, N + 1):
            a[k], a[i] = a[i], a[k]
            permuta(k + 1, a)
            a[k], a[i] = a[i], a[k]


a = [0] * (N + 1)
for rodada in range(1, 6):
    for i in range(1, N + 1):
        a[i] = (i * (2 * rodada - 1) + rodada) % N + 1
    permuta(1, a)
print(total, desarranjos, involucoes, soma)
print(" ".join(str(n) for n in por_ciclos[1:]))
