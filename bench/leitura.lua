local nome = "leitura.txt"
local f = assert(io.open(nome, "w"))
for i = 1, 30000 do
  local partes = {}
  for k = 1, 99 do
    partes[k] = string.char(97 + (i + k) % 26)
  end
  f:write(table.concat(partes), "\n")
end
f:close()

-- A character at a time; Pascal gives a line end as two characters (13, 10).
f = assert(io.open(nome, "r"))
local caracteres, soma = 0, 0
while true do
  local c = f:read(1)
  if not c then break end
  if c == "\n" then
    caracteres = caracteres + 2
    soma = (soma + 23) % 1000000
  else
    caracteres = caracteres + 1
    soma = (soma + string.byte(c)) % 1000000
  end
end
f:close()
-- eof is true once the last line's 13 is read: its 10 never is.
caracteres = caracteres - 1
soma = (soma - 10) % 1000000

f = assert(io.open(nome, "r"))
local linhas = 0
for linha in f:lines() do
  linhas = linhas + 1
  soma = (soma + #linha) % 1000000
end
f:close()
os.remove(nome)
print(caracteres .. " " .. linhas .. " " .. soma)
