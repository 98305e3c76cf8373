program leitura;
{ Reading a text file the way students do: a character at a time and a line
  at a time, each asking eof before the read. The file (30000 lines of 99
  characters, 3000000 characters with the line ends) is written first and
  erased at the end. }
var
  f: text;
  c: char;
  s: string;
  i, k, caracteres, linhas, soma: longint;
begin
  assign(f, 'leitura.txt');
  rewrite(f);
  for i := 1 to 30000 do
  begin
    s := '';
    for k := 1 to 99 do
      s := s + chr(97 + (i + k) mod 26);
    writeln(f, s);
  end;
  close(f);

  reset(f);
  caracteres := 0;
  soma := 0;
  while not eof(f) do
  begin
    read(f, c);
    caracteres := caracteres + 1;
    soma := (soma + ord(c)) mod 1000000;
  end;
  close(f);

  reset(f);
  linhas := 0;
  while not eof(f) do
  begin
    readln(f, s);
    linhas := linhas + 1;
    soma := (soma + length(s)) mod 1000000;
  end;
  close(f);
  erase(f);
  writeln(caracteres, ' ', linhas, ' ', soma);
end.
