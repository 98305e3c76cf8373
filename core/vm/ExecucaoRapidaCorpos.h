// The bodies of the fast loop's handlers (ExecucaoRapida.cpp), as macros.
// A handler ends in a computed goto to the next operation's handler, in a
// jump to the loop's `falha` (a check failed: the operation's first
// instruction goes to the reference step) or in a return from the loop, none
// of which a function it called could do; so each body is expanded in
// Interpretador::executaRapido, whose locals and labels it names: mem, tam,
// inicioDados, spr, fpr, op, operacoes, traducao, sonda, falha and the
// handlers' labels. A family's handlers by operator and by the operands'
// forms are one body with those fixed at compile time. ExecucaoRapida.cpp
// alone includes this file.
#pragma once

#include "vm/AreaDados.h"
#include "vm/LacosRapidos.h"

// Reads the word at an address of the static memory, or gives up.
#define LE(endereco, destino)                                                    \
    do {                                                                         \
        const int64_t e_ = (endereco);                                           \
        if (static_cast<uint64_t>(e_) >= static_cast<uint64_t>(tam)) goto falha; \
        (destino) = mem[e_];                                                     \
    } while (0)

// The n words from the address lie in the data area (AreaDados.h).
#define GRAVAVEL(endereco, n) TABULIX_NA_AREA_DADOS(int64_t{endereco}, int64_t{endereco} + (n), inicioDados, tam)
#define EXIGE(condicao) \
    do {                \
        if (!(condicao)) goto falha; \
    } while (0)

// The base of the frame k static links up from fp.
#define BASE_NIVEL(o, base, forma)                                             \
    do {                                                                       \
        (base) = fpr;                                                          \
        if ((forma) == FormaOperando::NIVEL)                                   \
            for (uint8_t n_ = (o).niveis; n_ > 0; --n_) LE((base), (base));    \
    } while (0)

// VAR k d: the variable's address (wrapping, as the reference computes it),
// `forma` being LOCAL or NIVEL.
#define ENDERECO_FORMA(o, destino, forma)  \
    do {                                   \
        int32_t b_;                        \
        BASE_NIVEL((o), b_, (forma));      \
        (destino) = soma32(b_, (o).valor); \
    } while (0)

#define ENDERECO(o, destino) ENDERECO_FORMA((o), (destino), (o).forma)

// A value operand: a local's word (the frequent case), a constant or an outer
// variable's word; `forma` is the operand's form, fixed at compile time in
// the handlers specialised by form.
#define VALOR_FORMA(o, destino, forma)                   \
    do {                                                  \
        if ((forma) == FormaOperando::LOCAL) {            \
            LE(soma32(fpr, (o).valor), (destino));        \
        } else if ((forma) == FormaOperando::CONSTANTE) { \
            (destino) = (o).valor;                        \
        } else {                                          \
            int32_t a_;                                   \
            ENDERECO((o), a_);                            \
            LE(a_, (destino));                            \
        }                                                 \
    } while (0)

#define VALOR(o, destino) VALOR_FORMA((o), (destino), (o).forma)

// The two operands of BINARIA and DESVIO: `pilha` of them on the stack,
// the left one's word at base; the room from base checked unless the
// operation was entered with its room checked (DESVIO_ENTRADA).
#define OPERANDOS_BINARIOS(base, e, d, pilha, formaA, formaB) \
    OPERANDOS_BINARIOS_CONFERE(base, e, d, pilha, formaA, formaB, true)

#define OPERANDOS_BINARIOS_CONFERE(base, e, d, pilha, formaA, formaB, confere) \
    do {                                                      \
        if (confere) EXIGE(GRAVAVEL(base, op->alcance));      \
        if ((pilha) == 0) {                                   \
            VALOR_FORMA(op->a, (e), (formaA));                \
            VALOR_FORMA(op->b, (d), (formaB));                \
        } else if ((pilha) == 1) {                            \
            (e) = mem[spr];                                   \
            VALOR_FORMA(op->b, (d), (formaB));                \
        } else {                                              \
            (e) = mem[spr - 1];                               \
            (d) = mem[spr];                                   \
        }                                                     \
    } while (0)

// The word a pointer reaches: a static word (writable: above the code) or a
// word of a live heap block; nil and a freed block go to the reference step.
#define PALAVRA_APONTADA(endereco, celula, gravavel)                          \
    do {                                                                       \
        const int32_t ea_ = (endereco);                                        \
        if (ea_ < 0) {                                                         \
            (celula) = memoriaDinamica.palavra(ea_);                           \
            EXIGE((celula) != nullptr);                                        \
        } else {                                                               \
            EXIGE(ea_ != 0 && ((gravavel) ? GRAVAVEL(ea_, 1) : ea_ < tam));   \
            (celula) = mem + ea_;                                              \
        }                                                                      \
    } while (0)

#define CALCULA(operador, e, d, r) EXIGE(comparaOuCalcula((operador), (e), (d), (r)))
#define COMPROMETE_LINHA() \
    do {                   \
        if (op->linha >= 0) linhaAtual = op->linha; \
    } while (0)

// Acts on an external request before a backward jump or a call: the run may stop at op.
#define ATENDE()                                    \
    do {                                            \
        if (sonda.pendente()) [[unlikely]] {        \
            pc = op->pc;                            \
            sp = spr;                               \
            fp = fpr;                               \
            if (atendePedidosExternos()) return;    \
        }                                           \
    } while (0)

// The operation at the return address of the frame at fpr, or gives up (no
// instruction starts there): traducao.indiceDoPc, whose table has an entry
// for each word of the code, below inicioDados.
#define OPERACAO_RETORNO(destino)                                                          \
    do {                                                                                   \
        const int64_t r_ = mem[fpr + 2];                                                   \
        EXIGE(static_cast<uint64_t>(r_) < static_cast<uint64_t>(inicioDados));             \
        (destino) = traducao.getIndice()[r_];                                              \
        EXIGE((destino) >= 0);                                                             \
    } while (0)

#define SEGUE(indice)              \
    do {                           \
        op = operacoes + (indice); \
        DESPACHA();                \
    } while (0)

// The branch of a condition whose steps left its word at sp + 1, as its DO
// takes it: to alvo unless the word is 1 (requests attended to on the way
// back), on to the next operation otherwise; then at the line the steps
// last marked, when they marked one (linha >= 0).
#define SEGUE_CONDICAO(linha)                       \
    do {                                            \
        const bool desvia_ = mem[spr + 1] != 1;     \
        if (desvia_) {                              \
            EXIGE(op->alvo >= 0);                   \
            if (op->volta) ATENDE();                \
        }                                           \
        COMPROMETE_LINHA();                         \
        if ((linha) >= 0) linhaAtual = (linha);     \
        SEGUE(desvia_ ? op->alvo : op->seguinte);   \
    } while (0)

// The entries of the loop's table of handlers (RotulosRapidos.h): the
// two-operand kinds get one per operator, and the frequent ones one per
// operator and operands' forms, so neither is decoded at run time.
#define TABULIX_ROTULO(nome) &&rotulo_##nome,
#define TABULIX_ROTULO_OPERADOR(o, tipo) &&rotulo_##tipo##_##o,
#define TABULIX_POR_OPERADOR(tipo) {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_OPERADOR, tipo)}
#define TABULIX_ROTULO_FORMA(o, tipo, f) &&rotulo_##tipo##_##f##_##o,
#define TABULIX_LINHA_FORMA(f, fa, fb, tipo) {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_FORMA, tipo, f)},
#define TABULIX_POR_FORMA(tipo) {TABULIX_FORMAS_RAPIDAS(TABULIX_LINHA_FORMA, tipo)}
#define TABULIX_POR_FORMA_PILHA(tipo) \
    {TABULIX_FORMAS_RAPIDAS(TABULIX_LINHA_FORMA, tipo) TABULIX_FORMAS_PILHA(TABULIX_LINHA_FORMA, tipo)}

