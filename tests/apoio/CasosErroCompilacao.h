// The tables of compile-error cases shared by the tests of every phase: a
// case is a small program, the line of its error and the error's own text,
// and the expected message is framed here the way the compiler frames it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix::teste {

enum class FaseCompilacao { LEXICA, SINTATICA, SEMANTICA };

// " => Erro <fase> na linha N...\n" and the text, which gets its own " => "
// unless it begins with a blank (texts such as the write formats' begin
// with blanks of their own and are written whole).
inline std::string erroCompilacao(FaseCompilacao fase, int32_t linha, std::string_view texto) {
    static constexpr const char* NOMES_FASES[] = {"léxico", "sintático", "semântico"};
    std::string mensagem = " => Erro ";
    mensagem += NOMES_FASES[static_cast<int>(fase)];
    mensagem += " na linha " + std::to_string(linha) + "...\n";
    if (!texto.starts_with(' ')) mensagem += " => ";
    mensagem += texto;
    return mensagem;
}

// One program that must fail to compile, for tables of cases.
struct CasoErro {
    const char* nome;   // the case's name in the test list
    const char* fonte;  // UTF-8
    int32_t linha;
    const char* texto;  // the error's own text (UTF-8), as erroCompilacao takes it
};

inline std::string nomeDoCaso(const ::testing::TestParamInfo<CasoErro>& info) { return info.param.nome; }

}  // namespace tabulix::teste
