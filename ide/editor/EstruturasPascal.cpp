// The structure-line scanner (see EstruturasPascal.h). It walks the lines
// from the last to the first and each line from right to left, so a closing
// word is met before the word that opened its block: each closing word
// waits on a stack per pair until an opening word of that pair takes it.
#include "ide/editor/EstruturasPascal.h"

#include "ide/editor/TokenizadorPascal.h"

#include <algorithm>
#include <string_view>

namespace tabulix {
namespace {

bool letraAZ(char c) { return c >= 'A' && c <= 'Z'; }
char maiuscula(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// For each byte of each line: whether it lies inside a comment or a string
// literal. Comments opened before the first line of interest still count,
// so the tokenizer runs from the top of the text.
std::vector<std::vector<bool>> mascaraIgnorados(const std::vector<std::string>& linhas, int ultima) {
    std::vector<std::vector<bool>> mascara(linhas.size());
    EstadoLexico estado = EstadoLexico::Normal;
    std::vector<TokenPascal> tokens;
    for (int i = 0; i <= ultima; ++i) {
        tokens.clear();
        estado = tokenizarPascal(linhas[i], estado, tokens);
        mascara[i].assign(linhas[i].size(), false);
        for (const TokenPascal& token : tokens) {
            if (token.tipo != TipoToken::Comentario && token.tipo != TipoToken::Diretiva && token.tipo != TipoToken::Cadeia)
                continue;
            std::fill_n(mascara[i].begin() + token.inicio, token.tamanho, true);
        }
    }
    return mascara;
}

}  // namespace

std::vector<ParEstrutura> paresEstrutura(const std::vector<std::string>& entradas) {
    std::vector<ParEstrutura> pares;
    for (const std::string& entrada : entradas) {
        const size_t igual = entrada.find('=');
        if (igual == std::string::npos || igual == 0 || igual + 1 == entrada.size()) continue;
        ParEstrutura par{entrada.substr(0, igual), entrada.substr(igual + 1)};
        std::transform(par.abertura.begin(), par.abertura.end(), par.abertura.begin(), maiuscula);
        std::transform(par.fechamento.begin(), par.fechamento.end(), par.fechamento.begin(), maiuscula);
        pares.push_back(std::move(par));
    }
    return pares;
}

std::vector<Estrutura> buscarEstruturas(const std::vector<std::string>& linhas, const std::vector<ParEstrutura>& pares,
                                        int linhaCursor) {
    std::vector<Estrutura> estruturas;
    if (linhas.empty() || pares.empty()) return estruturas;
    const int primeira = std::max(0, linhaCursor + 1 - alcanceEstrutura);
    const int ultima = std::min(int(linhas.size()) - 1, linhaCursor + 1 + alcanceEstrutura);
    if (primeira > ultima) return estruturas;
    const auto ignorado = mascaraIgnorados(linhas, ultima);

    // Each pending structure holds only its closing word so far.
    std::vector<std::vector<Estrutura>> pilhas(pares.size());
    std::string palavra;
    for (int linha = ultima; linha >= primeira; --linha) {
        const std::string& texto = linhas[linha];
        palavra.clear();
        for (int coluna = int(texto.size()) - 1; coluna >= 0; --coluna) {
            const char c = maiuscula(texto[coluna]);
            palavra.insert(palavra.begin(), c);
            const char anterior = coluna > 0 ? maiuscula(texto[coluna - 1]) : ' ';
            const bool inicioPalavra = !letraAZ(anterior) && anterior != '\'';
            if (inicioPalavra && !ignorado[linha][coluna]) {
                for (size_t p = 0; p < pares.size(); ++p) {
                    if (palavra == pares[p].abertura && !pilhas[p].empty()) {
                        Estrutura estrutura = pilhas[p].back();
                        pilhas[p].pop_back();
                        estrutura.linhaAbertura = linha;
                        estrutura.colunaAbertura = coluna;
                        estruturas.push_back(estrutura);
                        // One closing END waits on the stack of every pair that
                        // ends with END; the first opening word takes it from all.
                        for (auto& pilha : pilhas)
                            std::erase_if(pilha, [&](const Estrutura& e) {
                                return e.linhaFechamento == estrutura.linhaFechamento &&
                                       e.colunaFechamento == estrutura.colunaFechamento;
                            });
                    } else if (palavra == pares[p].fechamento) {
                        Estrutura estrutura;
                        estrutura.linhaFechamento = linha;
                        estrutura.colunaFechamento = coluna;
                        pilhas[p].push_back(estrutura);
                    }
                }
            }
            if (!letraAZ(c)) palavra.clear();
        }
    }
    return estruturas;
}

}  // namespace tabulix
