// The semantic walker's statements: statement lists, compound statements,
// assignments, procedure calls, IF, WHILE, REPEAT, FOR, labelled statements
// and GOTO, and the frame of the CASE and WITH statements.
//
// Every statement that starts with a keyword or an identifier begins with
// LINHA(line), which tells the machine the source line of the code that
// follows (single-stepping, breakpoints, and the run-time errors of a
// stand-alone executable; otherwise an error takes the line the generator
// recorded for the failing word); a LINHA is not
// repeated for the line of the one emitted last at statement level. An
// assignment's LINHA comes from its target, which keeps a line of its own.
//
// Jumps forward are emitted with operand 0 and patched once their target is
// known. Loops open a group (-1) on the break and continue stacks, which
// they patch and close after their body. A GOTO may leave the body of a FOR
// or a WITH, or a CASE alternative, never enter one from outside: the body
// runs on what the statement's start keeps (SemanticoHelper::abrirCorpoSemEntrada).
#include "compiler/AnalisadorSemantico.h"

#include <algorithm>

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/ServicosPredefinidos.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

using Op = CodigoInstrucao;

// The first attribute of the TO_DOWNTO token.
constexpr int32_t SENTIDO_TO = 1;

std::string mensagemAtribuicaoIncompativel(const std::string& nome) {
    return textoMensagem(mensagensCompilacao::ATRIBUICAO_INCOMPATIVEL, {nome});
}

bool ehOrdinal(const ExpressaoVO& e) { return e.ehInteiro() || e.ehChar() || e.ehEnumerado(); }

}  // namespace

void AnalisadorSemantico::analisaComandoComposto(bool dentroDeLaco, RotulosBloco& rotulos) {
    // BEGIN ListaComandos END, not in the record.
    analisaListaComandos(dentroDeLaco, rotulos);
}

void AnalisadorSemantico::analisaListaComandos(bool dentroDeLaco, RotulosBloco& rotulos) {
    // ListaComandos ';' Comando or Comando.
    const std::size_t comandos = auxiliar.desempilharTamanhoListaEsquerda(Producao::ListaComandosMaisUm);
    for (size_t i = 0; i < comandos; ++i) analisaComando(dentroDeLaco, rotulos);
}

void AnalisadorSemantico::analisaComando(bool dentroDeLaco, RotulosBloco& rotulos) {
    const NivelAninhamento nivel(*this);
    const Producao producao = auxiliar.desempilharProducao();
    // The empty statement, a compound statement, an assignment (whose target
    // emits its own LINHA) and a labelled statement begin with no token of
    // their own.
    int32_t primeiro = 0;
    if (comecaPorTokenComValor(producao)) {
        int32_t segundo = 0;
        auxiliar.desempilharToken(primeiro, segundo);
        const int32_t linha = auxiliar.getLinhaAtual();
        // FOR emits its LINHA after its initial value.
        if (linha != ultimaLinhaComando && producao != Producao::ComandoFor)
            gerador->emitirComOperando(Op::LINHA, linha);
        ultimaLinhaComando = linha;
    }

    switch (producao) {
        case Producao::ComandoVazio: break;
        case Producao::ComandoBloco: analisaComandoComposto(dentroDeLaco, rotulos); break;
        case Producao::ComandoAtribuicao: analisaAtribuicao(); break;
        case Producao::ComandoChamadaSemArgumentos:  // IDENT
        case Producao::ComandoChamadaComArgumentos:  // IDENT '(' Argumentos ')'
            analisaChamadaProcedimento(tabela->obter(primeiro), producao == Producao::ComandoChamadaComArgumentos,
                                       dentroDeLaco);
            break;
        case Producao::ComandoIf:  // IF ExpressaoRelacional THEN Comando
        case Producao::ComandoIfElse:  // ... ELSE Comando
            analisaComandoIf(producao == Producao::ComandoIfElse, dentroDeLaco, rotulos);
            break;
        case Producao::ComandoCaseElse:  // CASE ExpressaoRelacional OF AlternativasCase ELSE ListaComandos END
        case Producao::ComandoCase:  // CASE ExpressaoRelacional OF AlternativasCase END
            analisaComandoCase(producao == Producao::ComandoCaseElse, dentroDeLaco, rotulos);
            break;
        case Producao::ComandoWhile: analisaComandoWhile(rotulos); break;
        case Producao::ComandoRepeat: analisaComandoRepeat(rotulos); break;
        case Producao::ComandoFor: analisaComandoFor(rotulos); break;
        case Producao::ComandoWith: analisaComandoWith(dentroDeLaco, rotulos); break;
        case Producao::ComandoRotulado: {  // Rotulo ':' Comando
            const std::string texto = analisaRotulo();
            RotuloInstrucaoLabel* rotulo = rotulos.buscar(texto);
            if (!rotulo)
                auxiliar.erro(textoMensagem(mensagensCompilacao::ROTULO_NAO_DECLARADO, {texto}));
            if (rotulo->endereco != -1)
                auxiliar.erro(textoMensagem(mensagensCompilacao::ROTULO_REPETIDO, {texto}));
            auxiliar.posicionarRotulo(*rotulo);
            analisaComando(dentroDeLaco, rotulos);
            break;
        }
        case Producao::ComandoGoto: {  // GOTO Rotulo: patched at the end of the block
            const std::string texto = analisaRotulo();
            RotuloInstrucaoLabel* rotulo = rotulos.buscar(texto);
            if (!rotulo)
                auxiliar.erro(textoMensagem(mensagensCompilacao::ROTULO_NAO_DECLARADO, {texto}));
            auxiliar.emitirGoto(*rotulo);
            break;
        }
        default: break;
    }
}

