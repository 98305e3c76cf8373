// The stack effects of the instruction table (Instrucoes.def) and the room
// the fast form's operations check, which is derived from them.
//
// The table against the reference step: every fixture and example runs one
// instruction at a time, and each executed instruction whose effect the
// table gives must move sp by exactly its pushes minus its pops, and write
// no word of the stack above where the table says it leaves sp.
//
// That cannot tell a wrong split between pops and pushes whose difference is
// right (SHR said to pop 3 and push 2 instead of 2 and 1). So an instruction
// that pops and pushes also runs a second time from the same state, in a
// copy of the process, with the deepest word it is said to pop changed: when
// that word neither changes the instruction's outcome nor is replaced (it
// comes out as it went in, in both runs, and nothing else differs) every
// time the instruction is seen, the instruction never took it. Those second
// runs, a process each, cost minutes over every fixture: a usual run makes
// them over a few programs that together run every instruction that pops and
// pushes (TABULIX_EFEITOS_PILHA=todos makes them over every fixture).
//
// The room of each translated operation against the count worked out by hand
// for its kind from the instructions it runs (what the handlers checked when
// they held literals): a wrong table entry, or a wrong sum of a group's
// instructions, shows as a different room.
#include "unit/rapida/ComparacaoFormas.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix::teste {
namespace {

// The stack words above the expected top whose values must not change.
constexpr int64_t JANELA_ACIMA = 8;
// Mismatches reported per program and instruction; the rest only counted.
constexpr int RELATOS_POR_INSTRUCAO = 3;

struct Efeito {
    int64_t retira = 0;
    int64_t poe = 0;
};

// The table's effect for the instruction at pc, or none when it depends on run-time data.
std::optional<Efeito> efeitoDaTabela(std::span<const int32_t> memoria, int32_t pc) {
    if (pc < 0 || static_cast<size_t>(pc) >= memoria.size()) return std::nullopt;
    const DadosInstrucao* dados = dadosInstrucao(memoria[static_cast<size_t>(pc)]);
    if (dados == nullptr) return std::nullopt;
    const size_t posicaoOperando = static_cast<size_t>(pc) + 1;
    const int32_t operando = dados->operandos > 0 && posicaoOperando < memoria.size() ? memoria[posicaoOperando] : 0;
    const std::optional<int64_t> retira = dados->retira.palavras(operando);
    const std::optional<int64_t> poe = dados->poe.palavras(operando);
    if (!retira || !poe) return std::nullopt;
    return Efeito{*retira, *poe};
}

// What the table's check found in one run.
struct Conferencia {
    uint64_t conferidas = 0;
    std::map<std::string, int> divergencias;  // by mnemonic
};

// Runs the program on the reference step, one instruction at a time, and
// checks every instruction with an effect the table gives.
Conferencia confereTabela(const std::vector<int32_t>& codigo, const fs::path& programa) {
    Conferencia c;
    const Fatia passoAPasso = [&c](Interpretador& m) {
        while (execucao.estadoExecucao.load()) {
            const int32_t pc = m.getPc();
            const int64_t sp = m.getSp();
            const std::span<const int32_t> antes = m.getMemoriaEstatica();
            const std::optional<Efeito> efeito = efeitoDaTabela(antes, pc);
            const char* const mnemonico = efeito ? dadosInstrucao(antes[static_cast<size_t>(pc)])->mnemonico : "";
            // The words above the highest one the instruction may write.
            const int64_t topo = efeito ? std::max(sp, sp - efeito->retira + efeito->poe) : sp;
            std::array<int32_t, JANELA_ACIMA> acima{};
            const int64_t inicioJanela = std::max<int64_t>(topo + 1, 0);
            const auto janela = static_cast<size_t>(
                std::clamp<int64_t>(static_cast<int64_t>(antes.size()) - inicioJanela, 0, JANELA_ACIMA));
            if (janela > 0) std::copy_n(antes.begin() + inicioJanela, janela, acima.begin());
            try {
                m.executaInstrucao();
            } catch (const ExecaoInterpretador&) {
                return;  // an error ends the run: the instruction did not finish
            }
            if (!efeito) continue;
            ++c.conferidas;
            const std::span<const int32_t> depois = m.getMemoriaEstatica();
            bool diverge = m.getSp() - sp != efeito->poe - efeito->retira;
            for (size_t k = 0; k < janela; ++k)
                diverge = diverge || depois[static_cast<size_t>(inicioJanela) + k] != acima[k];
            if (diverge && ++c.divergencias[mnemonico] <= RELATOS_POR_INSTRUCAO) {
                ADD_FAILURE() << mnemonico << " em " << pc << ": sp de " << sp << " para " << m.getSp()
                              << ", a tabela diz -" << efeito->retira << " +" << efeito->poe
                              << (m.getSp() - sp == efeito->poe - efeito->retira ? " (escreveu acima do topo)" : "");
            }
        }
    };
    roda(codigo, programa.string(), FormaExecucao::REFERENCIA, ambienteDoPrograma(programa), passoAPasso);
    return c;
}

class EfeitosDoPrograma : public ::testing::TestWithParam<fs::path> {};

TEST_P(EfeitosDoPrograma, CadaInstrucaoMoveSpComoATabelaDiz) {
    const fs::path& programa = GetParam();
    const std::vector<int32_t> codigo = compilaPrograma(programa);
    if (codigo.empty()) {
        if (!HasFailure()) GTEST_SKIP() << "uma unidade: compilá-la não executa nada";
        return;
    }
    const Conferencia c = confereTabela(codigo, programa);
    EXPECT_GT(c.conferidas, 0u);
    EXPECT_TRUE(c.divergencias.empty());
}

// What one run of an instruction left, for the comparison of the two runs.
struct DepoisDoPasso {
    bool falhou = false;
    int64_t sp = 0;
    int32_t pc = 0;
    int32_t fp = 0;
    int32_t palavra = 0;     // the word at the deepest address said to be popped
    uint64_t restante = 0;   // a hash of every other word of the static memory
};

DepoisDoPasso depoisDoPasso(const Interpretador& m, int64_t endereco, bool falhou) {
    DepoisDoPasso d;
    d.falhou = falhou;
    d.sp = m.getSp();
    d.pc = m.getPc();
    d.fp = m.getFp();
    const std::span<const int32_t> memoria = m.getMemoriaEstatica();
    uint64_t hash = 14695981039346656037ULL;
    for (size_t k = 0; k < memoria.size(); ++k) {
        if (static_cast<int64_t>(k) == endereco) {
            d.palavra = memoria[k];
            continue;
        }
        hash = (hash ^ static_cast<uint32_t>(memoria[k])) * 1099511628211ULL;
    }
    d.restante = hash ^ memoria.size();
    return d;
}

// Runs the instruction at pc, with the word at `endereco` set to `valor`
// first, in a child process (a copy of this one, without the run's open
// files, so that it reaches none of them) and gives what it left; the machine
// here stays as it was. Nothing when the child could not be run.
std::optional<DepoisDoPasso> passoNumaCopia(Interpretador& m, int64_t endereco, int32_t valor) {
    int canal[2];
    if (pipe(canal) != 0) return std::nullopt;
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        if (canal[1] > 3) close_range(3, static_cast<unsigned>(canal[1]) - 1, 0);
        close_range(static_cast<unsigned>(canal[1]) + 1, ~0U, 0);
        m.escreveMemoriaSemDeslocamento(static_cast<int32_t>(endereco), valor);
        bool falhou = false;
        try {
            m.executaInstrucao();
        } catch (...) {
            falhou = true;
        }
        const DepoisDoPasso d = depoisDoPasso(m, endereco, falhou);
        const bool escrito = write(canal[1], &d, sizeof d) == static_cast<ssize_t>(sizeof d);
        _exit(escrito ? 0 : 1);
    }
    close(canal[1]);
    DepoisDoPasso d;
    const bool lido = filho > 0 && read(canal[0], &d, sizeof d) == static_cast<ssize_t>(sizeof d);
    close(canal[0]);
    int estado = 0;
    if (filho > 0) waitpid(filho, &estado, 0);
    if (!lido || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
    return d;
}

// Per mnemonic: how many times the second run was made, and in how many of
// them the deepest word said to be popped went through untouched.
struct Retiradas {
    int vezes = 0;
    int intocadas = 0;
    std::string exemplo;  // where it was last untouched
};

// The second runs made per instruction code and program: enough to see the
// instruction with more than one state.
constexpr int SEGUNDAS_POR_CODIGO = 3;
// The change of the word in the second run: its sign and its magnitude, so
// that what keeps a small value as it is (a conversion to a narrower type, the
// remainder by a larger divisor, abs) still shows that the word was taken.
constexpr uint32_t MUDANCA = 0xC0000000U;

// The table's effect for an instruction code with that first operand.
using Tabela = std::optional<Efeito> (*)(std::span<const int32_t>, int32_t);

// The codes of the program's instructions that pop and push.
std::set<int32_t> codigosQueRetiramEPoem(const std::vector<int32_t>& codigo, Tabela tabela) {
    std::set<int32_t> codigos;
    for (size_t pc = 0; pc < codigo.size();) {
        const int64_t palavras = palavrasDaInstrucao(codigo, pc);
        if (palavras <= 0) break;
        const std::optional<Efeito> efeito = tabela(codigo, static_cast<int32_t>(pc));
        if (efeito && efeito->retira > 0 && efeito->poe > 0) codigos.insert(codigo[pc]);
        pc += static_cast<size_t>(palavras);
    }
    return codigos;
}

// Runs the program on the reference step, one instruction at a time, and for
// each instruction that pops and pushes (while its code has had fewer than
// SEGUNDAS_POR_CODIGO second runs) compares it with its second run. Once
// every code of the program that pops and pushes has had them, the run ends
// at full speed.
void confereRetiradas(const std::vector<int32_t>& codigo, const fs::path& programa, const Ambiente& ambiente,
                      Tabela tabela, std::map<std::string, Retiradas>& porMnemonico) {
    const auto mudada = [](int32_t palavra) { return static_cast<int32_t>(static_cast<uint32_t>(palavra) ^ MUDANCA); };
    std::map<int32_t, int> segundas;
    const std::set<int32_t> codigos = codigosQueRetiramEPoem(codigo, tabela);
    size_t saturados = 0;
    const Fatia passoAPasso = [&](Interpretador& m) {
        while (execucao.estadoExecucao.load()) {
            if (saturados >= codigos.size()) {
                m.executaAteLinhaMarcada({});
                return;
            }
            const int32_t pc = m.getPc();
            const std::span<const int32_t> antes = m.getMemoriaEstatica();
            const std::optional<Efeito> efeito = tabela(antes, pc);
            const int32_t instrucao = efeito ? antes[static_cast<size_t>(pc)] : 0;
            const int64_t endereco = int64_t{m.getSp()} - (efeito ? efeito->retira : 0) + 1;
            const bool confere = efeito && efeito->retira > 0 && efeito->poe > 0 && segundas[instrucao] < SEGUNDAS_POR_CODIGO &&
                                 endereco >= m.getTamanhoCodigo() && endereco < static_cast<int64_t>(antes.size());
            std::optional<DepoisDoPasso> copia;
            int32_t original = 0;
            if (confere) {
                original = antes[static_cast<size_t>(endereco)];
                copia = passoNumaCopia(m, endereco, mudada(original));
                if (++segundas[instrucao] == SEGUNDAS_POR_CODIGO && codigos.contains(instrucao)) ++saturados;
            }
            bool falhou = false;
            try {
                m.executaInstrucao();
            } catch (const ExecaoInterpretador&) {
                falhou = true;
            }
            if (copia) {
                const DepoisDoPasso d = depoisDoPasso(m, endereco, falhou);
                const bool intocada = !d.falhou && !copia->falhou && d.sp == copia->sp && d.pc == copia->pc &&
                                      d.fp == copia->fp && d.restante == copia->restante && d.palavra == original &&
                                      copia->palavra == mudada(original);
                Retiradas& r = porMnemonico[dadosInstrucao(instrucao)->mnemonico];
                ++r.vezes;
                if (intocada) {
                    ++r.intocadas;
                    r.exemplo = programa.filename().string() + " em " + std::to_string(pc);
                }
            }
            if (falhou) return;
        }
    };
    roda(codigo, programa.string(), FormaExecucao::REFERENCIA, ambiente, passoAPasso);
}

// The instructions whose deepest word said to be popped always went through untouched.
std::vector<std::string> retiradasDemais(const std::map<std::string, Retiradas>& porMnemonico) {
    std::vector<std::string> demais;
    for (const auto& [mnemonico, r] : porMnemonico) {
        if (r.vezes > 0 && r.intocadas == r.vezes)
            demais.push_back(mnemonico + " (" + std::to_string(r.vezes) + " vezes, " + r.exemplo + ")");
    }
    return demais;
}

// The programs of the second runs in a usual run, one for each family of
// instructions, chosen by coverage: together they run every instruction code
// that pops and pushes that the whole set of fixtures runs, each adding the
// most codes not yet run (the families beside each: what it adds).
constexpr std::array<std::string_view, 12> PROGRAMAS_REPRESENTATIVOS = {
    "fixtures/reais/funcoes.pas",                     // real functions, conversions
    "fixtures/recursao/chamadas_de_toda_forma.pas",   // integer arithmetic, elements, fields
    "fixtures/maquina/reais.pas",                     // real arithmetic and comparisons
    "fixtures/expressoes/bits_inteiros.pas",          // bitwise operators, random
    "fixtures/arquivos/tipado_bytes.pas",             // typed files, narrow integers
    "fixtures/ponteiros/inc_dec.pas",                 // pred, succ, enumerated ranges
    "fixtures/maquina/laco_divisao_constante.pas",    // div, mod, negation
    "fixtures/graficos/imagem.pas",                   // graphics reads
    "fixtures/arquivos/texto_bytes.pas",              // text files
    "fixtures/execucao/procedural.pas",               // procedural values
    "fixtures/unidades/graph/graph.pas",              // byte conversion
    "fixtures/declaracoes/case_execucao.pas",         // CASE ranges
};

bool ehRepresentativo(const fs::path& programa) {
    const std::string relativo = fs::relative(programa, TABULIX_DIR_TESTES).generic_string();
    return std::find(PROGRAMAS_REPRESENTATIVOS.begin(), PROGRAMAS_REPRESENTATIVOS.end(), relativo) !=
           PROGRAMAS_REPRESENTATIVOS.end();
}

TEST(EfeitosPilha, CadaInstrucaoTomaAsPalavrasQueRetira) {
    const char* pedido = std::getenv("TABULIX_EFEITOS_PILHA");
    const bool todos = pedido != nullptr && std::string_view(pedido) == "todos";
    std::map<std::string, Retiradas> porMnemonico;
    // The codes the representative programs hold, and those of the others.
    std::set<int32_t> representados;
    std::map<int32_t, fs::path> deixados;
    int conferidos = 0;
    for (const fs::path& programa : programasComExpectativa()) {
        const std::vector<int32_t> codigo = compilaPrograma(programa);
        if (codigo.empty()) continue;
        const std::set<int32_t> codigos = codigosQueRetiramEPoem(codigo, efeitoDaTabela);
        if (!todos && !ehRepresentativo(programa)) {
            for (const int32_t c : codigos) deixados.try_emplace(c, programa);
            continue;
        }
        ++conferidos;
        representados.insert(codigos.begin(), codigos.end());
        confereRetiradas(codigo, programa, ambienteDoPrograma(programa), efeitoDaTabela, porMnemonico);
    }
    if (!todos) {
        EXPECT_EQ(conferidos, static_cast<int>(PROGRAMAS_REPRESENTATIVOS.size()));
    }
    // An instruction that only the programs left out hold would go unchecked.
    for (const auto& [c, programa] : deixados) {
        EXPECT_TRUE(representados.contains(c))
            << dadosInstrucao(c)->mnemonico << " só aparece fora dos programas representativos, em " << programa;
    }
    EXPECT_GT(porMnemonico.size(), 20u);
    EXPECT_EQ(retiradasDemais(porMnemonico), std::vector<std::string>{});
}

// The check itself sees a split one word too deep: SHR said to pop 3 and
// push 2, its difference right.
TEST(EfeitosPilha, UmaRetiradaDemaisApareceNaConferencia) {
    const fs::path programa = "/tmp/efeitos-shr.pas";
    const std::vector<int32_t> codigo =
        compila("program deslocamentos;\nvar i, s: integer;\nbegin\n  s := 0;\n"
                "  for i := 1 to 20 do\n    s := s + (i * 37 + s) shr (i mod 5);\n  writeln(s);\nend.\n",
                programa.string());
    ASSERT_FALSE(codigo.empty());
    const Tabela shrErrado = [](std::span<const int32_t> memoria, int32_t pc) -> std::optional<Efeito> {
        const std::optional<Efeito> efeito = efeitoDaTabela(memoria, pc);
        if (efeito && memoria[static_cast<size_t>(pc)] == paraPalavra(CodigoInstrucao::SHR)) return Efeito{3, 2};
        return efeito;
    };
    std::map<std::string, Retiradas> certo, errado;
    confereRetiradas(codigo, programa, {}, efeitoDaTabela, certo);
    confereRetiradas(codigo, programa, {}, shrErrado, errado);
    ASSERT_GT(certo["SHR"].vezes, 0);
    EXPECT_EQ(retiradasDemais(certo), std::vector<std::string>{});
    ASSERT_EQ(retiradasDemais(errado).size(), 1u);
    EXPECT_EQ(retiradasDemais(errado)[0].rfind("SHR", 0), 0u);
}

// The room of an operation of that kind, counted by hand from the
// instructions it runs; -1 for the kinds whose handlers do not check it.
int64_t alcanceEsperado(const TraducaoRapida& traducao, const OperacaoRapida& op) {
    switch (op.tipo) {
    case TipoOperacao::DO:                  // [NOT] [LINHA] DO: the condition
    case TipoOperacao::EMPILHA:             // CONST c | VAR VAL 1
    case TipoOperacao::EMPILHA_ENDERECO:    // VAR
    case TipoOperacao::VAL:                 // VAL 1 over the address
    case TipoOperacao::CAMPO:               // [VAR VAL 1] FIELD [VAL 1]
    case TipoOperacao::NOVO_PONTEIRO:
    case TipoOperacao::NEGA:                // NOT over the boolean on top
    case TipoOperacao::LIBERA_PONTEIRO: return 1;
    case TipoOperacao::ATRIBUI_PILHA:       // the address and the value under ASSIGN 1
    case TipoOperacao::ATRIBUI_OPERANDO:    // the address, the value pushed over it
    case TipoOperacao::BINARIA:             // the two operands, wherever they come from
    case TipoOperacao::DESVIO:
    case TipoOperacao::LACO_REPITA:         // a repeat's DESVIO
    case TipoOperacao::DESVIO_ENTRADA:      // a callee's first DESVIO, copied for the calls
    case TipoOperacao::ATRIBUI:             // VAR, the value
    case TipoOperacao::PASSO_FOR:           // the limit and the value compared
    case TipoOperacao::PASSO_FOR_CABECA:
    case TipoOperacao::LACO_PARA:
    case TipoOperacao::EMPILHA_REAL:        // the real's two words
    case TipoOperacao::DESVIO_CURTO:        // the comparison's operands, its copy over the right one
    case TipoOperacao::RAIZ_REAL: return 2;
    case TipoOperacao::EMPILHA_VARIOS: return op.x;  // the words pushed
    case TipoOperacao::ELEMENTO_DESVIO:     // the word combined with (pilha 2), then the element's three
        return op.pilha == 2 ? 4 : 3;
    case TipoOperacao::ATRIBUI_BINARIA:     // VAR, b, c
    case TipoOperacao::LACO_BINARIA:        // the assignment's, and a pass writes no more
    case TipoOperacao::ATRIBUI_BINARIA_ESQUERDA:  // VAR, b, c (then t over c)
    case TipoOperacao::ELEMENTO:            // the array's address, the index, the range's count
    case TipoOperacao::ATRIBUI_REAL:        // the address and a real
    case TipoOperacao::CHAMADA: return 3;   // the frame's three words (the locals come on top)
    case TipoOperacao::ATRIBUI_BINARIA2:    // VAR, b, c, t
    case TipoOperacao::LACO_BINARIA2:
    case TipoOperacao::ELEMENTOS_DESVIO:    // the first element's value under the second's three words
    case TipoOperacao::ELEMENTOS_PASSO:     // the comparison's, and a pass writes no more than its step
    case TipoOperacao::ARITMETICA_REAL:     // two reals
    case TipoOperacao::COMPARACAO_REAL: return 4;
    case TipoOperacao::INCREMENTA: return op.b.forma == FormaOperando::PILHA ? 1 : 2;  // VAR [b]
    case TipoOperacao::DUPLICA: return 1 + int64_t{op.x};                // the word and its copies
    case TipoOperacao::INDICE: return 2;                                  // the index, then the count over it
    case TipoOperacao::POSICAO_VETOR: return 2 * int64_t{op.x} + 1;      // the address under each offset and count
    case TipoOperacao::ELEMENTO_MATRIZ: return 5;                         // the address, two offsets and counts
    case TipoOperacao::ATRIBUI_ELEMENTO:
        // The destination's address (an element's three words), then the value
        // over it (an element's value under its index and count).
        return op.pilha == 1 ? 4 : op.carrega == 1 ? 3 : 2;
    case TipoOperacao::EXPRESSAO_REAL:
    case TipoOperacao::DESVIO_REAL: {
        // The destination's words (a condition has none), then each operand
        // loaded over the height before it: an element (real or integer)
        // takes its address and an offset and a count for each index while
        // its address is made. A comparison leaves one word where its x lay.
        const auto passos = std::span(traducao.getPassosReais()).subspan(static_cast<size_t>(op.x),
                                                                          static_cast<size_t>(op.y));
        const auto palavrasElemento = [](const OperandoReal& o) { return 1 + 2 * int64_t{o.dimensoes}; };
        int64_t palavras = passos.front().tipo == TipoPassoReal::ENDERECO_ELEMENTO ? palavrasElemento(passos.front().operando)
                           : passos.front().tipo == TipoPassoReal::ENDERECO                ? 1
                                                                                           : 0;
        for (const PassoReal& passo : passos) {
            // (An integer expression's steps write its instructions' own
            // words, whatever they reach: not looked at here.)
            if (passo.operando.forma == FormaReal::INTEIRO_EXPRESSAO) return -1;
            if (passo.tipo == TipoPassoReal::ENDERECO || passo.tipo == TipoPassoReal::ENDERECO_ELEMENTO ||
                passo.tipo == TipoPassoReal::ATRIBUI)
                continue;
            // sqrt, the sign and the other functions: on the real on top.
            if (passo.tipo >= TipoPassoReal::RAIZ && passo.tipo <= TipoPassoReal::FRACAO) continue;
            if (passo.tipo >= TipoPassoReal::COMPARA_IGUAL) continue;
            if (passo.tipo >= TipoPassoReal::OPERA_PILHA_SOMA && passo.tipo <= TipoPassoReal::OPERA_PILHA_DIVISAO)
                continue;
            // An element under which an integer was made real: its words a word lower.
            if (passo.tipo == TipoPassoReal::CARREGA_ELEMENTO_SOB ||
                passo.tipo == TipoPassoReal::CARREGA_INTEIRO_ELEMENTO_SOB) {
                palavras = std::max<int64_t>(palavras, passo.altura + palavrasElemento(passo.operando) - 1);
                continue;
            }
            const bool elemento = passo.operando.forma == FormaReal::ELEMENTO ||
                                  passo.operando.forma == FormaReal::INTEIRO_ELEMENTO;
            palavras = std::max<int64_t>(palavras, passo.altura + (elemento ? palavrasElemento(passo.operando) : 2));
        }
        return palavras;
    }
    default: return -1;
    }
}

// The fixtures and examples, and the benchmarks.
std::vector<fs::path> programasTraduzidos() {
    std::vector<fs::path> programas = programasComExpectativa();
    for (const auto& item : fs::directory_iterator(TABULIX_DIR_TESTES "/../bench"))
        if (item.path().extension() == ".pas") programas.push_back(item.path());
    return programas;
}

TEST(AlcanceOperacoes, CadaOperacaoConfereOQueSuasInstrucoesAlcancam) {
    std::map<TipoOperacao, int> vistas;
    for (const fs::path& programa : programasTraduzidos()) {
        const std::vector<int32_t> codigo = compilaPrograma(programa);
        if (codigo.empty()) continue;
        SCOPED_TRACE(programa.string());
        // With every line marked as well: no LINHA folds into an operation then.
        for (const bool marcadas : {false, true}) {
            const std::vector<uint8_t> marcas = marcadas ? marcaLinhas(codigo, 1) : std::vector<uint8_t>{};
            const TraducaoRapida traducao(codigo, marcas);
            for (const OperacaoRapida& op : traducao.getOperacoes()) {
                const int64_t esperado = alcanceEsperado(traducao, op);
                if (esperado < 0) continue;
                ++vistas[op.tipo];
                const bool reais = op.tipo == TipoOperacao::EXPRESSAO_REAL || op.tipo == TipoOperacao::DESVIO_REAL;
                const int64_t alcance = reais ? op.z : op.alcance;
                EXPECT_EQ(alcance, esperado) << ::testing::PrintToString(op.tipo) << " em " << op.pc;
            }
        }
    }
    // The kinds the programs above hold: each of them was looked at.
    for (const TipoOperacao tipo :
         {TipoOperacao::DO, TipoOperacao::EMPILHA, TipoOperacao::EMPILHA_ENDERECO, TipoOperacao::BINARIA,
          TipoOperacao::DESVIO, TipoOperacao::DESVIO_ENTRADA, TipoOperacao::ATRIBUI, TipoOperacao::ATRIBUI_BINARIA, TipoOperacao::INCREMENTA,
          TipoOperacao::PASSO_FOR_CABECA, TipoOperacao::LACO_PARA, TipoOperacao::ELEMENTO,
          TipoOperacao::ELEMENTOS_DESVIO, TipoOperacao::ATRIBUI_ELEMENTO, TipoOperacao::LACO_BINARIA2,
          TipoOperacao::CHAMADA, TipoOperacao::EMPILHA_REAL, TipoOperacao::ARITMETICA_REAL,
          TipoOperacao::ATRIBUI_REAL, TipoOperacao::CAMPO, TipoOperacao::NOVO_PONTEIRO, TipoOperacao::EXPRESSAO_REAL,
          TipoOperacao::DESVIO_REAL, TipoOperacao::DUPLICA, TipoOperacao::INDICE, TipoOperacao::POSICAO_VETOR,
          TipoOperacao::ELEMENTO_MATRIZ, TipoOperacao::DESVIO_CURTO, TipoOperacao::ELEMENTO_DESVIO,
          TipoOperacao::ATRIBUI_BINARIA_ESQUERDA, TipoOperacao::EMPILHA_VARIOS, TipoOperacao::NEGA,
          TipoOperacao::ELEMENTOS_PASSO})
        EXPECT_GT(vistas[tipo], 0) << ::testing::PrintToString(tipo);
}

INSTANTIATE_TEST_SUITE_P(FixturesEExemplos, EfeitosDoPrograma, ::testing::ValuesIn(programasComExpectativa()),
                         nomeDoPrograma);

}  // namespace
}  // namespace tabulix::teste
