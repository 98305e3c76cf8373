// The semantic walker's names inside expressions and statements: an
// identifier with its selectors (field, index list, dereference, argument
// list), the arguments of a call, and array index lists.
//
// The code of a name leaves an address on the machine stack: VAR or
// VARPARAM for a variable, FIELD for a field, the index code with INDEX and
// CALCPOSVET for an element, VAL(1) for what a pointer points to. The factor
// loads the value from it; an assignment stores through it; a by-reference
// argument passes it on.
//
// A function's result is a value on the stack, not a variable. To select a
// field or an element of it, the selectors address it where it lies
// (VAR_RET_FUNCAO); a string result is first laid out as a string variable
// (FIXPARSTR). When the selected part is loaded, the result's cells under it
// are dropped as well:
//
//   result (n cells)  address of the part
//   VAL k                  copy the part (k cells) above the result
//   VAR_RET_FUNCAO n+k     address of the result's first cell
//   VAR_RET_FUNCAO k+1     address of the copy
//   ASSIGN 1               the copy's address into the result's first cell
//   LIMPAPILHA n+k-1       only that cell is left on the stack
//   VAL k / VALSTR / VAL_SET   the load: reads the copy, which lies above the
//                              stack top, where nothing overwrites it first
//
// A pointer taken from a result (f(1)^, f(1).p^) is an address of its own and
// leaves nothing on the stack. Such a part has no address to store through:
// it cannot be assigned, passed by reference or pointed to with @. A named
// string constant that is indexed is laid out on the stack the same way.
#include "compiler/AnalisadorSemantico.h"

#include <algorithm>

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ServicosPredefinidos.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

using Op = CodigoInstrucao;

// A subprogram declared in the program, as opposed to a procedural variable,
// parameter or field, which holds a subprogram's address.
bool ehSubprogramaDeclarado(const EntradaTabelaSimbolos* entrada) {
    return entrada && (entrada->funcao || entrada->procedimento);
}

}  // namespace

// --- loads through an address

void AnalisadorSemantico::emitirCarga(int32_t celulas, CargaValor carga, AcessoVariavel& acesso) {
    const int32_t temporario = acesso.celulasTemporario;
    if (temporario > 0) {
        // Drop the value the address points into (see the top of this file).
        const int32_t copia = std::max(celulas, 1);
        gerador->emitirComOperando(Op::VAL, copia);
        gerador->emitirComOperando(Op::VAR_RET_FUNCAO, temporario + copia);
        gerador->emitirComOperando(Op::VAR_RET_FUNCAO, copia + 1);
        gerador->emitirComOperando(Op::ASSIGN, 1);
        gerador->emitirComOperando(Op::LIMPAPILHA, temporario + copia - 1);
        acesso.celulasTemporario = 0;
    }
    acesso.copiaDeResultado = false;
    switch (carga) {
        case CargaValor::Palavras: gerador->emitirComOperando(Op::VAL, celulas); break;
        case CargaValor::Cadeia: gerador->emitir(Op::VALSTR); break;
        case CargaValor::Conjunto: gerador->emitir(Op::VAL_SET); break;
    }
}

void AnalisadorSemantico::emitirCargaValor(Tipo* tipo, AcessoVariavel& acesso) {
    if (ehTipoConjunto(tipo)) {
        emitirCarga(1, CargaValor::Conjunto, acesso);  // the cell holds the set's handle
        return;
    }
    const int32_t celulas = tipo ? tipo->quantidadePosicoes() : 0;
    if (ehTipoString(tipo) || ehTipoText(tipo) || ehTipoFile(tipo)) {
        emitirCarga(celulas, CargaValor::Cadeia, acesso);
        return;
    }
    emitirCarga(celulas, CargaValor::Palavras, acesso);
}

// --- identifier operands (IDENT SeletoresVariavel)

