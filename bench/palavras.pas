program palavras;
var
  texto, palavra, maiorPalavra: string;
  i, k, rodada, palavras, vogais, soma: integer;
  c: char;
begin
  texto := '';
  for i := 1 to 30 do
  begin
    str(i * 37 mod 1000, palavra);
    texto := texto + 'pal' + chr(97 + i mod 26) + palavra + ' ';
  end;
  palavras := 0;
  vogais := 0;
  soma := 0;
  maiorPalavra := '';
  for rodada := 1 to 10000 do
  begin
    palavra := '';
    for k := 1 to length(texto) do
    begin
      c := texto[k];
      if c = ' ' then
      begin
        if palavra <> '' then
        begin
          palavras := palavras + 1;
          if length(palavra) > length(maiorPalavra) then
            maiorPalavra := palavra;
          palavra := '';
        end;
      end
      else
      begin
        if (c = 'a') or (c = 'e') or (c = 'i') or (c = 'o') or (c = 'u') then
          vogais := vogais + 1;
        palavra := palavra + upcase(c);
      end;
    end;
    soma := (soma + pos('PAL', maiorPalavra) + ord(texto[rodada mod length(texto) + 1])) mod 1000003;
  end;
  writeln(palavras, ' ', vogais, ' ', maiorPalavra, ' ', soma);
end.
