program Soma;
{ Lê números até que se digite 0 e mostra quantos foram lidos e a soma. }
var
  numero, soma, quantidade: integer;
begin
  soma := 0;
  quantidade := 0;
  write('Digite um número (0 para terminar): ');
  read(numero);
  while numero <> 0 do
  begin
    soma := soma + numero;
    quantidade := quantidade + 1;
    write('Digite um número (0 para terminar): ');
    read(numero)
  end;
  readln; { termina a linha do 0, para o readln do fim esperar uma tecla }
  writeln;
  writeln('Foram lidos ', quantidade, ' números; a soma é ', soma, '.');
  readln
end.
