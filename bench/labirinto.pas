program labirinto;
{ Breadth-first search on a 250 x 250 grid with pseudo-random walls, from
  ten starting cells: the grid and the distances are var matrices, the
  queue keeps each cell's row and column in two arrays, and a neighbour is
  reached through nested indices, dist[fi[k] + di[d], fj[k] + dj[d]]. }
const
  L = 250;
type
  grade = array[0..L + 1, 0..L + 1] of integer;
  fila = array[1..L * L] of integer;
var
  parede, dist: grade;
  fi, fj: fila;
  di, dj: array[1..4] of integer;
  semente, i, j, partida, alcancados, maior, soma: integer;

function aleatorio(limite: integer): integer;
begin
  semente := (semente * 75 + 74) mod 65537;
  aleatorio := semente mod limite;
end;

{ Fills dist with the steps from (i0, j0), -1 where it is not reached; the
  number of cells reached and the greatest distance come back in alcancados
  and maior. }
procedure busca(var parede, dist: grade; var fi, fj: fila; i0, j0: integer;
  var alcancados, maior: integer);
var
  i, j, k, fim, d, ni, nj: integer;
begin
  for i := 0 to L + 1 do
    for j := 0 to L + 1 do
      dist[i, j] := -1;
  dist[i0, j0] := 0;
  fi[1] := i0;
  fj[1] := j0;
  k := 1;
  fim := 1;
  while k <= fim do
  begin
    for d := 1 to 4 do
    begin
      ni := fi[k] + di[d];
      nj := fj[k] + dj[d];
      if (parede[ni, nj] = 0) and (dist[ni, nj] < 0) then
      begin
        dist[ni, nj] := dist[fi[k], fj[k]] + 1;
        fim := fim + 1;
        fi[fim] := ni;
        fj[fim] := nj;
      end;
    end;
    k := k + 1;
  end;
  alcancados := fim;
  maior := dist[fi[fim], fj[fim]];
end;

begin
  di[1] := -1; dj[1] := 0;
  di[2] := 1;  dj[2] := 0;
  di[3] := 0;  dj[3] := -1;
  di[4] := 0;  dj[4] := 1;
  semente := 5;
  for i := 0 to L + 1 do
    for j := 0 to L + 1 do
      if (i = 0) or (j = 0) or (i = L + 1) or (j = L + 1) or (aleatorio(100) < 30) then
        parede[i, j] := 1
      else
        parede[i, j] := 0;
  soma := 0;
  for partida := 1 to 10 do
  begin
    repeat
      i := 1 + aleatorio(L);
      j := 1 + aleatorio(L);
    until parede[i, j] = 0;
    busca(parede, dist, fi, fj, i, j, alcancados, maior);
    soma := (soma * 7 + alcancados * 3 + maior + dist[L div 2, L div 2]) mod 1000003;
    writeln(i, ' ', j, ' ', alcancados, ' ', maior);
  end;
  writeln(soma);
end.
