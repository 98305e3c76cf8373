// Malformed and extreme sources for the robustness tests: deterministic
// variants of a valid program (tokens and lines deleted, duplicated, swapped
// or replaced, text cut short, stray words inserted) and generated programs
// that push one dimension far (nesting depth, literal length, array size).
//
// Every text here is a source as the compiler receives it: 8-bit, code page
// 1252. Each variant carries a short description so that a failure names the
// input that caused it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix::teste {

struct Variante {
    std::string descricao;
    std::string fonte;  // code page 1252
};

// A small deterministic generator (SplitMix64): the same seed gives the same
// variants on every machine and library, unlike the standard distributions.
class Sorteio {
public:
    explicit Sorteio(uint64_t semente) : estado(semente) {}
    uint64_t proximo();
    // A number in [0, limite); 0 when `limite` is 0.
    uint32_t ate(uint32_t limite) { return limite == 0 ? 0 : static_cast<uint32_t>(proximo() % limite); }

private:
    uint64_t estado;
};

// `quantidade` variants of `fonte`, drawn from the seed `semente`, plus the
// source cut short at `cortes` evenly spread byte positions.
std::vector<Variante> variantesDe(const std::string& fonte, uint64_t semente, int32_t quantidade, int32_t cortes);

// Programs that take nesting, length and size to `escala` and beyond.
std::vector<Variante> programasExtremos(int32_t escala);

}  // namespace tabulix::teste
