local N = 12
local solucoes, soma = 0, 0

local function coloca(linha, coluna, subida, descida, rainha)
  if linha > N then
    solucoes = solucoes + 1
    local assinatura = 0
    for k = 1, N do
      assinatura = (assinatura * 7 + rainha[k]) % 1000003
    end
    soma = (soma + assinatura) % 1000003
  else
    for c = 1, N do
      if not coluna[c] and not subida[linha + c] and not descida[linha - c] then
        coluna[c] = true
        subida[linha + c] = true
        descida[linha - c] = true
        rainha[linha] = c
        coloca(linha + 1, coluna, subida, descida, rainha)
        coluna[c] = false
        subida[linha + c] = false
        descida[linha - c] = false
      end
    end
  end
end

local coluna, subida, descida, rainha = {}, {}, {}, {}
for i = 1, N do
  coluna[i] = false
  rainha[i] = 0
end
for i = 2, 2 * N do
  subida[i] = false
end
for i = 1 - N, N - 1 do
  descida[i] = false
end
coloca(1, coluna, subida, descida, rainha)
print(solucoes .. " " .. soma)
