// Fuzzes the whole compile: the bytes are a source text (code page 1252);
// the outcome's fields must hold (ApoioFuzz.h), and a program that compiles
// must list its object code.
#include "ApoioFuzz.h"

#include "builtins/TabelaComandos.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace tabulix;
    const std::string fonte(reinterpret_cast<const char*>(dados), tamanho);
    Compilador& compilador = compiladorPrincipal();
    compilador.definePredefinidos(&comandosPredefinidos());
    compilador.compilar(fonte, fuzz::kCaminhoFonte);
    fuzz::verificarResultado(compilador, fonte);
    // The types of a compile live until the next one clears them: cleared
    // here, a run that ends after a failed compile leaves none behind.
    if (compilador.possuiErro()) {
        compilador.limpar();
        return 0;
    }
    const std::string listagem = compilador.compilarListarCodigo(fonte, fuzz::kCaminhoFonte);
    fuzz::verificarResultado(compilador, fonte);
    if (compilador.possuiErro() && compilador.getResultado().fase != FaseCompilacao::Informacao)
        fuzz::falha("a listagem falhou onde a compilação passou", compilador.getMensagem());
    if (!compilador.possuiErro() && listagem.empty()) fuzz::falha("listagem vazia", fonte);
    compilador.limpar();
    return 0;
}
