// Lookups over the instruction table of Instrucoes.def.
#include "comum/ConjuntoInstrucoes.h"

#include <unordered_map>

namespace tabulix {

std::optional<CodigoInstrucao> codigoDoMnemonico(std::string_view mnemonico) {
    // Built once, on the first call; the keys view string literals, so they stay valid for the
    // program's whole run.
    static const std::unordered_map<std::string_view, CodigoInstrucao> porMnemonico = [] {
        std::unordered_map<std::string_view, CodigoInstrucao> mapa;
// Each row adds its mnemonic's own spelling, so a lookup matches only that exact text.
#define INSTRUCAO(codigo, nome, operandos, texto, retira, poe) mapa.emplace(#nome, CodigoInstrucao::nome);
#include "comum/Instrucoes.def"
#undef INSTRUCAO
        return mapa;
    }();
    auto achado = porMnemonico.find(mnemonico);
    // An unknown mnemonic, or one in another case, gives no code.
    if (achado == porMnemonico.end()) return std::nullopt;
    return achado->second;
}

}  // namespace tabulix
