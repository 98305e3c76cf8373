program valor;
{ The array passed by value: the procedure loops over its own copy. }
type
  vet = array[1..1000] of integer;
var
  v: vet;
  j: integer;

procedure roda(x: vet);
var
  j, k, t: integer;
begin
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if x[j] > 8 then
        t := t + x[j];
  writeln(t);
end;

begin
  for j := 1 to 1000 do
    v[j] := j mod 17;
  roda(v);
end.
