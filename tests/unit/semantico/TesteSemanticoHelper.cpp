// The semantic helper on its own: visibility levels and declarations, the
// framing of errors, the jump stacks, the call records as code is cut, moved
// and copied, and the checks of subprogram calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ExecaoSemantico.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "apoio/MontadorTeste.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/SemanticoHelper.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {
namespace {

class SemanticoHelperTeste : public ::testing::Test {
protected:
    // Before each test, the helper is wired to this fixture's generator, symbol table and parse
    // data. Every later helper call emits into `gerador` and declares into `tabela`, which is why
    // the tests read results straight from those members.
    void SetUp() override { auxiliar.inicializar(nullptr, &gerador, &tabela, &dados, {}); }
    // Clears the table after each test, because the tests fill it through `entrada` and through
    // the helper's declarations.
    void TearDown() override { tabela.limpar(); }

    // The same name always gives back the same entry. The tests depend on this when they compare
    // `escopo` with a fresh `entrada("PROGRAM")`.
    EntradaTabelaSimbolos* entrada(const std::string& nome) { return tabela.obterEntrada(nome); }

    // The UTF-8 text of the error that `acao` raises; fails when it raises none.
    template <typename Acao>
    std::string erroDe(Acao&& acao) {
        try {
            acao();
        } catch (const ExecaoSemantico&) {
            // The text comes from the helper's `getMensagem`, not from the caught exception
            // object. It is converted from CP1252 to UTF-8 so it can be compared with the literals
            // in this file.
            return cp1252ParaUtf8(auxiliar.getMensagem());
        }
        // This failure is non-fatal, so the test goes on. The empty string returned then also
        // fails any equality check on the message and any `EXPECT_NE(..., "")`.
        ADD_FAILURE() << "nenhum erro semântico";
        return std::string();
    }

