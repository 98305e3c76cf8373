program bolha;
const
  N = 5000;
var
  v: array[1..N] of integer;
  i, j, t, semente: integer;
begin
  semente := 42;
  for i := 1 to N do
  begin
    semente := (semente * 1103 + 12345) mod 65536;
    v[i] := semente;
  end;
  for i := 1 to N - 1 do
    for j := 1 to N - i do
      if v[j] > v[j + 1] then
      begin
        t := v[j];
        v[j] := v[j + 1];
        v[j + 1] := t;
      end;
  writeln(v[1], ' ', v[N div 2], ' ', v[N]);
end.
