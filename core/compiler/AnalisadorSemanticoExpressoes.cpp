// The semantic walker's expressions: the three operator levels (relational,
// additive, multiplicative), the factors, set constructors and the write
// formats of an argument.
//
// There is no expression tree. Each level appends the code of its operands
// and then the operator's instructions, so at run time the right operand lies
// on top of the left one; the returned ExpressaoVO tells what the code leaves
// on the machine stack. Constants keep their code and carry their folded
// value (AvaliacaoConstantes); the relational level, which every expression
// passes through, replaces the code of a constant expression by one load.
//
// Operator chains (a + b + ... + z) are left-recursive in the grammar; each
// level pops the whole chain and walks it in a loop, so a long expression
// does not deepen the C++ stack.
#include "compiler/AnalisadorSemantico.h"

#include <array>
#include <utility>

#include "compiler/MensagensCompilacao.h"
#include "compiler/AvaliacaoConstantes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/LeituraNumeros.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Token.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

using Op = CodigoInstrucao;

using Classe = ClasseValor;

Classe classeDe(const ExpressaoVO& e) { return e.classe(); }

bool ehNumerica(Classe c) { return c == Classe::Inteiro || c == Classe::Real; }
bool ehTextual(Classe c) { return c == Classe::Char || c == Classe::Cadeia; }

// The operand word of the string instructions: which operands are single
// characters rather than strings.
operandosCadeia::Valor codigoOperandosCadeia(Classe esquerda, Classe direita) {
    if (esquerda == Classe::Char && direita == Classe::Char) return operandosCadeia::DOIS_CARACTERES;
    if (esquerda == Classe::Char) return operandosCadeia::CARACTERE_E_CADEIA;
    if (direita == Classe::Char) return operandosCadeia::CADEIA_E_CARACTERE;
    return operandosCadeia::DUAS_CADEIAS;
}

// A folding operation of AvaliacaoConstantes.h.
using Dobragem = void (*)(ExpressaoVO*, ExpressaoVO, ExpressaoVO);

// One comparison operator: its name in messages, its instruction for each
// operand kind (sets: none for < and >), whether NOT follows (<>), and its fold.
struct OperadorRelacional {
    const char* nome;
    Op inteiro;
    Op real;
    Op cadeia;
    Op conjunto;
    bool aceitaConjunto;
    bool negar;
    Dobragem dobrar;
};

// Indexed by operator code 1 to 6 (=, <, >, <>, >=, <=).
const std::array<OperadorRelacional, 7> OPERADORES_RELACIONAIS = {{
    {},
    {"igualdade", Op::EQUAL, Op::EQUALREAL, Op::EQUALSTR, Op::EQUAL_SET, true, false, avaliarIgual},
    {"menor", Op::LESS, Op::LESSREAL, Op::LESSSTR, Op::EQUAL_SET, false, false, avaliarMenor},
    {"maior", Op::BIG, Op::BIGREAL, Op::BIGSTR, Op::EQUAL_SET, false, false, avaliarMaior},
    {"diferença", Op::EQUAL, Op::EQUALREAL, Op::EQUALSTR, Op::EQUAL_SET, true, true, avaliarDiferente},
    {"maior ou igual", Op::BIGEQUAL, Op::BIGEQUALREAL, Op::BIGEQUALSTR, Op::CONTEM_SET, true, false,
     avaliarMaiorIgual},
    {"menor ou igual", Op::LESSEQUAL, Op::LESSEQUALREAL, Op::LESSEQUALSTR, Op::CONTIDO_SET, true, false,
     avaliarMenorIgual},
}};

int32_t codigoDe(CodigoOperador codigo) { return static_cast<int32_t>(codigo); }

// The second attribute of an integer literal (a real literal carries its
// symbol-table index in the first).
constexpr int32_t ATRIBUTO_INTEIRO = -1;

}  // namespace

// --- shared operator rules

void AnalisadorSemantico::exigirValor(const ExpressaoVO& e) {
    // A type name has no value: its expression emits no code.
    if (e.ehNomeTipo())
        auxiliar.erro(textoMensagem(mensagensCompilacao::IDENTIFICADOR_INVALIDO_CONTEXTO, {e.simbolo->nome}));
}

