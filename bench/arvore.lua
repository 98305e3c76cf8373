local N = 150000
local semente = 42

-- Park and Miller's generator, in Schrage's steps as the Pascal version.
local function aleatorio()
  semente = 16807 * (semente % 127773) - 2836 * math.floor(semente / 127773)
  if semente <= 0 then
    semente = semente + 2147483647
  end
  return semente
end

local raiz = nil
local passos = 0

-- The node of the key, or nil when the tree has none, and the last node
-- passed; passos counts the steps down.
local function procura(chave)
  local pai, p = nil, raiz
  while p ~= nil and p.chave ~= chave do
    pai = p
    passos = passos + 1
    if chave < p.chave then
      p = p.esquerda
    else
      p = p.direita
    end
  end
  return p, pai
end

local function altura(p)
  if p == nil then
    return 0
  end
  local e, d = altura(p.esquerda), altura(p.direita)
  if e > d then
    return e + 1
  end
  return d + 1
end

local soma = 0
local function em_ordem(p)
  if p ~= nil then
    em_ordem(p.esquerda)
    soma = (soma * 31 + p.chave * p.vezes) % 1000003
    em_ordem(p.direita)
  end
end

for i = 1, N do
  local chave = aleatorio() % 1000000
  local p, pai = procura(chave)
  if p ~= nil then
    p.vezes = p.vezes + 1
  else
    p = {chave = chave, vezes = 1, esquerda = nil, direita = nil}
    if pai == nil then
      raiz = p
    elseif chave < pai.chave then
      pai.esquerda = p
    else
      pai.direita = p
    end
  end
end
local achados = 0
for i = 1, N do
  if procura(aleatorio() % 1000000) ~= nil then
    achados = achados + 1
  end
end
em_ordem(raiz)
print(altura(raiz) .. " " .. achados .. " " .. passos .. " " .. soma)
raiz = nil
collectgarbage()
