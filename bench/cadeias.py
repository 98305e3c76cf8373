def main():
    total = 0
    achados = 0
    for i in range(1, 200001):
        s = "abc"
        for k in range(1, 21):
            s = s + chr(97 + (i + k) % 26)
        parte = s[3:13]
        if s.find("xyz") + 1 > 0:
            achados = achados + 1
        total = total + len(parte) + s.find("q") + 1
    print(total, achados)


main()
