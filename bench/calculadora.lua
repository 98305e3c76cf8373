local s, p = "", 1
local byte, sub = string.byte, string.sub
local fator
local function termo()
  local r = fator()
  while p <= #s and sub(s, p, p) == "*" do
    p = p + 1
    r = (r * fator()) % 10007
  end
  return r
end
local function soma()
  local r = termo()
  while p <= #s and (sub(s, p, p) == "+" or sub(s, p, p) == "-") do
    local c = sub(s, p, p)
    p = p + 1
    if c == "+" then
      r = r + termo()
    else
      r = r - termo()
    end
  end
  return r
end
fator = function()
  local r
  if sub(s, p, p) == "(" then
    p = p + 1
    r = soma()
    p = p + 1
  else
    r = 0
    while p <= #s and sub(s, p, p) >= "0" and sub(s, p, p) <= "9" do
      r = r * 10 + byte(s, p) - 48
      p = p + 1
    end
  end
  return r
end
local function avalia()
  p = 1
  return soma()
end
local total = 0
for rodada = 1, 30000 do
  s = ""
  for i = 1, 6 do
    local numero = tostring((rodada * i) % 997)
    if i % 3 == 0 then
      s = s .. "(" .. numero .. "+" .. numero .. "*3)"
    else
      s = s .. numero
    end
    if i < 6 then
      if i % 2 == 0 then
        s = s .. "*"
      elseif i % 5 == 0 then
        s = s .. "-"
      else
        s = s .. "+"
      end
    end
  end
  total = (total + math.abs(avalia())) % 1000003
end
print(total .. " " .. s .. " " .. avalia())
