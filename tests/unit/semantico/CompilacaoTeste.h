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
// freeing) what an earlier one left there.
class CompiladorTeste : public Compilador {
public:
    ~CompiladorTeste() { limpar(); }
};

struct Resultado {
    std::string mensagem;  // UTF-8
    int32_t linha = 0;
    std::vector<int32_t> codigo;
};

// Compiles `fonte` (UTF-8) as the file at `caminho`.
inline Resultado compilarFonte(const std::string& fonte, const std::string& caminho = "/aulas/programa.pas") {
    CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252(fonte), caminho);
    return {cp1252ParaUtf8(compilador.getMensagem()), compilador.getLinhaErro(),
            compilador.getGeradorCodigo()->getCodigo()};
}

// The framed semantic error of line `linha` with the text `texto`.
inline std::string erroSemantico(int32_t linha, const std::string& texto) {
    return erroCompilacao(FaseCompilacao::SEMANTICA, linha, texto);
}

// Compiles the case's program, which must fail with its semantic error.
inline void esperarErro(const CasoErro& caso) {
    const Resultado r = compilarFonte(caso.fonte);
    EXPECT_EQ(r.mensagem, erroSemantico(caso.linha, caso.texto));
    EXPECT_EQ(r.linha, caso.linha);
}

}  // namespace tabulix::teste
