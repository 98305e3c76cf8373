program selecao;
const
  N = 8000;
var
  v: array[1..N] of integer;
  i, j, m, t, semente: integer;
begin
  semente := 11;
  for i := 1 to N do
  begin
    semente := (semente * 1103 + 12345) mod 65536;
    v[i] := semente;
  end;
  for i := 1 to N - 1 do
  begin
    m := i;
    for j := i + 1 to N do
      if v[j] < v[m] then
        m := j;
    t := v[i];
    v[i] := v[m];
    v[m] := t;
  end;
  writeln(v[1], ' ', v[N div 2], ' ', v[N]);
end.
