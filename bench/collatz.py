def main():
    maior = 0
    melhor = 0
    for i in range(1, 100001):
        n = i
        passos = 0
        while n != 1:
            if n % 2 == 0:
                n = n // 2
            else:
                n = 3 * n + 1
            passos = passos + 1
        if passos > maior:
            maior = passos
            melhor = i
    print(melhor, maior)


main()