int32_t AnalisadorSemantico::desempilharOperador(const ExpressaoVO& esquerda) {
    int32_t codigo = 0;
    int32_t segundo = 0;
    auxiliar.desempilharToken(codigo, segundo);
    exigirValor(esquerda);
    return codigo;
}

ExpressaoVO AnalisadorSemantico::analisaOperando(ExpressaoVO e) {
    exigirValor(e);
    return e;
}

[[noreturn]] void AnalisadorSemantico::erroTipoOperacao(const char* nomeOperacao) {
    auxiliar.erro(textoMensagem(mensagensCompilacao::TIPO_INVALIDO_OPERACAO, {deUtf8(nomeOperacao)}));
}

void AnalisadorSemantico::verificarElementosConjuntos(const ExpressaoVO& esquerda, const ExpressaoVO& direita) {
    if (!esquerda.ehCompativel(direita.tipo))
        auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_ELEMENTOS_DIFERENTES));
}

Tipo* AnalisadorSemantico::emitirAritmetica(const ExpressaoVO& esquerda, const ExpressaoVO& direita,
                                            CodigoInstrucao inteiro, CodigoInstrucao real,
                                            CodigoInstrucao conjunto) {
    const Classe e = classeDe(esquerda);
    const Classe d = classeDe(direita);
    if (e == Classe::Inteiro && d == Classe::Inteiro) {
        gerador->emitir(inteiro);
        return tipoIntegerComum();
    }
    if (ehNumerica(e) && ehNumerica(d)) {
        // The integer operand is converted where it lies: under a real (1)
        // or on top of one (2).
        if (e == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::SOB_REAL);
        if (d == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
        gerador->emitir(real);
        return tipoRealComum();
    }
    if (e == Classe::Conjunto && d == Classe::Conjunto) {
        verificarElementosConjuntos(esquerda, direita);
        gerador->emitir(conjunto);
        return esquerda.tipo;
    }
    return nullptr;
}

void AnalisadorSemantico::emitirConjuntoConstante(const ValorConjunto& intervalos) {
    for (int32_t limite : intervalos) gerador->emitirComOperando(Op::CONST, limite);
    gerador->emitirComOperando(Op::CONST, static_cast<int32_t>(intervalos.size() / 2));
}

void AnalisadorSemantico::reemitirConstante(const ExpressaoVO& e, int32_t inicio) {
    if (!e.ehConstante()) return;
    if (e.ehInteiro() || e.ehBooleano() || e.ehChar() || e.ehEnumerado()) {
        const int32_t valor = e.getValorInteiro();
        // A literal or a named constant is that one load already.
        if (auxiliar.codigoEhSoCarga(inicio, Op::CONST, valor)) return;
        auxiliar.truncarCodigo(inicio);
        gerador->emitirComOperando(Op::CONST, valor);
    } else if (e.ehReal()) {
        auxiliar.truncarCodigo(inicio);
        int32_t palavras[2];
        separaReal(e.getValorReal(), palavras);
        gerador->emitirComDoisOperandos(Op::REALCONST, palavras[0], palavras[1]);
    } else if (e.ehConjunto()) {
        auxiliar.truncarCodigo(inicio);
        emitirConjuntoConstante(e.getValorConjunto());
    }
}

// --- relational level (ExpressaoRelacional RELACIONAL ExpressaoSimples or ExpressaoSimples)

ExpressaoVO AnalisadorSemantico::analisaExpressaoRelacional(bool operando) {
    const NivelAninhamento nivel(*this);
    const int32_t inicio = gerador->getEnderecoAtual();
    const std::size_t elementos = auxiliar.desempilharTamanhoListaEsquerda(Producao::ExpressaoRelacionalOperador);
    limitarArgumentoSoNome(elementos);
    ExpressaoVO resultado = analisaExpressaoSimples(operando);
    reemitirConstante(resultado, inicio);
    for (size_t i = 1; i < elementos; ++i) {
        const int32_t codigo = desempilharOperador(resultado);
        const ExpressaoVO direita = analisaExpressaoSimples(operando);
        resultado = aplicarRelacional(codigo, resultado, direita);
        reemitirConstante(resultado, inicio);
    }
    return resultado;
}

ExpressaoVO AnalisadorSemantico::aplicarRelacional(int32_t codigo, const ExpressaoVO& esquerda,
                                                   const ExpressaoVO& direita) {
    exigirValor(direita);
    ExpressaoVO resultado;
    resultado.tipo = tipoBooleanComum();

    if (codigo == codigoDe(CodigoOperador::In)) {
        if (!direita.ehConjunto())
            auxiliar.erro(deUtf8(mensagensCompilacao::IN_DIREITA_NAO_CONJUNTO));
        const TipoDecorador* conjunto = comoTipoDecorador(direita.tipo);
        if (!esquerda.ehCompativel(conjunto ? conjunto->tipoElemento() : nullptr))
            auxiliar.erro(deUtf8(mensagensCompilacao::IN_ESQUERDA_INCOMPATIVEL));
        gerador->emitir(Op::IN);
        return resultado;
    }
    if (codigo < 1 || codigo > 6) auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INVALIDA));

    const OperadorRelacional& op = OPERADORES_RELACIONAIS[static_cast<size_t>(codigo)];
    const bool igualdade = codigo == codigoDe(CodigoOperador::Igual) || codigo == codigoDe(CodigoOperador::Diferente);
    const Classe e = classeDe(esquerda);
    const Classe d = classeDe(direita);

    if ((e == Classe::Inteiro || e == Classe::Char) && e == d) {
        gerador->emitir(op.inteiro);
    } else if (igualdade && e == d &&
               (e == Classe::Booleano || e == Classe::Ponteiro ||
                (e == Classe::Enumerado && esquerda.ehCompativel(direita.tipo)))) {
        gerador->emitir(op.inteiro);
    } else if (ehNumerica(e) && ehNumerica(d)) {
        if (e == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::SOB_REAL);
        if (d == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
        gerador->emitir(op.real);
    } else if (ehTextual(e) && ehTextual(d)) {  // two chars were handled above
        gerador->emitirComOperando(op.cadeia, codigoOperandosCadeia(e, d));
    } else if (e == Classe::Conjunto && d == Classe::Conjunto && op.aceitaConjunto) {
        verificarElementosConjuntos(esquerda, direita);
        gerador->emitir(op.conjunto);
    } else {
        erroTipoOperacao(op.nome);
    }
    if (op.negar) gerador->emitir(Op::NOT);
    op.dobrar(&resultado, esquerda, direita);
    return resultado;
}

