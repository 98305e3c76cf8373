#!/bin/bash
# Closing the IDE as a user does: kvyn runs as a process of its own on a
# virtual X server with a window manager (openbox); the main window is closed
# through the window manager (Alt+F4), the question "Deseja fechar o
# Tabulix?" is answered Yes, and the process must end, leaving no window on
# the display. Once idle, once while a program runs an endless loop, once
# while a stepped run stands at a breakpoint, and once while a stepped
# program waits in readln.
#
#   teste_fechamento.sh KVYN [PASTA_IMAGENS]
#
# With PASTA_IMAGENS, a picture of the screen is kept there before each close.
# The limits only catch a hang: nothing here depends on how fast the machine is.
set -u

KVYN=$1
IMAGENS=${2:-}
LIMITE_S=60

pasta=$(mktemp -d)
pids=()
terminar() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$pasta"
}
trap terminar EXIT

falhas=0
falhar() {
  echo "FALHOU: $*" >&2
  falhas=$((falhas + 1))
}

# Runs the command until it succeeds; false when the limit passed first.
esperar() {
  local fim=$((SECONDS + LIMITE_S))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $fim ] && return 1
    sleep 0.2
  done
}

# The first visible window whose title matches (a regular expression).
janela() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
existe_janela() { [ -n "$(janela "$1")" ]; }
# The main window, also while it is minimised (not mapped).
principal() { xdotool search --name "$TITULO" 2>/dev/null | head -n 1; }
# The active window's title.
titulo_ativo() { xdotool getactivewindow getwindowname 2>/dev/null; }
ativa_e() { [ "$(titulo_ativo)" = "$1" ]; }

