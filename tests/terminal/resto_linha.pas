program restoLinha;
var a, n: integer;
    c: char;
    s, t: string;
begin
  write('a? '); read(a); readln;
  write('s? '); readln(s);
  write('c? '); read(c); readln;
  write('t? '); readln(t);
  write('n? '); read(n); read(a); readln;
  writeln('[s=', s, ' c=', c, ' t=', t, ' n=', n, ' a=', a, ']');
  write('fim'); readln;
  writeln(' depois');
end.
