program campo;
{ The array as a field of a local record: r.a[j]. }
type
  vet = array[1..1000] of integer;
  reg = record
    n: integer;
    a: vet;
  end;

procedure roda;
var
  r: reg;
  j, k, t: integer;
begin
  r.n := 1000;
  for j := 1 to 1000 do
    r.a[j] := j mod 17;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if r.a[j] > 8 then
        t := t + r.a[j];
  writeln(t);
end;

begin
  roda;
end.
