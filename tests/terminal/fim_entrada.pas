program fimEntrada;
var n: integer;
begin
  write('Numero: ');
  readln(n);
  writeln(n);
end.
