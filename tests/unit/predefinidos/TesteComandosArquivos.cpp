// The file and folder commands: the errors of their arguments and the
// instruction each use emits.
#include <gtest/gtest.h>

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "unit/semantico/CompilacaoTeste.h"

namespace tabulix {
namespace {

// Each case compiles a whole program, and the error must come from the line given in the case.
// Because of that, every command sits alone on its own source line.
TEST(ComandosArquivos, ErrosDosArgumentos) {
    // Each entry holds a label, the Pascal source, the line the error must be reported on, and the
    // exact message. The texts are the compiler's own, including its doubled space in the chDir
    // message.
    const teste::CasoErro casos[] = {
        {"reset de um inteiro", "var i: integer;\nbegin\n  reset(i)\nend.", 3,
         "O primeiro parâmetro do comando 'reset' deve ser do tipo TEXT ou FILE!"},
        {"eof de uma cadeia", "var s: string;\nbegin\n  if eof(s) then\nend.", 3,
         "O primeiro parâmetro do comando 'eof' deve ser do tipo TEXT ou FILE!"},
        {"assign com um char", "var f: text;\nbegin\n  assign(f, 'a')\nend.", 3,
         "O segundo parâmetro do comando assign deve ser do tipo string!"},
        {"rename com um inteiro", "var f: text;\nbegin\n  rename(f, 1)\nend.", 3,
         "O segundo parâmetro do comando rename deve ser do tipo string!"},
        {"seek num texto", "var f: text;\nbegin\n  seek(f, 1)\nend.", 3,
         "O primeiro parâmetro do comando seek deve ter o tipo FILE!"},
        {"seek sem posição inteira", "var g: file of integer;\nbegin\n  seek(g, 'ab')\nend.", 3,
         "A posição informada no comando seek deve ter o tipo INTEGER!"},
        {"filePos de um texto", "var f: text; i: integer;\nbegin\n  i := filePos(f)\nend.", 3,
         "O primeiro parâmetro do comando filePos deve ter o tipo FILE!"},
        {"chDir com um char", "begin\n  chDir('a')\nend.", 2, "O  argumento da função 'chDir' deve ter o tipo string!"},
        {"getDir sem unidade inteira", "var s: string;\nbegin\n  getDir('ab', s)\nend.", 3,
         "O primeiro argumento da função getDir deve ter o tipo inteiro!"},
        {"getDir num inteiro", "var i: integer;\nbegin\n  getDir(0, i)\nend.", 3,
         "O segundo argumento da função getDir deve ter uma variável do tipo string!"},
    };
    // One loop drives every case, so the cases can't affect one another.
    for (const teste::CasoErro& caso : casos) {
        // SCOPED_TRACE tags any failure with the case's label, since all the cases share one loop.
        SCOPED_TRACE(caso.nome);
        // esperarErro compiles the case's source against the predefined command table and checks
        // both the line and the message.
        teste::esperarErro(caso, &comandosPredefinidos());
    }
}

// The operands: whether a file is typed, the size of its element, the most
// characters a name or a folder takes, and the sign rule of the 1- and
// 2-byte components of typed files.
TEST(ComandosArquivos, InstrucoesEmitidas) {
    // All the uses sit in one program, so a single compilation yields one listing that every
    // expected instruction is searched in. Here s is a string[10], which is where the GETDIR
    // operand 10 comes from.
    const std::string fonte = "program p;\n"
                              "type R = record i: integer; x: real end;\n"
                              "var t: text; g: file of R; w: file of word; c: file of shortint;\n"
                              "  s: string[10]; n: integer; vw: word; vc: shortint; v: R;\n"
                              "begin\n"
                              "  assign(t, 'a.txt'); reset(t); rewrite(g); append(t);\n"
                              "  n := filePos(g); n := fileSize(g); seek(g, 2);\n"
                              "  getDir(0, s); read(w, vw); read(c, vc); read(g, v)\n"
                              "end.\n";
    // The compiler is built over the same predefined command table that the error cases use.
    Compilador compilador{&comandosPredefinidos()};
    // The source goes through deUtf8 before compiling, and the listing goes back through
    // cp1252ParaUtf8, so it can be searched with the UTF-8 literals in this file.
    const std::string listagem = cp1252ParaUtf8(compilador.compilarListarCodigo(deUtf8(fonte), "/tmp/p.pas"));
    // ASSERT rather than EXPECT stops the test before it searches the listing of a failed
    // compilation, and it prints the compiler's message.
    ASSERT_FALSE(compilador.possuiErro()) << cp1252ParaUtf8(compilador.getMensagem());
    // Each expected text only has to appear somewhere in the listing. Neither the order of the
    // instructions nor how many times each appears is checked.
    for (const char* esperado : {"ASSIGNSTR(254)", "RESETARQ(0)", "REWRITEARQ(1)", "APPENDARQ(0)", "FILEPOS(8)",
                                 "FILESIZE(8)", "SEEK(8)", "GETDIR(10)", "READARQB(0,-2)", "READARQB(0,-1)",
                                 "READARQB(0,2)", "READARQB(1,6)"})
        EXPECT_NE(listagem.find(esperado), std::string::npos) << esperado << "\n" << listagem;
    // limpar runs after the checks, so the compiler's state stays available to the failure
    // messages printed above.
    compilador.limpar();
}

}  // namespace
}  // namespace tabulix
