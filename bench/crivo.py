def main():
    n = 10000000
    composto = [False] * (n + 1)
    i = 2
    while i * i <= n:
        if not composto[i]:
            j = i * i
            while j <= n:
                composto[j] = True
                j = j + i
        i = i + 1
    total = 0
    for k in range(2, n + 1):
        if not composto[k]:
            total = total + 1
    print(total)


main()