# An X server of the test's own, on a display number it picks itself; it
# keeps its state when its last client leaves (-noreset).
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$pasta/tela" 2>"$pasta/xvfb.log" &
pids+=($!)
esperar test -s "$pasta/tela" || { echo "o Xvfb não iniciou" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$pasta/tela")

# The window manager. It runs once its check window is on the screen (xprop
# alone succeeds without one); a start that fails is tried again. Should it
# stop later (which the IDE can't cause, and which once left every later key
# unheard), what it said is shown and a new one takes its place, so that the
# cases still test the IDE.
gerenciador=
gerenciador_ativo() {
  kill -0 "$gerenciador" 2>/dev/null || return 1
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  xprop -id "$id" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}
iniciar_gerenciador() {
  local fim=$((SECONDS + LIMITE_S))
  until gerenciador_ativo; do
    if ! kill -0 "$gerenciador" 2>/dev/null; then
      openbox --sm-disable >>"$pasta/openbox.log" 2>&1 &
      gerenciador=$!
      pids+=($gerenciador)
    fi
    if [ $SECONDS -ge $fim ]; then
      echo "o openbox não iniciou; o que disse:" >&2
      cat "$pasta/openbox.log" >&2
      exit 1
    fi
    sleep 0.2
  done
}
conferir_gerenciador() {
  kill -0 "$gerenciador" 2>/dev/null && return
  echo "o openbox parou; o que disse:" >&2
  cat "$pasta/openbox.log" >&2
  iniciar_gerenciador
  # It takes over the windows already shown before it answers for them.
  sleep 2
}
iniciar_gerenciador

export XDG_CONFIG_HOME=$pasta/config HOME=$pasta KVYN_SEM_ESPERA=1 QT_QPA_PLATFORM=xcb
TITULO='^Tabulix versão'
CONSOLE_EXECUCAO='Tabulix Console (pressione ctrl+c para interromper o programa)'

# Types keys into the main window, as the user does.
teclar() {
  xdotool windowactivate --sync "$(principal)" >/dev/null 2>&1
  xdotool key --delay 80 "$@"
}

# Starts kvyn on the program `fonte`, runs the case's steps, closes the
# main window and answers Yes; then checks that the process ended and
# left no window.
caso() {
  local nome=$1 fonte=$2 passos=$3
  local antes=$falhas
  local arquivo="$pasta/$nome.pas"
  printf '%s\n' "$fonte" >"$arquivo"
  conferir_gerenciador
  "$KVYN" "$arquivo" >"$pasta/$nome.log" 2>&1 &
  local kvyn=$!
  if ! esperar existe_janela "$TITULO"; then
    falhar "$nome: a janela principal não apareceu"
    kill "$kvyn" 2>/dev/null
    return
  fi
  sleep 0.5
  $passos
  [ -n "$IMAGENS" ] && import -window root "$IMAGENS/fechamento-$nome.png"

  # Alt+F4 is the window manager's close; the window may be minimised
  # during a run, and activating it brings it back first.
  # On a loaded machine a key sent while the window is still settling can be
  # lost: it is sent again while the question has not come.
  conferir_gerenciador
  if ! esperar fechar_principal; then
    falhar "$nome: a pergunta de fechamento não apareceu"
  else
    local pergunta
    pergunta=$(janela '^Tabulix!$')
    xdotool windowactivate --sync "$pergunta" >/dev/null 2>&1
    # Yes is the question's default button.
    xdotool key Return
  fi
  if ! esperar bash -c "! kill -0 $kvyn"; then
    falhar "$nome: o kvyn não terminou em ${LIMITE_S} s"
    [ -n "$IMAGENS" ] && import -window root "$IMAGENS/fechamento-$nome-preso.png"
    kill -9 "$kvyn" 2>/dev/null
  fi
  wait "$kvyn" 2>/dev/null
  local restantes
  restantes=$(xdotool search --onlyvisible --name 'Tabulix' 2>/dev/null)
  [ -n "$restantes" ] && falhar "$nome: ficaram janelas: $(for j in $restantes; do xdotool getwindowname "$j"; done)"
  [ $falhas -eq $antes ] && echo "$nome: ok"
}

# Alt+F4 on the main window, then true once the question is on the screen
# (waiting up to 15 s for it).
fechar_principal() {
  existe_janela '^Tabulix!$' && return 0
  xdotool windowactivate --sync "$(principal)" >/dev/null 2>&1
  xdotool key alt+F4
  local fim=$((SECONDS + 15))
  until existe_janela '^Tabulix!$'; do
    [ $SECONDS -ge $fim ] && return 1
    sleep 0.2
  done
}

nada() { :; }

# F9: the main window gives way to the console, where the program loops.
executar_laco() {
  teclar F9
  esperar existe_janela 'pressione ctrl\+c' || falhar "laco: a execução não começou"
  sleep 2
}

# A breakpoint on line 5 through the editor's pop-up menu (the Menu key,
# then its sixth enabled item, "Adicionar BreakPoint"), then Alt+F9 and F8 to it.
parar_no_breakpoint() {
  teclar ctrl+Home Down Down Down Down
  teclar Menu
  sleep 0.5
  xdotool key --delay 100 Down Down Down Down Down Down Return
  sleep 0.5
  teclar alt+F9
  sleep 2
  teclar F8
  sleep 2
}

# Alt+F9, then F8 with no breakpoint: the program runs to its readln and waits.
esperar_readln() {
  teclar alt+F9
  sleep 2
  teclar F8
  esperar ativa_e "$CONSOLE_EXECUCAO" || falhar "readln: o console não veio à frente"
}

caso ocioso $'program ocioso;\nbegin\n  writeln(1)\nend.' nada
caso laco $'program laco;\nvar i: integer;\nbegin\n  i := 0;\n  while true do\n    i := i + 1\nend.' executar_laco
caso breakpoint $'program parada;\nvar i: integer;\nbegin\n  i := 1;\n  i := i + 1;\n  writeln(i)\nend.' parar_no_breakpoint
caso readln $'program leitura;\nvar s: string;\nbegin\n  readln(s);\n  writeln(s)\nend.' esperar_readln

if [ $falhas -gt 0 ]; then
  echo "$falhas falha(s)" >&2
  exit 1
fi
