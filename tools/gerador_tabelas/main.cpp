// gerador_tabelas: writes the parser's LALR(1) tables.
//
//   gerador_tabelas [ARQUIVO]
//
// Writes the text of compiler/TabelasSintaticas.h to ARQUIVO (standard output
// when absent) and a summary of the tables, their conflicts and the cells
// turned into errors to standard error.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "GeradorTabelasLALR.h"

using namespace tabulix;
using namespace tabulix::gerador;

namespace {

// Classifies each cell by its encoded value and prints the totals, then each conflict with the
// state's kernel items, then each cell turned into an error.
void resumir(const TabelasGeradas& tabelas) {
    int deslocamentos = 0, reducoes = 0, aceitacoes = 0, erros = 0;
    for (const auto& linha : tabelas.acao)
        for (int16_t acao : linha) {
            // The shift test must come first, since shift values (2000 + s) are also above 1000;
            // what is left below 1000 counts as an error.
            if (acao >= 2000) ++deslocamentos;
            else if (acao > 1000) ++reducoes;
            else if (acao == 1000) ++aceitacoes;
            else ++erros;
        }
    std::cerr << tabelas.acao.size() << " estados, " << deslocamentos << " deslocamentos, "
              << reducoes << " reduções, " << aceitacoes << " aceitação, " << erros
              << " erros, " << tabelas.desvio.size() << " desvios\n";
    for (const Conflito& c : tabelas.conflitos) {
        std::cerr << "conflito no estado " << c.estado << " com " << NOMES_TERMINAIS[c.terminal]
                  << ":" << (c.comDeslocamento ? " deslocamento" : "");
        for (int32_t p : c.reducoes) std::cerr << " redução " << p;
        std::cerr << " -> " << c.acaoEscolhida << "\n";
        // The kernel items show which productions meet in the conflicting state, e.g. a dot before
        // ELSE.
        for (Item item : tabelas.nucleos[c.estado]) std::cerr << "    " << descreverItem(item) << "\n";
    }
    for (const CelulaAnulada& a : tabelas.anuladas)
        std::cerr << "erro no estado " << a.estado << " com " << NOMES_TERMINAIS[a.terminal]
                  << " (era " << a.acaoAnterior << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
    // More than one argument is a usage error, exit code 2.
    if (argc > 2) {
        std::cerr << "Uso: gerador_tabelas [arquivo]\n";
        return 2;
    }
    try {
        // gerar throws when the conflicts or the cells to be turned into errors are not the
        // expected ones; the catch below then exits with 1 and writes no file.
        TabelasGeradas tabelas = GeradorTabelasLALR().gerar();
        resumir(tabelas);
        std::string texto = escreverCabecalhoTabelas(tabelas);
        if (argc == 1) {
            std::cout << texto;
            return 0;
        }
        // Binary mode writes the text's line endings unchanged.
        std::ofstream saida(argv[1], std::ios::binary);
        saida << texto;
        // A file that failed to open also leaves the stream failed, so it is reported here too.
        if (!saida.flush()) {
            std::cerr << "Não foi possível escrever " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "gerador_tabelas: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
