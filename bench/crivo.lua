local N = 10000000
local composto = {}
for i = 2, N do composto[i] = false end
local i = 2
while i * i <= N do
  if not composto[i] then
    local j = i * i
    while j <= N do
      composto[j] = true
      j = j + i
    end
  end
  i = i + 1
end
local total = 0
for k = 2, N do
  if not composto[k] then total = total + 1 end
end
print(total)