// --- additive level (ExpressaoSimples ADITIVO Termo or Termo)

ExpressaoVO AnalisadorSemantico::analisaExpressaoSimples(bool operando) {
    const std::size_t elementos = auxiliar.desempilharTamanhoListaEsquerda(Producao::ExpressaoSimplesOperador);
    limitarArgumentoSoNome(elementos);
    ExpressaoVO resultado = analisaTermo(operando);
    for (size_t i = 1; i < elementos; ++i) resultado = aplicarAditivo(resultado, operando);
    return resultado;
}

ExpressaoVO AnalisadorSemantico::aplicarAditivo(const ExpressaoVO& esquerda, bool operando) {
    const int32_t codigo = desempilharOperador(esquerda);
    ExpressaoVO resultado;

    switch (static_cast<CodigoOperador>(codigo)) {
        case CodigoOperador::Mais: {
            const ExpressaoVO direita = analisaOperando(analisaTermo(operando));
            avaliarSoma(&resultado, esquerda, direita);
            resultado.tipo = emitirAritmetica(esquerda, direita, Op::ADD, Op::ADDREAL, Op::UNIAO_SET);
            if (resultado.tipo) return resultado;
            const Classe e = classeDe(esquerda);
            const Classe d = classeDe(direita);
            if (!ehTextual(e) || !ehTextual(d)) erroTipoOperacao("soma");
            gerador->emitirComOperando(Op::ADDSTR, codigoOperandosCadeia(e, d));
            resultado.tipo = tipoStringComum();
            return resultado;
        }
        case CodigoOperador::Menos: {
            const ExpressaoVO direita = analisaOperando(analisaTermo(operando));
            avaliarSubtracao(&resultado, esquerda, direita);
            resultado.tipo = emitirAritmetica(esquerda, direita, Op::SUBTRACT, Op::SUBTRACTREAL, Op::DIFERENCA_SET);
            if (!resultado.tipo) erroTipoOperacao("subtração");
            return resultado;
        }
        case CodigoOperador::Or: return aplicarLogico(esquerda, operando, Op::OR, "or", avaliarOr);
        case CodigoOperador::Xor: return aplicarLogico(esquerda, operando, Op::XOR, "xor", avaliarXor);
        default: auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INVALIDA));
    }
}

