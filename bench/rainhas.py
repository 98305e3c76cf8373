N = 12
solucoes = 0
soma = 0


# descida is indexed by linha - c + N, the Pascal array's 1 - N..N - 1 moved to 1..2N - 1.
def coloca(linha, coluna, subida, descida, rainha):
    global solucoes, soma
    if linha > N:
        solucoes = solucoes + 1
        assinatura = 0
        for k in range(1, N + 1):
            assinatura = (assinatura * 7 + rainha[k]) % 1000003
        soma = (soma + assinatura) % 1000003
    else:
        for c in range(1, N + 1):
            if not coluna[c] and not subida[linha + c] and not descida[linha - c + N]:
                coluna[c] = True
                subida[linha + c] = True
                descida[linha - c + N] = True
                rainha[linha] = c
                coloca(linha + 1, coluna, subida, descida, rainha)
                coluna[c] = False
                subida[linha + c] = False
                descida[linha - c + N] = False


coloca(1, [False] * (N + 1), [False] * (2 * N + 1), [False] * (2 * N), [0] * (N + 1))
print(solucoes, soma)
