// The layouts of read, readLn, write and writeln and the instructions that
// close them, and readKey.
//
// Read: the code of every argument is lifted out of the buffer, then each
// target's address code is appended again and directly followed by its read
// instruction. For a text file the file address is cloned once per target
// (the CLONE after the first argument is patched as the targets come). A
// string's length word keeps a copy of its address for the check after its
// read (guardaEnderecoComprimento).
// Write: the same with each value's code (formats included) followed by its
// write instruction; a file argument keeps only its address code.
#include "builtins/ComandosLeituraEscrita.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// The channel of a read or write: the first argument's type when it is a
// file, else null (the console).
Tipo* tipoArquivoDaChamada(const ArgumentosChamada& argumentos) {
    if (argumentos.empty() || !ehTextOuFile(argumentos[0])) return nullptr;
    return argumentos[0].tipo;
}

// Emits each target's address and read; gives where the last target's read
// code ends with its last instruction (the check of a string's length word
// after it left out).
int32_t analisarArgumentosRead(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                               int32_t enderecoInicio) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    const TrechoCodigo trecho = semantico->retirarTrecho(enderecoInicio);
    Tipo* tipoPrimeiro = argumentos.empty() ? nullptr : argumentos[0].tipo;
    Tipo* tipoArquivo = tipoArquivoDaChamada(argumentos);
    const CanalComprimento canal = !tipoArquivo             ? CanalComprimento::Pilha
                                   : ehTipoFile(tipoArquivo) ? CanalComprimento::ArquivoTipado
                                                             : CanalComprimento::ArquivoTexto;
    int32_t ultimaLeitura = gerador->getInicioUltimaInstrucao();
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const FaixaCodigo endereco = faixaEndereco(argumentos[i]);
        semantico->emitirTrecho(trecho, endereco.inicio - enderecoInicio, endereco.fim - enderecoInicio);
        const bool comprimento = argumentos[i].comprimentoCadeia;
        if (comprimento) guardaEnderecoComprimento(semantico, canal);
        semantico->analisaArgumentoLeitura(tipoPrimeiro, static_cast<int32_t>(i + 1), argumentos[i], tipoArquivo);
        ultimaLeitura = gerador->getInicioUltimaInstrucao();
        if (comprimento) verificaComprimentoGravado(semantico, argumentos[i], canal);
    }
    return ultimaLeitura;
}

void analisarArgumentosWrite(ContextoComando* semantico, const ArgumentosChamada& argumentos, int32_t enderecoInicio) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    const TrechoCodigo trecho = semantico->retirarTrecho(enderecoInicio);
    Tipo* tipoArquivo = tipoArquivoDaChamada(argumentos);
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const ExpressaoVO& argumento = argumentos[i];
        const int32_t posicao = static_cast<int32_t>(i + 1);
        const int32_t destino = gerador->getEnderecoAtual();
        const FaixaCodigo valor = faixaValor(argumento);
        semantico->emitirTrecho(trecho, valor.inicio - enderecoInicio, valor.fim - enderecoInicio);
        // A file is passed by its address: its value load is dropped where
        // the argument's code now stands.
        if (ehTextOuFile(argumento))
            semantico->truncarCodigo(destino + (faixaEndereco(argumento).fim - valor.inicio));
        // A typed file holds values in binary form, which has no width.
        if (i > 0 && argumento.quantidadeFormatos > 0 && ehTipoFile(tipoArquivo))
            semantico->erro(deUtf8(msg::FORMATO_NAO_ESPERADO));
        if (argumento.quantidadeFormatos == 0)
            semantico->emitirEscrita(argumento, posicao, tipoArquivo);
        else if (argumento.quantidadeFormatos == 1)
            semantico->emitirEscritaFormatada(argumento, tipoArquivo);
        else
            semantico->emitirEscritaFormatadaReal(tipoArquivo);
    }
}

