// The 28 commands of unit graph that take more than integers: the unit's
// records and arrays, a boolean, a text, a variable that receives a result or
// a memory block of any type, or that return a string or an integer. (The
// names of the unit that take and return only integers are the generic
// commands of ComandosGenericos.h.)
//
// One class serves them all; each object is built from its row of one table
// (ComandosGraficos.cpp): what each parameter must hold, in position order,
// the by-reference positions, the instruction and the result. The check tests
// the arguments in position order and reports the first that fails; it then
// emits the instruction, preceded by CASTCHARTOSTR when the text argument (the
// last parameter of every command that takes one) is a char. The graphics
// handlers of the machine take the arguments in call order, the last on top:
// one word per integer or boolean, a string value, the cells of a pattern
// passed by value, the address of each by-reference argument.
//
// The unit's records are recognised by their field names, as its interface
// text declares them (compiler/InterfaceGraph.cpp), so a program's own record
// with the same field names passes. The instructions read or write the unit
// type's whole size through the address, so a record with those names and
// fewer memory positions is refused; so is a variable that cannot hold the
// image of getImage when the rectangle is known at compile time, and a
// pattern passed by value that would not put exactly eight words on the stack.
#pragma once

#include "builtins/IdentificadorCommand.h"

#include <string_view>

namespace tabulix {

struct DescricaoComandoGrafico;

class ComandoGraficoCommand : public IdentificadorCommand {
public:
    // `nome`: the registered spelling of one of the 28 names ("bar3D"); any
    // other name is a programming error (std::invalid_argument).
    explicit ComandoGraficoCommand(std::string_view nome);

    bool ehProcedimento() const override;
    bool ehFuncao() const override;
    int16_t numeroParametros() const override;
    std::vector<bool> parametrosPorValor() const override;
    // getImage's and putImage's image variable: its words are bounded by the
    // instruction itself, not by a check after a store, so an image that
    // would start at a string's length word (an index 0 known only at run
    // time) stops, as an address passed on does.
    UsoSelecao usoArgumento(std::size_t posicao) const override;
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
    // getImage and putImage: after the arguments, the address just past the
    // image variable's words when the machine needs it (limiteImagem).
    void geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada argumentos,
                              int32_t enderecoInicio) override;

private:
    // getImage's or putImage's image argument, or null.
    const ExpressaoVO* argumentoImagem(const ArgumentosChamada& argumentos) const;
    // The image is written there (getImage), not read (putImage).
    bool gravaImagem() const;
    // The first failing argument's message, or empty when every argument passes.
    std::string falhaArgumentos(const ArgumentosChamada& argumentos) const;

    const DescricaoComandoGrafico& descricao;
};

}  // namespace tabulix
