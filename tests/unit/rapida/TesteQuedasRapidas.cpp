// A fused operation that cannot run hands its first instruction to the
// reference step, which grows the memory or raises the error; the next pass
// must then run fused again. An operation that demands more than the
// reference ever gives (a word more above the stack, say) falls back on
// every pass: the results stay right and only the speed is lost. The
// benchmark programs, with their sizes made small, must fall back as often
// with ten times the work as without it.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/quedas-rapidas.pas";

std::string leBench(const std::string& nome) {
    std::ifstream arquivo(std::string(TABULIX_DIR_TESTES) + "/../bench/" + nome);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string troca(std::string texto, const std::string& de, const std::string& para) {
    const size_t onde = texto.find(de);
    EXPECT_NE(onde, std::string::npos) << de;
    if (onde != std::string::npos) texto.replace(onde, de.size(), para);
    return texto;
}

TEST(QuedasFormaRapida, LacosDosBenchmarksNaoCaemACadaPasso) {
    struct Caso {
        const char* arquivo;
        const char* tamanho;  // the text that sets the benchmark's size
        const char* pequeno;
        const char* grande;
    };
    const Caso casos[] = {
        // The same depth of recursion, calls ten times over: each level deeper
        // grows the stack through the reference step once.
        {"fib.pas", "writeln(fib(32));", "writeln(fib(9));",
         "writeln(fib(9)); writeln(fib(9)); writeln(fib(9)); writeln(fib(9)); writeln(fib(9)); "
         "writeln(fib(9)); writeln(fib(9)); writeln(fib(9)); writeln(fib(9)); writeln(fib(9));"},
        {"laco.pas", "50000000", "300", "3000"},
        {"crivo.pas", "N = 10000000", "N = 400", "N = 4000"},
        {"bolha.pas", "N = 5000", "N = 30", "N = 100"},
        {"cadeias.pas", "200000", "50", "500"},
        {"nbody.pas", "PASSOS = 200000", "PASSOS = 20", "PASSOS = 200"},
        {"lista.pas", "1000000", "300", "3000"},
        {"matriz.pas", "N = 250", "N = 5", "N = 15"},
        {"insercao.pas", "N = 6000", "N = 20", "N = 60"},
        // Its file read a char at a time: eof, the read and the FOR step of a
        // longint variable all fused.
        {"leitura.pas", "to 30000 do", "to 20 do", "to 200 do"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const std::string fonte = leBench(caso.arquivo);
        ASSERT_FALSE(fonte.empty());
        const auto quedas = [&](const char* tamanho) {
            const std::vector<int32_t> codigo = compila(troca(fonte, caso.tamanho, tamanho), CAMINHO);
            EXPECT_FALSE(codigo.empty());
            const ResultadoRun r = roda(codigo, CAMINHO, FormaExecucao::RAPIDA, {});
            EXPECT_FALSE(r.erro) << r.mensagem;
            return r.quedas;
        };
        EXPECT_EQ(quedas(caso.grande), quedas(caso.pequeno));
    }
}

}  // namespace
}  // namespace tabulix::teste
