// The fast loop: runs the operations of TraducaoRapida, dispatched by
// computed goto (a switch where the compiler has no label addresses), with
// sp, fp and the memory's pointer and size held in locals. Each handler's
// body is a macro of ExecucaoRapidaCorpos.h; a family's handlers by operator
// and by the operands' forms are one body with those fixed, and
// RotulosRapidos.cpp chooses each operation's handler once, by its shape.
//
// Every operation checks first and commits after (see TraducaoRapida.h):
// when a check fails, `falha` writes the registers back and the operation's
// first instruction runs through the reference step (laco), which raises the
// error, grows the memory or does the rare work; the loop then goes on at
// the operation of the new pc. The run finishes on the reference loop when
// pc reaches no instruction start.
//
// A slice of step-by-step execution that runs to the marked lines translates
// them as PARADA operations, which end the run of this loop; the reference
// loop that finishes such a slice stops at them as well.
//
// The external requests (Ctrl+C, the graphics window's break) are looked at
// on backward jumps, on calls and after reference steps, the graphics window
// itself once every so many looks (SondaPedidos); the reference step looks at
// them before each instruction it runs.
#include "vm/Interpretador.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"
#include "comum/Limites.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/DivisaoConstante.h"
#include "vm/EstadoExecucao.h"
#include "vm/ExecucaoRapidaCadeias.h"
#include "vm/ExecucaoRapidaCorpos.h"
#include "vm/ExecucaoRapidaInteiros.h"
#include "vm/ExecucaoRapidaReais.h"
#include "vm/LacosRapidos.h"
#include "vm/RegrasCadeias.h"
#include "vm/RotulosRapidos.h"
#include "comum/RegrasInteiros.h"
#include "vm/TraducaoRapida.h"
#include "vm/TraducaoRapidaCadeias.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace tabulix {

namespace {


// How a FOR step's handler checks its room above sp: REGISTRO, the count in
// its record; CONSTANTE, ALCANCE_PASSO words (a handler bound only to a step
// whose count it is).
enum class ConferenciaPasso : uint8_t { REGISTRO, CONSTANTE };

}  // namespace

