program estoque;
{ A store's stock as an array of records: 1500000 pseudo-random sales and
  restockings, each by a procedure that takes the product as a var record,
  then the products ranked by units sold (an insertion sort of the records)
  and their stock's value. }
const
  N = 2000;
  OPERACOES = 1500000;
type
  Produto = record
    codigo, quantidade, preco, vendidos, faltas: integer;
    ativo: boolean;
  end;
  Produtos = array[1..N] of Produto;
var
  loja: Produtos;
  semente, i, k, q, receita, recusadas: integer;

function aleatorio(limite: integer): integer;
begin
  semente := (semente * 75 + 74) mod 65537;
  aleatorio := semente mod limite;
end;

procedure vende(var p: Produto; quantos: integer);
begin
  if p.ativo and (p.quantidade >= quantos) then
  begin
    p.quantidade := p.quantidade - quantos;
    p.vendidos := p.vendidos + quantos;
    receita := (receita + quantos * p.preco) mod 1000003;
  end
  else
  begin
    p.faltas := p.faltas + 1;
    recusadas := recusadas + 1;
  end;
end;

procedure repoe(var p: Produto; quantos: integer);
begin
  p.quantidade := p.quantidade + quantos;
  if p.faltas > 3 then
    p.preco := p.preco + 1;
  p.faltas := 0;
end;

function valorEmEstoque(var loja: Produtos): integer;
var
  i, total: integer;
begin
  total := 0;
  for i := 1 to N do
    if loja[i].ativo then
      total := (total + loja[i].quantidade * loja[i].preco) mod 1000003;
  valorEmEstoque := total;
end;

{ The most sold first; between equals, the smaller code. }
procedure classifica(var loja: Produtos);
var
  i, j: integer;
  p: Produto;
begin
  for i := 2 to N do
  begin
    p := loja[i];
    j := i - 1;
    while (j >= 1) and ((loja[j].vendidos < p.vendidos) or
      ((loja[j].vendidos = p.vendidos) and (loja[j].codigo > p.codigo))) do
    begin
      loja[j + 1] := loja[j];
      j := j - 1;
    end;
    loja[j + 1] := p;
  end;
end;

begin
  semente := 11;
  for i := 1 to N do
  begin
    loja[i].codigo := i;
    loja[i].quantidade := aleatorio(50);
    loja[i].preco := 5 + aleatorio(200);
    loja[i].vendidos := 0;
    loja[i].faltas := 0;
    loja[i].ativo := i mod 37 <> 0;
  end;
  receita := 0;
  recusadas := 0;
  for i := 1 to OPERACOES do
  begin
    k := 1 + aleatorio(N);
    q := 1 + aleatorio(6);
    if aleatorio(10) < 7 then
      vende(loja[k], q)
    else
      repoe(loja[k], q * 2);
  end;
  classifica(loja);
  writeln(receita, ' ', recusadas, ' ', valorEmEstoque(loja));
  for i := 1 to 3 do
    writeln(loja[i].codigo, ' ', loja[i].vendidos, ' ', loja[i].quantidade, ' ', loja[i].preco);
end.