ExpressaoVO AnalisadorSemantico::analisaIdentificadorExpressao(bool marcarLinha, UsoSelecao uso) {
    ExpressaoVO e;
    AcessoVariavel acesso;
    acesso.uso = uso;
    EntradaTabelaSimbolos* entrada = auxiliar.desempilharSimbolo();
    if (marcarLinha) {
        const int32_t linha = auxiliar.getLinhaAtual();
        if (linha != ultimaLinhaIdentificador) gerador->emitirComOperando(Op::LINHA, linha);
        ultimaLinhaIdentificador = linha;
    }
    const std::string& nome = entrada->nome;

    // A predefined name, unless the program declares the name in a visible scope.
    EntradaTabelaSimbolos* declaracao = auxiliar.buscarDeclaracao(entrada);
    if (!declaracao) {
        const bool constante = auxiliar.predefinidos().ehConstantePredefinida(nome);
        if (constante || auxiliar.predefinidos().ehFuncaoPredefinida(nome)) {
            acesso.nomePredefinido = true;
            if (constante || auxiliar.predefinidos().numeroParametrosComando(nome) == 0) {
                e = auxiliar.analisaChamadaPredefinida(entrada, TemArgumentos::Nao, ValorEsperado::Sim,
                                                       DentroDeLaco::Nao);
            } else {  // the arguments follow: the call is analysed with them
                e.simbolo = entrada;
                e.tipo = new TipoVazio;
                acesso.predefinidoPendente = true;
            }
            concluirAcesso(e, acesso);
            return e;
        }
        if (auxiliar.predefinidos().ehProcedimentoPredefinido(nome))
            auxiliar.erro(textoMensagem(mensagensCompilacao::COMANDO_COMO_EXPRESSAO, {nome}));
    }

    // A field of a record opened by an enclosing WITH, the innermost first.
    for (const SemanticoHelper::RegistroWith& registro : auxiliar.registrosWith) {
        const TipoRegistro* tipoRegistro = comoTipoRegistro(registro.expressao.tipo);
        EntradaTabelaSimbolos* campo = tipoRegistro ? tipoRegistro->buscarCampo(nome) : nullptr;
        if (!campo) continue;
        auxiliar.emitirTrecho(registro.codigo);
        // The field lies in the record's words: a record a pointer reaches
        // keeps its heap block's bound, as p^.c does.
        e.viaPonteiro = registro.expressao.viaPonteiro;
        e.tipoRaiz = registro.expressao.tipo;
        e.deslocamentoRaiz = campo->endereco;
        e.fimCodigoRaiz = e.viaPonteiro ? -1 : gerador->getEnderecoAtual();
        acesso.copiaDeResultado = registro.copiaDeResultado;
        acesso.enderecavel = !registro.copiaDeResultado;
        acesso.origemTemporario = registro.origemCopia;
        gerador->emitirComOperando(Op::FIELD, campo->endereco);
        e.simbolo = campo;
        e.tipo = campo->tipo;
        concluirAcesso(e, acesso);
        return e;
    }

    if (!declaracao) auxiliar.erroNaoDeclarado(entrada);
    e.tipo = declaracao->tipo;
    e.simbolo = declaracao;
    // A constant, a subprogram or a type name: no address, no code here.
    if (declaracao->constante || declaracao->funcao || declaracao->procedimento || declaracao->nomeTipo) {
        concluirAcesso(e, acesso);
        return e;
    }
    if (!declaracao->variavel)
        auxiliar.erro(textoMensagem(mensagensCompilacao::IDENTIFICADOR_INVALIDO_CONTEXTO, {nome}));
    gerador->emitirComDoisOperandos(declaracao->porReferencia ? Op::VARPARAM : Op::VAR,
                                    auxiliar.nivelDeclaracao(declaracao), declaracao->endereco);
    e.tipoRaiz = declaracao->tipo;
    e.fimCodigoRaiz = gerador->getEnderecoAtual();
    acesso.enderecavel = true;
    concluirAcesso(e, acesso);
    return e;
}

void AnalisadorSemantico::concluirAcesso(ExpressaoVO& e, AcessoVariavel& acesso) {
    percorrerSeletores(e, acesso, 0);
    ultimoAcesso = acesso;
}