void Interpretador::executaRapido() {
    // The slices of a stepped run to the same marked lines share one
    // translation: the code words never change.
    const bool novaTraducao = !formaRapida || !formaRapida->traduzidaCom(linhasMarcadas);
    if (novaTraducao) {
        formaRapida = std::make_unique<TraducaoRapida>(
            std::span<const int32_t>(memoria.data(), static_cast<size_t>(tamanhoCodigo)), linhasMarcadas);
        // The names of the fused calls, registered once: a call pushes an index.
        formaRapida->registraNomes([this](const std::string& nome) { return escopos.registraNome(nome); });
    }
    TraducaoRapida& traducao = *formaRapida;
    const OperacaoRapida* const operacoes = traducao.getOperacoes().data();
    const int64_t inicioDados = tamanhoCodigo;

    int32_t* mem = memoria.data();
    int64_t tam = static_cast<int64_t>(memoria.size());
    int32_t spr = sp;
    int32_t fpr = fp;
    const OperacaoRapida* op = nullptr;
    SondaPedidos sonda;

#if TABULIX_DESPACHO_COMPUTADO
    // Each operation holds its handler, chosen once by its shape (RotulosRapidos.h).
    static const RotulosRapidos rotulos = {
        .porTipo = {TABULIX_OPERACOES_RAPIDAS(TABULIX_ROTULO)},
        .binaria = TABULIX_POR_OPERADOR(BINARIA),
        .desvio = TABULIX_POR_OPERADOR(DESVIO),
        .elementosDesvio = TABULIX_POR_OPERADOR(ELEMENTOS_DESVIO),
        .desvioBinario = {TABULIX_DESVIO_BINARIO(L, L), TABULIX_DESVIO_BINARIO(L, C), TABULIX_DESVIO_BINARIO(C, L),
                          TABULIX_DESVIO_BINARIO(C, C)},
        .atribuiBinaria = TABULIX_POR_OPERADOR(ATRIBUI_BINARIA),
        .atribuiBinaria2 = TABULIX_POR_OPERADOR(ATRIBUI_BINARIA2),
        .binariaFormas = TABULIX_POR_FORMA_PILHA(BINARIA),
        .desvioFormas = TABULIX_POR_FORMA_PILHA(DESVIO),
        .desvioAdianteFormas = TABULIX_POR_FORMA_PILHA(DESVIO_ADIANTE),
        .desvioEntradaFormas = TABULIX_POR_FORMA(DESVIO_ENTRADA),
        .atribuiBinariaFormas = TABULIX_POR_FORMA(ATRIBUI_BINARIA),
        .atribuiBinaria2Formas = TABULIX_POR_FORMA(ATRIBUI_BINARIA2),
        .atribuiBinaria2SomaFormas = TABULIX_POR_FORMA(ATRIBUI_BINARIA2_SOMA),
        .passoFor = {TABULIX_FORMAS_RAPIDAS(TABULIX_ROTULO_PASSO_FOR, PASSO_FOR)},
        .passoForCabeca = {TABULIX_FORMAS_RAPIDAS(TABULIX_ROTULO_PASSO_FOR, PASSO_FOR_CABECA)},
        .elemento = {&&rotulo_ELEMENTO_ES, &&rotulo_ELEMENTO_EA, &&rotulo_ELEMENTO_VS, &&rotulo_ELEMENTO_VA,
                     &&rotulo_ELEMENTO_RS, &&rotulo_ELEMENTO_RA},
        .atribuiElemento = {{&&rotulo_ATRIBUI_ELEMENTO_0_0, &&rotulo_ATRIBUI_ELEMENTO_0_1, &&rotulo_ATRIBUI_ELEMENTO_0_2},
                            {&&rotulo_ATRIBUI_ELEMENTO_1_0, &&rotulo_ATRIBUI_ELEMENTO_1_1, &&rotulo_ATRIBUI_ELEMENTO_1_2}},
        .elementosPasso = &&rotulo_ELEMENTOS_PASSO_LACO,
        .expressoesSeguidas = &&rotulo_EXPRESSOES_SEGUIDAS,
        .lacoInteiro = &&rotulo_LACO_INTEIRO_PASSES,
        .condicaoPasso = &&rotulo_CONDICAO_PASSO,
        .lacoBinaria = &&rotulo_LACO_BINARIA_PASSES,
        .elementoDesvio = {{&&rotulo_ELEMENTO_DESVIO_1L, &&rotulo_ELEMENTO_DESVIO_1C},
                           {&&rotulo_ELEMENTO_DESVIO_2L, &&rotulo_ELEMENTO_DESVIO_2C}},
        .elementoDesvioValor = &&rotulo_ELEMENTO_DESVIO_0,
        .desvioCurto = {TABULIX_FORMAS_RAPIDAS(TABULIX_DESVIO_CURTO)},
        .atribuiBinariaVolta = {&&rotulo_ATRIBUI_BINARIA_VOLTA_ADD, &&rotulo_ATRIBUI_BINARIA_VOLTA_SUBTRACT},
        .binariaChamada = {TABULIX_CHAMADA(rotulo_BINARIA_CHAMADA_QUALQUER),
                           TABULIX_CHAMADA(rotulo_BINARIA_CHAMADA_LC_SUBTRACT),
                           TABULIX_CHAMADA(rotulo_BINARIA_CHAMADA_LC_ADD)},
        .chamada = TABULIX_CHAMADA(rotulo_CHAMADA),
        .retornoFunc = {&&rotulo_RETORNO_FUNC, &&rotulo_RETORNO_FUNC_PALAVRA},
        .atribuiPilhaSeguida = {&&rotulo_BINARIA_ATRIBUI_PILHA, TABULIX_RETORNOS(), TABULIX_RETORNOS(_PALAVRA)},
        .empilhaChamada = TABULIX_NIVEIS(rotulo_ARGUMENTOS_E_0),
        .binariaEmpilhaChamada = TABULIX_ARGUMENTOS(BE),
        .empilhaBinariaChamada = TABULIX_ARGUMENTOS(EB),
        .gotoRetorno = {&&rotulo_GOTO_RETORNO_PROC, &&rotulo_GOTO_RETORNO_FUNC, &&rotulo_GOTO_RETORNO_FUNC_PALAVRA},
        .atribuiExterna = {{TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_FORMA, ATRIBUI_EXTERNA, L)},
                           {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_FORMA, ATRIBUI_EXTERNA, C)}},
        .somaAtribuiPilha = {&&rotulo_SOMA_ATRIBUI_PILHA, &&rotulo_SOMA_ATRIBUI_PILHA_RETORNO,
                             &&rotulo_SOMA_ATRIBUI_PILHA_RETORNO_PALAVRA},
    };
    if (novaTraducao)
        traducao.vinculaRotulos([operacoes](const OperacaoRapida& o) { return escolheRotulo(rotulos, o, operacoes); });
