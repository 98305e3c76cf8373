program matrizVar;
{ A 20 x 1000 matrix passed as a var parameter: m[i, j], 1000 passes over
  its 20 rows for the same work as the other rows. }
type
  matriz = array[1..20, 1..1000] of integer;
var
  g: matriz;
  i, j: integer;

procedure roda(var m: matriz);
var
  i, j, k, t: integer;
begin
  t := 0;
  for k := 1 to 1000 do
    for i := 1 to 20 do
      for j := 1 to 1000 do
        if m[i, j] > 8 then
          t := t + m[i, j];
  writeln(t);
end;

begin
  for i := 1 to 20 do
    for j := 1 to 1000 do
      g[i, j] := j mod 17;
  roda(g);
end.
