#!/usr/bin/env bash
# Runs a program that clears the screen, writes in colour at a position and
# reads from the keyboard in a real terminal (tmux), then reads the screen
# back, from kvync and from an executable it generates.
# Usage: teste_terminal.sh KVYNC
set -euo pipefail
kvync=$1
aqui=$(cd "$(dirname "$0")" && pwd)
source "$aqui/sessao_tmux.sh"
sessao="tabulix-terminal-$$"
pasta=$(mktemp -d)
# A tmux server of this script's own: another test may start and end one at
# the same time, and the default server ends with its last session.
export TMUX_TMPDIR="$pasta"
unset TMUX
trap 'tmux kill-session -t "$sessao" 2>/dev/null || true; rm -rf "$pasta"' EXIT
cp "$aqui/cores.pas" "$aqui/fim_entrada.pas" "$aqui/resto_linha.pas" "$pasta/"

falha() { echo "FALHOU: $*"; echo "--- tela ---"; tmux capture-pane -p -t "$sessao" || true; exit 1; }

# Waits until the screen holds a text, for at most 60 seconds (a limit that
# only catches a hang).
# Further texts are alternatives: the first that shows ends the wait.
espera() {
  local texto
  for _ in $(seq 600); do
    for texto in "$@"; do
      tmux capture-pane -p -t "$sessao" | grep -qF -- "$texto" && return 0
    done
    sleep 0.1
  done
  falha "a tela não mostrou '$1'"
}

# The terminal's title while a program runs, and its own title back at the
# end (the shell sets "antes" first).
titulo() { tmux display -p -t "$sessao" '#{pane_title}'; }
confere_titulo() {
  [ "$(titulo)" = "$1" ] || falha "título '$(titulo)' (esperado '$1')"
}
DEFINE_TITULO="printf '\\033]2;antes\\033\\\\'"

abre_sessao "$sessao" "$pasta" \
  "$DEFINE_TITULO; LANG=C.UTF-8 '$kvync' cores.pas; echo \"[saiu com \$?]\"; sleep 30"
espera "Dois números:"
confere_titulo "Tabulix Console (pressione ctrl+c para interromper o programa)"
tela=$(tmux capture-pane -p -t "$sessao")
linha5=$(sed -n 5p <<<"$tela")
[ "$linha5" = "         Olá, Tabulix!" ] || falha "linha 5 inesperada: '$linha5'"
# The greeting is yellow: the attribute escape before it sets colour 14.
tmux capture-pane -p -e -t "$sessao" | sed -n 5p | grep -qE $'\e\\[[0-9;]*(93|1;33|33;1)[0-9;]*m' ||
  falha "a saudação não está em amarelo"
tmux send-keys -t "$sessao" "3 4" Enter
espera "Soma: 7"
tmux send-keys -t "$sessao" x
espera "[saiu com 0]"
confere_titulo antes
tmux kill-session -t "$sessao"

# Ctrl+D on an empty line ends the input: reading a number then stops the
# run with its message, which starts on a line of its own after the prompt.
abre_sessao "$sessao" "$pasta" \
  "LANG=C.UTF-8 '$kvync' fim_entrada.pas; echo \"[saiu com \$?]\"; sleep 30"
espera "Numero:"
tmux send-keys -t "$sessao" C-d
espera "[saiu com 2]"
tela=$(tmux capture-pane -p -t "$sessao")
grep -qx "Numero: *" <<<"$tela" || falha "o pedido não ficou sozinho na sua linha"
grep -qx " => Erro de execução na linha 5\.\.\." <<<"$tela" || falha "a mensagem não começa numa linha própria"
grep -qF "Fim da entrada: não há mais dados para ler!" <<<"$tela" || falha "sem a mensagem de fim da entrada"
tmux kill-session -t "$sessao"

# A stand-alone executable of the same program draws the same screen, and
# Ctrl+C while it reads stops it with the interruption message and exit 2.
(cd "$pasta" && "$kvync" -o cores cores.pas >/dev/null) || falha "kvync -o cores.pas falhou"
abre_sessao "$sessao" "$pasta" \
  "$DEFINE_TITULO; LANG=C.UTF-8 ./cores; echo \"[saiu com \$?]\"; sleep 30"
espera "Dois números:"
confere_titulo "Tabulix Console (ctrl+c para interromper o programa)"
linha5=$(tmux capture-pane -p -t "$sessao" | sed -n 5p)
[ "$linha5" = "         Olá, Tabulix!" ] || falha "executável: linha 5 inesperada: '$linha5'"
tmux send-keys -t "$sessao" C-c
espera "[saiu com 2]"
tmux capture-pane -p -t "$sessao" | grep -qx " => A execução do programa foi interrompida pelo usuário!" ||
  falha "executável: sem a mensagem de interrupção numa linha própria"
confere_titulo antes
tmux kill-session -t "$sessao"

# A bare readln after read ends the line the read left, typed as when the
# same lines are piped: the values read are the same, and the closing
# readln, with nothing left of a line, still waits for a key. From kvync and
# from an executable of the same program.
(cd "$pasta" && "$kvync" -o resto resto_linha.pas >/dev/null) || falha "kvync -o resto_linha.pas falhou"
LINHAS_RESTO=$'12\nabc\nTRUE\nlinha2\nnome\n5 6\n'
VALORES_RESTO="[s=abc c=T t=linha2 u=nome n=5 a=6]"
for comando in "'$kvync' resto_linha.pas" ./resto; do
  porTubo=$(cd "$pasta" && printf '%s' "$LINHAS_RESTO" | eval "$comando") || falha "$comando por tubo: código $?"
  [ "$(grep -o '\[s=[^]]*\]' <<<"$porTubo")" = "$VALORES_RESTO" ] || falha "$comando por tubo leu: $porTubo"
  abre_sessao "$sessao" "$pasta" "LANG=C.UTF-8 $comando; echo \"[saiu com \$?]\"; sleep 30"
  espera "a?"
  tmux send-keys -t "$sessao" 12 Enter abc Enter TRUE Enter linha2 Enter nome Enter "5 6" Enter
  espera "fim" "[saiu com"
  digitado=$(tmux capture-pane -p -t "$sessao" | grep -o '\[s=[^]]*\]') || falha "$comando digitado: sem os valores"
  [ "$digitado" = "$VALORES_RESTO" ] || falha "$comando digitado leu $digitado"
  tmux capture-pane -p -t "$sessao" | grep -qF "depois" && falha "$comando: o readln do fim não esperou uma tecla"
  tmux send-keys -t "$sessao" x
  espera "[saiu com 0]"
  tmux capture-pane -p -t "$sessao" | grep -qx "fim depois *" || falha "$comando: o fim não ficou 'fim depois'"
  tmux kill-session -t "$sessao"
done
echo "ok"
