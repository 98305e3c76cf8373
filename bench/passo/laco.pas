program passoLaco;
{ 10,000,000 lines: the head and the body of a for loop. }
var i, s: integer;
begin
  s := 0;
  for i := 1 to 5000000 do
    s := s + i mod 7;
  if s < 0 then
    writeln('nunca'); { parada }
  writeln(s)
end.
