// The semantic walker's LABEL declarations and CONST sections.
//
// A LABEL declaration adds labels to the block's list; the statements place
// them and jump to them (AnalisadorSemanticoComandos.cpp). A plain constant
// (names = expression) is a compile-time value kept in its entries, with no
// memory and no code: its later uses load the value. A typed constant
// (names: type = value) is a variable whose cells receive the value when its
// block starts.
#include "compiler/AnalisadorSemantico.h"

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
    // 21: ListaRotulos ',' Rotulo; 22: Rotulo.
    const std::vector<int32_t> producoes = auxiliar.desempilharListaEsquerda({21});
    for (size_t i = 0; i < producoes.size(); ++i) {
        const std::string texto = analisaRotulo();
        if (rotulos.buscar(texto))
            auxiliar.erro(deUtf8(" => Indentificador duplicado na instrução label: '") + texto + "'");
        rotulos.adicionar(texto);
    }
}

std::string AnalisadorSemantico::analisaRotulo() {
    switch (auxiliar.desempilharProducao()) {
        case 23:  // IDENT: its name as the entry holds it
            return auxiliar.desempilharSimbolo()->nome;
        case 24: {  // NUMERO: the value's decimal text, so 10 and 010 are one label
            int32_t valor = 0;
            int32_t segundo = 0;
            auxiliar.desempilharToken(valor, segundo);
            if (segundo != ATRIBUTO_INTEIRO) auxiliar.erro(deUtf8(" => Constante inválida na declaração label!"));
            return inteiroParaTexto(valor);
        }
        default: return std::string();
    }
}

void AnalisadorSemantico::analisaListaDeclaracoesConstantes(int32_t& proximoEndereco,
                                                            std::vector<int32_t>& codigoInicializacao) {
    // 31: ListaDeclaracoesConstantes DeclaracaoConstante; 32: DeclaracaoConstante.
    const std::vector<int32_t> producoes = auxiliar.desempilharListaEsquerda({31});
    for (size_t i = 0; i < producoes.size(); ++i) analisaDeclaracaoConstante(proximoEndereco, codigoInicializacao);
}

void AnalisadorSemantico::analisaDeclaracaoConstante(int32_t& proximoEndereco,
                                                     std::vector<int32_t>& codigoInicializacao) {
    const int32_t producao = auxiliar.desempilharProducao();
    if (producao == 33) {  // ListaIdentificadores RELACIONAL ExpressaoRelacional ';'
        const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
        auxiliar.desempilharLinha();  // whichever operator stands for '='
        const int32_t inicio = gerador->getEnderecoAtual();
        const ExpressaoVO valor = analisaExpressaoRelacional(false);
        auxiliar.truncarCodigo(inicio);
        if (!valor.ehConstante()) auxiliar.erro(deUtf8(" => Constante inválida!"));
        for (EntradaTabelaSimbolos* nome : nomes) {
            nome->tipo = valor.tipo;
            nome->valor = valor.getTextoValor();
            nome->constante = true;
            // A set's value text is "SET": its intervals are kept here.
            if (valor.ehConjunto()) conjuntosConstantes[nome] = valor.getValorConjunto();
        }
        return;
    }
    if (producao != 34) return;
    // ListaIdentificadores ':' DefinicaoTipo RELACIONAL ValorConstante ';':
    // a variable whose cells receive the value when its block starts.
    const std::vector<EntradaTabelaSimbolos*> nomes = analisaListaIdentificadores(DeclaracaoNomes::Declarar);
    Tipo* tipo = analisaDefinicaoTipo();
    auxiliar.desempilharLinha();
    std::vector<int32_t> deslocamentos;
    for (EntradaTabelaSimbolos* nome : nomes) {
        nome->tipo = tipo;
        nome->variavel = true;
        nome->endereco = auxiliar.reservarCelulas(proximoEndereco, tipo);
        auxiliar.verificarVariaveisCabemNaMaquina(proximoEndereco);
        deslocamentos.push_back(nome->endereco);
    }
    avaliaConstante(deslocamentos, tipo, codigoInicializacao);
}

}  // namespace tabulix
