program cores;
uses crt;
var a, b: integer;
begin
  clrscr;
  textcolor(14);
  gotoxy(10, 5);
  writeln('Olá, Tabulix!');
  textcolor(10);
  write('Dois números: ');
  read(a, b);
  writeln('Soma: ', a + b);
  readkey;
end.
