local N = 8000
local v = {}
local semente = 11
for i = 1, N do
  semente = (semente * 1103 + 12345) % 65536
  v[i] = semente
end
for i = 1, N - 1 do
  local m = i
  for j = i + 1, N do
    if v[j] < v[m] then
      m = j
    end
  end
  v[i], v[m] = v[m], v[i]
end
print(v[1] .. " " .. v[math.floor(N / 2)] .. " " .. v[N])
