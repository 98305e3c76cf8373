program lista;
type
  PNo = ^No;
  No = record
    valor: integer;
    proximo: PNo;
  end;
var
  cabeca, p, q: PNo;
  i, soma: integer;
begin
  cabeca := nil;
  for i := 1 to 1000000 do
  begin
    new(p);
    p^.valor := i;
    p^.proximo := cabeca;
    cabeca := p;
  end;
  soma := 0;
  p := cabeca;
  while p <> nil do
  begin
    soma := (soma + p^.valor) mod 1000000007;
    p := p^.proximo;
  end;
  p := cabeca;
  while p <> nil do
  begin
    q := p^.proximo;
    dispose(p);
    p := q;
  end;
  writeln(soma);
end.
