// The semantic walker's declarations: the dispatch of a declaration part,
// identifier lists, TYPE sections and the types written anywhere, VAR
// sections, and function and procedure declarations with their parameters
// and the entry and exit code of their bodies (LABEL declarations and CONST
// sections are in AnalisadorSemanticoConstantes.cpp):
//
//   NOME_FUNCAO(name)  FUNCTION(frame cells, 1000)  GOTO(L)
//   the nested subprograms
//   L: the initialisation words; the statements; LINHA(line)
//   ENDFUNC(parameter cells, result cells, result form) or ENDPROC(parameter cells)
//
// A subprogram's frame holds its parameters at negative offsets, its link
// words at 0..2, then its result and its locals from offset 3.
#include "compiler/AnalisadorSemantico.h"

#include <memory>

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"
#include "compiler/Token.h"

namespace tabulix {

namespace {

// Offsets 0, 1 and 2 of every frame hold its link words.
constexpr int32_t PRIMEIRO_DESLOCAMENTO = 3;

// FUNCTION's second operand, which the machine does not read.
constexpr int32_t SEGUNDO_OPERANDO_FUNCTION = 1000;

// ENDFUNC's third operand: how the result cells at frame offset 3 go onto
// the caller's stack. A string and a set are stored as variables (a length
// and characters, a handle of the set store) but every expression leaves
// them on the stack in their stack layout, and so must a call.
formaResultado::Valor formaDoResultado(const Tipo* retorno) {
    if (ehTipoString(retorno)) return formaResultado::STRING;
    if (ehTipoConjunto(retorno)) return formaResultado::CONJUNTO;
    return formaResultado::PALAVRAS;
}

// The placeholder a type refers to: the type itself, or the first one met
// going down its element types.
TipoDefinido* placeholderDe(Tipo* tipo) {
    while (tipo && !ehTipoDefinido(tipo)) {
        TipoDecorador* decorador = comoTipoDecorador(tipo);
        tipo = decorador ? decorador->tipoElemento() : nullptr;
    }
    return comoTipoDefinido(tipo);
}

}  // namespace

// --- the declaration part

void AnalisadorSemantico::analisaDeclaracoes(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao,
                                             RotulosBloco& rotulos) {
    // Declaracoes followed by one more item, or DeclaracoesVazias.
    for (Producao producao :
         auxiliar.desempilharListaEsquerda({Producao::DeclaracoesMaisSecao, Producao::DeclaracoesMaisFuncao,
                                            Producao::DeclaracoesMaisProcedimento, Producao::DeclaracoesMaisLabel})) {
        switch (producao) {
            case Producao::DeclaracoesMaisSecao: analisaSecaoDeclaracoes(proximoEndereco, codigoInicializacao); break;
            case Producao::DeclaracoesMaisFuncao: analisaDeclaracaoFuncao(); break;
            case Producao::DeclaracoesMaisProcedimento: analisaDeclaracaoProcedimento(); break;
            case Producao::DeclaracoesMaisLabel: analisaDeclaracaoLabel(rotulos); break;
            default: break;
        }
    }
}

void AnalisadorSemantico::analisaSecaoDeclaracoes(int32_t& proximoEndereco,
                                                  CodigoInicializacao& codigoInicializacao) {
    switch (auxiliar.desempilharProducao()) {
        case Producao::SecaoConst:  // CONST ListaDeclaracoesConstantes
            analisaListaDeclaracoesConstantes(proximoEndereco, codigoInicializacao);
            break;
        case Producao::SecaoType:  // TYPE DeclaracaoTipos
            analisaDeclaracaoTipos();
            auxiliar.resolverDeclaracoesPosterioresTipo();
            break;
        case Producao::SecaoVar:  // VAR ListaDeclaracoesVariaveis
            analisaListaDeclaracoesVariaveis(proximoEndereco, codigoInicializacao);
            break;
        default: break;
    }
}

void AnalisadorSemantico::analisaDeclaracoesInterface(int32_t& proximoEndereco,
                                                      CodigoInicializacao& codigoInicializacao) {
    // DeclaracoesInterface followed by one more item, or InterfaceVazia. A
    // heading in an interface waits for its body in the implementation.
    for (Producao producao :
         auxiliar.desempilharListaEsquerda({Producao::InterfaceMaisSecao, Producao::InterfaceMaisCabecalhoFuncao,
                                            Producao::InterfaceMaisCabecalhoProcedimento})) {
        switch (producao) {
            case Producao::InterfaceMaisSecao: analisaSecaoDeclaracoes(proximoEndereco, codigoInicializacao); break;
            case Producao::InterfaceMaisCabecalhoFuncao:
                registrarSemCorpo(analisaCabecalhoFuncao(true));
                auxiliar.fecharNivel();
                break;
            case Producao::InterfaceMaisCabecalhoProcedimento:
                registrarSemCorpo(analisaCabecalhoProcedimento(true));
                auxiliar.fecharNivel();
                break;
            default: break;
        }
    }
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaListaIdentificadores(DeclaracaoNomes declaracao) {
    // ListaIdentificadores ',' IDENT or IDENT.
    const std::size_t elementos = auxiliar.desempilharTamanhoListaEsquerda(Producao::ListaIdentificadoresMaisUm);
    std::vector<EntradaTabelaSimbolos*> entradas;
    entradas.reserve(elementos);
    for (size_t i = 0; i < elementos; ++i) {
        EntradaTabelaSimbolos* entrada = auxiliar.desempilharSimbolo();
        if (declaracao == DeclaracaoNomes::Declarar) entrada = auxiliar.declararIdentificador(entrada);
        entradas.push_back(entrada);
    }
    return entradas;
}

// --- labels and constants: AnalisadorSemanticoConstantes.cpp

// --- types

void AnalisadorSemantico::analisaDeclaracaoTipos() {
    // DeclaracaoTipos ListaIdentificadores RELACIONAL DefinicaoTipo ';'
    // ListaIdentificadores RELACIONAL DefinicaoTipo ';'
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::DeclaracaoTiposMaisUma});
    for (size_t i = 0; i < producoes.size(); ++i) {
        const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
        // While pending, a use of the name inside its own definition is a
        // placeholder: a record may point to its own type.
        for (EntradaTabelaSimbolos* nome : nomes) nome->pendente = true;
        auxiliar.desempilharLinha();  // whichever operator stands for '='
        Tipo* tipo = analisaDefinicaoTipo();
        if (tipo && tipo->getProfundidade() > MAXIMO_NIVEIS_TIPO)
            auxiliar.erro(deUtf8(mensagensCompilacao::TIPO_FUNDO_DEMAIS));
        for (EntradaTabelaSimbolos* nome : nomes) {
            nome->tipo = tipo;
            nome->nomeTipo = true;
            nome->pendente = false;
        }
        if (!tipo || !tipo->ehIncompleto()) continue;
        for (EntradaTabelaSimbolos* nome : nomes) {
            nome->pendente = true;
            if (!auxiliar.ehTipoPonteiroIndireto(tipo))
                auxiliar.erro(textoMensagem(mensagensCompilacao::TIPO_INCOMPLETO, {nomeTipoIncompleto(tipo)}));
            TipoDefinido* placeholder = placeholderDe(tipo);
            if (!placeholder) continue;
            auxiliar.declaracoesPosterioresTipo.push_back({nome, placeholder->getEntrada(), auxiliar.getLinhaAtual()});
        }
    }
}

