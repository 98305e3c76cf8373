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
# The help tells of the system as it stands, with no part of it announced as
# still missing.
if "$kvync" --ajuda 2>&1 | grep -iF -e "nesta versão" -e "ainda não"; then
  echo "FALHOU: kvync --ajuda fala de uma versão inacabada"
  falhas=$((falhas + 1))
fi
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

# Beside the executable that -e writes, the name without the extension still
# names the program, as the help says; a file that is no text is never
# compiled (a source with a stray byte 0 is: tests/fixtures/lexico). A text
# file of the name itself goes before the one with the extension.
caso 0  "executável 'ola' gerado com -e"  --ajuda
caso 0  "'ola' foi gerado com sucesso"    -e ola.pas
caso 0  "Ola"                             ola
caso 0  "'ola.pas' foi compilado"         -c ola
cp ola executavel
cp ola binario.pas
caso 66 "'executavel' é um arquivo binário, não um programa Pascal, e não existe o arquivo 'executavel.pas'" executavel
caso 66 "'binario.pas' é um arquivo binário, não um programa Pascal" binario
caso 66 "'binario.pas' é um arquivo binário, não um programa Pascal" binario.pas
printf 'program texto;\nbegin\n  writeln(%s);\nend.\n' "'Sem extensao'" > texto
printf 'program texto;\nbegin\n  writeln(%s);\nend.\n' "'Com extensao'" > texto.pas
caso 0  "Sem extensao"                    texto

# The source's bytes as kvync reads them: UTF-8 (with or without the
# byte-order mark) and Windows 1252 bytes give the same program, an empty
# file is an empty program.
printf "program a;\nbegin\n  writeln('a\xc3\xa7\xc3\xa3o');\nend.\n" > utf8.pas
printf "\xef\xbb\xbfprogram a;\nbegin\n  writeln('a\xc3\xa7\xc3\xa3o');\nend.\n" > marca.pas
printf "program a;\nbegin\n  writeln('a\xe7\xe3o');\nend.\n" > w1252.pas
: > vazio.pas
caso 0  "ação"                            utf8.pas
caso 0  "ação"                            marca.pas
caso 0  "ação"                            w1252.pas
caso 1  "'\$' não esperado"               -c vazio.pas

# The programs kvync starts (here the graphics server, which initGraph starts
# from kvync's own executable) see the environment as the user left it: the
# allocator tunable of kvync's new start on huge pages stays kvync's own.
# One case a line: the user's GLIBC_TUNABLES, "-" when unset.
{
    printf 'program grafico;\nuses graph;\nvar d, m: integer;\n{'
    head -c 1200000 /dev/zero | tr '\0' 'x' | fold -w 60
    printf '}\nbegin\n  d := DETECT;\n  initGraph(d, m, %s);\nend.\n' "''"
} > grafico.pas
ambiente_do_servidor() {
  local usuario=$1 traco="$pasta/traco" comando
  if [ "$usuario" = - ]; then comando=(env -u GLIBC_TUNABLES); else comando=(env "GLIBC_TUNABLES=$usuario"); fi
  timeout 60 strace -f -qq -e trace=execve -e signal=none -v -s 4096 -o "$traco" \
    "${comando[@]}" TABULIX_GRAFICOS= "$kvync" grafico.pas >/dev/null 2>&1 </dev/null
  local reinicio servidor
  reinicio=$(grep -F 'glibc.malloc.hugetlb=1' "$traco" | grep -vF 'execve("/proc/self/exe"')
  servidor=$(grep -F 'execve("/proc/self/exe"' "$traco")
  local erro=""
  if [ -z "$reinicio" ]; then erro="kvync não se reiniciou com páginas grandes"
  elif [ -z "$servidor" ]; then erro="o servidor gráfico não foi iniciado"
  elif grep -qF -e 'hugetlb' -e 'TABULIX_GLIBC_TUNABLES_ORIGINAL' <<<"$servidor"; then erro="o servidor herdou a variável do reinício"
  elif [ "$usuario" = - ] && grep -qF '"GLIBC_TUNABLES=' <<<"$servidor"; then erro="o servidor recebeu GLIBC_TUNABLES"
  elif [ "$usuario" != - ] && ! grep -qF "\"GLIBC_TUNABLES=$usuario\"" <<<"$servidor"; then erro="o servidor não recebeu o valor do usuário"
  fi
  if [ -n "$erro" ]; then
    echo "FALHOU: GLIBC_TUNABLES '$usuario': $erro"
    falhas=$((falhas + 1))
  fi
}
# A source cut short while kvync reads it: the pages past the new end leave
# kvync's mapping of the file, and kvync says that it cannot read the file
# instead of crashing. strace holds the mapping's return until the file is cut.
fonte_cortada() {
  {
    printf 'program corte;\n{'
    head -c 60000 /dev/zero | tr '\0' 'x' | fold -w 60
    printf '}\nbegin\nend.\n'
  } > corte.pas
  timeout 60 strace -f -qq -o /dev/null -P "$pasta/corte.pas" -e trace=mmap -e inject=mmap:delay_exit=10000000 \
    "$kvync" -c corte.pas >corte.saida 2>&1 </dev/null &
  local processo=$! tentativa
  for tentativa in $(seq 400); do
    grep -qsF "$pasta/corte.pas" /proc/[0-9]*/maps && break
    sleep 0.05
  done
  truncate -s 10 corte.pas
  wait "$processo"
  local codigo=$?
  if [ "$codigo" != 66 ] || ! grep -qF "não foi possível ler o arquivo 'corte.pas'" corte.saida; then
    echo "FALHOU: fonte cortada durante a leitura -> $codigo (esperado 66):"
    cat corte.saida
    falhas=$((falhas + 1))
  fi
}
if command -v strace >/dev/null && ! strace -qq -o /dev/null true 2>/dev/null; then
  # A container that forbids tracing: say so loudly rather than fail or pass.
  echo "AVISO: strace não consegue rastrear processos nesta máquina; o ambiente do servidor gráfico não foi verificado"
elif command -v strace >/dev/null; then
  fonte_cortada
  ambiente_do_servidor -
  ambiente_do_servidor ""
  ambiente_do_servidor glibc.malloc.tcache_count=7
else
  echo "FALHOU: strace não está instalado (scripts/dependencias.sh o instala)"
  falhas=$((falhas + 1))
fi

[ "$falhas" = 0 ] && echo "ok"
exit "$falhas"