    TabelaSimbolos tabela;
    GeradorCodigoCompilado gerador;
    DadosAnaliseSintatica dados;
    // Declared last, so it is built after the table, generator and data it is given pointers to,
    // and destroyed before them.
    SemanticoHelper auxiliar;
};

// --- visibility levels and declarations

TEST_F(SemanticoHelperTeste, DeclaracaoRepetidaNoMesmoEscopoEhErroComONomeDoDono) {
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* x = entrada("X");
    // The first declaration of a name in a scope returns the table entry itself and sets that
    // entry's `escopo` to the current owner.
    EXPECT_EQ(auxiliar.declararIdentificador(x), x);
    EXPECT_EQ(x->escopo, entrada("PROGRAM"));
    auxiliar.setLinhaAtual(7);
    // The message carries the line set just before and quotes the owner's name.
    EXPECT_EQ(erroDe([&] { auxiliar.declararIdentificador(x); }),
              " => Erro semântico na linha 7...\n => O identificador 'X' já existe no escopo de 'PROGRAM'!");
    // Raising the error leaves the current line as it was.
    EXPECT_EQ(auxiliar.getLinhaAtual(), 7);
}

TEST_F(SemanticoHelperTeste, DeclaracaoInternaEscondeAExternaSoDentroDoNivel) {
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* x = entrada("X");
    auxiliar.declararIdentificador(x);
    auxiliar.abrirNivel(entrada("P"));
    // A second declaration in an inner level yields a new entry rather than `x`. Lookups then find
    // this inner entry first.
    EntradaTabelaSimbolos* interna = auxiliar.declararIdentificador(x);
    EXPECT_NE(interna, x);
    EXPECT_EQ(interna->escopo, entrada("P"));
    EXPECT_EQ(auxiliar.buscarDeclaracao(x), interna);
    // Levels count outward from the innermost: the inner declaration is at level 0 and the global
    // one at level 1.
    EXPECT_EQ(auxiliar.nivelDeclaracao(interna), 0);
    EXPECT_EQ(auxiliar.nivelDeclaracao(x), 1);
    EXPECT_TRUE(auxiliar.ehDoNivelMaisExterno(x));
    EXPECT_FALSE(auxiliar.ehDoNivelMaisExterno(interna));
    auxiliar.fecharNivel();
    EXPECT_EQ(auxiliar.buscarDeclaracao(x), x);
    EXPECT_FALSE(auxiliar.ehVisivel(interna));
}

TEST_F(SemanticoHelperTeste, SubprogramasIrmaosCadaUmVeASuaPropriaDeclaracao) {
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* i = entrada("I");
    auxiliar.abrirNivel(entrada("A"));
    EXPECT_EQ(auxiliar.declararIdentificador(i), i);
    auxiliar.fecharNivel();
    auxiliar.abrirNivel(entrada("B"));
    // Closing A takes its declaration out of view, so the sibling B finds nothing under the same
    // name.
    EXPECT_EQ(auxiliar.buscarDeclaracao(i), nullptr);
    EntradaTabelaSimbolos* deB = auxiliar.declararIdentificador(i);
    // `declaracoes` holds only the extra entries: `i` itself, returned for A, is not in it, and
    // B's entry is.
    ASSERT_EQ(i->declaracoes.size(), 1u);
    EXPECT_EQ(i->declaracoes[0], deB);
    EXPECT_EQ(auxiliar.buscarDeclaracao(i), deB);
    auxiliar.fecharNivel();
    auxiliar.abrirNivel(entrada("A"));
    // Reopening A's owner makes its earlier declaration, `i` itself, visible again.
    EXPECT_EQ(auxiliar.buscarDeclaracao(i), i);
}

TEST_F(SemanticoHelperTeste, NoMesmoNivelODonoAbertoDepoisEscondeOsAnteriores) {
    // A unit's interface declared X first; the program declares X again in
    // its own scope, on the same (global) level: no duplicate, and the
    // program's declaration hides the unit's.
    EntradaTabelaSimbolos* unidade = entrada("CALC");
    auxiliar.adicionarDonoVisivel(unidade);
    EntradaTabelaSimbolos* x = entrada("X");
    auxiliar.declararIdentificador(x);
    // A second owner is added to the same global level, not a new level.
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* doPrograma = auxiliar.declararIdentificador(x);
    EXPECT_NE(doPrograma, x);
    EXPECT_EQ(auxiliar.buscarDeclaracao(x), doPrograma);
}

TEST_F(SemanticoHelperTeste, DonoPendenteAceitaADeclaracaoRepetidaDosParametros) {
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* f = entrada("F");
    f->pendente = true;
    auxiliar.abrirNivel(f);
    EntradaTabelaSimbolos* a = auxiliar.declararIdentificador(entrada("A"));
    // While F is pending, declaring A again in F's level returns the existing entry instead of
    // failing.
    EXPECT_EQ(auxiliar.declararIdentificador(entrada("A")), a);
    f->pendente = false;
    // Once F is no longer pending, the same redeclaration raises an error; only its presence is
    // checked here.
    EXPECT_NE(erroDe([&] { auxiliar.declararIdentificador(entrada("A")); }), "");
}

TEST_F(SemanticoHelperTeste, NomeNaoDeclaradoNomeiaODonoAtual) {
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    auxiliar.abrirNivel(entrada("SOMA"));
    auxiliar.setLinhaAtual(3);
    EXPECT_EQ(erroDe([&] { auxiliar.buscarDeclaracaoObrigatoria(entrada("Y")); }),
              " => Erro semântico na linha 3...\n => O identificador 'Y' não foi declarado dentro do escopo de SOMA!");
}

TEST_F(SemanticoHelperTeste, EscopoVisivelIgnoraCaixaDeLetras) {
    auxiliar.adicionarDonoVisivel(entrada("GRAPH"));
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    auxiliar.abrirNivel(entrada("P"));
    // Owners are matched without regard to case, across every open level.
    EXPECT_TRUE(auxiliar.ehEscopoVisivel("graph"));
    EXPECT_TRUE(auxiliar.ehEscopoVisivel("Program"));
    EXPECT_FALSE(auxiliar.ehEscopoVisivel("crt"));
    EXPECT_TRUE(auxiliar.ehDonoNivelAtual(entrada("P")));
    EXPECT_FALSE(auxiliar.ehDonoNivelAtual(entrada("PROGRAM")));
    // The second argument is a level counted from the innermost, so 1 is the outer level, where
    // PROGRAM was added.
    EXPECT_TRUE(auxiliar.nivelContemDono(entrada("PROGRAM"), 1));
}

TEST_F(SemanticoHelperTeste, UmDonoEmDoisNiveisValeOMaisInterno) {
    EntradaTabelaSimbolos* unidade = entrada("U");
    auxiliar.adicionarDonoVisivel(unidade);
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    auxiliar.abrirNivel(entrada("P"));
    auxiliar.adicionarDonoVisivel(unidade);
    EntradaTabelaSimbolos* x = entrada("X");
    x->escopo = unidade;
    // U is an owner of both levels, and the innermost one wins, giving level 0.
    EXPECT_EQ(auxiliar.nivelDeclaracao(x), 0);
    auxiliar.fecharNivel();
    // After P closes, U remains only on the single remaining level, which is now level 0.
    EXPECT_EQ(auxiliar.nivelDeclaracao(x), 0);
    EXPECT_EQ(auxiliar.quantidadeNiveis(), 1);
}

TEST_F(SemanticoHelperTeste, DonoReabertoVoltaAMostrarAsSuasDeclaracoes) {
    // A heading declares its parameter and closes; many sibling scopes
    // declare the same name; the body opens the heading's owner again (one
    // level down, inside Q) and finds its own declaration first, and the
    // declarations of the scopes still open outside it after closing.
    auxiliar.adicionarDonoVisivel(entrada("PROGRAM"));
    EntradaTabelaSimbolos* a = entrada("A");
    EntradaTabelaSimbolos* global = auxiliar.declararIdentificador(a);
    EntradaTabelaSimbolos* f = entrada("F");
    auxiliar.abrirNivel(f);
    EntradaTabelaSimbolos* deF = auxiliar.declararIdentificador(a);
    auxiliar.fecharNivel();
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), global);
    for (const char* irmao : {"S1", "S2", "S3"}) {
        auxiliar.abrirNivel(entrada(irmao));
        // This lookup searches only the innermost level. It finds nothing in a fresh sibling even
        // though a global A exists.
        EXPECT_EQ(auxiliar.buscarDeclaracaoNivelAtual(a), nullptr) << irmao;
        EntradaTabelaSimbolos* local = auxiliar.declararIdentificador(a);
        EXPECT_EQ(auxiliar.buscarDeclaracao(a), local) << irmao;
        auxiliar.fecharNivel();
    }
    auxiliar.abrirNivel(entrada("Q"));
    EntradaTabelaSimbolos* deQ = auxiliar.declararIdentificador(a);
    // F is reopened one level below Q, so F's own parameter comes before Q's declaration.
    auxiliar.abrirNivel(f);
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), deF);
    EXPECT_EQ(auxiliar.buscarDeclaracaoNivelAtual(a), deF);
    EXPECT_EQ(auxiliar.nivelDeclaracao(deF), 0);
    EXPECT_EQ(auxiliar.nivelDeclaracao(deQ), 1);
    // A is already declared in the reopened F, so declaring it again there is a duplicate.
    EXPECT_NE(erroDe([&] { auxiliar.declararIdentificador(a); }), "");
    auxiliar.fecharNivel();
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), deQ);
    EXPECT_FALSE(auxiliar.ehVisivel(deF));
    auxiliar.fecharNivel();
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), global);
    // The global declaration is `a` itself, so the five extra entries belong to F, S1, S2, S3 and
    // Q.
    EXPECT_EQ(a->declaracoes.size(), 5u);
}