// --- selectors ('.' IDENT, '[' ListaExpressoes ']', '^', '(' Argumentos ')',
// each followed by the rest, until SeletoresFim)

namespace {

// A field, an index or a dereference: a selector that needs the address of
// what it selects from.
constexpr bool ehSeletorDeEndereco(Producao producao) {
    return producao == Producao::SeletorCampo || producao == Producao::SeletorIndices ||
           producao == Producao::SeletorPonteiro;
}

}  // namespace

void AnalisadorSemantico::percorrerSeletores(ExpressaoVO& atual, AcessoVariavel& acesso, int32_t indices) {
    // Where the instruction before the indexes that the next CALCPOSVET
    // closes starts: the last of the address they index into.
    int32_t antesIndicesPendentes = -1;
    for (;;) {
        const Producao producao = auxiliar.desempilharProducao();
        EntradaTabelaSimbolos* entrada = atual.simbolo;
        const std::string& nome = nomeDaEntrada(entrada);
        const bool seletorDeEndereco = ehSeletorDeEndereco(producao);
        const bool primeiroSeletor = !acesso.possuiSeletores;
        if (producao != Producao::SeletoresFim) acesso.possuiSeletores = true;

        // A function without parameters named before a selector is called.
        if (atual.ehFuncao() && !atual.chamadaFuncao && seletorDeEndereco) {
            auxiliar.verificarChamadaSemArgumentos(entrada);
            TipoFuncao* tipoFuncao = comoTipoFuncao(atual.tipo);
            if (!ehSubprogramaDeclarado(entrada)) emitirCarga(1, CargaValor::Palavras, acesso);
            auxiliar.emitirChamadaSubprograma(entrada, tipoFuncao);
            atual.chamadaFuncao = true;
            atual.tipo = tipoFuncao->getRetorno();
            atual.tipoRaiz = nullptr;
            acesso.enderecavel = false;
        }

        switch (producao) {
            case Producao::SeletorCampo: {  // field
                if (atual.ehPonteiro())
                    auxiliar.erro(textoMensagem(mensagensCompilacao::PONTEIRO_SEM_CIRCUNFLEXO_CONTEUDO, {nome}));
                if (atual.ehArray())
                    auxiliar.erro(
                        textoMensagem(mensagensCompilacao::DIMENSOES_ESPERADAS,
                                      {inteiroParaTexto(comoTipoArray(atual.tipo)->quantidadeDimensoes()), nome}));
                if (!atual.ehRegistro())
                    auxiliar.erro(textoMensagem(mensagensCompilacao::NAO_DENOTA_REGISTRO, {nome}));
                EntradaTabelaSimbolos* nomeCampo = auxiliar.desempilharSimbolo();
                EntradaTabelaSimbolos* campo = comoTipoRegistro(atual.tipo)->buscarCampo(nomeCampo->nome);
                if (!campo)
                    auxiliar.erro(textoMensagem(mensagensCompilacao::CAMPO_NAO_PERTENCE, {nomeCampo->nome, nome}));
                prepararBaseSelecao(atual, acesso);
                gerador->emitirComOperando(Op::FIELD, campo->endereco);
                (atual.deslocamentoRaiz >= 0 ? atual.deslocamentoRaiz : atual.deslocamentoElemento) +=
                    campo->endereco;
                atual.simbolo = campo;
                atual.tipo = campo->tipo;
                atual.chamadaFuncao = false;
                indices = 0;
                break;
            }
            case Producao::SeletorIndices: {  // index list
                if (atual.ehPonteiro())
                    auxiliar.erro(textoMensagem(mensagensCompilacao::PONTEIRO_SEM_CIRCUNFLEXO, {nome}));
                if (!atual.ehArray())
                    auxiliar.erro(textoMensagem(mensagensCompilacao::DIMENSOES_INCORRETAS, {nome}));
                prepararBaseSelecao(atual, acesso);
                if (indices == 0) antesIndicesPendentes = gerador->getInicioUltimaInstrucao();
                // Only the program's memory is stored into or passed on.
                SelecaoIndexada selecao;
                selecao.uso = acesso.enderecavel ? acesso.uso : UsoSelecao::Valor;
                selecao.antesIndices = antesIndicesPendentes;
                const std::vector<ExpressaoVO> lista = analisaListaIndices(entrada, atual.tipo, indices, selecao);
                indices += static_cast<int32_t>(lista.size());
                const Tipo* indexado = nullptr;
                for (size_t i = 0; i < lista.size(); ++i) {
                    if (!atual.ehArray())
                        auxiliar.erro(textoMensagem(mensagensCompilacao::DIMENSOES_INCORRETAS, {nome}));
                    indexado = atual.tipo;
                    atual.tipo = comoTipoDecorador(atual.tipo)->tipoElemento();
                    marcarComprimentoCadeia(atual, indexado, lista[i]);
                    deslocarNaRaiz(atual, indexado, lista[i]);
                }
                atual.chamadaFuncao = false;
                break;
            }
            case Producao::SeletorPonteiro:  // dereference: the pointer's value is the address of what it points to
                if (!atual.ehPonteiro())
                    auxiliar.erro(textoMensagem(mensagensCompilacao::NAO_DENOTA_PONTEIRO, {nome}));
                if (!ehValorNaPilha(atual, acesso)) {  // a result is the pointer's value already
                    exigirEndereco(atual, acesso);
                    emitirCarga(1, CargaValor::Palavras, acesso);
                }
                atual.tipo = comoTipoDecorador(atual.tipo)->tipoElemento();
                atual.chamadaFuncao = false;
                atual.viaPonteiro = true;
                atual.tipoRaiz = atual.tipo;
                atual.deslocamentoRaiz = 0;
                atual.fimCodigoRaiz = -1;
                atual.elementoCalculado = nullptr;
                atual.primeiroElementoCalculado = nullptr;
                acesso.enderecavel = true;
                acesso.nomePredefinido = false;
                indices = 0;
                break;
            case Producao::SeletorArgumentos:  // argument list
                analisaChamadaSeletor(atual, acesso, primeiroSeletor);
                atual.tipoRaiz = nullptr;
                indices = 0;
                break;
            default: {  // SeletoresFim
                if (acesso.predefinidoPendente && atual.ehVazio()) {
                    const int32_t parametros = auxiliar.predefinidos().numeroParametrosComando(nome);
                    if (parametros == 1) auxiliar.erro(textoMensagem(mensagensCompilacao::RECEBE_UMA_EXPRESSAO, {nome}));
                    auxiliar.erro(
                        textoMensagem(mensagensCompilacao::RECEBE_EXPRESSOES, {nome, inteiroParaTexto(parametros)}));
                }
                // Index lists that selected a whole sub-array or a string.
                if (indices != 0 && atual.ehArray())
                    gerador->emitirComDoisOperandos(Op::CALCPOSVET, indices, atual.getNumeroCelulas());
                return;
            }
        }
    }
}

