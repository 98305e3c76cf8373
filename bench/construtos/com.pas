program com;
{ The array as a field of a local record, named inside with r do: a[j]. }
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
  t := 0;
  with r do
  begin
    n := 1000;
    for j := 1 to 1000 do
      a[j] := j mod 17;
    for k := 1 to 20000 do
      for j := 1 to 1000 do
        if a[j] > 8 then
          t := t + a[j];
  end;
  writeln(t);
end;

begin
  roda;
end.
