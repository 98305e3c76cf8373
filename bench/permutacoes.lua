local N = 8
local por_ciclos = {}
local total, desarranjos, involucoes, soma = 0, 0, 0, 0

local function classifica(a, visto)
  total = total + 1
  local fixos, propria = 0, true
  for i = 1, N do
    if a[i] == i then
      fixos = fixos + 1
    end
    if a[a[i]] ~= i then
      propria = false
    end
    visto[i] = false
  end
  if fixos == 0 then
    desarranjos = desarranjos + 1
  end
  if propria then
    involucoes = involucoes + 1
  end
  local ciclos = 0
  for i = 1, N do
    if not visto[i] then
      ciclos = ciclos + 1
      local j = i
      while not visto[j] do
        visto[j] = true
        j = a[j]
      end
    end
  end
  por_ciclos[ciclos] = por_ciclos[ciclos] + 1
  soma = (soma * 3 + a[a[1]] + ciclos * fixos) % 1000003
end

local visto = {}
local function permuta(k, a)
  if k > N then
    classifica(a, visto)
  else
    for i = k, N do
      a[k], a[i] = a[i], a[k]
      permuta(k + 1, a)
      a[k], a[i] = a[i], a[k]
    end
  end
end

local a = {}
for i = 1, N do
  por_ciclos[i] = 0
end
for rodada = 1, 5 do
  for i = 1, N do
    a[i] = (i * (2 * rodada - 1) + rodada) % N + 1
  end
  permuta(1, a)
end
print(total .. " " .. desarranjos .. " " .. involucoes .. " " .. soma)
print(table.concat(por_ciclos, " "))
