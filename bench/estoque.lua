local N = 2000
local OPERACOES = 1500000
local semente = 11
local receita, recusadas = 0, 0

local function aleatorio(limite)
  semente = (semente * 75 + 74) % 65537
  return semente % limite
end

local function vende(p, quantos)
  if p.ativo and p.quantidade >= quantos then
    p.quantidade = p.quantidade - quantos
    p.vendidos = p.vendidos + quantos
    receita = (receita + quantos * p.preco) % 1000003
  else
    p.faltas = p.faltas + 1
    recusadas = recusadas + 1
  end
end

local function repoe(p, quantos)
  p.quantidade = p.quantidade + quantos
  if p.faltas > 3 then
    p.preco = p.preco + 1
  end
  p.faltas = 0
end

local function valor_em_estoque(loja)
  local total = 0
  for i = 1, N do
    if loja[i].ativo then
      total = (total + loja[i].quantidade * loja[i].preco) % 1000003
    end
  end
  return total
end

-- The most sold first; between equals, the smaller code. The records move
-- as references: no two places hold the same one.
local function classifica(loja)
  for i = 2, N do
    local p = loja[i]
    local j = i - 1
    while j >= 1 and (loja[j].vendidos < p.vendidos or
        (loja[j].vendidos == p.vendidos and loja[j].codigo > p.codigo)) do
      loja[j + 1] = loja[j]
      j = j - 1
    end
    loja[j + 1] = p
  end
end

local loja = {}
for i = 1, N do
  local quantidade = aleatorio(50)
  local preco = 5 + aleatorio(200)
  loja[i] = {codigo = i, quantidade = quantidade, preco = preco, vendidos = 0, faltas = 0,
    ativo = i % 37 ~= 0}
end
for i = 1, OPERACOES do
  local k = 1 + aleatorio(N)
  local q = 1 + aleatorio(6)
  if aleatorio(10) < 7 then
    vende(loja[k], q)
  else
    repoe(loja[k], q * 2)
  end
end
classifica(loja)
print(receita .. " " .. recusadas .. " " .. valor_em_estoque(loja))
for i = 1, 3 do
  local p = loja[i]
  print(p.codigo .. " " .. p.vendidos .. " " .. p.quantidade .. " " .. p.preco)
end
