program restoLinha;
var a, n: integer;
    c: char;
    s, t, u: string;
begin
  write('a? '); read(a); readln;
  write('s? '); readln(s);
  write('c? '); read(c); readln;
  write('t? '); readln(t);
  write('u? '); read(u); readln;
  write('n? '); read(n); read(a); readln;
  writeln('[s=', s, ' c=', c, ' t=', t, ' u=', u, ' n=', n, ' a=', a, ']');
  write('fim'); readln;
  writeln(' depois');
end.
