// The checks every use of a predefined name goes through, in their order,
// and the default placement of the arguments' code.
#include "AmbienteComandos.h"

namespace tabulix::teste {
namespace {

class VerificacaoChamada : public AmbienteComandos {};

// The second argument of argumentoInteiro and argumentoVariavel is the number of ':' formats, as
// the descriptions pair them.
TEST_F(VerificacaoChamada, MensagensDasVerificacoesComuns) {
    EntradaTabelaSimbolos* i = variavel("I", new TipoInteger);
    EntradaTabelaSimbolos* d = variavel("D", new TipoInteger);
    EntradaTabelaSimbolos* m = variavel("M", new TipoInteger);
    EntradaTabelaSimbolos* a = variavel("A", new TipoString(10));
    struct Caso {
        const char* descricao;
        std::string nome;
        std::function<ArgumentosChamada()> argumentos;
        std::string mensagem;
    };
    using A = ArgumentosChamada;
    // The cases fix the order of the checks: passing by reference comes before the argument count
    // (getDate(1, 2)), the count and the unexpected ':' come before the unit and support checks,
    // and the command's own check, such as abs on a char, comes last.
    const std::vector<Caso> casos = {
        {"inc(5)", "INC", [&] { return A{argumentoInteiro(5)}; },
         " => O argumento na posicao 1 da função 'INC' espera a passagem por referência!"},
        {"getDate(1, 2): a referência vem antes da contagem", "GETDATE",
         [&] { return A{argumentoInteiro(1), argumentoInteiro(2)}; },
         " => O argumento na posicao 1 da função 'GETDATE' espera a passagem por referência!"},
        {"gotoxy(1)", "GOTOXY", [&] { return A{argumentoInteiro(1)}; }, " => GOTOXY recebe 2 expressões !"},
        {"delay", "DELAY", [] { return A{}; }, " => DELAY recebe uma expressão !"},
        {"clrScr(1)", "CLRSCR", [&] { return A{argumentoInteiro(1)}; }, " => CLRSCR recebe 0 expressões !"},
        {"pi(1)", "PI", [&] { return A{argumentoInteiro(1)}; }, " => PI não é uma função!"},
        {"gotoxy(1:2, 3)", "GOTOXY", [&] { return A{argumentoInteiro(1, 1), argumentoInteiro(3)}; },
         "  => ':' não esperado!"},
        {"inc(i:2)", "INC", [&] { return A{argumentoVariavel(i, 1)}; }, "  => ':' não esperado!"},
        {"concat(a:3, a)", "CONCAT", [&] { return A{argumentoVariavel(a, 1), argumentoVariavel(a)}; },
         "  => ':' não esperado!"},
        {"halt(1:2)", "HALT", [&] { return A{argumentoInteiro(1, 1)}; }, "  => ':' não esperado!"},
        {"inc sem argumentos", "INC", [] { return A{}; }, " => INC recebe ao menos uma expressão !"},
        {"dec sem argumentos", "DEC", [] { return A{}; }, " => DEC recebe ao menos uma expressão !"},
        {"initGraph sem uses graph", "INITGRAPH",
         [&] { return A{argumentoVariavel(d), argumentoVariavel(m), argumentoVariavel(a)}; },
         " => O identificador 'initGraph' não foi declarado no seu programa.\n"
         " => Você precisa adicionar a declaração 'uses graph'"},
        {"InstallUserDriver('x', p)", "INSTALLUSERDRIVER", [&] { return A{argumentoChar('x'), argumentoVariavel(i)}; },
         " => A função/procedimento InstallUserDriver não é suportada pelo compilador!"},
        {"abs('x'): a verificação do próprio comando vem depois", "ABS", [&] { return A{argumentoChar('x')}; },
         " => O argumento da função abs deve ter um tipo numérico!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Each case starts a fresh call, and its lambda builds the arguments only after that, so
        // their code belongs to this call.
        novaChamada();
        EXPECT_EQ(erroDe(caso.nome, caso.argumentos()), erroNaLinha7(caso.mensagem));
    }
}

TEST_F(VerificacaoChamada, StrAceitaDoisFormatos) {
    EntradaTabelaSimbolos* x = variavel("X", new TipoReal);
    EntradaTabelaSimbolos* s = variavel("S", new TipoString);
    // Passes the format step; the string's address is placed without its load.
    EXPECT_EQ(erroDe("STR", {argumentoVariavel(x, 2), argumentoVariavel(s)}), "");
    // X stays loaded because STR takes it by value: VAL 2 loads its two real cells, so S sits at
    // cell 5. S is by reference and keeps only its address, VAR 0 5.
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAL 2; CONST 8; CONST 2; VAR 0 5; STR 1 2 255"));
}

TEST_F(VerificacaoChamada, NomesDoGraphSemUsesQueSaoDoSistema) {
    // No uses graph is declared, yet both calls compile, because these graph-part names have the
    // empty unit.
    usar("CLEARVIEWPORT", {});
    EXPECT_EQ(codigoDaChamada(), montar("CLEARVIEWPORT"));
    novaChamada();
    usar("GRAPHDEFAULTS", {});
    EXPECT_EQ(codigoDaChamada(), montar("GRAPHDEFAULTS"));
}

TEST_F(VerificacaoChamada, UsesGraphTornaNomesVisiveis) {
    // Adding the GRAPH entry as a visible owner has the effect of uses graph, so SETCOLOR passes
    // the unit check.
    semantico.adicionarDonoVisivel(tabela.obterEntrada("GRAPH"));
    usar("SETCOLOR", {argumentoInteiro(4)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 4; SETCOLOR"));
}

TEST_F(VerificacaoChamada, ReferenciaDeixaSoOEnderecoEValorFicaInteiro) {
    // getDate(a, m, d, s) with integer, word and longint variables: only
    // their addresses remain, each moved down over the loads cut before it.
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);
    EntradaTabelaSimbolos* m = variavel("M", new TipoWord);
    EntradaTabelaSimbolos* d = variavel("D", new TipoLongInt);
    EntradaTabelaSimbolos* s = variavel("S", new TipoInteger);
    usar("GETDATE", {argumentoVariavel(a), argumentoVariavel(m), argumentoVariavel(d), argumentoVariavel(s)});
    // Each variable's load is cut and only its address stays; word and longint take one cell each
    // here, so the addresses run 3 to 6.
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 4; VAR 0 5; VAR 0 6; GETDATE"));
}

TEST_F(VerificacaoChamada, ChamadasDentroDeArgumentosAcompanhamOCodigo) {
    // getTime(h, v[f], s, c): the first argument loses its load, so the call
    // of f inside the second argument moves two words down with it.
    EntradaTabelaSimbolos* f = tabela.obterEntrada("F");
    EntradaTabelaSimbolos* h = variavel("H", new TipoInteger);
    EntradaTabelaSimbolos* v = variavel("V", new TipoInteger);
    EntradaTabelaSimbolos* s = variavel("S", new TipoInteger);
    EntradaTabelaSimbolos* c = variavel("C", new TipoInteger);
    ArgumentosChamada argumentos = {argumentoVariavel(h)};
    ExpressaoVO indexado;
    indexado.inicioCodigo = gerador.getEnderecoAtual();
    gerador.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, v->endereco);
    // The call is registered at the address where CALLFUNC is about to be emitted, so the record
    // points at that instruction.
    semantico.registrarChamada(f, gerador.getEnderecoAtual());
    gerador.emitirComDoisOperandos(CodigoInstrucao::CALLFUNC, 0, 0);
    gerador.emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, 1, 1);
    gerador.emitirComOperando(CodigoInstrucao::VAL, 1);
    // The start, end and last instruction of the argument are what the call uses to cut the load
    // and move the code.
    indexado.fimCodigo = gerador.getEnderecoAtual();
    indexado.ultimaInstrucao = gerador.getInicioUltimaInstrucao();
    indexado.tipo = v->tipo;
    indexado.simbolo = v;
    argumentos.push_back(indexado);
    argumentos.push_back(argumentoVariavel(s));
    argumentos.push_back(argumentoVariavel(c));

    usar("GETTIME", argumentos);
    EXPECT_EQ(codigoDaChamada(),
              montar("VAR 0 3; VAR 0 4; CALLFUNC 0 0; CALCPOSVET 1 1; VAR 0 5; VAR 0 6; GETTIME"));
    ASSERT_EQ(semantico.getChamadas().size(), 1u);
    // After h's load is cut, CALLFUNC follows VAR 0 3 and VAR 0 4, two instructions of three words
    // each, so the record moves to start + 6.
    EXPECT_EQ(semantico.getChamadas()[0].posicao, enderecoInicio + 6);
}

}  // namespace
}  // namespace tabulix::teste