TEST_F(SemanticoHelperTeste, CorpoFechadoSoltaOEscopoMasNaoOsNomes) {
    // Procedure A declares I and, inside it, B declares A again (a local
    // named like the procedure). Once A's body closes, its own scope is
    // gone from the lookups; A stays a name with declarations, and the
    // table still lists A's variables for the watch list.
    EntradaTabelaSimbolos* programa = entrada("PROGRAM");
    auxiliar.adicionarDonoVisivel(programa);
    EntradaTabelaSimbolos* a = entrada("A");
    auxiliar.declararIdentificador(a);
    // A is both a declared name and the owner of the level opened here.
    auxiliar.abrirNivel(a);
    EntradaTabelaSimbolos* i = auxiliar.declararIdentificador(entrada("I"));
    i->variavel = true;
    EntradaTabelaSimbolos* b = auxiliar.declararIdentificador(entrada("B"));
    auxiliar.abrirNivel(b);
    EntradaTabelaSimbolos* aEmB = auxiliar.declararIdentificador(a);
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), aEmB);
    // Closing B's body drops B's redeclaration of A, and the outer A is found again.
    auxiliar.fecharCorpoSubprograma(b);
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), a);
    EXPECT_EQ(auxiliar.buscarDeclaracao(entrada("I")), i);
    auxiliar.fecharCorpoSubprograma(a);
    EXPECT_EQ(auxiliar.buscarDeclaracao(entrada("I")), nullptr);
    EXPECT_EQ(auxiliar.buscarDeclaracao(entrada("B")), nullptr);
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), a);
    EXPECT_EQ(auxiliar.nivelDeclaracao(a), 0);
    // A sibling declares I and A again in a scope of its own.
    auxiliar.abrirNivel(entrada("C"));
    EntradaTabelaSimbolos* iEmC = auxiliar.declararIdentificador(entrada("I"));
    EXPECT_EQ(auxiliar.buscarDeclaracao(entrada("I")), iEmC);
    // C can redeclare A, which hides the global A only until C closes.
    EntradaTabelaSimbolos* aEmC = auxiliar.declararIdentificador(a);
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), aEmC);
    auxiliar.fecharNivel();
    EXPECT_EQ(auxiliar.buscarDeclaracao(a), a);
    EXPECT_EQ(tabela.entradasDoEscopo("A"), std::vector<EntradaTabelaSimbolos*>{i});
}

