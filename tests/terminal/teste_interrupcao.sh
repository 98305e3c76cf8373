#!/usr/bin/env bash
# Every wait of a run ends on SIGINT, SIGTERM and SIGHUP: a line from piped
# input, a delay, an endless loop, a write that its reader never takes and
# the graphics window's key (on an X server of its own, Xvfb), from kvync and
# from a generated executable. Each ends with exit code 2, the interruption
# message (none after SIGHUP: the terminal is gone) and no process left
# behind, the graphics server included. The standard output holds exactly
# the program's bytes. The same in a real terminal (tmux): Ctrl+C during the
# graphics key, and the terminal closing under a run.
#
# Waits are bounded only to detect a hang (60 s); how long each run took to
# end after its signal is printed, never judged.
# Usage: teste_interrupcao.sh KVYNC
set -uo pipefail
kvync=$1
source "$(cd "$(dirname "$0")" && pwd)/sessao_tmux.sh"
pasta=$(mktemp -d)
# A tmux server of this script's own: another test may start and end one at
# the same time, and the default server ends with its last session.
export TMUX_TMPDIR="$pasta"
unset TMUX
sessao="tabulix-interrupcao-$$"
xvfb=""
limpar() {
  tmux kill-session -t "$sessao" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$pasta"
}
trap limpar EXIT
cd "$pasta"
falhas=0
falhou() {
  echo "FALHOU: $*"
  falhas=$((falhas + 1))
}

# Each program says "pronto" once its run has started (a delay shows the
# output first), then waits.
cat > linha.pas <<'PAS'
program linha;
var s: string;
begin
  writeln('pronto'); delay(1);
  write('Nome: ');
  readln(s);
  writeln('nunca');
end.
PAS
cat > espera.pas <<'PAS'
program espera;
begin
  writeln('pronto');
  write('esperando');
  delay(100000);
  writeln('nunca');
end.
PAS
cat > laco.pas <<'PAS'
program laco;
var i: integer;
begin
  writeln('pronto'); delay(1);
  write('contando');
  i := 0;
  while true do
    i := i + 1;
end.
PAS
# Writes until its reader (which never reads) leaves the write blocked.
cat > escrita.pas <<'PAS'
program escrita;
var i: integer;
begin
  i := 0;
  while true do begin
    writeln('linha ', i, ' ..................................................');
    i := i + 1;
  end;
end.
PAS
cat > grafico.pas <<'PAS'
program grafico;
uses graph;
var d, m: integer;
begin
  writeln('pronto'); delay(1);
  d := DETECT;
  initGraph(d, m, '');
  outTextXY(10, 10, 'Pressione uma tecla');
  readKey;
  closeGraph;
  writeln('nunca');
end.
PAS
for p in linha espera laco grafico; do
  "$kvync" -o "$p" "$p.pas" >/dev/null || falhou "kvync -o $p.pas"
done

# The waits below only catch a hang: a loaded machine may be slow.
# Waits until a file holds a text, at most 60 s.
espera_texto() {
  local arquivo=$1 texto=$2
  for _ in $(seq 600); do
    grep -qsF -- "$texto" "$arquivo" && return 0
    sleep 0.1
  done
  return 1
}
# Waits until a process ends, at most 60 s; kills it when it does not.
espera_fim() {
  local pid=$1
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  return 1
}
# Waits until a process catches SIGINT (bit 2 of SigCgt), at most 60 s.
espera_captura() {
  local pid=$1 capturados
  for _ in $(seq 600); do
    capturados=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$capturados" ] && (( 0x$capturados & 2 )) && return 0
    sleep 0.1
  done
  return 1
}
agora_ms() { date +%s%3N; }

if Xvfb -help >/dev/null 2>&1; then
  # An X server of its own, on the first free display, which it prints.
  exec 8< <(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 640x480x24 2>/dev/null)
  xvfb=$!
  if read -r -t 20 tela <&8; then
    export DISPLAY=":$tela"
  else
    falhou "o Xvfb não começou"
    kill "$xvfb" 2>/dev/null
    xvfb=""
  fi
else
  falhou "Xvfb não está instalado (scripts/dependencias.sh o instala)"
fi
unset TABULIX_GRAFICOS

MENSAGEM=" => A execução do programa foi interrompida pelo usuário!"

# interromper SINAL SAÍDA_ESPERADA COMANDO...: runs the program with its input
# on an open pipe that never sends anything, sends the signal once it said
# "pronto", and checks how it ended.
interromper() {
  local sinal=$1 saida_esperada=$2
  shift 2
  local nome="$* ($sinal)"
  rm -f saida.txt erro.txt
  mkfifo entrada.fifo
  "$@" <entrada.fifo >saida.txt 2>erro.txt &
  local pid=$!
  exec 9>entrada.fifo
  rm -f entrada.fifo
  if ! espera_texto saida.txt pronto; then
    exec 9>&-
    kill -KILL "$pid" 2>/dev/null
    falhou "$nome: o programa não começou"
    return
  fi
  # The graphics server, when there is one, must be gone afterwards too.
  local servidor=""
  [[ "$*" == *grafico* ]] && for _ in $(seq 600); do
    servidor=$(pgrep -P "$pid" -f servidor-grafico) && break
    sleep 0.1
  done
  sleep 0.2
  local inicio
  inicio=$(agora_ms)
  kill "-$sinal" "$pid"
  if ! espera_fim "$pid"; then
    exec 9>&-
    falhou "$nome: continuou rodando 60 s depois do sinal"
    return
  fi
  echo "  $nome terminou em $(( $(agora_ms) - inicio )) ms"
  wait "$pid"
  local codigo=$?
  exec 9>&-
  [ "$codigo" = 2 ] || falhou "$nome: código $codigo (esperado 2)"
  local erro_esperado=$MENSAGEM
  [ "$sinal" = HUP ] && erro_esperado=""
  [ "$(cat erro.txt)" = "$erro_esperado" ] || falhou "$nome: erro '$(cat erro.txt)' (esperado '$erro_esperado')"
  cmp -s saida.txt <(printf '%s' "$saida_esperada") ||
    falhou "$nome: saída $(od -c saida.txt | head -3) (esperada '$saida_esperada')"
  if [ -n "$servidor" ] && kill -0 "$servidor" 2>/dev/null; then
    falhou "$nome: o servidor gráfico $servidor ficou rodando"
    kill -KILL "$servidor"
  fi
}

