// Lookups over the instruction table of Instrucoes.def.
#include "comum/ConjuntoInstrucoes.h"

#include <unordered_map>

namespace tabulix {

std::optional<CodigoInstrucao> codigoDoMnemonico(std::string_view mnemonico) {
    static const std::unordered_map<std::string_view, CodigoInstrucao> porMnemonico = [] {
        std::unordered_map<std::string_view, CodigoInstrucao> mapa;
#define INSTRUCAO(codigo, nome, operandos, texto, retira, poe) mapa.emplace(#nome, CodigoInstrucao::nome);
#include "comum/Instrucoes.def"
#undef INSTRUCAO
        return mapa;
    }();
    auto achado = porMnemonico.find(mnemonico);
    if (achado == porMnemonico.end()) return std::nullopt;
    return achado->second;
}

int64_t palavrasDaInstrucao(std::span<const int32_t> codigo, size_t pc) {
    if (pc >= codigo.size()) return 1;
    const DadosInstrucao* dados = dadosInstrucao(codigo[pc]);
    if (dados == nullptr) return 1;
    int64_t total = 1 + dados->operandos;
    if (dados->texto != TextoEmbutido::NENHUM && pc + 1 < codigo.size() && codigo[pc + 1] > 0)
        total += codigo[pc + 1];
    return total;
}

}  // namespace tabulix