// --- assignment (Variavel ':=' ExpressaoRelacional)

void AnalisadorSemantico::analisaAtribuicao() {
    ExpressaoVO destino = analisaIdentificadorExpressao(true, UsoSelecao::Gravacao);
    const AcessoVariavel acesso = ultimoAcesso;
    EntradaTabelaSimbolos* simbolo = destino.simbolo;
    const std::string& nome = nomeDaEntrada(simbolo);

    if (!destino.tipo || destino.ehVazio()) auxiliar.erro(mensagemAtribuicaoIncompativel(nome));
    if (simbolo && simbolo->constante) auxiliar.erro(deUtf8(mensagensCompilacao::CONSTANTE_RECEBE_VALOR));

    Tipo* tipo = destino.tipo;
    // The function's own name, alone or with arguments: its result.
    if (simbolo && simbolo->funcao && (!acesso.possuiSeletores || destino.chamadaFuncao)) {
        if (!auxiliar.ehDonoNivelAtual(simbolo)) {
            const EntradaTabelaSimbolos* dono = auxiliar.donoAtual();
            auxiliar.erro(textoMensagem(mensagensCompilacao::FUNCAO_RETORNO_FORA_ESCOPO,
                                        {nome, (dono ? dono->nome : std::string())}));
        }
        if (destino.chamadaFuncao)
            auxiliar.erro(textoMensagem(mensagensCompilacao::FUNCAO_LADO_ESQUERDO, {nome}));
        simbolo->retornoAtribuido = true;
        gerador->emitirComDoisOperandos(Op::VAR, 0, 3);  // the result cell of the current frame
        tipo = comoTipoFuncao(simbolo->tipo)->getRetorno();
    } else {
        verificarDestinoAtribuicao(destino, acesso);
    }

    const ExpressaoVO valor = analisaOperando(analisaExpressaoRelacional(ehTipoFuncao(tipo)));
    verificarSubprogramaComoValor(valor, tipo);

    // A string's length word read as a value is a char (its type is the
    // subrange that checks what is stored into it).
    const TipoIntervalo* comprimento = valor.comprimentoCadeia ? comoTipoIntervalo(valor.tipo) : nullptr;
    const bool compativel =
        valor.ehCompativel(tipo) || (comprimento && tiposCompativeis(comprimento->tipoBase(), tipo));
    const bool realDeInteiro = ehTipoReal(tipo) && valor.ehInteiro();
    const bool cadeiaDeChar = ehTipoString(tipo) && valor.ehChar();
    if (!compativel && !realDeInteiro && !cadeiaDeChar && !(ehTipoPonteiro(tipo) && valor.ehPonteiro()))
        auxiliar.erro(mensagemAtribuicaoIncompativel(nome));

    const TipoIntervalo* intervalo = comoTipoIntervalo(tipo);
    if (intervalo && valor.ehConstante()) {
        const int32_t v = valor.getValorInteiro();
        if (v < intervalo->limiteInferior() || v > intervalo->limiteSuperior())
            auxiliar.erro(textoMensagem(
                mensagensCompilacao::VALOR_FORA_FAIXA,
                {inteiroParaTexto(intervalo->limiteInferior()), inteiroParaTexto(intervalo->limiteSuperior())}));
    }
    const int32_t celulas = tipo->quantidadePosicoes();
    if (compativel && !valor.ehString() && valor.getNumeroCelulas() != celulas)
        auxiliar.erro(mensagemAtribuicaoIncompativel(nome));

    if (cadeiaDeChar) {
        gerador->emitir(Op::CASTCHARTOSTR);
        gerador->emitirComOperando(Op::ASSIGNSTR, celulas - 1);
    } else if (realDeInteiro) {
        gerador->emitirComOperando(Op::CASTINTTOREAL, posicaoInteiro::TOPO);
        gerador->emitirComOperando(Op::ASSIGN, 2);
    } else if (valor.ehString()) {
        gerador->emitirComOperando(Op::ASSIGNSTR, celulas - 1);
    } else if (valor.ehConjunto()) {
        auxiliar.emitirAtribuicaoConjunto(tipo);
    } else {
        if (const TipoIntervalo* verificado = intervaloVerificado(tipo))
            gerador->emitirComDoisOperandos(Op::BETWEENENUM, verificado->limiteInferior(),
                                            verificado->limiteSuperior());
        emitirEstreitamento(*gerador, tipo);
        // Sets inside a copied record or array get handles of their own.
        auxiliar.emitirCopiaConjuntos(tipo);
        gerador->emitirComOperando(Op::ASSIGN, celulas);
    }
    ultimaLinhaComando = auxiliar.getLinhaAtual();
}