#define TABULIX_DESVIO_BINARIO(fb, fc)                                                                       \
    {&&rotulo_DESVIO_BINARIO_##fb##fc##_ADD, &&rotulo_DESVIO_BINARIO_##fb##fc##_SUBTRACT,                    \
     &&rotulo_DESVIO_BINARIO_##fb##fc##_MULTIPLY, &&rotulo_DESVIO_BINARIO_##fb##fc##_DIV,                    \
     &&rotulo_DESVIO_BINARIO_##fb##fc##_MOD}

#define TABULIX_ROTULO_PASSO_FOR(f, fa, fb, tipo) &&rotulo_##tipo##_##f,
#define TABULIX_ROTULO_DESVIO_CURTO(o, f) &&rotulo_DESVIO_CURTO_##f##_##o,
#define TABULIX_DESVIO_CURTO(f, fa, fb) {TABULIX_COMPARACOES_RAPIDAS(TABULIX_ROTULO_DESVIO_CURTO, f)},
#define TABULIX_CHAMADA(prefixo) {&&prefixo, &&prefixo##_NIVEL0, &&prefixo##_NIVEL1}
#define TABULIX_RETORNOS(sufixo)                                                                 \
    &&rotulo_BINARIA_ATRIBUI_PILHA_RETORNO##sufixo, &&rotulo_ATRIBUI_PILHA_RETORNO##sufixo,      \
        &&rotulo_ATRIBUI_RETORNO##sufixo, &&rotulo_ATRIBUI_RETORNO_LL##sufixo, &&rotulo_ATRIBUI_RETORNO_LC##sufixo

#define TABULIX_NIVEIS(prefixo) {&&prefixo##_NIVEL0, &&prefixo##_NIVEL1}
#define TABULIX_ARGUMENTOS(ordem)                                                                        \
    {TABULIX_NIVEIS(rotulo_ARGUMENTOS_##ordem##_0), TABULIX_NIVEIS(rotulo_ARGUMENTOS_##ordem##_1),       \
     TABULIX_NIVEIS(rotulo_ARGUMENTOS_##ordem##_2)}

// The dispatch: a computed goto to the operation's handler, each handler a
// label; or, where the compiler has no label addresses, a switch.
#if TABULIX_DESPACHO_COMPUTADO
#define DESPACHA() goto* op->rotulo
#define CASO(nome) rotulo_##nome:
// The handler of kind `tipo` with the operator fixed at compile time.
#define CASOS_POR_OPERADOR(tipo) TABULIX_OPERADORES_RAPIDOS(CASO_##tipo)
#define CASO_BINARIA(o) rotulo_BINARIA_##o: CORPO_BINARIA(OperadorRapido::o, op->pilha, op->a.forma, op->b.forma)
#define CASO_DESVIO(o) rotulo_DESVIO_##o: CORPO_DESVIO(OperadorRapido::o, op->pilha, op->a.forma, op->b.forma)
#define CASO_ELEMENTOS_DESVIO(o) rotulo_ELEMENTOS_DESVIO_##o: CORPO_ELEMENTOS_DESVIO(OperadorRapido::o)
#define TABULIX_FORMA_L FormaOperando::LOCAL
#define TABULIX_FORMA_C FormaOperando::CONSTANTE
#define CASO_DESVIO_BINARIO(fb, fc, o)                                                                     \
    rotulo_DESVIO_BINARIO_##fb##fc##_##o: CORPO_DESVIO_BINARIO(OperadorRapido::o, FormaOperando::LOCAL,   \
                                                               TABULIX_FORMA_##fb, TABULIX_FORMA_##fc)
#define CASOS_DESVIO_BINARIO(fb, fc)                                                                       \
    CASO_DESVIO_BINARIO(fb, fc, ADD) CASO_DESVIO_BINARIO(fb, fc, SUBTRACT) CASO_DESVIO_BINARIO(fb, fc, MULTIPLY) \
    CASO_DESVIO_BINARIO(fb, fc, DIV) CASO_DESVIO_BINARIO(fb, fc, MOD)
#define CASO_ATRIBUI_BINARIA(o) rotulo_ATRIBUI_BINARIA_##o: CORPO_ATRIBUI_BINARIA(OperadorRapido::o, op->a.forma, op->b.forma, op->c.forma)
#define CASO_ATRIBUI_BINARIA2(o) \
    rotulo_ATRIBUI_BINARIA2_##o: CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, op->c.forma, terceiro.forma, false)
#define CASO_ELEMENTO(nome, carrega, ajusta) \
    rotulo_ELEMENTO_##nome: CORPO_ELEMENTO(FormaOperando::LOCAL, FormaOperando::LOCAL, carrega, ajusta)
#define CASOS_ELEMENTO() \
    CASO_ELEMENTO(ES, 0, false) CASO_ELEMENTO(EA, 0, true) CASO_ELEMENTO(VS, 1, false) CASO_ELEMENTO(VA, 1, true) \
    CASO_ELEMENTO(RS, 2, false) CASO_ELEMENTO(RA, 2, true)
// The handlers of kind `tipo` with the operator and the operands' forms fixed.
#define CASOS_POR_FORMA(tipo) TABULIX_FORMAS_RAPIDAS(CASOS_FORMA_##tipo, tipo)
#define CASOS_FORMA_DESVIO CASOS_FORMA
#define CASOS_FORMA_DESVIO_ADIANTE CASOS_FORMA
#define CASOS_FORMA_DESVIO_ENTRADA CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA2 CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA2_SOMA CASOS_FORMA
#define CASOS_FORMA_BINARIA CASOS_FORMA
#define CASOS_FORMA_PASSO_FOR(f, fa, fb, tipo)                                                                  \
    rotulo_PASSO_FOR_##f: CORPO_PASSO_FOR(FormaOperando::fa, FormaOperando::fb, FormaOperando::LOCAL, false, \
                                          ConferenciaPasso::CONSTANTE)
#define CASOS_FORMA_PASSO_FOR_CABECA(f, fa, fb, tipo)                                                          \
    rotulo_PASSO_FOR_CABECA_##f: CORPO_PASSO_FOR(FormaOperando::fa, FormaOperando::fb, FormaOperando::LOCAL, true, \
                                                 ConferenciaPasso::CONSTANTE)
#define CASOS_FORMA(f, fa, fb, tipo) TABULIX_OPERADORES_RAPIDOS(CASO_FORMA_##tipo, f, fa, fb)
#define CASOS_POR_FORMA_PILHA(tipo) CASOS_POR_FORMA(tipo) TABULIX_FORMAS_PILHA(CASOS_FORMA, tipo)
#define CASO_FORMA_BINARIA(o, f, fa, fb)                                                            \
    rotulo_BINARIA_##f##_##o: CORPO_BINARIA(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                                            FormaOperando::fa, FormaOperando::fb)
// How many operands of a pair of forms lie on the stack.
#define PILHA_DE_FORMA(fa, fb) (((fa) == FormaOperando::PILHA) + ((fb) == FormaOperando::PILHA))
// The handler `rotulo` by form when `especializado` (a constant) holds,
// else a jump to the family's handler by operator `geral`, which reads the
// forms at run time: the body of the first is then dead code, dropped
// before the optimiser's costly passes see it.
#define CASO_FORMA_SE(especializado, rotulo, geral, corpo) \
    rotulo:                                                 \
    if (!(especializado)) goto geral;                       \
    corpo
#define CASO_FORMA_DESVIO(o, f, fa, fb)                                                                 \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_##f##_##o, rotulo_DESVIO_##o,        \
                  CORPO_DESVIO(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                               FormaOperando::fa, FormaOperando::fb))
#define CASO_FORMA_DESVIO_ADIANTE(o, f, fa, fb)                                                                \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_ADIANTE_##f##_##o, rotulo_DESVIO_##o,       \
                  CORPO_DESVIO_FORMA(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                                     FormaOperando::fa, FormaOperando::fb, true, true))
#define CASO_FORMA_DESVIO_ENTRADA(o, f, fa, fb)                                                          \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_ENTRADA_##f##_##o, rotulo_DESVIO_##o, \
                  CORPO_DESVIO_FORMA(OperadorRapido::o, 0, FormaOperando::fa, FormaOperando::fb, true, false))
#define CASO_FORMA_ATRIBUI_BINARIA(o, f, fa, fb)                                                     \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA_##f##_##o,           \
                  rotulo_ATRIBUI_BINARIA_##o,                                                        \
                  CORPO_ATRIBUI_BINARIA(OperadorRapido::o, FormaOperando::LOCAL, FormaOperando::fa, FormaOperando::fb))
#define CASO_FORMA_ATRIBUI_BINARIA2(o, f, fa, fb)                                                    \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA2_##f##_##o,          \
                  rotulo_ATRIBUI_BINARIA2_##o,                                                       \
                  CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb, false))
#define CASO_FORMA_ATRIBUI_BINARIA2_SOMA(o, f, fa, fb)                                               \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA2_SOMA_##f##_##o,     \
                  rotulo_ATRIBUI_BINARIA2_##o,                                                       \
                  CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb, true))
#else
#define DESPACHA() goto despacho
#define CASO(nome) case TipoOperacao::nome:
#define CASOS_POR_OPERADOR(tipo)
#define CASOS_POR_FORMA(tipo)
#define CASOS_POR_FORMA_PILHA(tipo)
#define CASOS_ELEMENTO()
#endif

#define CORPO_DO                                                                \
    {                                                                           \
        EXIGE(op->alvo >= 0 && GRAVAVEL(int64_t{spr}, op->alcance));            \
        int32_t condicao = mem[spr];                                            \
        if (op->nega) condicao = condicao == 0;                                 \
        if (condicao == 1) {                                                    \
            COMPROMETE_LINHA();                                                 \
            mem[spr] = condicao;                                                \
            --spr;                                                              \
            SEGUE(op->seguinte);                                                \
        }                                                                       \
        if (op->volta) ATENDE();                                                \
        COMPROMETE_LINHA();                                                     \
        mem[spr] = condicao;                                                    \
        --spr;                                                                  \
        SEGUE(op->alvo);                                                        \
    }

// A value operand pushed, LEITURA being VALOR; or a variable's address,
// LEITURA being ENDERECO.
#define CORPO_EMPILHA(LEITURA)                                                  \
    {                                                                           \
        int32_t v;                                                              \
        LEITURA(op->a, v);                                                      \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                         \
        COMPROMETE_LINHA();                                                     \
        mem[++spr] = v;                                                         \
        SEGUE(op->seguinte);                                                    \
    }

// x (2 or 3) value operands pushed.
#define CORPO_EMPILHA_VARIOS                                                    \
    {                                                                           \
        int32_t v1, v2, v3 = 0;                                                 \
        VALOR(op->a, v1);                                                       \
        VALOR(op->b, v2);                                                       \
        if (op->x > 2) VALOR(op->c, v3);                                        \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                         \
        COMPROMETE_LINHA();                                                     \
        mem[spr + 1] = v1;                                                      \
        mem[spr + 2] = v2;                                                      \
        if (op->x > 2) mem[spr + 3] = v3;                                       \
        spr += op->x;                                                           \
        SEGUE(op->seguinte);                                                    \
    }

#define CORPO_VAL                                                               \
    {                                                                           \
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));                             \
        /* nil: the reference step stops the run */                             \
        const int32_t* celula;                                                  \
        PALAVRA_APONTADA(mem[spr], celula, false);                              \
        const int32_t v = *celula;                                              \
        COMPROMETE_LINHA();                                                     \
        mem[spr] = v;                                                           \
        SEGUE(op->seguinte);                                                    \
    }

// VAL x and ASSIGN x of a record or an array: word by word, forward, as
// the reference step moves them (so an overlap moves the same words);
// the heap's, and a store into the code, through the reference step.
#define CORPO_CARREGA_BLOCO                                                                    \
    {                                                                                          \
        const int64_t endereco = mem[spr];                                                     \
        const int64_t palavras = op->x;                                                        \
        EXIGE(endereco > 0 && endereco + palavras <= tam && GRAVAVEL(int64_t{spr}, palavras)); \
        for (int64_t i = 0; i < palavras; ++i) mem[spr + i] = mem[endereco + i];               \
        COMPROMETE_LINHA();                                                                    \
        spr = static_cast<int32_t>(spr + palavras - 1);                                        \
        SEGUE(op->seguinte);                                                                   \
    }

#define CORPO_ATRIBUI_BLOCO                                                          \
    {                                                                                \
        const int64_t palavras = op->x;                                              \
        const int64_t primeiro = int64_t{spr} - palavras + 1;                        \
        EXIGE(TABULIX_NA_AREA_DADOS(primeiro - 1, int64_t{spr} + 1, inicioDados, tam)); \
        const int64_t destino = mem[primeiro - 1];                                   \
        EXIGE(GRAVAVEL(destino, palavras));                                          \
        for (int64_t i = 0; i < palavras; ++i) mem[destino + i] = mem[primeiro + i]; \
        COMPROMETE_LINHA();                                                          \
        spr = static_cast<int32_t>(primeiro - 2);                                    \
        SEGUE(op->seguinte);                                                         \
    }

// CAUDA goes on from the operation (CORPO_ATRIBUI and CORPO_BINARIA_CAUDA alike).
#define CORPO_ATRIBUI_PILHA(CAUDA)                      \
    {                                                   \
        EXIGE(GRAVAVEL(int64_t{spr} - 1, op->alcance)); \
        int32_t* destino;                               \
        PALAVRA_APONTADA(mem[spr - 1], destino, true);  \
        COMPROMETE_LINHA();                             \
        *destino = mem[spr];                            \
        spr -= 2;                                       \
        CAUDA;                                          \
    }

#define CORPO_ATRIBUI_OPERANDO                                                  \
    {                                                                           \
        int32_t v;                                                              \
        VALOR(op->a, v);                                                        \
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));                             \
        int32_t* destino;                                                       \
        PALAVRA_APONTADA(mem[spr], destino, true);                              \
        COMPROMETE_LINHA();                                                     \
        mem[spr + 1] = v;                                                       \
        *destino = v;                                                           \
        --spr;                                                                  \
        SEGUE(op->seguinte);                                                    \
    }

// The operands' words: from base, the left then the right one.
#define CORPO_BINARIA(OPERADOR, PILHA, FORMA_A, FORMA_B) \
    CORPO_BINARIA_CAUDA(OPERADOR, PILHA, FORMA_A, FORMA_B, SEGUE(op->seguinte))

