local maior, melhor = 0, 0
for i = 1, 100000 do
  local n = i
  local passos = 0
  while n ~= 1 do
    if n % 2 == 0 then
      n = n // 2
    else
      n = 3 * n + 1
    end
    passos = passos + 1
  end
  if passos > maior then
    maior = passos
    melhor = i
  end
end
print(melhor .. " " .. maior)
