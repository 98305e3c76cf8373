local N = 30000

local function intercala(a, aux, ini, meio, fim)
  local i, j, k = ini, meio + 1, ini
  while i <= meio and j <= fim do
    if a[i] <= a[j] then
      aux[k] = a[i]
      i = i + 1
    else
      aux[k] = a[j]
      j = j + 1
    end
    k = k + 1
  end
  while i <= meio do
    aux[k] = a[i]
    i = i + 1
    k = k + 1
  end
  while j <= fim do
    aux[k] = a[j]
    j = j + 1
    k = k + 1
  end
  for k = ini, fim do
    a[k] = aux[k]
  end
end

local function ordena(a, aux, ini, fim)
  if ini < fim then
    local meio = math.floor((ini + fim) / 2)
    ordena(a, aux, ini, meio)
    ordena(a, aux, meio + 1, fim)
    intercala(a, aux, ini, meio, fim)
  end
end

local a, aux = {}, {}
for i = 1, N do
  a[i], aux[i] = 0, 0
end
local semente, soma, fora_de_ordem = 7, 0, 0
for rodada = 1, 6 do
  for i = 1, N do
    semente = (semente * 75 + 74) % 65537
    a[i] = semente * 10 + i % 10
  end
  ordena(a, aux, 1, N)
  for i = 1, N - 1 do
    if a[i] > a[i + 1] then
      fora_de_ordem = fora_de_ordem + 1
    end
  end
  soma = (soma + a[1] + a[math.floor(N / 2)] * 3 + a[N] * 7) % 1000003
end
print(soma .. " " .. fora_de_ordem .. " " .. a[1] .. " " .. a[N])