#define CORPO_BINARIA_CAUDA(OPERADOR, PILHA, FORMA_A, FORMA_B, CAUDA) \
{                                                                        \
        const int64_t base = int64_t{spr} + 1 - (PILHA);                 \
        int32_t e, d, r;                                                 \
        OPERANDOS_BINARIOS(base, e, d, (PILHA), (FORMA_A), (FORMA_B));   \
        CALCULA((OPERADOR), e, d, r);                                    \
        COMPROMETE_LINHA();                                              \
        mem[base] = r;                                                   \
        mem[base + 1] = d;                                               \
        spr = static_cast<int32_t>(base);                                \
        CAUDA;                                                           \
    }

// ADIANTE: the operation has no NOT and branches forward to an operation,
// which the handler's binding has seen. CONFERE: the room is checked here
// (not when a call entered the operation having checked it).
#define CORPO_DESVIO(OPERADOR, PILHA, FORMA_A, FORMA_B) CORPO_DESVIO_FORMA(OPERADOR, PILHA, FORMA_A, FORMA_B, false, true)

// A compare-and-branch's end: the condition (1 goes on) over the word at
// base, the right operand's word above it, sp under them; when the branch is
// taken and CONFERE_ALVO, its target checked and, backward, the external
// requests seen first.
#define TERMINA_DESVIO(base, condicao, direito, CONFERE_ALVO) \
    do {                                                      \
        const bool desvia = (condicao) != 1;                  \
        if ((CONFERE_ALVO) && desvia) {                       \
            EXIGE(op->alvo >= 0);                             \
            if (op->volta) ATENDE();                          \
        }                                                     \
        COMPROMETE_LINHA();                                   \
        mem[base] = (condicao);                               \
        mem[(base) + 1] = (direito);                          \
        spr = static_cast<int32_t>((base) - 1);               \
        SEGUE(desvia ? op->alvo : op->seguinte);              \
    } while (0)

#define CORPO_DESVIO_FORMA(OPERADOR, PILHA, FORMA_A, FORMA_B, ADIANTE, CONFERE)  \
{                                                           \
        const int64_t base = int64_t{spr} + 1 - (PILHA);    \
        int32_t e, d, r;                                    \
        OPERANDOS_BINARIOS_CONFERE(base, e, d, (PILHA), (FORMA_A), (FORMA_B), (CONFERE)); \
        CALCULA((OPERADOR), e, d, r);                       \
        if (!(ADIANTE) && op->nega) r = r == 0;             \
        TERMINA_DESVIO(base, r, d, !(ADIANTE));             \
    }

// a b op, then c and the comparison (its outcomes in x) and the DO: the
// words the two leave above sp, the condition's over a op b's, c over b's.
#define CORPO_DESVIO_BINARIO(OPERADOR, FORMA_A, FORMA_B, FORMA_C)                    \
    {                                                                                \
        const int64_t base = int64_t{spr} + 1;                                       \
        int32_t e, d, r, c;                                                          \
        OPERANDOS_BINARIOS(base, e, d, 0, (FORMA_A), (FORMA_B));                     \
        CALCULA((OPERADOR), e, d, r);                                                \
        VALOR_FORMA(op->c, c, (FORMA_C));                                            \
        const int32_t condicao = resultadoComparacao(op->x, r, c);                   \
        TERMINA_DESVIO(base, condicao, c, true);                                     \
    }

// a b rel CLONE 1 [NOT] DO L: going on, the comparison (1, so r differs
// from nega) and its copy; branching, the words the code from L leaves
// (x, y), followed at translation.
#define CORPO_DESVIO_CURTO(OPERADOR, FORMA_A, FORMA_B)                        \
    {                                                                         \
        const int64_t base = int64_t{spr} + 1;                                \
        int32_t e, d, r;                                                      \
        OPERANDOS_BINARIOS(base, e, d, 0, (FORMA_A), (FORMA_B));              \
        CALCULA((OPERADOR), e, d, r);                                         \
        if (r != static_cast<int32_t>(op->nega)) {                            \
            COMPROMETE_LINHA();                                               \
            mem[base] = r;                                                    \
            mem[base + 1] = 1;                                                \
            spr = static_cast<int32_t>(base);                                 \
            SEGUE(op->seguinte);                                              \
        }                                                                     \
        if (op->volta) ATENDE();                                              \
        COMPROMETE_LINHA();                                                   \
        mem[base] = op->x;                                                    \
        mem[base + 1] = op->y;                                                \
        spr = static_cast<int32_t>(base + op->z);                             \
        SEGUE(op->alvo);                                                      \
    }

#define CASO_FORMA_DESVIO_CURTO(o, f, fa, fb)                                                   \
    rotulo_DESVIO_CURTO_##f##_##o: CORPO_DESVIO_CURTO(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb)

#define CASOS_DESVIO_CURTO(f, fa, fb, ...) TABULIX_COMPARACOES_RAPIDAS(CASO_FORMA_DESVIO_CURTO, f, fa, fb)
#define CORPO_ATRIBUI(CAUDA) CORPO_ATRIBUI_FORMA(op->a.forma, op->b.forma, CAUDA)
#define CORPO_ATRIBUI_FORMA(FORMA_A, FORMA_B, CAUDA)                 \
    {                                                                \
        int32_t x, v;                                                \
        ENDERECO_FORMA(op->a, x, (FORMA_A));                         \
        VALOR_FORMA(op->b, v, (FORMA_B));                            \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1)); \
        COMPROMETE_LINHA();                                          \
        int32_t* const acima = mem + spr;                            \
        acima[1] = x;                                                \
        acima[2] = v;                                                \
        mem[x] = v;                                                  \
        CAUDA;                                                       \
    }

#define CORPO_ATRIBUI_BINARIA(OPERADOR, FORMA_A, FORMA_B, FORMA_C) \
    CORPO_ATRIBUI_BINARIA_CAUDA(OPERADOR, FORMA_A, FORMA_B, FORMA_C, SEGUE(op->seguinte))

#define CORPO_ATRIBUI_BINARIA_CAUDA(OPERADOR, FORMA_A, FORMA_B, FORMA_C, CAUDA) \
{                                                                \
        int32_t x, e, d, r;                                      \
        ENDERECO_FORMA(op->a, x, (FORMA_A));                     \
        VALOR_FORMA(op->b, e, (FORMA_B));                        \
        VALOR_FORMA(op->c, d, (FORMA_C));                        \
        CALCULA((OPERADOR), e, d, r);                            \
        TERMINA_ATRIBUI_BINARIA(x, r, d, CAUDA);                 \
    }

// The variable at x gets r: with the words the assignment leaves above sp
// (the address, the result, the right operand d), once its room is checked.
#define TERMINA_ATRIBUI_BINARIA(x, r, d, CAUDA)                              \
    do {                                                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL((x), 1)); \
        COMPROMETE_LINHA();                                                 \
        int32_t* const acima = mem + spr;                                   \
        acima[1] = (x);                                                     \
        acima[2] = (r);                                                     \
        acima[3] = (d);                                                     \
        mem[(x)] = (r);                                                     \
        CAUDA;                                                              \
    } while (0)

// `i := i ± c` and the backward GOTO after it with no line (a `while`
// loop's last statement): the jump's work, done here.
#define SALTA_DEPOIS()                    \
    do {                                  \
        op = operacoes + op->seguinte;    \
        ATENDE();                         \
        SEGUE(op->alvo);                  \
    } while (0)

// The third operand of ATRIBUI_BINARIA2 and ATRIBUI_BINARIA_ESQUERDA, as
// the operation holds it in x (the value), y (the form) and z (the levels).
#define TERCEIRO_OPERANDO(t)                           \
    OperandoRapido t;                                  \
    t.valor = op->x;                                   \
    t.forma = static_cast<FormaOperando>(op->y);       \
    t.niveis = static_cast<uint8_t>(op->z)

// SOMA: x and b locals and op2 ADD (the frequent `x := x + c op t`), fixed.
#define CORPO_ATRIBUI_BINARIA2(OPERADOR, FORMA_C, FORMA_T, SOMA) \
{                                                                \
        TERCEIRO_OPERANDO(terceiro);                             \
        int32_t x, e, f, g, r1, r;                               \
        ENDERECO_FORMA(op->a, x, (SOMA) ? FormaOperando::LOCAL : op->a.forma); \
        VALOR_FORMA(op->b, e, (SOMA) ? FormaOperando::LOCAL : op->b.forma);   \
        VALOR_FORMA(op->c, f, (FORMA_C));                        \
        VALOR_FORMA(terceiro, g, (FORMA_T));                     \
        CALCULA((OPERADOR), f, g, r1);                           \
        CALCULA((SOMA) ? OperadorRapido::ADD : op->operador2, e, r1, r); \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1)); \
        COMPROMETE_LINHA();                                      \
        mem[spr + 1] = x;                                        \
        mem[spr + 2] = r;                                        \
        mem[spr + 3] = r1;                                       \
        mem[spr + 4] = g;                                        \
        mem[x] = r;                                              \
        SEGUE(op->seguinte);                                     \
    }

// x := (b op c) op2 t: the words x, the result and t (over c).
#define CORPO_ATRIBUI_BINARIA_ESQUERDA                                          \
    {                                                                           \
        TERCEIRO_OPERANDO(terceiro);                                            \
        int32_t x, e, d, g, r1, r;                                              \
        ENDERECO(op->a, x);                                                     \
        VALOR(op->b, e);                                                        \
        VALOR(op->c, d);                                                        \
        CALCULA(op->operador, e, d, r1);                                        \
        VALOR(terceiro, g);                                                     \
        CALCULA(op->operador2, r1, g, r);                                       \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1));       \
        COMPROMETE_LINHA();                                                     \
        mem[spr + 1] = x;                                                       \
        mem[spr + 2] = r;                                                       \
        mem[spr + 3] = g;                                                       \
        mem[x] = r;                                                             \
        SEGUE(op->seguinte);                                                    \
    }

#define CORPO_INCREMENTA                                                          \
    {                                                                             \
        int32_t x, quantia = 1;                                                   \
        ENDERECO(op->a, x);                                                       \
        const bool comQuantia = op->b.forma != FormaOperando::PILHA;              \
        if (comQuantia) VALOR(op->b, quantia);                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1));         \
        const bool salta = op->y >= 0;                                            \
        if (salta) {                                                              \
            EXIGE(op->alvo >= 0);                                                 \
            if (op->volta) ATENDE();                                              \
        }                                                                         \
        COMPROMETE_LINHA();                                                       \
        mem[spr + 1] = x;                                                         \
        if (comQuantia) mem[spr + 2] = quantia;                                   \
        mem[x] = op->nega ? subtrai32(mem[x], quantia) : soma32(mem[x], quantia); \
        SEGUE(salta ? op->alvo : op->seguinte);                                   \
    }

// The step (passoFor). CABECA: the loop's top test runs too, over the words
// the step read (a local's or a constant), which stay inside the memory
// after the commit. Every check is made before the step: the variable's word
// is writable even when the step ends the loop without writing it.
#define CORPO_PASSO_FOR(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA) \
    CORPO_PASSO_FOR_CORPO(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA, SEGUE(op->z))

