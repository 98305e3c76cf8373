// The texts of the machine's run-time errors, in one table.
//
// Convention: the texts are written here as UTF-8, exactly as the user sees
// them (blanks at the ends included). Inside the machine a message is 8-bit
// text in code page 1252, like every system message: a handler converts the
// text with `deUtf8` (comum/PaginasCodigo.h) when it raises the error, and
// the front ends convert the stored message back to UTF-8 when they show it.
//
// `Interpretador::geraErroExecucao` frames each text with its line
// (comum/MolduraErroExecucao.h). The interruption is the one message that is
// not framed.
#pragma once

#include <string>
#include <string_view>

namespace tabulix::mensagens {

// The whole message of a run stopped by the user.
inline constexpr std::string_view EXECUCAO_INTERROMPIDA =
    " => A execução do programa foi interrompida pelo usuário!";

// Followed directly by the code word as signed decimal text (no blank, no " => ").
inline constexpr std::string_view INSTRUCAO_INVALIDA = "Instrução inválida:";

inline constexpr std::string_view DIVISAO_POR_ZERO = " => Divisão por Zero!";
// Range checks of assignments: prefix + lo + middle + hi + "!".
inline constexpr std::string_view VALOR_FORA_FAIXA_INICIO = " => A variável deve receber um valor entre ";
inline constexpr std::string_view VALOR_FORA_FAIXA_MEIO = " e ";
inline constexpr std::string_view VALOR_FORA_FAIXA_FIM = "!";
inline constexpr std::string_view ELEMENTO_CONJUNTO_INVALIDO =
    " => O elemento do conjunto não é válido nessa atribuição! ";
// Array index: prefix + index + suffix.
inline constexpr std::string_view POSICAO_FORA_VETOR_INICIO = " => A posição ";
inline constexpr std::string_view POSICAO_FORA_VETOR_FIM = " está fora dos limites do vetor!";
inline constexpr std::string_view FUNCAO_NIL = " => A variável do tipo função guarda nil! ";
inline constexpr std::string_view LN_DE_ZERO = " => O argumento da função LN não pode ser zero! ";
inline constexpr std::string_view LN_NEGATIVO = " => O argumento da função LN não pode ser menor que zero!";
inline constexpr std::string_view SQRT_NEGATIVO = " => O argumento da função SQRT não pode ser menor que zero!";
inline constexpr std::string_view CADEIA_PEQUENA_STR =
    " => Cadeia muito pequena para converter de inteiro para string em STR!";
inline constexpr std::string_view INTEIRO_INVALIDO = " => Inteiro inválido!";
inline constexpr std::string_view BOOLEANO_INVALIDO = " => Erro na leitura do valor booleano!";
// Followed by the text that was read.
inline constexpr std::string_view REAL_INVALIDO = " => Valor real inválido: ";
inline constexpr std::string_view ARQUIVO_FECHADO_EOF = " => Arquivo fechado no comando EOF!";
inline constexpr std::string_view ARQUIVO_NAO_ENCONTRADO = " => Arquivo não encontrado! ";
inline constexpr std::string_view LEITURA_ARQUIVO_NAO_ABERTO =
    " => Tentativa de leitura em arquivo que não foi aberto com sucesso!";
inline constexpr std::string_view ESCRITA_ARQUIVO_NAO_ABERTO =
    " => Tentativa de escrita em arquivo que não foi aberto com sucesso!";
// A real too large for the 6 bytes of a real in a typed file (or not a number).
inline constexpr std::string_view REAL_FORA_FAIXA_ARQUIVO =
    " => O valor real não cabe nos 6 bytes de um real em arquivo binário!";

// The machine's memory (static words and dynamic blocks together) would pass
// its cap: prefix + the cap in MiB + suffix.
inline constexpr std::string_view MEMORIA_ESGOTADA_INICIO =
    " => Memória insuficiente: o programa ultrapassou o limite de ";
inline constexpr std::string_view MEMORIA_ESGOTADA_FIM = " MiB de memória!";
// The stack passed its part of the memory cap: calls nested too deeply.
inline constexpr std::string_view ESTOURO_PILHA =
    " => Estouro de pilha: chamadas aninhadas demais (recursão sem fim?)";
// The same with one call made from the main program, whose frame does not
// fit (a cap below the default one).
inline constexpr std::string_view ESTOURO_PILHA_QUADRO =
    " => Estouro de pilha: os parâmetros e as variáveis locais do subprograma não cabem na pilha!";
// A read of a value found the input at its end.
inline constexpr std::string_view FIM_ENTRADA = " => Fim da entrada: não há mais dados para ler!";
// An address computed below word 0 of the static memory, or a write below
// its first data word (into the code).
inline constexpr std::string_view ENDERECO_INVALIDO = " => Acesso a um endereço de memória inválido: ";
// A real that trunc, round or int cannot make an integer.
inline constexpr std::string_view REAL_FORA_FAIXA_INTEIRO =
    " => O valor real não pode ser convertido em inteiro: não é um número ou está fora da faixa de -2147483648 a "
    "2147483647!";
// A pointer dereferenced while it holds nil.
inline constexpr std::string_view PONTEIRO_NIL = " => Acesso à memória através de um ponteiro nil!";
// A heap address outside every live block: the block was freed, or the
// pointer was moved off its block.
inline constexpr std::string_view PONTEIRO_INVALIDO =
    " => Acesso à memória dinâmica fora de um bloco alocado (ponteiro já liberado ou inválido)!";
// A graphics command would write past the variable it was given (an image
// buffer, a record or an array too small): prefix + the command + suffix.
inline constexpr std::string_view VARIAVEL_PEQUENA_GRAFICO_INICIO = " => A variável passada a ";
inline constexpr std::string_view VARIAVEL_PEQUENA_GRAFICO_FIM = " é pequena demais para o que o comando grava nela!";
// The same for an image buffer whose size words count more pixels than the
// variable holds.
inline constexpr std::string_view VARIAVEL_PEQUENA_IMAGEM_FIM = " é menor que a imagem que ela descreve!";
// A failure of the host (not of the program) ended the run; followed by its description.
inline constexpr std::string_view FALHA_INTERNA = " => Falha interna da máquina: ";

// Text a message quotes from what the program read (a word that is no
// real): its control characters shown as '?', so that none rings the
// terminal, moves its cursor or cuts the message short.
inline std::string textoCitado(std::string texto) {
    for (char& c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return texto;
}

}  // namespace tabulix::mensagens
