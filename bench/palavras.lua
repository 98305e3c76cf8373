local partes = {}
for i = 1, 30 do
  local palavra = tostring(i * 37 % 1000)
  partes[#partes + 1] = "pal" .. string.char(97 + i % 26) .. palavra .. " "
end
local texto = table.concat(partes)
local palavras, vogais, soma = 0, 0, 0
local maiorPalavra = ""
local sub, upper, find, byte = string.sub, string.upper, string.find, string.byte
for rodada = 1, 10000 do
  local palavra = ""
  for k = 1, #texto do
    local c = sub(texto, k, k)
    if c == " " then
      if palavra ~= "" then
        palavras = palavras + 1
        if #palavra > #maiorPalavra then
          maiorPalavra = palavra
        end
        palavra = ""
      end
    else
      if c == "a" or c == "e" or c == "i" or c == "o" or c == "u" then
        vogais = vogais + 1
      end
      palavra = palavra .. upper(c)
    end
  end
  local p = find(maiorPalavra, "PAL", 1, true) or 0
  soma = (soma + p + byte(texto, rodada % #texto + 1)) % 1000003
end
print(palavras .. " " .. vogais .. " " .. maiorPalavra .. " " .. soma)
