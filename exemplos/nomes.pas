program Nomes;
{ Lê nomes completos até que se digite fim e, para cada um, mostra as
  iniciais, o nome em maiúsculas, o sobrenome primeiro e o nome ao contrário. }
var
  nome, resto, iniciais, invertido, sobrenome: string;
  i, espaco, quantidade, letras: integer;
begin
  quantidade := 0;
  write('Nome completo (fim para terminar): ');
  readln(nome);
  while upcase(nome) <> 'FIM' do
  begin
    quantidade := quantidade + 1;
    { as iniciais: a primeira letra de cada palavra }
    iniciais := '';
    resto := nome;
    while length(resto) > 0 do
    begin
      iniciais := iniciais + upcase(resto[1]) + '.';
      espaco := pos(' ', resto);
      if espaco = 0 then
        resto := ''
      else
        delete(resto, 1, espaco)
    end;
    { o sobrenome: a última palavra }
    sobrenome := nome;
    espaco := pos(' ', sobrenome);
    while espaco > 0 do
    begin
      delete(sobrenome, 1, espaco);
      espaco := pos(' ', sobrenome)
    end;
    invertido := '';
    letras := 0;
    for i := length(nome) downto 1 do
    begin
      invertido := invertido + nome[i];
      if nome[i] <> ' ' then
        letras := letras + 1
    end;
    writeln;
    writeln('  Iniciais:     ', iniciais);
    writeln('  Maiúsculas:   ', upcase(nome));
    if sobrenome = nome then
      writeln('  Para a lista: ', upcase(nome))
    else
      writeln('  Para a lista: ', upcase(sobrenome), ', ',
              copy(nome, 1, length(nome) - length(sobrenome) - 1));
    writeln('  Ao contrário: ', invertido);
    writeln('  Letras:       ', letras);
    write('Nome completo (fim para terminar): ');
    readln(nome)
  end;
  writeln;
  writeln(quantidade, ' nome(s) lido(s).');
  readln
end.