// NO_CORPO: what follows when the loop goes on to its body.
#define CORPO_PASSO_FOR_CORPO(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA, NO_CORPO)       \
    {                                                                                       \
        ATENDE();                                                                           \
        int32_t e, d, x;                                                                    \
        VALOR_FORMA(op->a, e, (FORMA_A));                                                   \
        VALOR_FORMA(op->b, d, (FORMA_B));                                                   \
        CONFERE_PASSO(CONFERENCIA);                                                         \
        ENDERECO_FORMA(op->c, x, (FORMA_C));                                                \
        EXIGE(GRAVAVEL(x, 1));                                                              \
        /* The words the step leaves are written before the variable, */                   \
        /* which may lie among them. */                                                     \
        const auto avanca = [&](auto proximo) EMBUTIDA {                                    \
            mem[spr + 1] = x;                                                               \
            mem[spr + 2] = d;                                                               \
            mem[x] = proximo(mem[x]);                                                       \
        };                                                                                  \
        const auto rele = [&](int32_t& limite, int32_t& valor) EMBUTIDA {                   \
            limite = RELE_FORMA(op->a, (FORMA_A));                                          \
            valor = RELE_FORMA(op->b, (FORMA_B));                                           \
        };                                                                                  \
        const auto linha = [&]() EMBUTIDA { return linhaAtual; };                           \
        switch (passoFor<(CABECA)>(CamposPasso{*op}, e, d, mem + spr, linhaAtual,            \
                                   linha, avanca, rele)) {                                  \
        case FimPasso::FALHA: goto falha;                                                   \
        case FimPasso::TOPO: SEGUE(op->x);                                                  \
        case FimPasso::CORPO: NO_CORPO;                                                     \
        case FimPasso::SAIDA: SEGUE(op->alvo);                                              \
        }                                                                                   \
    }

// The room of the step's words above sp, as CONFERENCIA (a ConferenciaPasso) says.
#define CONFERE_PASSO(CONFERENCIA)                                                                                        \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, (CONFERENCIA) == ConferenciaPasso::CONSTANTE ? ALCANCE_PASSO : op->alcance))

// A local's or a constant's word, already read once by the operation.
#define RELE_FORMA(o, forma) ((forma) == FormaOperando::CONSTANTE ? (o).valor : mem[soma32(fpr, (o).valor)])

// CARREGA: the words of the element's value loaded, 0 for its address.
#define CORPO_ELEMENTO(FORMA_A, FORMA_B, CARREGA, AJUSTA)                                   \
{                                                                                           \
        int32_t base, indice;                                                               \
        ENDERECO_FORMA(op->a, base, (FORMA_A));                                             \
        VALOR_FORMA(op->b, indice, (FORMA_B));                                              \
        EXIGE(base >= 0);                                                                   \
        if (AJUSTA) {                                                                       \
            indice = op->operador == OperadorRapido::ADD ? soma32(indice, op->c.valor)      \
                                                         : subtrai32(indice, op->c.valor);  \
        }                                                                                   \
        EXIGE(indice >= op->x && indice <= op->y);                                          \
        const int32_t linear = subtrai32(indice, op->x);                                    \
        const int32_t endereco = soma32(base, multiplica32(linear, op->z));                 \
        int32_t topo = endereco, segunda = linear;                                          \
        if ((CARREGA) > 0) {                                                                \
            EXIGE(endereco > 0);                                                            \
            LE(endereco, topo);                                                             \
        }                                                                                   \
        if ((CARREGA) > 1) LE(int64_t{endereco} + 1, segunda);                              \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        COMPROMETE_LINHA();                                                                 \
        mem[spr + 1] = topo;                                                                \
        mem[spr + 2] = segunda;                                                             \
        mem[spr + 3] = soma32(subtrai32(op->y, op->x), 1);                                  \
        spr += (CARREGA) > 1 ? 2 : 1;                                                       \
        SEGUE(op->seguinte);                                                                \
    }

// The value of ELEMENTO o (one word, a local array by a local index) and its
// linear index, or gives up.
#define VALOR_ELEMENTO(o, destino, linear)                                                    \
    do {                                                                                    \
        int32_t endereco_;                                                                  \
        ENDERECO_ELEMENTO(o, endereco_, linear);                                            \
        EXIGE(endereco_ > 0);                                                               \
        LE(endereco_, (destino));                                                           \
    } while (0)

// The address of the element of ELEMENTO o (a local array by a local index)
// and its linear index, or gives up. The index, its constant added, lies in
// x..y (never empty) when the index less origem, unsigned, is at most y - x.
#define ENDERECO_ELEMENTO(o, endereco, linear)                                              \
    do {                                                                                    \
        const int32_t base_ = soma32(fpr, (o)->a.valor);                                    \
        int32_t indice_;                                                                    \
        LE(soma32(fpr, (o)->b.valor), indice_);                                             \
        (linear) = subtrai32(indice_, (o)->origem);                                         \
        EXIGE(base_ >= 0 && static_cast<uint32_t>(linear) <= static_cast<uint32_t>(subtrai32((o)->y, (o)->x))); \
        (endereco) = soma32(base_, multiplica32((linear), (o)->z));                         \
    } while (0)

// The words the three leave: the comparison and the second element's.
// OPERADOR is the comparison's, fixed per handler.
#define CORPO_ELEMENTOS_DESVIO(OPERADOR)                                                    \
    {                                                                                       \
        const OperacaoRapida* const segundo = operacoes + op->seguinte;                     \
        const OperacaoRapida* const desvio = operacoes + segundo->seguinte;                 \
        int32_t v1, l1, v2, l2, r = 0;                                                      \
        VALOR_ELEMENTO(op, v1, l1);                                                         \
        VALOR_ELEMENTO(segundo, v2, l2);                                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        comparaOuCalcula((OPERADOR), v1, v2, r);                                            \
        if (desvio->nega) r = r == 0;                                                       \
        const bool desvia = r != 1;                                                         \
        if (desvia && desvio->volta) ATENDE();                                              \
        COMPROMETE_LINHA();                                                                 \
        int32_t* const acima = mem + spr;                                                   \
        acima[1] = r;                                                                       \
        acima[2] = v2;                                                                      \
        acima[3] = l2;                                                                      \
        acima[4] = soma32(subtrai32(segundo->y, segundo->x), 1);                            \
        SEGUE(desvia ? desvio->alvo : desvio->seguinte);                                    \
    }

// An element's value compared with c, alone (pilha 1) or combined by
// AND or OR with the word under it (pilha 2): the condition lowest, then
// the comparison's result (combined), c's word and the range's count.
#define CORPO_ELEMENTO_DESVIO(PILHA, FORMA_C)                                    \
    {                                                                            \
        int32_t v, linear, d;                                                    \
        VALOR_ELEMENTO(op, v, linear);                                           \
        VALOR_FORMA(op->c, d, (FORMA_C));                                        \
        const int64_t base = int64_t{spr} + 2 - (PILHA);                         \
        EXIGE(GRAVAVEL(base, op->alcance));                                      \
        const int32_t r = resultadoComparacao(op->carrega, v, d);                \
        int32_t condicao = r;                                                    \
        if ((PILHA) == 2) {                                                      \
            condicao = op->operador2 == OperadorRapido::AND ? mem[base] & r : mem[base] | r; \
            if (op->nega) condicao = condicao == 0;                              \
        }                                                                        \
        const bool desvia = condicao != 1;                                       \
        if (desvia && op->volta) ATENDE();                                       \
        COMPROMETE_LINHA();                                                      \
        mem[base] = condicao;                                                    \
        int32_t* const acima = mem + spr;                                        \
        acima[1] = (PILHA) == 2 ? r : condicao;                                  \
        acima[2] = d;                                                            \
        acima[3] = soma32(subtrai32(op->y, op->x), 1);                           \
        spr = static_cast<int32_t>(base - 1);                                    \
        SEGUE(desvia ? op->alvo : op->seguinte);                                 \
    }

// The word itself the condition (pilha 0, c.valor words into the
// element): the words ELEMENTO, its field's CAMPO and the [NOT] DO leave.
#define CORPO_ELEMENTO_DESVIO_VALOR                                              \
    {                                                                            \
        int32_t v, linear, endereco;                                             \
        ENDERECO_ELEMENTO(op, endereco, linear);                                 \
        EXIGE(endereco > 0);                                                     \
        LE(soma32(endereco, op->c.valor), v);                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                          \
        const int32_t condicao = op->nega ? v == 0 : v;                          \
        const bool desvia = condicao != 1;                                       \
        if (desvia && op->volta) ATENDE();                                       \
        COMPROMETE_LINHA();                                                      \
        int32_t* const acima = mem + spr;                                        \
        acima[1] = condicao;                                                     \
        acima[2] = linear;                                                       \
        acima[3] = soma32(subtrai32(op->y, op->x), 1);                           \
        SEGUE(desvia ? op->alvo : op->seguinte);                                 \
    }

// An ELEMENTOS_PASSO: its comparison and loop run in a function of their
// own (see lacoElementosPasso), whose registers leave this loop's alone.
#define CORPO_ELEMENTOS_PASSO_LACO                                                                        \
    {                                                                                                     \
        const OperacaoRapida* const desvio = operacoes + operacoes[op->seguinte].seguinte;                \
        switch (lacoElementosPasso(mem, tam, inicioDados, spr, fpr, operacoes, *op, linhaAtual, sonda)) { \
        case FimBusca::FALHA: goto rotulo_ELEMENTOS_PASSO;                                                \
        case FimBusca::ACHOU: SEGUE(desvio->seguinte);                                                    \
        case FimBusca::PASSO: SEGUE(desvio->alvo);                                                        \
        case FimBusca::SAIDA: SEGUE(operacoes[desvio->alvo].alvo);                                        \
        }                                                                                                 \
    }

// A LACO_INTEIRO: its statement and loop run in a function of their own
// (see lacoInteiro), whose registers leave this loop's alone.
#define CORPO_LACO_INTEIRO_PASSES                                                                                                \
    {                                                                                                                            \
        const OperacaoRapida& passo = operacoes[op->seguinte];                                                                   \
        switch (lacoInteiro(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, traducao.getPassosInteiros().data() + op->x, *op, \
                            passo, linhaAtual, sonda)) {                                                                         \
        case FimBusca::FALHA: goto rotulo_EXPRESSAO_INTEIRA;                                                                     \
        case FimBusca::PASSO: SEGUE(op->seguinte);                                                                               \
        case FimBusca::ACHOU:  /* a statement's loop has no condition */                                                         \
        case FimBusca::SAIDA: SEGUE(passo.alvo);                                                                                 \
        }                                                                                                                        \
    }

