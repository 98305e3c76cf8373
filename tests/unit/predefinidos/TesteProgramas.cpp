// Whole programs through the compile driver: the walker reaches the registry
// for every use of a predefined name, in statements and expressions.
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "apoio/MontadorTeste.h"
#include "comum/PaginasCodigo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

class Programas : public ::testing::Test {
protected:
    ~Programas() override { compilador.limpar(); }

    // The listing of a program that must compile.
    std::string listagem(const std::string& fonte) {
        const std::string texto = compilador.compilarListarCodigo(deUtf8(fonte), "/tmp/teste.pas");
        EXPECT_FALSE(compilador.possuiErro()) << cp1252ParaUtf8(compilador.getMensagem());
        return cp1252ParaUtf8(texto);
    }

    // The message (UTF-8) of a program that must not compile.
    std::string erro(const std::string& fonte) {
        compilador.compilar(deUtf8(fonte), "/tmp/teste.pas");
        return cp1252ParaUtf8(compilador.getMensagem());
    }

    Compilador compilador{&comandosPredefinidos()};
};

TEST_F(Programas, ProcedimentosSemArgumentos) {
    const std::string texto = listagem("program p;\nbegin\n  clrScr;\n  writeln;\n  readln\nend.\n");
    EXPECT_NE(texto.find("CLRSCR"), std::string::npos) << texto;
    EXPECT_NE(texto.find("WRITE(5)"), std::string::npos) << texto;
    EXPECT_NE(texto.find("READKEY(0)"), std::string::npos) << texto;
}

TEST_F(Programas, BreakForaDeLaco) {
    EXPECT_EQ(erro("program p;\nbegin\n  break\nend.\n"),
              " => Erro semântico na linha 3...\n => O comando break deve estar dentro de um while, repeat ou for!");
}

// The registry is the one the Compilador was handed: without one no name is
// predefined, and handing it null takes it away again.
TEST(ProgramasRegistro, OCompiladorUsaSoORegistroQueRecebeu) {
    const std::string fonte = "program p;\nbegin\n  clrScr\nend.\n";
    const std::string naoDeclarado = " => Erro semântico na linha 3...\n"
                                     " => O identificador 'CLRSCR' não foi declarado dentro do escopo de PROGRAM!";
    Compilador compilador;
    compilador.compilar(deUtf8(fonte), "/tmp/teste.pas");
    EXPECT_EQ(cp1252ParaUtf8(compilador.getMensagem()), naoDeclarado);
    compilador.definePredefinidos(&comandosPredefinidos());
    compilador.compilar(deUtf8(fonte), "/tmp/teste.pas");
    EXPECT_FALSE(compilador.possuiErro()) << cp1252ParaUtf8(compilador.getMensagem());
    compilador.definePredefinidos(nullptr);
    compilador.compilar(deUtf8(fonte), "/tmp/teste.pas");
    EXPECT_EQ(cp1252ParaUtf8(compilador.getMensagem()), naoDeclarado);
    compilador.limpar();
}

}  // namespace
}  // namespace tabulix
