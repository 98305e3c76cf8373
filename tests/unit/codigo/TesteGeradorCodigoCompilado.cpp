// The code buffer: emit, patch, roll back, cut, move code, and map addresses to units.
#include "compiler/GeradorCodigoCompilado.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tabulix {
namespace {

using Palavras = std::vector<int32_t>;
using FontePrincipal = GeradorCodigoCompilado::FontePrincipal;

TEST(GeradorCodigoCompilado, EmiteInstrucoesDeZeroATresOperandos) {
    GeradorCodigoCompilado g;
    // ADD takes word 0, GOTO and its operand words 1–2, and VAR words 3–5, so the last instruction
    // begins at 3.
    g.emitir(CodigoInstrucao::ADD);
    g.emitirComOperando(CodigoInstrucao::GOTO, 9);
    g.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, 3);
    EXPECT_EQ(g.getInicioUltimaInstrucao(), 3);
    // The raw int overload takes code 118 directly. It starts at 6, moving the last-instruction
    // mark to 6 and the end to 10.
    g.emitirComTresOperandos(118, 2, 4000, -7);
    EXPECT_EQ(g.getCodigo(), (Palavras{1, 70, 9, 153, 0, 3, 118, 2, 4000, -7}));
    EXPECT_EQ(g.getEnderecoAtual(), 10);
    EXPECT_EQ(g.getInicioUltimaInstrucao(), 6);
    EXPECT_EQ(g.getPalavra(8), 4000);
}

TEST(GeradorCodigoCompilado, RemendaUmDesvioAdiante) {
    GeradorCodigoCompilado g;
    // The operand address is taken before emitting, because GOTO's operand is the word right after
    // its code.
    int32_t operando = g.getEnderecoAtual() + 1;
    g.emitirComOperando(CodigoInstrucao::GOTO, 0);
    g.emitir(CodigoInstrucao::ADD);
    // Once ADD is emitted the end is 3, and that becomes the jump target written into word 1.
    g.alterarPalavra(operando, g.getEnderecoAtual());
    EXPECT_EQ(g.getCodigo(), (Palavras{70, 3, 1}));
}

TEST(GeradorCodigoCompilado, EnderecoForaDoCodigoERecusado) {
    GeradorCodigoCompilado g;
    g.emitirComOperando(CodigoInstrucao::CONST, 5);
    // Valid addresses are 0 to size−1. With two words, -1, 2 (one past the end) and 100 must all
    // throw out_of_range for both reading and writing.
    for (int32_t endereco : {-1, 2, 100}) {
        EXPECT_THROW(g.alterarPalavra(endereco, 0), std::out_of_range) << endereco;
        EXPECT_THROW(g.getPalavra(endereco), std::out_of_range) << endereco;
    }
    // The failed writes must leave the code untouched.
    EXPECT_EQ(g.getCodigo(), (Palavras{64, 5}));
}

TEST(GeradorCodigoCompilado, DescartaSoAUltimaInstrucao) {
    GeradorCodigoCompilado g;
    g.emitir(CodigoInstrucao::ADD);
    g.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, 3);
    // Rolling back removes the whole VAR, all three words from its start at 1, not just its last
    // word.
    g.descartarUltimaInstrucao();
    EXPECT_EQ(g.getCodigo(), (Palavras{1}));
    // A second call does not reach back to ADD: only the instruction at the current mark can be
    // rolled back, once.
    g.descartarUltimaInstrucao();
    EXPECT_EQ(g.getCodigo(), (Palavras{1}));
}

TEST(GeradorCodigoCompilado, DescartarDepoisDeCortarAbaixoDaMarcaTermina) {
    GeradorCodigoCompilado g;
    g.emitir(CodigoInstrucao::ADD);
    g.emitirComOperando(CodigoInstrucao::GOTO, 0);  // its start, 1, is the mark
    // Cutting to 0 leaves the mark at 1, which is past the new end.
    g.truncar(0);
    // Rolling back with the mark beyond the end must not grow or underflow the code. The end stays
    // 0 and the next instruction is written at 0.
    g.descartarUltimaInstrucao();
    EXPECT_EQ(g.getEnderecoAtual(), 0);
    g.emitir(CodigoInstrucao::SUBTRACT);
    EXPECT_EQ(g.getCodigo(), (Palavras{140}));
}

