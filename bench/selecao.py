def main():
    n = 8000
    v = [0] * (n + 1)
    semente = 11
    for i in range(1, n + 1):
        semente = (semente * 1103 + 12345) % 65536
        v[i] = semente
    for i in range(1, n):
        m = i
        for j in range(i + 1, n + 1):
            if v[j] < v[m]:
                m = j
        v[i], v[m] = v[m], v[i]
    print(v[1], v[n // 2], v[n])


main()
