// How a harness reports a finding: the reason and the detail on the error
// stream, then an abort, which libFuzzer keeps with the input that got there.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tabulix::fuzz {

[[noreturn]] inline void falha(const char* motivo, const std::string& detalhe) {
    std::fprintf(stderr, "ACHADO: %s\n%s\n", motivo, detalhe.c_str());
    std::abort();
}

}  // namespace tabulix::fuzz
