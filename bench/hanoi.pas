program hanoi;
var
  movimentos, soma: integer;

procedure move(n, origem, destino, via: integer);
begin
  if n = 0 then
    exit;
  move(n - 1, origem, via, destino);
  movimentos := movimentos + 1;
  soma := (soma + origem * 3 + destino) mod 1000003;
  move(n - 1, via, destino, origem);
end;

begin
  movimentos := 0;
  soma := 0;
  move(23, 1, 3, 2);
  writeln(movimentos, ' ', soma);
end.
