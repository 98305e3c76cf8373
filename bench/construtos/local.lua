-- The local form of bench/construtos.sh in Lua 5.4: its reference time.
local function roda()
  local x = {}
  for j = 1, 1000 do
    x[j] = j % 17
  end
  local t = 0
  for k = 1, 20000 do
    for j = 1, 1000 do
      if x[j] > 8 then
        t = t + x[j]
      end
    end
  end
  print(t)
end

roda()
