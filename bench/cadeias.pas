program cadeias;
var
  s, parte: string;
  i, k, achados, total: integer;
begin
  total := 0;
  achados := 0;
  for i := 1 to 200000 do
  begin
    s := 'abc';
    for k := 1 to 20 do
      s := s + chr(97 + (i + k) mod 26);
    parte := copy(s, 4, 10);
    if pos('xyz', s) > 0 then
      achados := achados + 1;
    total := total + length(parte) + pos('q', s);
  end;
  writeln(total, ' ', achados);
end.
