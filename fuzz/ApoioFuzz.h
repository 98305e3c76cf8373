// What the two harnesses of the compile share: the fuzzer's bytes as a
// source text and the checks every compile outcome must pass.
#pragma once

#include "AchadoFuzz.h"

#include "compiler/Compilador.h"
#include "compiler/ResultadoCompilacao.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tabulix::fuzz {

// A path in a folder that does not exist: a used unit is never found on
// disk, so a run of the fuzzer reads and writes no file of the tree.
inline const std::string kPastaFonte = "/nao-existe/tabulix-fuzz";
inline const std::string kCaminhoFonte = kPastaFonte + "/programa.pas";

inline int32_t contarLinhas(const std::string& fonte) {
    int32_t linhas = 1;
    for (char c : fonte)
        if (c == '\n') ++linhas;
    return linhas;
}

// A message the user reads holds no NUL, which would cut it short wherever
// it is handled as a C string. (Other control characters of the source are
// shown as they stand.)
inline bool mensagemLegivel(const std::string& mensagem) { return mensagem.find('\0') == std::string::npos; }

// The compile's outcome as fields: an internal fault is a finding, and an
// error names a line of the source, with a readable text.
inline void verificarResultado(const Compilador& compilador, const std::string& fonte) {
    const ResultadoCompilacao& resultado = compilador.getResultado();
    if (resultado.fase == FaseCompilacao::Interna) falha("falha interna do compilador", compilador.getMensagem());
    if (resultado.fase == FaseCompilacao::Execucao) falha("compilar executou o programa", compilador.getMensagem());
    if (!resultado.possuiMensagem()) return;
    if (resultado.texto.empty()) falha("mensagem vazia", compilador.getMensagem());
    if (!mensagemLegivel(compilador.getMensagem())) falha("mensagem com NUL", compilador.getMensagem());
    const bool naFonte = resultado.arquivo.empty() && resultado.arquivoUnidade.empty();
    const bool comLinha = resultado.fase == FaseCompilacao::Lexica || resultado.fase == FaseCompilacao::Sintatica ||
                          resultado.fase == FaseCompilacao::Semantica;
    if (naFonte && comLinha && (resultado.linha < 1 || resultado.linha > contarLinhas(fonte)))
        falha("linha do erro fora da fonte", std::to_string(resultado.linha) + "\n" + compilador.getMensagem());
}

}  // namespace tabulix::fuzz
