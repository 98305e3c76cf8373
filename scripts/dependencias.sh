# Installs the Debian packages given as arguments that are missing (as root).
# Sourced by preparar.sh and testar.sh.
instalar_pacotes() {
  local faltando=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
  done
  if [ ${#faltando[@]} -gt 0 ]; then
    echo "Instalando: ${faltando[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${faltando[@]}"
  fi
}

# What building kvync needs.
PACOTES_COMPILACAO=(cmake ninja-build g++ pkg-config)
# What the tests need besides: GoogleTest and a terminal multiplexer for the
# terminal tests.
PACOTES_TESTES=(libgtest-dev libgmock-dev tmux)
# The fuzzers' build: clang with its libFuzzer and sanitizer runtimes.
PACOTES_FUZZ=(clang-14 libclang-rt-14-dev)
