// The checks and instructions of the file and folder commands.
#include "builtins/ComandosArquivos.h"
#include "builtins/ComandosLeituraEscrita.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// A file variable is a string of 255 cells: at most 254 characters of name.
constexpr int32_t MAXIMO_NOME_ARQUIVO = 254;

// Builds the error that names the command whose file argument is wrong; it is shared by assign and
// the other file checks.
std::string mensagemParametroArquivo(const std::string& nome) {
    return deUtf8(msg::PARAMETRO_ARQUIVO_INICIO) + nome + deUtf8(msg::PARAMETRO_ARQUIVO_FIM);
}

// Accepts a text file or a typed file, as ehTextOuFile decides; anything else is reported with the
// command's name.
void exigirArquivo(ContextoComando* semantico, const ExpressaoVO& argumento, const std::string& nome) {
    if (!ehTextOuFile(argumento)) semantico->erro(mensagemParametroArquivo(nome));
}

// A file or folder name must be a string expression; a char alone does not pass ehString.
void exigirNome(ContextoComando* semantico, const ExpressaoVO& argumento, const std::string& nome) {
    if (!argumento.ehString())
        semantico->erro(deUtf8(msg::PARAMETRO_NOME_INICIO) + nome + deUtf8(msg::PARAMETRO_NOME_FIM));
}

// seek, filePos and fileSize need a typed file, since their operand is the size of its element.
void exigirArquivoTipado(ContextoComando* semantico, const ExpressaoVO& argumento, const std::string& nome) {
    if (!argumento.ehFile())
        semantico->erro(deUtf8(msg::PARAMETRO_TIPADO_INICIO) + nome + deUtf8(msg::PARAMETRO_TIPADO_FIM));
}

// The size in bytes of one element of the typed file.
int32_t tamanhoElemento(const ExpressaoVO& arquivo) { return arquivo.tipo ? arquivo.tipo->tamanho() : 0; }

}  // namespace

void AssignCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t) {
    // The file argument is by reference, so it must be a variable as well as a file; an expression
    // of file type has no place to store the name into.
    if (!argumentos.at(0).ehVariavel() || !ehTextOuFile(argumentos[0]))
        semantico->erro(mensagemParametroArquivo(nome()));
    exigirNome(semantico, argumentos.at(1), nome());
    // The operand caps the stored name at 254 characters, the room left in a file variable's 255
    // cells.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::ASSIGNSTR, MAXIMO_NOME_ARQUIVO);
}

void AbreArquivoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                            ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    exigirArquivo(semantico, argumentos.at(0), nome());
    // Operand 1 marks a typed file and 0 a text file, so one instruction per name serves both
    // kinds.
    semantico->getGeradorCodigo()->emitirComOperando(instrucao, argumentos[0].ehFile() ? 1 : 0);
}

void ProcedimentoArquivoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                                    ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    exigirArquivo(semantico, argumentos.at(0), nome());
    // close and erase take no operand: the file's value, its name, is already on the stack.
    semantico->getGeradorCodigo()->emitir(instrucao);
}

void FimArquivoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                           ValorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    exigirArquivo(semantico, argumentos.at(0), nome());
    semantico->getGeradorCodigo()->emitir(instrucao);
    // eof and eoLn yield a boolean whatever the kind of file.
    resultado->tipo = new TipoBoolean;
}

void RenameCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t) {
    exigirArquivo(semantico, argumentos.at(0), nome());
    // rename takes the file first, then its new name as a string.
    exigirNome(semantico, argumentos.at(1), nome());
    semantico->getGeradorCodigo()->emitir(CodigoInstrucao::RENAME);
}

void SeekCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                     DentroDeLaco, ExpressaoVO*, int32_t) {
    exigirArquivoTipado(semantico, argumentos.at(0), nome());
    // The position is counted in elements, so it must be an integer.
    if (!argumentos.at(1).ehInteiro()) semantico->erro(deUtf8(msg::POSICAO_SEEK));
    // Passes the element size in bytes, e.g. 8 for a file of 8-byte elements; a file expression
    // whose type is null gives 0.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::SEEK, tamanhoElemento(argumentos[0]));
}

void PosicaoArquivoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                               ValorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    exigirArquivoTipado(semantico, argumentos.at(0), nome());
    // Same element-size operand as seek, so the machine can give its answer counted in elements.
    semantico->getGeradorCodigo()->emitirComOperando(instrucao, tamanhoElemento(argumentos[0]));
    resultado->tipo = new TipoInteger;
}

void PastaCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                      DentroDeLaco, ExpressaoVO*, int32_t) {
    // The folder name must be a string; the message is assembled from the generic
    // wrong-argument-type pieces, naming STRING as the expected type.
    if (!argumentos.at(0).ehString())
        semantico->erro(deUtf8(msg::TIPO_ARGUMENTO_INICIO) + deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome() +
                        deUtf8(msg::TIPO_ARGUMENTO_TIPO) + deUtf8(msg::TIPO_STRING) + deUtf8(msg::TIPO_ARGUMENTO_FIM));
    semantico->getGeradorCodigo()->emitir(instrucao);
}

void GetDirCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t) {
    // The first argument, passed by value, must be an integer.
    if (!argumentos.at(0).ehInteiro())
        semantico->erro(deUtf8(msg::UNIDADE_GETDIR_INICIO) + nome() + deUtf8(msg::ARGUMENTO_INTEIRO_FIM));
    const ExpressaoVO& pasta = argumentos.at(1);
    // The second is by reference: it must be a string variable, since the folder path is written
    // into it.
    if (!pasta.ehVariavel() || !pasta.ehString())
        semantico->erro(deUtf8(msg::PASTA_GETDIR_INICIO) + nome() + deUtf8(msg::PASTA_GETDIR_FIM));
    // The operand is the variable's capacity, its cells minus the length word, so a 41-cell
    // string[40] gives 40.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::GETDIR, pasta.getNumeroCelulas() - 1);
}

}  // namespace tabulix