declare -A saida_de=([linha]=$'pronto\nNome: ' [espera]=$'pronto\nesperando' [laco]=$'pronto\ncontando'
                     [grafico]=$'pronto\n')
programas=(linha espera laco)
[ -n "$xvfb" ] && programas+=(grafico)
for sinal in INT TERM HUP; do
  for programa in "${programas[@]}"; do
    interromper "$sinal" "${saida_de[$programa]}" "$kvync" "$programa.pas"
  done
done
for programa in "${programas[@]}"; do
  interromper INT "${saida_de[$programa]}" "./$programa"
done

# A write that its reader never takes: the signal still ends the run.
mkfifo cano.fifo
exec 7<>cano.fifo  # holds the pipe open without ever reading it
"$kvync" escrita.pas >cano.fifo 2>erro.txt </dev/null &
pid=$!
espera_captura "$pid"
sleep 1
kill -INT "$pid"
if espera_fim "$pid"; then
  wait "$pid"
  codigo=$?
  [ "$codigo" = 2 ] || falhou "escrita bloqueada: código $codigo (esperado 2)"
  grep -qxF -- "$MENSAGEM" erro.txt || falhou "escrita bloqueada: erro '$(cat erro.txt)'"
else
  falhou "escrita bloqueada: continuou rodando 60 s depois do sinal"
fi
exec 7>&-

# In a real terminal: Ctrl+C while the graphics window waits for a key, and
# the terminal closing under a line read and under the graphics key (the
# shell that reports the exit code ignores the hangup; kvync catches it).
em_terminal() {
  abre_sessao "$sessao" "$pasta" "$1"
}
espera_tela() {
  for _ in $(seq 600); do
    tmux capture-pane -p -t "$sessao" 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# The processes of the terminal's run: its shell's children and theirs.
processos_terminal() {
  local shell
  shell=$(tmux display -p -t "$sessao" '#{pane_pid}' 2>/dev/null) || return
  local filhos
  filhos=$(pgrep -P "$shell")
  echo "$filhos"
  for f in $filhos; do pgrep -P "$f"; done
}
if [ -n "$xvfb" ]; then
  em_terminal "LANG=C.UTF-8 '$kvync' grafico.pas; echo \"[saiu com \$?]\"; sleep 30"
  if espera_tela pronto; then
    sleep 1
    restantes=$(processos_terminal)
    tmux send-keys -t "$sessao" C-c
    espera_tela "[saiu com 2]" || falhou "terminal: Ctrl+C não parou o readKey gráfico"
    tmux capture-pane -p -t "$sessao" | grep -qxF -- "$MENSAGEM" || falhou "terminal: sem a mensagem de interrupção"
    for p in $restantes; do
      [ "$(ps -o comm= -p "$p")" = sleep ] && continue
      kill -0 "$p" 2>/dev/null && falhou "terminal: o processo $p ($(ps -o args= -p "$p")) ficou rodando"
    done
  else
    falhou "terminal: o programa gráfico não começou"
  fi
  tmux kill-session -t "$sessao" 2>/dev/null
fi
# The terminal closing under a run: kvync is the terminal's own process (the
# session leader, which the hangup reaches, as a shell passes it on to its
# jobs). It ends, writes nothing and leaves no process; its exit code after
# SIGHUP is checked with the pipes above.
for programa in linha grafico; do
  [ "$programa" = grafico ] && [ -z "$xvfb" ] && continue
  rm -f fechado.txt
  em_terminal "LANG=C.UTF-8 exec '$kvync' $programa.pas 2>fechado.txt"
  if ! espera_tela pronto; then
    falhou "terminal fechado ($programa): o programa não começou"
    continue
  fi
  sleep 1
  kvync_pid=$(tmux display -p -t "$sessao" '#{pane_pid}')
  restantes="$kvync_pid $(pgrep -P "$kvync_pid")"
  tmux kill-session -t "$sessao"
  espera_fim "$kvync_pid" || falhou "terminal fechado ($programa): continuou rodando 60 s depois"
  [ -s fechado.txt ] && falhou "terminal fechado ($programa): escreveu '$(cat fechado.txt)'"
  sleep 0.5
  for p in $restantes; do
    kill -0 "$p" 2>/dev/null && falhou "terminal fechado ($programa): o processo $p ($(ps -o args= -p "$p")) ficou rodando"
  done
done

[ "$falhas" = 0 ] && echo "ok"
exit "$falhas"