void AnalisadorSemantico::marcarComprimentoCadeia(ExpressaoVO& atual, const Tipo* indexado,
                                                  const ExpressaoVO& indice) {
    // A string's length word, reached with the constant index 0, holds at
    // most the string's maximum: a char beyond it (a string[n]'s n, the 255
    // of a string, which chr(300) or inc pass) would make the string read
    // the words after it.
    if (!ehTipoString(indexado) || !indice.ehConstante() || indice.getValorInteiro() != 0) return;
    const int32_t maximo = indexado->quantidadePosicoes() - 1;
    atual.tipo = new TipoIntervalo(0, maximo, atual.tipo);
    atual.comprimentoCadeia = true;
}

void AnalisadorSemantico::deslocarNaRaiz(ExpressaoVO& atual, const Tipo* indexado, const ExpressaoVO& indice) {
    const TipoArray* dimensao = comoTipoArray(indexado);
    if (!dimensao || !atual.tipo) return;
    if (!indice.ehConstante()) {
        if (atual.deslocamentoRaiz >= 0) {
            atual.primeiroElementoCalculado = atual.tipo;
            atual.fimPrimeiroCalculado = atual.deslocamentoRaiz + dimensao->quantidadePosicoes();
        }
        atual.deslocamentoRaiz = -1;
        atual.elementoCalculado = atual.tipo;
        atual.deslocamentoElemento = 0;
        return;
    }
    (atual.deslocamentoRaiz >= 0 ? atual.deslocamentoRaiz : atual.deslocamentoElemento) +=
        (int64_t{indice.getValorInteiro()} - dimensao->limiteInferior()) * atual.tipo->quantidadePosicoes();
}

