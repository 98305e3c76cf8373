local L = 250
local MEIO = math.floor(L / 2)
local semente = 5

local function aleatorio(limite)
  semente = (semente * 75 + 74) % 65537
  return semente % limite
end

local di = {-1, 1, 0, 0}
local dj = {0, 0, -1, 1}

-- Fills dist with the steps from (i0, j0), -1 where it is not reached; returns
-- the number of cells reached and the greatest distance.
local function busca(parede, dist, fi, fj, i0, j0)
  for i = 0, L + 1 do
    local linha = dist[i]
    for j = 0, L + 1 do
      linha[j] = -1
    end
  end
  dist[i0][j0] = 0
  fi[1], fj[1] = i0, j0
  local k, fim = 1, 1
  while k <= fim do
    for d = 1, 4 do
      local ni, nj = fi[k] + di[d], fj[k] + dj[d]
      if parede[ni][nj] == 0 and dist[ni][nj] < 0 then
        dist[ni][nj] = dist[fi[k]][fj[k]] + 1
        fim = fim + 1
        fi[fim], fj[fim] = ni, nj
      end
    end
    k = k + 1
  end
  return fim, dist[fi[fim]][fj[fim]]
end

local parede, dist, fi, fj = {}, {}, {}, {}
for i = 0, L + 1 do
  parede[i], dist[i] = {}, {}
  for j = 0, L + 1 do
    if i == 0 or j == 0 or i == L + 1 or j == L + 1 or aleatorio(100) < 30 then
      parede[i][j] = 1
    else
      parede[i][j] = 0
    end
  end
end
local soma = 0
for partida = 1, 10 do
  local i, j
  repeat
    i = 1 + aleatorio(L)
    j = 1 + aleatorio(L)
  until parede[i][j] == 0
  local alcancados, maior = busca(parede, dist, fi, fj, i, j)
  soma = (soma * 7 + alcancados * 3 + maior + dist[MEIO][MEIO]) % 1000003
  print(i .. " " .. j .. " " .. alcancados .. " " .. maior)
end
print(soma)
