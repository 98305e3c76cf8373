// A type name has no value: as an argument of a predefined command (other
// than sizeOf, which measures a type) and as a write format it is refused on
// its line, for every command of the registry and every position that takes
// a value.
#include "builtins/IdentificadorCommand.h"
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

constexpr const char* ERRO_INTEGER =
    " => Erro semântico na linha 4...\n => Identificador 'integer' inválido neste contexto!";

class NomeTipoComoValor : public ::testing::Test {
protected:
    // The message (UTF-8) of a program whose fourth line holds `comando`;
    // empty when it compiles.
    std::string erro(const std::string& comando) {
        const std::string fonte = "program p;\nuses graph;\nvar v: integer; s: string;\nbegin " + comando + "\nend.\n";
        compilador.compilar(deUtf8(fonte), "/tmp/teste.pas");
        const std::string mensagem = compilador.possuiErro() ? cp1252ParaUtf8(compilador.getMensagem()) : "";
        // The types of each compile go with it.
        compilador.limpar();
        return mensagem;
    }

    Compilador compilador{&comandosPredefinidos()};
};

// The arguments of one use of `comando` with `quantidade` arguments: a
// variable at every by-reference position, 1 elsewhere, the type name at
// position `posicao`.
std::string argumentos(const IdentificadorCommand& comando, size_t quantidade, size_t posicao) {
    const std::vector<bool> porValor = comando.parametrosPorValor();
    std::string texto;
    for (size_t i = 0; i < quantidade; ++i) {
        if (i > 0) texto += ", ";
        const bool referencia = i < porValor.size() && !porValor[i];
        texto += i == posicao ? "integer" : referencia ? "v" : "1";
    }
    return texto;
}

TEST_F(NomeTipoComoValor, EmCadaPosicaoDeValorDeCadaComando) {
    int usos = 0;
    for (const std::string& nome : TabelaComandos::instancia().nomesRegistrados()) {
        const IdentificadorCommand& comando = *buscarComando(paraMaiusculas(nome));
        if (comando.aceitaNomesTipo() || (!comando.ehProcedimento() && !comando.ehFuncao())) continue;
        // Commands of any number of arguments: one and two of them.
        const int16_t parametros = comando.numeroParametros();
        const std::vector<size_t> quantidades =
            parametros == QUALQUER_NUMERO_PARAMETROS ? std::vector<size_t>{1, 2}
                                                     : std::vector<size_t>{static_cast<size_t>(parametros)};
        const std::vector<bool> porValor = comando.parametrosPorValor();
        for (size_t quantidade : quantidades) {
            for (size_t posicao = 0; posicao < quantidade; ++posicao) {
                if (posicao < porValor.size() && !porValor[posicao]) continue;
                const std::string chamada = nome + "(" + argumentos(comando, quantidade, posicao) + ")";
                const std::string linha = comando.ehProcedimento() ? chamada : "writeln(" + chamada + ")";
                EXPECT_EQ(erro(linha), ERRO_INTEGER) << linha;
                ++usos;
            }
        }
    }
    // The registry was walked.
    EXPECT_GT(usos, 100);
}

TEST_F(NomeTipoComoValor, OsFormatosDeEscrita) {
    const char* comandos[] = {
        "writeln(1:integer)",    "writeln(1:integer:2)", "writeln(1.5:0:integer)", "write('a':integer)",
        "writeln(v:5:integer)",  "str(v:integer, s)",    "str(1.5:integer:2, s)",  "writeln(integer:5)",
    };
    for (const char* comando : comandos) EXPECT_EQ(erro(comando), ERRO_INTEGER) << comando;
}

// What was refused before keeps its message, and sizeOf keeps taking types.
TEST_F(NomeTipoComoValor, OutrasRecusasESizeOf) {
    EXPECT_EQ(erro("writeln(v:5:real)"),
              " => Erro semântico na linha 4...\n  => Os parâmetros de formatação devem ser do tipo inteiro!");
    EXPECT_EQ(erro("v := longint"), " => Erro semântico na linha 4...\n => Identificador 'longint' inválido neste contexto!");
    EXPECT_EQ(erro("writeln(sizeOf(integer), ' ', sizeOf(real))"), "");
}

}  // namespace
}  // namespace tabulix