void AnalisadorSemantico::prepararBaseSelecao(ExpressaoVO& atual, AcessoVariavel& acesso) {
    if (ehValorNaPilha(atual, acesso)) {
        // The result lies on the stack: address it where it lies.
        enderecarTemporario(atual.tipo, atual.simbolo, acesso);
        acesso.nomePredefinido = false;
        return;
    }
    if (acesso.enderecavel || acesso.parteDeResultado()) return;
    const EntradaTabelaSimbolos* entrada = atual.simbolo;
    if (entrada && entrada->constante && atual.ehString()) {
        // A named string constant: laid out on the stack to be indexed.
        emitirCadeiaConstante(entrada->getValor());
        enderecarTemporario(atual.tipo, atual.simbolo, acesso);
        acesso.constanteMaterializada = true;
        return;
    }
    exigirEndereco(atual, acesso);
}

bool AnalisadorSemantico::ehValorNaPilha(const ExpressaoVO& atual, const AcessoVariavel& acesso) const {
    // A call's result, or the value a predefined function or constant left.
    return atual.chamadaFuncao || (acesso.nomePredefinido && !acesso.predefinidoPendente);
}

void AnalisadorSemantico::enderecarTemporario(Tipo* tipo, EntradaTabelaSimbolos* origem, AcessoVariavel& acesso) {
    const int32_t celulas = tipo ? tipo->quantidadePosicoes() : 0;
    if (ehTipoString(tipo)) gerador->emitirComOperando(Op::FIXPARSTR, celulas);
    gerador->emitirComOperando(Op::VAR_RET_FUNCAO, celulas);
    acesso.celulasTemporario = celulas;
    acesso.origemTemporario = origem;
    acesso.enderecavel = false;
}

void AnalisadorSemantico::exigirEndereco(const ExpressaoVO& atual, const AcessoVariavel& acesso) {
    if (acesso.enderecavel || acesso.parteDeResultado()) return;
    // A type name, a subprogram or a constant has no memory to select from.
    auxiliar.erro(textoMensagem(mensagensCompilacao::IDENTIFICADOR_INVALIDO_CONTEXTO,
                                {(atual.simbolo ? atual.simbolo->nome : std::string())}));
}

void AnalisadorSemantico::analisaChamadaSeletor(ExpressaoVO& atual, AcessoVariavel& acesso, bool primeiroSeletor) {
    EntradaTabelaSimbolos* entrada = atual.simbolo;
    const std::string& nome = nomeDaEntrada(entrada);
    const bool predefinido = acesso.nomePredefinido && primeiroSeletor;

    if (predefinido && auxiliar.predefinidos().ehFuncaoPredefinida(nome)) {
        if (!acesso.predefinidoPendente || !atual.ehVazio())  // a function without parameters, called already
            auxiliar.erro(textoMensagem(mensagensCompilacao::SUBPROGRAMA_SEM_PARAMETROS, {nome}));
        atual = auxiliar.analisaChamadaPredefinida(entrada, TemArgumentos::Sim, ValorEsperado::Sim, DentroDeLaco::Nao);
        acesso.predefinidoPendente = false;
        atual.chamadaFuncao = false;
        return;
    }
    if (predefinido && auxiliar.predefinidos().ehProcedimentoPredefinido(nome))
        auxiliar.erro(textoMensagem(mensagensCompilacao::COMANDO_COMO_EXPRESSAO, {nome}));
    // Not a subprogram, or the result of a call (which is no subprogram
    // name to call again).
    if (predefinido || !atual.ehFuncao() || atual.chamadaFuncao)
        auxiliar.erro(deUtf8(mensagensCompilacao::FUNCAO_INVALIDA));

    TipoFuncao* tipoFuncao = comoTipoFuncao(atual.tipo);
    if (!ehSubprogramaDeclarado(entrada)) emitirCarga(1, CargaValor::Palavras, acesso);
    const std::vector<ExpressaoVO> argumentos = analisaArgumentos(entrada, tipoFuncao);
    auxiliar.verificarChamadaSubprograma(entrada, tipoFuncao, argumentos);
    auxiliar.emitirChamadaSubprograma(entrada, tipoFuncao);
    atual.tipo = tipoFuncao->getRetorno();
    atual.chamadaFuncao = true;
    acesso.enderecavel = false;
}

