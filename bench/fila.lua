local inicio, fim = nil, nil
local tamanho, soma = 0, 0
local function entra(x)
  local novo = {valor = x, proximo = nil}
  if fim == nil then
    inicio = novo
  else
    fim.proximo = novo
  end
  fim = novo
  tamanho = tamanho + 1
end
local function sai()
  local velho = inicio
  inicio = velho.proximo
  if inicio == nil then
    fim = nil
  end
  tamanho = tamanho - 1
  return velho.valor
end
for i = 1, 1000 do
  entra(i)
end
for rodada = 1, 1500000 do
  local v = sai()
  soma = (soma + v * (rodada % 13)) % 1000003
  entra((v * 31 + rodada) % 10007)
  if rodada % 3 == 0 then
    entra(rodada % 101)
  end
  if rodada % 3 == 1 and tamanho > 500 then
    soma = (soma + sai()) % 1000003
  end
end
local p = inicio
while p ~= nil do
  soma = (soma + p.valor) % 1000003
  p = p.proximo
end
print(soma .. " " .. tamanho)