TEST_F(SemanticoHelperTeste, CargaJaEmitidaSoQuandoEhAUnicaInstrucaoESemChamada) {
    // Whether the code from `inicio` on is exactly one CONST of the value,
    // so that the walker need not cut it and emit it again.
    EntradaTabelaSimbolos* f = entrada("F");
    f->procedimento = true;
    // Each case emits some code after a known start and states whether the check should accept it
    // for operand `operando`.
    struct Caso {
        const char* descricao;
        std::function<void()> emitir;
        int32_t operando;
        bool esperado;
    };
    const Caso casos[] = {
        {"the load", [&] { gerador.emitirComOperando(CodigoInstrucao::CONST, 7); }, 7, true},
        {"another value", [&] { gerador.emitirComOperando(CodigoInstrucao::CONST, 8); }, 7, false},
        {"another instruction", [&] { gerador.emitirComOperando(CodigoInstrucao::LINHA, 7); }, 7, false},
        {"words without an instruction start",
         [&] { gerador.emitirCodigo(std::vector<int32_t>{paraPalavra(CodigoInstrucao::CONST), 7}); }, 7, false},
        {"a load and more code",
         [&] {
             gerador.emitirComOperando(CodigoInstrucao::CONST, 7);
             gerador.emitir(CodigoInstrucao::NOT);
         },
         7, false},
        {"a subprogram's address, whose call record goes with a cut",
         [&] {
             auxiliar.registrarChamada(f, gerador.getEnderecoAtual());
             gerador.emitirComOperando(CodigoInstrucao::CONST, 7);
         },
         7, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Cutting back to 0 clears the previous case's code, including the call record of the last
        // case.
        auxiliar.truncarCodigo(0);
        // One word before the expression puts `inicio` after address 0, so the check must look
        // from `inicio` and not from the start of the code.
        gerador.emitir(CodigoInstrucao::NOT);  // code before the expression
        const int32_t inicio = gerador.getEnderecoAtual();
        c.emitir();
        EXPECT_EQ(auxiliar.codigoEhSoCarga(inicio, CodigoInstrucao::CONST, c.operando), c.esperado);
    }
}

TEST_F(SemanticoHelperTeste, FrameQuePassaDosDeslocamentosDe32BitsEhErro) {
    // 2,000,000,000 integer elements. The first reservation fits, and a second one would pass the
    // 32-bit limit.
    TipoArray grande(new TipoInteger, 1, 2000000000, nullptr);
    int32_t proximo = 3;
    // The old next offset, 3, is returned, and `proximo` moves on by the array's 2,000,000,000
    // cells.
    EXPECT_EQ(auxiliar.reservarCelulas(proximo, &grande), 3);
    EXPECT_EQ(proximo, 2000000003);
    // 2,000,000,003 plus another 2,000,000,000 exceeds 2147483647, so the second reservation
    // fails. The line is 0 because no line was set.
    EXPECT_EQ(erroDe([&] { auxiliar.reservarCelulas(proximo, &grande); }),
              " => Erro semântico na linha 0...\n => As variáveis declaradas ocupam mais de 2147483647 posições "
              "de memória!");
}

// --- pending jumps

TEST_F(SemanticoHelperTeste, CadaLacoRemendaSoOsSeusDesviosAteOSeparador) {
    // Ten zero words, so that the patch positions 1 to 5 lie inside the code.
    gerador.emitirCodigo(std::vector<int32_t>(10, 0));
    // An outer loop with one break, an inner one with two.
    auxiliar.abrirLaco();
    auxiliar.registrarDesvioPendente(DesvioPendente::Break, 1);
    auxiliar.abrirLaco();
    auxiliar.registrarDesvioPendente(DesvioPendente::Break, 3);
    auxiliar.registrarDesvioPendente(DesvioPendente::Break, 5);
    // Only jumps after the innermost loop's separator are patched, here at 3 and 5. The separator
    // stays in the stack.
    auxiliar.remendarDesviosBreak(100);
    // -1 is the separator left by the outer loop, followed by that loop's break at 1.
    EXPECT_EQ(auxiliar.desviosPendentes(DesvioPendente::Break), (std::vector<int32_t>{-1, 1}));
    // This patches the break at 1 to 200 and removes the outer separator, which empties the stack.
    auxiliar.remendarDesviosBreak(200);
    EXPECT_TRUE(auxiliar.desviosPendentes(DesvioPendente::Break).empty());
    // Each `abrirLaco` also pushed a separator onto the continue stack. The two calls here remove
    // them one at a time without writing anything.
    auxiliar.remendarDesviosContinue(300);  // groups without jumps write nothing
    auxiliar.remendarDesviosContinue(300);
    EXPECT_TRUE(auxiliar.desviosPendentes(DesvioPendente::Continue).empty());
    auxiliar.remendarDesviosContinue(300);  // an empty stack is left alone
    const std::vector<int32_t> codigo = gerador.getCodigo();
    EXPECT_EQ(codigo[1], 200);
    EXPECT_EQ(codigo[3], 100);
    EXPECT_EQ(codigo[5], 100);
    EXPECT_EQ(std::count(codigo.begin(), codigo.end(), 300), 0);

    auxiliar.registrarDesvioPendente(DesvioPendente::Exit, 2);
    auxiliar.registrarDesvioPendente(DesvioPendente::Exit, 4);
    // Both exit jumps receive the same target, 9, and the exit stack ends empty.
    auxiliar.remendarTodosDesvios(9);
    EXPECT_TRUE(auxiliar.desviosPendentes(DesvioPendente::Exit).empty());
    EXPECT_EQ(gerador.getPalavra(2), 9);
    EXPECT_EQ(gerador.getPalavra(4), 9);
}

TEST_F(SemanticoHelperTeste, LimpezasDoCaseContamOsTestesDasAlternativasSeguintes) {
    struct Caso {
        std::vector<int32_t> testesPorAlternativa;
        // LIMPAPILHA operands in source order, then the exits' GOTO operands
        std::vector<int32_t> esperado;
    };
    const Caso casos[] = {
        {{1, 1, 1}, {2, 1, 0, 50, 50, 50}},
        {{1, 2, 1}, {3, 1, 0, 50, 50, 50}},
        {{4}, {0, 50}},
    };
    for (const Caso& caso : casos) {
        const auto alternativas = static_cast<int32_t>(caso.testesPorAlternativa.size());
        gerador.limpar();
        // The -7 filler makes any word that is left unpatched show up in the comparison.
        gerador.emitirCodigo(std::vector<int32_t>(2 * alternativas, -7));
        auxiliar.abrirCase();
        for (int32_t i = 0; i < alternativas; ++i) {
            auxiliar.abrirAlternativaCase();
            // The third argument is where each alternative's exit GOTO operand sits, after all the
            // cleanup operands. `remendarDesvios(50)` later fills these.
            auxiliar.registrarFimAlternativaCase(i, caso.testesPorAlternativa[i], alternativas + i);
        }
        auxiliar.remendarLimpezasCase();
        auxiliar.remendarDesvios(50);
        EXPECT_EQ(gerador.getCodigo(), caso.esperado);
    }
}

TEST_F(SemanticoHelperTeste, RotuloUsadoPorGotoENuncaColocadoEhErro) {
    gerador.emitirCodigo(std::vector<int32_t>(6, 0));
    RotulosBloco rotulos;
    rotulos.adicionar("FIM").endereco = 4;
    rotulos.buscar("FIM")->adicionarPendente(1, 2);
    rotulos.adicionar("10");  // declared, never used: accepted
    auxiliar.remendarRotulos(rotulos);
    EXPECT_EQ(gerador.getPalavra(1), 4);
    // Reported on the line of the first GOTO to it.
    rotulos.adicionar("20").adicionarPendente(3, 7);
    rotulos.buscar("20")->adicionarPendente(5, 9);
    EXPECT_EQ(erroDe([&] { auxiliar.remendarRotulos(rotulos); }),
              " => Erro semântico na linha 7...\n => Constante '20' não encontrada antes de um comando!");
}

// --- call records

class ChamadasTeste : public SemanticoHelperTeste {
protected:
    // Emits a call of `subprograma`, as the walker does.
    void chamar(EntradaTabelaSimbolos* subprograma) {
        // The call is recorded at the address of its CALLFUNC, whose operands are emitted as 0.
        // `remendarChamadas` later writes the subprogram's `endereco` into the second operand, as
        // in `CALLFUNC 0 500`.
        auxiliar.registrarChamada(subprograma, gerador.getEnderecoAtual());
        gerador.emitirComDoisOperandos(CodigoInstrucao::CALLFUNC, 0, 0);
    }
    EntradaTabelaSimbolos* subprograma(const std::string& nome, int32_t endereco) {
        EntradaTabelaSimbolos* e = entrada(nome);
        e->procedimento = true;
        // This is the address that `remendarChamadas` writes into each recorded call of the
        // subprogram.
        e->endereco = endereco;
        return e;
    }
};

TEST_F(ChamadasTeste, CortarOCodigoDescartaAsChamadasQueEstavamNele) {
    EntradaTabelaSimbolos* f = subprograma("F", 500);
    EntradaTabelaSimbolos* g = subprograma("G", 600);
    chamar(f);                       // 0
    const int32_t corte = gerador.getEnderecoAtual();
    chamar(g);                       // 3, cut off
    // G's call at 3 is cut along with its record. Otherwise the patch would write 600 over word 5,
    // which is now the operand of `CONST 0`.
    auxiliar.truncarCodigo(corte);
    gerador.emitirComOperando(CodigoInstrucao::CONST, 21);  // new code where the call was
    gerador.emitirComOperando(CodigoInstrucao::CONST, 0);
    auxiliar.remendarChamadas();
    EXPECT_EQ(gerador.getCodigo(), montarCodigo("CALLFUNC 0 500\nCONST 21\nCONST 0"));
    ASSERT_EQ(auxiliar.getChamadas().size(), 1u);
}

TEST_F(ChamadasTeste, DescartarAUltimaInstrucaoLevaASuaChamada) {
    chamar(subprograma("F", 500));
    // The CALLFUNC's three words are discarded together with the call record at their address.
    auxiliar.descartarUltimaInstrucao();
    EXPECT_TRUE(auxiliar.getChamadas().empty());
    EXPECT_EQ(gerador.getEnderecoAtual(), 0);
}

TEST_F(ChamadasTeste, ArgumentosReordenadosLevamAsSuasChamadasQuantasVezesForemMovidos) {
    // write(a, f(x)) seen by the argument processing: each argument's code is
    // lifted out and appended again with a write instruction after it, so the
    // call of the second argument lands inside the old place of the first.
    // Then an enclosing processing moves everything once more.
    EntradaTabelaSimbolos* f = subprograma("F", 700);
    EntradaTabelaSimbolos* g = subprograma("G", 800);
    gerador.emitirComOperando(CodigoInstrucao::CONST, 1);  // 0: code before the use
    const int32_t inicioUso = gerador.getEnderecoAtual();
    gerador.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, 3);  // 2: argument 1, five words
    gerador.emitirComOperando(CodigoInstrucao::VAL, 1);
    const int32_t inicioArg2 = gerador.getEnderecoAtual();
    chamar(f);                                                    // 7: argument 2
    chamar(g);                                                    // 10
    const int32_t fimArg2 = gerador.getEnderecoAtual();

    // Words 2 to 12 are lifted out together with the records of the calls at 7 and 10, leaving
    // none recorded.
    SemanticoHelper::TrechoCodigo trecho = auxiliar.retirarTrecho(inicioUso);
    EXPECT_TRUE(auxiliar.getChamadas().empty());
    gerador.emitirComOperando(CodigoInstrucao::CONST, 99);  // something before the arguments
    // Offsets are relative to the lifted start: 5 to 11 are the two calls, which land at 4 and 7
    // after `CONST 99`.
    auxiliar.emitirTrecho(trecho, inicioArg2 - inicioUso, fimArg2 - inicioUso);
    gerador.emitirComOperando(CodigoInstrucao::WRITE, 1);
    // Offsets 0 to 5 are `VAR 0 3` and `VAL 1`, which land at 12.
    auxiliar.emitirTrecho(trecho, 0, inicioArg2 - inicioUso);
    gerador.emitirComOperando(CodigoInstrucao::WRITE, 1);

    // An enclosing use moves all of it again, by a different distance.
    SemanticoHelper::TrechoCodigo tudo = auxiliar.retirarTrecho(inicioUso);
    gerador.emitirComOperando(CodigoInstrucao::CONST, 5);
    gerador.emitirComOperando(CodigoInstrucao::CONST, 6);
    // Moving everything after the four new words shifts the call records to 8 and 11. The final
    // patch writes 700 and 800 there.
    auxiliar.emitirTrecho(tudo);

    auxiliar.remendarChamadas();
    EXPECT_EQ(gerador.getCodigo(), montarCodigo("CONST 1\nCONST 5\nCONST 6\nCONST 99\n"
                                                "CALLFUNC 0 700\nCALLFUNC 0 800\nWRITE 1\n"
                                                "VAR 0 3\nVAL 1\nWRITE 1"));
}