// A DESVIO_INTEIRO whose branch goes forward to its loop's step, which
// comes back to it (`for c := 1 to n do if ... then ...`): the condition
// as its own handler runs it; where it does not hold, the step and the
// condition run pass after pass in a function of their own (see
// lacoInteiro) until it holds or the loop ends.
#define CORPO_CONDICAO_PASSO                                                                                             \
    {                                                                                                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));                                                                        \
        const PassoInteiro* const passos = traducao.getPassosInteiros().data() + op->x;                                  \
        const int32_t linha = executaPassosInteiros(passos, mem, tam, inicioDados, spr, fpr, &memoriaDinamica);          \
        EXIGE(linha != FALHA_PASSOS);                                                                                    \
        COMPROMETE_LINHA();                                                                                              \
        if (linha >= 0) linhaAtual = linha;                                                                              \
        if (mem[spr + 1] == 1) SEGUE(op->seguinte);                                                                      \
        const OperacaoRapida& passo = operacoes[op->alvo];                                                               \
        switch (lacoInteiro(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, passos, *op, passo, linhaAtual, sonda)) { \
        case FimBusca::FALHA: goto rotulo_DESVIO_INTEIRO;                                                                \
        case FimBusca::ACHOU: SEGUE(op->seguinte);                                                                       \
        case FimBusca::PASSO: SEGUE(op->alvo);                                                                           \
        case FimBusca::SAIDA: SEGUE(passo.alvo);                                                                         \
        }                                                                                                                \
    }

// A LACO_BINARIA or LACO_BINARIA2: its assignment and loop run in a
// function of their own (see lacoBinaria).
#define CORPO_LACO_BINARIA_PASSES                                                              \
    {                                                                                          \
        const OperacaoRapida& passo = operacoes[op->seguinte];                                 \
        const bool dois = op->tipo == TipoOperacao::LACO_BINARIA2;                             \
        switch (lacoBinaria(mem, tam, inicioDados, spr, fpr, *op, passo, linhaAtual, sonda)) { \
        case FimLaco::FALHA:                                                                   \
            if (dois) goto rotulo_ATRIBUI_BINARIA2;                                            \
            goto rotulo_ATRIBUI_BINARIA;                                                       \
        case FimLaco::PEDIDO: SEGUE(op->seguinte);                                             \
        case FimLaco::SAIDA: SEGUE(passo.alvo);                                                \
        }                                                                                      \
    }

// The destination's words, then the value's, then the store, as the
// group's operations write them. The value is read from below sp, where
// the destination's words do not reach. DESTINO and FONTE are the
// operation's carrega and pilha, fixed per handler.
#define CORPO_ATRIBUI_ELEMENTO(DESTINO, FONTE)                                              \
    {                                                                                       \
        const OperacaoRapida* const valor = operacoes + op->seguinte;                       \
        /* the words the group leaves above sp: no more, or the reference */             \
        /* step, which never grows the memory that far, is taken every pass */            \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        int32_t destino, linear = 0;                                                        \
        if ((DESTINO) == 0) {                                                               \
            ENDERECO_FORMA(op->a, destino, FormaOperando::LOCAL);                           \
        } else {                                                                            \
            ENDERECO_ELEMENTO(op, destino, linear);                                         \
        }                                                                                   \
        EXIGE(GRAVAVEL(destino, 1));                                                        \
        int32_t v, linearValor = 0;                                                         \
        if ((FONTE) == 1) {                                                                 \
            int32_t endereco;                                                               \
            EXIGE(soma32(fpr, valor->b.valor) <= spr);                                      \
            ENDERECO_ELEMENTO(valor, endereco, linearValor);                                \
            EXIGE(endereco > 0 && endereco <= spr);                                         \
            v = mem[endereco];                                                              \
        } else if (valor->a.forma == FormaOperando::LOCAL) {                                \
            const int32_t endereco = soma32(fpr, valor->a.valor);                           \
            EXIGE(endereco >= 0 && endereco <= spr);                                        \
            v = mem[endereco];                                                              \
        } else {                                                                            \
            v = valor->a.valor;                                                             \
        }                                                                                   \
        COMPROMETE_LINHA();                                                                 \
        int32_t* const acima = mem + spr;                                                   \
        acima[1] = destino;                                                                 \
        if ((DESTINO) == 1) {                                                               \
            acima[2] = linear;                                                              \
            acima[3] = soma32(subtrai32(op->y, op->x), 1);                                  \
        }                                                                                   \
        acima[2] = v;                                                                       \
        if ((FONTE) == 1) {                                                                 \
            acima[3] = linearValor;                                                         \
            acima[4] = soma32(subtrai32(valor->y, valor->x), 1);                            \
        }                                                                                   \
        mem[destino] = v;                                                                   \
        SEGUE((FONTE) == 2 ? valor->seguinte : operacoes[valor->seguinte].seguinte);        \
    }

#define CASO_ATRIBUI_ELEMENTO(destino, fonte) \
    rotulo_ATRIBUI_ELEMENTO_##destino##_##fonte: CORPO_ATRIBUI_ELEMENTO(destino, fonte)

// A call. NIVEIS: the static links it follows (-1: op->x of them, read at
// run time); FUNDIDA: whether the callee's NOME_FUNCAO and FUNCTION run in it
// (op->y >= 0); EXIGE_QUADRO: whether the room is checked here (an
// argument's operation fused in front checks the room of both at once). The
// room, op->b.valor, covers the frame, the locals and a DESVIO_ENTRADA the
// call goes on to.
#define CORPO_CHAMADA(NIVEIS, FUNDIDA, EXIGE_QUADRO)                                              \
    {                                                                                             \
        ATENDE();                                                                                 \
        int32_t encadeamento = fpr;                                                               \
        for (int32_t n = (NIVEIS) < 0 ? op->x : (NIVEIS); n > 0; --n) LE(encadeamento, encadeamento); \
        const bool fundida = (FUNDIDA);                                                           \
        const int32_t locais = fundida ? op->y : 0;                                               \
        if (EXIGE_QUADRO) EXIGE(GRAVAVEL(int64_t{spr} + 1, op->b.valor));                          \
        COMPROMETE_LINHA();                                                                       \
        int32_t* const quadro = mem + spr + 1;                                                    \
        quadro[0] = encadeamento;                                                                 \
        quadro[1] = fpr;                                                                          \
        /* The return address: the instruction after the CALLFUNC. */                            \
        quadro[2] = op->c.valor;                                                                  \
        fpr = spr + 1;                                                                            \
        spr += 3;                                                                                 \
        if (fundida) {                                                                            \
            /* The callee's NOME_FUNCAO and FUNCTION; the one local of a */                       \
            /* function's result is the frequent case. */                                         \
            escopos.empilha(static_cast<uint32_t>(op->a.valor), fpr);                            \
            if (locais == 1) {                                                                    \
                quadro[3] = 0;                                                                    \
            } else {                                                                              \
                for (int32_t i = locais; i >= 1; --i) mem[spr + i] = 0;                           \
            }                                                                                     \
            spr += locais;                                                                        \
        }                                                                                         \
        SEGUE(op->alvo);                                                                          \
    }

// The frame's caller base and return address lie in the memory: one check of both.
#define CORPO_RETORNO_PROC                                                      \
    {                                                                           \
        EXIGE(fpr >= 0 && int64_t{fpr} + 2 < tam);                              \
        const int32_t chamador = mem[fpr + 1];                                  \
        int32_t destino;                                                        \
        OPERACAO_RETORNO(destino);                                              \
        COMPROMETE_LINHA();                                                     \
        spr = subtrai32(fpr, soma32(op->x, 1));                                 \
        fpr = chamador;                                                         \
        escopos.desempilha();                                                   \
        SEGUE(destino);                                                         \
    }

// The frame from fpr to the result's last word lies in the memory, and the
// words the result moves to lie above the code: the arguments' count
// (op->x) and the result's (PALAVRAS: op->y, or 1 in the handler of a
// one-word result) are never negative, so the one check of each end
// covers the return address, the caller's base and the result's new place.
#define CORPO_RETORNO_FUNC(PALAVRAS)                                                     \
    {                                                                                    \
        const int64_t resultado = int64_t{fpr} + 3;                                     \
        const int32_t palavras = (PALAVRAS);                                            \
        EXIGE(TABULIX_NA_AREA_DADOS(int64_t{fpr} - op->x, resultado + palavras,         \
                                    inicioDados, tam));                                 \
        const int32_t chamador = mem[fpr + 1];                                          \
        int32_t destino;                                                                \
        OPERACAO_RETORNO(destino);                                                      \
        const int32_t novoSp = fpr - op->x - 1;                                         \
        COMPROMETE_LINHA();                                                             \
        /* The result moves down, so copying from its first word is safe. */            \
        if (palavras == 1) {                                                            \
            mem[novoSp + 1] = mem[resultado];                                           \
        } else {                                                                        \
            for (int32_t i = 0; i < palavras; ++i) mem[novoSp + 1 + i] = mem[resultado + i]; \
        }                                                                               \
        spr = novoSp + palavras;                                                        \
        fpr = chamador;                                                                 \
        escopos.desempilha();                                                           \
        SEGUE(destino);                                                                 \
    }

// The pairs of `encadeada`: the first operation, then straight into the second's handler.
#define PARA_SEGUINTE(rotulo)           \
    do {                                \
        op = operacoes + op->seguinte;  \
        goto rotulo;                    \
    } while (0)

// An argument computed, then the call: `f(n - 1)`. One check, of op->x
// words, covers the argument's two words and the call's room above them:
// when it fails, the argument's first instruction goes to the reference
// step, which is exact (the call's own check would only have failed later).
#define CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, NIVEIS, FUNDIDA)                           \
    {                                                                                               \
        const OperacaoRapida* const chamada = operacoes + op->seguinte;                              \
        const int64_t base = int64_t{spr} + 1;                                                      \
        EXIGE(TABULIX_NA_AREA_DADOS(base, base + op->x, inicioDados, tam));                         \
        int32_t e, d, r;                                                                            \
        VALOR_FORMA(op->a, e, (FORMA_A));                                                           \
        VALOR_FORMA(op->b, d, (FORMA_B));                                                           \
        CALCULA((OPERADOR), e, d, r);                                                               \
        COMPROMETE_LINHA();                                                                         \
        mem[base] = r;                                                                              \
        mem[base + 1] = d;                                                                          \
        spr = static_cast<int32_t>(base);                                                           \
        op = chamada;                                                                               \
        CORPO_CHAMADA((NIVEIS), (FUNDIDA), false)                                                   \
    }

#define CASOS_BINARIA_CHAMADA(nome, OPERADOR, FORMA_A, FORMA_B)                                     \
    rotulo_BINARIA_CHAMADA_##nome: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, -1, op->y >= 0) \
    rotulo_BINARIA_CHAMADA_##nome##_NIVEL0: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, 0, true) \
    rotulo_BINARIA_CHAMADA_##nome##_NIVEL1: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, 1, true)

