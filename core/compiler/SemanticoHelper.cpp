// The semantic helper: parse-record replay, visibility levels, errors, pending
// jumps, call records, pointer types defined later and incomplete types.
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "compiler/RelocacaoDesvios.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <span>

#include "compiler/AnalisadorSemantico.h"
#include "comum/Conversoes.h"
#include "comum/Limites.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ExecaoSemantico.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/ServicosPredefinidos.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

// Separates the groups of nested constructs on jump stacks 1 to 4.
constexpr int32_t SEPARADOR_GRUPO = -1;

// Frame offsets and cell counts are 32-bit words in the machine.
constexpr int64_t MAXIMO_DESLOCAMENTO = std::numeric_limits<int32_t>::max();

// A pointer target reached through type names each standing for the next
// cannot be longer than this; a longer chain can only be a cycle.
constexpr int32_t MAXIMO_NOMES_ENCADEADOS = 1000;

bool menorPosicao(const SemanticoHelper::DeslocamentoChamadaFuncaoVO& chamada, int32_t posicao) {
    return chamada.posicao < posicao;
}

bool ehIncompleta(const EntradaTabelaSimbolos* entrada) { return entrada->tipo && entrada->tipo->ehIncompleto(); }

EntradaTabelaSimbolos::Visibilidade& visibilidadeDe(EntradaTabelaSimbolos* entrada) {
    if (!entrada->visibilidade) entrada->visibilidade = std::make_unique<EntradaTabelaSimbolos::Visibilidade>();
    return *entrada->visibilidade;
}

}  // namespace

// --- set-up

SemanticoHelper::SemanticoHelper() : servicosPredefinidos(&semPredefinidos()) {}

void SemanticoHelper::inicializar(AnalisadorSemantico* analisadorSemantico, GeradorCodigoCompilado* geradorCodigo,
                                  TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dadosSintaticos,
                                  const std::vector<EntradaTabelaSimbolos*>& donos) {
    analisador = analisadorSemantico;
    gerador = geradorCodigo;
    tabela = tabelaSimbolos;
    dados = dadosSintaticos;
    ultimoErro = {};
    adicionarDonosVisiveis(donos);
}

void SemanticoHelper::adicionarDonosVisiveis(const std::vector<EntradaTabelaSimbolos*>& donos) {
    for (EntradaTabelaSimbolos* dono : donos) adicionarDonoVisivel(dono);
}

// --- replay of the parse record

int32_t SemanticoHelper::getLinhaUltimaProducao() const { return dados ? dados->getLinhaUltimaProducao() : 0; }

int32_t SemanticoHelper::desempilharValor() { return dados->desempilharValor(); }

void SemanticoHelper::desempilharToken(int32_t& primeiro, int32_t& segundo) {
    dados->desempilharToken(primeiro, segundo, linhaAtual);
    // The code emitted from here on comes from this token's construct.
    if (gerador) gerador->defineLinha(linhaAtual);
}

int32_t SemanticoHelper::desempilharLinha() {
    int32_t primeiro = 0;
    int32_t segundo = 0;
    desempilharToken(primeiro, segundo);
    return linhaAtual;
}

EntradaTabelaSimbolos* SemanticoHelper::desempilharSimbolo() {
    int32_t indice = 0;
    int32_t segundo = 0;
    desempilharToken(indice, segundo);
    // The parser always records a complete program; an index outside the
    // table would be a fault of the compiler itself.
    if (indice < 0 || indice >= tabela->tamanho())
        erro(deUtf8(mensagensCompilacao::REGISTRO_SINTATICO_INCONSISTENTE));
    return tabela->obter(indice);
}

std::vector<Producao> SemanticoHelper::desempilharListaEsquerda(std::initializer_list<Producao> recursivas) {
    std::vector<Producao> producoes;
    for (;;) {
        const Producao producao = desempilharProducao();
        producoes.push_back(producao);
        if (std::find(recursivas.begin(), recursivas.end(), producao) == recursivas.end()) break;
    }
    std::reverse(producoes.begin(), producoes.end());
    return producoes;
}

std::size_t SemanticoHelper::desempilharTamanhoListaEsquerda(Producao recursiva) {
    std::size_t elementos = 1;
    while (desempilharProducao() == recursiva) ++elementos;
    return elementos;
}

// --- visibility levels

void SemanticoHelper::abrirNivel(EntradaTabelaSimbolos* dono) {
    niveis.emplace_back();
    adicionarDonoVisivel(dono);
}

void SemanticoHelper::adicionarDonoVisivel(EntradaTabelaSimbolos* dono) {
    if (niveis.empty()) niveis.emplace_back();
    niveis.back().push_back(dono);
    if (!dono) return;
    EntradaTabelaSimbolos::Visibilidade& estado = visibilidadeDe(dono);
    estado.niveisAbertos.push_back(static_cast<int32_t>(niveis.size()) - 1);
    // An owner that opens again (a heading's body, a unit's implementation)
    // shows the declarations of its scope again.
    if (estado.niveisAbertos.size() > 1) return;
    for (const auto& [nome, declaracao] : estado.declaradas) visibilidadeDe(nome).abertas.push_back(declaracao);
}

