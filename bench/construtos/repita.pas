program repita;
{ The local form with the inner loop as a repeat ... until. }

procedure roda;
var
  x: array[1..1000] of integer;
  j, k, t: integer;
begin
  for j := 1 to 1000 do
    x[j] := j mod 17;
  t := 0;
  for k := 1 to 20000 do
  begin
    j := 1;
    repeat
      if x[j] > 8 then
        t := t + x[j];
      j := j + 1;
    until j > 1000;
  end;
  writeln(t);
end;

begin
  roda;
end.
