#!/usr/bin/env bash
# The line and the file of a run-time error in a stand-alone executable: for
# each shape of the table, the program run by kvync and the executable that
# kvync -o makes of it stop with the same bytes on both streams and the same
# exit code, and the error names the line (and, in a unit, the file) that
# the table gives: back from a call, a loop's condition or step run again, a
# FOR's limit, inside a unit and back in the program from one, in code of
# the program that a unit calls, a recursion without end.
# Usage: teste_linhas_executavel.sh KVYNC
set -uo pipefail
kvync=$1
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"
falhas=0

cat > util.pas <<'PAS'
unit util;
interface
type acao = procedure(n: integer);
function triplo(n: integer): integer;
procedure divide(n: integer);
procedure aplica(a: acao; n: integer);
implementation
function triplo(n: integer): integer;
begin
  triplo := 3 * n
end;
procedure divide(n: integer);
var d: integer;
begin
  d := 0;
  writeln(n div d)
end;
procedure aplica(a: acao; n: integer);
begin
  a(n)
end;
end.
PAS
cat > carga.pas <<'PAS'
unit carga;
interface
var pronto: integer;
implementation
var zero: integer;
begin
  zero := 0;
  pronto := 1 div zero
end.
PAS
# Lines 1 to 21; the body of a shape starts on line 22. The large frame of
# `conta` takes its recursion to the end of the stack in a few hundred calls.
inicio='program p;
uses util;
var v: array[1..3] of integer;
    i, k, x, y, z: integer; s: 1..3;
function dobro(n: integer): integer;
begin
  dobro := 2 * n
end;
procedure falha(n: integer);
begin
  writeln(10 div n)
end;
procedure conta(n: integer);
var t: array[1..100000] of integer;
begin
  t[1] := n;
  conta(n + 1)
end;
begin
  i := 5;
  z := 0;
'

# forma ARQUIVO LINHA CORPO [INÍCIO]: the program INÍCIO (the lines above
# when not given), CORPO and "end." stops with a run-time error on LINHA of
# ARQUIVO, through kvync and through its executable alike. "\n" in CORPO
# starts a new line.
forma() {
  local arquivo=$1 linha=$2 corpo=$3 comeco=${4-$inicio}
  printf '%s%b\nend.\n' "$comeco" "$corpo" > p.pas
  "$kvync" p.pas </dev/null >kvync.out 2>kvync.err
  local codigo_kvync=$?
  if ! "$kvync" -o p p.pas >/dev/null 2>&1; then
    echo "FALHOU: kvync -o com: $corpo"
    falhas=$((falhas + 1))
    return
  fi
  ./p </dev/null >exe.out 2>exe.err
  local codigo_exe=$?
  local esperado=" => Erro de execução na linha $linha..."
  [ "$arquivo" = p.pas ] || esperado="No arquivo '$arquivo':"$'\n'"$esperado"
  if [ "$codigo_kvync" != 2 ] || [[ "$(cat kvync.err)" != "$esperado"$'\n'* ]]; then
    echo "FALHOU: kvync, esperado na linha $linha de $arquivo: $corpo"
    cat kvync.err
    falhas=$((falhas + 1))
  fi
  if [ "$codigo_exe" != "$codigo_kvync" ] || ! cmp -s exe.out kvync.out || ! cmp -s exe.err kvync.err; then
    echo "FALHOU: o executável difere do kvync ($codigo_exe, $codigo_kvync): $corpo"
    diff kvync.err exe.err
    diff kvync.out exe.out
    falhas=$((falhas + 1))
  fi
}

#     arquivo    linha  corpo
# After a call of the program's own subprogram.
forma p.pas      22     "x := dobro(1) + dobro(2) + 10 div z;"
forma p.pas      22     "writeln(dobro(3), ' ', v[i]);"
forma p.pas      22     "if dobro(k) > v[i] then x := 1;"
forma p.pas      22     "case dobro(k) of 0: writeln(v[i]) end;"
forma p.pas      23     "x := dobro(1);\ny := 10 div z;"
forma p.pas      24     "repeat\n  x := dobro(1)\nuntil dobro(i) > v[i + 2];"
# A loop's condition or step run again after its body.
forma p.pas      22     "while 10 div (2 - x) > 0 do\nbegin\n  x := x + 1\nend;"
forma p.pas      24     "repeat\n  x := x + 1\nuntil 10 div (2 - x) = 0;"
forma p.pas      23     "k := 5;\nfor s := 1 to k do\nbegin\n  x := x + 1\nend;"
# A FOR's start and limit.
forma p.pas      23     "x := 1;\nfor i := 10 div z to 5 do\n  x := 2;"
forma p.pas      23     "x := 1;\nfor i := 1 to 10 div z do\n  x := 2;"
# In a unit, and back in the program from one.
forma util.pas   16     "x := 1;\ndivide(x);"
forma p.pas      22     "x := triplo(1) + v[i];"
# In code of the program that a unit calls.
forma p.pas      11     "x := 1;\naplica(falha, 0);"
# In a unit's initialisation, before the program's first statement.
forma carga.pas  8      "writeln(pronto);" $'program p;\nuses carga;\nbegin\n'
# A recursion without end: the call that could not be made.
forma p.pas      17     "x := 1;\nconta(1);"

[ "$falhas" = 0 ] && echo "ok"
exit "$falhas"