void AnalisadorSemantico::verificarDestinoAtribuicao(const ExpressaoVO& destino, const AcessoVariavel& acesso) {
    if (acesso.parteDeResultado()) {
        // A part of a function's result lives only on the stack, or in a WITH's copy.
        const EntradaTabelaSimbolos* funcao = acesso.origemTemporario;
        auxiliar.erro(
            textoMensagem(mensagensCompilacao::FUNCAO_LADO_ESQUERDO, {(funcao ? funcao->nome : std::string())}));
    }
    // A subprogram, type name or predefined name has no memory to store into.
    if (!acesso.enderecavel)
        auxiliar.erro(textoMensagem(mensagensCompilacao::IDENTIFICADOR_INVALIDO_CONTEXTO,
                                    {(destino.simbolo ? destino.simbolo->nome : std::string())}));
}

// --- procedure statements (IDENT or IDENT '(' Argumentos ')')

void AnalisadorSemantico::analisaChamadaProcedimento(EntradaTabelaSimbolos* nome, bool temArgumentos,
                                                     bool dentroDeLaco) {
    // A program's own declaration of the name, in any visible scope, hides
    // a predefined identifier of the same spelling.
    EntradaTabelaSimbolos* declaracao = auxiliar.buscarDeclaracao(nome);
    if (!declaracao) {
        if (auxiliar.predefinidos().ehProcedimentoPredefinido(nome->nome) ||
            auxiliar.predefinidos().ehFuncaoPredefinida(nome->nome)) {
            auxiliar.analisaChamadaPredefinida(nome, temArgumentos ? TemArgumentos::Sim : TemArgumentos::Nao,
                                               ValorEsperado::Nao,
                                               dentroDeLaco ? DentroDeLaco::Sim : DentroDeLaco::Nao);
            return;
        }
        if (auxiliar.predefinidos().ehConstantePredefinida(nome->nome))
            auxiliar.erro(textoMensagem(mensagensCompilacao::CHAMADA_PROCEDIMENTO_INVALIDA, {nome->nome}));
    }
    if (!declaracao) auxiliar.erroNaoDeclarado(nome);
    TipoFuncao* tipo = comoTipoFuncao(declaracao->tipo);
    if (!tipo)
        auxiliar.erro(textoMensagem(mensagensCompilacao::CHAMADA_PROCEDIMENTO_INVALIDA, {nome->nome}));

    if (declaracao->variavel) {  // a procedural variable: push the address it holds
        gerador->emitirComDoisOperandos(Op::VAR, auxiliar.nivelDeclaracao(declaracao), declaracao->endereco);
        gerador->emitirComOperando(Op::VAL, 1);
        if (declaracao->porReferencia) gerador->emitirComOperando(Op::VAL, 1);
    }
    if (temArgumentos) {
        const std::vector<ExpressaoVO> argumentos = analisaArgumentos(declaracao, tipo);
        auxiliar.verificarChamadaSubprograma(declaracao, tipo, argumentos);
    } else {
        auxiliar.verificarChamadaSemArgumentos(declaracao);
    }
    auxiliar.emitirChamadaSubprograma(declaracao, tipo);

    // A function called as a statement leaves its result on the machine
    // stack; nothing takes it, so it is dropped (a string result first takes
    // the fixed cells of its type).
    Tipo* retorno = tipo->getRetorno();
    if (!retorno || ehTipoVazio(retorno)) return;
    if (ehTipoConjunto(retorno)) {
        // A set comes back as its intervals and their count: intersected with
        // the empty set it is one word.
        gerador->emitirComOperando(Op::CONST, 0);
        gerador->emitir(Op::INTERSECCAO_SET);
        gerador->emitirComOperando(Op::LIMPAPILHA, 1);
        return;
    }
    const int32_t celulas = retorno->quantidadePosicoes();
    if (ehTipoString(retorno)) gerador->emitirComOperando(Op::FIXPARSTR, celulas);
    gerador->emitirComOperando(Op::LIMPAPILHA, celulas);
}