std::string mensagemSemArgumentos(const std::string& nome) {
    return deUtf8(msg::PREFIXO_NOME) + nome + deUtf8(msg::RECEBE_AO_MENOS_UMA);
}

}  // namespace

bool ehTextOuFile(const ExpressaoVO& argumento) { return argumento.ehText() || argumento.ehFile(); }

void ReadCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                     DentroDeLaco, ExpressaoVO*, int32_t enderecoInicio) {
    analisarArgumentosRead(semantico, argumentos, enderecoInicio);
    if (argumentos.empty()) semantico->erro(mensagemSemArgumentos(nome()));
    // What remains of the file address: a typed file's always, a text file's
    // when no target consumed it.
    if (argumentos[0].ehFile() || (argumentos.size() == 1 && argumentos[0].ehText()))
        semantico->getGeradorCodigo()->emitir(CodigoInstrucao::LIBERAPOSICAOVETOR);
}

void ReadLnCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO*, int32_t enderecoInicio) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    if (argumentos.empty()) {
        gerador->emitirComOperando(CodigoInstrucao::READKEY, usoTecla::DESCARTAR);
        return;
    }
    // The last read of the call ends the line. Only an instruction of this
    // call counts: a typed file alone emits none, and the instruction before
    // the call must keep its operand.
    const int32_t ultima = analisarArgumentosRead(semantico, argumentos, enderecoInicio);
    if (ultima >= enderecoInicio && ultima < gerador->getEnderecoAtual()) {
        const int32_t codigo = gerador->getPalavra(ultima);
        if (codigo == paraPalavra(CodigoInstrucao::READSTR) || codigo == paraPalavra(CodigoInstrucao::READARQ) ||
            codigo == paraPalavra(CodigoInstrucao::READARQSTR))
            gerador->alterarPalavra(ultima + 2, fimLinhaLeitura::TERMINAR);
    }
    if (argumentos.size() == 1 && argumentos[0].ehText())
        gerador->emitirComDoisOperandos(CodigoInstrucao::READARQ, tipoLeitura::SEM_ALVO, fimLinhaLeitura::TERMINAR);
    if (argumentos[0].ehFile()) gerador->emitir(CodigoInstrucao::LIBERAPOSICAOVETOR);
    gerador->emitir(CodigoInstrucao::EOFREAD);
}

void WriteCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                      DentroDeLaco, ExpressaoVO*, int32_t enderecoInicio) {
    if (argumentos.empty()) semantico->erro(mensagemSemArgumentos(nome()));
    analisarArgumentosWrite(semantico, argumentos, enderecoInicio);
    if (ehTextOuFile(argumentos[0])) semantico->getGeradorCodigo()->emitir(CodigoInstrucao::LIBERAPOSICAOVETOR);
}

void WriteLnCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                        DentroDeLaco, ExpressaoVO*, int32_t enderecoInicio) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    analisarArgumentosWrite(semantico, argumentos, enderecoInicio);
    if (argumentos.empty() || !ehTextOuFile(argumentos[0])) {
        gerador->emitirComOperando(CodigoInstrucao::WRITE, tipoEscrita::FIM_LINHA);
        return;
    }
    if (argumentos[0].ehFile())
        semantico->erro(deUtf8(msg::WRITELN_BINARIO));
    gerador->emitirComOperando(CodigoInstrucao::WRITEARQ, tipoEscrita::FIM_LINHA);
    gerador->emitir(CodigoInstrucao::LIBERAPOSICAOVETOR);
}

void ReadKeyCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&,
                                        ValorEsperado valorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    semantico->getGeradorCodigo()->emitirComOperando(
        CodigoInstrucao::READKEY, valorEsperado == ValorEsperado::Sim ? usoTecla::EMPILHAR : usoTecla::DESCARTAR_TECLA);
    if (valorEsperado == ValorEsperado::Sim) resultado->tipo = new TipoChar;
}

}  // namespace tabulix
