local N = 6000
local v = {}
local semente = 7
for i = 1, N do
  semente = (semente * 1103 + 12345) % 65536
  v[i] = semente
end
for i = 2, N do
  local x = v[i]
  local j = i - 1
  while j >= 1 and v[j] > x do
    v[j + 1] = v[j]
    j = j - 1
  end
  v[j + 1] = x
end
print(v[1] .. " " .. v[math.floor(N / 2)] .. " " .. v[N])
