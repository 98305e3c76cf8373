program aninhado;
{ The array of the enclosing procedure, the loop in a nested one. }

procedure externo;
var
  x: array[1..1000] of integer;
  j: integer;

  procedure roda;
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
    x[j] := j mod 17;
  roda;
end;

begin
  externo;
end.