TEST_F(ChamadasTeste, CopiasDeCodigoGanhamOsRegistrosDasSuasChamadas) {
    EntradaTabelaSimbolos* f = subprograma("F", 321);
    gerador.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, 21);  // a 21 that is an operand
    chamar(f);
    const int32_t fim = gerador.getEnderecoAtual();
    // Copies words 0 to 5 to 6 to 11 and records a call for the copied CALLFUNC at 9.
    auxiliar.reemitirTrecho(0, fim);
    // A copy made with the buffer's own operations, whose calls are recorded one by one.
    gerador.emitirCodigo(copiarTrechoCodigo(gerador.palavrasCodigo(), 0, fim));
    for (int32_t i = 0; i < fim; ++i)
        if (gerador.getPalavra(i) == paraPalavra(CodigoInstrucao::CALLFUNC))
            auxiliar.copiarRegistroChamada(i, 2 * fim + i);
    // Position 2 is an operand, not a recorded call, so copying from it adds nothing. The total
    // stays at three: the original, the re-emitted one and the copy made in the loop.
    auxiliar.copiarRegistroChamada(2, 2 * fim + 2);  // an operand 21: no record, nothing added
    auxiliar.remendarChamadas();
    EXPECT_EQ(auxiliar.getChamadas().size(), 3u);
    EXPECT_EQ(gerador.getCodigo(), montarCodigo("VAR 0 21\nCALLFUNC 0 321\nVAR 0 21\nCALLFUNC 0 321\n"
                                                "VAR 0 21\nCALLFUNC 0 321"));
}

