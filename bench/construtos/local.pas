program local;
{ The array is a local of the procedure that runs the loop: the form the
  other rows of bench/construtos.sh are measured against. }

procedure roda;
var
  x: array[1..1000] of integer;
  j, k, t: integer;
begin
  for j := 1 to 1000 do
    x[j] := j mod 17;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if x[j] > 8 then
        t := t + x[j];
  writeln(t);
end;

begin
  roda;
end.
