// The semantic walker's LABEL declarations and CONST sections.
//
// A LABEL declaration adds labels to the block's list; the statements place
// them and jump to them (AnalisadorSemanticoComandos.cpp). A plain constant
// (names = expression) is a compile-time value kept in its entries, with no
// memory and no code: its later uses load the value. A typed constant
// (names: type = value) is a variable whose cells receive the value when its
// block starts.
#include "compiler/AnalisadorSemantico.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

// The second attribute of a number token: -1 for an integer literal.
constexpr int32_t ATRIBUTO_INTEIRO = -1;

}  // namespace

void AnalisadorSemantico::analisaDeclaracaoLabel(RotulosBloco& rotulos) {
    // ListaRotulos ',' Rotulo or Rotulo.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda({Producao::ListaRotulosMaisUm});
    for (size_t i = 0; i < producoes.size(); ++i) {
        const std::string texto = analisaRotulo();
        if (rotulos.buscar(texto))
            auxiliar.erro(textoMensagem(mensagensCompilacao::ROTULO_DUPLICADO_LABEL, {texto}));
        rotulos.adicionar(texto);
    }
}

std::string AnalisadorSemantico::analisaRotulo() {
    switch (auxiliar.desempilharProducao()) {
        case Producao::RotuloIdentificador:  // IDENT: its name as the entry holds it
            return auxiliar.desempilharSimbolo()->nome;
        case Producao::RotuloNumero: {  // NUMERO: the value's decimal text, so 10 and 010 are one label
            int32_t valor = 0;
            int32_t segundo = 0;
            auxiliar.desempilharToken(valor, segundo);
            if (segundo != ATRIBUTO_INTEIRO) auxiliar.erro(deUtf8(mensagensCompilacao::ROTULO_CONSTANTE_INVALIDA));
            return inteiroParaTexto(valor);
        }
        default: return std::string();
    }
}

void AnalisadorSemantico::analisaListaDeclaracoesConstantes(int32_t& proximoEndereco,
                                                            CodigoInicializacao& codigoInicializacao) {
    // ListaDeclaracoesConstantes DeclaracaoConstante or DeclaracaoConstante.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda(
        {Producao::ListaDeclaracoesConstantesMaisUma});
    for (size_t i = 0; i < producoes.size(); ++i) analisaDeclaracaoConstante(proximoEndereco, codigoInicializacao);
}

void AnalisadorSemantico::analisaDeclaracaoConstante(int32_t& proximoEndereco,
                                                     CodigoInicializacao& codigoInicializacao) {
    const Producao producao = auxiliar.desempilharProducao();
    if (producao == Producao::DeclaracaoConstante) {  // ListaIdentificadores RELACIONAL ExpressaoRelacional ';'
        const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
        auxiliar.desempilharLinha();  // whichever operator stands for '='
        const int32_t inicio = gerador->getEnderecoAtual();
        const ExpressaoVO valor = analisaExpressaoRelacional(false);
        auxiliar.truncarCodigo(inicio);
        if (!valor.ehConstante()) auxiliar.erro(deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA));
        for (EntradaTabelaSimbolos* nome : nomes) {
            nome->tipo = valor.tipo;
            nome->valor = valor.getTextoValor();
            nome->constante = true;
            // A set's value text is "SET": its intervals are kept here.
            if (valor.ehConjunto()) conjuntosConstantes[nome] = valor.getValorConjunto();
        }
        return;
    }
    if (producao != Producao::DeclaracaoConstanteTipada) return;
    // ListaIdentificadores ':' DefinicaoTipo RELACIONAL ValorConstante ';':
    // a variable whose cells receive the value when its block starts.
    const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
    Tipo* tipo = analisaDefinicaoTipo();
    // The value is read as the type says: the type must be known.
    auxiliar.verificarTipoEncontrado(tipo);
    auxiliar.desempilharLinha();
    std::vector<int32_t> deslocamentos;
    for (EntradaTabelaSimbolos* nome : nomes) {
        nome->tipo = tipo;
        nome->variavel = true;
        nome->endereco = auxiliar.reservarCelulas(proximoEndereco, tipo);
        auxiliar.verificarVariaveisCabemNaMaquina(proximoEndereco);
        deslocamentos.push_back(nome->endereco);
    }
    codigoInicializacao.defineLinha(auxiliar.getLinhaAtual());
    avaliaConstante(deslocamentos, tipo, codigoInicializacao);
}

}  // namespace tabulix