// Every word has the line it was emitted on; words moved or copied keep the
// lines of the construct they came from, and cut words give theirs up.
TEST_F(SemanticoHelperTeste, PalavrasMovidasECopiadasGuardamSuasLinhas) {
    using Op = CodigoInstrucao;
    gerador.defineLinha(3);
    gerador.emitirComOperando(Op::CONST, 1);  // 0: line 3
    gerador.defineLinha(4);
    gerador.emitirComOperando(Op::CONST, 2);  // 2: line 4
    gerador.emitir(Op::DIV);                  // 4: line 4
    const SemanticoHelper::TrechoCodigo trecho = auxiliar.retirarTrecho(2);
    gerador.defineLinha(9);
    gerador.emitir(Op::NOT);                        // 2: line 9
    auxiliar.emitirTrecho(trecho, 2, 3);            // the DIV at 3: line 4
    auxiliar.reemitirTrecho(0, 2);                  // CONST 1 at 4: line 3
    gerador.emitir(Op::NOT);                        // 6: line 9
    using Trechos = std::vector<TrechoLinha>;
    EXPECT_EQ(gerador.getLinhasCodigo().getTrechos(), (Trechos{{0, 3}, {2, 9}, {3, 4}, {4, 3}, {6, 9}}));
    EXPECT_EQ(gerador.getLinhasCodigo().linhaDe(5), 3);

    auxiliar.truncarCodigo(4);
    gerador.defineLinha(4);
    gerador.emitir(Op::NOT);  // 4: line 4, one run with the DIV before it
    // A word on the same line as the run before it extends that run rather than starting one.
    EXPECT_EQ(gerador.getLinhasCodigo().getTrechos(), (Trechos{{0, 3}, {2, 9}, {3, 4}}));
    auxiliar.descartarUltimaInstrucao();
    gerador.defineLinha(7);
    gerador.emitir(Op::NOT);
    EXPECT_EQ(gerador.getLinhasCodigo().getTrechos(), (Trechos{{0, 3}, {2, 9}, {3, 4}, {4, 7}}));
}

