# Sourced by the terminal tests: a tmux session of the script's own server.
#
# A server ends with its last session; a session started while it ends
# meets it going ("server exited unexpectedly") and is not made. The start
# is tried again then, for up to five seconds.
#
# abre_sessao SESSAO PASTA COMANDO: the session, detached, 80x25, in PASTA.
abre_sessao() {
  local tentativa
  for tentativa in $(seq 50); do
    tmux -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$2" "$3" 2>/dev/null && return 0
    sleep 0.1
  done
  tmux -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$2" "$3"
}