// A function's last assignment, then its return (SUFIXO _PALAVRA: of a one-word result).
#define CASOS_RETORNO_ENCADEADO(SUFIXO)                                                                  \
    rotulo_BINARIA_ATRIBUI_PILHA_RETORNO##SUFIXO:                                                        \
    CORPO_BINARIA_CAUDA(op->operador, 2, FormaOperando::PILHA, FormaOperando::PILHA,                     \
                        PARA_SEGUINTE(rotulo_ATRIBUI_PILHA_RETORNO##SUFIXO))                             \
    rotulo_ATRIBUI_PILHA_RETORNO##SUFIXO: CORPO_ATRIBUI_PILHA(PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO)) \
    rotulo_ATRIBUI_RETORNO##SUFIXO: CORPO_ATRIBUI(PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO))             \
    rotulo_ATRIBUI_RETORNO_LL##SUFIXO:                                                                   \
    CORPO_ATRIBUI_FORMA(FormaOperando::LOCAL, FormaOperando::LOCAL, PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO)) \
    rotulo_ATRIBUI_RETORNO_LC##SUFIXO:                                                                   \
    CORPO_ATRIBUI_FORMA(FormaOperando::LOCAL, FormaOperando::CONSTANTE, PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO))

// The same of a sum, its operator known here.
#define CASO_SOMA_ATRIBUI_PILHA(rotulo, destino)                                                        \
    rotulo: CORPO_BINARIA_CAUDA(OperadorRapido::ADD, 2, FormaOperando::PILHA, FormaOperando::PILHA,     \
                                PARA_SEGUINTE(destino))

// A call's arguments pushed in one go, then the call's own handler, whose
// room check then holds: each part's values read, then the room from sp + 1
// for the words pushed and the call's own (b.valor, from the frame's first
// word; the parts' own rooms lie inside it, seen at binding) checked; then
// the words, the line of the parts' last LINHA and sp. When a read, the
// operator or the room fails, nothing has changed and the first part's first
// instruction goes to the reference step. The right operand of an `a op b`
// is not left above it: the words after it (another argument, or the call's
// frame) write over it.
// VALORES_EMPILHA: the locals of an EMPILHA or EMPILHA_VARIOS.
#define VALORES_EMPILHA(parte, valores, n)                                               \
    do {                                                                                \
        const OperacaoRapida* const p_ = (parte);                                       \
        const int32_t k_ = p_->tipo == TipoOperacao::EMPILHA ? 1 : p_->x;               \
        VALOR_FORMA(p_->a, (valores)[(n)], FormaOperando::LOCAL);                       \
        if (k_ > 1) VALOR_FORMA(p_->b, (valores)[(n) + 1], FormaOperando::LOCAL);       \
        if (k_ > 2) VALOR_FORMA(p_->c, (valores)[(n) + 2], FormaOperando::LOCAL);       \
        (n) += k_;                                                                      \
    } while (0)

// VALOR_BINARIA: an `a op b` of no stack operand, a local a.
#define VALOR_BINARIA(parte, OPERADOR, FORMA_B, valores, n)             \
    do {                                                               \
        const OperacaoRapida* const p_ = (parte);                      \
        int32_t esquerdo_;                                             \
        int32_t direito_;                                              \
        VALOR_FORMA(p_->a, esquerdo_, FormaOperando::LOCAL);           \
        VALOR_FORMA(p_->b, direito_, (FORMA_B));                       \
        CALCULA((OPERADOR), esquerdo_, direito_, (valores)[(n)]);      \
        ++(n);                                                         \
    } while (0)

// PRIMEIRA and SEGUNDA read the values of the operation and of the one after
// it; UMA_PARTE: the one after it is the call (SEGUNDA reads nothing).
#define CORPO_ARGUMENTOS(PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE)                                       \
    {                                                                                               \
        const OperacaoRapida* const segunda = operacoes + op->seguinte;                             \
        const OperacaoRapida* const chamada = (UMA_PARTE) ? segunda : operacoes + segunda->seguinte; \
        int32_t valores[4] = {};                                                                    \
        int32_t n = 0;                                                                              \
        PRIMEIRA;                                                                                   \
        SEGUNDA;                                                                                    \
        const int64_t base = int64_t{spr} + 1;                                                      \
        EXIGE(TABULIX_NA_AREA_DADOS(base, base + n + chamada->b.valor, inicioDados, tam));          \
        if (!(UMA_PARTE) && segunda->linha >= 0) {                                                  \
            linhaAtual = segunda->linha;                                                            \
        } else if (op->linha >= 0) {                                                                \
            linhaAtual = op->linha;                                                                 \
        }                                                                                           \
        /* n is 1 to 4: the words one by one, never a call to a block copy. */                      \
        int32_t* const destino = mem + base;                                                        \
        switch (n) {                                                                                \
        case 4: destino[3] = valores[3]; [[fallthrough]];                                           \
        case 3: destino[2] = valores[2]; [[fallthrough]];                                           \
        case 2: destino[1] = valores[1]; [[fallthrough]];                                           \
        default: destino[0] = valores[0];                                                           \
        }                                                                                           \
        spr += n;                                                                                   \
        op = chamada;                                                                               \
        goto rotulo_CHAMADA_NIVEL##NIVEIS;                                                          \
    }

#define CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE) \
    rotulo_ARGUMENTOS_##nome##_##BINARIA##_NIVEL##NIVEIS: CORPO_ARGUMENTOS(PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE)

#define CASOS_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, UMA_PARTE)                         \
    CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, 0, UMA_PARTE)                           \
    CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, 1, UMA_PARTE)

#define CASOS_ARGUMENTOS_BINARIA(BINARIA, OPERADOR, FORMA_B)                                                    \
    CASOS_ARGUMENTOS(BE, BINARIA, VALOR_BINARIA(op, OPERADOR, FORMA_B, valores, n),                             \
                     VALORES_EMPILHA(segunda, valores, n), false)                                               \
    CASOS_ARGUMENTOS(EB, BINARIA, VALORES_EMPILHA(op, valores, n),                                              \
                     VALOR_BINARIA(segunda, OPERADOR, FORMA_B, valores, n), false)

// A forward GOTO to a return: its line, then the return's handler.
#define GOTO_RETORNO(rotulo)             \
    {                                    \
        COMPROMETE_LINHA();              \
        op = operacoes + op->alvo;       \
        goto rotulo;                     \
    }

// `g := g op c`, g one static link up: the variable's address found
// once, its word read there; the words left above sp are
// CORPO_ATRIBUI_BINARIA's.
#define CORPO_ATRIBUI_EXTERNA(OPERADOR, FORMA_C)                             \
    {                                                                       \
        int32_t base, x, e, d, r;                                           \
        LE(fpr, base);                                                      \
        x = soma32(base, op->a.valor);                                      \
        LE(x, e);                                                           \
        VALOR_FORMA(op->c, d, (FORMA_C));                                   \
        CALCULA((OPERADOR), e, d, r);                                       \
        TERMINA_ATRIBUI_BINARIA(x, r, d, SEGUE(op->seguinte));              \
    }

#define CASO_ATRIBUI_EXTERNA(o, f)                                                                   \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_EXTERNA_##f##_##o,           \
                  rotulo_ATRIBUI_BINARIA_##o, CORPO_ATRIBUI_EXTERNA(OperadorRapido::o, TABULIX_FORMA_##f))

// A real operand's two words: a constant's, or those of the variable at VAR k d.
#define VALOR_REAL(o, baixaConstante, alta, baixa)   \
    do {                                             \
        if ((o).forma == FormaOperando::CONSTANTE) { \
            (alta) = (o).valor;                      \
            (baixa) = (baixaConstante);              \
        } else {                                     \
            int32_t er_;                              \
            ENDERECO((o), er_);                       \
            EXIGE(er_ > 0);                           \
            LE(er_, (alta));                          \
            LE(int64_t{er_} + 1, (baixa));            \
        }                                            \
    } while (0)

// The high word, then the low one on top.
#define CORPO_EMPILHA_REAL                                                      \
    {                                                                           \
        int32_t alta, baixa;                                                    \
        VALOR_REAL(op->a, op->x, alta, baixa);                                  \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                         \
        COMPROMETE_LINHA();                                                     \
        mem[spr + 1] = alta;                                                    \
        mem[spr + 2] = baixa;                                                   \
        spr += 2;                                                               \
        SEGUE(op->seguinte);                                                    \
    }

// x y -> r: the result over x's words, y's words left above it.
#define CORPO_ARITMETICA_REAL                                                                           \
    {                                                                                                   \
        const int64_t base = int64_t{spr} + 1 - 2 * op->pilha;                                          \
        EXIGE(GRAVAVEL(base, op->alcance));                                                             \
        int32_t xAlta, xBaixa, yAlta, yBaixa;                                                           \
        if (op->pilha == 0) {                                                                           \
            VALOR_REAL(op->a, op->x, xAlta, xBaixa);                                                    \
            VALOR_REAL(op->b, op->y, yAlta, yBaixa);                                                    \
        } else if (op->pilha == 1) {                                                                    \
            xAlta = mem[base];                                                                          \
            xBaixa = mem[base + 1];                                                                     \
            VALOR_REAL(op->b, op->y, yAlta, yBaixa);                                                    \
        } else {                                                                                        \
            xAlta = mem[base];                                                                          \
            xBaixa = mem[base + 1];                                                                     \
            yAlta = mem[base + 2];                                                                      \
            yBaixa = mem[base + 3];                                                                     \
        }                                                                                               \
        double r;                                                                                       \
        switch (op->operador) {                                                                         \
        case OperadorRapido::ADD: r = somaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;            \
        case OperadorRapido::SUBTRACT: r = subtraiRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;    \
        case OperadorRapido::MULTIPLY: r = multiplicaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break; \
        default:                                                                                        \
            /* A zero divisor stops the run in the reference step. */                                   \
            EXIGE(juntaReal(yBaixa, yAlta) != 0.0);                                                     \
            r = static_cast<double>(divideReal(xBaixa, xAlta, yBaixa, yAlta));                          \
            break;                                                                                      \
        }                                                                                               \
        int32_t palavras[2];                                                                            \
        separaReal(r, palavras);                                                                        \
        COMPROMETE_LINHA();                                                                             \
        mem[base] = palavras[1];                                                                        \
        mem[base + 1] = palavras[0];                                                                    \
        mem[base + 2] = yAlta;                                                                          \
        mem[base + 3] = yBaixa;                                                                         \
        spr = static_cast<int32_t>(base + 1);                                                           \
        SEGUE(op->seguinte);                                                                            \
    }

// x y -> b over x's high word.
#define CORPO_COMPARACAO_REAL                                                                               \
    {                                                                                                       \
        EXIGE(GRAVAVEL(int64_t{spr} - 3, op->alcance));                                                     \
        const int32_t xAlta = mem[spr - 3], xBaixa = mem[spr - 2], yAlta = mem[spr - 1], yBaixa = mem[spr]; \
        bool r;                                                                                             \
        switch (op->operador) {                                                                             \
        case OperadorRapido::EQUAL: r = igualReal(xBaixa, xAlta, yBaixa, yAlta); break;                     \
        case OperadorRapido::LESS: r = menorReal(xBaixa, xAlta, yBaixa, yAlta); break;                      \
        case OperadorRapido::LESSEQUAL: r = menorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;            \
        case OperadorRapido::BIG: r = maiorReal(xBaixa, xAlta, yBaixa, yAlta); break;                       \
        default: r = maiorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;                                   \
        }                                                                                                   \
        COMPROMETE_LINHA();                                                                                 \
        mem[spr - 3] = r ? 1 : 0;                                                                           \
        spr -= 3;                                                                                           \
        SEGUE(op->seguinte);                                                                                \
    }

