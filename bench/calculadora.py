s = ""
p = 0


def termo():
    global p
    r = fator()
    while p < len(s) and s[p] == "*":
        p = p + 1
        r = (r * fator()) % 10007
    return r


def soma():
    global p
    r = termo()
    while p < len(s) and (s[p] == "+" or s[p] == "-"):
        c = s[p]
        p = p + 1
        if c == "+":
            r = r + termo()
        else:
            r = r - termo()
    return r


def fator():
    global p
    if s[p] == "(":
        p = p + 1
        r = soma()
        p = p + 1
    else:
        r = 0
        while p < len(s) and s[p] >= "0" and s[p] <= "9":
            r = r * 10 + ord(s[p]) - 48
            p = p + 1
    return r


def avalia():
    global p
    p = 0
    return soma()


def main():
    global s
    total = 0
    for rodada in range(1, 30001):
        s = ""
        for i in range(1, 7):
            numero = str((rodada * i) % 997)
            if i % 3 == 0:
                s = s + "(" + numero + "+" + numero + "*3)"
            else:
                s = s + numero
            if i < 6:
                if i % 2 == 0:
                    s = s + "*"
                elif i % 5 == 0:
                    s = s + "-"
                else:
                    s = s + "+"
        total = (total + abs(avalia())) % 1000003
    print(total, s, avalia())


main()