// or, and and xor: boolean or boolean, or integer or integer (bitwise). A
// boolean or and a boolean and skip their right operand once the left one
// decides: the left value is copied and tested with DO, which jumps past
// the right operand and the operator, leaving the left value as the result.
ExpressaoVO AnalisadorSemantico::aplicarLogico(const ExpressaoVO& esquerda, bool operando, CodigoInstrucao instrucao,
                                               const char* nomeOperacao, Dobragem dobrar) {
    const bool curtoCircuito = esquerda.ehBooleano() && instrucao != Op::XOR;
    int32_t posicaoDesvio = -1;
    if (curtoCircuito) {
        gerador->emitirComOperando(Op::CLONE, 1);
        // DO goes on to the right operand only on 1: for or, when the left
        // value is false (its copy inverted); for and, when it is true.
        if (instrucao == Op::OR) gerador->emitir(Op::NOT);
        posicaoDesvio = gerador->getEnderecoAtual();
        gerador->emitirComOperando(Op::DO, 0);
    }
    const ExpressaoVO direita =
        analisaOperando(instrucao == Op::AND ? analisaFator(operando) : analisaTermo(operando));
    if ((esquerda.ehBooleano() && !direita.ehBooleano()) || (esquerda.ehInteiro() && !direita.ehInteiro()) ||
        (!esquerda.ehBooleano() && !esquerda.ehInteiro()))
        erroTipoOperacao(nomeOperacao);
    gerador->emitir(instrucao);
    if (curtoCircuito) gerador->alterarPalavra(posicaoDesvio + 1, gerador->getEnderecoAtual());

    ExpressaoVO resultado;
    dobrar(&resultado, esquerda, direita);
    resultado.tipo = esquerda.tipo;
    return resultado;
}

// --- multiplicative level (Termo MULTIPLICATIVO Fator or Fator)

ExpressaoVO AnalisadorSemantico::analisaTermo(bool operando) {
    const std::size_t elementos = auxiliar.desempilharTamanhoListaEsquerda(Producao::TermoOperador);
    limitarArgumentoSoNome(elementos);
    ExpressaoVO resultado = analisaFator(operando);
    for (size_t i = 1; i < elementos; ++i) resultado = aplicarMultiplicativo(resultado, operando);
    return resultado;
}

ExpressaoVO AnalisadorSemantico::aplicarMultiplicativo(const ExpressaoVO& esquerda, bool operando) {
    const int32_t codigo = desempilharOperador(esquerda);
    ExpressaoVO resultado;

    // div, mod, shl and shr: two integers, an integer result.
    auto inteira = [&](CodigoInstrucao instrucao, const char* nomeOperacao, Dobragem dobrar) {
        const ExpressaoVO direita = analisaOperando(analisaFator(operando));
        if (!esquerda.ehInteiro() || !direita.ehInteiro()) erroTipoOperacao(nomeOperacao);
        gerador->emitir(instrucao);
        dobrar(&resultado, esquerda, direita);
        resultado.tipo = tipoIntegerComum();
        return resultado;
    };

    switch (static_cast<CodigoOperador>(codigo)) {
        case CodigoOperador::Vezes: {
            const ExpressaoVO direita = analisaOperando(analisaFator(operando));
            avaliarMultiplicacao(&resultado, esquerda, direita);
            resultado.tipo =
                emitirAritmetica(esquerda, direita, Op::MULTIPLY, Op::MULTIPLYREAL, Op::INTERSECCAO_SET);
            if (!resultado.tipo) erroTipoOperacao("multiplicação");
            return resultado;
        }
        case CodigoOperador::Barra: {
            const ExpressaoVO direita = analisaOperando(analisaFator(operando));
            // Any constant divisor whose text reads as zero, whatever its type.
            if (direita.ehConstante() && direita.getValorReal() == 0.0)
                auxiliar.erro(deUtf8(mensagensCompilacao::DIVISAO_POR_ZERO));
            avaliarDivisaoReal(&resultado, esquerda, direita);
            resultado.tipo = tipoRealComum();
            const Classe e = classeDe(esquerda);
            const Classe d = classeDe(direita);
            if (!ehNumerica(e) || !ehNumerica(d)) erroTipoOperacao("divisão");
            // Division is always real: the right integer first (on top), then
            // the left one, which then lies under a real.
            if (d == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
            if (e == Classe::Inteiro) gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::SOB_REAL);
            gerador->emitir(Op::DIVREAL);
            return resultado;
        }
        case CodigoOperador::Div: return inteira(Op::DIV, "div", avaliarDiv);
        case CodigoOperador::Mod: return inteira(Op::MOD, "mod", avaliarMod);
        case CodigoOperador::Shl: return inteira(Op::SHL, "shl", avaliarShl);
        case CodigoOperador::Shr: return inteira(Op::SHR, "shr", avaliarShr);
        case CodigoOperador::And: return aplicarLogico(esquerda, operando, Op::AND, "and", avaliarAnd);
        default: auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INVALIDA));
    }
}

