local N = 5000
local v = {}
local semente = 42
for i = 1, N do
  semente = (semente * 1103 + 12345) % 65536
  v[i] = semente
end
for i = 1, N - 1 do
  for j = 1, N - i do
    if v[j] > v[j + 1] then
      local t = v[j]
      v[j] = v[j + 1]
      v[j + 1] = t
    end
  end
end
print(v[1] .. " " .. v[N // 2] .. " " .. v[N])
