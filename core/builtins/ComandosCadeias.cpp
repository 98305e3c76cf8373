// The checks and instructions of the string commands.
//
// By the time a check runs, the arguments' code lies in order: each by-value
// argument pushes its value, each by-reference one its address. A check
// refuses the first argument whose type does not fit, in argument order.
#include "builtins/ComandosCadeias.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/Tipo.h"

#include <cstdint>
#include <string>

namespace tabulix {

namespace msg = mensagensPredefinidos;
using Op = CodigoInstrucao;

namespace {

// Text here means a string or a single char; commands that accept either test with this and then
// pick an operand telling the machine which one it got.
bool ehTexto(const ExpressaoVO& argumento) { return argumento.ehString() || argumento.ehChar(); }

// A by-reference string target: it must be a variable, so its address is on the stack and its
// capacity is known.
bool ehVariavelString(const ExpressaoVO& argumento) { return argumento.ehVariavel() && argumento.ehString(); }

// Which of two text operands, the left pushed first, are single char words.
int32_t operandosTexto(const ExpressaoVO& esquerdo, const ExpressaoVO& direito) {
    const bool esquerdoChar = esquerdo.ehChar();
    const bool direitoChar = direito.ehChar();
    // Example: a char constant on the left of a string gives CARACTERE_E_CADEIA; two strings give
    // DUAS_CADEIAS.
    if (esquerdoChar && direitoChar) return operandosCadeia::DOIS_CARACTERES;
    if (esquerdoChar) return operandosCadeia::CARACTERE_E_CADEIA;
    if (direitoChar) return operandosCadeia::CADEIA_E_CARACTERE;
    return operandosCadeia::DUAS_CADEIAS;
}

// The declared maximum length of a string variable: its cells but the length word.
int32_t capacidade(const ExpressaoVO& variavel) { return variavel.getNumeroCelulas() - 1; }

// " => O segundo parâmetro do comando delete deve ser do tipo INTEGER!" and its kin.
std::string mensagemParametro(int32_t posicao, const std::string& nome, std::string_view fim) {
    // ordinalArgumento turns the position into its ordinal word, and fim names the expected type.
    return deUtf8(msg::PARAMETRO_COMANDO_INICIO) + ordinalArgumento(posicao) + deUtf8(msg::PARAMETRO_COMANDO_MEIO) +
           nome + deUtf8(fim);
}

}  // namespace

void ConcatCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    // An empty call is reported; the join below indexes the last two arguments and needs at least
    // one.
    if (argumentos.empty()) semantico->erro(deUtf8(msg::PREFIXO_NOME) + nome() + deUtf8(msg::RECEBE_AO_MENOS_UMA));
    // Numbers and other non-text arguments are refused: only strings and chars can be joined.
    for (const ExpressaoVO& argumento : argumentos)
        if (!ehTexto(argumento)) semantico->erro(deUtf8(msg::CONCAT_TIPOS));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    const size_t n = argumentos.size();
    if (n == 1) {
        // A single argument needs no join: a char is cast to a string and a string is left as it
        // is.
        if (argumentos[0].ehChar()) gerador->emitir(Op::CASTCHARTOSTR);
    } else {
        // Joined from the right: the last two first, then each earlier
        // argument, on the left, with the string built so far.
        gerador->emitirComOperando(Op::ADDSTR, operandosTexto(argumentos[n - 2], argumentos[n - 1]));
        // Starts at n - 3; the right operand is by then the joined string, so only the left one's
        // kind matters. Example: for a, b, c, d the first ADDSTR joins c and d, then b and a in
        // turn, n - 1 joins in all; with two arguments the loop does not run.
        for (size_t i = n - 2; i-- > 0;)
            gerador->emitirComOperando(Op::ADDSTR, argumentos[i].ehChar() ? operandosCadeia::CARACTERE_E_CADEIA
                                                                          : operandosCadeia::DUAS_CADEIAS);
    }
    // The result is the common string type, whatever the lengths of the parts.
    resultado->tipo = tipoStringComum();
}

void CopyCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                     DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    if (!argumentos[0].ehString() || !argumentos[1].ehInteiro() || !argumentos[2].ehInteiro())
        semantico->erro(deUtf8(msg::COPY_TIPOS));
    semantico->getGeradorCodigo()->emitir(Op::COPY);
    resultado->tipo = tipoStringComum();
}

void DeleteCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t) {
    if (!ehVariavelString(argumentos[0])) semantico->erro(deUtf8(msg::DELETE_PRIMEIRO));
    // Start and count are checked one by one so the message names the second or the third
    // argument.
    for (int32_t posicao : {2, 3})
        if (!argumentos[static_cast<size_t>(posicao - 1)].ehInteiro())
            semantico->erro(mensagemParametro(posicao, nome(), msg::PARAMETRO_INTEGER_FIM));
    // The operand is the variable's capacity, e.g. 20 for a string[20].
    semantico->getGeradorCodigo()->emitirComOperando(Op::DELETE, capacidade(argumentos[0]));
}

void InsertCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t) {
    if (!ehTexto(argumentos[0])) semantico->erro(mensagemParametro(1, nome(), msg::PARAMETRO_STRING_FIM));
    // The second argument is the string inserted into, so it must be a variable.
    if (!ehVariavelString(argumentos[1]))
        semantico->erro(mensagemParametro(2, nome(), msg::PARAMETRO_VARIAVEL_STRING_FIM));
    if (!argumentos[2].ehInteiro()) semantico->erro(mensagemParametro(3, nome(), msg::PARAMETRO_INTEGER_FIM));
    // Operands: the target's capacity, then whether the inserted text is a char or a string.
    semantico->getGeradorCodigo()->emitirComDoisOperandos(
        Op::INSERT, capacidade(argumentos[1]),
        argumentos[0].ehChar() ? fonteInsercao::CARACTERE : fonteInsercao::CADEIA);
}

void LengthCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos[0];
    if (!ehTexto(argumento)) semantico->erro(deUtf8(msg::LENGTH_TIPO));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    if (argumento.ehString()) {
        gerador->emitir(Op::LENGTH);
    } else {
        // A char is one character: a char constant's CONST becomes CONST(1),
        // any other char's value is dropped for a 1.
        const FaixaCodigo faixa = faixaValor(argumento);
        // True only when the char's code is exactly one CONST: its range is the opcode word plus
        // that instruction's operand count, and its first word is the CONST opcode.
        const bool soConstante = faixa.fim - faixa.inicio == 1 + TABELA_INSTRUCOES[paraPalavra(Op::CONST)].operandos &&
                                 gerador->getPalavra(faixa.inicio) == paraPalavra(Op::CONST);
        if (soConstante) {
            // Overwrites the constant's operand in place, so the char value becomes 1 with no
            // extra instruction.
            gerador->alterarPalavra(faixa.inicio + 1, 1);
        } else {
            // A longer range cannot be rewritten in place, so two instructions are appended
            // instead.
            gerador->emitir(Op::LIBERAPOSICAOVETOR);
            gerador->emitirComOperando(Op::CONST, 1);
        }
    }
    // Folds constants: a char gives 1 and a string its text length, so 'abc' gives 3.
    if (argumento.ehConstante())
        resultado->setValorInteiro(argumento.ehChar() ? 1 : static_cast<int32_t>(argumento.getTextoValor().size()));
    resultado->tipo = new TipoInteger;
}

void PosCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    if (!ehTexto(argumentos[0]) || !ehTexto(argumentos[1])) semantico->erro(deUtf8(msg::POS_TIPOS));
    // pos(sub, text): the operand tells which of the two, sub pushed first, is a char.
    semantico->getGeradorCodigo()->emitirComOperando(Op::POS, operandosTexto(argumentos[0], argumentos[1]));
    resultado->tipo = new TipoInteger;
}

void StrCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO*, int32_t) {
    const ExpressaoVO& valor = argumentos[0];
    // Width and decimals belong to the value; the string is only stored into.
    if (argumentos[1].quantidadeFormatos > 0) semantico->erro(deUtf8(msg::FORMATO_NAO_ESPERADO));
    if (!valor.ehInteiro() && !valor.ehReal()) semantico->erro(deUtf8(msg::STR_PRIMEIRO));
    // The target receives the text, so it must be a string variable.
    if (!ehVariavelString(argumentos[1]))
        semantico->erro(deUtf8(msg::STR_SEGUNDO_INICIO) + nome() + deUtf8(msg::STR_SEGUNDO_FIM));
    // Two formats turned an integer value into a real on the stack already.
    const bool real = valor.ehReal() || valor.quantidadeFormatos == formaStr::LARGURA_E_CASAS;
    // Operands: value kind, format count and target capacity. Example: an integer i written as
    // str(i:8:2, s), s a string[30], gives REAL, the width-and-decimals count and 30, since the
    // formatting already made i a real.
    semantico->getGeradorCodigo()->emitirComTresOperandos(Op::STR, real ? valorStr::REAL : valorStr::INTEIRO,
                                                           valor.quantidadeFormatos, capacidade(argumentos[1]));
}

void ValCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO*, int32_t) {
    const ExpressaoVO& texto = argumentos[0];
    const ExpressaoVO& numero = argumentos[1];
    if (!ehTexto(texto)) semantico->erro(deUtf8(msg::VAL_PRIMEIRO));
    // The number receives the converted value, so it must be an integer or real variable.
    if (!numero.ehVariavel() || (!numero.ehReal() && !numero.ehInteiro())) semantico->erro(deUtf8(msg::VAL_SEGUNDO));
    // The third must also be an integer variable, as it is written into.
    if (!argumentos[2].ehVariavel() || !argumentos[2].ehInteiro()) semantico->erro(deUtf8(msg::VAL_TERCEIRO));
    // STRTOINT serves both targets: the first operand picks integer or real, the second whether
    // the text is a char.
    semantico->getGeradorCodigo()->emitirComDoisOperandos(
        Op::STRTOINT, numero.ehInteiro() ? alvoVal::INTEIRO : alvoVal::REAL,
        texto.ehChar() ? formaTexto::CARACTERE : formaTexto::CADEIA);
}

void UpcaseCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos[0];
    if (!ehTexto(argumento))
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::UPCASE_TIPO_FIM));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    // A char stays a char: the result type is TipoChar, not a string.
    if (argumento.ehChar()) {
        gerador->emitirComOperando(Op::UPCASE, formaTexto::CARACTERE);
        resultado->tipo = new TipoChar;
        // Folded as the C library's toupper does it: only a to z change.
        if (argumento.ehConstante()) {
            const std::string letra(1, static_cast<char>(argumento.getValorInteiro()));
            // The cast to uint8_t keeps codes above 127 positive; a constant 'q' folds to 'Q'.
            resultado->setValorInteiro(static_cast<uint8_t>(paraMaiusculas(letra)[0]));
        }
        // Returns so the string instruction below is not emitted as well.
        return;
    }
    gerador->emitirComOperando(Op::UPCASE, formaTexto::CADEIA);
    resultado->tipo = tipoStringComum();
    // Only a constant string gets a folded value; the others are uppercased when the program runs.
    if (!argumento.ehConstante()) return;
    resultado->setValor(paraMaiusculas(argumento.getTextoValor()));
}

}  // namespace tabulix