Tipo* AnalisadorSemantico::analisaDefinicaoTipo() {
    const NivelAninhamento nivel(*this);
    const Producao producao = auxiliar.desempilharProducao();
    switch (producao) {
        case Producao::TipoIdentificador:  // IdentificadorTipo
            return analisaIdentificadorTipo();
        case Producao::TipoPonteiro:  // '^' IdentificadorTipo
            return new TipoPonteiro(analisaIdentificadorTipo());
        case Producao::TipoArray: {  // ARRAY '[' IntervalosIndice ']' OF DefinicaoTipo: the first dimension outermost
            const std::vector<IntervaloIndexacao> dimensoes = analisaTipoIntervalo();
            Tipo* tipo = analisaDefinicaoTipo();
            for (auto d = dimensoes.rbegin(); d != dimensoes.rend(); ++d)
                tipo = new TipoArray(tipo, d->inferior, d->superior, d->tipoIndice);
            if (tamanhoExcedeLimite(tipo)) auxiliar.erro(deUtf8(mensagensCompilacao::TIPO_GRANDE_DEMAIS));
            return tipo;
        }
        case Producao::TipoRecord: {  // RECORD CamposRegistro END: each field's offset follows the fields before it
            const std::vector<EntradaTabelaSimbolos*> campos = analisaCamposRegistro();
            int64_t deslocamento = 0;
            for (EntradaTabelaSimbolos* campo : campos) {
                if (deslocamento > LIMITE_TAMANHO_TIPO) auxiliar.erro(deUtf8(mensagensCompilacao::TIPO_GRANDE_DEMAIS));
                campo->endereco = static_cast<int32_t>(deslocamento);
                deslocamento += campo->tipo ? campo->tipo->quantidadePosicoes() : 0;
            }
            auto* tipo = new TipoRegistro(campos);
            if (deslocamento > LIMITE_TAMANHO_TIPO || tamanhoExcedeLimite(tipo))
                auxiliar.erro(deUtf8(mensagensCompilacao::TIPO_GRANDE_DEMAIS));
            return tipo;
        }
        case Producao::TipoEnumeracao: {  // '(' ListaIdentificadores ')': an enumeration
            const int32_t numero = ++contadorEnumeracoes;
            EntradaTabelaSimbolos* marca = tabela->obterEntrada("ENUMERACAO" + inteiroParaTexto(numero));
            auxiliar.atribuirDonoAtual(marca);
            const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
            auto* tipo = new TipoEnumerado(marca, nomes);
            const int32_t quantidade = static_cast<int32_t>(nomes.size());
            for (int32_t i = quantidade - 1; i >= 0; --i) {
                EntradaTabelaSimbolos* constante = nomes[static_cast<size_t>(i)];
                constante->tipo = tipo;
                constante->escopo = auxiliar.donoAtual();
                constante->constante = true;
                constante->valor = inteiroParaTexto(i);
                constante->quantidadeConstantes = quantidade;
                constante->endereco = numero;
            }
            return tipo;
        }
        case Producao::TipoSubintervalo: {  // ExpressaoSimples '..' ExpressaoSimples: a subrange
            const int32_t inicio = gerador->getEnderecoAtual();
            const ExpressaoVO inferior = analisaExpressaoSimples(false);
            const ExpressaoVO superior = analisaExpressaoSimples(false);
            auxiliar.truncarCodigo(inicio);
            if (!inferior.ehConstante() || !superior.ehConstante())
                auxiliar.erro(deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA));
            if (!inferior.ehCompativel(superior.tipo) ||
                !(superior.ehInteiro() || superior.ehChar() || superior.ehEnumerado()))
                auxiliar.erro(deUtf8(mensagensCompilacao::INTERVALO_TIPOS_DIFERENTES));
            const int32_t a = inferior.getValorInteiro();
            const int32_t b = superior.getValorInteiro();
            if (a > b)
                auxiliar.erro(deUtf8(mensagensCompilacao::INTERVALO_INVERTIDO));
            return new TipoIntervalo(a, b, superior.tipo);
        }
        case Producao::TipoFile:  // FILE OF DefinicaoTipo
            return new TipoFile(analisaDefinicaoTipo());
        case Producao::TipoSet: {  // SET OF DefinicaoTipo
            Tipo* elemento = analisaDefinicaoTipo();
            if (!ehTipoInteiro(elemento) && !ehTipoChar(elemento) && !ehTipoEnumerado(elemento))
                auxiliar.erro(deUtf8(mensagensCompilacao::CONJUNTO_TIPO_INVALIDO));
            return new TipoConjunto(elemento);
        }
        case Producao::TipoFuncao:    // FUNCTION ParametrosFormais ':' IdentificadorTipo
        case Producao::TipoProcedimento: {  // PROCEDURE ParametrosFormais
            // A type not yet defined makes the procedural type incomplete,
            // refused as an array's element would be; a pointer whose target
            // comes later in the TYPE section is taken as that pointer.
            const std::vector<EntradaTabelaSimbolos*> parametros = analisaParametrosFormais(true);
            std::vector<Tipo*> tipos;
            std::vector<bool> referencias;
            for (const EntradaTabelaSimbolos* parametro : parametros) {
                tipos.push_back(auxiliar.ponteiroAindaPendente(parametro->tipo));
                referencias.push_back(parametro->porReferencia);
            }
            Tipo* retorno = producao == Producao::TipoFuncao
                                ? auxiliar.ponteiroAindaPendente(analisaIdentificadorTipo())
                                : new TipoVazio;
            return new TipoFuncao(tipos, referencias, retorno);
        }
        default: return nullptr;
    }
}

