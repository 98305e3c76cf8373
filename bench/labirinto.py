L = 250
semente = 5
di = [0, -1, 1, 0, 0]
dj = [0, 0, 0, -1, 1]


def aleatorio(limite):
    global semente
    semente = (semente * 75 + 74) % 65537
    return semente % limite


# Fills dist with the steps from (i0, j0), -1 where it is not reached; returns
# the number of cells reached and the greatest distance.
def busca(parede, dist, fi, fj, i0, j0):
    for i in range(L + 2):
        linha = dist[i]
        for j in range(L + 2):
            linha[j] = -1
    dist[i0][j0] = 0
    fi[1], fj[1] = i0, j0
    k, fim = 1, 1
    while k <= fim:
        for d in range(1, 5):
            ni, nj = fi[k] + di[d], fj[k] + dj[d]
            if parede[ni][nj] == 0 and dist[ni][nj] < 0:
                dist[ni][nj] = dist[fi[k]][fj[k]] + 1
                fim = fim + 1
                fi[fim], fj[fim] = ni, nj
        k = k + 1
    return fim, dist[fi[fim]][fj[fim]]


def main():
    parede = [[0] * (L + 2) for _ in range(L + 2)]
    dist = [[0] * (L + 2) for _ in range(L + 2)]
    fi = [0] * (L * L + 1)
    fj = [0] * (L * L + 1)
    for i in range(L + 2):
        for j in range(L + 2):
            if i == 0 or j == 0 or i == L + 1 or j == L + 1 or aleatorio(100) < 30:
                parede[i][j] = 1
    soma = 0
    for partida in range(10):
        while True:
            i = 1 + aleatorio(L)
            j = 1 + aleatorio(L)
            if parede[i][j] == 0:
                break
        alcancados, maior = busca(parede, dist, fi, fj, i, j)
        soma = (soma * 7 + alcancados * 3 + maior + dist[L // 2][L // 2]) % 1000003
        print(i, j, alcancados, maior)
    print(soma)


main()