void SemanticoHelper::fecharNivel() {
    if (niveis.empty()) return;
    for (EntradaTabelaSimbolos* dono : niveis.back()) {
        if (!dono || !dono->visibilidade) continue;
        EntradaTabelaSimbolos::Visibilidade& estado = *dono->visibilidade;
        if (estado.niveisAbertos.empty()) continue;
        estado.niveisAbertos.pop_back();
        if (!estado.niveisAbertos.empty()) continue;
        for (const auto& [nome, declaracao] : estado.declaradas) {
            std::vector<EntradaTabelaSimbolos*>& abertas = nome->visibilidade->abertas;
            auto posicao = std::find(abertas.begin(), abertas.end(), declaracao);
            if (posicao == abertas.end()) continue;
            *posicao = abertas.back();
            abertas.pop_back();
        }
    }
    niveis.pop_back();
}

void SemanticoHelper::fecharCorpoSubprograma(EntradaTabelaSimbolos* subprograma) {
    fecharNivel();
    if (!subprograma || !subprograma->visibilidade) return;
    EntradaTabelaSimbolos::Visibilidade& estado = *subprograma->visibilidade;
    if (!estado.niveisAbertos.empty()) return;
    // A body is analysed once: its scope is not opened again, and what it
    // declared is in the table for whoever reads it later. A big program
    // has a scope per subprogram, and this memory goes to the ones after.
    std::vector<int32_t>().swap(estado.niveisAbertos);
    std::vector<std::pair<EntradaTabelaSimbolos*, EntradaTabelaSimbolos*>>().swap(estado.declaradas);
    if (estado.abertas.empty()) subprograma->visibilidade.reset();
}

EntradaTabelaSimbolos* SemanticoHelper::donoAtual() const {
    if (niveis.empty() || niveis.back().empty()) return nullptr;
    return niveis.back().back();
}

bool SemanticoHelper::nivelContemDono(const EntradaTabelaSimbolos* dono, int32_t nivel) const {
    const int32_t indice = quantidadeNiveis() - 1 - nivel;
    if (indice < 0 || indice >= quantidadeNiveis()) return false;
    const std::vector<EntradaTabelaSimbolos*>& donos = niveis[static_cast<size_t>(indice)];
    return std::find(donos.begin(), donos.end(), dono) != donos.end();
}

bool SemanticoHelper::ehDonoNivelAtual(const EntradaTabelaSimbolos* dono) const { return nivelContemDono(dono, 0); }

int32_t SemanticoHelper::nivelDeclaracao(const EntradaTabelaSimbolos* entrada) const {
    if (!entrada || !entrada->escopo || !entrada->escopo->visibilidade) return -1;
    const std::vector<int32_t>& niveisDono = entrada->escopo->visibilidade->niveisAbertos;
    if (niveisDono.empty()) return -1;
    return quantidadeNiveis() - 1 - niveisDono.back();
}

bool SemanticoHelper::ehDoNivelMaisExterno(const EntradaTabelaSimbolos* entrada) const {
    const int32_t nivel = nivelDeclaracao(entrada);
    return nivel != -1 && nivel == quantidadeNiveis() - 1;
}

// The declaration whose owner lies on the innermost level. On one level the
// owner opened later hides the ones opened before it: the program's or the
// unit's own declarations hide those of the units it uses, as a nested scope
// would. Between declarations of one owner the name's own entry comes first,
// then its further declarations in order. Only
// the name's own entry and its declarations with an open owner can be
// visible; the entry is looked at in any case, as its owner may have been
// given to it directly.
EntradaTabelaSimbolos* SemanticoHelper::declaracaoMaisInterna(EntradaTabelaSimbolos* entrada,
                                                             NiveisBusca niveis) const {
    const int32_t nivelMaximo = niveis == NiveisBusca::SoAtual ? 0 : std::numeric_limits<int32_t>::max();
    EntradaTabelaSimbolos* melhor = nullptr;
    int32_t melhorNivel = nivelMaximo;
    auto considerar = [&](EntradaTabelaSimbolos* declaracao) {
        // The name's own entry is among its open declarations too: looked at
        // twice, it would only tie with itself.
        if (declaracao == melhor) return;
        const int32_t nivel = nivelDeclaracao(declaracao);
        if (nivel == -1 || nivel > melhorNivel) return;
        if (melhor && nivel == melhorNivel) {
            const int32_t posicaoMelhor = posicaoDonoNoNivel(melhor->escopo, nivel);
            const int32_t posicao = posicaoDonoNoNivel(declaracao->escopo, nivel);
            if (posicao < posicaoMelhor) return;
            if (posicao == posicaoMelhor && melhor->ordemDeclaracao <= declaracao->ordemDeclaracao) return;
        }
        melhor = declaracao;
        melhorNivel = nivel;
    };
    considerar(entrada);
    if (entrada->visibilidade)
        for (EntradaTabelaSimbolos* declaracao : entrada->visibilidade->abertas) considerar(declaracao);
    return melhor;
}

