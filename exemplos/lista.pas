program Lista;
{ Lê números até que se digite 0, guarda-os numa lista encadeada em ordem
  crescente, mostra a lista e a média, e devolve a memória de cada nó. }
type
  PNo = ^TNo;
  TNo = record
    numero: integer;
    proximo: PNo
  end;
var
  primeiro, novo, atual, anterior: PNo;
  numero, quantidade, soma: integer;
begin
  primeiro := nil;
  quantidade := 0;
  soma := 0;
  write('Digite um número (0 para terminar): ');
  read(numero);
  while numero <> 0 do
  begin
    new(novo);
    novo^.numero := numero;
    { procura o lugar do novo nó: antes do primeiro maior que ele }
    anterior := nil;
    atual := primeiro;
    while (atual <> nil) and (atual^.numero <= numero) do
    begin
      anterior := atual;
      atual := atual^.proximo
    end;
    novo^.proximo := atual;
    if anterior = nil then
      primeiro := novo
    else
      anterior^.proximo := novo;
    inc(quantidade);
    inc(soma, numero);
    write('Digite um número (0 para terminar): ');
    read(numero)
  end;
  readln; { termina a linha do 0, para o readln do fim esperar uma tecla }
  writeln;
  write('Em ordem:');
  atual := primeiro;
  while atual <> nil do
  begin
    write(' ', atual^.numero);
    atual := atual^.proximo
  end;
  writeln;
  if quantidade > 0 then
    writeln('Média: ', soma / quantidade:0:2);
  while primeiro <> nil do
  begin
    atual := primeiro^.proximo;
    dispose(primeiro);
    primeiro := atual
  end;
  readln
end.
