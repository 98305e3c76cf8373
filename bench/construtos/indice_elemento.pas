program indiceElemento;
{ The index is an element of another array: x[h[j]], h a permutation of
  1..1000 (the sum is the same in any order). }

procedure roda;
var
  x, h: array[1..1000] of integer;
  j, k, t: integer;
begin
  for j := 1 to 1000 do
  begin
    x[j] := j mod 17;
    h[j] := j * 7 mod 1000 + 1;
  end;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if x[h[j]] > 8 then
        t := t + x[h[j]];
  writeln(t);
end;

begin
  roda;
end.
