local N, PASSOS = 5, 200000
local x, y, z, vx, vy, vz, m = {}, {}, {}, {}, {}, {}, {}
local dt = 0.01
for i = 1, N do
  x[i] = i; y[i] = i * 0.5; z[i] = -i * 0.25
  vx[i] = 0.0; vy[i] = 0.01 * i; vz[i] = 0.0
  m[i] = 1.0 / i
end
for passo = 1, PASSOS do
  for i = 1, N - 1 do
    for j = i + 1, N do
      local dx = x[i] - x[j]
      local dy = y[i] - y[j]
      local dz = z[i] - z[j]
      local d2 = dx * dx + dy * dy + dz * dz + 0.01
      local mag = dt / (d2 * math.sqrt(d2))
      vx[i] = vx[i] - dx * m[j] * mag
      vy[i] = vy[i] - dy * m[j] * mag
      vz[i] = vz[i] - dz * m[j] * mag
      vx[j] = vx[j] + dx * m[i] * mag
      vy[j] = vy[j] + dy * m[i] * mag
      vz[j] = vz[j] + dz * m[i] * mag
    end
  end
  for i = 1, N do
    x[i] = x[i] + dt * vx[i]
    y[i] = y[i] + dt * vy[i]
    z[i] = z[i] + dt * vz[i]
  end
end
local e = 0.0
for i = 1, N do
  e = e + m[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i])
end
print(string.format("%.9f", e))