int32_t SemanticoHelper::posicaoDonoNoNivel(const EntradaTabelaSimbolos* dono, int32_t nivel) const {
    const std::vector<EntradaTabelaSimbolos*>& donos = niveis[static_cast<size_t>(quantidadeNiveis() - 1 - nivel)];
    // The last opening counts: an owner that opens again comes after the others.
    const auto encontrado = std::find(donos.rbegin(), donos.rend(), dono);
    return static_cast<int32_t>(donos.rend() - encontrado) - 1;
}

EntradaTabelaSimbolos* SemanticoHelper::buscarDeclaracao(EntradaTabelaSimbolos* entrada) const {
    return declaracaoMaisInterna(entrada, NiveisBusca::Todos);
}

EntradaTabelaSimbolos* SemanticoHelper::buscarDeclaracaoNivelAtual(EntradaTabelaSimbolos* entrada) const {
    return declaracaoMaisInterna(entrada, NiveisBusca::SoAtual);
}

EntradaTabelaSimbolos* SemanticoHelper::buscarDeclaracaoObrigatoria(EntradaTabelaSimbolos* entrada) {
    EntradaTabelaSimbolos* declaracao = buscarDeclaracao(entrada);
    if (declaracao) return declaracao;
    erroNaoDeclarado(entrada);
}

void SemanticoHelper::erroNaoDeclarado(const EntradaTabelaSimbolos* entrada) {
    const EntradaTabelaSimbolos* dono = donoAtual();
    erro(textoMensagem(mensagensCompilacao::NAO_DECLARADO_NO_ESCOPO,
                       {entrada->nome, (dono ? dono->nome : std::string())}));
}

EntradaTabelaSimbolos* SemanticoHelper::declararIdentificador(EntradaTabelaSimbolos* entrada) {
    EntradaTabelaSimbolos* dono = donoAtual();
    auto jaDeclarado = [&](EntradaTabelaSimbolos* declaracao) -> EntradaTabelaSimbolos* {
        if (dono->pendente) return declaracao;
        erro(textoMensagem(mensagensCompilacao::JA_EXISTE_NO_ESCOPO, {entrada->nome, dono->nome}));
    };
    if (entrada->escopo == dono) return jaDeclarado(entrada);
    // The current owner is open: a declaration of the name in its scope is
    // among the name's open ones.
    if (entrada->visibilidade)
        for (EntradaTabelaSimbolos* declaracao : entrada->visibilidade->abertas)
            if (declaracao != entrada && declaracao->escopo == dono) return jaDeclarado(declaracao);

    if (!entrada->escopo) {
        entrada->escopo = dono;
        registrarDeclaracao(dono, entrada, entrada);
        return entrada;
    }
    EntradaTabelaSimbolos* nova = tabela->criarDeclaracao(entrada->nome);
    nova->escopo = dono;
    entrada->declaracoes.push_back(nova);
    nova->ordemDeclaracao = static_cast<int32_t>(entrada->declaracoes.size());
    registrarDeclaracao(dono, entrada, nova);
    return nova;
}

void SemanticoHelper::atribuirDonoAtual(EntradaTabelaSimbolos* entrada) {
    EntradaTabelaSimbolos* dono = donoAtual();
    entrada->escopo = dono;
    registrarDeclaracao(dono, entrada, entrada);
}

void SemanticoHelper::registrarDeclaracao(EntradaTabelaSimbolos* dono, EntradaTabelaSimbolos* entrada,
                                          EntradaTabelaSimbolos* declaracao) {
    if (!dono) return;
    visibilidadeDe(dono).declaradas.emplace_back(entrada, declaracao);
    visibilidadeDe(entrada).abertas.push_back(declaracao);
}

bool SemanticoHelper::ehEscopoVisivel(const std::string& nome) const {
    const std::string procurado = paraMinusculas(nome);
    for (const auto& nivel : niveis)
        for (const EntradaTabelaSimbolos* dono : nivel)
            if (dono && paraMinusculas(dono->nome) == procurado) return true;
    return false;
}

int32_t SemanticoHelper::reservarCelulas(int32_t& proximoEndereco, const Tipo* tipo) {
    return reservarCelulas(proximoEndereco, tipo ? tipo->quantidadePosicoes() : 0);
}

int32_t SemanticoHelper::reservarCelulas(int32_t& proximoEndereco, int64_t celulas) {
    const int32_t deslocamento = proximoEndereco;
    if (int64_t{proximoEndereco} + celulas > MAXIMO_DESLOCAMENTO)
        erro(deUtf8(mensagensCompilacao::VARIAVEIS_EXCEDEM_MEMORIA));
    proximoEndereco += static_cast<int32_t>(celulas);
    return deslocamento;
}

void SemanticoHelper::verificarVariaveisCabemNaMaquina(int32_t proximoEndereco) {
    verificarBlocoCabeNaMaquina(proximoEndereco, false);
}

void SemanticoHelper::verificarCelulasOcultasCabemNaMaquina(int32_t proximoEndereco) {
    verificarBlocoCabeNaMaquina(proximoEndereco, true);
}