// ASSIGN 2: the two words in order, as the reference writes them.
#define CORPO_ATRIBUI_REAL                                                      \
    {                                                                           \
        EXIGE(GRAVAVEL(int64_t{spr} - 2, op->alcance));                         \
        const int32_t destino = mem[spr - 2];                                   \
        EXIGE(GRAVAVEL(destino, 2));                                            \
        COMPROMETE_LINHA();                                                     \
        mem[destino] = mem[spr - 1];                                            \
        mem[destino + 1] = mem[spr];                                            \
        spr -= 3;                                                               \
        SEGUE(op->seguinte);                                                    \
    }

#define CORPO_RAIZ_REAL                                                         \
    {                                                                           \
        EXIGE(GRAVAVEL(int64_t{spr} - 1, op->alcance));                         \
        const double argumento = juntaReal(mem[spr], mem[spr - 1]);             \
        /* A negative argument stops the run in the reference step. */          \
        EXIGE(!(argumento < 0.0));                                              \
        int32_t palavras[2];                                                    \
        separaReal(std::sqrt(argumento), palavras);                             \
        COMPROMETE_LINHA();                                                     \
        mem[spr - 1] = palavras[1];                                             \
        mem[spr] = palavras[0];                                                 \
        SEGUE(op->seguinte);                                                    \
    }

#define CORPO_PASSOS_INTEIROS                                                                              \
    {                                                                                                      \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));                                                          \
        const int32_t linha = executaPassosInteiros(traducao.getPassosInteiros().data() + op->x, mem, tam, \
                                                    inicioDados, spr, fpr, &memoriaDinamica);              \
        EXIGE(linha != FALHA_PASSOS);                                                                      \
        if (op->tipo != TipoOperacao::DESVIO_INTEIRO) {                                                    \
            COMPROMETE_LINHA();                                                                            \
            SEGUE(op->seguinte);                                                                           \
        }                                                                                                  \
        SEGUE_CONDICAO(linha);                                                                             \
    }

// Statements one after the other, in one run of their steps. When a
// check fails, those before the failing step's statement are done: the
// lines they set are set, and that statement's operation goes on.
#define CORPO_EXPRESSOES_SEGUIDAS                                                                             \
    {                                                                                                         \
        const SequenciaPassos& s = traducao.getSequencias()[static_cast<size_t>(op->origem - 1)];             \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, s.alcance));                                                         \
        const PassoInteiro* const passos = traducao.getPassosInteiros().data() + s.primeiro;                  \
        sentencaSeguinte = passos;                                                                            \
        if (executaPassosInteiros(passos, mem, tam, inicioDados, spr, fpr, &memoriaDinamica) == FALHA_PASSOS) \
            [[unlikely]] {                                                                                    \
            const auto feito = static_cast<int32_t>(sentencaSeguinte - passos);                               \
            int32_t j = 0;                                                                                    \
            while (j + 1 < s.quantidade && s.inicios[static_cast<size_t>(j + 1)] <= feito) {                  \
                if (operacoes[s.operacoes[static_cast<size_t>(j)]].linha >= 0)                                \
                    linhaAtual = operacoes[s.operacoes[static_cast<size_t>(j)]].linha;                        \
                ++j;                                                                                          \
            }                                                                                                 \
            op = operacoes + s.operacoes[static_cast<size_t>(j)];                                             \
            goto falha;                                                                                       \
        }                                                                                                     \
        if (s.linha >= 0) linhaAtual = s.linha;                                                               \
        SEGUE(s.seguinte);                                                                                    \
    }

// The element `linear` elements of the POSICAO_VETOR o's size from an
// array's first word at inicio (not nil; a heap array's words go down): its
// address, or its word when o loads it, or gives up.
#define ELEMENTO_DE(inicio, linear, o, topo)                                                     \
    do {                                                                                         \
        const int32_t deslocamento_ = multiplica32((linear), (o)->z);                            \
        (topo) = (inicio) >= 0 ? soma32((inicio), deslocamento_) : subtrai32((inicio), deslocamento_); \
        if ((o)->carrega != 0) {                                                                 \
            const int32_t* celula_;                                                              \
            PALAVRA_APONTADA((topo), celula_, false);                                            \
            (topo) = *celula_;                                                                   \
        }                                                                                        \
    } while (0)

#define CORPO_DUPLICA                                                           \
    {                                                                           \
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));                             \
        const int32_t v = mem[spr];                                             \
        COMPROMETE_LINHA();                                                     \
        for (int32_t n = 1; n <= op->x; ++n) mem[spr + n] = v;                  \
        spr += op->x;                                                           \
        SEGUE(op->seguinte);                                                    \
    }

#define CORPO_INDICE                                                            \
    {                                                                           \
        const int64_t base = int64_t{spr} + 1 - op->pilha;                      \
        EXIGE(GRAVAVEL(base, op->alcance));                                     \
        int32_t indice;                                                         \
        if (op->pilha == 0) {                                                   \
            VALOR(op->a, indice);                                               \
        } else {                                                                \
            indice = mem[base];                                                 \
        }                                                                       \
        /* Out of its range: the reference step raises the error. */            \
        EXIGE(indice >= op->x && indice <= op->y);                              \
        COMPROMETE_LINHA();                                                     \
        mem[base] = subtrai32(indice, op->x);                                   \
        mem[base + 1] = soma32(subtrai32(op->y, op->x), 1);                     \
        spr = static_cast<int32_t>(base + 1);                                   \
        SEGUE(op->seguinte);                                                    \
    }

// The offsets and counts of the n dimensions over the array's address,
// the last dimension's on top, folded in the reference's order.
#define CORPO_POSICAO_VETOR                                                       \
    {                                                                             \
        const int32_t dimensoes = op->x;                                          \
        const int64_t base = int64_t{spr} - 2 * int64_t{dimensoes};               \
        EXIGE(GRAVAVEL(base, op->alcance));                                       \
        int32_t linear = mem[spr - 1];                                            \
        int32_t multiplicador = mem[spr];                                         \
        for (int32_t j = dimensoes - 1; j >= 1; --j) {                            \
            const int64_t acima = int64_t{spr} - 2 * int64_t{dimensoes - j};      \
            linear = soma32(linear, multiplica32(mem[acima - 1], multiplicador)); \
            multiplicador = multiplica32(multiplicador, mem[acima]);              \
        }                                                                         \
        const int32_t inicio = mem[base];                                         \
        /* nil: the reference step stops the run */                               \
        EXIGE(inicio != 0);                                                       \
        int32_t topo;                                                             \
        ELEMENTO_DE(inicio, linear, op, topo);                                    \
        COMPROMETE_LINHA();                                                       \
        mem[base] = topo;                                                         \
        spr = static_cast<int32_t>(base);                                         \
        SEGUE(op->seguinte);                                                      \
    }

// The words it leaves are the four's: the element's address or word, then
// each index's offset and count.
#define CORPO_ELEMENTO_MATRIZ                                                                  \
    {                                                                                          \
        const OperacaoRapida* const primeiro = operacoes + op->x;                              \
        const OperacaoRapida* const segundo = operacoes + op->y;                               \
        const OperacaoRapida* const posicao = operacoes + op->z;                               \
        const int64_t base = int64_t{spr} + 1;                                                 \
        EXIGE(GRAVAVEL(base, op->alcance));                                                    \
        int32_t inicio, i1, i2;                                                                \
        ENDERECO(op->a, inicio);                                                               \
        VALOR(primeiro->a, i1);                                                                \
        VALOR(segundo->a, i2);                                                                 \
        EXIGE(i1 >= primeiro->x && i1 <= primeiro->y && i2 >= segundo->x && i2 <= segundo->y); \
        /* nil: the reference step stops the run */                                            \
        EXIGE(inicio != 0);                                                                    \
        const int32_t d1 = subtrai32(i1, primeiro->x);                                         \
        const int32_t n1 = soma32(subtrai32(primeiro->y, primeiro->x), 1);                     \
        const int32_t d2 = subtrai32(i2, segundo->x);                                          \
        const int32_t n2 = soma32(subtrai32(segundo->y, segundo->x), 1);                       \
        int32_t topo;                                                                          \
        ELEMENTO_DE(inicio, soma32(d2, multiplica32(d1, n2)), posicao, topo);                  \
        COMPROMETE_LINHA();                                                                    \
        mem[base] = topo;                                                                      \
        mem[base + 1] = d1;                                                                    \
        mem[base + 2] = n1;                                                                    \
        mem[base + 3] = d2;                                                                    \
        mem[base + 4] = n2;                                                                    \
        spr = static_cast<int32_t>(base);                                                      \
        SEGUE(posicao->seguinte);                                                              \
    }

// The pointer on the stack or decoded in a; its record's field at x.
#define CORPO_CAMPO                                                              \
    {                                                                            \
        const bool naPilha = op->a.forma == FormaOperando::PILHA;                \
        int32_t base;                                                            \
        if (naPilha) {                                                           \
            EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));                          \
            base = mem[spr];                                                     \
        } else {                                                                 \
            VALOR(op->a, base);                                                  \
            EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                      \
        }                                                                        \
        EXIGE(base != 0);  /* nil: the reference step stops the run */           \
        int32_t topo = base >= 1 ? soma32(base, op->x) : subtrai32(base, op->x); \
        if (op->carrega != 0) {                                                  \
            const int32_t* celula;                                               \
            PALAVRA_APONTADA(topo, celula, false);                               \
            topo = *celula;                                                      \
        }                                                                        \
        COMPROMETE_LINHA();                                                      \
        if (!naPilha) ++spr;                                                     \
        mem[spr] = topo;                                                         \
        SEGUE(op->seguinte);                                                     \
    }

// The string instructions read their operands into buffers of at most
// a string's length each, check where the result goes, then write it.
#define CORPO_CADEIA_CONSTANTE                                                   \
    {                                                                            \
        const int32_t tamanho = std::max(op->x, 0);                              \
        EXIGE(op->y >= 0 && int64_t{op->y} + 2 + tamanho <= inicioDados);        \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, int64_t{tamanho} + 1));                 \
        COMPROMETE_LINHA();                                                      \
        const int32_t* caracteres = mem + op->y + 2;                             \
        int32_t* destino = mem + spr + 1;                                        \
        for (int32_t i = 0; i < tamanho; ++i) destino[i] = caracteres[i] & 0xff; \
        destino[tamanho] = tamanho;                                              \
        spr += tamanho + 1;                                                      \
        SEGUE(op->seguinte);                                                     \
    }

