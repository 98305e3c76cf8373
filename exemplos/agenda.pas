program agenda;
{ Uma pequena agenda de telefones guardada num arquivo tipado: cada contato
  é um registro do arquivo agenda.dat, que continua lá para a próxima vez. }
type
  Contato = record
    nome: string[30];
    telefone: string[15]
  end;
var
  arquivo: file of Contato;
  pessoa: Contato;
  opcao: integer;
  procurado: string[30];
  achou: boolean;

procedure abreAgenda;
begin
  assign(arquivo, 'agenda.dat');
  reset(arquivo);
  if ioResult <> 0 then
    rewrite(arquivo)
end;

procedure adiciona;
begin
  write('Nome: ');
  readln(pessoa.nome);
  write('Telefone: ');
  readln(pessoa.telefone);
  seek(arquivo, fileSize(arquivo));
  write(arquivo, pessoa);
  writeln('Contato número ', fileSize(arquivo), ' guardado.')
end;

procedure lista;
begin
  seek(arquivo, 0);
  while not eof(arquivo) do
  begin
    read(arquivo, pessoa);
    writeln(filePos(arquivo):3, '. ', pessoa.nome, ' - ', pessoa.telefone)
  end;
  writeln(fileSize(arquivo), ' contato(s).')
end;

procedure procura;
begin
  write('Nome procurado: ');
  readln(procurado);
  achou := false;
  seek(arquivo, 0);
  while not eof(arquivo) do
  begin
    read(arquivo, pessoa);
    if pessoa.nome = procurado then
    begin
      writeln('Telefone de ', pessoa.nome, ': ', pessoa.telefone);
      achou := true
    end
  end;
  if not achou then
    writeln(procurado, ' não está na agenda.')
end;

begin
  abreAgenda;
  repeat
    writeln;
    writeln('1 - Adicionar  2 - Listar  3 - Procurar  0 - Sair');
    write('Opção: ');
    readln(opcao);
    case opcao of
      1: adiciona;
      2: lista;
      3: procura
    end
  until opcao = 0;
  close(arquivo)
end.