TEST(GeradorCodigoCompilado, TruncarNuncaAumentaOCodigo) {
    GeradorCodigoCompilado g;
    g.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, 3);
    // A cut past the end changes nothing.
    g.truncar(10);
    EXPECT_EQ(g.getCodigo(), (Palavras{153, 0, 3}));
    // A cut may fall inside an instruction: VAR's code word stays and its operands go.
    g.truncar(1);
    EXPECT_EQ(g.getCodigo(), (Palavras{153}));
    // The mark 0 still lies inside the cut code.
    EXPECT_EQ(g.getInicioUltimaInstrucao(), 0);
    // A negative cut empties the code rather than failing.
    g.truncar(-4);
    EXPECT_EQ(g.getEnderecoAtual(), 0);
}

TEST(GeradorCodigoCompilado, MoverCodigoSemMudancaDevolveAsMesmasPalavras) {
    GeradorCodigoCompilado g;
    g.emitir(CodigoInstrucao::ADD);
    // a is where CONST will start (1). b, taken after VAR, is the end (6), so [a, b) covers
    // exactly those two instructions.
    int32_t a = g.getEnderecoAtual();
    g.emitirComOperando(CodigoInstrucao::CONST, 7);
    g.emitirComDoisOperandos(CodigoInstrucao::VAR, 1, 4);
    int32_t b = g.getEnderecoAtual();
    Palavras antes = g.getCodigo();

    // The stretch is half-open, start included and end excluded: words 1 to 5.
    Palavras trecho = copiarTrechoCodigo(g.palavrasCodigo(), a, b);
    EXPECT_EQ(trecho, (Palavras{64, 7, 153, 1, 4}));
    g.truncar(a);
    EXPECT_EQ(g.getCodigo(), (Palavras{1}));
    g.emitirCodigo(trecho);
    EXPECT_EQ(g.getCodigo(), antes);
    // After the stretch is emitted again, the mark reads 3, the start of the VAR inside it, as
    // before the cut.
    EXPECT_EQ(g.getInicioUltimaInstrucao(), 3);  // emitirCodigo leaves the mark alone
    // An empty stretch appends nothing.
    g.emitirCodigo({});
    EXPECT_EQ(g.getCodigo(), antes);
}

TEST(GeradorCodigoCompilado, CopiaDeTrechoFicaDentroDoCodigo) {
    GeradorCodigoCompilado g;
    g.emitirCodigo(Palavras{10, 11, 12});
    // Bounds are clamped to the code. An end of 9 becomes 3, a start of -2 becomes 0, and a start
    // past the end yields an empty copy.
    EXPECT_EQ(copiarTrechoCodigo(g.palavrasCodigo(), 1, 9), (Palavras{11, 12}));
    EXPECT_EQ(copiarTrechoCodigo(g.palavrasCodigo(), -2, 1), (Palavras{10}));
    EXPECT_EQ(copiarTrechoCodigo(g.palavrasCodigo(), 2, 1), Palavras{});
}

