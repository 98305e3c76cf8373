N = 30000


def intercala(a, aux, ini, meio, fim):
    i, j, k = ini, meio + 1, ini
    while i <= meio and j <= fim:
        if a[i] <= a[j]:
            aux[k] = a[i]
            i = i + 1
        else:
            aux[k] = a[j]
            j = j + 1
        k = k + 1
    while i <= meio:
        aux[k] = a[i]
        i = i + 1
        k = k + 1
    while j <= fim:
        aux[k] = a[j]
        j = j + 1
        k = k + 1
    for k in range(ini, fim + 1):
        a[k] = aux[k]


def ordena(a, aux, ini, fim):
    if ini < fim:
        meio = (ini + fim) // 2
        ordena(a, aux, ini, meio)
        ordena(a, aux, meio + 1, fim)
        intercala(a, aux, ini, meio, fim)


def main():
    a = [0] * (N + 1)
    aux = [0] * (N + 1)
    semente, soma, fora_de_ordem = 7, 0, 0
    for rodada in range(1, 7):
        for i in range(1, N + 1):
            semente = (semente * 75 + 74) % 65537
            a[i] = semente * 10 + i % 10
        ordena(a, aux, 1, N)
        for i in range(1, N):
            if a[i] > a[i + 1]:
                fora_de_ordem = fora_de_ordem + 1
        soma = (soma + a[1] + a[N // 2] * 3 + a[N] * 7) % 1000003
    print(soma, fora_de_ordem, a[1], a[N])


main()
