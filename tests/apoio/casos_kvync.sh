# Sourced by the shell tests of kvync's command line. `caso CÓDIGO TEXTO
# ARGUMENTOS...` runs kvync (from $kvync) with the arguments and no input,
# and counts a failure in $falhas unless it ends with CÓDIGO and its output or
# error holds TEXTO.
falhas=0
caso() {
  local esperado=$1 texto=$2
  shift 2
  local saida
  saida=$("$kvync" "$@" 2>&1 </dev/null)
  local codigo=$?
  if [ "$codigo" != "$esperado" ] || ! grep -qF -- "$texto" <<<"$saida"; then
    echo "FALHOU: kvync $* -> $codigo (esperado $esperado, com '$texto'):"
    echo "$saida"
    falhas=$((falhas + 1))
  fi
}