// --- IF, WHILE, REPEAT

void AnalisadorSemantico::analisaCondicao() {
    if (!analisaOperando(analisaExpressaoRelacional(false)).ehBooleano())
        auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_BOOLEANA_ESPERADA));
}

void AnalisadorSemantico::analisaComandoIf(bool comElse, bool dentroDeLaco, RotulosBloco& rotulos) {
    analisaCondicao();
    const int32_t desvioCondicao = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::DO, 0);
    analisaComando(dentroDeLaco, rotulos);
    if (!comElse) {
        gerador->alterarPalavra(desvioCondicao + 1, gerador->getEnderecoAtual());
        return;
    }
    const int32_t desvioFim = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::GOTO, 0);
    analisaComando(dentroDeLaco, rotulos);
    gerador->alterarPalavra(desvioCondicao + 1, desvioFim + 2);
    gerador->alterarPalavra(desvioFim + 1, gerador->getEnderecoAtual());
}

void AnalisadorSemantico::analisaComandoWhile(RotulosBloco& rotulos) {
    const int32_t inicio = gerador->getEnderecoAtual();
    const ExpressaoVO condicao = analisaOperando(analisaExpressaoRelacional(false));
    const int32_t desvioSaida = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::DO, 0);
    if (!condicao.ehBooleano()) auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_BOOLEANA_ESPERADA));

    auxiliar.abrirLaco();
    const size_t registros = auxiliar.registrosWith.size();
    analisaComando(true, rotulos);
    gerador->alterarPalavra(desvioSaida + 1, gerador->getEnderecoAtual() + 2);  // after the GOTO below
    gerador->emitirComOperando(Op::GOTO, inicio);
    auxiliar.remendarDesviosBreak(gerador->getEnderecoAtual());
    auxiliar.remendarDesviosContinue(inicio);
    restaurarRegistrosWith(registros);
}

void AnalisadorSemantico::analisaComandoRepeat(RotulosBloco& rotulos) {
    auxiliar.abrirLaco();
    const size_t registros = auxiliar.registrosWith.size();
    const int32_t inicio = gerador->getEnderecoAtual();
    analisaListaComandos(true, rotulos);
    const int32_t condicao = gerador->getEnderecoAtual();
    analisaCondicao();
    gerador->emitirComOperando(Op::DO, inicio);  // again while the condition is false
    auxiliar.remendarDesviosBreak(gerador->getEnderecoAtual());
    auxiliar.remendarDesviosContinue(condicao);
    restaurarRegistrosWith(registros);
}

void AnalisadorSemantico::restaurarRegistrosWith(size_t tamanho) {
    auto& registros = auxiliar.registrosWith;
    if (registros.size() <= tamanho) return;
    registros.erase(registros.begin(), registros.begin() + static_cast<std::ptrdiff_t>(registros.size() - tamanho));
}

// --- FOR (FOR Variavel ':=' ExpressaoRelacional TO_DOWNTO ExpressaoRelacional DO Comando)
//
//   p0: variable's address; initial value; [BETWEENENUM lo hi];
//       [VAR 0 c; limit; ASSIGN 1]; ASSIGN 1
//   p2: limit; variable's address; VAL 1; BIGEQUAL (TO) or LESSEQUAL (DOWNTO); LINHA n
//   p4: DO exit
//       body
//   p5: limit; variable's address; VAL 1; EQUAL; NOT
//   p6: DO exit
//       variable's address; [CLONE 1]; INC 0 or DEC 0; [INS_BETWEEN_INTERVALO lo hi]; GOTO p2
//   exit:
//
// The initial value and then the limit are evaluated once, before the
// variable takes its initial value: a limit that is not a constant is kept
// in a hidden cell c of the frame, and the tests read it there (VAR 0 c
// VAL 1); a constant is loaded where it is tested. The address code is
// emitted once and copied; the brackets hold the range checks of a subrange
// variable.

