program passoChamadas;
{ 10,000,000 lines: the head of a for loop, a call and the three lines a
  procedure runs (two statements and its end). }
var i, s, t: integer;
procedure soma(n: integer);
begin
  s := s + n mod 7;
  t := t + 1
end;
begin
  s := 0;
  t := 0;
  for i := 1 to 2000000 do
    soma(i);
  if s < 0 then
    writeln('nunca'); { parada }
  writeln(s, ' ', t)
end.
