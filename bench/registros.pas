program registros;
const
  N = 2000;
type
  Aluno = record
    codigo: integer;
    nota1, nota2: integer;
    media: integer;
    aprovado: boolean;
  end;
var
  turma: array[1..N] of Aluno;
  i, j, rodada, aprovados, soma, melhor: integer;
  semente: integer;
  t: Aluno;
begin
  semente := 3;
  for i := 1 to N do
  begin
    semente := (semente * 1103 + 12345) mod 65536;
    turma[i].codigo := i;
    turma[i].nota1 := semente mod 101;
    turma[i].nota2 := (semente div 101) mod 101;
  end;
  soma := 0;
  for rodada := 1 to 1500 do
  begin
    aprovados := 0;
    for i := 1 to N do
    begin
      turma[i].media := (turma[i].nota1 * 2 + turma[i].nota2 * 3 + rodada mod 7) div 5;
      turma[i].aprovado := turma[i].media >= 50;
      if turma[i].aprovado then
        aprovados := aprovados + 1;
    end;
    melhor := 1;
    for i := 2 to N do
      if turma[i].media > turma[melhor].media then
        melhor := i;
    soma := (soma + aprovados * 7 + turma[melhor].codigo) mod 1000003;
  end;
  for i := 1 to 200 do
    for j := 1 to 199 do
      if turma[j].media < turma[j + 1].media then
      begin
        t := turma[j];
        turma[j] := turma[j + 1];
        turma[j + 1] := t;
      end;
  writeln(soma, ' ', turma[1].codigo, ' ', turma[1].media, ' ', turma[200].media);
end.
