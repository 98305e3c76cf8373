// The arguments of read, readLn, write and writeln: the check of each
// argument and the instruction that reads or writes it on the console, a text
// file or a typed binary file.
//
// The predefined commands lay the arguments' code out again one argument at
// a time and call these operations right after each argument's code: for a
// read the code pushes the target's address, for a write the value (and its
// ':' formats). The file type is the first argument's type when that argument
// is a text or typed file, null for the console.
//
// The kinds of the read and write instructions are those of
// comum/OperandosInstrucoes.h (tipoLeitura, tipoEscrita).
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <optional>

namespace tabulix {

namespace {

bool ehArquivo(const ExpressaoVO& argumento) { return argumento.ehText() || argumento.ehFile(); }

// The read kind of a target type, tested in this order so that byte,
// shortint and word come before the general integer test.
std::optional<tipoLeitura::Valor> tipoLeituraDoAlvo(const ExpressaoVO& alvo) {
    if (alvo.ehChar()) return tipoLeitura::CARACTERE;
    if (alvo.ehBooleano()) return tipoLeitura::BOOLEANO;
    if (alvo.ehReal()) return tipoLeitura::REAL;
    if (alvo.ehByte()) return tipoLeitura::BYTE;
    if (alvo.ehShortInt()) return tipoLeitura::SHORTINT;
    if (alvo.ehWord()) return tipoLeitura::WORD;
    if (alvo.ehInteiro()) return tipoLeitura::INTEIRO;
    return std::nullopt;
}

enum class ConjuntoPermitido { Sim, Nao };

// The write kind of a value type.
std::optional<tipoEscrita::Valor> tipoEscritaDoValor(const Tipo* tipo, ConjuntoPermitido conjunto) {
    if (ehTipoInteiro(tipo)) return tipoEscrita::INTEIRO;
    if (ehTipoChar(tipo)) return tipoEscrita::CARACTERE;
    if (ehTipoBoolean(tipo)) return tipoEscrita::BOOLEANO;
    if (ehTipoReal(tipo)) return tipoEscrita::REAL;
    if (ehTipoString(tipo)) return tipoEscrita::STRING;
    if (ehTipoPonteiro(tipo)) return tipoEscrita::PONTEIRO;
    if (conjunto == ConjuntoPermitido::Sim && ehTipoConjunto(tipo)) return tipoEscrita::CONJUNTO;
    return std::nullopt;
}

// The element of a typed file, component by component: each scalar
// component's cell offset inside the value and its type.
template <typename Transferencia>
void percorrerComponentes(SemanticoHelper* semantico, Tipo* tipoArquivo, Transferencia transferir) {
    if (quantidadeComponentes(tipoArquivo, MAXIMO_COMPONENTES_ARQUIVO) > MAXIMO_COMPONENTES_ARQUIVO)
        semantico->erro(textoMensagem(mensagensCompilacao::ARQUIVO_COMPONENTES_DEMAIS,
                                      {inteiroParaTexto(static_cast<int32_t>(MAXIMO_COMPONENTES_ARQUIVO))}));
    int32_t deslocamento = 0;
    for (Tipo* componente : tipoArquivo->mapaComponentes()) {
        if (!ehTipoString(componente) && componente->tamanho() == 0)
            semantico->erro(textoMensagem(mensagensCompilacao::ARQUIVO_TIPO_INVALIDO, {componente->nome()}));
        transferir(componente, deslocamento);
        deslocamento += componente->quantidadePosicoes();
    }
}

// READARQB's size of a component: its bytes, with the sign rule of the
// shortint and the word.
int32_t tamanhoLeitura(const Tipo* componente) {
    if (ehTipoShortInt(componente)) return tamanhoComponente::SHORTINT;
    if (ehTipoWord(componente)) return tamanhoComponente::WORD;
    return componente->tamanho();
}

// The cells of a typed file's element.
int32_t celulasElemento(Tipo* tipoArquivo) {
    const TipoDecorador* arquivo = comoTipoDecorador(tipoArquivo);
    const Tipo* elemento = arquivo ? arquivo->tipoElemento() : nullptr;
    return elemento ? elemento->quantidadePosicoes() : 0;
}

Tipo* elementoArquivo(Tipo* tipoArquivo) {
    TipoDecorador* arquivo = comoTipoDecorador(tipoArquivo);
    return arquivo ? arquivo->tipoElemento() : nullptr;
}

enum class SentidoArquivo { Leitura, Escrita };

// Whether a read target or a written value fits a typed file's element. The
// component instructions walk the element's layout, so a compatible type of
// other words (an array of shorter strings) would be read or written past its
// own words. A string element takes any string value, cut to its maximum; a
// string target must hold the element's maximum.
bool cabeNoElemento(const ExpressaoVO& argumento, Tipo* elemento, SentidoArquivo sentido) {
    if (!argumento.ehCompativel(elemento)) return false;
    const int32_t celulas = elemento->quantidadePosicoes();
    if (!argumento.ehString()) return argumento.getNumeroCelulas() == celulas;
    return sentido == SentidoArquivo::Escrita || argumento.getNumeroCelulas() >= celulas;
}

}  // namespace

void SemanticoHelper::analisaArgumentoLeitura(Tipo* tipoPrimeiro, int32_t posicao, ExpressaoVO argumento,
                                              Tipo* tipoArquivo) {
    emitirLeitura(argumento, posicao, tipoArquivo);
    if (!ehTipoText(tipoPrimeiro)) return;
    // The text file's address is cloned once for every target after it, so
    // each read instruction finds it beneath its target.
    if (posicao == 1) {
        posicaoCloneLeitura = gerador->getEnderecoAtual() + 1;
        gerador->emitirComOperando(CodigoInstrucao::CLONE, 0);
        return;
    }
    gerador->alterarPalavra(posicaoCloneLeitura, posicao - 2);
}

void SemanticoHelper::emitirLeitura(ExpressaoVO argumento, int32_t posicao, Tipo* tipoArquivo) {
    if (!argumento.ehVariavel())
        erro(deUtf8(mensagensCompilacao::READ_SEM_VARIAVEL));
    if (argumento.simbolo->constante)
        erro(textoMensagem(mensagensCompilacao::NAO_EH_VARIAVEL, {argumento.simbolo->nome}));
    if (posicao == 1 && ehArquivo(argumento)) return;
    // A target read into is passed by reference.
    if (argumento.parteDeResultado) erro(deUtf8(mensagensCompilacao::REFERENCIA_SO_VARIAVEIS));

    if (ehTipoFile(tipoArquivo)) {
        if (!cabeNoElemento(argumento, elementoArquivo(tipoArquivo), SentidoArquivo::Leitura))
            erro(deUtf8(mensagensCompilacao::ARQUIVO_BINARIO_INCOMPATIVEL));
        emitirLeituraBinaria(tipoArquivo);
        return;
    }

    if (argumento.ehPonteiro() || argumento.simbolo->ehRegistro() || argumento.simbolo->ehEnumerado())
        erro(deUtf8(mensagensCompilacao::LEITURA_TIPOS_PRIMITIVOS));
    const bool doArquivo = tipoArquivo != nullptr;
    if (argumento.ehString()) {
        const int32_t tamanhoMaximo = argumento.getNumeroCelulas() - 1;
        gerador->emitirComDoisOperandos(doArquivo ? CodigoInstrucao::READARQSTR : CodigoInstrucao::READSTR,
                                        tamanhoMaximo, fimLinhaLeitura::MANTER);
        return;
    }
    const std::optional<tipoLeitura::Valor> tipo = tipoLeituraDoAlvo(argumento);
    if (!tipo) erro(deUtf8(mensagensCompilacao::LEITURA_TIPOS_PRIMITIVOS));
    if (doArquivo)
        gerador->emitirComDoisOperandos(CodigoInstrucao::READARQ, *tipo, fimLinhaLeitura::MANTER);
    else
        gerador->emitirComOperando(CodigoInstrucao::READ, *tipo);
}

void SemanticoHelper::emitirLeituraBinaria(Tipo* tipoArquivo) {
    percorrerComponentes(this, tipoArquivo, [this](Tipo* componente, int32_t deslocamento) {
        if (ehTipoString(componente))
            gerador->emitirComDoisOperandos(CodigoInstrucao::READARQB_STR, deslocamento,
                                            componente->quantidadePosicoes() - 1);
        else
            gerador->emitirComDoisOperandos(CodigoInstrucao::READARQB, deslocamento, tamanhoLeitura(componente));
    });
    gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 1);
}

