// A compilation in miniature for the tests of the predefined commands: a code
// buffer, a symbol table and a SemanticoHelper, with arguments built by hand
// the way the walker's argument analysis leaves them (each argument's code
// in the buffer, its range and last instruction recorded), so the commands
// can be exercised without the parser and the expression walker.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "builtins/TabelaComandos.h"
#include "builtins/VerificacaoChamadaPredefinida.h"
#include "comum/Conversoes.h"
#include "compiler/ExecaoSemantico.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "apoio/CasosErroCompilacao.h"
#include "apoio/MontadorTeste.h"
#include "comum/PaginasCodigo.h"
#include "compiler/SemanticoHelper.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tabulix::teste {

class AmbienteComandos : public ::testing::Test {
protected:
    AmbienteComandos() {
        programa = tabela.obterEntrada("PROGRAM");
        semantico.inicializar(nullptr, &gerador, &tabela, nullptr, {programa});
        semantico.setLinhaAtual(7);
        // A few words of earlier code, so the use does not start at address 0.
        gerador.emitirComOperando(CodigoInstrucao::LINHA, 7);
        enderecoInicio = gerador.getEnderecoAtual();
    }
    // The entries and every type the test made.
    ~AmbienteComandos() override { tabela.limpar(); }

    // A variable of the main program at the next free offset.
    EntradaTabelaSimbolos* variavel(const std::string& nome, Tipo* tipo) {
        EntradaTabelaSimbolos* entrada = tabela.obterEntrada(nome);
        entrada->tipo = tipo;
        entrada->variavel = true;
        entrada->escopo = programa;
        entrada->endereco = proximoEndereco;
        proximoEndereco += tipo->quantidadePosicoes();
        return entrada;
    }

    // The code of a variable used as a value: its address, then the load.
    ExpressaoVO argumentoVariavel(EntradaTabelaSimbolos* entrada, uint16_t formatos = 0) {
        ExpressaoVO argumento;
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        gerador.emitirComDoisOperandos(CodigoInstrucao::VAR, 0, entrada->endereco);
        if (ehTipoString(entrada->tipo))
            gerador.emitir(CodigoInstrucao::VALSTR);
        else
            gerador.emitirComOperando(CodigoInstrucao::VAL, entrada->tipo->quantidadePosicoes());
        argumento.tipo = entrada->tipo;
        argumento.simbolo = entrada;
        return fecharArgumento(argumento, formatos);
    }

    // An integer constant argument.
    ExpressaoVO argumentoInteiro(int32_t valor, uint16_t formatos = 0) {
        ExpressaoVO argumento;
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        gerador.emitirComOperando(CodigoInstrucao::CONST, valor);
        argumento.tipo = new TipoInteger;
        argumento.setValorInteiro(valor);
        return fecharArgumento(argumento, formatos);
    }

    // A real constant argument.
    ExpressaoVO argumentoReal(double valor, uint16_t formatos = 0) {
        ExpressaoVO argumento;
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        int32_t palavras[2];
        separaReal(valor, palavras);
        gerador.emitirComDoisOperandos(CodigoInstrucao::REALCONST, palavras[0], palavras[1]);
        argumento.tipo = new TipoReal;
        return fecharArgumento(argumento, formatos);
    }

    // A char constant argument.
    ExpressaoVO argumentoChar(char valor) {
        ExpressaoVO argumento;
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        gerador.emitirComOperando(CodigoInstrucao::CONST, static_cast<unsigned char>(valor));
        argumento.tipo = new TipoChar;
        argumento.setValorInteiro(static_cast<unsigned char>(valor));
        return fecharArgumento(argumento, 0);
    }

    // A call of a user function as an argument (its call is recorded).
    ExpressaoVO argumentoChamada(EntradaTabelaSimbolos* funcao) {
        ExpressaoVO argumento;
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        semantico.registrarChamada(funcao, gerador.getEnderecoAtual());
        gerador.emitirComDoisOperandos(CodigoInstrucao::CALLFUNC, 0, 0);
        argumento.tipo = new TipoInteger;
        argumento.chamadaFuncao = true;
        return fecharArgumento(argumento, 0);
    }

    // One use of the registered name `nome` with these arguments, as the call
    // check compiles it; the arguments' code is the buffer from enderecoInicio.
    ExpressaoVO usar(const std::string& nome, ArgumentosChamada argumentos,
                     ValorEsperado valorEsperado = ValorEsperado::Nao, DentroDeLaco dentroDeLaco = DentroDeLaco::Nao) {
        IdentificadorCommand* comando = buscarComando(nome);
        if (!comando) ADD_FAILURE() << nome << " não está registrado";
        return compilarUsoPredefinido(&semantico, *comando, tabela.obterEntrada(nome), std::move(argumentos),
                                      valorEsperado, dentroDeLaco, enderecoInicio);
    }

    // A further use starts at the current address.
    void novaChamada() { enderecoInicio = gerador.getEnderecoAtual(); }

    // The message (UTF-8) of the semantic error of a use, or "" when it compiles.
    std::string erroDe(const std::string& nome, ArgumentosChamada argumentos,
                       ValorEsperado valorEsperado = ValorEsperado::Nao,
                       DentroDeLaco dentroDeLaco = DentroDeLaco::Nao) {
        try {
            usar(nome, std::move(argumentos), valorEsperado, dentroDeLaco);
        } catch (const ExecaoSemantico&) {
            return cp1252ParaUtf8(semantico.getMensagem());
        }
        return "";
    }

    // The framed error text of a message as SemanticoHelper::erro writes it.
    static std::string erroNaLinha7(const std::string& texto) {
        return teste::erroCompilacao(teste::FaseCompilacao::SEMANTICA, 7, texto);
    }

    // The code from enderecoInicio on.
    std::vector<int32_t> codigoDaChamada() const {
        const std::vector<int32_t> tudo = gerador.getCodigo();
        return {tudo.begin() + enderecoInicio, tudo.end()};
    }
    // Code words from assembly text.
    static std::vector<int32_t> montar(std::string_view texto) { return MontadorTeste().montar(texto); }

    TabelaSimbolos tabela;
    GeradorCodigoCompilado gerador;
    SemanticoHelper semantico;
    EntradaTabelaSimbolos* programa = nullptr;
    int32_t proximoEndereco = 3;
    int32_t enderecoInicio = 0;

private:
    ExpressaoVO fecharArgumento(ExpressaoVO argumento, uint16_t formatos) {
        for (uint16_t i = 0; i < formatos; ++i) gerador.emitirComOperando(CodigoInstrucao::CONST, 8 - 6 * i);
        argumento.quantidadeFormatos = formatos;
        argumento.fimCodigo = gerador.getEnderecoAtual();
        argumento.ultimaInstrucao = gerador.getInicioUltimaInstrucao();
        return argumento;
    }
};

}  // namespace tabulix::teste
