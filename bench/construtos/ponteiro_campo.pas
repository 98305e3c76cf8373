program ponteiroCampo;
{ The array as a field of a record reached through a pointer: p^.a[j]. }
type
  vet = array[1..1000] of integer;
  reg = record
    n: integer;
    a: vet;
  end;
  preg = ^reg;

procedure roda;
var
  p: preg;
  j, k, t: integer;
begin
  new(p);
  p^.n := 1000;
  for j := 1 to 1000 do
    p^.a[j] := j mod 17;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if p^.a[j] > 8 then
        t := t + p^.a[j];
  writeln(t);
  dispose(p);
end;

begin
  roda;
end.
