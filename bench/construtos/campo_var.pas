program campoVar;
{ The array as a field of a record passed as a var parameter: r.a[j]. }
type
  vet = array[1..1000] of integer;
  reg = record
    n: integer;
    a: vet;
  end;
var
  s: reg;
  j: integer;

procedure roda(var r: reg);
var
  j, k, t: integer;
begin
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if r.a[j] > 8 then
        t := t + r.a[j];
  writeln(t);
end;

begin
  s.n := 1000;
  for j := 1 to 1000 do
    s.a[j] := j mod 17;
  roda(s);
end.
