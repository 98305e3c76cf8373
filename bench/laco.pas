program laco;
var
  i, s: integer;
begin
  s := 0;
  for i := 1 to 50000000 do
    s := s + i mod 7;
  writeln(s);
end.
