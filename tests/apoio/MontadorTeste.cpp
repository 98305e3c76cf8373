// The test assembler: instruction text to code words through the instruction table.
#include "apoio/MontadorTeste.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace tabulix {

namespace {

struct Parte {
    enum class Especie { PALAVRA, TEXTO } especie;
    std::string texto;  // a word as written, or the text between quotes
};

struct Pendencia {
    size_t posicao;
    std::string rotulo;
    int linha;
};

// Every assembly error goes through here, so each ErroMontagem message starts with "linha N: ",
// where N is the source line the statement came from.
[[noreturn]] void falhar(int linha, const std::string& mensagem) {
    throw ErroMontagem("linha " + std::to_string(linha) + ": " + mensagem);
}

// Splits the text into statements (lines or ';'), dropping comments; quotes are kept whole.
std::vector<std::pair<int, std::string>> instrucoes(std::string_view texto) {
    std::vector<std::pair<int, std::string>> resultado;
    std::string atual;
    int linha = 1;
    bool entreAspas = false;
    bool comentario = false;
    auto fechar = [&] {
        resultado.emplace_back(linha, atual);
        atual.clear();
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '\n') {
            if (entreAspas) falhar(linha, "texto entre aspas sem fim");
            fechar();
            comentario = false;
            ++linha;
            continue;
        }
        // Inside a comment even quotes are skipped, so an odd quote after '#' never leaves
        // entreAspas set.
        if (comentario) continue;
        if (c == '\'') entreAspas = !entreAspas;
        if (!entreAspas) {
            if (c == '#' || (c == '/' && i + 1 < texto.size() && texto[i + 1] == '/')) {
                comentario = true;
                continue;
            }
            if (c == ';') {
                fechar();
                continue;
            }
        }
        atual += c;
    }
    if (entreAspas) falhar(linha, "texto entre aspas sem fim");
    // The last statement is pushed even when empty; an empty statement has no parts and montar
    // skips it.
    fechar();
    return resultado;
}

// Splits a statement into words and quoted texts. A word also ends at a quote, so "a'b'" gives the
// word a and then the text b. Inside quotes '' yields one quote, so 'it''s' becomes the text it's.
std::vector<Parte> partes(const std::string& instrucao, int linha) {
    std::vector<Parte> resultado;
    size_t i = 0;
    auto separador = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == '(' || c == ')'; };
    while (i < instrucao.size()) {
        if (separador(instrucao[i])) {
            ++i;
            continue;
        }
        if (instrucao[i] == '\'') {
            std::string texto;
            ++i;
            for (;;) {
                if (i >= instrucao.size()) falhar(linha, "texto entre aspas sem fim");
                if (instrucao[i] == '\'') {
                    if (i + 1 < instrucao.size() && instrucao[i + 1] == '\'') {
                        texto += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                texto += instrucao[i++];
            }
            resultado.push_back({Parte::Especie::TEXTO, texto});
            continue;
        }
        size_t inicio = i;
        while (i < instrucao.size() && !separador(instrucao[i]) && instrucao[i] != '\'') ++i;
        resultado.push_back({Parte::Especie::PALAVRA, instrucao.substr(inicio, i - inicio)});
    }
    return resultado;
}

// Only the first character after an optional sign is checked. "1x" passes here and is then
// rejected by numero as an invalid number.
bool ehNumero(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

bool ehRotulo(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The '+' is stripped because std::from_chars does not accept it. Parsing into int64_t lets values
// just outside int32_t be rejected instead of wrapping: "2147483648" fails, and "-2147483648" is
// accepted.
int32_t numero(const std::string& s, int linha) {
    std::string_view v = s;
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    int64_t valor = 0;
    auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), valor);
    if (erro != std::errc() || fim != v.data() + v.size() || valor < std::numeric_limits<int32_t>::min() ||
        valor > std::numeric_limits<int32_t>::max())
        falhar(linha, "número inválido: " + s);
    return static_cast<int32_t>(valor);
}

}  // namespace