void AnalisadorSemantico::analisaComandoFor(RotulosBloco& rotulos) {
    const int32_t linhaFor = auxiliar.getLinhaAtual();
    const int32_t inicioVariavel = gerador->getEnderecoAtual();
    const ExpressaoVO variavel = analisaIdentificadorExpressao(false, UsoSelecao::Gravacao);
    const AcessoVariavel acesso = ultimoAcesso;
    if (!ehOrdinal(variavel))
        auxiliar.erro(deUtf8(mensagensCompilacao::FOR_VARIAVEL_ORDINAL));
    if (variavel.simbolo && variavel.simbolo->constante)
        auxiliar.erro(deUtf8(mensagensCompilacao::CONSTANTE_RECEBE_VALOR));
    verificarDestinoAtribuicao(variavel, acesso);
    const int32_t fimVariavel = gerador->getEnderecoAtual();

    verificarExpressaoFor(variavel, analisaExpressaoRelacional(false));
    const TipoIntervalo* intervalo = comoTipoIntervalo(variavel.tipo);
    if (intervalo)
        gerador->emitirComDoisOperandos(Op::BETWEENENUM, intervalo->limiteInferior(), intervalo->limiteSuperior());

    int32_t sentido = 0;
    int32_t segundo = 0;
    auxiliar.desempilharToken(sentido, segundo);
    const bool crescente = sentido == SENTIDO_TO;

    const int32_t inicioExpressaoLimite = gerador->getEnderecoAtual();
    const ExpressaoVO limite = analisaExpressaoRelacional(false);
    verificarExpressaoFor(variavel, limite);
    const TrechoCodigo codigoLimite = auxiliar.retirarTrecho(inicioExpressaoLimite);
    const bool limiteGuardado = !limite.ehConstante();
    const int32_t celulaLimite = limiteGuardado ? reservarCelulasOcultas(1) : 0;
    if (limiteGuardado) {
        gerador->emitirComDoisOperandos(Op::VAR, 0, celulaLimite);
        auxiliar.emitirTrecho(codigoLimite);
        gerador->emitirComOperando(Op::ASSIGN, 1);
    }
    gerador->emitirComOperando(Op::ASSIGN, 1);

    const int32_t inicioLimite = gerador->getEnderecoAtual();
    if (limiteGuardado) {
        gerador->emitirComDoisOperandos(Op::VAR, 0, celulaLimite);
        gerador->emitirComOperando(Op::VAL, 1);
    } else {
        auxiliar.emitirTrecho(codigoLimite);
    }
    const int32_t fimLimite = gerador->getEnderecoAtual();

    copiarCodigo(inicioVariavel, fimVariavel);
    gerador->emitirComOperando(Op::VAL, 1);
    gerador->emitir(crescente ? Op::BIGEQUAL : Op::LESSEQUAL);
    gerador->emitirComOperando(Op::LINHA, auxiliar.getLinhaAtual());
    ultimaLinhaComando = auxiliar.getLinhaAtual();
    const int32_t desvioTeste = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::DO, 0);

    const size_t registros = auxiliar.registrosWith.size();
    auxiliar.abrirLaco();
    auxiliar.abrirCorpoSemEntrada();
    analisaComando(true, rotulos);
    auxiliar.fecharCorpoSemEntrada();
    // The step, emitted after the body, is the FOR's own code.
    gerador->defineLinha(linhaFor);

    // The loop ends after the pass in which the variable reached the limit,
    // before it is stepped past it.
    const int32_t fimPasso = gerador->getEnderecoAtual();
    copiarCodigo(inicioLimite, fimLimite);
    copiarCodigo(inicioVariavel, fimVariavel);
    gerador->emitirComOperando(Op::VAL, 1);
    gerador->emitir(Op::EQUAL);
    gerador->emitir(Op::NOT);
    const int32_t desvioUltimo = gerador->getEnderecoAtual();
    gerador->emitirComOperando(Op::DO, 0);

    copiarCodigo(inicioVariavel, fimVariavel);
    if (intervalo) gerador->emitirComOperando(Op::CLONE, 1);
    gerador->emitirComOperando(crescente ? Op::INC : Op::DEC, 0);
    if (intervalo)
        gerador->emitirComDoisOperandos(Op::INS_BETWEEN_INTERVALO, intervalo->limiteInferior(),
                                        intervalo->limiteSuperior());
    gerador->emitirComOperando(Op::GOTO, inicioLimite);

    const int32_t saida = gerador->getEnderecoAtual();
    gerador->alterarPalavra(desvioTeste + 1, saida);
    gerador->alterarPalavra(desvioUltimo + 1, saida);
    auxiliar.remendarDesviosBreak(saida);
    auxiliar.remendarDesviosContinue(fimPasso);
    restaurarRegistrosWith(registros);
    if (limiteGuardado) liberarCelulasOcultas(1);
}

