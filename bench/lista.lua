local cabeca = nil
for i = 1, 1000000 do
  cabeca = { valor = i, proximo = cabeca }
end
local soma = 0
local p = cabeca
while p do
  soma = (soma + p.valor) % 1000000007
  p = p.proximo
end
cabeca = nil
p = nil
collectgarbage()
print(soma)
