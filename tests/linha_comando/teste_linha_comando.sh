#!/usr/bin/env bash
# The command line of kvync: help, option combinations, names without their
# extension and names that are not a program file. One case a line: the
# arguments, the exit code and a text that the output or the error holds.
# Usage: teste_linha_comando.sh KVYNC
set -uo pipefail
kvync=$1
source "$(dirname "${BASH_SOURCE[0]}")/../apoio/casos_kvync.sh"
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"
printf 'program ola;\nbegin\n  writeln(%s);\nend.\n' "'Ola'" > ola.pas
mkdir pasta pasta.pas
printf 'program outro;\nbegin\n  writeln(%s);\nend.\n' "'Outro'" > pasta2.pas
mkdir pasta2
# Over a megabyte, which kvync compiles after starting itself again on huge
# pages: the arguments and the program's behaviour must come through.
{
    printf 'program grande;\n{'
    head -c 1200000 /dev/zero | tr '\0' 'x' | fold -w 60
    printf '}\nbegin\n  writeln(paramStr(1), %s, paramStr(2));\nend.\n' "'|'"
} > grande.pas

caso 0  "PARÂMETRO"                       -h
caso 0  "--ajuda"                         --ajuda
caso 0  "-c e -l não se combinam"         --help
caso 64 "as opções -c e -l não podem ser usadas juntas" -c -l ola.pas
caso 64 "as opções -l e -c não podem ser usadas juntas" -l -c ola.pas
caso 0  "compilado com sucesso"           -c -c ola.pas
caso 64 "opção inválida: '-x'"            -x ola.pas
caso 0  "Ola"                             ola
caso 0  "Ola"                             ola.pas
caso 0  "Outro"                           pasta2
caso 66 "não existe o arquivo 'nada' nem 'nada.pas'" nada
caso 66 "não existe o arquivo 'nada.pas'" nada.pas
caso 66 "'pasta' é uma pasta"             pasta
caso 66 "'pasta.pas' é uma pasta"         pasta.pas
caso 0  "b c|d"                           grande.pas "b c" d
caso 0  "compilado com sucesso"           -c grande
caso 0  "ENDPROG"                         -l grande.pas

[ "$falhas" = 0 ] && echo "ok"
exit "$falhas"