// --- factors

ExpressaoVO AnalisadorSemantico::analisaFator(bool operando) {
    Producao producao = auxiliar.desempilharProducao();
    if (producao != Producao::FatorUnario) return analisaFatorSimples(producao, operando);

    // ADITIVO Fator. A run of prefix operators is read first; they
    // apply from the innermost out, after the operand's code.
    argumentoSoNome = false;
    std::vector<int32_t> operadores;
    while (producao == Producao::FatorUnario) {
        int32_t codigo = 0;
        int32_t segundo = 0;
        auxiliar.desempilharToken(codigo, segundo);
        operadores.push_back(codigo);
        producao = auxiliar.desempilharProducao();
    }
    ExpressaoVO fator = analisaFatorSimples(producao, operando);
    for (auto codigo = operadores.rbegin(); codigo != operadores.rend(); ++codigo) aplicarUnario(*codigo, fator);
    return fator;
}

void AnalisadorSemantico::aplicarUnario(int32_t codigo, ExpressaoVO& fator) {
    exigirValor(fator);
    switch (static_cast<CodigoOperador>(codigo)) {
        case CodigoOperador::Mais: return;
        case CodigoOperador::Menos:
            if (!fator.ehReal() && !fator.ehInteiro())
                auxiliar.erro(deUtf8(mensagensCompilacao::NEGACAO_NAO_NUMERICA));
            gerador->emitir(fator.ehInteiro() ? Op::MINUS : Op::MINUSREAL);
            if (fator.ehConstante()) {
                if (fator.ehInteiro())
                    fator.setValorInteiro(static_cast<int32_t>(0u - static_cast<uint32_t>(fator.getValorInteiro())));
                else
                    fator.setValorReal(-fator.getValorReal());
            }
            break;
        case CodigoOperador::Not:
            if (!fator.ehBooleano() && !fator.ehInteiro())
                auxiliar.erro(deUtf8(mensagensCompilacao::NOT_TIPO_INVALIDO));
            gerador->emitir(fator.ehBooleano() ? Op::NOT : Op::NOT_INT);
            if (fator.ehConstante()) {
                const int32_t valor = fator.getValorInteiro();
                fator.setValorInteiro(fator.ehBooleano() ? (valor == 0 ? 1 : 0) : ~valor);
            }
            break;
        default: auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INVALIDA));
    }
    // The result is a computed value: no longer the named constant or the
    // variable the operand was (the new value text counts, and the value is
    // no variable to pass by reference).
    fator.simbolo = nullptr;
    fator.chamadaFuncao = false;
}

