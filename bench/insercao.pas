program insercao;
const
  N = 6000;
var
  v: array[1..N] of integer;
  i, j, x, semente: integer;
begin
  semente := 7;
  for i := 1 to N do
  begin
    semente := (semente * 1103 + 12345) mod 65536;
    v[i] := semente;
  end;
  for i := 2 to N do
  begin
    x := v[i];
    j := i - 1;
    while (j >= 1) and (v[j] > x) do
    begin
      v[j + 1] := v[j];
      j := j - 1;
    end;
    v[j + 1] := x;
  end;
  writeln(v[1], ' ', v[N div 2], ' ', v[N]);
end.