void AnalisadorSemantico::verificarExpressaoFor(const ExpressaoVO& variavel, const ExpressaoVO& expressao) {
    exigirValor(expressao);
    if (!ehOrdinal(expressao))
        auxiliar.erro(deUtf8(mensagensCompilacao::FOR_TIPOS_INCOMPATIVEIS));
    if (variavel.ehInteiro() && !expressao.ehInteiro())
        auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_INTEIRA_ESPERADA));
    if (variavel.ehChar() && !expressao.ehChar()) auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_CHAR_ESPERADA));
    if (variavel.ehEnumerado() && !expressao.ehEnumerado())
        auxiliar.erro(deUtf8(mensagensCompilacao::EXPRESSAO_ENUMERADA_ESPERADA));
}

void AnalisadorSemantico::copiarCodigo(int32_t inicio, int32_t fim) { auxiliar.reemitirTrecho(inicio, fim); }

// --- the hidden cells of the block's frame

void AnalisadorSemantico::analisaComandosBloco(int32_t& proximoEndereco, RotulosBloco& rotulos) {
    const CelulasOcultas externas = celulasOcultas;
    celulasOcultas = CelulasOcultas{proximoEndereco, 0, 0};
    analisaComandoComposto(false, rotulos);
    proximoEndereco += celulasOcultas.maximo;
    celulasOcultas = externas;
}

int32_t AnalisadorSemantico::reservarCelulasOcultas(int32_t celulas) {
    int32_t proximo = celulasOcultas.inicio + celulasOcultas.emUso;
    const int32_t deslocamento = auxiliar.reservarCelulas(proximo, celulas);
    auxiliar.verificarCelulasOcultasCabemNaMaquina(proximo);
    celulasOcultas.emUso = proximo - celulasOcultas.inicio;
    celulasOcultas.maximo = std::max(celulasOcultas.maximo, celulasOcultas.emUso);
    return deslocamento;
}

void AnalisadorSemantico::liberarCelulasOcultas(int32_t celulas) { celulasOcultas.emUso -= celulas; }

// --- the frame of CASE and WITH; their alternatives and records are
// analysed in AnalisadorSemanticoCaseWith.cpp.

void AnalisadorSemantico::analisaComandoCase(bool comElse, bool dentroDeLaco, RotulosBloco& rotulos) {
    const ExpressaoVO seletor = analisaOperando(analisaExpressaoRelacional(false));
    if (!ehOrdinal(seletor)) auxiliar.erro(deUtf8(mensagensCompilacao::CASE_SELETOR_ORDINAL));
    auxiliar.abrirCase();
    // The selector is copied once for each label test; each test takes one copy.
    gerador->emitirComOperando(Op::CLONE, 0);
    const int32_t copias = gerador->getEnderecoAtual() - 1;
    const int32_t testes = analisaAlternativasCase(dentroDeLaco, seletor.tipo, rotulos);
    gerador->alterarPalavra(copias, testes - 1);
    if (comElse) analisaListaComandos(dentroDeLaco, rotulos);
    auxiliar.remendarDesvios(gerador->getEnderecoAtual());
    auxiliar.remendarLimpezasCase();
}

void AnalisadorSemantico::analisaComandoWith(bool dentroDeLaco, RotulosBloco& rotulos) {
    const size_t registros = auxiliar.registrosWith.size();
    analisaListaVariaveisWith();
    auxiliar.abrirCorpoSemEntrada();
    analisaComando(dentroDeLaco, rotulos);
    auxiliar.fecharCorpoSemEntrada();
    // The records this statement entered are the first ones of the list.
    int32_t ocultas = 0;
    for (size_t i = 0; i + registros < auxiliar.registrosWith.size(); ++i)
        ocultas += auxiliar.registrosWith[i].celulasOcultas;
    restaurarRegistrosWith(registros);
    liberarCelulasOcultas(ocultas);
}

}  // namespace tabulix