ExpressaoVO AnalisadorSemantico::analisaFatorSimples(Producao producao, bool operando) {
    // Only a name, in parentheses or not, keeps an argument one name.
    if (producao != Producao::FatorVariavel && producao != Producao::FatorParenteses) argumentoSoNome = false;
    ExpressaoVO e;
    int32_t valor = 0;
    int32_t segundo = 0;
    switch (producao) {
        case Producao::FatorEndereco: return analisaFatorVariavel(operando, TomaEndereco::Sim);  // '@' Variavel
        case Producao::FatorVariavel: return analisaFatorVariavel(operando, TomaEndereco::Nao);  // Variavel
        case Producao::FatorNumero:                                                // NUMERO
            auxiliar.desempilharToken(valor, segundo);
            if (segundo == ATRIBUTO_INTEIRO) {
                gerador->emitirComOperando(Op::CONST, valor);
                e.tipo = tipoIntegerComum();
                e.setValorInteiro(valor);
            } else {  // a real literal: `valor` is its text's symbol-table index
                const std::string texto = tabela->obter(valor)->nome;
                int32_t palavras[2];
                separaReal(textoParaReal(texto), palavras);
                gerador->emitirComDoisOperandos(Op::REALCONST, palavras[0], palavras[1]);
                e.tipo = tipoRealComum();
                e.setValor(texto);
            }
            return e;
        case Producao::FatorCaractere:  // CARACTERE
            auxiliar.desempilharToken(valor, segundo);
            gerador->emitirComOperando(Op::CONST, valor);
            e.tipo = tipoCharComum();
            e.setValor(inteiroParaTexto(valor));
            return e;
        case Producao::FatorCadeia: {  // CADEIA: the entry's name is the string's text
            const std::string texto = auxiliar.desempilharSimbolo()->nome;
            emitirCadeiaConstante(texto);
            e.tipo = tipoStringComum(static_cast<int32_t>(texto.size()));
            e.setValor(texto);
            return e;
        }
        case Producao::FatorLogico:  // LOGICO
            auxiliar.desempilharToken(valor, segundo);
            gerador->emitirComOperando(Op::CONST, valor);
            e.tipo = tipoBooleanComum();
            e.setValorInteiro(valor);
            return e;
        case Producao::FatorNil:  // NIL: a pointer without element type, not a folding constant
            gerador->emitirComOperando(Op::CONST, 0);
            e.tipo = new TipoPonteiro(nullptr);
            return e;
        case Producao::FatorParenteses: return analisaExpressaoRelacional(operando);  // '(' ExpressaoRelacional ')'
        case Producao::FatorConjunto: return analisaFatorConjunto();                // '[' ConstrutorConjunto ']'
        case Producao::FatorTipoBasico:                                               // TIPOBASICO
            auxiliar.desempilharToken(valor, segundo);
            e.tipo = tipoBasicoComum(valor);
            if (!e.tipo) return e;
            // The entry named after the type stands for it (for sizeOf, say).
            e.simbolo = tabela->obterEntrada(e.tipo->nome());
            e.simbolo->nomeTipo = true;
            return e;
        default: auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INVALIDA));
    }
}

void AnalisadorSemantico::emitirCadeiaConstante(const std::string& texto) {
    // STRING n, then the characters from the last to the first, each word
    // emitted on its own.
    gerador->emitirComOperando(Op::STRING, static_cast<int32_t>(texto.size()));
    for (auto c = texto.rbegin(); c != texto.rend(); ++c)
        gerador->emitir(static_cast<int32_t>(static_cast<uint8_t>(*c)));
}

// FatorConjunto: the bounds of every element are on the stack (two per element); the
// count of pairs goes on top, which makes the stack form of a set.
ExpressaoVO AnalisadorSemantico::analisaFatorConjunto() {
    const std::vector<ExpressaoVO> lista = analisaConstrutorConjunto();
    for (size_t i = 0; i + 1 < lista.size(); ++i)
        if (!lista[i].tipo || !tiposCompativeis(lista[i].tipo, lista[i + 1].tipo))
            auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_ELEMENTOS_DIFERENTES));
    Tipo* elemento = lista.empty() ? new TipoVazio : lista[0].tipo;
    if (!ehTipoInteiro(elemento) && !ehTipoChar(elemento) && !ehTipoEnumerado(elemento) && !ehTipoVazio(elemento))
        auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_TIPO_INVALIDO));
    gerador->emitirComOperando(Op::CONST, static_cast<int32_t>(lista.size() / 2));

    ExpressaoVO resultado;
    resultado.tipo = new TipoConjunto(elemento);
    ValorConjunto valores;
    for (const ExpressaoVO& limite : lista) {
        if (!limite.ehConstante()) return resultado;
        valores.push_back(limite.getValorInteiro());
    }
    resultado.setValorConjunto(valores);
    return resultado;
}

