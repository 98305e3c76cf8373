program calculadora;
var
  s, numero: string;
  p, i, rodada, total: integer;

{ Evaluates s from position p: digits, + - * and parentheses, with * first. }
function fator: integer; forward;

function termo: integer;
var
  r: integer;
begin
  r := fator;
  while (p <= length(s)) and (s[p] = '*') do
  begin
    p := p + 1;
    r := (r * fator) mod 10007;
  end;
  termo := r;
end;

function soma: integer;
var
  r: integer;
  c: char;
begin
  r := termo;
  while (p <= length(s)) and ((s[p] = '+') or (s[p] = '-')) do
  begin
    c := s[p];
    p := p + 1;
    if c = '+' then
      r := r + termo
    else
      r := r - termo;
  end;
  soma := r;
end;

function fator: integer;
var
  r: integer;
begin
  if s[p] = '(' then
  begin
    p := p + 1;
    r := soma;
    p := p + 1;
  end
  else
  begin
    r := 0;
    while (p <= length(s)) and (s[p] >= '0') and (s[p] <= '9') do
    begin
      r := r * 10 + ord(s[p]) - ord('0');
      p := p + 1;
    end;
  end;
  fator := r;
end;

function avalia: integer;
begin
  p := 1;
  avalia := soma;
end;

begin
  total := 0;
  for rodada := 1 to 30000 do
  begin
    s := '';
    for i := 1 to 6 do
    begin
      str((rodada * i) mod 997, numero);
      if i mod 3 = 0 then
        s := s + '(' + numero + '+' + numero + '*3)'
      else
        s := s + numero;
      if i < 6 then
        if i mod 2 = 0 then
          s := s + '*'
        else if i mod 5 = 0 then
          s := s + '-'
        else
          s := s + '+';
    end;
    total := (total + abs(avalia)) mod 1000003;
  end;
  writeln(total, ' ', s, ' ', avalia);
end.
