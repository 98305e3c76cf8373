def main():
    n = 250
    a = [[0] * (n + 1) for _ in range(n + 1)]
    b = [[0] * (n + 1) for _ in range(n + 1)]
    c = [[0] * (n + 1) for _ in range(n + 1)]
    for i in range(1, n + 1):
        for j in range(1, n + 1):
            a[i][j] = (i * 7 + j * 3) % 10
            b[i][j] = (i * 5 + j) % 9 - 4
    for i in range(1, n + 1):
        ai = a[i]
        ci = c[i]
        for j in range(1, n + 1):
            s = 0
            for k in range(1, n + 1):
                s = s + ai[k] * b[k][j]
            ci[j] = s
    traco = 0
    for i in range(1, n + 1):
        traco = traco + c[i][i]
    print(traco, c[1][n], c[n][1])


main()
