program crivo;
const
  N = 10000000;
var
  composto: array[2..N] of boolean;
  i, j, total: integer;
begin
  for i := 2 to N do
    composto[i] := false;
  i := 2;
  while i * i <= N do
  begin
    if not composto[i] then
    begin
      j := i * i;
      while j <= N do
      begin
        composto[j] := true;
        j := j + i;
      end;
    end;
    i := i + 1;
  end;
  total := 0;
  for i := 2 to N do
    if not composto[i] then
      total := total + 1;
  writeln(total);
end.
