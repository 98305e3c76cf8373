// The semantic walker's CASE alternatives and WITH records (the frame of both
// statements is in AnalisadorSemanticoComandos.cpp).
//
// CASE is a chain of tests on copies of the selector: the selector is
// evaluated once and cloned, so that there is one copy for each label test,
// and each test consumes one copy. For alternatives A1 (labels 1, 2) and A2
// (label 3..5) and an ELSE part:
//
//       selector  CLONE 2                       three label tests
//       CONST 1  EQUAL  NOT  DO p1             label 1: to p1 when it matches
//       CONST 2  EQUAL  NOT  NOT  DO a2        last label of A1: to A2 when it does not
//       GOTO s1
//   p1: LIMPAPILHA 1                           the test label 2 did not take
//   s1: statement of A1  LIMPAPILHA 1  GOTO fim   the test of A2
//   a2: CONST 3  CONST 5  BETWEEN  NOT  DO e
//       statement of A2  LIMPAPILHA 0  GOTO fim
//   e:  ELSE statements
//   fim:
//
// A match on a label that is not the last of its alternative leaves one copy
// for each test between it and the last label; those copies are dropped on the
// way to the statement (p1 above), so that whichever label matched, no copy of
// the selector is left once the statement is reached and its LIMPAPILHA has run.
// While an alternative's statement runs, the copies for the tests of the
// alternatives after it are still on the stack: a break, continue, exit or
// goto that leaves the statement drops them with a LIMPAPILHA of its own
// before its GOTO (SemanticoHelper::emitirDesvioPendente, emitirGoto).
//
// WITH selects each record it names once, when it starts, and keeps it in
// SemanticoHelper::registrosWith (the innermost record first); every field
// name met in the body emits the record's address code before its field
// access (AnalisadorSemanticoVariaveis.cpp). A record whose address code
// gives the same address wherever it runs (VAR, VARPARAM, FIELD) keeps that
// code, lifted out of the buffer. Any other is computed where the statement
// starts and kept in hidden cells of the frame:
//
//   VAR 0 c; address code; ASSIGN 1        field use: VAR 0 c; VAL 1; FIELD f
//   VAR 0 c; call; ASSIGN n                field use: VAR 0 c; FIELD f
//
// the second for a function's result of n cells (or a part of one, loaded
// off the result first), a copy whose fields are read, never stored into.
#include "compiler/AnalisadorSemantico.h"

#include "compiler/MensagensCompilacao.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

// --- CASE

int32_t AnalisadorSemantico::analisaAlternativasCase(bool dentroDeLaco, Tipo* tipoSeletor, RotulosBloco& rotulos) {
    // ListaAlternativasCase ';' or ListaAlternativasCase.
    auxiliar.desempilharProducao();
    return analisaListaAlternativasCase(dentroDeLaco, tipoSeletor, rotulos);
}

int32_t AnalisadorSemantico::analisaListaAlternativasCase(bool dentroDeLaco, Tipo* tipoSeletor,
                                                          RotulosBloco& rotulos) {
    // ListaAlternativasCase ';' ListaRotulosCase ':' Comando
    // ListaRotulosCase ':' Comando
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaAlternativasCaseMaisUma});
    int32_t testes = 0;
    for (size_t i = 0; i < producoes.size(); ++i) {
        std::vector<int32_t> posicoesDo;
        const int32_t rotulosAlternativa = analisaListaRotulosCase(tipoSeletor, posicoesDo);
        testes += rotulosAlternativa;

        // The last label's test is inverted: its DO goes to the next
        // alternative when the label does not match.
        auxiliar.truncarCodigo(gerador->getEnderecoAtual() - 2);
        posicoesDo.pop_back();
        gerador->emitir(CodigoInstrucao::NOT);
        gerador->emitirComOperando(CodigoInstrucao::DO, 0);
        const int32_t posicaoProxima = gerador->getEnderecoAtual() - 1;

        // Every other label jumps, when it matches, into a run of
        // LIMPAPILHA 1 that drops the copies of the tests after it.
        if (!posicoesDo.empty()) {
            gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
            const int32_t posicaoComando = gerador->getEnderecoAtual() - 1;
            for (int32_t posicao : posicoesDo) {
                gerador->alterarPalavra(posicao + 1, gerador->getEnderecoAtual());
                gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 1);
            }
            gerador->alterarPalavra(posicaoComando, gerador->getEnderecoAtual());
        }

        auxiliar.abrirAlternativaCase();
        analisaComando(dentroDeLaco, rotulos);
        // The copies for the tests of the alternatives after this one; the
        // count is known when the whole statement has been read.
        const int32_t posicaoLimpeza = gerador->getEnderecoAtual() + 1;
        gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 0);
        auxiliar.registrarFimAlternativaCase(posicaoLimpeza, rotulosAlternativa, gerador->getEnderecoAtual() + 1);
        gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
        gerador->alterarPalavra(posicaoProxima, gerador->getEnderecoAtual());
    }
    return testes;
}

int32_t AnalisadorSemantico::analisaListaRotulosCase(Tipo* tipoSeletor, std::vector<int32_t>& posicoesDo) {
    // ListaRotulosCase ',' RotuloCase or RotuloCase.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaRotulosCaseMaisUm});
    for (size_t i = 0; i < producoes.size(); ++i) analisaRotuloCase(tipoSeletor, posicoesDo);
    return static_cast<int32_t>(producoes.size());
}

