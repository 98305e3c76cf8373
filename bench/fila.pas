program fila;
type
  PNo = ^No;
  No = record
    valor: integer;
    proximo: PNo;
  end;
var
  inicio, fim, p: PNo;
  i, rodada, tamanho, soma, v: integer;

procedure entra(x: integer);
var
  novo: PNo;
begin
  new(novo);
  novo^.valor := x;
  novo^.proximo := nil;
  if fim = nil then
    inicio := novo
  else
    fim^.proximo := novo;
  fim := novo;
  tamanho := tamanho + 1;
end;

function sai: integer;
var
  velho: PNo;
begin
  velho := inicio;
  sai := velho^.valor;
  inicio := velho^.proximo;
  if inicio = nil then
    fim := nil;
  dispose(velho);
  tamanho := tamanho - 1;
end;

begin
  inicio := nil;
  fim := nil;
  tamanho := 0;
  soma := 0;
  for i := 1 to 1000 do
    entra(i);
  for rodada := 1 to 1500000 do
  begin
    v := sai;
    soma := (soma + v * (rodada mod 13)) mod 1000003;
    entra((v * 31 + rodada) mod 10007);
    if rodada mod 3 = 0 then
      entra(rodada mod 101);
    if (rodada mod 3 = 1) and (tamanho > 500) then
      soma := (soma + sai) mod 1000003;
  end;
  p := inicio;
  while p <> nil do
  begin
    soma := (soma + p^.valor) mod 1000003;
    p := p^.proximo;
  end;
  writeln(soma, ' ', tamanho);
end.
