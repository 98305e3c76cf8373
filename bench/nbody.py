import math


def main():
    n, passos = 5, 200000
    x = [0.0] * (n + 1); y = [0.0] * (n + 1); z = [0.0] * (n + 1)
    vx = [0.0] * (n + 1); vy = [0.0] * (n + 1); vz = [0.0] * (n + 1)
    m = [0.0] * (n + 1)
    dt = 0.01
    for i in range(1, n + 1):
        x[i] = float(i); y[i] = i * 0.5; z[i] = -i * 0.25
        vx[i] = 0.0; vy[i] = 0.01 * i; vz[i] = 0.0
        m[i] = 1.0 / i
    for passo in range(passos):
        for i in range(1, n):
            for j in range(i + 1, n + 1):
                dx = x[i] - x[j]
                dy = y[i] - y[j]
                dz = z[i] - z[j]
                d2 = dx * dx + dy * dy + dz * dz + 0.01
                mag = dt / (d2 * math.sqrt(d2))
                vx[i] = vx[i] - dx * m[j] * mag
                vy[i] = vy[i] - dy * m[j] * mag
                vz[i] = vz[i] - dz * m[j] * mag
                vx[j] = vx[j] + dx * m[i] * mag
                vy[j] = vy[j] + dy * m[i] * mag
                vz[j] = vz[j] + dz * m[i] * mag
        for i in range(1, n + 1):
            x[i] = x[i] + dt * vx[i]
            y[i] = y[i] + dt * vy[i]
            z[i] = z[i] + dt * vz[i]
    e = 0.0
    for i in range(1, n + 1):
        e = e + m[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i])
    print("%.9f" % e)


main()