void SemanticoHelper::verificarBlocoCabeNaMaquina(int32_t proximoEndereco, bool comOcultas) {
    const auto mebibytes = [](int64_t palavras) { return std::to_string(palavras / PALAVRAS_POR_MIB); };
    if (subprogramaDoQuadro) {
        // The caller pushes the parameters; the frame follows them.
        if (int64_t{proximoEndereco} + subprogramaDoQuadro->tamanhoParametros() > MAXIMO_PALAVRAS_QUADRO)
            erro(textoMensagem(mensagensCompilacao::QUADRO_EXCEDE_PILHA,
                               {subprogramaDoQuadro->nome, mebibytes(MAXIMO_PALAVRAS_QUADRO)}));
        return;
    }
    if (!comOcultas && proximoEndereco > MAXIMO_PALAVRAS_GLOBAIS)
        erro(textoMensagem(mensagensCompilacao::GLOBAIS_EXCEDEM_MEMORIA, {mebibytes(MAXIMO_PALAVRAS_GLOBAIS)}));
    if (proximoEndereco > MAXIMO_PALAVRAS_GLOBAIS_COM_OCULTAS)
        erro(textoMensagem(mensagensCompilacao::GLOBAIS_E_OCULTAS_EXCEDEM_MEMORIA,
                           {mebibytes(MAXIMO_PALAVRAS_GLOBAIS_COM_OCULTAS)}));
}

// --- errors

void SemanticoHelper::erro(const std::string& texto) {
    ultimoErro = {FaseCompilacao::Semantica, {}, linhaAtual, texto, {}, {}};
    throw ExecaoSemantico();
}

// --- pending jumps

void SemanticoHelper::remendarGrupo(std::vector<int32_t>& pilha, int32_t alvo) {
    while (!pilha.empty()) {
        const int32_t posicao = pilha.back();
        pilha.pop_back();
        if (posicao == SEPARADOR_GRUPO) return;
        gerador->alterarPalavra(posicao, alvo);
    }
}

void SemanticoHelper::remendarDesvios(int32_t alvo) { remendarGrupo(desviosCase, alvo); }

void SemanticoHelper::remendarLimpezasCase() {
    int32_t copiasRestantes = 0;
    while (!limpezasCase.empty()) {
        const LimpezaCase limpeza = limpezasCase.back();
        limpezasCase.pop_back();
        if (limpeza.posicao == SEPARADOR_GRUPO) return;
        gerador->alterarPalavra(limpeza.posicao, copiasRestantes);
        copiasAlternativas[static_cast<size_t>(limpeza.alternativa)] = copiasRestantes;
        copiasRestantes += limpeza.testes;
    }
}

void SemanticoHelper::abrirLaco() {
    desviosBreak.push_back(SEPARADOR_GRUPO);
    desviosContinue.push_back(SEPARADOR_GRUPO);
    alternativasAntesLacos.push_back(alternativasAbertas.size());
}

void SemanticoHelper::abrirCase() {
    desviosCase.push_back(SEPARADOR_GRUPO);
    limpezasCase.push_back(LimpezaCase{});
}

void SemanticoHelper::abrirAlternativaCase() {
    alternativasAbertas.push_back(static_cast<int32_t>(copiasAlternativas.size()));
    copiasAlternativas.push_back(0);
    abrirCorpoSemEntrada();
}

void SemanticoHelper::registrarFimAlternativaCase(int32_t posicaoLimpeza, int32_t testes, int32_t posicaoDesvio) {
    fecharCorpoSemEntrada();
    limpezasCase.push_back({posicaoLimpeza, testes, alternativasAbertas.back()});
    alternativasAbertas.pop_back();
    desviosCase.push_back(posicaoDesvio);
}

void SemanticoHelper::emitirLimpezaSaida(std::vector<int32_t> alternativas) {
    if (alternativas.empty()) return;
    saidasCase.push_back({gerador->getEnderecoAtual() + 1, std::move(alternativas)});
    gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 0);
}

void SemanticoHelper::emitirDesvioPendente(DesvioPendente desvio) {
    // break and continue leave the alternatives opened inside their loop;
    // exit leaves every one (a subprogram's body lies inside no statement).
    size_t primeira = 0;
    if (desvio != DesvioPendente::Exit && !alternativasAntesLacos.empty()) primeira = alternativasAntesLacos.back();
    emitirLimpezaSaida({alternativasAbertas.begin() + static_cast<std::ptrdiff_t>(primeira), alternativasAbertas.end()});
    registrarDesvioPendente(desvio, gerador->getEnderecoAtual() + 1);
    gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
}

void SemanticoHelper::emitirGoto(RotuloInstrucaoLabel& rotulo) {
    if (!alternativasAbertas.empty()) {
        rotulo.saidas.push_back({gerador->getEnderecoAtual() + 1, alternativasAbertas});
        gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 0);
    }
    if (rotulo.endereco >= 0)
        verificarEntradaCorpo(rotulo, corpoSemEntrada, linhaAtual);
    else
        rotulo.gotosAnteriores.push_back({linhaAtual, corpoSemEntrada});
    rotulo.adicionarPendente(gerador->getEnderecoAtual() + 1, linhaAtual);
    gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
}