#endif

    {
        const int32_t inicio = traducao.indiceDoPc(pc);
        if (inicio < 0) {
            terminaNaReferencia();
            return;
        }
        op = operacoes + inicio;
    }
    DESPACHA();

#if !TABULIX_DESPACHO_COMPUTADO
despacho:
    switch (op->tipo) {
#endif

    CASO(REFERENCIA) goto falha;

    CASO(LINHA) {
        linhaAtual = op->linha;
        SEGUE(op->seguinte);
    }

    // A marked line: the slice ends with pc on the line's first instruction.
    CASO(PARADA) {
        linhaAtual = op->linha;
        pc = operacoes[op->seguinte].pc;
        sp = spr;
        fp = fpr;
        return;
    }

    CASO(GOTO) {
        EXIGE(op->alvo >= 0);
        if (op->volta) ATENDE();
        COMPROMETE_LINHA();
        SEGUE(op->alvo);
    }

    CASO(DO) CORPO_DO

    CASO(EMPILHA) CORPO_EMPILHA(VALOR)

    CASO(NEGA) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        COMPROMETE_LINHA();
        mem[spr] = mem[spr] == 0;
        SEGUE(op->seguinte);
    }

    CASO(EMPILHA_VARIOS) CORPO_EMPILHA_VARIOS

    CASO(EMPILHA_ENDERECO) CORPO_EMPILHA(ENDERECO)

    CASO(VAL) CORPO_VAL

    CASO(CARREGA_BLOCO) CORPO_CARREGA_BLOCO
    CASO(ATRIBUI_BLOCO) CORPO_ATRIBUI_BLOCO

    CASO(ATRIBUI_PILHA) CORPO_ATRIBUI_PILHA(SEGUE(op->seguinte))

    CASO(ATRIBUI_OPERANDO) CORPO_ATRIBUI_OPERANDO

    CASO(BINARIA) CORPO_BINARIA(op->operador, op->pilha, op->a.forma, op->b.forma)
    CASOS_POR_OPERADOR(BINARIA)
    CASOS_POR_FORMA_PILHA(BINARIA)

    CASO(DESVIO) CORPO_DESVIO(op->operador, op->pilha, op->a.forma, op->b.forma)
    CASOS_POR_OPERADOR(DESVIO)
    CASOS_POR_FORMA_PILHA(DESVIO)
    CASOS_POR_FORMA_PILHA(DESVIO_ADIANTE)
    // Run by the switch and for the forms without a handler of their own, it checks its room.
    CASO(DESVIO_ENTRADA) CORPO_DESVIO(op->operador, op->pilha, op->a.forma, op->b.forma)

    CASO(DESVIO_BINARIO) CORPO_DESVIO_BINARIO(op->operador, op->a.forma, op->b.forma, op->c.forma)
#if TABULIX_DESPACHO_COMPUTADO
    CASOS_DESVIO_BINARIO(L, L) CASOS_DESVIO_BINARIO(L, C) CASOS_DESVIO_BINARIO(C, L) CASOS_DESVIO_BINARIO(C, C)
#endif
    CASOS_POR_FORMA(DESVIO_ENTRADA)

    CASO(DESVIO_CURTO) CORPO_DESVIO_CURTO(op->operador, op->a.forma, op->b.forma)
#if TABULIX_DESPACHO_COMPUTADO
    TABULIX_FORMAS_RAPIDAS(CASOS_DESVIO_CURTO)
#endif

    CASO(ATRIBUI) CORPO_ATRIBUI(SEGUE(op->seguinte))

    // A LACO_BINARIA entered where its loop cannot run is the assignment alone.
    CASO(LACO_BINARIA)
    CASO(ATRIBUI_BINARIA) CORPO_ATRIBUI_BINARIA(op->operador, op->a.forma, op->b.forma, op->c.forma)
    CASOS_POR_OPERADOR(ATRIBUI_BINARIA)
    CASOS_POR_FORMA(ATRIBUI_BINARIA)
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_ATRIBUI_BINARIA_VOLTA_ADD:
    CORPO_ATRIBUI_BINARIA_CAUDA(OperadorRapido::ADD, FormaOperando::LOCAL, FormaOperando::LOCAL,
                                FormaOperando::CONSTANTE, SALTA_DEPOIS())
    rotulo_ATRIBUI_BINARIA_VOLTA_SUBTRACT:
    CORPO_ATRIBUI_BINARIA_CAUDA(OperadorRapido::SUBTRACT, FormaOperando::LOCAL, FormaOperando::LOCAL,
                                FormaOperando::CONSTANTE, SALTA_DEPOIS())
