program booleano;
{ A local boolean array: the test is the element itself, and the sum adds
  what the integer array of the other rows would hold, so t is theirs.
  That j mod 17 is a division the other rows do not make: part of this
  row's time is the body's, not the boolean array's. }

procedure roda;
var
  b: array[1..1000] of boolean;
  j, k, t: integer;
begin
  for j := 1 to 1000 do
    b[j] := j mod 17 > 8;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if b[j] then
        t := t + j mod 17;
  writeln(t);
end;

begin
  roda;
end.
