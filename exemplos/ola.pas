program Ola;
{ O primeiro programa: cumprimenta quem o executa. }
var
  nome: string;
begin
  writeln('Olá! Qual é o seu nome?');
  readln(nome);
  writeln('Bem-vindo ao Tabulix, ', nome, '!');
  readln
end.
