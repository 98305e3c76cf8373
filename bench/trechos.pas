program trechos;
{ A text of 240 characters kept as a window: each round appends a number
  converted by str, drops as many characters from the front with copy,
  and searches the text with pos. }
var
  texto, numero, parte: string;
  rodada, k, soma, achados: integer;
begin
  texto := '';
  for k := 1 to 40 do
  begin
    str(k * 1409 mod 1000000 : 6, numero);
    texto := texto + numero;
  end;
  soma := 0;
  achados := 0;
  for rodada := 1 to 600000 do
  begin
    str(rodada * 1409 mod 1000000 : 6, numero);
    texto := copy(texto, 7, 234) + numero;
    k := pos(copy(numero, 3, 3), texto);
    parte := copy(texto, k + 1, 20);
    if pos('000', texto) > 0 then
      achados := achados + 1;
    soma := (soma + k + pos('7', parte) + length(parte)) mod 1000003;
  end;
  writeln(soma, ' ', achados, ' ', length(texto), ' ', copy(texto, 1, 30));
end.
