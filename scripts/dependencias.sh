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

# What building kvync and the IDE (kvyn, Qt 6) needs.
PACOTES_COMPILACAO=(cmake ninja-build g++ pkg-config qt6-base-dev libqscintilla2-qt6-dev fonts-dejavu)
# The graph library's glyphs: FreeType and fontconfig, and the fonts that
# stand for the system's faces.
PACOTES_COMPILACAO+=(libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-liberation fonts-gamaliel)
# The face of the IDE's splash and About window where Comic Sans MS is missing.
PACOTES_COMPILACAO+=(fonts-comic-neue)
# The graphics window: a plain Xlib window.
PACOTES_COMPILACAO+=(libx11-dev)
# What the tests need besides: GoogleTest and a terminal multiplexer for the
# terminal tests.
PACOTES_TESTES=(libgtest-dev libgmock-dev tmux)
# The graphics window's tests run it on a virtual X server.
PACOTES_TESTES+=(xvfb)
# Real key events (XTEST) typed into the graphics window.
PACOTES_TESTES+=(xdotool)
# The IDE's print test reads the PDF it printed back with pdftotext.
PACOTES_TESTES+=(poppler-utils)
# kvync's command-line test reads the environment of the processes it starts with strace.
PACOTES_TESTES+=(strace)
# The fuzzers' build: clang with its libFuzzer and sanitizer runtimes.
PACOTES_FUZZ=(clang-14 libclang-rt-14-dev)
# The IDE's standard dialogs (buttons, file dialogs) in Brazilian Portuguese.
PACOTES_COMPILACAO+=(qt6-translations-l10n)
# The IDE's close tests drive kvyn on a virtual X server under a window
# manager: openbox, xdotool to type and find windows, xprop to see the
# manager ready.
PACOTES_TESTES+=(openbox xdotool x11-utils)