// --- call arguments

std::vector<ExpressaoVO> AnalisadorSemantico::analisaArgumentos(EntradaTabelaSimbolos* entrada,
                                                                TipoFuncao* assinatura,
                                                                ArgumentosComoNomes comoNomes,
                                                                const UsoArgumento& uso) {
    // ListaArgumentos or no arguments.
    if (auxiliar.desempilharProducao() != Producao::ArgumentosLista) return {};
    return analisaListaArgumentos(entrada, assinatura, comoNomes, uso);
}

std::vector<ExpressaoVO> AnalisadorSemantico::analisaListaArgumentos(EntradaTabelaSimbolos* subprograma,
                                                                     TipoFuncao* assinatura,
                                                                     ArgumentosComoNomes comoNomes,
                                                                     const UsoArgumento& uso) {
    // ListaArgumentos ',' Argumento or Argumento.
    const std::size_t elementos = auxiliar.desempilharTamanhoListaEsquerda(Producao::ListaArgumentosMaisUm);
    const int32_t parametros = assinatura ? assinatura->quantidadeParametros() : 0;
    std::vector<ExpressaoVO> argumentos;
    argumentos.reserve(elementos);
    for (size_t i = 0; i < elementos; ++i) {
        const int32_t inicio = gerador->getEnderecoAtual();
        const int32_t posicao = static_cast<int32_t>(i);
        Tipo* parametro = posicao < parametros ? assinatura->tipoParametro(posicao) : nullptr;
        const bool referencia = posicao < parametros && assinatura->parametroPorReferencia(posicao);

        // A set passed by value becomes one cell with a handle of its own.
        const bool conjuntoPorValor = !referencia && ehTipoConjunto(parametro);
        if (conjuntoPorValor) auxiliar.abrirParametroConjunto();
        argumentoSoNome = comoNomes == ArgumentosComoNomes::Sim;
        usoArgumento = referencia ? UsoSelecao::Referencia : (uso ? uso(i) : UsoSelecao::Valor);
        ExpressaoVO argumento = analisaFormatoEscrita(ehTipoFuncao(parametro));
        argumentoSoNome = false;
        usoArgumento = UsoSelecao::Valor;
        if (conjuntoPorValor) auxiliar.fecharParametroConjunto(parametro);
        // A type name is an argument of the predefined subprograms only (sizeOf).
        if (assinatura) exigirValor(argumento);
        // Width and decimals belong to write and writeln only.
        if (assinatura && argumento.quantidadeFormatos > 0)
            auxiliar.erro(deUtf8(mensagensCompilacao::DOIS_PONTOS_NAO_ESPERADO));
        if (referencia) {
            // A part of a function's result has no address to pass on.
            if (argumento.parteDeResultado)
                auxiliar.erro(deUtf8(mensagensCompilacao::REFERENCIA_SO_VARIAVEIS));
            verificarCapacidadeCadeiaVar(argumento, parametro, posicao, subprograma);
            // The callee could store any char into a string's length word.
            if (argumento.comprimentoCadeia)
                auxiliar.erro(deUtf8(mensagensCompilacao::COMPRIMENTO_CADEIA_POR_REFERENCIA));
            // The factor's value load goes: what stays is the variable's address.
            auxiliar.descartarUltimaInstrucao();
        } else if (parametro) {
            verificarSubprogramaComoValor(argumento, parametro);
            converterArgumento(argumento, parametro);
        }
        argumento.inicioCodigo = inicio;
        argumento.fimCodigo = gerador->getEnderecoAtual();
        argumento.ultimaInstrucao = gerador->getInicioUltimaInstrucao();
        argumentos.push_back(std::move(argumento));
    }
    return argumentos;
}

