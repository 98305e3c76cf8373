program Tabela;
{ Uma tabela de quadrados e metades, com colunas de largura fixa. }
var
  i: integer;
begin
  writeln('n':5, 'n*n':6, 'n/2':7);
  for i := 1 to 5 do
    writeln(i:5, i * i:6, i / 2:7:2);
  writeln('fim':-5, '|')
end.
