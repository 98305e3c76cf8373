// The labels of one block (program, unit implementation or subprogram): each
// declared label with the address of the statement that carries it and the
// GOTO operands that wait for that address.
//
// A block declares its labels in LABEL sections, places them on statements
// and jumps to them with GOTO; the jumps are patched once the block's
// statements are analysed (SemanticoHelper::remendarRotulos). Labels are
// found by their text through an index, so a block with many labels does not
// scan its list for every declaration, statement or jump.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tabulix {

// A jump that leaves CASE alternatives: the operand of the LIMPAPILHA before
// its GOTO, which drops the selector copies those alternatives keep on the
// stack, and the alternatives it leaves (SemanticoHelper's numbering).
struct SaidaAlternativasCase {
    int32_t posicao = 0;
    std::vector<int32_t> alternativas;
};

class RotuloInstrucaoLabel {
public:
    explicit RotuloInstrucaoLabel(std::string nomeRotulo) : nome(std::move(nomeRotulo)) {}

    // A GOTO on `linha` jumps here from the operand at `posicao`.
    void adicionarPendente(int32_t posicao, int32_t linha) {
        if (pendentes.empty()) linhaPrimeiroGoto = linha;
        pendentes.push_back(posicao);
    }
    const std::vector<int32_t>& getPendentes() const { return pendentes; }

    // Code positions of the GOTO operands that jump to this label.
    std::vector<int32_t> pendentes;
    // The line of the first of those GOTOs, where a label that no statement
    // carries is reported.
    int32_t linhaPrimeiroGoto = 0;
    // An identifier label as its entry holds it (upper case), or the decimal
    // text of a number label.
    std::string nome;
    // Address of the labelled statement; -1 until the statement is placed.
    int32_t endereco = -1;
    // The CASE alternatives open around the labelled statement, outermost first.
    std::vector<int32_t> alternativas;
    // The GOTOs to this label that stand inside CASE alternatives, each with
    // the alternatives open around it.
    std::vector<SaidaAlternativasCase> saidas;
    // The innermost body a GOTO cannot enter (a FOR's or WITH's body, a CASE
    // alternative's statement) that the labelled statement lies in, in
    // SemanticoHelper's numbering; 0: none.
    int32_t corpo = 0;
    // The GOTOs met before the label was placed: each one's line and the
    // innermost such body it lies in, checked when the label is placed.
    struct GotoAnterior {
        int32_t linha = 0;
        int32_t corpo = 0;
    };
    std::vector<GotoAnterior> gotosAnteriores;
};

// The label list of one block, in declaration order.
class RotulosBloco {
public:
    // The label with that text, or null. Texts are compared exactly.
    RotuloInstrucaoLabel* buscar(const std::string& nome);
    // Appends a new label; the caller has checked that the text is new.
    RotuloInstrucaoLabel& adicionar(const std::string& nome);

    std::vector<RotuloInstrucaoLabel>& lista() { return rotulos; }
    const std::vector<RotuloInstrucaoLabel>& lista() const { return rotulos; }

private:
    std::vector<RotuloInstrucaoLabel> rotulos;
    std::unordered_map<std::string, size_t> indicePorNome;
};

}  // namespace tabulix
