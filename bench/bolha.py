def main():
    n = 5000
    v = [0] * (n + 1)
    semente = 42
    for i in range(1, n + 1):
        semente = (semente * 1103 + 12345) % 65536
        v[i] = semente
    for i in range(1, n):
        for j in range(1, n - i + 1):
            if v[j] > v[j + 1]:
                t = v[j]
                v[j] = v[j + 1]
                v[j + 1] = t
    print(v[1], v[n // 2], v[n])


main()