#endif

    CASO(LACO_BINARIA2)
    CASO(ATRIBUI_BINARIA2) CORPO_ATRIBUI_BINARIA2(op->operador, op->c.forma, terceiro.forma, false)
    CASOS_POR_OPERADOR(ATRIBUI_BINARIA2)
    CASOS_POR_FORMA(ATRIBUI_BINARIA2)
    CASOS_POR_FORMA(ATRIBUI_BINARIA2_SOMA)

    CASO(ATRIBUI_BINARIA_ESQUERDA) CORPO_ATRIBUI_BINARIA_ESQUERDA

    CASO(INCREMENTA) CORPO_INCREMENTA

    CASO(PASSO_FOR) CORPO_PASSO_FOR(op->a.forma, op->b.forma, op->c.forma, false, ConferenciaPasso::REGISTRO)
    CASOS_POR_FORMA(PASSO_FOR)
    // A LACO_PARA entered where its loop cannot run is the step alone.
    CASO(PASSO_FOR_CABECA) CORPO_PASSO_FOR(op->a.forma, op->b.forma, FormaOperando::LOCAL, true, ConferenciaPasso::REGISTRO)
    CASOS_POR_FORMA(PASSO_FOR_CABECA)

    CASO(ELEMENTO) CORPO_ELEMENTO(op->a.forma, op->b.forma, op->carrega, op->c.forma == FormaOperando::CONSTANTE)
    CASOS_ELEMENTO()

    CASO(ELEMENTOS_PASSO)
    CASO(ELEMENTOS_DESVIO) CORPO_ELEMENTOS_DESVIO(operacoes[operacoes[op->seguinte].seguinte].operador)
    CASOS_POR_OPERADOR(ELEMENTOS_DESVIO)

    CASO(ELEMENTO_DESVIO) {
        if (op->pilha == 0) CORPO_ELEMENTO_DESVIO_VALOR
        CORPO_ELEMENTO_DESVIO(op->pilha, op->c.forma)
    }
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_ELEMENTO_DESVIO_0: CORPO_ELEMENTO_DESVIO_VALOR
    rotulo_ELEMENTO_DESVIO_1L: CORPO_ELEMENTO_DESVIO(1, FormaOperando::LOCAL)
    rotulo_ELEMENTO_DESVIO_1C: CORPO_ELEMENTO_DESVIO(1, FormaOperando::CONSTANTE)
    rotulo_ELEMENTO_DESVIO_2L: CORPO_ELEMENTO_DESVIO(2, FormaOperando::LOCAL)
    rotulo_ELEMENTO_DESVIO_2C: CORPO_ELEMENTO_DESVIO(2, FormaOperando::CONSTANTE)
#endif

#if TABULIX_DESPACHO_COMPUTADO
    rotulo_ELEMENTOS_PASSO_LACO: CORPO_ELEMENTOS_PASSO_LACO

    rotulo_LACO_INTEIRO_PASSES: CORPO_LACO_INTEIRO_PASSES

    rotulo_CONDICAO_PASSO: CORPO_CONDICAO_PASSO

    rotulo_LACO_BINARIA_PASSES: CORPO_LACO_BINARIA_PASSES
#endif

    CASO(ATRIBUI_ELEMENTO) CORPO_ATRIBUI_ELEMENTO(op->carrega, op->pilha)
#if TABULIX_DESPACHO_COMPUTADO
    CASO_ATRIBUI_ELEMENTO(0, 0) CASO_ATRIBUI_ELEMENTO(0, 1) CASO_ATRIBUI_ELEMENTO(0, 2)
    CASO_ATRIBUI_ELEMENTO(1, 0) CASO_ATRIBUI_ELEMENTO(1, 1) CASO_ATRIBUI_ELEMENTO(1, 2)
#endif

    CASO(CHAMADA) CORPO_CHAMADA(-1, op->y >= 0, true)
#if TABULIX_DESPACHO_COMPUTADO
    // A fused call from the frame itself (NIVEL0) or from a frame of the
    // same level, a recursion (NIVEL1).
    rotulo_CHAMADA_NIVEL0: CORPO_CHAMADA(0, true, true)
    rotulo_CHAMADA_NIVEL1: CORPO_CHAMADA(1, true, true)
