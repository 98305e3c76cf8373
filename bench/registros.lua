local N = 2000
local turma = {}
local semente = 3
for i = 1, N do
  semente = (semente * 1103 + 12345) % 65536
  turma[i] = {codigo = i, nota1 = semente % 101, nota2 = (semente // 101) % 101, media = 0, aprovado = false}
end
local soma = 0
for rodada = 1, 1500 do
  local aprovados = 0
  for i = 1, N do
    local a = turma[i]
    a.media = (a.nota1 * 2 + a.nota2 * 3 + rodada % 7) // 5
    a.aprovado = a.media >= 50
    if a.aprovado then
      aprovados = aprovados + 1
    end
  end
  local melhor = 1
  for i = 2, N do
    if turma[i].media > turma[melhor].media then
      melhor = i
    end
  end
  soma = (soma + aprovados * 7 + turma[melhor].codigo) % 1000003
end
local function copia(a)
  return {codigo = a.codigo, nota1 = a.nota1, nota2 = a.nota2, media = a.media, aprovado = a.aprovado}
end
for i = 1, 200 do
  for j = 1, 199 do
    if turma[j].media < turma[j + 1].media then
      local t = copia(turma[j])
      turma[j] = copia(turma[j + 1])
      turma[j + 1] = t
    end
  end
end
print(soma .. " " .. turma[1].codigo .. " " .. turma[1].media .. " " .. turma[200].media)
