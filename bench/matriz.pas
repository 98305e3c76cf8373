program matriz;
const
  N = 250;
var
  a, b, c: array[1..N, 1..N] of integer;
  i, j, k, s, traco: integer;
begin
  for i := 1 to N do
    for j := 1 to N do
    begin
      a[i, j] := (i * 7 + j * 3) mod 10;
      b[i, j] := (i * 5 + j) mod 9 - 4;
    end;
  for i := 1 to N do
    for j := 1 to N do
    begin
      s := 0;
      for k := 1 to N do
        s := s + a[i, k] * b[k, j];
      c[i, j] := s;
    end;
  traco := 0;
  for i := 1 to N do
    traco := traco + c[i, i];
  writeln(traco, ' ', c[1, N], ' ', c[N, 1]);
end.
