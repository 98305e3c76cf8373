local N = 250
local a, b, c = {}, {}, {}
for i = 1, N do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 1, N do
    a[i][j] = (i * 7 + j * 3) % 10
    b[i][j] = (i * 5 + j) % 9 - 4
  end
end
for i = 1, N do
  local ai, ci = a[i], c[i]
  for j = 1, N do
    local s = 0
    for k = 1, N do
      s = s + ai[k] * b[k][j]
    end
    ci[j] = s
  end
end
local traco = 0
for i = 1, N do
  traco = traco + c[i][i]
end
print(traco .. " " .. c[1][N] .. " " .. c[N][1])
