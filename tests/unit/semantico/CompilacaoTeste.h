// Shared by the walker and driver tests: compiling a UTF-8 source text and
// reading back the outcome.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/Compilador.h"
#include "apoio/CasosErroCompilacao.h"
#include "apoio/MontadorTeste.h"
#include "comum/PaginasCodigo.h"

namespace tabulix::teste {

// A Compilador that frees the types of its last compile when it goes: the
// type registry is process-wide, and a new symbol table forgets (without
// freeing) what an earlier one left there. Without a registry no name is
// predefined.
class CompiladorTeste : public Compilador {
public:
    explicit CompiladorTeste(ServicosPredefinidos* predefinidos = nullptr) : Compilador(predefinidos) {}
    ~CompiladorTeste() { limpar(); }
};

struct Resultado {
    std::string mensagem;  // UTF-8
    int32_t linha = 0;
    std::vector<int32_t> codigo;
};

inline constexpr const char* CAMINHO_PROGRAMA = "/aulas/programa.pas";

// Compiles `fonte` (UTF-8) as the file at `caminho`, with the registry `predefinidos`.
inline Resultado compilarFonte(const std::string& fonte, const std::string& caminho = CAMINHO_PROGRAMA,
                               ServicosPredefinidos* predefinidos = nullptr) {
    CompiladorTeste compilador(predefinidos);
    compilador.compilar(fonteParaCp1252(fonte), caminho);
    return {cp1252ParaUtf8(compilador.getMensagem()), compilador.getLinhaErro(),
            compilador.getGeradorCodigo()->getCodigo()};
}

// The framed semantic error of line `linha` with the text `texto`.
inline std::string erroSemantico(int32_t linha, const std::string& texto) {
    return erroCompilacao(FaseCompilacao::SEMANTICA, linha, texto);
}

// Compiles the case's program (with the registry `predefinidos`), which must
// fail with its semantic error.
inline void esperarErro(const CasoErro& caso, ServicosPredefinidos* predefinidos = nullptr) {
    const Resultado r = compilarFonte(caso.fonte, CAMINHO_PROGRAMA, predefinidos);
    EXPECT_EQ(r.mensagem, erroSemantico(caso.linha, caso.texto));
    EXPECT_EQ(r.linha, caso.linha);
}

}  // namespace tabulix::teste