#endif

    CASO(RETORNO_PROC) CORPO_RETORNO_PROC

    CASO(RETORNO_FUNC) CORPO_RETORNO_FUNC(op->y)
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_RETORNO_FUNC_PALAVRA: CORPO_RETORNO_FUNC(1)
#endif

#if TABULIX_DESPACHO_COMPUTADO
    CASOS_BINARIA_CHAMADA(QUALQUER, op->operador, op->a.forma, op->b.forma)
    CASOS_BINARIA_CHAMADA(LC_SUBTRACT, OperadorRapido::SUBTRACT, FormaOperando::LOCAL, FormaOperando::CONSTANTE)
    CASOS_BINARIA_CHAMADA(LC_ADD, OperadorRapido::ADD, FormaOperando::LOCAL, FormaOperando::CONSTANTE)
    // `f := g(..) + h(..)` and the like, perhaps the function's last statement.
    rotulo_BINARIA_ATRIBUI_PILHA:
    CORPO_BINARIA_CAUDA(op->operador, 2, FormaOperando::PILHA, FormaOperando::PILHA,
                        PARA_SEGUINTE(rotulo_ATRIBUI_PILHA))
    CASOS_RETORNO_ENCADEADO()
    CASOS_RETORNO_ENCADEADO(_PALAVRA)
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA, rotulo_ATRIBUI_PILHA)
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA_RETORNO, rotulo_ATRIBUI_PILHA_RETORNO)
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA_RETORNO_PALAVRA, rotulo_ATRIBUI_PILHA_RETORNO_PALAVRA)
#endif

#if TABULIX_DESPACHO_COMPUTADO
    CASOS_ARGUMENTOS(E, 0, VALORES_EMPILHA(op, valores, n), (void)0, true)
    CASOS_ARGUMENTOS_BINARIA(0, (op->tipo == TipoOperacao::BINARIA ? op : segunda)->operador,
                             (op->tipo == TipoOperacao::BINARIA ? op : segunda)->b.forma)
    CASOS_ARGUMENTOS_BINARIA(1, OperadorRapido::SUBTRACT, FormaOperando::CONSTANTE)
    CASOS_ARGUMENTOS_BINARIA(2, OperadorRapido::ADD, FormaOperando::CONSTANTE)

    rotulo_GOTO_RETORNO_PROC: GOTO_RETORNO(rotulo_RETORNO_PROC)
    rotulo_GOTO_RETORNO_FUNC: GOTO_RETORNO(rotulo_RETORNO_FUNC)
    rotulo_GOTO_RETORNO_FUNC_PALAVRA: GOTO_RETORNO(rotulo_RETORNO_FUNC_PALAVRA)

    TABULIX_OPERADORES_RAPIDOS(CASO_ATRIBUI_EXTERNA, L)
    TABULIX_OPERADORES_RAPIDOS(CASO_ATRIBUI_EXTERNA, C)
#endif

    CASO(EMPILHA_REAL) CORPO_EMPILHA_REAL

    CASO(ARITMETICA_REAL) CORPO_ARITMETICA_REAL

    CASO(COMPARACAO_REAL) CORPO_COMPARACAO_REAL

    CASO(ATRIBUI_REAL) CORPO_ATRIBUI_REAL

    CASO(RAIZ_REAL) CORPO_RAIZ_REAL

    // The steps write the stack's words as the statement's instructions
    // would; only the last one changes a variable.
    CASO(EXPRESSAO_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        EXIGE(executaPassosReais(traducao.getPassosReais().data() + op->x, op->y, mem, tam, spr, fpr, inicioDados,
                                 traducao.getPassosInteiros().data()));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    // A real condition: its steps leave its word at sp + 1 for the DO to pop.
    CASO(DESVIO_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        EXIGE(executaPassosReais(traducao.getPassosReais().data() + op->x, op->y, mem, tam, spr, fpr, inicioDados,
                                 traducao.getPassosInteiros().data()));
        SEGUE_CONDICAO(-1);
    }

    // An integer statement, whose steps store the variable last, or a
    // condition, whose steps leave it at sp + 1 for its DO to pop. A
    // LACO_INTEIRO entered where its loop cannot run is the statement alone.
    CASO(LACO_INTEIRO)
    CASO(EXPRESSAO_INTEIRA)
    CASO(DESVIO_INTEIRO) CORPO_PASSOS_INTEIROS
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_EXPRESSOES_SEGUIDAS: CORPO_EXPRESSOES_SEGUIDAS
#endif

    CASO(DUPLICA) CORPO_DUPLICA

    CASO(INDICE) CORPO_INDICE

    CASO(POSICAO_VETOR) CORPO_POSICAO_VETOR

    CASO(ELEMENTO_MATRIZ) CORPO_ELEMENTO_MATRIZ

    CASO(CAMPO) CORPO_CAMPO

    // The cap and the addresses left are checked before the block is taken.
    CASO(NOVO_PONTEIRO) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && cabeMemoriaDinamica(op->x));
        COMPROMETE_LINHA();
        mem[++spr] = memoriaDinamica.aloca(std::max(op->x, 0));
        SEGUE(op->seguinte);
    }

    CASO(LIBERA_PONTEIRO) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        COMPROMETE_LINHA();
        memoriaDinamica.libera(mem[spr]);
        --spr;
        SEGUE(op->seguinte);
    }

    CASO(CADEIA_CONSTANTE) CORPO_CADEIA_CONSTANTE

    CASO(CARREGA_CADEIA) CORPO_CARREGA_CADEIA

    CASO(ANEXA_PILHA) CORPO_ANEXA_PILHA