Tipo* AnalisadorSemantico::analisaIdentificadorTipo() {
    const Producao producao = auxiliar.desempilharProducao();
    if (producao == Producao::IdentificadorTipoNome) {  // IDENT
        EntradaTabelaSimbolos* nome = auxiliar.desempilharSimbolo();
        EntradaTabelaSimbolos* declaracao = auxiliar.buscarDeclaracao(nome);
        // A name not declared yet, or one whose definition is being analysed:
        // a placeholder, resolved at the end of the TYPE section or reported
        // at the end of the scope.
        if (!declaracao || declaracao->pendente) return auxiliar.criarTipoDefinido(nome);
        if (!declaracao->nomeTipo || !declaracao->tipo)
            auxiliar.erro(textoMensagem(mensagensCompilacao::NAO_EH_TIPO_DEFINIDO, {declaracao->nome}));
        return declaracao->tipo->clonar();
    }
    if (producao != Producao::IdentificadorTipoBasico && producao != Producao::IdentificadorTipoBasicoTamanho)
        return nullptr;

    int32_t codigo = 0;
    int32_t segundo = 0;
    auxiliar.desempilharToken(codigo, segundo);  // TIPOBASICO
    int32_t tamanho = MAXIMO_CARACTERES_CADEIA;
    if (producao == Producao::IdentificadorTipoBasicoTamanho) {  // TIPOBASICO '[' ExpressaoSimples ']'
        const int32_t inicio = gerador->getEnderecoAtual();
        const ExpressaoVO expressao = analisaExpressaoSimples(false);
        auxiliar.truncarCodigo(inicio);
        if (!expressao.ehInteiro() || !expressao.ehConstante())
            auxiliar.erro(deUtf8(mensagensCompilacao::TAMANHO_STRING_NAO_INTEIRO));
        tamanho = expressao.getValorInteiro();
        if (tamanho < 1 || tamanho > MAXIMO_CARACTERES_CADEIA)
            auxiliar.erro(deUtf8(mensagensCompilacao::TAMANHO_STRING_EXCEDE));
        if (codigo != static_cast<int32_t>(CodigoTipoBasico::String))
            auxiliar.erro(deUtf8(mensagensCompilacao::COLCHETES_SO_STRING));
    }
    return tipoBasicoComum(codigo, tamanho);
}

