// The graphics window's server on X11, and the way a second process of the
// same executable becomes one.
#pragma once

#include <cstdint>

namespace tabulix {

// The hidden first argument that makes a process of any Tabulix executable
// the graphics window's server: ARG PARAMETRO DESCRITOR.
inline constexpr const char* ARGUMENTO_SERVIDOR_GRAFICO = "--servidor-grafico-tabulix";

// Runs the window until the client ends it or goes away: opens the display,
// the window (and the hidden-page window), announces itself on the socket,
// then serves. 0 after a normal end, 1 when there is no display
// (or no libX11).
int graphicsServerMain(uint32_t parametro, int socket);

// Called first thing in main: when argv[1] is the hidden argument, runs the
// server and ends the process with its result; otherwise returns false.
bool executaServidorGraficoSeSolicitado(int argc, char** argv);

}  // namespace tabulix
