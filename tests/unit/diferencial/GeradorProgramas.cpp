// The program generator of the differential test (GeradorProgramas.h).
#include "GeradorProgramas.h"

#include <functional>
#include <random>
#include <unordered_map>
#include <vector>

namespace tabulix::teste {

namespace {

// The state the expected output is computed on: every integer, boolean and
// set cell by name (names are unique in a program and nothing recurses, so
// one cell per name serves every activation), the var parameters bound to
// the cell they stand for, and the output.
struct Estado {
    // Every integer, boolean (stored as 0 or 1) and set (bit i set when element i is in it) lives
    // here by name; operator[] value-initializes, so a cell never written reads as 0.
    std::unordered_map<std::string, int32_t> celulas;
    // Maps a var parameter such as p0_t to the cell it was bound to at its call; the stored name
    // is already resolved, so one lookup always reaches a real cell.
    std::unordered_map<std::string, std::string> apelidos;
    std::string saida;

    // Resolves a name through apelidos once, returning the name itself when it is not a bound var
    // parameter.
    const std::string& chave(const std::string& nome) const {
        const auto apelido = apelidos.find(nome);
        return apelido == apelidos.end() ? nome : apelido->second;
    }
    // Creates the cell at 0 on first use, so reads and writes need no declaration step.
    int32_t& celula(const std::string& nome) { return celulas[chave(nome)]; }
};

// How a statement ended: bloco stops at the first result other than SEGUE, loops consume BREAK and
// CONTINUE, and EXIT passes up to the procedure body or the main block.
enum class Fluxo { SEGUE, BREAK, CONTINUE, EXIT };

// Pascal text paired with a closure that computes the same value on an Estado; constante marks
// text made only of literals, which the compiler can fold.
struct Expressao {
    std::string texto;
    std::function<int32_t(Estado&)> valor;
    bool constante = false;
};

// A statement's Pascal text and the closure that runs it on the expected state, reporting how it
// ended.
struct Comando {
    std::string texto;
    std::function<Fluxo(Estado&)> executar;
};

// An integer place a statement may assign or pass by reference: its text and
// the name of its cell, found when the statement runs.
struct Alvo {
    std::string texto;
    std::function<std::string(Estado&)> chave;
};

// Arithmetic goes through uint32_t so it wraps modulo 2^32 instead of overflowing signed ints,
// e.g. 2147483647 + 1 gives -2147483648.
int32_t soma(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t subtrai(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t multiplica(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Sizes shared with the declared program text: v is array[1..5] and s is set of 0..15.
constexpr int32_t TAMANHO_VETOR = 5;
constexpr int32_t ELEMENTOS_CONJUNTO = 16;
constexpr int32_t PROCEDIMENTOS = 3;
// Loops nest at most two deep in a scope, so counter suffixes are only 0 and 1, the two counters
// each scope declares.
constexpr int32_t PROFUNDIDADE_LACOS = 2;

// The place the generator stands in: which names it may read and write.
struct Escopo {
    std::vector<std::string> inteiros;    // readable and assignable integers
    std::vector<std::string> contadores;  // counters of the enclosing loops: readable only
    std::string funcaoAninhada;           // callable here, or empty
    int32_t procedimentosVisiveis = 0;    // p0 .. p(n-1) may be called
    std::string prefixoContador;          // names of the loop counters here
    // Number of enclosing loops; it is also the suffix of the next counter, and break or continue
    // are generated only when it is positive.
    int32_t profundidadeLaco = 0;
    bool dentroFuncao = false;
};

class Gerador {
public:
    // One engine for all draws, so a seed and the fixed order of draws below decide the whole
    // program.
    explicit Gerador(uint32_t semente) : aleatorio(semente) {}

    ProgramaGerado gerar();

private:
    // Both bounds are inclusive.
    int32_t sorteio(int32_t minimo, int32_t maximo) {
        return std::uniform_int_distribution<int32_t>(minimo, maximo)(aleatorio);
    }
    // True with the given percentage, e.g. chance(70) is true when the draw in 1..100 is at most
    // 70.
    bool chance(int32_t porcento) { return sorteio(1, 100) <= porcento; }

    Expressao inteira(const Escopo& escopo, int32_t profundidade);
    Expressao booleana(const Escopo& escopo, int32_t profundidade);
    Expressao indiceVetor(const Escopo& escopo);
    Expressao elementoConjunto(const Escopo& escopo);
    Alvo alvoInteiro(const Escopo& escopo);
    Comando comando(Escopo& escopo, int32_t profundidade);
    Comando bloco(Escopo& escopo, int32_t profundidade, int32_t minimo, int32_t maximo);
    Comando laco(Escopo& escopo, int32_t profundidade);
    Comando selecao(Escopo& escopo, int32_t profundidade);
    Comando atribuicaoConjunto(const Escopo& escopo);
    Comando chamada(const Escopo& escopo);
    std::string procedimento(int32_t k);

    std::mt19937 aleatorio;
    // The body of each procedure, run by its calls.
    std::vector<std::function<void(Estado&)>> corpos;
};

// A negative literal is parenthesized so text like "a - (-7)" stays well formed; literals are
// always constant.
Expressao literal(int32_t n) {
    return {n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n), [n](Estado&) { return n; }, true};
}

Expressao Gerador::indiceVetor(const Escopo& escopo) {
    // ((e mod 5) + 5) mod 5 + 1 lies in 1..5 whatever e's sign.
    Expressao e = inteira(escopo, 2);
    // Example: e = -7 gives -7 % 5 = -2, then -2 + 5 = 3, 3 % 5 = 3, plus 1 is index 4.
    auto valor = e.valor;
    return {"(((" + e.texto + ") mod 5 + 5) mod 5 + 1)",
            [valor](Estado& estado) { return (valor(estado) % TAMANHO_VETOR + TAMANHO_VETOR) % TAMANHO_VETOR + 1; }};
}

Expressao Gerador::elementoConjunto(const Escopo& escopo) {
    Expressao e = inteira(escopo, 2);
    auto valor = e.valor;
    // Example: e = -1 gives -1 % 16 = -1, then -1 + 16 = 15, and 15 % 16 = 15, so the element lies
    // in 0..15 for any sign.
    return {"(((" + e.texto + ") mod 16 + 16) mod 16)", [valor](Estado& estado) {
                return (valor(estado) % ELEMENTOS_CONJUNTO + ELEMENTOS_CONJUNTO) % ELEMENTOS_CONJUNTO;
            }};
}

Expressao Gerador::inteira(const Escopo& escopo, int32_t profundidade) {
    // At depth 0 only leaves (choices 0..3) are drawn, so recursion always ends; deeper calls may
    // pick operators, division, negation, a function call or a retry.
    const int32_t escolha = profundidade <= 0 ? sorteio(0, 3) : sorteio(0, 10);
    switch (escolha) {
    case 0:
        return literal(sorteio(-20, 99));
    case 1:
    case 2: {
        std::vector<std::string> nomes = escopo.inteiros;
        nomes.insert(nomes.end(), escopo.contadores.begin(), escopo.contadores.end());
        // Loop counters join the readable names here, though alvoInteiro never offers them as
        // targets.
        const std::string nome = nomes[static_cast<size_t>(sorteio(0, static_cast<int32_t>(nomes.size()) - 1))];
        return {nome, [nome](Estado& estado) { return estado.celula(nome); }};
    }
    case 3: {
        if (chance(50)) {
            const std::string campo = chance(50) ? "x" : "y";
            return {"r." + campo, [campo](Estado& estado) { return estado.celula("r." + campo); }};
        }
        // At depth 0 an array read is replaced by a small literal, because the index expression
        // would itself recurse at depth 2.
        if (profundidade <= 0) return literal(sorteio(0, 9));
        Expressao indice = indiceVetor(escopo);
        auto valorIndice = indice.valor;
        return {"v[" + indice.texto + "]", [valorIndice](Estado& estado) {
                    return estado.celula("v[" + std::to_string(valorIndice(estado)) + "]");
                }};
    }
    case 4:
    case 5:
    case 6: {
        Expressao a = inteira(escopo, profundidade - 1);
        Expressao b = inteira(escopo, profundidade - 1);
        // Two constants would be folded by the compiler: keep products of
        // constants small enough to stay clear of folding's overflow.
        if (a.constante && b.constante) b = literal(sorteio(0, 9));
        const bool constante = a.constante && b.constante;
        auto va = a.valor;
        auto vb = b.valor;
        switch (sorteio(0, 2)) {
        case 0:
            return {"(" + a.texto + " + " + b.texto + ")", [va, vb](Estado& e) { return soma(va(e), vb(e)); },
                    constante};
        case 1:
            return {"(" + a.texto + " - " + b.texto + ")", [va, vb](Estado& e) { return subtrai(va(e), vb(e)); },
                    constante};
        default:
            return {"(" + a.texto + " * " + b.texto + ")",
                    [va, vb](Estado& e) { return multiplica(va(e), vb(e)); }, constante};
        }
    }
    case 7: {
        // The divisor lies in 2..10.
        Expressao a = inteira(escopo, profundidade - 1);
        Expressao b = inteira(escopo, profundidade - 1);
        auto va = a.valor;
        auto vb = b.valor;
        const bool resto = chance(50);
        // The text and the closure take the divisor the same way: b mod 5 is -4..4, so +6 gives
        // 2..10 and division by zero cannot occur.
        const std::string divisor = "((" + b.texto + ") mod 5 + 6)";
        return {"(" + a.texto + (resto ? " mod " : " div ") + divisor + ")", [va, vb, resto](Estado& e) {
                    const int32_t x = va(e);
                    const int32_t d = vb(e) % 5 + 6;
                    // C++ / and % truncate toward zero, so a negative dividend gives a negative
                    // quotient or remainder.
                    return resto ? x % d : x / d;
                }};
    }
    case 8: {
        Expressao a = inteira(escopo, profundidade - 1);
        auto va = a.valor;
        // Negation is written as 0 - a and computed with the same wrapping subtraction, so
        // -(-2147483648) wraps back to itself.
        return {"(0 - " + a.texto + ")", [va](Estado& e) { return subtrai(0, va(e)); }, a.constante};
    }
    case 9: {
        if (escopo.funcaoAninhada.empty()) return literal(sorteio(0, 50));
        Expressao a = inteira(escopo, profundidade - 1);
        auto va = a.valor;
        const std::string funcao = escopo.funcaoAninhada;
        // funcaoAninhada is always "f" followed by one digit, so its second character is the
        // procedure number k.
        const size_t indice = static_cast<size_t>(funcao[1] - '0');
        // Calling fK stores the argument in cell fK_x, runs the function body at corpos[3 + k],
        // and reads the result from cell fK; corpos is looked up at run time, after gerar has
        // filled it.
        return {funcao + "(" + a.texto + ")", [this, va, funcao, indice](Estado& e) {
                    e.celulas[funcao + "_x"] = va(e);
                    corpos[PROCEDIMENTOS + indice](e);
                    return e.celulas[funcao];
                }};
    }
    default:
        // Choice 10 just retries one level shallower, making leaves more likely.
        return inteira(escopo, profundidade - 1);
    }
}

Expressao Gerador::booleana(const Escopo& escopo, int32_t profundidade) {
    // As in inteira, depth 0 allows only the leaves 0..2: a boolean variable, the record field, or
    // a literal.
    const int32_t escolha = profundidade <= 0 ? sorteio(0, 2) : sorteio(0, 6);
    switch (escolha) {
    case 0: {
        const std::string nome = chance(50) ? "b0" : "b1";
        return {nome, [nome](Estado& e) { return e.celula(nome); }};
    }
    case 1:
        return {"r.f", [](Estado& e) { return e.celula("r.f"); }};
    case 2: {
        const bool verdade = chance(50);
        return {verdade ? "true" : "false", [verdade](Estado&) { return verdade ? 1 : 0; }, true};
    }
    case 3: {
        Expressao a = inteira(escopo, profundidade - 1);
        Expressao b = inteira(escopo, profundidade - 1);
        auto va = a.valor;
        auto vb = b.valor;
        static const char* const operadores[] = {"=", "<>", "<", "<=", ">", ">="};
        const int32_t op = sorteio(0, 5);
        // The same op index picks the operator text and the comparison in the closure, so both
        // always agree.
        return {"(" + a.texto + " " + operadores[op] + " " + b.texto + ")", [va, vb, op](Estado& e) {
                    const int32_t x = va(e);
                    const int32_t y = vb(e);
                    switch (op) {
                    case 0: return x == y ? 1 : 0;
                    case 1: return x != y ? 1 : 0;
                    case 2: return x < y ? 1 : 0;
                    case 3: return x <= y ? 1 : 0;
                    case 4: return x > y ? 1 : 0;
                    default: return x >= y ? 1 : 0;
                    }
                }};
    }
    case 4: {
        Expressao a = booleana(escopo, profundidade - 1);
        Expressao b = booleana(escopo, profundidade - 1);
        auto va = a.valor;
        auto vb = b.valor;
        const bool conjuncao = chance(50);
        return {"(" + a.texto + (conjuncao ? " and " : " or ") + b.texto + ")", [va, vb, conjuncao](Estado& e) {
                    // Both sides are evaluated: the programs have no side effects in expressions
                    // that a short circuit could skip (functions change only their own cells).
                    const int32_t x = va(e);
                    const int32_t y = vb(e);
                    // Operands are 0 or 1, so bitwise & and | match logical and and or.
                    return conjuncao ? (x & y) : (x | y);
                }};
    }
    case 5: {
        Expressao a = booleana(escopo, profundidade - 1);
        auto va = a.valor;
        return {"(not " + a.texto + ")", [va](Estado& e) { return va(e) ? 0 : 1; }};
    }
    default: {
        Expressao elemento = elementoConjunto(escopo);
        auto ve = elemento.valor;
        // Membership shifts the set's bits right by the element and keeps bit 0, e.g. s = 0b1010
        // and element 3 give 1.
        return {"(" + elemento.texto + " in s)", [ve](Estado& e) { return (e.celula("s") >> ve(e)) & 1; }};
    }
    }
}

Alvo Gerador::alvoInteiro(const Escopo& escopo) {
    // Choice 0 picks an array element, 1 a record field, and 2 or 3 a named integer; counters are
    // never targets.
    const int32_t escolha = sorteio(0, 3);
    if (escolha == 0) {
        Expressao indice = indiceVetor(escopo);
        auto vi = indice.valor;
        // The index is computed only when the statement runs, so the cell name such as "v[4]" is
        // built then.
        return {"v[" + indice.texto + "]", [vi](Estado& e) { return "v[" + std::to_string(vi(e)) + "]"; }};
    }
    if (escolha == 1) {
        const std::string campo = chance(50) ? "r.x" : "r.y";
        return {campo, [campo](Estado&) { return campo; }};
    }
    const std::string nome =
        escopo.inteiros[static_cast<size_t>(sorteio(0, static_cast<int32_t>(escopo.inteiros.size()) - 1))];
    // A var parameter name resolves to its bound cell, so an assignment to pK_t writes the
    // caller's variable.
    return {nome, [nome](Estado& e) { return e.chave(nome); }};
}

Comando Gerador::chamada(const Escopo& escopo) {
    // Needs at least one visible procedure; comando checks procedimentosVisiveis before calling
    // here.
    const int32_t k = sorteio(0, escopo.procedimentosVisiveis - 1);
    Expressao argumento = inteira(escopo, 2);
    Alvo alvo = alvoInteiro(escopo);
    auto va = argumento.valor;
    auto chaveAlvo = alvo.chave;
    const std::string p = "p" + std::to_string(k);
    return {p + "(" + argumento.texto + ", " + alvo.texto + ")", [this, va, chaveAlvo, p, k](Estado& e) {
                // The value argument first, then the variable's cell, as the call passes them.
                const int32_t a = va(e);
                const std::string destino = chaveAlvo(e);
                // The value parameter becomes cell pK_a and the var parameter an alias; since
                // destino is already resolved, passing pK_t on to p0 binds p0_t to the original
                // cell.
                e.celulas[p + "_a"] = a;
                e.apelidos[p + "_t"] = destino;
                corpos[static_cast<size_t>(k)](e);
                return Fluxo::SEGUE;
            }};
}

Comando Gerador::bloco(Escopo& escopo, int32_t profundidade, int32_t minimo, int32_t maximo) {
    // A block holds minimo..maximo statements, joined by semicolons with none after the last, as
    // Pascal requires before end.
    const int32_t quantidade = sorteio(minimo, maximo);
    std::vector<Comando> comandos;
    for (int32_t i = 0; i < quantidade; ++i) comandos.push_back(comando(escopo, profundidade));
    std::string texto = "begin\n";
    std::vector<std::function<Fluxo(Estado&)>> passos;
    for (size_t i = 0; i < comandos.size(); ++i) {
        texto += comandos[i].texto + (i + 1 < comandos.size() ? ";\n" : "\n");
        passos.push_back(comandos[i].executar);
    }
    texto += "end";
    // The steps run in order, and any BREAK, CONTINUE or EXIT stops the block and is passed to the
    // enclosing statement.
    return {texto, [passos](Estado& e) {
                for (const auto& passo : passos) {
                    const Fluxo fluxo = passo(e);
                    if (fluxo != Fluxo::SEGUE) return fluxo;
                }
                return Fluxo::SEGUE;
            }};
}

Comando Gerador::laco(Escopo& escopo, int32_t profundidade) {
    // Counter names come from the scope's prefix and depth, e.g. "c0" in the main block or "p1_c0"
    // in p1, so a procedure called inside a loop never reuses its caller's counter.
    const std::string contador = escopo.prefixoContador + std::to_string(escopo.profundidadeLaco);
    const int32_t voltas = sorteio(0, 4);
    // The body gets a copy of the scope, so the counter is readable only inside this loop.
    Escopo interno = escopo;
    interno.contadores.push_back(contador);
    ++interno.profundidadeLaco;
    Comando corpo = bloco(interno, profundidade - 1, 1, 3);
    auto executarCorpo = corpo.executar;
    const int32_t tipo = sorteio(0, 2);
    // Runs the body once; true when the loop goes on.
    auto passo = [executarCorpo](Estado& e, Fluxo& saida) {
        const Fluxo fluxo = executarCorpo(e);
        if (fluxo == Fluxo::BREAK) return false;
        if (fluxo == Fluxo::EXIT) {
            saida = Fluxo::EXIT;
            return false;
        }
        return true;
    };
    if (tipo == 0) {
        // The counter is incremented at the top of the body so continue cannot skip it; voltas 3
        // runs the body with the counter at 1, 2 and 3.
        const std::string texto = "begin\n" + contador + " := 0;\nwhile " + contador + " < " +
                                  std::to_string(voltas) + " do\nbegin\n" + contador + " := " + contador +
                                  " + 1;\n" + corpo.texto + "\nend\nend";
        return {texto, [contador, voltas, passo](Estado& e) {
                    Fluxo saida = Fluxo::SEGUE;
                    e.celula(contador) = 0;
                    while (e.celula(contador) < voltas) {
                        e.celula(contador) += 1;
                        if (!passo(e, saida)) break;
                    }
                    return saida;
                }};
    }
    if (tipo == 1) {
        // repeat tests at the end, so the body runs at least once: with voltas 0 the counter
        // becomes 1, 1 >= 0 holds, and the body runs once.
        const std::string texto = "begin\n" + contador + " := 0;\nrepeat\n" + contador + " := " + contador +
                                  " + 1;\n" + corpo.texto + "\nuntil " + contador + " >= " +
                                  std::to_string(voltas) + "\nend";
        return {texto, [contador, voltas, passo](Estado& e) {
                    Fluxo saida = Fluxo::SEGUE;
                    e.celula(contador) = 0;
                    do {
                        e.celula(contador) += 1;
                        if (!passo(e, saida)) break;
                    } while (e.celula(contador) < voltas);
                    return saida;
                }};
    }
    const int32_t inicio = sorteio(-2, 2);
    // The loop runs voltas times, e.g. inicio -1 and voltas 3 give -1 to 1; voltas 0 makes fim
    // less than inicio, so the body never runs.
    const int32_t fim = inicio + voltas - 1;
    const std::string texto = "for " + contador + " := " + std::to_string(inicio) + " to " + std::to_string(fim) +
                              " do\n" + corpo.texto;
    return {texto, [contador, inicio, fim, passo](Estado& e) {
                Fluxo saida = Fluxo::SEGUE;
                // The closure loops over its own i and only copies it into the cell, which works
                // because counters are never assignment targets.
                for (int32_t i = inicio; i <= fim; ++i) {
                    e.celula(contador) = i;
                    if (!passo(e, saida)) break;
                }
                return saida;
            }};
}

Comando Gerador::selecao(Escopo& escopo, int32_t profundidade) {
    // case e mod 4 of ...: the selector lies in -3..3.
    Expressao seletor = inteira(escopo, 2);
    auto vs = seletor.valor;
    struct Alternativa {
        std::vector<std::pair<int32_t, int32_t>> rotulos;
        std::function<Fluxo(Estado&)> executar;
    };
    std::vector<Alternativa> alternativas;
    std::string texto = "case (" + seletor.texto + ") mod 4 of\n";
    // Labels are built in ascending order from -3, and proximo only grows, so no value is listed
    // twice; values skipped by a gap fall to else or do nothing.
    int32_t proximo = -3;
    while (proximo <= 3 && alternativas.size() < 4) {
        Alternativa alternativa;
        std::string rotulos;
        const int32_t quantos = sorteio(1, 2);
        for (int32_t r = 0; r < quantos && proximo <= 3; ++r) {
            // Example: proximo -3 with draws 1 and 1 gives the range -2..-1; then proximo 0 with
            // draws 0 and 0 gives 0, making the label "-2..-1, 0".
            const int32_t inicio = proximo + sorteio(0, 1);
            if (inicio > 3) break;
            const int32_t fim = std::min(3, inicio + sorteio(0, 1));
            alternativa.rotulos.push_back({inicio, fim});
            if (!rotulos.empty()) rotulos += ", ";
            rotulos += inicio == fim ? std::to_string(inicio)
                                     : std::to_string(inicio) + ".." + std::to_string(fim);
            proximo = fim + 1;
        }
        // Stops when the first range of a new alternative would start past 3.
        if (alternativa.rotulos.empty()) break;
        Comando corpo = comando(escopo, profundidade - 1);
        alternativa.executar = corpo.executar;
        texto += rotulos + ": " + corpo.texto + ";\n";
        alternativas.push_back(std::move(alternativa));
    }
    std::function<Fluxo(Estado&)> senao;
    if (chance(50)) {
        Comando corpo = comando(escopo, profundidade - 1);
        senao = corpo.executar;
        texto += "else\n" + corpo.texto + "\n";
    }
    texto += "end";
    return {texto, [vs, alternativas, senao](Estado& e) {
                // Truncating % keeps the selector's sign, giving -3..3 as the labels expect.
                const int32_t valor = vs(e) % 4;
                for (const Alternativa& alternativa : alternativas)
                    for (const auto& [inicio, fim] : alternativa.rotulos)
                        if (valor >= inicio && valor <= fim) return alternativa.executar(e);
                // No matching label and no else makes the statement do nothing.
                return senao ? senao(e) : Fluxo::SEGUE;
            }};
}

Comando Gerador::atribuicaoConjunto(const Escopo& escopo) {
        Expressao elemento = elementoConjunto(escopo);
        auto ve = elemento.valor;
        const int32_t operacao = sorteio(0, 3);
        // Choice 3 intersects with a range; e.g. a = 2 and b = 4 give (32 - 1) & ~3 = 28, which
        // keeps bits 2 to 4.
        if (operacao == 3) {
            const int32_t a = sorteio(0, 15);
            const int32_t b = sorteio(a, 15);
            const uint32_t mascara = ((1u << (b + 1)) - 1u) & ~((1u << a) - 1u);
            return {"s := s * [" + std::to_string(a) + ".." + std::to_string(b) + "]", [mascara](Estado& e) {
                        e.celula("s") = static_cast<int32_t>(static_cast<uint32_t>(e.celula("s")) & mascara);
                        return Fluxo::SEGUE;
                    }};
        }
        // Choice 0 removes the element, and choices 1 and 2 add it.
        const bool acrescenta = operacao != 0;
        return {std::string("s := s ") + (acrescenta ? "+" : "-") + " [" + elemento.texto + "]",
                [ve, acrescenta](Estado& e) {
                    // The element lies in 0..15, so the shift stays within the 32-bit word.
                    const uint32_t bit = 1u << ve(e);
                    uint32_t conjunto = static_cast<uint32_t>(e.celula("s"));
                    conjunto = acrescenta ? (conjunto | bit) : (conjunto & ~bit);
                    e.celula("s") = static_cast<int32_t>(conjunto);
                    return Fluxo::SEGUE;
                }};
    }

Comando Gerador::comando(Escopo& escopo, int32_t profundidade) {
    // At depth 0 only simple statements are drawn: assignments, set updates, writeln or a call;
    // deeper calls add if, loops, case, jumps and blocks.
    const int32_t escolha = profundidade <= 0 ? sorteio(0, 5) : sorteio(0, 11);
    switch (escolha) {
    case 0:
    case 1: {
        Alvo alvo = alvoInteiro(escopo);
        Expressao valor = inteira(escopo, 3);
        auto chave = alvo.chave;
        auto v = valor.valor;
        return {alvo.texto + " := " + valor.texto, [chave, v](Estado& e) {
                    // The target's address is taken before the value is computed.
                    const std::string destino = chave(e);
                    const int32_t x = v(e);
                    // The value was computed before storing, so the stored cell is the one named
                    // before any call in the value ran.
                    e.celulas[destino] = x;
                    return Fluxo::SEGUE;
                }};
    }
    case 2: {
        static const char* const nomes[] = {"b0", "b1", "r.f"};
        const std::string nome = nomes[sorteio(0, 2)];
        Expressao valor = booleana(escopo, 2);
        auto v = valor.valor;
        return {nome + " := " + valor.texto, [nome, v](Estado& e) {
                    e.celula(nome) = v(e);
                    return Fluxo::SEGUE;
                }};
    }
    case 3: {
        return atribuicaoConjunto(escopo);
    }
    case 4: {
        if (chance(50)) {
            Expressao valor = inteira(escopo, 3);
            auto v = valor.valor;
            return {"writeln(" + valor.texto + ")", [v](Estado& e) {
                        e.saida += std::to_string(v(e)) + "\n";
                        return Fluxo::SEGUE;
                    }};
        }
        Expressao valor = booleana(escopo, 2);
        auto v = valor.valor;
        return {"writeln(" + valor.texto + ")", [v](Estado& e) {
                    e.saida += v(e) ? "TRUE\n" : "FALSE\n";
                    return Fluxo::SEGUE;
                }};
    }
    case 5: {
        // p0 sees no procedures, so it draws a simple statement instead.
        if (escopo.procedimentosVisiveis == 0) return comando(escopo, 0);
        return chamada(escopo);
    }
    case 6:
    case 7: {
        Expressao condicao = booleana(escopo, 2);
        auto vc = condicao.valor;
        Comando entao = comando(escopo, profundidade - 1);
        auto ve = entao.executar;
        if (chance(50)) {
            return {"if " + condicao.texto + " then\n" + entao.texto,
                    [vc, ve](Estado& e) { return vc(e) ? ve(e) : Fluxo::SEGUE; }};
        }
        // A statement before else must not be a bare if (it would take the else).
        Comando senao = comando(escopo, profundidade - 1);
        auto vs = senao.executar;
        return {"if " + condicao.texto + " then\nbegin\n" + entao.texto + "\nend\nelse\n" + senao.texto,
                [vc, ve, vs](Estado& e) { return vc(e) ? ve(e) : vs(e); }};
    }
    case 8:
        // At the nesting limit a simple statement stands in for the loop.
        if (escopo.profundidadeLaco >= PROFUNDIDADE_LACOS) return comando(escopo, 0);
        return laco(escopo, profundidade);
    case 9:
        return selecao(escopo, profundidade);
    case 10: {
        // A jump, under a condition so that the rest of the body runs too.
        Expressao condicao = booleana(escopo, 1);
        auto vc = condicao.valor;
        Fluxo fluxo = Fluxo::EXIT;
        std::string nome = "exit";
        // break and continue appear only inside a loop, and there 70% of the time; otherwise the
        // jump is exit.
        if (escopo.profundidadeLaco > 0 && chance(70)) {
            fluxo = chance(50) ? Fluxo::BREAK : Fluxo::CONTINUE;
            nome = fluxo == Fluxo::BREAK ? "break" : "continue";
        }
        return {"if " + condicao.texto + " then " + nome,
                [vc, fluxo](Estado& e) { return vc(e) ? fluxo : Fluxo::SEGUE; }};
    }
    default:
        return bloco(escopo, profundidade - 1, 1, 3);
    }
}

// procedure pK(a: integer; var t: integer) with a local l, loop counters, and
// a nested function fK(x) that reads l and a.
std::string Gerador::procedimento(int32_t k) {
    // The nested function's text and behaviour are drawn first, then the procedure's initial value
    // and body, and the order of draws decides both.
    const std::string p = "p" + std::to_string(k);
    const std::string f = "f" + std::to_string(k);
    Escopo escopoFuncao;
    // The function reads its parameter, its procedure's local and value parameter, and two
    // globals; it has no nested function and no visible procedure.
    escopoFuncao.inteiros = {f + "_x", p + "_l", p + "_a", "g0", "g1"};
    escopoFuncao.dentroFuncao = true;
    Expressao resultado = inteira(escopoFuncao, 2);
    Expressao outro = inteira(escopoFuncao, 1);
    Expressao condicao = booleana(escopoFuncao, 1);
    auto vr = resultado.valor;
    auto vo = outro.valor;
    auto vc = condicao.valor;
    const std::string nomeFuncao = f;
    // Function bodies sit after the procedure bodies, at PROCEDIMENTOS + k; a true condition
    // replaces the result with the second expression.
    corpos[PROCEDIMENTOS + static_cast<size_t>(k)] = [vr, vo, vc, nomeFuncao](Estado& e) {
        e.celulas[nomeFuncao] = vr(e);
        if (vc(e)) e.celulas[nomeFuncao] = vo(e);
    };

    Escopo escopo;
    escopo.inteiros = {p + "_l", p + "_a", p + "_t", "g0", "g1", "g2"};
    escopo.funcaoAninhada = f;
    // pK may call only p0 .. p(k-1), so no call recurses and one cell per name serves every
    // activation.
    escopo.procedimentosVisiveis = k;
    escopo.prefixoContador = p + "_c";
    Expressao inicial = inteira(escopo, 2);
    // The body is a depth 3 block of 2 to 5 statements; its EXIT result is dropped when the body
    // runs, so exit leaves only this procedure.
    Comando corpo = bloco(escopo, 3, 2, 5);
    auto vi = inicial.valor;
    auto executarCorpo = corpo.executar;
    const std::string local = p + "_l";
    corpos[static_cast<size_t>(k)] = [vi, executarCorpo, local](Estado& e) {
        // The machine starts every call with its locals at 0; the first
        // value of the local may read it.
        e.celulas[local] = 0;
        e.celulas[local] = vi(e);
        executarCorpo(e);
    };

    std::string texto = "procedure " + p + "(" + p + "_a: integer; var " + p + "_t: integer);\n";
    texto += "var " + p + "_l, " + p + "_c0, " + p + "_c1: integer;\n";
    texto += "  function " + f + "(" + f + "_x: integer): integer;\n  begin\n    " + f + " := " + resultado.texto +
             ";\n    if " + condicao.texto + " then " + f + " := " + outro.texto + "\n  end;\n";
    // The procedure's begin is written here, followed by the local's initial assignment.
    texto += "begin\n" + p + "_l := " + inicial.texto + ";\n";
    // The body's own begin ... end, without its first begin.
    texto += corpo.texto.substr(std::string("begin\n").size()) + ";\n";
    return texto;
}

ProgramaGerado Gerador::gerar() {
    // Procedure bodies take slots 0..2 and function bodies slots 3..5; procedimento fills them.
    corpos.assign(2 * PROCEDIMENTOS, nullptr);
    std::string texto =
        "program gerado;\n"
        "type reg = record x, y: integer; f: boolean end;\n"
        "var g0, g1, g2, g3: integer;\n"
        "  b0, b1: boolean;\n"
        "  v: array[1..5] of integer;\n"
        "  r: reg;\n"
        "  s: set of 0..15;\n"
        "  c0, c1: integer;\n";
    // All procedure text and bodies come before the main block, so every call generated there
    // finds its body in corpos.
    for (int32_t k = 0; k < PROCEDIMENTOS; ++k) texto += procedimento(k);
    Escopo escopo;
    escopo.inteiros = {"g0", "g1", "g2", "g3"};
    escopo.procedimentosVisiveis = PROCEDIMENTOS;
    escopo.prefixoContador = "c";
    // The main block can read and assign g0..g3 and call all three procedures; its loops use
    // counters c0 and c1.
    Comando principal = bloco(escopo, 4, 4, 10);
    texto += principal.texto + ".\n";
    Estado estado;
    // The expected output comes from running the closures on a fresh state, so every variable
    // starts at 0.
    principal.executar(estado);
    return {texto, estado.saida};
}

}  // namespace

// Each call builds a new generator, so the same seed gives the same program and expected output
// within one build.
ProgramaGerado gerarPrograma(uint32_t semente) { return Gerador(semente).gerar(); }

}  // namespace tabulix::teste