void AnalisadorSemantico::verificarSubprogramaComoValor(const ExpressaoVO& valor, const Tipo* destino) {
    if (!ehTipoFuncao(destino) || !valor.ehFuncao() || !valor.simbolo) return;
    if (!valor.simbolo->funcao && !valor.simbolo->procedimento) return;
    if (!auxiliar.ehDoNivelMaisExterno(valor.simbolo))
        auxiliar.erro(deUtf8(mensagensCompilacao::ATRIBUICAO_FUNCAO_FORA_PROGRAMA));
}

void AnalisadorSemantico::verificarCapacidadeCadeiaVar(const ExpressaoVO& argumento, const Tipo* parametro,
                                                       int32_t posicao, const EntradaTabelaSimbolos* subprograma) {
    if (!ehTipoString(parametro) || !argumento.ehString()) return;
    // A string's cells are its length word and its characters.
    const int32_t capacidade = argumento.tipo->quantidadePosicoes() - 1;
    const int32_t capacidadeParametro = parametro->quantidadePosicoes() - 1;
    if (capacidade >= capacidadeParametro) return;
    auxiliar.erro(textoMensagem(mensagensCompilacao::CADEIA_VAR_MENOR,
                                {inteiroParaTexto(posicao + 1), subprograma ? subprograma->nome : std::string(),
                                 inteiroParaTexto(capacidade), inteiroParaTexto(capacidadeParametro)}));
}

void AnalisadorSemantico::converterArgumento(ExpressaoVO& argumento, Tipo* parametro) {
    const bool parametroCadeia = ehTipoString(parametro) || ehTipoText(parametro);
    if (parametroCadeia && argumento.ehChar()) {
        gerador->emitir(Op::CASTCHARTOSTR);
        argumento.tipo = tipoStringComum();
    }
    // A file, text or typed, is passed by value as its name: a string.
    if (parametroCadeia || ehTipoFile(parametro))
        gerador->emitirComOperando(Op::FIXPARSTR, parametro->quantidadePosicoes());
    if (!argumento.ehInteiro()) return;
    if (ehTipoReal(parametro)) {
        gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
        argumento.tipo = new TipoReal;
    } else if (ehTipoByte(parametro)) {
        gerador->emitir(Op::INTTOBYTE);
        argumento.tipo = new TipoByte;
    } else if (ehTipoShortInt(parametro)) {
        gerador->emitir(Op::INTTOSHORTINT);
        argumento.tipo = new TipoShortInt;
    } else if (ehTipoWord(parametro)) {
        gerador->emitir(Op::INTTOWORD);
        argumento.tipo = new TipoWord;
    }
}

// --- index lists (ExpressaoRelacional, then ',' ListaExpressoes or nothing)

std::vector<ExpressaoVO> AnalisadorSemantico::analisaListaIndices(EntradaTabelaSimbolos* simbolo, Tipo* tipoArray,
                                                                  int32_t pendentes,
                                                                  SelecaoIndexada selecao) {
    std::vector<ExpressaoVO> indices;
    Tipo* tipo = tipoArray;
    for (;;) {
        const bool maisIndices = auxiliar.desempilharProducao() == Producao::ListaExpressoesMaisUma;
        selecao.inicioIndice = gerador->getEnderecoAtual();
        indices.push_back(analisaOperando(analisaExpressaoRelacional(false)));
        tipo = auxiliar.verificarIndice(indices.back(), simbolo, tipo, maisIndices,
                                        pendentes + static_cast<int32_t>(indices.size()) - 1, selecao);
        if (!maisIndices) return indices;
    }
}

}  // namespace tabulix
