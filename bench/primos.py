def main():
    contagem = 0
    ultimo = 0
    for n in range(2, 300001):
        primo = True
        d = 2
        while d * d <= n:
            if n % d == 0:
                primo = False
                break
            d = d + 1
        if primo:
            contagem = contagem + 1
            ultimo = n
    print(contagem, ultimo)


main()