#if !TABULIX_DESPACHO_COMPUTADO
        [[fallthrough]];
#endif
    CASO(CONCATENA) CORPO_CONCATENA

    CASO(ATRIBUI_CADEIA) CORPO_ATRIBUI_CADEIA

    CASO(COMPRIMENTO) CORPO_COMPRIMENTO

    CASO(POSICAO) CORPO_POSICAO

    CASO(COPIA) CORPO_COPIA

    // The other string routines, in one call (TraducaoRapidaCadeias.cpp).
    CASO(ROTINA_CADEIA) {
        EXIGE(rotinaCadeia(*op, mem, inicioDados, tam, spr));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    CASO(DESVIO_ENCADEADO) CORPO_DESVIO_ENCADEADO

    // s := s + c, s := s + t (ExecucaoRapidaCadeias.cpp).
    CASO(ANEXA_CADEIA) {
        EXIGE(anexaCadeia(*op, traducao.getPassosInteiros().data(), mem, inicioDados, tam, spr, fpr));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    CASO(LACO_PARA)
    CORPO_PASSO_FOR_CORPO(op->a.forma, op->b.forma, FormaOperando::LOCAL, true, ConferenciaPasso::REGISTRO,
                          ENTRA_LACO_PARA())
    CASO(LACO_REPITA) CORPO_LACO_REPITA
    CASO(LACO_ENQUANTO) {
        EXIGE(op->alvo >= 0);
        ATENDE();
        COMPROMETE_LINHA();
        ENTRA_LACO_VOLTA();
    }

    // FEOF and FEOLN, and the READARQ of a char, on the file the list
    // remembers (InterpretadorArquivos.cpp); another file, or a target
    // outside the static memory, through the reference step.
    CASO(FIM_ARQUIVO) {
        const int32_t topo = fimArquivoRapido(op->x != 0, inicioDados, spr);
        EXIGE(topo >= 0);
        COMPROMETE_LINHA();
        spr = topo;
        SEGUE(op->seguinte);
    }
    CASO(LE_CARACTERE) {
        EXIGE(GRAVAVEL(int64_t{spr} - 1, 2));
        EXIGE(leCaractereRapido(mem[spr - 1], mem[spr], op->x == fimLinhaLeitura::TERMINAR, inicioDados));
        COMPROMETE_LINHA();
        spr -= 2;
        SEGUE(op->seguinte);
    }

    CASO(INCREMENTA_FAIXA) CORPO_INCREMENTA_FAIXA

#if !TABULIX_DESPACHO_COMPUTADO
    }
#endif

falha:
    // The operation's first instruction through the reference step.
    if (op->tipo != TipoOperacao::REFERENCIA) ++quedasFormaRapida;
    pc = op->pc;
    sp = spr;
    fp = fpr;
    laco<Parada::UMA_INSTRUCAO>();
    if (!execucaoEmCurso()) return;
    if (sonda.aSeguir() && atendePedidosExternos()) return;
    {
        const int32_t seguinte = traducao.indiceDoPc(pc);
        if (seguinte < 0) {
            terminaNaReferencia();
            return;
        }
        mem = memoria.data();
        tam = static_cast<int64_t>(memoria.size());
        spr = sp;
        fpr = fp;
        SEGUE(seguinte);
    }

}

}  // namespace tabulix