// --- subprogram calls

TEST_F(SemanticoHelperTeste, DeslocamentosDosParametrosContamDoUltimoParaOPrimeiro) {
    auto parametro = [&](const std::string& nome, Tipo* tipo, bool referencia) {
        EntradaTabelaSimbolos* p = entrada(nome);
        p->tipo = tipo;
        p->porReferencia = referencia;
        return p;
    };
    EntradaTabelaSimbolos* sub = entrada("SUB");
    sub->parametros = {parametro("A", new TipoInteger, false), parametro("B", new TipoReal, true),
                       parametro("C", new TipoReal, false)};
    // Offsets are assigned from the last parameter backward, starting at -2. In these cases each
    // parameter takes one cell, whatever its type or mode: C gets -2, B -3 and A -4.
    auxiliar.calcularDeslocamentosParametros(sub);
    EXPECT_EQ(sub->parametros[0]->endereco, -4);
    EXPECT_EQ(sub->parametros[1]->endereco, -3);
    EXPECT_EQ(sub->parametros[2]->endereco, -2);

    EntradaTabelaSimbolos* outro = entrada("OUTRO");
    outro->parametros = {parametro("S", new TipoString, true), parametro("X", new TipoReal, false)};
    auxiliar.calcularDeslocamentosParametros(outro);
    // A string passed by reference also takes one cell, giving -3 before X's -2.
    EXPECT_EQ(outro->parametros[0]->endereco, -3);
    EXPECT_EQ(outro->parametros[1]->endereco, -2);
}