std::vector<IntervaloIndexacao> AnalisadorSemantico::analisaTipoIntervalo() {
    std::vector<IntervaloIndexacao> dimensoes;
    // IntervalosIndice ',' IntervalosIndice, grouped to the right: its
    // left part is taken by one call, its right part by the next round.
    for (;;) {
        const Producao producao = auxiliar.desempilharProducao();
        if (producao == Producao::IntervalosIndiceMaisUm) {
            for (const IntervaloIndexacao& d : analisaTipoIntervalo()) dimensoes.push_back(d);
            continue;
        }
        if (producao == Producao::IntervaloIndiceLimites) {  // ExpressaoSimples '..' ExpressaoSimples
            const int32_t inicio = gerador->getEnderecoAtual();
            const ExpressaoVO inferior = analisaExpressaoSimples(false);
            const ExpressaoVO superior = analisaExpressaoSimples(false);
            auxiliar.truncarCodigo(inicio);
            if (!inferior.ehConstante() || !superior.ehConstante())
                auxiliar.erro(deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA));
            if (!inferior.ehCompativel(superior.tipo))
                auxiliar.erro(deUtf8(mensagensCompilacao::INTERVALO_TIPOS_DIFERENTES));
            if (!superior.ehInteiro() && !superior.ehChar() && !superior.ehBooleano() && !superior.ehEnumerado())
                auxiliar.erro(deUtf8(mensagensCompilacao::INTERVALO_TIPO_INVALIDO));
            const int32_t a = inferior.getValorInteiro();
            const int32_t b = superior.getValorInteiro();
            if (a > b) auxiliar.erro(deUtf8(mensagensCompilacao::INDICE_INTERVALO_INVERTIDO));
            dimensoes.emplace_back(a, b, superior.tipo);
        } else if (producao == Producao::IntervaloIndiceTipo) {  // IDENT: a subrange or enumeration type
            EntradaTabelaSimbolos* declaracao = auxiliar.buscarDeclaracaoObrigatoria(auxiliar.desempilharSimbolo());
            Tipo* tipo = declaracao->tipo;
            if (TipoIntervalo* intervalo = comoTipoIntervalo(tipo)) {
                dimensoes.emplace_back(intervalo->limiteInferior(), intervalo->limiteSuperior(), tipo);
            } else if (TipoEnumerado* enumerado = comoTipoEnumerado(tipo)) {
                dimensoes.emplace_back(0, enumerado->quantidadeConstantes() - 1, tipo);
            } else {
                auxiliar.erro(textoMensagem(mensagensCompilacao::INDICE_NAO_INTERVALO, {declaracao->nome}));
            }
        }
        return dimensoes;
    }
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaCamposRegistro() {
    // ListaCamposRegistro ';' or ListaCamposRegistro.
    auxiliar.desempilharProducao();
    return analisaListaCamposRegistro();
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaListaCamposRegistro() {
    // ListaCamposRegistro ';' ListaIdentificadores ':' DefinicaoTipo
    // ListaIdentificadores ':' DefinicaoTipo
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaCamposRegistroMaisUm});
    std::vector<EntradaTabelaSimbolos*> campos;
    for (size_t i = 0; i < producoes.size(); ++i) {
        const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::SoLer);
        Tipo* tipo = analisaDefinicaoTipo();
        for (const EntradaTabelaSimbolos* nome : nomes) {
            // A field is declared in no scope: its record type finds it by
            // name. Its entry is a new one that shares only the name (and its
            // table position) with the identifier: copying the identifier's
            // entry would carry over the flags and value of whatever else the
            // name declares (a constant, a function), and the field would be
            // taken for that.
            EntradaTabelaSimbolos* campo = tabela->criarEntradaAvulsa(nome->nome);
            campo->indice = nome->indice;
            campo->tipo = tipo;
            campo->variavel = true;
            campo->campo = true;
            campo->escopo = campo;
            campos.push_back(campo);
            if (!tipo || !tipo->ehIncompleto()) continue;
            if (!auxiliar.ehTipoPonteiroIndireto(tipo))
                auxiliar.erro(textoMensagem(mensagensCompilacao::TIPO_INCOMPLETO, {nomeTipoIncompleto(tipo)}));
            if (TipoDefinido* placeholder = placeholderDe(tipo))
                auxiliar.declaracoesPosterioresTipo.push_back(
                    {campo, placeholder->getEntrada(), auxiliar.getLinhaAtual()});
        }
    }
    return campos;
}

