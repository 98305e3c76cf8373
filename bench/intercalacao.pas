program intercalacao;
{ Merge sort: recursive procedures that take the array and its scratch
  space as var parameters, sorting 30000 pseudo-random numbers per round. }
const
  N = 30000;
type
  vetor = array[1..N] of integer;
var
  a, aux: vetor;
  semente, rodada, i, soma, foraDeOrdem: integer;

procedure intercala(var a, aux: vetor; ini, meio, fim: integer);
var
  i, j, k: integer;
begin
  i := ini;
  j := meio + 1;
  k := ini;
  while (i <= meio) and (j <= fim) do
  begin
    if a[i] <= a[j] then
    begin
      aux[k] := a[i];
      i := i + 1;
    end
    else
    begin
      aux[k] := a[j];
      j := j + 1;
    end;
    k := k + 1;
  end;
  while i <= meio do
  begin
    aux[k] := a[i];
    i := i + 1;
    k := k + 1;
  end;
  while j <= fim do
  begin
    aux[k] := a[j];
    j := j + 1;
    k := k + 1;
  end;
  for k := ini to fim do
    a[k] := aux[k];
end;

procedure ordena(var a, aux: vetor; ini, fim: integer);
var
  meio: integer;
begin
  if ini < fim then
  begin
    meio := (ini + fim) div 2;
    ordena(a, aux, ini, meio);
    ordena(a, aux, meio + 1, fim);
    intercala(a, aux, ini, meio, fim);
  end;
end;

begin
  semente := 7;
  soma := 0;
  foraDeOrdem := 0;
  for rodada := 1 to 6 do
  begin
    for i := 1 to N do
    begin
      semente := (semente * 75 + 74) mod 65537;
      a[i] := semente * 10 + i mod 10;
    end;
    ordena(a, aux, 1, N);
    for i := 1 to N - 1 do
      if a[i] > a[i + 1] then
        foraDeOrdem := foraDeOrdem + 1;
    soma := (soma + a[1] + a[N div 2] * 3 + a[N] * 7) mod 1000003;
  end;
  writeln(soma, ' ', foraDeOrdem, ' ', a[1], ' ', a[N]);
end.