void SemanticoHelper::posicionarRotulo(RotuloInstrucaoLabel& rotulo) {
    rotulo.endereco = gerador->getEnderecoAtual();
    rotulo.alternativas = alternativasAbertas;
    rotulo.corpo = corpoSemEntrada;
    for (const RotuloInstrucaoLabel::GotoAnterior& anterior : rotulo.gotosAnteriores)
        verificarEntradaCorpo(rotulo, anterior.corpo, anterior.linha);
    rotulo.gotosAnteriores.clear();
}

void SemanticoHelper::abrirCorpoSemEntrada() {
    corposEnvolventes.push_back(corpoSemEntrada);
    corpoSemEntrada = static_cast<int32_t>(corposEnvolventes.size()) - 1;
}

void SemanticoHelper::fecharCorpoSemEntrada() {
    corpoSemEntrada = corposEnvolventes[static_cast<size_t>(corpoSemEntrada)];
}

void SemanticoHelper::verificarEntradaCorpo(const RotuloInstrucaoLabel& rotulo, int32_t corpoGoto,
                                            int32_t linhaGoto) {
    // The GOTO may jump out of bodies, never into one: the label's body must
    // be the GOTO's or one around it.
    int32_t corpo = corpoGoto;
    while (corpo != rotulo.corpo && corpo != 0) corpo = corposEnvolventes[static_cast<size_t>(corpo)];
    if (corpo == rotulo.corpo) return;
    linhaAtual = linhaGoto;
    erro(textoMensagem(mensagensCompilacao::ROTULO_DENTRO_COMANDO, {rotulo.nome}));
}

void SemanticoHelper::registrarDesvioPendente(DesvioPendente desvio, int32_t posicao) {
    switch (desvio) {
        case DesvioPendente::Break: desviosBreak.push_back(posicao); return;
        case DesvioPendente::Continue: desviosContinue.push_back(posicao); return;
        case DesvioPendente::Exit: desviosExit.push_back(posicao); return;
    }
}

const std::vector<int32_t>& SemanticoHelper::desviosPendentes(DesvioPendente desvio) const {
    switch (desvio) {
        case DesvioPendente::Break: return desviosBreak;
        case DesvioPendente::Continue: return desviosContinue;
        case DesvioPendente::Exit: break;
    }
    return desviosExit;
}

void SemanticoHelper::remendarDesviosBreak(int32_t alvo) {
    remendarGrupo(desviosBreak, alvo);
    if (!alternativasAntesLacos.empty()) alternativasAntesLacos.pop_back();
}

void SemanticoHelper::remendarDesviosContinue(int32_t alvo) { remendarGrupo(desviosContinue, alvo); }

void SemanticoHelper::remendarTodosDesvios(int32_t alvo) {
    for (int32_t posicao : desviosExit) gerador->alterarPalavra(posicao, alvo);
    desviosExit.clear();
}

void SemanticoHelper::remendarRotulos(RotulosBloco& rotulos) {
    for (RotuloInstrucaoLabel& rotulo : rotulos.lista()) {
        if (rotulo.endereco < 0) {
            if (!rotulo.getPendentes().empty()) {
                linhaAtual = rotulo.linhaPrimeiroGoto;
                erro(textoMensagem(mensagensCompilacao::ROTULO_SEM_COMANDO, {rotulo.nome}));
            }
            continue;
        }
        for (int32_t posicao : rotulo.getPendentes()) gerador->alterarPalavra(posicao, rotulo.endereco);
        // A GOTO leaves the alternatives open around it but not around the label.
        for (SaidaAlternativasCase& saida : rotulo.saidas) {
            const auto [fimComum, ignorado] = std::mismatch(saida.alternativas.begin(), saida.alternativas.end(),
                                                            rotulo.alternativas.begin(), rotulo.alternativas.end());
            saida.alternativas.erase(saida.alternativas.begin(), fimComum);
            saidasCase.push_back(std::move(saida));
        }
        rotulo.saidas.clear();
    }
    for (const SaidaAlternativasCase& saida : saidasCase) {
        int32_t copias = 0;
        for (int32_t alternativa : saida.alternativas) copias += copiasAlternativas[static_cast<size_t>(alternativa)];
        gerador->alterarPalavra(saida.posicao, copias);
    }
    saidasCase.clear();
    if (alternativasAbertas.empty()) copiasAlternativas.clear();
    if (corpoSemEntrada == 0) corposEnvolventes.assign(1, 0);
}

// --- call records

std::vector<SemanticoHelper::DeslocamentoChamadaFuncaoVO>::const_iterator SemanticoHelper::primeiraChamadaDesde(
    int32_t posicao) const {
    // Mostly the position lies past the last call: no search.
    if (chamadas.empty() || chamadas.back().posicao < posicao) return chamadas.end();
    return std::lower_bound(chamadas.begin(), chamadas.end(), posicao, menorPosicao);
}