// The words are kept in blocks: every operation must see one sequence
// across a block's end, at any place it falls.
TEST(GeradorCodigoCompilado, CodigoLongoAtravessaBlocos) {
    // The number of words one storage block holds. The cases below are placed relative to it.
    constexpr int32_t bloco = static_cast<int32_t>(ListaBlocos<int32_t>::POR_BLOCO);
    // Words 1, 4, 7, … are distinct and never zero, so a word copied to the wrong place or lost at
    // a block edge changes the comparison.
    const auto palavrasAte = [](int32_t n) {
        Palavras p(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) p[static_cast<size_t>(i)] = i * 3 + 1;
        return p;
    };
    // Builds code of n single words, one emitir per word.
    const auto gerador = [&](int32_t n) {
        GeradorCodigoCompilado g;
        for (int32_t valor : palavrasAte(n)) g.emitir(valor);
        return g;
    };
    // Instructions of every width laid over the end of the first block.
    for (int32_t antes = bloco - 3; antes <= bloco; ++antes) {
        // With antes from bloco−3 to bloco, PROGRAM's four words start 3, 2, 1 or 0 words before
        // the block end. That splits it after each of its words in turn, or starts it on a fresh
        // block. VAR then follows on either side.
        GeradorCodigoCompilado g = gerador(antes);
        g.emitirComTresOperandos(118, -1, -2, -3);
        g.emitirComDoisOperandos(153, -4, -5);
        Palavras esperado = palavrasAte(antes);
        esperado.insert(esperado.end(), {118, -1, -2, -3, 153, -4, -5});
        EXPECT_EQ(g.getCodigo(), esperado) << antes;
        // antes+2 is PROGRAM's second operand, -2. antes+3 is its third, which may lie in the next
        // block.
        EXPECT_EQ(g.getPalavra(antes + 2), -2) << antes;
        g.alterarPalavra(antes + 3, 77);
        EXPECT_EQ(g.getPalavra(antes + 3), 77) << antes;
        // The rollback removes the VAR whatever block it began in, leaving the end right after
        // PROGRAM.
        g.descartarUltimaInstrucao();
        EXPECT_EQ(g.getEnderecoAtual(), antes + 4) << antes;
    }
    struct Caso {
        int32_t tamanho;
        int32_t corte;
    };
    // Each pair gives a size and a cut. Cuts fall exactly on a block boundary, one word past it,
    // one short of it, at 0, and from three full blocks down to one.
    const Caso cortes[] = {
        {2 * bloco + 5, bloco}, {2 * bloco + 5, bloco + 1}, {2 * bloco, 2 * bloco - 1},
        {2 * bloco + 5, 0},     {bloco, bloco - 1},         {3 * bloco, bloco},
    };
    for (const Caso& caso : cortes) {
        GeradorCodigoCompilado g = gerador(caso.tamanho);
        g.truncar(caso.corte);
        EXPECT_EQ(g.getEnderecoAtual(), caso.corte) << caso.corte;
        // Writing after a cut must continue right at the cut address, with no leftover words from
        // the freed blocks.
        g.emitirComOperando(64, 9);
        Palavras esperado = palavrasAte(caso.corte);
        esperado.insert(esperado.end(), {64, 9});
        EXPECT_EQ(g.getCodigo(), esperado) << caso.tamanho << " " << caso.corte;
        // cut+2 is one past the new end, so reading it must fail even though a longer code once
        // held a word there.
        EXPECT_THROW(g.getPalavra(caso.corte + 2), std::out_of_range) << caso.corte;
    }
    // A copy of a stretch that spans blocks.
    GeradorCodigoCompilado g = gerador(bloco + 10);
    const Palavras todas = palavrasAte(bloco + 10);
    // Ten words straddle the first boundary: six before it and four after.
    const Palavras meio(todas.begin() + bloco - 6, todas.begin() + bloco + 4);
    EXPECT_EQ(copiarTrechoCodigo(g.palavrasCodigo(), bloco - 6, bloco + 4), meio);
    // Appending a long stretch at once, from the middle of a block.
    GeradorCodigoCompilado h = gerador(5);
    // All the words are appended at once, starting from word 5, partway into the first block.
    h.emitirCodigo(todas);
    Palavras esperado = palavrasAte(5);
    esperado.insert(esperado.end(), todas.begin(), todas.end());
    EXPECT_EQ(h.getCodigo(), esperado);
    // The mark is 4, the last single word emitir placed: appending a stretch does not move it.
    EXPECT_EQ(h.getInicioUltimaInstrucao(), 4);
    // A copy holds the same words in blocks of its own.
    GeradorCodigoCompilado copia = h;
    // The copy was taken before this write, and bloco+2 lies in the second block. The copy keeping
    // its old word shows the blocks are not shared.
    h.alterarPalavra(bloco + 2, -9);
    EXPECT_EQ(copia.getCodigo(), esperado);
}

TEST(GeradorCodigoCompilado, LimparEsvaziaCodigoEUnidades) {
    GeradorCodigoCompilado g;
    g.emitirComOperando(CodigoInstrucao::GOTO, 1);
    // A unit is registered at the current end, 2, here the main source with no used units.
    g.adicionarUnidade("/p/prog.pas", FontePrincipal::Sim, {});
    g.limpar();
    EXPECT_EQ(g.getEnderecoAtual(), 0);
    EXPECT_EQ(g.getInicioUltimaInstrucao(), 0);
    // With no units left, the file lookup returns an empty path.
    EXPECT_EQ(g.getArquivoDoEndereco(0), "");
}

