program ponteiro;
{ The array reached through a pointer: p^[j]. }
type
  vet = array[1..1000] of integer;
  pvet = ^vet;

procedure roda;
var
  p: pvet;
  j, k, t: integer;
begin
  new(p);
  for j := 1 to 1000 do
    p^[j] := j mod 17;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if p^[j] > 8 then
        t := t + p^[j];
  writeln(t);
  dispose(p);
end;

begin
  roda;
end.