void AnalisadorSemantico::analisaRotuloCase(Tipo* tipoSeletor, std::vector<int32_t>& posicoesDo) {
    if (auxiliar.desempilharProducao() == Producao::RotuloCaseIntervalo) {  // ExpressaoSimples '..' ExpressaoSimples
        const ExpressaoVO inferior = analisaExpressaoSimples(false);
        const ExpressaoVO superior = analisaExpressaoSimples(false);
        auxiliar.verificarRotuloCase(inferior, tipoSeletor);
        auxiliar.verificarRotuloCase(superior, tipoSeletor);
        gerador->emitir(CodigoInstrucao::BETWEEN);  // 0 inside the range: DO jumps
    } else {  // ExpressaoSimples
        const ExpressaoVO valor = analisaExpressaoSimples(false);
        auxiliar.verificarRotuloCase(valor, tipoSeletor);
        gerador->emitir(CodigoInstrucao::EQUAL);
        gerador->emitir(CodigoInstrucao::NOT);  // 0 on a match: DO jumps
    }
    posicoesDo.push_back(gerador->getEnderecoAtual());
    gerador->emitirComOperando(CodigoInstrucao::DO, 0);
}

// --- WITH

void AnalisadorSemantico::analisaListaVariaveisWith() {
    // ListaVariaveisWith ',' Variavel or Variavel. The records are
    // entered in source order, so the rightmost ends up innermost.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaVariaveisWithMaisUma});
    for (size_t i = 0; i < producoes.size(); ++i) {
        const int32_t inicio = gerador->getEnderecoAtual();
        ExpressaoVO registro = analisaIdentificadorExpressao(false);
        AcessoVariavel acesso = getUltimoAcesso();
        if (registro.ehFuncao()) {
            // A function without arguments: the record is its result.
            EntradaTabelaSimbolos* funcao = registro.simbolo;
            TipoFuncao* tipo = comoTipoFuncao(registro.tipo);
            auxiliar.verificarChamadaSemArgumentos(funcao);
            if (funcao->variavel) gerador->emitirComOperando(CodigoInstrucao::VAL, 1);
            auxiliar.emitirChamadaSubprograma(funcao, tipo);
            registro.chamadaFuncao = true;
            registro.tipo = tipo->getRetorno();
        }
        const std::string nome = registro.simbolo ? registro.simbolo->nome : std::string();
        if (registro.ehArray())
            auxiliar.erro(textoMensagem(mensagensCompilacao::WITH_DIMENSOES_VETOR, {nome}));
        if (!registro.ehRegistro())
            auxiliar.erro(textoMensagem(mensagensCompilacao::NAO_DENOTA_REGISTRO, {nome}));

        SemanticoHelper::RegistroWith aberto;
        aberto.expressao = registro;
        // A function's result, or a part of one, lies on the stack.
        const bool resultado = registro.chamadaFuncao || acesso.celulasTemporario > 0;
        if (registro.chamadaFuncao || acesso.parteDeResultado()) {
            aberto.copiaDeResultado = true;
            aberto.origemCopia = acesso.origemTemporario ? acesso.origemTemporario : registro.simbolo;
        }
        TrechoCodigo codigo = auxiliar.retirarTrecho(inicio);
        if (!resultado && enderecoFixo(codigo)) {
            aberto.codigo = std::move(codigo);
        } else {
            // Selected once: a result copied into hidden cells, any other
            // record's address kept in one.
            const int32_t celulas = resultado ? registro.getNumeroCelulas() : 1;
            const int32_t celula = reservarCelulasOcultas(celulas);
            aberto.celulasOcultas = celulas;
            gerador->emitirComDoisOperandos(CodigoInstrucao::VAR, 0, celula);
            auxiliar.emitirTrecho(codigo);
            if (!registro.chamadaFuncao && acesso.celulasTemporario > 0)
                emitirCarga(celulas, CargaValor::Palavras, acesso);
            gerador->emitirComOperando(CodigoInstrucao::ASSIGN, celulas);
            aberto.codigo.palavras = {paraPalavra(CodigoInstrucao::VAR), 0, celula};
            if (!resultado) {
                aberto.codigo.palavras.push_back(paraPalavra(CodigoInstrucao::VAL));
                aberto.codigo.palavras.push_back(1);
            }
            // Emitted at every field use, the record's code keeps the WITH's
            // line, as a record's own code lifted out of the buffer does.
            aberto.codigo.linhas.marcar(0, auxiliar.getLinhaAtual());
        }
        auxiliar.registrosWith.insert(auxiliar.registrosWith.begin(), std::move(aberto));
    }
}

bool AnalisadorSemantico::enderecoFixo(const TrechoCodigo& codigo) {
    // Only VAR, VARPARAM and FIELD: the same address wherever it is computed.
    const std::vector<int32_t>& palavras = codigo.palavras;
    for (size_t pc = 0; pc < palavras.size();) {
        const int32_t palavra = palavras[pc];
        if (palavra != paraPalavra(CodigoInstrucao::VAR) && palavra != paraPalavra(CodigoInstrucao::VARPARAM) &&
            palavra != paraPalavra(CodigoInstrucao::FIELD))
            return false;
        pc += 1 + static_cast<size_t>(dadosInstrucao(palavra)->operandos);
    }
    return true;
}

}  // namespace tabulix