// FatorEndereco ('@' Variavel) and FatorVariavel: the name's code leaves an address
// (or, for a call, the result); here it becomes the value, a subprogram
// call, a subprogram address or a pointer.
ExpressaoVO AnalisadorSemantico::analisaFatorVariavel(bool operando, TomaEndereco tomaEndereco) {
    const bool arroba = tomaEndereco == TomaEndereco::Sim;
    // Taken before the name's selectors: an index or argument inside them is a value.
    const bool soNome = std::exchange(argumentoSoNome, false);
    // A pointer to the element outlives the statement, as a var parameter does.
    const UsoSelecao usoPedido = std::exchange(usoArgumento, UsoSelecao::Valor);
    ExpressaoVO e = analisaIdentificadorExpressao(false, arroba ? UsoSelecao::Referencia : usoPedido);
    AcessoVariavel acesso = ultimoAcesso;
    const auto erroArroba = [&] { auxiliar.erro(deUtf8(mensagensCompilacao::ARROBA_INCORRETO)); };

    // A type name (an argument of sizeOf, say), or a predefined function or
    // constant whose check already emitted the value: no address to take.
    if (e.ehNomeTipo() || (!e.ehVariavel() && acesso.nomePredefinido)) {
        if (arroba) erroArroba();
        return e;
    }

    if (e.ehFuncao() && !e.chamadaFuncao) {
        EntradaTabelaSimbolos* f = e.simbolo;
        TipoFuncao* tipoFuncao = comoTipoFuncao(e.tipo);
        const bool declarado = f->funcao || f->procedimento;
        // A procedural variable named alone as a name (sizeOf's argument)
        // is the variable: its value is loaded below, with its own type.
        if (!arroba && !operando && !(soNome && !declarado)) {
            // Named without arguments in an expression: a call, which needs
            // a subprogram without parameters.
            auxiliar.verificarChamadaSemArgumentos(f);
            if (!declarado) emitirCarga(1, CargaValor::Palavras, acesso);  // the address a procedural variable holds
            auxiliar.emitirChamadaSubprograma(f, tipoFuncao);
            e.tipo = tipoFuncao->getRetorno();
            return e;
        }
        if (arroba) {
            if (declarado) {
                emitirEnderecoSubprograma(f);
            } else {
                emitirCarga(1, CargaValor::Palavras, acesso);
                e.simbolo = nullptr;  // the address it holds is a value, not the variable
            }
            e.tipo = new TipoPonteiro(e.tipo);
            return e;
        }
    }

    if (arroba) {
        // Only a variable of the program has an address to point to.
        if (e.chamadaFuncao || acesso.parteDeResultado() || !acesso.enderecavel) erroArroba();
        // A pointer to a string's length word could store any char there.
        if (e.comprimentoCadeia) erroArroba();
        // The address is a value: passed by reference, it would leave
        // nothing where the callee looks for the variable's address.
        e.simbolo = nullptr;
        e.tipo = new TipoPonteiro(e.tipo);
        return e;
    }

    if (e.chamadaFuncao) return e;  // the result is already on the stack

    if (e.ehFuncao() && (e.simbolo->funcao || e.simbolo->procedimento)) {
        // The subprogram itself, as the value of a procedural variable.
        emitirEnderecoSubprograma(e.simbolo);
        return e;
    }

    if (e.ehConstante() && !acesso.possuiSeletores) {
        emitirConstanteNomeada(e);
        return e;
    }

    e.parteDeResultado = acesso.parteDeResultado();
    emitirCargaValor(e.tipo, acesso);
    // An element of a named string constant is a computed value.
    if (acesso.constanteMaterializada) e.simbolo = nullptr;
    return e;
}

