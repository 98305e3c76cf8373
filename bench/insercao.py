def main():
    n = 6000
    v = [0] * (n + 2)
    semente = 7
    for i in range(1, n + 1):
        semente = (semente * 1103 + 12345) % 65536
        v[i] = semente
    for i in range(2, n + 1):
        x = v[i]
        j = i - 1
        while j >= 1 and v[j] > x:
            v[j + 1] = v[j]
            j = j - 1
        v[j + 1] = x
    print(v[1], v[n // 2], v[n])


main()