TEST_F(SemanticoHelperTeste, ChecagemDosArgumentosDeUmaChamada) {
    EntradaTabelaSimbolos* variavelInteira = entrada("I");
    variavelInteira->variavel = true;
    variavelInteira->tipo = new TipoInteger;
    // A null symbol marks an argument that is not a named variable. The check rejects such an
    // argument for a by-reference parameter.
    auto argumento = [](Tipo* tipo, EntradaTabelaSimbolos* simbolo) {
        ExpressaoVO e;
        e.tipo = tipo;
        e.simbolo = simbolo;
        return e;
    };
    EntradaTabelaSimbolos* p = entrada("P");
    TipoFuncao semParametros({}, {}, new TipoVazio);
    // Two parameters: an integer by value and a real by reference.
    TipoFuncao dois({new TipoInteger, new TipoReal}, {false, true}, new TipoVazio);

    struct Caso {
        TipoFuncao* tipo;
        std::vector<ExpressaoVO> argumentos;
        std::string mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {&semParametros, {}, ""},
        {&semParametros, {argumento(new TipoInteger, nullptr)}, "O subprograma P não possui parâmetros!"},
        {&dois, {argumento(new TipoInteger, nullptr)}, "Sao esperado(s) 2 parâmetro(s) para o subprograma P!"},
        {&dois, {argumento(new TipoInteger, nullptr), argumento(new TipoReal, nullptr)},
         "Apenas variáveis podem ser passadas por referência para um subprograma!"},
        {&dois, {argumento(new TipoInteger, nullptr), argumento(new TipoInteger, variavelInteira)},
         "Passagem de parâmetros com tipos incompatíveis para o subprograma P!"},
        {&dois, {argumento(new TipoChar, nullptr), argumento(new TipoInteger, variavelInteira)},
         "Passagem de parâmetros com tipos incompatíveis para o subprograma P!"},
    };
    for (const Caso& caso : casos) {
        if (caso.mensagem.empty()) {
            EXPECT_NO_THROW(auxiliar.verificarChamadaSubprograma(p, caso.tipo, caso.argumentos));
            continue;
        }
        // The line is 0 because no line was set. Every case shares the same prefix, followed by
        // the case's own message.
        EXPECT_EQ(erroDe([&] { auxiliar.verificarChamadaSubprograma(p, caso.tipo, caso.argumentos); }),
                  " => Erro semântico na linha 0...\n => " + caso.mensagem);
    }
}

TEST_F(SemanticoHelperTeste, VariavelProceduralComParametrosNaoPodeSerChamadaSemArgumentos) {
    EntradaTabelaSimbolos* v = entrada("V");
    v->variavel = true;
    // A procedural variable whose type takes one integer, so calling it with no arguments is a
    // count error.
    v->tipo = new TipoFuncao({new TipoInteger}, {false}, new TipoVazio);
    EXPECT_EQ(erroDe([&] { auxiliar.verificarChamadaSemArgumentos(v); }),
              " => Erro semântico na linha 0...\n => Sao esperado(s) 1 parâmetro(s) para o subprograma V!");
}

}  // namespace
}  // namespace tabulix
