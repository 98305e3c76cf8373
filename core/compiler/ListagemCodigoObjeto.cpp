// The object-code listing.
#include "compiler/ListagemCodigoObjeto.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"

#include <algorithm>
#include <string_view>

namespace tabulix {

namespace {

constexpr const char* CABECALHO = "======CODIGO OBJETO======\n";

// Read operand codes from this value up select a pointer's target (the
// " => ponteiro" suffixes).
constexpr int32_t LEITURA_PONTEIRO = 10;

class Listagem {
public:
    explicit Listagem(const std::vector<int32_t>& codigo) : palavras(codigo) {}

    std::string listar() {
        std::string resultado;
        // A listing takes about ten bytes per code word: one buffer, grown
        // rarely if ever, for a program of millions of words.
        resultado.reserve(palavras.size() * 10 + 64);
        size_t pc = 0;
        std::string texto;
        while (pc < palavras.size() && palavras[pc] != paraPalavra(CodigoInstrucao::ENDPROG)) {
            size_t inicio = pc;
            bool reconhecida = instrucao(pc, texto);
            if (inicio == 0) resultado += CABECALHO;
            linha(resultado, inicio, texto);
            if (!reconhecida) break;
        }
        linha(resultado, pc, "ENDPROG");
        return resultado;
    }

private:
    // Appends "pv.<endereco> <texto>" and a line end.
    static void linha(std::string& resultado, size_t endereco, std::string_view texto) {
        resultado += "pv.";
        resultado += std::to_string(endereco);
        resultado += ' ';
        resultado += texto;
        resultado += '\n';
    }

    // The word at an address; 0 past the end of code cut short.
    int32_t palavra(size_t endereco) const { return endereco < palavras.size() ? palavras[endereco] : 0; }

    // The text of the characters [de, de + n), each the low byte of its word,
    // in stored order or backwards; words past the end of the code are left out.
    std::string caracteres(size_t de, int32_t n, bool deTrasParaFrente) const {
        std::string texto;
        size_t fim = std::min(palavras.size(), de + static_cast<size_t>(std::max(n, 0)));
        for (size_t i = de; i < fim; ++i) texto += static_cast<char>(palavras[i] & 0xFF);
        if (deTrasParaFrente) return std::string(texto.rbegin(), texto.rend());
        return texto;
    }

    // Builds the text of the instruction at pc and moves pc past it; false
    // for a code that is no instruction.
    bool instrucao(size_t& pc, std::string& texto) const {
        const int32_t codigo = palavras[pc];
        const DadosInstrucao* dados = dadosInstrucao(codigo);
        if (!dados) {
            texto = "--INSTRUCAO NAO RECONHECIDA:" + std::to_string(codigo);
            pc += 1;
            return false;
        }
        const std::string mnemonico = dados->mnemonico;
        if (dados->texto != TextoEmbutido::NENHUM) {
            int32_t n = palavra(pc + 1);
            if (dados->texto == TextoEmbutido::NOME) {
                texto = mnemonico + "('" + caracteres(pc + 2, n, false) + "')";
            } else {
                // The characters are stored last first, in code page 850.
                texto = mnemonico + "(" + std::to_string(n) + ",'" + textoDoConsole(caracteres(pc + 2, n, true)) + "')";
            }
            pc += 2 + static_cast<size_t>(std::max(n, 0));
            return true;
        }

        int32_t op[MAXIMO_OPERANDOS] = {};
        for (int32_t i = 0; i < dados->operandos; ++i) op[i] = palavra(pc + 1 + static_cast<size_t>(i));
        pc += 1 + static_cast<size_t>(dados->operandos);

        texto = mnemonico;
        if (dados->operandos > 0) {
            texto += "(";
            for (int32_t i = 0; i < dados->operandos; ++i) texto += (i > 0 ? "," : "") + std::to_string(op[i]);
            texto += ")";
        }
        switch (static_cast<CodigoInstrucao>(codigo)) {
            case CodigoInstrucao::TEXTBACKGROUND:
            case CodigoInstrucao::TEXTCOLOR:
            case CodigoInstrucao::TRUNC: texto += "()"; break;
            case CodigoInstrucao::READ:
                if (op[0] >= LEITURA_PONTEIRO) texto += " => ponteiro";
                break;
            case CodigoInstrucao::READARQ: texto += op[0] >= LEITURA_PONTEIRO ? " => PONTEIRO" : " "; break;
            case CodigoInstrucao::READARQSTR:
                if (op[1] >= LEITURA_PONTEIRO) texto += " => PONTEIRO";
                break;
            case CodigoInstrucao::READSTR: texto += op[1] >= LEITURA_PONTEIRO ? " => PONTEIRO" : " "; break;
            default: break;
        }
        return true;
    }

    const std::vector<int32_t>& palavras;
};

}  // namespace

std::string listarCodigoObjeto(const std::vector<int32_t>& palavras) { return Listagem(palavras).listar(); }

}  // namespace tabulix
