program passoEnquanto;
{ 10,000,000 lines: the two lines of a while loop's body. }
var i, s: integer;
begin
  s := 0;
  i := 0;
  while i < 5000000 do
  begin
    i := i + 1;
    s := s + i mod 7
  end;
  if s < 0 then
    writeln('nunca'); { parada }
  writeln(s)
end.
