local movimentos, soma = 0, 0
local function move(n, origem, destino, via)
  if n == 0 then
    return
  end
  move(n - 1, origem, via, destino)
  movimentos = movimentos + 1
  soma = (soma + origem * 3 + destino) % 1000003
  move(n - 1, via, destino, origem)
end
move(23, 1, 3, 2)
print(movimentos .. " " .. soma)