TEST(GeradorCodigoCompilado, EnderecoLevaAUnidadeQueGuardaOCodigo) {
    GeradorCodigoCompilado g;
    // With no units, any address maps to an empty unit with an empty path and name.
    EXPECT_EQ(g.getArquivoDoEndereco(0), "");
    EXPECT_EQ(g.getUnidadeDoEndereco(5).getNome(), "");

    // PROGRAM fills 0–3. um then starts at 4 with 36 words (to 39), dois at 40 with 55 words (to
    // 94), and prog at 95 with 5 words (to 99).
    g.emitirComTresOperandos(CodigoInstrucao::PROGRAM, 0, 4000, 0);
    g.adicionarUnidade("/u/um.pas", FontePrincipal::Nao, {"CRT"});
    g.emitirCodigo(Palavras(36, 1));
    g.adicionarUnidade("/u/dois.pas", FontePrincipal::Nao, {"UM", "CRT"});
    g.emitirCodigo(Palavras(55, 1));
    g.adicionarUnidade("/p/prog.pas", FontePrincipal::Sim, {"UM", "DOIS"});
    g.emitirCodigo(Palavras(5, 1));

    struct Caso {
        int32_t endereco;
        const char* arquivo;
    };
    const Caso casos[] = {
        {0, "/u/um.pas"},   {3, "/u/um.pas"},     {39, "/u/um.pas"},     {40, "/u/dois.pas"},
        {94, "/u/dois.pas"}, {95, "/p/prog.pas"}, {99, "/p/prog.pas"}, {5000, "/p/prog.pas"},
        {-3, "/u/um.pas"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(g.getArquivoDoEndereco(caso.endereco), caso.arquivo) << caso.endereco;

    // 96 lies in prog, whose start, main flag and used units come back as given. Its name comes
    // from its path.
    DadosUnidade programa = g.getUnidadeDoEndereco(96);
    EXPECT_TRUE(programa.ehPrincipal());
    EXPECT_EQ(programa.getNome(), "PROG");
    EXPECT_EQ(programa.getEnderecoInicial(), 95);
    EXPECT_EQ(programa.getUnidadesUsadas(), (std::vector<std::string>{"UM", "DOIS"}));
    // 50 lies in dois, which is not main. getArquivosCodigo then lists each unit's start, main
    // flag and path in the order added, so um shows its true start 4 even though lookups also send
    // 0–3 to it.
    EXPECT_FALSE(g.getUnidadeDoEndereco(50).ehPrincipal());
    // What a stand-alone executable carries of them.
    EXPECT_EQ(g.getArquivosCodigo(), (std::vector<ArquivoCodigo>{
                                         {4, false, "/u/um.pas"}, {40, false, "/u/dois.pas"}, {95, true, "/p/prog.pas"}}));
}

TEST(GeradorCodigoCompilado, UnidadesNoMesmoEnderecoFicaAUltima) {
    GeradorCodigoCompilado g;
    g.emitirComTresOperandos(CodigoInstrucao::PROGRAM, 0, 4000, 0);
    // Both units are added before any code after PROGRAM, so both start at 4.
    g.adicionarUnidade("/u/vazia.pas", FontePrincipal::Nao, {});
    g.adicionarUnidade("/p/prog.pas", FontePrincipal::Sim, {"VAZIA"});
    g.emitir(CodigoInstrucao::ENDPROG);
    // At a shared start, the unit added last owns the address.
    EXPECT_EQ(g.getArquivoDoEndereco(4), "/p/prog.pas");
    // 0 lies before every start, so it falls to the first unit in the list, the empty one.
    EXPECT_EQ(g.getArquivoDoEndereco(0), "/u/vazia.pas");
}

TEST(DadosUnidade, NomeEOArquivoSemPastaNemExtensaoEmMaiusculas) {
    struct Caso {
        const char* caminho;
        const char* nome;
    };
    // The cases show the rule. The name is the part between the last '/' or '\' and the last '.',
    // in capitals. A path with no dot after its last separator gives an empty name, and a path
    // with no separator gives the whole path in capitals.
    const Caso casos[] = {
        {"/home/ana/soma.pas", "SOMA"},
        {"C:\\aulas\\Fila_2.pas", "FILA_2"},
        {"a\\b/unid.pas", "UNID"},
        {"/x/a.b.pas", "A.B"},
        {"/x/ab", ""},
        {"/x/", ""},
        {"novo1.pas", "NOVO1.PAS"},  // no folder: the name is the whole path
        {"", ""},
    };
    for (const Caso& caso : casos) EXPECT_EQ(DadosUnidade(caso.caminho, 0, false, {}).getNome(), caso.nome) << caso.caminho;

    // A default unit has an empty path, starts at 0 and is not main.
    DadosUnidade vazia;
    EXPECT_EQ(vazia.getCaminho(), "");
    EXPECT_EQ(vazia.getEnderecoInicial(), 0);
    EXPECT_FALSE(vazia.ehPrincipal());
}

}  // namespace
}  // namespace tabulix
