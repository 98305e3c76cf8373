program rainhas;
{ The N queens, every solution: a recursive procedure that marks the taken
  columns and diagonals in boolean arrays passed as var parameters (one of
  them indexed from 1 - N) and keeps the queens' columns in a var array. }
const
  N = 12;
type
  marcas = array[1..N] of boolean;
  somas = array[2..2 * N] of boolean;
  diferencas = array[1 - N..N - 1] of boolean;
  posicoes = array[1..N] of integer;
var
  coluna: marcas;
  subida: somas;
  descida: diferencas;
  rainha: posicoes;
  solucoes, soma, i: integer;

procedure coloca(linha: integer; var coluna: marcas; var subida: somas;
  var descida: diferencas; var rainha: posicoes);
var
  c, k, assinatura: integer;
begin
  if linha > N then
  begin
    solucoes := solucoes + 1;
    assinatura := 0;
    for k := 1 to N do
      assinatura := (assinatura * 7 + rainha[k]) mod 1000003;
    soma := (soma + assinatura) mod 1000003;
  end
  else
    for c := 1 to N do
      if not coluna[c] and not subida[linha + c] and not descida[linha - c] then
      begin
        coluna[c] := true;
        subida[linha + c] := true;
        descida[linha - c] := true;
        rainha[linha] := c;
        coloca(linha + 1, coluna, subida, descida, rainha);
        coluna[c] := false;
        subida[linha + c] := false;
        descida[linha - c] := false;
      end;
end;

begin
  for i := 1 to N do
    coluna[i] := false;
  for i := 2 to 2 * N do
    subida[i] := false;
  for i := 1 - N to N - 1 do
    descida[i] := false;
  solucoes := 0;
  soma := 0;
  coloca(1, coluna, subida, descida, rainha);
  writeln(solucoes, ' ', soma);
end.
