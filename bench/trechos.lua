-- A text of 240 characters kept as a window: each round appends a number
-- converted to text, drops as many characters from the front, and searches
-- the text.
local format, sub, find = string.format, string.sub, string.find
local texto = ""
for k = 1, 40 do
  texto = texto .. format("%6d", k * 1409 % 1000000)
end
local soma, achados = 0, 0
for rodada = 1, 600000 do
  local numero = format("%6d", rodada * 1409 % 1000000)
  texto = sub(texto, 7, 240) .. numero
  local k = find(texto, sub(numero, 3, 5), 1, true) or 0
  local parte = sub(texto, k + 1, k + 20)
  if find(texto, "000", 1, true) then
    achados = achados + 1
  end
  soma = (soma + k + (find(parte, "7", 1, true) or 0) + #parte) % 1000003
end
print(soma .. " " .. achados .. " " .. #texto .. " " .. sub(texto, 1, 30))