void SemanticoHelper::descartarChamadasDesde(int32_t inicio) {
    chamadas.erase(primeiraChamadaDesde(inicio), chamadas.end());
}

void SemanticoHelper::registrarChamada(EntradaTabelaSimbolos* subprograma, int32_t posicao) {
    // Records at or beyond the end of the code belong to code that was cut
    // off; they can only be left over from a cut made behind our back.
    descartarChamadasDesde(gerador->getEnderecoAtual());
    // Mostly a call comes after every recorded one.
    if (chamadas.empty() || chamadas.back().posicao <= posicao) {
        chamadas.push_back(DeslocamentoChamadaFuncaoVO{subprograma, posicao});
        return;
    }
    auto onde = std::upper_bound(chamadas.begin(), chamadas.end(), posicao,
                                 [](int32_t p, const DeslocamentoChamadaFuncaoVO& c) { return p < c.posicao; });
    chamadas.insert(onde, DeslocamentoChamadaFuncaoVO{subprograma, posicao});
}

void SemanticoHelper::copiarRegistroChamada(int32_t origem, int32_t destino) {
    auto fim = std::upper_bound(chamadas.begin(), chamadas.end(), origem,
                                [](int32_t p, const DeslocamentoChamadaFuncaoVO& c) { return p < c.posicao; });
    if (fim == chamadas.begin() || std::prev(fim)->posicao != origem) return;
    registrarChamada(std::prev(fim)->subprograma, destino);
}

bool SemanticoHelper::codigoEhSoCarga(int32_t inicio, CodigoInstrucao instrucao, int32_t operando) const {
    if (inicio < 0 || gerador->getEnderecoAtual() != inicio + 2 || gerador->getInicioUltimaInstrucao() != inicio)
        return false;
    const PalavrasCodigo& palavras = gerador->palavrasCodigo();
    return palavras[inicio] == paraPalavra(instrucao) && palavras[inicio + 1] == operando &&
           (chamadas.empty() || chamadas.back().posicao < inicio);
}

void SemanticoHelper::truncarCodigo(int32_t n) {
    gerador->truncar(n);
    descartarChamadasDesde(gerador->getEnderecoAtual());
}

void SemanticoHelper::descartarUltimaInstrucao() {
    gerador->descartarUltimaInstrucao();
    descartarChamadasDesde(gerador->getEnderecoAtual());
}

SemanticoHelper::TrechoCodigo SemanticoHelper::copiarTrecho(int32_t inicio, int32_t fim) const {
    TrechoCodigo trecho;
    copiarTrechoEm(trecho, inicio, fim);
    return trecho;
}

void SemanticoHelper::copiarTrechoEm(TrechoCodigo& trecho, int32_t inicio, int32_t fim) const {
    inicio = std::max(inicio, 0);
    fim = std::min(fim, gerador->getEnderecoAtual());
    trecho.origem = inicio;
    copiarTrechoCodigo(gerador->palavrasCodigo(), inicio, fim, trecho.palavras);
    gerador->getLinhasCodigo().copiarEm(trecho.linhas, inicio, fim);
    trecho.chamadas.clear();
    for (auto c = primeiraChamadaDesde(inicio); c != chamadas.end() && c->posicao < fim; ++c)
        trecho.chamadas.push_back({c->subprograma, c->posicao - inicio});
}

SemanticoHelper::TrechoCodigo SemanticoHelper::retirarTrecho(int32_t inicio) {
    TrechoCodigo trecho = copiarTrecho(inicio, gerador->getEnderecoAtual());
    truncarCodigo(inicio);
    return trecho;
}

void SemanticoHelper::emitirTrecho(const TrechoCodigo& trecho, int32_t de, int32_t ate) {
    const int32_t tamanho = static_cast<int32_t>(trecho.palavras.size());
    de = std::clamp(de, 0, tamanho);
    ate = std::clamp(ate, de, tamanho);
    const int32_t destino = gerador->getEnderecoAtual();
    const std::span<const int32_t> palavras(trecho.palavras);
    gerador->emitirCodigo(palavras.subspan(static_cast<std::size_t>(de), static_cast<std::size_t>(ate - de)),
                          trecho.linhas, de);
    auto primeira = std::lower_bound(trecho.chamadas.begin(), trecho.chamadas.end(), de, menorPosicao);
    for (auto c = primeira; c != trecho.chamadas.end() && c->posicao < ate; ++c)
        registrarChamada(c->subprograma, destino + c->posicao - de);
    relocarDesvios(*gerador, destino, ate - de, trecho.origem + de);
}

void SemanticoHelper::emitirTrecho(const TrechoCodigo& trecho) {
    emitirTrecho(trecho, 0, static_cast<int32_t>(trecho.palavras.size()));
}

void SemanticoHelper::reemitirTrecho(int32_t inicio, int32_t fim) {
    // Every FOR copies its variable's and limit's code three times: one
    // buffer serves all the copies.
    copiarTrechoEm(copiaReemitida, inicio, fim);
    emitirTrecho(copiaReemitida);
}

