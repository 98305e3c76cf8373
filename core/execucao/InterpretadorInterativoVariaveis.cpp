// The watch list of step-by-step execution: which variables are visible where
// the program stopped (the scope stack names the active subprograms and the
// base of each one's frame; the symbol table gives each scope's variables
// with their types and frame offsets), and their values as text, read from
// the machine's memory without changing it.
//
// Every text is in code page 1252, like every text the system shows: the
// characters of a program's strings, which the machine holds in the
// console's code page 850, are translated.
#include "execucao/InterpretadorInterativo.h"

#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"
#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"

#include <algorithm>

namespace tabulix {

namespace {

// The scope of the main program's variables, and of a unit's implementation
// variables (this prefix and the unit's name); scopes of subprograms are
// named after them.
constexpr const char* ESCOPO_PROGRAMA = "PROGRAM";
constexpr const char* PREFIXO_ESCOPO_IMPLEMENTACAO = "IMPLEMENTATION_";
// Where a function's result lies in its frame (after the three link words).
constexpr int32_t DESLOCAMENTO_RESULTADO = 3;
// The longest string a variable holds.
constexpr int32_t MAXIMO_CARACTERES = 255;

// Word k of a value at an address: static values run upward from their
// address, heap values (negative addresses) downward, as the machine reads them.
int64_t deslocado(int64_t endereco, int64_t k) { return endereco >= 0 ? endereco + k : endereco - k; }

// The enumeration whose constants name the values of an enumeration type or
// of a subrange of one.
const TipoEnumerado* enumeracaoDe(const Tipo* tipo) {
    if (const TipoIntervalo* intervalo = comoTipoIntervalo(tipo)) return comoTipoEnumerado(intervalo->tipoBase());
    return comoTipoEnumerado(tipo);
}

template <typename Partes>
std::string junta(const Partes& partes, const char* abre, const char* fecha) {
    std::string texto = abre;
    for (size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) texto += ", ";
        texto += partes[i];
    }
    return texto + fecha;
}

}  // namespace

int32_t InterpretadorInterativo::palavra(int64_t endereco) {
    if (endereco < 0) return getMemoriaDinamica().le(endereco);
    const std::span<const int32_t> memoria = getMemoriaEstatica();
    return static_cast<uint64_t>(endereco) < memoria.size() ? memoria[static_cast<size_t>(endereco)] : 0;
}

const std::vector<EntradaTabelaSimbolos*>& InterpretadorInterativo::entradasDoEscopo(const std::string& escopo) {
    auto [posicao, nova] = entradasPorEscopo.try_emplace(escopo);
    if (nova) posicao->second = tabelaSimbolos->entradasDoEscopo(escopo);
    return posicao->second;
}

void InterpretadorInterativo::preparaLista() {
    const PilhaEscopo& escopos = getEscopos();
    escoposAtivos.clear();
    entradasPorEscopo.clear();
    for (size_t i = 0; i < escopos.tamanho(); ++i) escoposAtivos.insert(escopos.nome(i));
}

std::vector<VariavelVO> InterpretadorInterativo::montaListaVariaveis() {
    preparaLista();
    const PilhaEscopo& escopos = getEscopos();
    const DadosUnidade unidade = codigoCompilado->getUnidadeDoEndereco(getPc());
    const bool principal = unidade.ehPrincipal();
    std::vector<VariavelVO> linhas;
    for (size_t i = escopos.tamanho(); i-- > 0;) {
        const std::string nome = escopos.nome(i);
        const int32_t base = escopos.base(i);
        if (nome != ESCOPO_PROGRAMA) {
            acrescentaEscopo(linhas, nome, principal, base);
            continue;
        }
        // Inside a unit's code its own variables stand for the program's.
        if (principal) {
            acrescentaEscopo(linhas, ESCOPO_PROGRAMA, true, base);
        } else {
            acrescentaEscopo(linhas, unidade.getNome(), false, base);
            acrescentaEscopo(linhas, PREFIXO_ESCOPO_IMPLEMENTACAO + unidade.getNome(), false, base);
        }
        for (const std::string& usada : unidade.getUnidadesUsadas()) acrescentaEscopo(linhas, usada, false, base);
    }
    return linhas;
}

std::vector<VariavelVO> InterpretadorInterativo::montaVariaveisEscopo(const std::string& escopo, bool filtro,
                                                                      int32_t base) {
    preparaLista();
    std::vector<VariavelVO> linhas;
    acrescentaEscopo(linhas, escopo, filtro, base);
    return linhas;
}