void AnalisadorSemantico::emitirConstanteNomeada(ExpressaoVO& e) {
    const EntradaTabelaSimbolos* c = e.simbolo;
    if (c->ehEnumerado() || c->ehInteiro() || c->ehBoolean() || c->ehChar()) {
        const int32_t valor = c->getValorInteiro();
        gerador->emitirComOperando(Op::CONST, valor);
        e.setValorInteiro(valor);
    } else if (c->ehString()) {
        emitirCadeiaConstante(c->getValor());
        e.setValor(c->getValor());
    } else if (c->ehReal()) {
        const double valor = c->getValorReal();
        int32_t palavras[2];
        separaReal(valor, palavras);
        gerador->emitirComDoisOperandos(Op::REALCONST, palavras[0], palavras[1]);
        e.setValorReal(valor);
    } else if (ehTipoConjunto(c->tipo)) {
        // The set constant's intervals, kept when it was declared.
        const auto intervalos = conjuntosConstantes.find(c);
        const ValorConjunto valor = intervalos == conjuntosConstantes.end() ? ValorConjunto() : intervalos->second;
        emitirConjuntoConstante(valor);
        e.setValorConjunto(valor);
    }
}

// --- set constructors

namespace {

// An element of a set constructor written as one value (the others are ranges).
constexpr bool ehElementoValor(Producao producao) {
    return producao == Producao::ElementosConjuntoMaisValor || producao == Producao::ElementosConjuntoValor;
}

}  // namespace

std::vector<ExpressaoVO> AnalisadorSemantico::analisaConstrutorConjunto() {
    if (auxiliar.desempilharProducao() != Producao::ConstrutorConjuntoElementos) return {};
    return analisaConjunto();
}

std::vector<ExpressaoVO> AnalisadorSemantico::analisaConjunto() {
    // One value is both bounds of its element. Each element leaves its lower
    // and upper bound on the stack.
    std::vector<ExpressaoVO> limites;
    for (Producao producao : auxiliar.desempilharListaEsquerda(
             {Producao::ElementosConjuntoMaisValor, Producao::ElementosConjuntoMaisIntervalo})) {
        if (ehElementoValor(producao)) {
            const ExpressaoVO valor = analisaOperando(analisaExpressaoRelacional(false));
            limites.push_back(valor);
            limites.push_back(valor);
            gerador->emitirComOperando(Op::CLONE, 1);
            continue;
        }
        const ExpressaoVO inferior = analisaOperando(analisaExpressaoSimples(false));
        const ExpressaoVO superior = analisaOperando(analisaExpressaoSimples(false));
        limites.push_back(inferior);
        limites.push_back(superior);
        if (!inferior.tipo || !tiposCompativeis(inferior.tipo, superior.tipo))
            auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_ELEMENTOS_DIFERENTES));
        if (!inferior.ehInteiro() && !inferior.ehChar() && !inferior.ehEnumerado())
            auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_TIPO_INVALIDO));
    }
    return limites;
}

// --- write formats of an argument (a value, then ':' width and ':' decimals)

ExpressaoVO AnalisadorSemantico::analisaFormatoEscrita(bool operando) {
    const Producao producao = auxiliar.desempilharProducao();
    ExpressaoVO valor = analisaExpressaoRelacional(operando);
    if (producao != Producao::ArgumentoComLargura && producao != Producao::ArgumentoComLarguraDecimais) return valor;

    if (producao == Producao::ArgumentoComLarguraDecimais) {  // width and decimals: a real value
        if (valor.ehInteiro())
            gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
        else if (!valor.ehReal())
            auxiliar.erro(deUtf8(mensagensCompilacao::DOIS_PONTOS_NAO_ESPERADO));
    }
    const int32_t formatos = producao == Producao::ArgumentoComLarguraDecimais ? 2 : 1;
    for (int32_t i = 0; i < formatos; ++i) {
        const ExpressaoVO formato = analisaExpressaoSimples(false);
        if (!formato.ehInteiro()) auxiliar.erro(deUtf8(mensagensCompilacao::FORMATACAO_NAO_INTEIRA));
        exigirValor(formato);
    }
    valor.quantidadeFormatos = static_cast<uint16_t>(formatos);
    return valor;
}

void AnalisadorSemantico::emitirEnderecoSubprograma(EntradaTabelaSimbolos* subprograma) {
    const int32_t posicao = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::CONST, subprograma->endereco);
    auxiliar.registrarChamada(subprograma, posicao);
}

}  // namespace tabulix
