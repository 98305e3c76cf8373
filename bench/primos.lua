local contagem, ultimo = 0, 0
for n = 2, 300000 do
  local primo = true
  local d = 2
  while d * d <= n do
    if n % d == 0 then
      primo = false
      break
    end
    d = d + 1
  end
  if primo then
    contagem = contagem + 1
    ultimo = n
  end
end
print(contagem .. " " .. ultimo)