// --- variables

void AnalisadorSemantico::analisaListaDeclaracoesVariaveis(int32_t& proximoEndereco,
                                                           CodigoInicializacao& codigoInicializacao) {
    // ListaDeclaracoesVariaveis DeclaracaoVariaveis or DeclaracaoVariaveis.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda(
        {Producao::ListaDeclaracoesVariaveisMaisUma});
    for (size_t i = 0; i < producoes.size(); ++i) analisaDeclaracaoVariaveis(proximoEndereco, codigoInicializacao);
}

void AnalisadorSemantico::analisaDeclaracaoVariaveis(int32_t& proximoEndereco,
                                                     CodigoInicializacao& codigoInicializacao) {
    // ListaIdentificadores ':' DefinicaoTipo ';'
    // the same followed by RELACIONAL ValorConstante: an initial value
    const Producao producao = auxiliar.desempilharProducao();
    const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
    Tipo* tipo = analisaDefinicaoTipo();
    std::vector<int32_t> deslocamentos;
    deslocamentos.reserve(nomes.size());
    for (EntradaTabelaSimbolos* nome : nomes) {
        nome->tipo = tipo;
        nome->variavel = true;
        nome->endereco = auxiliar.reservarCelulas(proximoEndereco, tipo);
        auxiliar.verificarVariaveisCabemNaMaquina(proximoEndereco);
        nome->linha = auxiliar.getLinhaAtual();
        deslocamentos.push_back(nome->endereco);
    }
    if (producao != Producao::DeclaracaoVariaveisInicializadas) return;
    // The initial value is read as the type says: the type must be known.
    auxiliar.verificarTipoEncontrado(tipo);
    auxiliar.desempilharLinha();  // whichever operator stands for '='
    codigoInicializacao.defineLinha(auxiliar.getLinhaAtual());
    avaliaConstante(deslocamentos, tipo, codigoInicializacao);
}

// --- subprograms