void SemanticoHelper::remendarChamadas() {
    const int32_t tamanho = gerador->getEnderecoAtual();
    // A call takes the address in its second operand; a subprogram used as
    // a value (procedural assignment, @) is a CONST load of it.
    for (const DeslocamentoChamadaFuncaoVO& chamada : chamadas) {
        if (chamada.posicao < 0) continue;
        const int32_t codigo = chamada.posicao < tamanho ? gerador->getPalavra(chamada.posicao) : -1;
        if (codigo == paraPalavra(CodigoInstrucao::CALLFUNC) && chamada.posicao + 2 < tamanho)
            gerador->alterarPalavra(chamada.posicao + 2, chamada.subprograma->endereco);
        else if (codigo == paraPalavra(CodigoInstrucao::CONST) && chamada.posicao + 1 < tamanho)
            gerador->alterarPalavra(chamada.posicao + 1, chamada.subprograma->endereco);
    }
}

// --- predefined identifiers

void SemanticoHelper::definePredefinidos(ServicosPredefinidos* servicos) {
    servicosPredefinidos = servicos ? servicos : &semPredefinidos();
}

ExpressaoVO SemanticoHelper::analisaChamadaPredefinida(EntradaTabelaSimbolos* entrada, TemArgumentos temArgumentos,
                                                       ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco) {
    return servicosPredefinidos->verificarChamadaPredefinida(*this, entrada, temArgumentos, valorEsperado,
                                                             dentroDeLaco);
}

ArgumentosChamada SemanticoHelper::analisaArgumentos(EntradaTabelaSimbolos* simbolo, ArgumentosComoNomes comoNomes,
                                                     const UsoArgumento& uso) {
    return analisador->analisaArgumentos(simbolo, nullptr, comoNomes, uso);
}

// --- types named before their definition

TipoDefinido* SemanticoHelper::criarTipoDefinido(EntradaTabelaSimbolos* entrada) {
    criouTipoDefinido = true;
    return new TipoDefinido(entrada);
}

namespace {

// The pointer type a placeholder's name stands for, through names that name
// other names; null when the chain reaches no pointer.
Tipo* ponteiroNomeado(const Tipo* tipo) {
    for (int32_t passos = 0; passos < MAXIMO_NOMES_ENCADEADOS && ehTipoDefinido(tipo); ++passos) {
        const EntradaTabelaSimbolos* entrada = comoTipoDefinido(tipo)->getEntrada();
        Tipo* nomeado = entrada ? entrada->tipo : nullptr;
        if (ehTipoPonteiro(nomeado)) return nomeado;
        tipo = nomeado;
    }
    return nullptr;
}

}  // namespace

bool SemanticoHelper::ehTipoPonteiroIndireto(const Tipo* tipo) const {
    return ehTipoPonteiro(tipo) || ponteiroNomeado(tipo) != nullptr;
}

Tipo* SemanticoHelper::ponteiroAindaPendente(Tipo* tipo) const {
    const TipoDefinido* placeholder = comoTipoDefinido(tipo);
    if (!placeholder) return tipo;
    // Only a name visible here and still pending: a name not declared (or
    // declared in another scope) stays unknown.
    const EntradaTabelaSimbolos* declaracao = buscarDeclaracao(placeholder->getEntrada());
    if (!declaracao || !declaracao->pendente) return tipo;
    if (ehTipoPonteiro(declaracao->tipo)) return declaracao->tipo;
    Tipo* ponteiro = ponteiroNomeado(declaracao->tipo);
    return ponteiro ? ponteiro : tipo;
}