// The scope's rows come in the reverse order of its entries in the table.
void InterpretadorInterativo::acrescentaEscopo(std::vector<VariavelVO>& linhas, const std::string& escopo,
                                               bool filtro, int32_t base) {
    const std::vector<EntradaTabelaSimbolos*>& entradas = entradasDoEscopo(escopo);
    const size_t inicio = linhas.size();
    for (const EntradaTabelaSimbolos* entrada : entradas) {
        std::string dono = entrada->escopo ? entrada->escopo->nome : std::string();
        if (filtro && !escoposAtivos.contains(dono)) continue;
        if (entrada->funcao) {
            // The function's own entry: its result, while it runs.
            if (!escoposAtivos.contains(entrada->nome)) continue;
            dono = entrada->nome;
        }
        int64_t endereco = int64_t{base} + entrada->endereco;
        if (entrada->porReferencia) endereco = palavra(endereco);
        if (entrada->funcao) endereco = int64_t{base} + DESLOCAMENTO_RESULTADO;
        const Tipo* tipo = entrada->tipo;
        if (dono == entrada->nome && ehTipoFuncao(tipo)) tipo = comoTipoFuncao(tipo)->getRetorno();
        std::string textoDoTipo = textoTipo(tipo);
        if (textoDoTipo.empty()) continue;
        linhas.push_back({paraMinusculas(entrada->nome), std::move(textoDoTipo), paraMinusculas(dono),
                          textoValor(static_cast<int32_t>(endereco), tipo)});
    }
    std::reverse(linhas.begin() + static_cast<std::ptrdiff_t>(inicio), linhas.end());
}

std::string InterpretadorInterativo::textoTipo(const Tipo* tipo) {
    if (ehTipoInteiro(tipo)) return tipo->nome();
    if (ehTipoChar(tipo)) return "char";
    if (ehTipoBoolean(tipo)) return "boolean";
    if (ehTipoReal(tipo)) return "real";
    if (ehTipoString(tipo)) return "string";
    if (ehTipoText(tipo)) return "text";
    if (ehTipoEnumerado(tipo)) return deUtf8("enumeração");
    if (ehTipoPonteiro(tipo)) return "ponteiro";
    if (ehTipoFuncao(tipo)) return "procedural";
    if (ehTipoConjunto(tipo)) return "set";
    if (ehTipoArray(tipo)) return "array";
    if (ehTipoRegistro(tipo)) return "record";
    return "";
}

std::string InterpretadorInterativo::textoValor(int32_t endereco, const Tipo* tipo) {
    const int32_t valor = palavra(endereco);
    if (ehTipoInteiro(tipo)) return inteiroParaTexto(valor);
    if (ehTipoChar(tipo)) {
        const char caractere = static_cast<char>(static_cast<uint8_t>(valor));
        return "'" + std::string(1, caractere == 0 ? ' ' : caractereDoConsole(caractere)) + "'";
    }
    if (ehTipoBoolean(tipo)) return valor == 1 ? "true" : "false";
    if (ehTipoString(tipo) || ehTipoText(tipo)) {
        // A length the variable cannot hold (memory never written as a
        // string) shows as many characters as it can.
        const int32_t maximo = std::clamp(tipo->quantidadePosicoes() - 1, 0, MAXIMO_CARACTERES);
        const int32_t tamanho = std::clamp(valor, 0, maximo);
        std::string texto;
        for (int32_t i = 1; i <= tamanho; ++i) texto.push_back(static_cast<char>(palavra(deslocado(endereco, i))));
        return "'" + textoDoConsole(texto) + "'";
    }
    if (ehTipoReal(tipo)) return realEmPalavrasParaTexto(palavra(deslocado(endereco, 1)), valor);
    if (ehTipoEnumerado(tipo)) {
        const TipoEnumerado* enumeracao = enumeracaoDe(tipo);
        if (enumeracao && valor >= 0 && valor < enumeracao->quantidadeConstantes())
            return enumeracao->getNomeConstante(valor);
        return inteiroParaTexto(valor);
    }
    if (ehTipoPonteiro(tipo) || ehTipoFuncao(tipo)) return valor == 0 ? "nil" : "$" + inteiroParaHex(valor);
    if (ehTipoConjunto(tipo)) {
        const ValorConjunto conjunto = getConjuntos().getConjunto(valor);
        std::vector<std::string> intervalos;
        for (size_t i = 0; i + 1 < conjunto.size(); i += 2) {
            const int32_t inferior = conjunto[i];
            const int32_t superior = conjunto[i + 1];
            intervalos.push_back(inferior == superior
                                     ? inteiroParaTexto(inferior)
                                     : inteiroParaTexto(inferior) + ".." + inteiroParaTexto(superior));
        }
        return junta(intervalos, "[ ", " ]");
    }
    if (const TipoRegistro* registro = comoTipoRegistro(tipo)) {
        std::vector<std::string> campos;
        for (const EntradaTabelaSimbolos* campo : registro->campos()) {
            const auto enderecoCampo = static_cast<int32_t>(deslocado(endereco, campo->endereco));
            campos.push_back(paraMinusculas(campo->nome) + ":" + textoValor(enderecoCampo, campo->tipo));
        }
        return junta(campos, "(", ")");
    }
    if (const TipoArray* vetor = comoTipoArray(tipo)) {
        const Tipo* elemento = vetor->tipoElemento();
        const int64_t quantidade = int64_t{vetor->limiteSuperior()} - vetor->limiteInferior() + 1;
        const int64_t passo = elemento ? elemento->quantidadePosicoes() : 0;
        std::vector<std::string> elementos;
        for (int64_t i = 0; i < quantidade; ++i)
            elementos.push_back(textoValor(static_cast<int32_t>(deslocado(endereco, i * passo)), elemento));
        return junta(elementos, "[ ", " ]");
    }
    return "";
}

}  // namespace tabulix