void AnalisadorSemantico::analisaDeclaracaoFuncao() {
    // CabecalhoFuncao Declaracoes ComandoComposto ';' or CabecalhoFuncao FORWARD ';'
    if (auxiliar.desempilharProducao() == Producao::DeclaracaoFuncaoForward) {
        registrarSemCorpo(analisaCabecalhoFuncao(true));
        auxiliar.fecharNivel();
        return;
    }
    analisaCorpoSubprograma(analisaCabecalhoFuncao(false), TipoSubprograma::Funcao);
}

void AnalisadorSemantico::analisaDeclaracaoProcedimento() {
    // CabecalhoProcedimento Declaracoes ComandoComposto ';' or CabecalhoProcedimento FORWARD ';'
    if (auxiliar.desempilharProducao() == Producao::DeclaracaoProcedimentoForward) {
        registrarSemCorpo(analisaCabecalhoProcedimento(true));
        auxiliar.fecharNivel();
        return;
    }
    analisaCorpoSubprograma(analisaCabecalhoProcedimento(false), TipoSubprograma::Procedimento);
}

void AnalisadorSemantico::registrarSemCorpo(EntradaTabelaSimbolos* subprograma) {
    subprograma->endereco = 0;
    subprograma->pendente = true;
    auxiliar.subprogramasSemCorpo.push_back(subprograma);
}

void AnalisadorSemantico::analisaCorpoSubprograma(EntradaTabelaSimbolos* subprograma, TipoSubprograma tipoSubprograma) {
    const bool ehFuncao = tipoSubprograma == TipoSubprograma::Funcao;
    const NivelAninhamento nivel(*this);
    subprograma->endereco = gerador->getEnderecoAtual();
    subprograma->pendente = false;
    const int32_t linhaCabecalho = auxiliar.getLinhaAtual();
    // The frame is made for the call: an error while the entry code makes it
    // (or copies the arguments' sets) names the caller's line.
    gerador->defineLinha(SEM_LINHA_PROPRIA);

    std::vector<int32_t> nome;
    nome.reserve(subprograma->nome.size());
    for (char c : subprograma->nome) nome.push_back(static_cast<signed char>(c));
    gerador->emitirComOperando(CodigoInstrucao::NOME_FUNCAO, static_cast<int32_t>(nome.size()));
    gerador->emitirCodigo(nome);

    const int32_t posicaoCelulas = gerador->getEnderecoAtual() + 1;
    gerador->emitirComDoisOperandos(CodigoInstrucao::FUNCTION, 0, SEGUNDO_OPERANDO_FUNCTION);
    const TipoFuncao* tipo = comoTipoFuncao(subprograma->tipo);
    Tipo* retorno = ehFuncao && tipo ? tipo->getRetorno() : nullptr;
    int32_t proximoEndereco = PRIMEIRO_DESLOCAMENTO;
    auxiliar.reservarCelulas(proximoEndereco, retorno);
    const EntradaTabelaSimbolos* quadroExterno = auxiliar.subprogramaDoQuadro;
    auxiliar.subprogramaDoQuadro = subprograma;
    auxiliar.verificarVariaveisCabemNaMaquina(proximoEndereco);

    gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
    const int32_t posicaoDesvio = gerador->getEnderecoAtual() - 1;

    // The nested subprograms' code lies between the GOTO and its target.
    CodigoInicializacao codigoInicializacao;
    RotulosBloco rotulos;
    analisaDeclaracoes(proximoEndereco, codigoInicializacao, rotulos);
    auxiliar.verificarTiposIncompletos();

    gerador->alterarPalavra(posicaoDesvio, gerador->getEnderecoAtual());
    gerador->defineLinha(SEM_LINHA_PROPRIA);
    // A record or array passed by value brings the caller's set handles.
    auxiliar.emitirCopiaConjuntosParametros(subprograma);
    emitirCodigoInicializacao(codigoInicializacao);
    analisaComandosBloco(proximoEndereco, rotulos);
    auxiliar.subprogramaDoQuadro = quadroExterno;
    gerador->alterarPalavra(posicaoCelulas, proximoEndereco - PRIMEIRO_DESLOCAMENTO);
    auxiliar.remendarRotulos(rotulos);
    if (ehFuncao && !subprograma->retornoAtribuido) {
        auxiliar.setLinhaAtual(linhaCabecalho);
        auxiliar.erro(textoMensagem(mensagensCompilacao::FUNCAO_SEM_RETORNO, {subprograma->nome}));
    }
    // Every exit of the body goes to the exit code.
    auxiliar.remendarTodosDesvios(gerador->getEnderecoAtual());
    gerador->emitirComOperando(CodigoInstrucao::LINHA, auxiliar.getLinhaAtual());
    if (ehFuncao) {
        gerador->emitirComTresOperandos(CodigoInstrucao::ENDFUNC, subprograma->tamanhoParametros(),
                                        retorno ? retorno->quantidadePosicoes() : 0, formaDoResultado(retorno));
    } else {
        gerador->emitirComOperando(CodigoInstrucao::ENDPROC, subprograma->tamanhoParametros());
    }
    auxiliar.fecharCorpoSubprograma(subprograma);
}