void SemanticoHelper::resolverDeclaracoesPosterioresTipo() {
    auto& lista = declaracoesPosterioresTipo;
    // Rounds in a row that put a record back because its target was still
    // pending; once every remaining record has gone round, none can be
    // resolved any more.
    size_t semProgresso = 0;
    // A queue: a chain of pointers each to the next name goes round once
    // per link, and each round must not cost more than a step per record.
    // The target's declaration is looked up once, on the first round.
    struct Pendente {
        DadosDeclaracaoPosteriorTipo dados;
        EntradaTabelaSimbolos* resolvido;
    };
    std::deque<Pendente> fila;
    for (const DadosDeclaracaoPosteriorTipo& dados : lista) fila.push_back({dados, nullptr});
    lista.clear();
    while (!fila.empty()) {
        if (semProgresso >= fila.size())
            erro(textoMensagem(mensagensCompilacao::TIPO_INCOMPLETO, {fila.front().dados.declarado->nome}));
        Pendente pendente = fila.front();
        fila.pop_front();
        const DadosDeclaracaoPosteriorTipo& registro = pendente.dados;

        // A target that is not declared, or declares no type, is reported
        // where the pointer names it, not where the type section ends.
        if (!pendente.resolvido) {
            pendente.resolvido = buscarDeclaracao(registro.alvo);
            if (!pendente.resolvido) {
                linhaAtual = registro.linha;
                erroNaoDeclarado(registro.alvo);
            }
        }
        EntradaTabelaSimbolos* resolvido = pendente.resolvido;
        if (resolvido->pendente) {
            fila.push_back(pendente);
            ++semProgresso;
            continue;
        }
        semProgresso = 0;
        if (!resolvido->nomeTipo) {
            linhaAtual = registro.linha;
            erro(textoMensagem(mensagensCompilacao::NAO_EH_TIPO_DEFINIDO, {resolvido->nome}));
        }

        EntradaTabelaSimbolos* declarado = registro.declarado;
        declarado->pendente = false;
        if (ehTipoDefinido(declarado->tipo)) {
            declarado->tipo = resolvido->tipo;
            continue;
        }
        // The decorators from the top down to the one whose element is the
        // placeholder; that one takes the resolved type, and every decorator
        // above it learns again whether it is still incomplete.
        std::vector<TipoDecorador*> cadeia;
        for (TipoDecorador* d = comoTipoDecorador(declarado->tipo); d; d = comoTipoDecorador(d->tipoElemento())) {
            cadeia.push_back(d);
            if (ehTipoDefinido(d->tipoElemento())) break;
        }
        if (cadeia.empty() || !ehTipoDefinido(cadeia.back()->tipoElemento())) continue;
        cadeia.back()->setTipoElemento(resolvido->tipo);
        for (size_t i = cadeia.size() - 1; i-- > 0;) cadeia[i]->acompanharElemento();
        if (declarado->tipo->getProfundidade() > MAXIMO_NIVEIS_TIPO) {
            linhaAtual = registro.linha;
            erro(deUtf8(mensagensCompilacao::TIPO_FUNDO_DEMAIS));
        }
    }
}

// Every owner named `nomeEscopo` is that name's table entry or one of its
// declarations, and every declaration is recorded with its owner; the table
// order is the name entry's position, then the place among its declarations.
std::vector<EntradaTabelaSimbolos*> SemanticoHelper::entradasDoEscopo(const std::string& nomeEscopo,
                                                                      SoComIncompleta soComIncompleta) const {
    EntradaTabelaSimbolos* nome = tabela->buscarEntrada(nomeEscopo);
    if (!nome) return {};
    struct Achada {
        int32_t posicaoNome;
        int32_t ordem;
        EntradaTabelaSimbolos* entrada;
    };
    std::vector<Achada> achadas;
    auto examinarDono = [&](EntradaTabelaSimbolos* dono) {
        if (dono->funcao) achadas.push_back({nome->indice, dono->ordemDeclaracao, dono});
        if (!dono->visibilidade) return;
        for (const auto& [nomeDeclarado, declaracao] : dono->visibilidade->declaradas)
            if (declaracao->variavel && declaracao->escopo == dono)
                achadas.push_back({nomeDeclarado->indice, declaracao->ordemDeclaracao, declaracao});
    };
    examinarDono(nome);
    for (EntradaTabelaSimbolos* declaracao : nome->declaracoes) examinarDono(declaracao);
    if (soComIncompleta == SoComIncompleta::Sim &&
        std::none_of(achadas.begin(), achadas.end(), [](const Achada& achada) { return ehIncompleta(achada.entrada); }))
        return {};
    std::sort(achadas.begin(), achadas.end(), [](const Achada& a, const Achada& b) {
        return a.posicaoNome != b.posicaoNome ? a.posicaoNome < b.posicaoNome : a.ordem < b.ordem;
    });
    std::vector<EntradaTabelaSimbolos*> entradas;
    for (const Achada& achada : achadas)
        if (entradas.empty() || entradas.back() != achada.entrada) entradas.push_back(achada.entrada);
    return TabelaSimbolos::ordenarPorNomeDecrescente(std::move(entradas));
}

void SemanticoHelper::verificarTiposIncompletos() {
    // Only a placeholder makes a type incomplete.
    if (!criouTipoDefinido) return;
    const EntradaTabelaSimbolos* dono = donoAtual();
    if (!dono) return;
    // The order only picks which incomplete entry is reported.
    std::vector<EntradaTabelaSimbolos*> entradas = entradasDoEscopo(dono->nome, SoComIncompleta::Sim);
    std::stable_sort(
        entradas.begin(), entradas.end(),
        [](const EntradaTabelaSimbolos* a, const EntradaTabelaSimbolos* b) { return a->linha < b->linha; });
    for (const EntradaTabelaSimbolos* entrada : entradas) {
        if (!ehIncompleta(entrada)) continue;
        // Only variables reach here incomplete (a heading's parameters are
        // looked at where they are written); an entry without its line keeps
        // the line the walker stands on, the end of the declarations.
        if (entrada->linha > 0) linhaAtual = entrada->linha;
        verificarTipoEncontrado(entrada->tipo);
    }
}

void SemanticoHelper::verificarTipoEncontrado(const Tipo* tipo) {
    if (tipo && tipo->ehIncompleto())
        erro(textoMensagem(mensagensCompilacao::DECLARACAO_TIPO_NAO_ENCONTRADA, {nomeTipoIncompleto(tipo)}));
}

}  // namespace tabulix
