program vetorRegistros;
{ A local array of records, the field of each: v[j].x. }
type
  ponto = record
    x, y: integer;
  end;

procedure roda;
var
  v: array[1..1000] of ponto;
  j, k, t: integer;
begin
  for j := 1 to 1000 do
  begin
    v[j].x := j mod 17;
    v[j].y := j;
  end;
  t := 0;
  for k := 1 to 20000 do
    for j := 1 to 1000 do
      if v[j].x > 8 then
        t := t + v[j].x;
  writeln(t);
end;

begin
  roda;
end.
