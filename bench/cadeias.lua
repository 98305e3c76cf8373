local total, achados = 0, 0
for i = 1, 200000 do
  local s = "abc"
  for k = 1, 20 do
    s = s .. string.char(97 + (i + k) % 26)
  end
  local parte = string.sub(s, 4, 13)
  if (string.find(s, "xyz", 1, true) or 0) > 0 then achados = achados + 1 end
  total = total + #parte + (string.find(s, "q", 1, true) or 0)
end
print(total .. " " .. achados)