// VALSTR: the words read and pushed one by one, as the reference does.
#define CORPO_CARREGA_CADEIA                                                                          \
    {                                                                                                 \
        EXIGE(GRAVAVEL(int64_t{spr}, 1));                                                             \
        const int32_t endereco = mem[spr];                                                            \
        EXIGE(endereco > 0 && endereco < tam);                                                        \
        const int32_t tamanho = mem[endereco];                                                        \
        EXIGE(tamanho <= MAXIMO_CARACTERES_CADEIA && int64_t{endereco} + std::max(tamanho, 0) < tam); \
        EXIGE(GRAVAVEL(int64_t{spr}, int64_t{std::max(tamanho, 0)} + 1));                             \
        COMPROMETE_LINHA();                                                                           \
        const int32_t caracteres = std::max(tamanho, 0);                                              \
        invertePalavrasCaracteres(mem + spr, mem + endereco + 1, static_cast<size_t>(caracteres));    \
        mem[spr + caracteres] = tamanho;                                                              \
        spr += caracteres;                                                                            \
        SEGUE(op->seguinte);                                                                          \
    }

// `s := s + c` from ADDSTR on (ExecucaoRapidaCadeias.cpp), past the
// ASSIGNSTR; when the string is not the variable's, the ADDSTR alone.
#define CORPO_ANEXA_PILHA                                                              \
    {                                                                                  \
        const int32_t topo = anexaCaractereDaPilha(mem, inicioDados, tam, spr, op->z); \
        if (topo >= 0) {                                                               \
            COMPROMETE_LINHA();                                                        \
            spr = topo;                                                                \
            SEGUE(operacoes[op->seguinte].seguinte);                                   \
        }                                                                              \
    }

// ADDSTR k: the result ends before its first character 0, at 255 at most.
#define CORPO_CONCATENA                                                                                                \
    {                                                                                                                  \
        EXIGE(GRAVAVEL(int64_t{spr}, 1));                                                                              \
        uint8_t esquerdo[2 * MAXIMO_CARACTERES_CADEIA];                                                                \
        uint8_t direito[MAXIMO_CARACTERES_CADEIA];                                                                     \
        int32_t tamanhoEsquerdo = 0;                                                                                   \
        int32_t tamanhoDireito = 0;                                                                                    \
        int64_t topo = spr;                                                                                            \
        EXIGE(tiraOperandosCadeia(mem, inicioDados, topo, op->x, esquerdo, tamanhoEsquerdo, direito, tamanhoDireito)); \
        std::copy_n(direito, tamanhoDireito, esquerdo + tamanhoEsquerdo);                                              \
        const auto tamanho = static_cast<int32_t>(                                                                     \
            tamanhoConcatenacao(reinterpret_cast<const char*>(esquerdo), tamanhoEsquerdo + tamanhoDireito));           \
        EXIGE(GRAVAVEL(topo + 1, int64_t{tamanho} + 1));                                                               \
        COMPROMETE_LINHA();                                                                                            \
        poeCadeia(mem, topo, esquerdo, tamanho);                                                                       \
        spr = static_cast<int32_t>(topo);                                                                              \
        SEGUE(op->seguinte);                                                                                           \
    }

// ASSIGNSTR max: address s -> (the string stored, at most max characters).
#define CORPO_ATRIBUI_CADEIA                                                            \
    {                                                                                   \
        EXIGE(GRAVAVEL(int64_t{spr}, 1));                                               \
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];                                        \
        int32_t tamanho = 0;                                                            \
        int64_t topo = spr;                                                             \
        EXIGE(tiraCadeia(mem, inicioDados, topo, texto, tamanho));                      \
        EXIGE(topo >= inicioDados);                                                     \
        const int32_t destino = mem[topo];                                              \
        tamanho = std::min(tamanho, std::max(op->x, 0));                                \
        EXIGE(GRAVAVEL(destino, int64_t{tamanho} + 1));                                 \
        COMPROMETE_LINHA();                                                             \
        mem[destino] = tamanho;                                                         \
        caracteresParaPalavras(mem + destino + 1, texto, static_cast<size_t>(tamanho)); \
        spr = static_cast<int32_t>(topo - 1);                                           \
        SEGUE(op->seguinte);                                                            \
    }

#define CORPO_COMPRIMENTO                                                              \
    {                                                                                  \
        EXIGE(GRAVAVEL(int64_t{spr}, 1));                                              \
        int64_t topo = spr;                                                            \
        const int32_t palavras = mem[topo];                                            \
        EXIGE(palavras <= MAXIMO_CARACTERES_CADEIA &&                                  \
              TABULIX_NA_AREA_DADOS(topo - palavras, topo + 1, inicioDados, tam));     \
        const int32_t tamanho = std::max(palavras, 0);                                 \
        topo -= tamanho;                                                               \
        COMPROMETE_LINHA();                                                            \
        mem[topo] = tamanho;                                                           \
        spr = static_cast<int32_t>(topo);                                              \
        SEGUE(op->seguinte);                                                           \
    }

// POS k: sub s -> the 1-based position of sub in s, 0 when absent.
#define CORPO_POSICAO                                                                                                \
    {                                                                                                                \
        EXIGE(GRAVAVEL(int64_t{spr}, 1));                                                                            \
        uint8_t procurado[MAXIMO_CARACTERES_CADEIA];                                                                 \
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];                                                                     \
        int32_t tamanhoProcurado = 0;                                                                                \
        int32_t tamanhoTexto = 0;                                                                                    \
        int64_t topo = spr;                                                                                          \
        EXIGE(tiraOperandosCadeia(mem, inicioDados, topo, op->x, procurado, tamanhoProcurado, texto, tamanhoTexto)); \
        EXIGE(GRAVAVEL(topo + 1, 1));                                                                                \
        const std::optional<size_t> posicao = posicaoCadeia(texto, static_cast<size_t>(tamanhoTexto), procurado,     \
                                                            static_cast<size_t>(tamanhoProcurado));                  \
        COMPROMETE_LINHA();                                                                                          \
        mem[++topo] = posicao ? static_cast<int32_t>(*posicao) + 1 : 0;                                              \
        spr = static_cast<int32_t>(topo);                                                                            \
        SEGUE(op->seguinte);                                                                                         \
    }

// COPY: s index count -> the count characters from the 1-based index; an
// index below 1 counts as 1, and past the end there is nothing to copy.
#define CORPO_COPIA                                                                           \
    {                                                                                         \
        EXIGE(GRAVAVEL(int64_t{spr} - 1, 2));                                                 \
        const int64_t quantidade = mem[spr];                                                  \
        const int64_t indice = mem[spr - 1];                                                  \
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];                                              \
        int32_t tamanho = 0;                                                                  \
        int64_t topo = int64_t{spr} - 2;                                                      \
        EXIGE(tiraCadeia(mem, inicioDados, topo, texto, tamanho));                            \
        const TrechoCopia trecho = trechoCopia(indice, quantidade, tamanho);                  \
        EXIGE(GRAVAVEL(topo + 1, trecho.quantidade + 1));                                     \
        COMPROMETE_LINHA();                                                                   \
        poeCadeia(mem, topo, texto + trecho.inicio, static_cast<int32_t>(trecho.quantidade)); \
        spr = static_cast<int32_t>(topo);                                                     \
        SEGUE(op->seguinte);                                                                  \
    }

// A chain of comparisons joined by `or` (`and`), and its branch
// (ExecucaoRapidaCadeias.cpp).
#define CORPO_DESVIO_ENCADEADO                                                                 \
    {                                                                                          \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                        \
        SaidaEncadeada saida;                                                                  \
        EXIGE(comparaEncadeado(*op, traducao.getElos().data() + op->x, mem, tam, fpr, saida)); \
        const int32_t condicao = op->nega ? saida.valor ^ 1 : saida.valor;                     \
        if (condicao == 0 && op->volta) ATENDE();                                              \
        COMPROMETE_LINHA();                                                                    \
        escreveSaidaEncadeada(*op, saida, condicao, mem + spr);                                \
        SEGUE(condicao != 0 ? op->seguinte : op->alvo);                                        \
    }

// A loop's backward GOTO: the jump, then the passes after it in a
// function of their own (see lacoEnquanto). A request pending at the
// jump is acted on here, as the GOTO acts on it.
// A FOR loop's step: the step, then, when the loop goes on, the passes
// after it in a function of their own (see lacoEnquanto). A request
// pending at the step's next pass is acted on here, and the step then
// runs as its own handler runs it.
// DEPOIS_DO_PEDIDO: where the run goes on once a request is attended (by
// default, the operation lacoEnquanto gave).
#define ENTRA_LACO(DEPOIS_DO_PEDIDO)                                                                 \
    do {                                                                                             \
        const FimEnquanto fim = lacoEnquanto(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, operacoes, *op,         \
                                             traducao.getLacosEnquanto()[static_cast<size_t>(op->x)], \
                                             traducao.getPassosInteiros().data(), traducao.getElos().data(), \
                                             linhaAtual, sonda);                                      \
        if (fim.pedido) {                                                                            \
            pc = op->pc;                                                                             \
            sp = spr;                                                                                \
            fp = fpr;                                                                                \
            if (atendePedidosExternos()) return;                                                     \
            DEPOIS_DO_PEDIDO;                                                                        \
        }                                                                                            \
        SEGUE(fim.operacao);                                                                         \
    } while (0)

#define ENTRA_LACO_PARA() ENTRA_LACO(static_cast<void>(0))

// The passes of a loop whose way back the operation took: a request met in
// them is attended at the operation, and the run goes on at the loop's head.
#define ENTRA_LACO_VOLTA() ENTRA_LACO(COMPROMETE_LINHA(); SEGUE(op->alvo))

// A repeat's closing DESVIO: when it goes back, the passes after it as
// LACO_ENQUANTO runs them.
#define CORPO_LACO_REPITA                                                          \
    {                                                                              \
        const int64_t base = int64_t{spr} + 1;                                     \
        int32_t e, d, r;                                                           \
        OPERANDOS_BINARIOS_CONFERE(base, e, d, 0, op->a.forma, op->b.forma, true); \
        CALCULA(op->operador, e, d, r);                                            \
        if (op->nega) r = r == 0;                                                  \
        if (r == 1) TERMINA_DESVIO(base, r, d, true);                              \
        EXIGE(op->alvo >= 0);                                                      \
        ATENDE();                                                                  \
        COMPROMETE_LINHA();                                                        \
        mem[base] = r;                                                             \
        mem[base + 1] = d;                                                         \
        spr = static_cast<int32_t>(base - 1);                                      \
        ENTRA_LACO_VOLTA();                                                        \
    }

// The step of a FOR loop whose variable has a range: the words VAR and
// CLONE leave, the variable moved and its new value checked against the
// range before the commit.
#define CORPO_INCREMENTA_FAIXA                                                  \
    {                                                                           \
        int32_t x;                                                              \
        ENDERECO(op->a, x);                                                     \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, 2) && GRAVAVEL(x, 1) && x <= spr);     \
        const int32_t v = op->nega ? subtrai32(mem[x], 1) : soma32(mem[x], 1);  \
        EXIGE(v >= op->x && v <= op->y);                                        \
        if (op->z != 0) {                                                       \
            EXIGE(op->alvo >= 0);                                               \
            if (op->volta) ATENDE();                                            \
        }                                                                       \
        COMPROMETE_LINHA();                                                     \
        mem[spr + 1] = x;                                                       \
        mem[spr + 2] = x;                                                       \
        mem[x] = v;                                                             \
        SEGUE(op->z != 0 ? op->alvo : op->seguinte);                            \
    }
