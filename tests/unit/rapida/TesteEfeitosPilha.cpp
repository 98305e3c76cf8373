// The stack effects of the instruction table (Instrucoes.def) and the room
// the fast form's operations check, which is derived from them.
//
// The table against the reference step: every fixture and example runs one
// instruction at a time, and each executed instruction whose effect the
// table gives must move sp by exactly its pushes minus its pops, and write
// no word of the stack above where the table says it leaves sp.
//
// The room of each translated operation against the count worked out by hand
// for its kind from the instructions it runs (what the handlers checked when
// they held literals): a wrong table entry, or a wrong sum of a group's
// instructions, shows as a different room.
#include "unit/rapida/ComparacaoFormas.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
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
    const std::vector<int32_t> codigo = compila(leArquivo(programa), programa.string());
    if (codigo.empty()) return;
    const Conferencia c = confereTabela(codigo, programa);
    EXPECT_GT(c.conferidas, 0u);
    EXPECT_TRUE(c.divergencias.empty());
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
    case TipoOperacao::LIBERA_PONTEIRO: return 1;
    case TipoOperacao::ATRIBUI_PILHA:       // the address and the value under ASSIGN 1
    case TipoOperacao::ATRIBUI_OPERANDO:    // the address, the value pushed over it
    case TipoOperacao::BINARIA:             // the two operands, wherever they come from
    case TipoOperacao::DESVIO:
    case TipoOperacao::DESVIO_ENTRADA:      // a callee's first DESVIO, copied for the calls
    case TipoOperacao::ATRIBUI:             // VAR, the value
    case TipoOperacao::PASSO_FOR:           // the limit and the value compared
    case TipoOperacao::PASSO_FOR_CABECA:
    case TipoOperacao::PASSO_FOR_EXPRESSAO:
    case TipoOperacao::EMPILHA_REAL:        // the real's two words
    case TipoOperacao::RAIZ_REAL: return 2;
    case TipoOperacao::ATRIBUI_BINARIA:     // VAR, b, c
    case TipoOperacao::ELEMENTO:            // the array's address, the index, the range's count
    case TipoOperacao::ATRIBUI_REAL:        // the address and a real
    case TipoOperacao::CHAMADA: return 3;   // the frame's three words (the locals come on top)
    case TipoOperacao::ATRIBUI_BINARIA2:    // VAR, b, c, t
    case TipoOperacao::LACO_ATRIBUI:
    case TipoOperacao::ELEMENTOS_DESVIO:    // the first element's value under the second's three words
    case TipoOperacao::LACO_TROCA:          // the comparison's, and a pass writes no more
    case TipoOperacao::ARITMETICA_REAL:     // two reals
    case TipoOperacao::COMPARACAO_REAL: return 4;
    case TipoOperacao::INCREMENTA: return op.b.forma == FormaOperando::PILHA ? 1 : 2;  // VAR [b]
    case TipoOperacao::ATRIBUI_ELEMENTO:
        // The destination's address (an element's three words), then the value
        // over it (an element's value under its index and count).
        return op.pilha == 1 ? 4 : op.carrega == 1 ? 3 : 2;
    case TipoOperacao::EXPRESSAO_REAL: {
        // The destination's words, then each operand loaded over the height
        // before it: an element takes three words while its address is made.
        const auto passos = std::span(traducao.getPassosReais()).subspan(static_cast<size_t>(op.x),
                                                                          static_cast<size_t>(op.y));
        int64_t palavras = passos.front().tipo == TipoPassoReal::ENDERECO_ELEMENTO ? 3 : 1;
        for (const PassoReal& passo : passos) {
            if (passo.tipo == TipoPassoReal::ENDERECO || passo.tipo == TipoPassoReal::ENDERECO_ELEMENTO ||
                passo.tipo == TipoPassoReal::RAIZ || passo.tipo == TipoPassoReal::ATRIBUI)
                continue;
            if (passo.tipo >= TipoPassoReal::OPERA_PILHA_SOMA && passo.tipo <= TipoPassoReal::OPERA_PILHA_DIVISAO)
                continue;
            palavras = std::max<int64_t>(palavras, passo.altura + (passo.operando.forma == FormaReal::ELEMENTO ? 3 : 2));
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
        const std::vector<int32_t> codigo = compila(leArquivo(programa), programa.string());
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
                const int64_t alcance = op.tipo == TipoOperacao::EXPRESSAO_REAL ? op.z : op.alcance;
                EXPECT_EQ(alcance, esperado) << "operação " << static_cast<int>(op.tipo) << " em " << op.pc;
                if (op.tipo == TipoOperacao::LACO_TROCA) {
                    EXPECT_EQ(traducao.getLacosTroca()[static_cast<size_t>(op.alvo)].alcance, esperado) << op.pc;
                }
            }
        }
    }
    // The kinds the programs above hold: each of them was looked at.
    for (const TipoOperacao tipo :
         {TipoOperacao::DO, TipoOperacao::EMPILHA, TipoOperacao::EMPILHA_ENDERECO, TipoOperacao::BINARIA,
          TipoOperacao::DESVIO, TipoOperacao::DESVIO_ENTRADA, TipoOperacao::ATRIBUI, TipoOperacao::ATRIBUI_BINARIA, TipoOperacao::INCREMENTA,
          TipoOperacao::PASSO_FOR_CABECA, TipoOperacao::PASSO_FOR_EXPRESSAO, TipoOperacao::ELEMENTO,
          TipoOperacao::ELEMENTOS_DESVIO, TipoOperacao::ATRIBUI_ELEMENTO, TipoOperacao::LACO_ATRIBUI,
          TipoOperacao::LACO_TROCA, TipoOperacao::CHAMADA, TipoOperacao::EMPILHA_REAL, TipoOperacao::ARITMETICA_REAL,
          TipoOperacao::ATRIBUI_REAL, TipoOperacao::CAMPO, TipoOperacao::NOVO_PONTEIRO, TipoOperacao::EXPRESSAO_REAL})
        EXPECT_GT(vistas[tipo], 0) << "operação " << static_cast<int>(tipo);
}

INSTANTIATE_TEST_SUITE_P(FixturesEExemplos, EfeitosDoPrograma, ::testing::ValuesIn(programasComExpectativa()),
                         nomeDoPrograma);

}  // namespace
}  // namespace tabulix::teste