void SemanticoHelper::emitirEscrita(ExpressaoVO argumento, int32_t posicao, Tipo* tipoArquivo) {
    if (posicao == 1 && ehArquivo(argumento)) return;
    if (ehTipoFile(tipoArquivo)) {
        Tipo* elemento = elementoArquivo(tipoArquivo);
        if (!cabeNoElemento(argumento, elemento, SentidoArquivo::Escrita))
            erro(deUtf8(mensagensCompilacao::ARQUIVO_BINARIO_INCOMPATIVEL));
        // The component writes read the element as its words, laid out as in
        // a variable. A record or an array is pushed that way; a string value
        // is pushed in its stack layout (its characters, then its length), so
        // it is laid out first as the element's words, cut to the element's maximum.
        if (ehTipoString(elemento))
            gerador->emitirComOperando(CodigoInstrucao::FIXPARSTR, elemento->quantidadePosicoes());
        emitirEscritaBinaria(tipoArquivo);
        return;
    }
    if (argumento.tipo == nullptr) erro(deUtf8(mensagensCompilacao::ESCRITA_TIPOS_PRIMITIVOS));
    // A subprogram's value is its result.
    const Tipo* tipoValor = argumento.tipo;
    if (const TipoFuncao* funcao = comoTipoFuncao(tipoValor)) tipoValor = funcao->getRetorno();

    const bool doArquivo = tipoArquivo != nullptr;
    const std::optional<tipoEscrita::Valor> tipo =
        tipoEscritaDoValor(tipoValor, doArquivo ? ConjuntoPermitido::Nao : ConjuntoPermitido::Sim);
    if (!tipo)
        erro(deUtf8(ehArquivo(argumento) ? mensagensCompilacao::ARQUIVO_SO_PRIMEIRO_ARGUMENTO
                                         : mensagensCompilacao::ESCRITA_TIPOS_PRIMITIVOS));
    if (!doArquivo)
        gerador->emitirComOperando(CodigoInstrucao::WRITE, *tipo);
    else if (*tipo == tipoEscrita::STRING)
        gerador->emitir(CodigoInstrucao::WRITEARQSTR);
    else
        gerador->emitirComOperando(CodigoInstrucao::WRITEARQ, *tipo);
}

