program permutacoes;
{ Every permutation of 1..8, five times from five starting orders, made by
  a recursive procedure that swaps the elements of a var array in place;
  each one is classified by its fixed points, whether it is its own inverse
  (a[a[i]] = i) and its number of cycles, followed through a[j] with a var
  array of marks. }
const
  N = 8;
type
  perm = array[1..N] of integer;
  marcas = array[1..N] of boolean;
var
  a: perm;
  visto: marcas;
  porCiclos: array[1..N] of integer;
  i, rodada, total, desarranjos, involucoes, soma: integer;

procedure classifica(var a: perm; var visto: marcas);
var
  i, j, fixos, ciclos: integer;
  propria: boolean;
begin
  total := total + 1;
  fixos := 0;
  propria := true;
  for i := 1 to N do
  begin
    if a[i] = i then
      fixos := fixos + 1;
    if a[a[i]] <> i then
      propria := false;
    visto[i] := false;
  end;
  if fixos = 0 then
    desarranjos := desarranjos + 1;
  if propria then
    involucoes := involucoes + 1;
  ciclos := 0;
  for i := 1 to N do
    if not visto[i] then
    begin
      ciclos := ciclos + 1;
      j := i;
      while not visto[j] do
      begin
        visto[j] := true;
        j := a[j];
      end;
    end;
  porCiclos[ciclos] := porCiclos[ciclos] + 1;
  soma := (soma * 3 + a[a[1]] + ciclos * fixos) mod 1000003;
end;

procedure permuta(k: integer; var a: perm);
var
  i, t: integer;
begin
  if k > N then
    classifica(a, visto)
  else
    for i := k to N do
    begin
      t := a[k];
      a[k] := a[i];
      a[i] := t;
      permuta(k + 1, a);
      t := a[k];
      a[k] := a[i];
      a[i] := t;
    end;
end;

begin
  for i := 1 to N do
    porCiclos[i] := 0;
  total := 0;
  desarranjos := 0;
  involucoes := 0;
  soma := 0;
  for rodada := 1 to 5 do
  begin
    for i := 1 to N do
      a[i] := (i * (2 * rodada - 1) + rodada) mod N + 1;
    permuta(1, a);
  end;
  writeln(total, ' ', desarranjos, ' ', involucoes, ' ', soma);
  write(porCiclos[1]);
  for i := 2 to N do
    write(' ', porCiclos[i]);
  writeln;
end.
