program primos;
var
  n, d, contagem, ultimo: integer;
  primo: boolean;
begin
  contagem := 0;
  ultimo := 0;
  for n := 2 to 300000 do
  begin
    primo := true;
    d := 2;
    while d * d <= n do
    begin
      if n mod d = 0 then
      begin
        primo := false;
        break;
      end;
      d := d + 1;
    end;
    if primo then
    begin
      contagem := contagem + 1;
      ultimo := n;
    end;
  end;
  writeln(contagem, ' ', ultimo);
end.