void SemanticoHelper::emitirEscritaFormatada(ExpressaoVO argumento, Tipo* tipoArquivo) {
    if (argumento.tipo == nullptr) erro(deUtf8(mensagensCompilacao::ESCRITA_TIPOS_PRIMITIVOS));
    const std::optional<tipoEscrita::Valor> tipo = tipoEscritaDoValor(argumento.tipo, ConjuntoPermitido::Nao);
    if (!tipo)
        erro(deUtf8(argumento.ehText() ? mensagensCompilacao::ARQUIVO_SO_PRIMEIRO_ARGUMENTO
                                       : mensagensCompilacao::ESCRITA_TIPOS_PRIMITIVOS));
    if (tipoArquivo == nullptr)
        gerador->emitirComOperando(CodigoInstrucao::WRITEFORMAT, *tipo);
    else if (*tipo == tipoEscrita::STRING)
        gerador->emitir(CodigoInstrucao::WRITEFORMATSTRARQ);
    else
        gerador->emitirComOperando(CodigoInstrucao::WRITEFORMATARQ, *tipo);
}

void SemanticoHelper::emitirEscritaFormatadaReal(Tipo* tipoArquivo) {
    gerador->emitir(tipoArquivo ? CodigoInstrucao::WRITEFORMATREALARQ : CodigoInstrucao::WRITEFORMATREAL);
}

void SemanticoHelper::emitirEscritaBinaria(Tipo* tipoArquivo) {
    const int32_t celulas = celulasElemento(tipoArquivo);
    percorrerComponentes(this, tipoArquivo, [this, celulas](Tipo* componente, int32_t deslocamento) {
        if (ehTipoString(componente))
            gerador->emitirComTresOperandos(CodigoInstrucao::WRITEARQB_STR, celulas, deslocamento,
                                            componente->quantidadePosicoes() - 1);
        else
            gerador->emitirComTresOperandos(CodigoInstrucao::WRITEARQB, celulas, deslocamento,
                                            componente->tamanho());
    });
    gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, celulas);
}

}  // namespace tabulix