EntradaTabelaSimbolos* AnalisadorSemantico::analisaCabecalhoFuncao(bool semCorpo) {
    // FUNCTION IDENT ParametrosFormais ':' IdentificadorTipo ';'
    EntradaTabelaSimbolos* funcao = auxiliar.declararSubprograma(semCorpo, TipoSubprograma::Funcao);
    funcao->funcao = true;
    return funcao;
}

EntradaTabelaSimbolos* AnalisadorSemantico::analisaCabecalhoProcedimento(bool semCorpo) {
    // PROCEDURE IDENT ParametrosFormais ';'
    EntradaTabelaSimbolos* procedimento = auxiliar.declararSubprograma(semCorpo, TipoSubprograma::Procedimento);
    procedimento->procedimento = true;
    return procedimento;
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaParametrosFormais(bool naoDeclarar) {
    // '(' ListaGruposParametros ')' or '(' ')' or none.
    if (auxiliar.desempilharProducao() != Producao::ParametrosFormaisLista) return {};
    return analisaListaGruposParametros(naoDeclarar);
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaListaGruposParametros(bool naoDeclarar) {
    // ListaGruposParametros ';' GrupoParametros or GrupoParametros.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaGruposParametrosMaisUm});
    std::vector<EntradaTabelaSimbolos*> parametros;
    for (size_t i = 0; i < producoes.size(); ++i) {
        const std::vector<EntradaTabelaSimbolos*> grupo = analisaGrupoParametros(naoDeclarar);
        parametros.insert(parametros.end(), grupo.begin(), grupo.end());
    }
    return parametros;
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaGrupoParametros(bool naoDeclarar) {
    // ListaIdentificadores ':' IdentificadorTipo or VAR ListaIdentificadores ':' IdentificadorTipo
    const bool porReferencia = auxiliar.desempilharProducao() == Producao::GrupoParametrosReferencia;
    std::vector<EntradaTabelaSimbolos*> parametros =
        analisaListaIdentificadores(naoDeclarar ? DeclaracaoNomes::SoLer : DeclaracaoNomes::Declarar);
    // The parameters of a procedural type are not declared: they only carry
    // their types and flags to the type. They get entries of their own, so
    // that a declaration of the same name elsewhere keeps its type.
    if (naoDeclarar)
        for (EntradaTabelaSimbolos*& parametro : parametros)
            parametro = entradasAvulsas.emplace_back(std::make_unique<EntradaTabelaSimbolos>(parametro->nome)).get();
    Tipo* tipo = analisaIdentificadorTipo();
    // A procedural type's parameters are looked at with the procedural type,
    // where it is written: in a TYPE section a pointer type whose target
    // comes later still stands for itself.
    if (!naoDeclarar) auxiliar.verificarTipoEncontrado(tipo);
    for (EntradaTabelaSimbolos* parametro : parametros) {
        // The body of a FORWARD or interface heading declares the heading's
        // parameters again and gets the same declarations back, typed by the
        // heading. The calls compiled against the heading pass each one as
        // the heading said: a body that takes it the other way (an address
        // for a value, or a value for an address) would read the wrong thing.
        if (!naoDeclarar && parametro->tipo && parametro->porReferencia != porReferencia) {
            const EntradaTabelaSimbolos* subprograma = auxiliar.donoAtual();
            auxiliar.erro(textoMensagem(mensagensCompilacao::PARAMETROS_DIFERENTES_IMPLEMENTACAO,
                                        {(subprograma ? subprograma->nome : std::string())}));
        }
        parametro->tipo = tipo;
        parametro->variavel = true;
        parametro->porReferencia = porReferencia;
    }
    return parametros;
}

}  // namespace tabulix