std::vector<int32_t> MontadorTeste::montar(std::string_view texto) {
    // Labels are cleared on each call, so endereco answers only for the text assembled last.
    rotulos.clear();
    std::vector<int32_t> palavras;
    std::vector<Pendencia> pendencias;

    // One operand word: a number, a label (resolved at the end) or a one-character text.
    auto operando = [&](const Parte& parte, int linha) {
        if (parte.especie == Parte::Especie::TEXTO) {
            if (parte.texto.size() != 1) falhar(linha, "um operando entre aspas deve ter um caractere: '" + parte.texto + "'");
            // The byte is read as unsigned char, so a code-page byte such as 0x82 gives 130, not a
            // negative word.
            palavras.push_back(static_cast<unsigned char>(parte.texto[0]));
        } else if (ehNumero(parte.texto)) {
            palavras.push_back(numero(parte.texto, linha));
        } else if (ehRotulo(parte.texto)) {
            // A label operand gets a placeholder 0, and its index is recorded; the loop at the end
            // patches it once every label is known, which is what allows forward references.
            pendencias.push_back({palavras.size(), parte.texto, linha});
            palavras.push_back(0);
        } else {
            falhar(linha, "operando inválido: " + parte.texto);
        }
    };

    for (auto& [linha, instrucao] : instrucoes(texto)) {
        std::vector<Parte> p = partes(instrucao, linha);
        size_t i = 0;
        // A label is a word of at least two characters ending in ':'. Several labels may come
        // before one instruction, and they all get the same address.
        while (i < p.size() && p[i].especie == Parte::Especie::PALAVRA && p[i].texto.size() > 1 && p[i].texto.back() == ':') {
            std::string rotulo = p[i].texto.substr(0, p[i].texto.size() - 1);
            if (!ehRotulo(rotulo)) falhar(linha, "rótulo inválido: " + rotulo);
            // The address is the index the next word will take, so "laco:" before the first
            // instruction is 0.
            if (!rotulos.emplace(rotulo, static_cast<int32_t>(palavras.size())).second)
                falhar(linha, "rótulo repetido: " + rotulo);
            ++i;
        }
        // A statement holding only labels, or nothing at all, emits no words.
        if (i == p.size()) continue;
        if (p[i].especie != Parte::Especie::PALAVRA) falhar(linha, "esperava uma instrução");

        std::string nome = p[i].texto;
        std::vector<Parte> ops(p.begin() + static_cast<std::ptrdiff_t>(i) + 1, p.end());
        // A statement that starts with a number is raw data: the number and every operand become
        // words with no table check.
        if (ehNumero(nome)) {
            palavras.push_back(numero(nome, linha));
            for (const Parte& op : ops) operando(op, linha);
            continue;
        }
        for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::optional<CodigoInstrucao> codigo = codigoDoMnemonico(nome);
        if (!codigo) falhar(linha, "instrução desconhecida: " + nome);
        const DadosInstrucao& dados = *dadosInstrucao(paraPalavra(*codigo));
        palavras.push_back(paraPalavra(*codigo));

        // With a text instruction and one quoted operand, the length is emitted and then the
        // bytes. For CADEIA the bytes go in reverse: 'ab' gives 2, 98, 97.
        if (dados.texto != TextoEmbutido::NENHUM && ops.size() == 1 && ops[0].especie == Parte::Especie::TEXTO) {
            const std::string& t = ops[0].texto;
            palavras.push_back(static_cast<int32_t>(t.size()));
            auto byte = [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); };
            if (dados.texto == TextoEmbutido::CADEIA)
                for (auto c = t.rbegin(); c != t.rend(); ++c) palavras.push_back(byte(*c));
            else
                for (char c : t) palavras.push_back(byte(c));
            continue;
        }
        // Raw form of a text instruction: the first operand is the length n, and exactly n
        // operands must follow. "2 98 97" has n=2 and three operands, and all three, the length
        // included, become words.
        if (dados.texto != TextoEmbutido::NENHUM) {
            if (ops.empty() || !ehNumero(ops[0].texto)) falhar(linha, nome + " espera um texto entre aspas ou o comprimento e as palavras");
            int32_t n = numero(ops[0].texto, linha);
            if (n < 0 || ops.size() != static_cast<size_t>(n) + 1)
                falhar(linha, nome + " com comprimento " + ops[0].texto + " espera " + ops[0].texto + " palavras de texto");
            for (const Parte& op : ops) operando(op, linha);
            continue;
        }
        // Handled before the operand-count check because one written real takes two words. The
        // text is read with std::from_chars as a double and split by separaReal. A label here
        // fails as an invalid real.
        if (*codigo == CodigoInstrucao::REALCONST && ops.size() == 1 && ops[0].especie == Parte::Especie::PALAVRA) {
            double valor = 0;
            const std::string& s = ops[0].texto;
            auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), valor);
            if (erro != std::errc() || fim != s.data() + s.size()) falhar(linha, "real inválido: " + s);
            int32_t metades[2];
            separaReal(valor, metades);
            palavras.insert(palavras.end(), metades, metades + 2);
            continue;
        }
        if (ops.size() != static_cast<size_t>(dados.operandos))
            falhar(linha, nome + " espera " + std::to_string(dados.operandos) + " operando(s), recebeu " +
                              std::to_string(ops.size()));
        for (const Parte& op : ops) operando(op, linha);
    }

    // Runs after all statements, so a label defined later in the text resolves. An error names the
    // line of the use, not of a definition.
    for (const Pendencia& p : pendencias) {
        auto achado = rotulos.find(p.rotulo);
        if (achado == rotulos.end()) falhar(p.linha, "rótulo não definido: " + p.rotulo);
        palavras[p.posicao] = achado->second;
    }
    return palavras;
}

int32_t MontadorTeste::endereco(const std::string& rotulo) const {
    auto achado = rotulos.find(rotulo);
    if (achado == rotulos.end()) throw ErroMontagem("rótulo não definido: " + rotulo);
    return achado->second;
}

std::vector<int32_t> montarCodigo(std::string_view texto) { return MontadorTeste().montar(texto); }

}  // namespace tabulix
