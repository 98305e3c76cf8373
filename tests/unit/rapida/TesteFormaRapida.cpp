// The fast form against the reference step: every program runs twice, once
// on the fast form and once on the reference loop alone, and the two runs
// must leave the same output, the same whole static memory, the same
// registers and the same error (message, line and pc). The programs are the
// fixtures and examples, generated programs from fixed seeds (straight-line
// code and loops, with division by zero, indexes out of range and the memory
// cap among their ends) and hand-assembled code for what the compiler does
// not emit (writes into the code, dangling reads above the stack).
#include "unit/rapida/ComparacaoFormas.h"
#include "unit/vm/MaquinaTeste.h"

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "vm/Interpretador.h"
#include "vm/RelogioMaquina.h"
#include "vm/TraducaoRapida.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <deque>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

namespace tabulix {

void PrintTo(TipoOperacao tipo, std::ostream* saida) {
    static constexpr const char* NOMES[] = {
#define TABULIX_OPERACAO(nome) #nome,
        TABULIX_OPERACOES_RAPIDAS(TABULIX_OPERACAO)
#undef TABULIX_OPERACAO
    };
    const auto indice = static_cast<size_t>(tipo);
    if (indice < std::size(NOMES))
        *saida << NOMES[indice];
    else
        *saida << "operação " << indice;
}

}  // namespace tabulix

namespace tabulix::teste {
namespace {

class RelogioFixo final : public RelogioMaquina {
public:
    DataHoraLocal agora() override { return {2025, 3, 14, 5, 15, 9, 26}; }
};

// The first differing word of two memories, for the failure report.
std::string primeiraDiferenca(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    if (a.size() != b.size()) return "tamanhos " + std::to_string(a.size()) + " e " + std::to_string(b.size());
    const auto par = std::mismatch(a.begin(), a.end(), b.begin());
    if (par.first == a.end()) return "";
    return "palavra " + std::to_string(par.first - a.begin()) + ": " + std::to_string(*par.first) + " e " +
           std::to_string(*par.second);
}

}  // namespace

// Runs the code to its end: whole, or from its start in slices while it goes on.
ResultadoRun roda(const std::vector<int32_t>& codigo, const std::string& caminho, FormaExecucao forma,
                  const Ambiente& ambiente, const Fatia& fatia) {
    limpaEstadoExecucao();
    FrenteMemoria frente;
    frente.digitar(ambiente.entrada);
    Console console(frente);
    RelogioFixo relogio;
    std::string caminhoRun = caminho;
    if (!ambiente.pasta.empty()) {
        fs::remove_all(ambiente.pasta);
        fs::copy(fs::path(caminho).parent_path(), ambiente.pasta, fs::copy_options::recursive);
        caminhoRun = (ambiente.pasta / fs::path(caminho).filename()).string();
    }
    SistemaArquivosDisco disco(ambiente.pasta.string());
    Interpretador maquina(codigo, caminhoRun);
    maquina.defineSistemaArquivos(disco);
    maquina.defineConsole(console);
    maquina.defineRelogio(relogio);
    maquina.defineSementeAleatoria(2024);
    maquina.defineParametros(ambiente.parametros);
    maquina.defineLimiteMemoria(ambiente.limiteMiB);
    maquina.defineFormaExecucao(forma);
    ResultadoRun r;
    if (!fatia) maquina.executa();
    if (fatia) maquina.inicia();
    while (fatia && execucao.estadoExecucao.load()) {
        // A deep recursion stops millions of times: past the first stops,
        // one slice that stops nowhere finishes the run.
        if (r.paradas.size() < MAXIMO_PARADAS)
            fatia(maquina);
        else
            maquina.executaAteLinhaMarcada({});
        if (execucao.estadoExecucao.load())
            r.paradas.push_back({maquina.getLinhaAtual(), maquina.getPc(), maquina.getSp(), maquina.getFp()});
    }
    r.saida = frente.textoSaida();
    r.erro = Interpretador::getErro();
    r.mensagem = cp1252ParaUtf8(Interpretador::getMensagemErro());
    r.linha = maquina.getLinhaAtual();
    r.pc = maquina.getPc();
    r.sp = maquina.getSp();
    r.fp = maquina.getFp();
    const auto memoria = maquina.getMemoriaEstatica();
    r.memoria.assign(memoria.begin(), memoria.end());
    maquina.getMemoriaDinamica().visitaPalavras([&r](int32_t palavra) { r.heap.push_back(palavra); });
    r.heapEmUso = maquina.getMemoriaDinamica().palavrasEmUso();
    r.quedas = maquina.getQuedasFormaRapida();
    limpaEstadoExecucao();
    if (!ambiente.pasta.empty()) fs::remove_all(ambiente.pasta);
    return r;
}

void comparaRuns(const ResultadoRun& rapida, const ResultadoRun& referencia) {
    EXPECT_EQ(rapida.paradas, referencia.paradas);
    EXPECT_EQ(rapida.saida, referencia.saida);
    EXPECT_EQ(rapida.erro, referencia.erro);
    EXPECT_EQ(rapida.mensagem, referencia.mensagem);
    EXPECT_EQ(rapida.linha, referencia.linha);
    EXPECT_EQ(rapida.pc, referencia.pc);
    EXPECT_EQ(rapida.sp, referencia.sp);
    EXPECT_EQ(rapida.fp, referencia.fp);
    EXPECT_EQ(primeiraDiferenca(rapida.memoria, referencia.memoria), "");
    EXPECT_EQ(primeiraDiferenca(rapida.heap, referencia.heap), "");
    EXPECT_EQ(rapida.heapEmUso, referencia.heapEmUso);
}

// Runs the code both ways and compares everything; returns the reference run.
ResultadoRun comparaFormas(const std::vector<int32_t>& codigo, const std::string& caminho,
                           const Ambiente& ambiente) {
    const ResultadoRun referencia = roda(codigo, caminho, FormaExecucao::REFERENCIA, ambiente);
    comparaRuns(roda(codigo, caminho, FormaExecucao::RAPIDA, ambiente), referencia);
    return referencia;
}

// The addresses of the LINHA instructions, every `passo`-th one marked.
std::vector<uint8_t> marcaLinhas(const std::vector<int32_t>& codigo, int passo) {
    std::vector<uint8_t> marcas(codigo.size());
    int contagem = 0;
    for (size_t pc = 0; pc < codigo.size(); pc += static_cast<size_t>(palavrasDaInstrucao(codigo, pc)))
        if (codigo[pc] == paraPalavra(CodigoInstrucao::LINHA) && contagem++ % passo == 0) marcas[pc] = 1;
    return marcas;
}

// A run in slices to marked lines stops at the same lines with the same
// state on both forms; with every line marked, where a step to the next line
// stops.
void comparaFatiasPorLinha(const std::vector<int32_t>& codigo, const std::string& caminho,
                           const std::function<void(size_t, const std::vector<uint8_t>&)>& confere) {
    const std::vector<uint8_t> todas = marcaLinhas(codigo, 1);
    for (size_t pc = 0; pc < todas.size(); ++pc) {
        if (todas[pc] == 0) continue;
        std::vector<uint8_t> marcas(codigo.size());
        marcas[pc] = 1;
        SCOPED_TRACE("LINHA " + std::to_string(codigo[pc + 1]) + " marcada");
        if (confere) confere(pc, marcas);
        const Fatia fatia = [&](Interpretador& m) { m.executaAteLinhaMarcada(marcas); };
        const ResultadoRun referencia = roda(codigo, caminho, FormaExecucao::REFERENCIA, {}, fatia);
        comparaRuns(roda(codigo, caminho, FormaExecucao::RAPIDA, {}, fatia), referencia);
        EXPECT_FALSE(referencia.paradas.empty());
    }
}

void comparaFatias(const std::vector<int32_t>& codigo, const std::string& caminho, Ambiente ambiente) {
    // A small memory keeps the recursions without end (and the deep ones) short.
    ambiente.limiteMiB = std::min<uint32_t>(ambiente.limiteMiB, LIMITE_MIB_FATIAS);
    const ResultadoRun passos = roda(codigo, caminho, FormaExecucao::REFERENCIA, ambiente,
                                     [](Interpretador& m) { m.executaAteProximaLinha(); });
    for (int passo : {1, 3}) {
        SCOPED_TRACE("uma linha marcada a cada " + std::to_string(passo));
        const std::vector<uint8_t> marcas = marcaLinhas(codigo, passo);
        const Fatia fatia = [&](Interpretador& m) { m.executaAteLinhaMarcada(marcas); };
        const ResultadoRun referencia = roda(codigo, caminho, FormaExecucao::REFERENCIA, ambiente, fatia);
        comparaRuns(roda(codigo, caminho, FormaExecucao::RAPIDA, ambiente, fatia), referencia);
        if (passo == 1) comparaRuns(referencia, passos);
    }
}

std::vector<int32_t> comparaPrograma(const std::string& fonte, const std::string& caminho, bool erro) {
    const std::vector<int32_t> codigo = compila(fonte, caminho);
    EXPECT_FALSE(codigo.empty());
    if (codigo.empty()) return codigo;
    const ResultadoRun referencia = comparaFormas(codigo, caminho);
    EXPECT_EQ(referencia.erro, erro) << referencia.mensagem;
    comparaFatias(codigo, caminho);
    return codigo;
}

std::string leArquivo(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

// What compila tells of a unit that compiled.
constexpr std::string_view NAO_E_PROGRAMA = "não é um programa";

std::vector<int32_t> compila(const std::string& fonteUtf8, const std::string& caminho, std::string* mensagem) {
    Compilador compilador(&comandosPredefinidos());
    compilador.compilar(fonteParaCp1252(fonteUtf8), caminho);
    std::vector<int32_t> codigo;
    if (!compilador.possuiErro() && compilador.ehPrograma()) codigo = compilador.getGeradorCodigo()->getCodigo();
    if (mensagem != nullptr)
        *mensagem = compilador.possuiErro() ? cp1252ParaUtf8(compilador.getMensagem()) : std::string(NAO_E_PROGRAMA);
    // The compiler's tables are freed by limpar, not by its destructor.
    compilador.limpar();
    return codigo;
}

std::vector<int32_t> compilaPrograma(const fs::path& programa) {
    std::string mensagem;
    std::vector<int32_t> codigo = compila(leArquivo(programa), programa.string(), &mensagem);
    if (codigo.empty() && mensagem != NAO_E_PROGRAMA)
        ADD_FAILURE() << programa.string() << " não compila:\n" << mensagem;
    return codigo;
}

// ---------------------------------------------------------------------------
// Fixtures and examples

namespace {

// The fixture's expectations opened as a '{ esperado' comment, or empty.
std::vector<std::string> comentarioEsperado(const std::string& fonte) {
    std::vector<std::string> linhas;
    if (fonte.rfind("{ esperado", 0) != 0) return linhas;
    std::istringstream texto(fonte);
    std::string linha;
    std::getline(texto, linha);
    while (std::getline(texto, linha) && linha != "}") linhas.push_back(linha);
    return linhas;
}

// The value of a key ("chave: ") in the program's expectation comment.
std::optional<std::string> valorEsperado(const fs::path& programa, std::string_view chave) {
    for (const std::string& linha : comentarioEsperado(leArquivo(programa))) {
        const size_t inicio = linha.find_first_not_of(" \t");
        if (inicio != std::string::npos && linha.compare(inicio, chave.size(), chave) == 0)
            return linha.substr(inicio + chave.size());
    }
    return std::nullopt;
}

std::vector<std::string> linhasDe(const fs::path& caminho) {
    std::vector<std::string> linhas;
    if (!fs::exists(caminho)) return linhas;
    std::istringstream texto(leArquivo(caminho));
    for (std::string linha; std::getline(texto, linha);) linhas.push_back(linha);
    return linhas;
}

// Fixtures only compiled or listed (kvync -c, -l) need not end when run.
bool soCompilaOuLista(const fs::path& programa) {
    if (!linhasDe(fs::path(programa).replace_extension(".opcoes")).empty()) return true;
    for (const std::string& linha : comentarioEsperado(leArquivo(programa)))
        if (linha.find("opções:") != std::string::npos) return true;
    return false;
}

// kvync's exit code for a program that does not compile.
constexpr std::string_view CODIGO_ERRO_COMPILACAO = "1";

// Fixtures that expect a compile error (exit code 1) never run.
bool esperaErroDeCompilacao(const fs::path& programa) {
    if (const auto codigo = valorEsperado(programa, "código: ")) return *codigo == CODIGO_ERRO_COMPILACAO;
    const std::vector<std::string> codigo = linhasDe(fs::path(programa).replace_extension(".code"));
    return !codigo.empty() && codigo.front() == CODIGO_ERRO_COMPILACAO;
}

}  // namespace

std::vector<fs::path> programasComExpectativa() {
    std::vector<fs::path> programas;
    for (const char* raiz : {TABULIX_DIR_TESTES "/fixtures", TABULIX_DIR_TESTES "/../exemplos"}) {
        for (const auto& item : fs::recursive_directory_iterator(raiz)) {
            const fs::path& p = item.path();
            if (!item.is_regular_file() || p.extension() != ".pas") continue;
            bool temExpectativa = !comentarioEsperado(leArquivo(p)).empty();
            for (const char* ext : {".out", ".err", ".code"})
                temExpectativa = temExpectativa || fs::exists(fs::path(p).replace_extension(ext));
            if (temExpectativa && !soCompilaOuLista(p) && !esperaErroDeCompilacao(p)) programas.push_back(p);
        }
    }
    std::sort(programas.begin(), programas.end());
    return programas;
}

Ambiente ambienteDoPrograma(const fs::path& programa) {
    Ambiente ambiente;
    // Piped input arrives as lines; typed here, each line ends with Enter.
    for (const std::string& linha : linhasDe(fs::path(programa).replace_extension(".in")))
        ambiente.entrada += utf8Para850(linha) + "\r";
    ambiente.parametros = linhasDe(fs::path(programa).replace_extension(".args"));
    // The memory cap the fixture asks for, as kvync gets it.
    if (const auto memoria = valorEsperado(programa, "memória: "))
        ambiente.limiteMiB = static_cast<uint32_t>(std::stoul(*memoria));
    // Programs that write files work on a copy of their folder.
    ambiente.pasta = fs::temp_directory_path() / ("tabulix-rapida-" + std::to_string(::getpid()));
    return ambiente;
}

namespace {

// One test per program, so that ctest runs them side by side.
class ProgramaComExpectativa : public ::testing::TestWithParam<fs::path> {};

TEST_P(ProgramaComExpectativa, TerminaIgualANaReferencia) {
    const fs::path& programa = GetParam();
    const std::vector<int32_t> codigo = compilaPrograma(programa);
    if (codigo.empty()) {
        if (!HasFailure()) GTEST_SKIP() << "uma unidade: compilá-la não executa nada";
        return;
    }
    const Ambiente ambiente = ambienteDoPrograma(programa);
    comparaFormas(codigo, programa.string(), ambiente);
    comparaFatias(codigo, programa.string(), ambiente);
}

}  // namespace

int operacoesDoTipo(const std::vector<int32_t>& codigo, TipoOperacao tipo) {
    const TraducaoRapida traducao(codigo);
    return static_cast<int>(std::ranges::count(traducao.getOperacoes(), tipo, &OperacaoRapida::tipo));
}

std::string nomeDoPrograma(const ::testing::TestParamInfo<fs::path>& info) {
    std::string nome = fs::relative(info.param, TABULIX_DIR_TESTES "/..").replace_extension().string();
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

namespace {

INSTANTIATE_TEST_SUITE_P(FixturesEExemplos, ProgramaComExpectativa, ::testing::ValuesIn(programasComExpectativa()),
                         nomeDoPrograma);

TEST(FormaRapida, FixturesEExemplosSaoEncontrados) {
    // The fixtures hold many programs that run; none of them skipped silently.
    EXPECT_GT(programasComExpectativa().size(), 25u);
}

// ---------------------------------------------------------------------------
// Generated programs

// A random program over integer globals, an array and a recursive function,
// from a fixed seed: straight-line assignments, ifs, while and for loops,
// array reads and writes whose index may fall outside the range, div and mod
// whose divisor may be 0, and a recursion whose depth may pass the memory cap.
class GeradorProgramas {
public:
    explicit GeradorProgramas(uint32_t semente) : aleatorio(semente) {}

    std::string programa() {
        std::string texto = "program gerado;\nvar\n  a, b, c, d, e, i, j: integer;\n  v: array[1..12] of integer;\n"
                            "  w: array[-3..3] of integer;\n\n"
                            "function f(n, k: integer): integer;\nvar t: integer;\nbegin\n"
                            "  t := n mod 7 + k;\n  if n <= 0 then\n    f := t\n  else\n    f := f(n - 1, k + t) + 1;\n"
                            "end;\n\nprocedure p(var x: integer; y: integer);\nbegin\n  x := x + y * 2;\nend;\n\n"
                            "begin\n";
        texto += "  a := " + std::to_string(numero(-20, 20)) + ";\n  b := " + std::to_string(numero(-20, 20)) +
                 ";\n  c := 3;\n  d := -2;\n";
        const int comandos = numero(4, 14);
        for (int n = 0; n < comandos; ++n) texto += comando(1);
        texto += "  writeln(a, ' ', b, ' ', c, ' ', d, ' ', v[1], ' ', v[12], ' ', w[0]);\nend.\n";
        return texto;
    }

private:
    int numero(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio); }
    std::string variavel() {
        static const char* const nomes[] = {"a", "b", "d", "e"};
        return nomes[numero(0, 3)];
    }
    std::string elemento() {
        // Mostly inside the ranges, sometimes one step outside.
        if (numero(0, 1) == 0) return "v[" + indice(1, 12) + "]";
        return "w[" + indice(-3, 3) + "]";
    }
    std::string indice(int minimo, int maximo) {
        switch (numero(0, 3)) {
        case 0: return std::to_string(numero(minimo - (numero(0, 9) == 0 ? 1 : 0), maximo));
        case 1: return "i";
        case 2: return "j + " + std::to_string(numero(0, 2));
        default: return "(" + variavel() + " mod 3) + " + std::to_string(minimo + 1);
        }
    }
    std::string operando(int profundidade) {
        switch (numero(0, profundidade > 2 ? 2 : 5)) {
        case 0: return std::to_string(numero(-9, 99));
        case 1: return variavel();
        case 2: return elemento();
        case 3: return "(" + expressao(profundidade + 1) + ")";
        case 4: return "f(" + std::to_string(numero(0, 6)) + ", " + variavel() + ")";
        default: return "-" + variavel();
        }
    }
    std::string expressao(int profundidade) {
        static const char* const operadores[] = {" + ", " - ", " * ", " div ", " mod ", " and ", " or ", " xor "};
        std::string texto = operando(profundidade);
        const int termos = numero(0, 2);
        for (int n = 0; n < termos; ++n) texto += operadores[numero(0, 7)] + operando(profundidade);
        return texto;
    }
    std::string condicao() {
        static const char* const comparacoes[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        std::string texto = expressao(1) + comparacoes[numero(0, 5)] + expressao(1);
        if (numero(0, 4) == 0) texto = "not (" + texto + ")";
        return texto;
    }
    std::string recuo(int nivel) { return std::string(static_cast<size_t>(2 * nivel), ' '); }
    std::string comando(int nivel) {
        const int tipo = numero(0, nivel > 2 ? 3 : 8);
        const std::string r = recuo(nivel);
        switch (tipo) {
        case 0:
        case 1: return r + variavel() + " := " + expressao(1) + ";\n";
        case 2: return r + elemento() + " := " + expressao(1) + ";\n";
        case 3: return r + "p(" + variavel() + ", " + expressao(1) + ");\n";
        case 4: {
            // No semicolon before the else.
            std::string entao = comando(nivel + 1);
            entao.erase(entao.size() - 2, 1);
            return r + "if " + condicao() + " then\n" + entao + r + "else\n" + comando(nivel + 1);
        }
        case 5: {
            // One loop variable per nesting level, so that every loop ends.
            const std::string laco = nivel == 1 ? "i" : "j";
            const std::string sentido = numero(0, 3) == 0 ? " downto " : " to ";
            const std::string cabeca = r + "for " + laco + " := " + std::to_string(numero(-2, 3)) + sentido +
                                       std::to_string(numero(-1, 9)) + " do\n";
            // A body of one statement, or of two.
            if (numero(0, 1) == 0) return cabeca + comando(nivel + 1);
            return cabeca + r + "begin\n" + comando(nivel + 1) + comando(nivel + 1) + r + "end;\n";
        }
        case 6:
            return r + "c := " + std::to_string(numero(0, 6)) + ";\n" + r + "while c > 0 do\n" + r + "begin\n" +
                   comando(nivel + 1) + r + "  c := c - 1;\n" + r + "end;\n";
        case 7: {
            const std::string x = variavel();
            return r + x + " := " + x + " + " + expressao(1) + ";\n";
        }
        default: return r + "writeln(" + expressao(1) + ");\n";
        }
    }

    std::mt19937 aleatorio;
};

// A random program of real arithmetic: real globals, a real array whose
// index may fall outside its range, a procedure's real locals read by a
// nested function (through the static link), real constants, + - * / where
// the divisor may be 0, sqrt of values that may be negative, comparisons of
// reals, and mixed integer and real operands.
class GeradorProgramasReais {
public:
    explicit GeradorProgramasReais(uint32_t semente) : aleatorio(semente) {}

    std::string programa() {
        std::string texto =
            "program reais;\ntype\n  Ponto = record\n    a: real;\n    n: integer;\n  end;\n"
            "var\n  x, y, z: real;\n  k, i, j: integer;\n  r: array[1..6] of real;\n  w: array[1..6] of integer;\n"
            "  m: array[1..3, 0..2] of real;\n  q: Ponto;\n  v: array[1..3] of Ponto;\n\n"
            "procedure p(a: real; var b: real);\nvar t, u: real;\n"
            "  function g(c: real): real;\n  begin\n    g := t * c - u / 4.0 + a - x * r[2];\n  end;\n"
            "begin\n  t := a * 0.5 + m[2, 1];\n  u := b + " + constante() + " * q.a;\n"
            "  b := g(t) + g(" + constante() + ") * t;\n  if b > 1e6 then b := b / 1000.0;\n"
            "  if b < -1e6 then b := b / 1000.0;\nend;\n\nbegin\n";
        texto += "  x := " + constante() + ";\n  y := " + constante() + ";\n  z := 0.1;\n  k := " +
                 std::to_string(numero(-5, 5)) + ";\n  for i := 1 to 6 do\n  begin\n    r[i] := i * 0.25;\n"
                 "    w[i] := 3 * i - 8;\n  end;\n  for i := 1 to 3 do\n    for j := 0 to 2 do m[i, j] := (i - j) / 3;\n"
                 "  q.a := 1.25; q.n := 3;\n  for i := 1 to 3 do\n  begin\n    v[i].a := i / 8;\n    v[i].n := i - 2;\n"
                 "  end;\n";
        const int comandos = numero(4, 12);
        for (int n = 0; n < comandos; ++n) texto += comando(1);
        texto += "  writeln(x:0:9, ' ', y:0:9, ' ', z:0:9, ' ', r[1]:0:9, ' ', r[6]:0:9, ' ', k, ' ', m[2, 1]:0:9,\n"
                 "          ' ', q.a:0:9, ' ', v[2].a:0:9);\nend.\n";
        return texto;
    }

private:
    int numero(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio); }
    std::string constante() {
        static const char* const valores[] = {"0.1", "0.2", "0.3", "1.5", "2.0", "0.000001", "3.14159265358979",
                                              "1e-16", "123456.789", "0.5", "7.0", "0.333333333333333"};
        const std::string valor = valores[numero(0, 11)];
        return numero(0, 3) == 0 ? "(-" + valor + ")" : valor;
    }
    std::string variavel() {
        static const char* const nomes[] = {"x", "y", "z"};
        return nomes[numero(0, 2)];
    }
    std::string elemento() {
        // Mostly inside the range, sometimes one step outside.
        switch (numero(0, 9)) {
        case 0: return "r[k]";
        case 1: return "r[i]";
        case 2: return "r[" + std::to_string(numero(0, 6)) + "]";
        case 3: return "m[" + std::to_string(numero(1, 3)) + ", " + std::to_string(numero(0, 2)) + "]";
        case 4: return "m[" + std::to_string(numero(1, 3)) + ", i - 1]";
        case 5: return numero(0, 3) == 0 ? "m[k, 1]" : "m[i, j - 1]";
        case 6: return numero(0, 1) == 0 ? "q.a" : "v[" + std::to_string(numero(1, 3)) + "].a";
        case 7: return "v[i].a";
        default: return "r[" + std::to_string(numero(1, 6)) + "]";
        }
    }
    // An integer, or an integer expression, made real.
    std::string inteiro() {
        switch (numero(0, 6)) {
        case 0: return "k";
        case 1: return "w[i]";
        case 2: return "w[" + std::to_string(numero(1, 6)) + "]";
        case 3: return "(i - 1)";
        case 4: return "(k * 2 + i)";
        case 5: return numero(0, 1) == 0 ? "q.n" : "v[i].n";
        default: return "(w[" + std::to_string(numero(1, 6)) + "] mod 3)";
        }
    }
    std::string operando(int profundidade) {
        switch (numero(0, profundidade > 2 ? 2 : 7)) {
        case 0: return constante();
        case 1: return variavel();
        case 2: return elemento();
        case 3: return "(" + expressao(profundidade + 1) + ")";
        // Of a variable: the root of a negative constant is refused when compiling.
        case 4: return "sqrt(" + (numero(0, 1) == 0 ? variavel() : elemento()) + ")";
        case 5: return numero(0, 1) == 0 ? inteiro() : "-" + variavel();
        case 6: {
            static const char* const funcoes[] = {"abs(", "sqr(", "sin(", "cos(", "arctan(", "frac("};
            return funcoes[numero(0, 5)] + operando(profundidade + 1) + ")";
        }
        default: return "-" + elemento();
        }
    }
    std::string expressao(int profundidade) {
        static const char* const operadores[] = {" + ", " - ", " * ", " / "};
        std::string texto = operando(profundidade);
        const int termos = numero(0, 3);
        for (int n = 0; n < termos; ++n) texto += operadores[numero(0, 3)] + operando(profundidade);
        return texto;
    }
    std::string condicao() {
        static const char* const comparacoes[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        return expressao(1) + comparacoes[numero(0, 5)] + expressao(1);
    }
    std::string recuo(int nivel) { return std::string(static_cast<size_t>(2 * nivel), ' '); }
    // Keeps a variable's magnitude below 1e6, so that no sum overflows the fixed places.
    std::string limita(const std::string& x, const std::string& r) {
        return r + "if (" + x + " > 1e6) or (" + x + " < -1e6) then " + x + " := " + x + " / 1e7;\n";
    }
    std::string comando(int nivel) {
        const std::string r = recuo(nivel);
        switch (numero(0, nivel > 2 ? 2 : 6)) {
        case 0:
        case 1: {
            const std::string x = variavel();
            return r + x + " := " + expressao(1) + ";\n" + limita(x, r);
        }
        case 2: {
            const std::string e = elemento();
            return r + e + " := " + expressao(1) + ";\n" + limita(e, r);
        }
        case 3: {
            // No semicolon before the else.
            std::string entao = comando(nivel + 1);
            entao.erase(entao.size() - 2, 1);
            entao = r + "begin\n" + entao + r + "end\n";
            return r + "if " + condicao() + " then\n" + entao + r + "else\n" + comando(nivel + 1);
        }
        case 4: {
            // One loop variable per nesting level, so that every loop ends.
            const std::string laco = nivel == 1 ? "i" : "j";
            return r + "for " + laco + " := 1 to " + std::to_string(numero(1, 6)) + " do\n" + r + "begin\n" +
                   comando(nivel + 1) + comando(nivel + 1) + r + "end;\n";
        }
        case 5: return r + "p(" + expressao(1) + ", " + variavel() + ");\n";
        default: return r + "writeln(" + expressao(1) + ":0:9);\n";
        }
    }

    std::mt19937 aleatorio;
};

TEST(FormaRapida, ProgramasDeReaisGeradosTerminamIgualANaReferencia) {
    comparaProgramasGerados<GeradorProgramasReais>("/tmp/reais.pas", 30);
}

TEST(FormaRapida, ProgramasGeradosTerminamIgualANaReferencia) {
    comparaProgramasGerados<GeradorProgramas>("/tmp/gerado.pas", 30);
}

// A recursion without end on a memory of 1 MiB: both forms stop with the
// stack's overflow at the same instruction.
void comparaEstouroDePilha(const std::string& fonte) {
    const std::vector<int32_t> codigo = compila(fonte, "/tmp/fundo.pas");
    ASSERT_FALSE(codigo.empty());
    Ambiente ambiente;
    ambiente.limiteMiB = 1;
    const ResultadoRun r = comparaFormas(codigo, "/tmp/fundo.pas", ambiente);
    EXPECT_TRUE(r.erro);
    EXPECT_NE(r.mensagem.find("Estouro de pilha"), std::string::npos) << r.mensagem;
}

TEST(FormaRapida, RecursaoQuePassaOLimiteDaPilhaParaNaMesmaInstrucao) {
    for (int locais : {1, 40, 1000}) {
        SCOPED_TRACE(locais);
        comparaEstouroDePilha("program fundo;\nfunction desce(n: integer): integer;\nvar t: array[1.." +
                              std::to_string(locais) +
                              "] of integer;\nbegin\n  t[1] := n;\n  desce := desce(n + 1) + t[1];\nend;\n"
                              "begin\n  writeln(desce(0));\nend.\n");
    }
}

// Frames that run statements of steps one after the other first: the
// sequence checks the room of its largest statement before it runs.
TEST(FormaRapida, SequenciaNoFundoDaPilhaParaNaMesmaInstrucao) {
    for (int locais = 1; locais <= 8; ++locais) {
        SCOPED_TRACE(locais);
        comparaEstouroDePilha("program fundo;\ntype vetor = array[1..2] of integer;\nvar v: vetor;\n"
                              "procedure desce(var a: vetor; var n: integer);\nvar t: array[1.." +
                              std::to_string(locais) +
                              "] of integer; m: integer;\nbegin\n  m := n;\n"
                              "  a[1] := (a[2] + n) * (a[1] - n) + (a[2] * 3 + a[1] * (n - 7) + 5);\n"
                              "  n := n + a[1] mod 7 + 1;\n  desce(a, m);\nend;\n"
                              "begin\n  desce(v, v[2]);\nend.\n");
    }
}

// Runs the code on the fast form in a thread of its own, asks for Ctrl+C
// once `espera` returns (starting a run drops earlier requests), and gives
// the pc where the run stopped, after checking that it stopped with the
// interruption's message; `confere` looks at the stopped machine.
int32_t interrompeDuranteExecucao(const std::vector<int32_t>& codigo, const std::string& arquivo,
                                  FrenteConsole& frente, const std::function<void()>& espera,
                                  const std::function<void(const Interpretador&)>& confere = {}) {
    limpaEstadoExecucao();
    Console console(frente);
    Interpretador maquina(codigo, arquivo);
    maquina.defineConsole(console);
    maquina.defineFormaExecucao(FormaExecucao::RAPIDA);
    std::thread rodando([&] { maquina.executa(); });
    espera();
    Interpretador::interrompe();
    rodando.join();
    if (confere) confere(maquina);
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_EQ(cp1252ParaUtf8(Interpretador::getMensagemErro()),
              " => A execução do programa foi interrompida pelo usuário!");
    return maquina.getPc();
}

// A recursion without a loop: Ctrl+C reaches the fast form through the calls
// alone, and the run stops at a call with the interruption's message.
TEST(FormaRapida, InterrupcaoChegaPelasChamadasDeUmaRecursaoSemLacos) {
    const std::string fonte = "program longo;\nfunction fib(n: integer): integer;\nbegin\n  if n < 2 then\n"
                              "    fib := n\n  else\n    fib := fib(n - 1) + fib(n - 2);\nend;\n"
                              "begin\n  writeln(fib(40));\nend.\n";
    const std::vector<int32_t> codigo = compila(fonte, "/tmp/longo.pas");
    ASSERT_FALSE(codigo.empty());
    FrenteMemoria frente;
    // Asked once the run is going and deep in the recursion, which takes seconds.
    const int32_t pc = interrompeDuranteExecucao(codigo, "/tmp/longo.pas", frente, [] {
        while (!execucao.estadoExecucao.load()) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_EQ(frente.textoSaida(), "");
    ASSERT_GE(pc, 0);
    ASSERT_LT(static_cast<size_t>(pc), codigo.size());
    EXPECT_EQ(codigo[static_cast<size_t>(pc)], static_cast<int32_t>(CodigoInstrucao::CALLFUNC));
}

// The in-memory front end, telling another thread when the program first
// wrote: it has then got past its start, whatever the machine's speed.
class FrenteAvisaEscrita final : public FrenteConsole {
public:
    std::atomic<bool> escreveu{false};
    FrenteMemoria memoria;

    DimensoesConsole dimensoes() override { return memoria.dimensoes(); }
    void conectar(TelaConsole& tela) override { memoria.conectar(tela); }
    void desconectar() override { memoria.desconectar(); }
    void textoEscrito(std::string_view texto) override {
        memoria.textoEscrito(texto);
        escreveu = true;
    }
    void descarregar() override { memoria.descarregar(); }
    EntradaConsole entrada() const override { return memoria.entrada(); }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) override {
        return memoria.receberTeclas(fila, bloqueio);
    }
    void descartarTeclasRecebidas() override { memoria.descartarTeclasRecebidas(); }
    ResultadoEspera lerLinha(std::string& pedaco, bool& completa) override { return memoria.lerLinha(pedaco, completa); }
    bool entradaDisponivel() override { return memoria.entradaDisponivel(); }
    void descartarRestoLinha() override { memoria.descartarRestoLinha(); }
    ResultadoEspera esperar(int32_t milissegundos) override { return memoria.esperar(milissegundos); }
};

// Where a run stopped by Ctrl+C inside its loop stopped, and what it had written.
struct ParadaNoLaco {
    int32_t pc = 0;
    int32_t linha = 0;
    int32_t fp = 0;
    int64_t sp = 0;
    std::vector<int32_t> memoria;
    std::string saida;
    int32_t palavra(int64_t endereco) const { return memoria.at(static_cast<size_t>(endereco)); }
};

// Runs the code, asking for Ctrl+C once the program has written its first
// line and entered its loop.
ParadaNoLaco interrompeNoLaco(const std::vector<int32_t>& codigo, const std::string& arquivo) {
    FrenteAvisaEscrita frente;
    ParadaNoLaco parada;
    const auto guarda = [&parada](const Interpretador& m) {
        parada.linha = m.getLinhaAtual();
        parada.fp = m.getFp();
        parada.sp = m.getSp();
        const std::span<const int32_t> memoria = m.getMemoriaEstatica();
        parada.memoria.assign(memoria.begin(), memoria.end());
    };
    parada.pc = interrompeDuranteExecucao(codigo, arquivo, frente, [&] {
        while (!frente.escreveu.load()) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }, guarda);
    parada.saida = frente.memoria.textoSaida();
    return parada;
}

// A sort whose inner loop swaps on every pass: Ctrl+C, asked once the
// program has written its first line and entered the loop, reaches it
// inside that loop (one backward jump in two million is the outer loop's),
// and the run stops with the interruption's message at the inner loop's
// step, with what the reference leaves there: the last swap statement's
// line, and above sp the words of that statement (the address of v[j + 1]
// and the value stored).
TEST(FormaRapida, InterrupcaoChegaDentroDeUmLacoDeTrocas) {
    const std::string fonte = "program ordena;\nvar v: array[1..2000000] of integer; j, t: integer;\nbegin\n"
                              "  writeln('ordena');\n  while true do\n"
                              "    for j := 1 to 1999999 do\n      if v[j] >= v[j + 1] then\n      begin\n"
                              "        t := v[j];\n        v[j] := v[j + 1];\n        v[j + 1] := t;\n      end;\nend.\n";
    const std::vector<int32_t> codigo = compila(fonte, "/tmp/ordena.pas");
    ASSERT_FALSE(codigo.empty());
    const TraducaoRapida traducao(codigo);
    // Where the inner loop's FOR step starts (the only FOR, the whole loop
    // run in one call): the request is seen there. v is the frame's first
    // variable, from word 3; j follows it.
    const auto passo = std::ranges::find(traducao.getOperacoes(), TipoOperacao::LACO_PARA, &OperacaoRapida::tipo);
    ASSERT_NE(passo, traducao.getOperacoes().end());
    const ParadaNoLaco parada = interrompeNoLaco(codigo, "/tmp/ordena.pas");
    EXPECT_EQ(parada.saida.rfind("ordena", 0), 0U);
    EXPECT_EQ(parada.pc, passo->pc);
    EXPECT_EQ(parada.linha, 11);
    const int32_t j = parada.palavra(int64_t{parada.fp} + passo->c.valor);
    EXPECT_EQ(parada.palavra(parada.sp + 1), parada.fp + 3 + j);
    EXPECT_EQ(parada.palavra(parada.sp + 2), 0);
}

// A loop of one arithmetic assignment, or of one integer statement run by
// its steps, joined with its step as one operation: Ctrl+C reaches it there
// and the run stops at the step, with what the reference leaves there: the
// body's line and, above sp, the words of its assignment (the variable's
// address and the value stored).
TEST(FormaRapida, InterrupcaoChegaDentroDeUmLacoDeUmaAtribuicao) {
    struct Caso {
        const char* fonte;
        TipoOperacao tipo;
        int32_t s;  // s's word in the frame
    };
    const Caso casos[] = {
        {"program soma;\nvar i, s: integer;\nbegin\n  writeln('soma');\n  s := 0;\n"
         "  while true do\n    for i := 1 to 2000000000 do\n      s := s + i mod 7;\nend.\n",
         TipoOperacao::LACO_BINARIA2, 4},
        // v from the frame's word 3, then i, k and s.
        {"program soma;\nvar v: array[1..5] of integer; i, k, s: integer;\nbegin\n"
         "  writeln('soma');\n  k := 3; s := 0;\n  while true do\n"
         "    for i := 1 to 2000000000 do\n      s := (s + v[k] + i) mod 1000;\nend.\n",
         TipoOperacao::LACO_INTEIRO, 10},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fonte);
        const std::vector<int32_t> codigo = compila(caso.fonte, "/tmp/soma.pas");
        ASSERT_FALSE(codigo.empty());
        const TraducaoRapida traducao(codigo);
        const auto laco = std::ranges::find(traducao.getOperacoes(), caso.tipo, &OperacaoRapida::tipo);
        ASSERT_NE(laco, traducao.getOperacoes().end());
        const int32_t passo = traducao.getOperacoes()[static_cast<size_t>(laco->seguinte)].pc;
        const ParadaNoLaco parada = interrompeNoLaco(codigo, "/tmp/soma.pas");
        EXPECT_EQ(parada.saida.rfind("soma", 0), 0U);
        EXPECT_EQ(parada.pc, passo);
        EXPECT_EQ(parada.linha, 8);
        const int32_t s = parada.fp + caso.s;
        EXPECT_EQ(parada.palavra(parada.sp + 1), s);
        EXPECT_EQ(parada.palavra(parada.sp + 2), parada.palavra(s));
    }
}

// Compiles `nome`, a program that writes its name and then loops for ever,
// and interrupts it in its loop: it must have written its name and stopped
// at the start of the first operation `onde` accepts.
template <typename Onde>
ParadaNoLaco interrompeNaOperacao(const std::string& nome, const std::string& fonte, Onde onde) {
    const std::string arquivo = "/tmp/" + nome + ".pas";
    const std::vector<int32_t> codigo = compila(fonte, arquivo);
    EXPECT_FALSE(codigo.empty());
    const TraducaoRapida traducao(codigo);
    const auto op = std::ranges::find_if(traducao.getOperacoes(), onde);
    if (codigo.empty() || op == traducao.getOperacoes().end()) {
        ADD_FAILURE() << "sem a operação procurada";
        return {};
    }
    ParadaNoLaco parada = interrompeNoLaco(codigo, arquivo);
    EXPECT_EQ(parada.saida.rfind(nome, 0), 0U);
    EXPECT_EQ(parada.pc, op->pc);
    return parada;
}

// A search whose comparison never holds, run with its FOR step as one
// operation: Ctrl+C reaches it there and the run stops at the step, with
// what the reference leaves there: the comparison's line and, above sp, its
// words (its result, the second element's value, linear index and count).
TEST(FormaRapida, InterrupcaoChegaDentroDeUmaBuscaComSeuPasso) {
    const std::string fonte = "program busca;\nvar v: array[1..2000000] of integer; j, m: integer;\nbegin\n"
                              "  writeln('busca');\n  m := 7;\n  while true do\n"
                              "    for j := 1 to 2000000 do\n      if v[j] < v[m] then\n        m := j;\nend.\n";
    EXPECT_EQ(operacoesDoTipo(compila(fonte, "/tmp/busca.pas"), TipoOperacao::ELEMENTOS_PASSO), 1);
    const ParadaNoLaco parada = interrompeNaOperacao(
        "busca", fonte, [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::PASSO_FOR_CABECA; });
    EXPECT_EQ(parada.linha, 8);
    EXPECT_EQ(parada.palavra(parada.sp + 1), 0);
    EXPECT_EQ(parada.palavra(parada.sp + 2), 0);
    EXPECT_EQ(parada.palavra(parada.sp + 3), 6);
    EXPECT_EQ(parada.palavra(parada.sp + 4), 2000000);
}

// A `repeat` whose only way back is its short-circuit test: Ctrl+C reaches
// the loop through that test, whether its first comparison sends it back
// (the branch followed at translation) or the element's does, and the run
// stops at the operation that jumps back.
TEST(FormaRapida, InterrupcaoChegaPeloTesteCurtoDeUmRepeat) {
    struct Caso {
        const char* primeiro;  // the first comparison: false sends the run back
        TipoOperacao volta;    // the operation that then jumps back
    };
    for (const Caso caso : {Caso{"j < 0", TipoOperacao::DESVIO_CURTO}, Caso{"j > 0", TipoOperacao::ELEMENTO_DESVIO}}) {
        SCOPED_TRACE(caso.primeiro);
        interrompeNaOperacao("curto",
                             std::string("program curto;\nvar v: array[1..4] of integer; j, k: integer;\n"
                                         "begin\n  writeln('curto');\n  j := 2; k := 0; v[2] := 5;\n"
                                         "  repeat\n    k := k + 1\n  until (") +
                                 caso.primeiro + ") and (v[j] < 0);\nend.\n",
                             [&caso](const OperacaoRapida& op) { return op.tipo == caso.volta; });
    }
}

// A `repeat` run pass after pass in one call, closed by its comparison of
// a local with a constant: Ctrl+C reaches the loop on its way back, and the
// run stops at that comparison with its words above sp.
TEST(FormaRapida, InterrupcaoChegaPelaCondicaoDeUmRepeatJunto) {
    const std::string fonte = "program gira;\nvar k, t: integer;\nbegin\n  writeln('gira');\n  k := 0;\n  repeat\n"
                              "    t := t + k;\n    if k > 9 then k := 0 else k := k + 1\n  until k = 100;\nend.\n";
    EXPECT_EQ(operacoesDoTipo(compila(fonte, "/tmp/gira.pas"), TipoOperacao::LACO_REPITA), 1);
    const ParadaNoLaco parada = interrompeNaOperacao(
        "gira", fonte, [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::LACO_REPITA; });
    EXPECT_EQ(parada.linha, 8);
    EXPECT_EQ(parada.palavra(parada.sp + 1), 0);
    EXPECT_EQ(parada.palavra(parada.sp + 2), 100);
}

// A `repeat` whose only way back is its real comparison, run as one
// operation: Ctrl+C reaches the loop there and the run stops at it.
TEST(FormaRapida, InterrupcaoChegaPeloTesteRealDeUmRepeat) {
    const ParadaNoLaco parada = interrompeNaOperacao(
        "repete", "program repete;\nvar x: real;\nbegin\n  writeln('repete');\n  x := 1.5;\n  repeat\n"
                "    x := x * 1.0\n  until x < 0.0;\nend.\n",
        [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::DESVIO_REAL && op.volta; });
    EXPECT_EQ(parada.linha, 7);
}

// A `while` whose only way back is the jump after its last statement,
// `k := k + 1`, run with that statement: Ctrl+C reaches the loop there and
// the run stops at the jump, with the statement's line and words above sp.
TEST(FormaRapida, InterrupcaoChegaPeloFimDeUmWhile) {
    const ParadaNoLaco parada = interrompeNaOperacao(
        "volta", "program volta;\nvar k: integer;\nbegin\n  writeln('volta');\n  k := 0;\n  while true do\n"
                 "    k := k + 1;\nend.\n",
        [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::GOTO && op.volta; });
    EXPECT_EQ(parada.linha, 7);
    EXPECT_EQ(parada.memoria.at(static_cast<size_t>(parada.sp + 3)), 1);
}

// A `while` run pass after pass in one call (its condition a short-circuit
// test of a local and an element, its body an element copy and an integer
// step): Ctrl+C reaches the loop at its backward jump and the run stops there,
// with the last statement's line and, above sp, its words (the variable's
// address, the value stored and the right operand).
TEST(FormaRapida, InterrupcaoChegaDentroDeUmWhileDeElementos) {
    const ParadaNoLaco parada = interrompeNaOperacao(
        "enquanto",
        "program enquanto;\nvar v: array[1..4] of integer; j: integer;\nbegin\n  writeln('enquanto'); j := 1;\n"
        "  while (j >= 1) and (v[j] >= 0) do\n  begin\n    v[j + 1] := v[j];\n    j := j * 1;\n  end;\nend.\n",
        [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::LACO_ENQUANTO; });
    EXPECT_EQ(parada.linha, 8);
    EXPECT_EQ(parada.palavra(parada.palavra(parada.sp + 1)), 1);
    EXPECT_EQ(parada.palavra(parada.sp + 2), 1);
    EXPECT_EQ(parada.palavra(parada.sp + 3), 1);
}

// A `while` run pass after pass in one call, its condition a comparison of
// a local with a constant: Ctrl+C reaches the loop at its jump back, before
// the condition, and the run stops at the jump with the last statement's
// line and words above sp (the variable's address, the value stored).
TEST(FormaRapida, InterrupcaoChegaPeloSaltoDeUmWhileDeComparacao) {
    const std::string fonte = "program conta;\nvar k, t: integer;\nbegin\n  writeln('conta');\n  k := 0;\n"
                              "  while k < 7 do\n  begin\n    t := t + k;\n    k := (k + 1) mod 5;\n  end;\nend.\n";
    EXPECT_EQ(operacoesDoTipo(compila(fonte, "/tmp/conta.pas"), TipoOperacao::LACO_ENQUANTO), 1);
    const ParadaNoLaco parada = interrompeNaOperacao(
        "conta", fonte, [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::LACO_ENQUANTO; });
    EXPECT_EQ(parada.linha, 9);
    EXPECT_EQ(parada.palavra(parada.palavra(parada.sp + 1)), parada.palavra(parada.sp + 2));
    EXPECT_GE(parada.palavra(parada.sp + 2), 0);
    EXPECT_LE(parada.palavra(parada.sp + 2), 4);
}

// Lists on the heap: the run that takes the whole memory cap with "new"
// stops at the same instruction, and the walks through freed or nil
// pointers stop on the same line, on both forms.
TEST(FormaRapida, ListasNoHeapTerminamIgualANaReferencia) {
    const std::string tipos = "program lista;\ntype PNo = ^TNo;\n"
                              "TNo = record valor: integer; dados: array[1..70] of integer; proximo: PNo end;\n"
                              "var p, q, cabeca: PNo; i, soma: integer;\nbegin\n"
                              "cabeca := nil;\nfor i := 1 to 300 do begin new(p); p^.valor := i; p^.dados[70] := i;\n"
                              "p^.proximo := cabeca; cabeca := p end;\n";
    const struct {
        const char* corpo;
        const char* mensagem;  // part of the error, empty when the run ends well
    } casos[] = {
        {"while true do begin new(p); p^.proximo := cabeca; cabeca := p end;\n", "Memória insuficiente"},
        {"p := cabeca;\nwhile p <> nil do begin q := p^.proximo; if p^.valor mod 3 = 0 then dispose(p); p := q end;\n"
         "p := cabeca; soma := 0;\nwhile p <> nil do begin soma := soma + p^.dados[70]; p := p^.proximo end;\n",
         "fora de um bloco alocado"},
        {"p := cabeca; soma := 0;\nwhile true do begin soma := soma + p^.valor; p := p^.proximo end;\n",
         "ponteiro nil"},
        {"p := cabeca; soma := 0;\nwhile p <> nil do begin soma := soma + p^.valor + p^.dados[70]; q := p;\n"
         "p := p^.proximo; dispose(q) end;\nnew(p); p^.valor := soma; writeln(soma);\n",
         ""},
    };
    for (const auto& caso : casos) {
        const std::string fonte = tipos + caso.corpo + "end.\n";
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/lista.pas");
        ASSERT_FALSE(codigo.empty());
        Ambiente ambiente;
        ambiente.limiteMiB = 1;
        const ResultadoRun r = comparaFormas(codigo, "/tmp/lista.pas", ambiente);
        EXPECT_EQ(r.erro, *caso.mensagem != 0);
        EXPECT_NE(r.mensagem.find(caso.mensagem), std::string::npos) << r.mensagem;
    }
}

// Each body between `antes` and `depois`, compiled and run both ways, whole
// and in slices.
void comparaCorpos(const std::vector<std::string>& corpos, const std::string& antes, const std::string& depois) {
    for (const std::string& corpo : corpos) {
        const std::string fonte = antes + corpo + depois;
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/corpo.pas");
        ASSERT_FALSE(codigo.empty());
        comparaFormas(codigo, "/tmp/corpo.pas");
        comparaFatias(codigo, "/tmp/corpo.pas");
    }
}

// FOR loops whose step runs the loop's top test as well: limits computed
// once (a variable the body changes, an expression, the loop variable's
// value before the loop), downto, empty loops, the last values before the 32-bit
// wrap, an outer variable, an error raised in the body on a later pass,
// loops of one arithmetic assignment (the body writing the limit, downto, up
// to the 32-bit end, the limit the variable's old value), and loops over element
// comparisons.
TEST(FormaRapida, LacosForTerminamIgualANaReferencia) {
    const std::vector<std::string> corpos = {
        "  n := 10;\n  for i := 1 to n do\n  begin\n    n := n - 1;\n    s := s + i;\n  end;\n",
        "  n := 3;\n  for i := 20 downto n do\n  begin\n    s := s * 3 + i;\n    if i = 15 then n := 12;\n"
        "  end;\n",
        "  for i := 1 to 0 do s := s + 1;\n  for i := 0 downto 1 do s := s + 1;\n  for i := 5 to 5 do s := s + i;\n",
        "  for i := 2147483645 to 2147483647 do s := s + 1;\n"
        "  for i := -2147483646 downto -2147483648 do s := s - 1;\n",
        "  n := 7;\n  for i := 1 to n * 2 - 3 do\n    for j := i to n do s := s + j mod 7;\n",
        "  for i := 1 to 6 do s := s + i;\n  for i := i to i do s := s + 100;\n",
        "  n := 4;\n  for i := 1 to 9 do\n  begin\n    s := s + 1;\n    v[n] := i;\n    n := n + i;\n  end;\n",
        "  sobe(4);\n",
        "  n := 8;\n  for i := 1 to n - 1 do\n    for j := 1 to n - i do\n    begin\n      s := s + j;\n"
        "      if j = 3 then n := n - 1;\n    end;\n",
        "  n := 2;\n  for j := 12 downto n + 3 do s := s * 2 + j;\n  for j := 1 to n * 4 do s := s - j;\n"
        "  for j := 5 to n + 1 do s := s + 1000;\n",
        "  n := 1;\n  for j := 1 to 20 - j do s := s + j;\n  for j := 2147483640 to 2147483647 - n do s := s + 1;\n",
        "  n := 6;\n  for j := 1 to n + 3 do v[j + 1] := j;\n",
        "  n := 9;\n  for i := 1 to n do n := n - i mod 4;\n  for i := 30 downto 2 do s := s - i div 3;\n"
        "  for j := 2147483640 to 2147483647 do s := s + j mod 5;\n  j := 5;\n  for j := 1 to j do s := s + j mod 3;\n",
        // Element comparisons: a bubble sort, then a pass whose last index is outside the array.
        "  for i := 1 to 10 do v[i] := (i * 7) mod 11;\n  for i := 1 to 9 do\n    for j := 1 to 10 - i do\n"
        "      if v[j] > v[j + 1] then\n      begin\n        n := v[j];\n        v[j] := v[j + 1];\n"
        "        v[j + 1] := n;\n      end;\n  for j := 1 to 10 do\n    if v[j] <= v[j + 1] then s := s + v[j];\n",
    };
    comparaCorpos(corpos,
                  "program lacos;\nvar\n  i, j, n, s: integer;\n  v: array[1..10] of integer;\n\n"
                  "procedure sobe(k: integer);\nvar m: integer;\n"
                  "  procedure dentro;\n  begin\n    for s := k to m do m := m - 1;\n  end;\n"
                  "begin\n  m := k * 3;\n  for m := m downto k do dentro;\nend;\n\n"
                  "begin\n  s := 0;\n",
                  "  writeln(s, ' ', i, ' ', n);\nend.\n");
}

// Strings: empty ones, the 255-character cut, stores into shorter
// variables, a character 0 inside a concatenation, copy past either end,
// pos that finds nothing, chars on either side, strings of outer frames and
// of the heap, and an error raised in the middle of a string statement.
TEST(FormaRapida, CadeiasTerminamIgualANaReferencia) {
    const std::vector<std::string> corpos = {
        "  s := '';\n  s := s + '';\n  t := s + s;\n  n := length(s) + length(t) + pos('', s) + pos('a', s);\n"
        "  s := copy(s, 1, 5);\n  writeln('[', s, t, ']', n, pos('', 'abc'));\n",
        "  s := 'abcdefghij';\n  for i := 1 to 5 do s := s + s;\n  t := s + 'x';\n"
        "  writeln(length(s), ' ', length(t), ' ', copy(t, 250, 10), ' ', pos('x', t));\n",
        "  s := 'abcdefghijklmnop';\n  curta := s;\n  curta := curta + 'xyz';\n  c := curta[3];\n"
        "  s := curta + c;\n  writeln(curta, ' ', length(curta), ' ', s);\n",
        "  s := 'ab' + chr(0) + 'cd';\n  t := 'x' + chr(0);\n  writeln(length(s), ' ', s, ' ', length(t));\n",
        "  s := 'programa';\n"
        "  for i := -2 to 10 do\n    for j := -1 to 10 do\n      t := t + copy(s, i, j);\n"
        "  writeln(length(t), ' ', copy(t, 1, 60));\n  writeln(copy(s, 3, 2147483647), copy(s, -2147483647, 3), "
        "copy(s, 9, 1), '|', copy(s, 8, 1));\n",
        "  s := 'abcabcabd';\n  writeln(pos('abd', s), pos('abe', s), pos('d', s), pos('z', s), pos('abcabcabdx', s), "
        "pos(s, s));\n",
        "  c := 'q';\n  d := 'r';\n  s := c + d;\n  s := c + s + d;\n  t := d + 'xyz' + c;\n"
        "  writeln(s, ' ', t, ' ', pos(c, t), pos(d, s), ' ', c + d);\n",
        "  s := 'abc';\n  junta(s);\n  writeln(s);\n",
        "  new(p);\n  p^ := 'heap';\n  p^ := p^ + '!';\n  s := p^ + p^;\n  writeln(s, ' ', length(p^), pos('!', p^));\n",
        "  s := 'abc';\n  i := 0;\n  t := s + copy(s, 2, 1) + chr(65 + 10 div i);\n  writeln(t);\n",
    };
    comparaCorpos(corpos,
                  "program cadeias;\ntype texto = ^string;\nvar\n  s, t: string;\n"
                  "  curta: string[5];\n  c, d: char;\n  i, j, n: integer;\n  p: texto;\n\n"
                  "procedure junta(var x: string);\nvar local: string;\n"
                  "  procedure dentro;\n  begin\n    local := local + x + copy(x, 2, 9);\n  end;\n"
                  "begin\n  local := '<';\n  dentro;\n  dentro;\n  x := local + '>';\nend;\n\n"
                  "begin\n",
                  "end.\n");
}

// The step of `for i := 1 to n` goes to the body or past the loop without
// another operation; with the top test's line marked the test stays apart,
// so that a stop there is still seen.
TEST(FormaRapida, PassoDoForJuntaOTesteDoTopoSalvoComALinhaMarcada) {
    const std::string fonte = "program passo;\nvar\n  i, n, s: integer;\nbegin\n  n := 9;\n  s := 0;\n"
                              "  for i := 1 to n do\n    s := s + i;\n  writeln(s);\nend.\n";
    const std::vector<int32_t> codigo = compila(fonte, "/tmp/passo.pas");
    ASSERT_FALSE(codigo.empty());
    const auto passos = [](const TraducaoRapida& traducao) {
        std::vector<OperacaoRapida> encontrados;
        for (const OperacaoRapida& op : traducao.getOperacoes()) {
            if (op.tipo == TipoOperacao::PASSO_FOR || op.tipo == TipoOperacao::PASSO_FOR_CABECA) {
                encontrados.push_back(op);
            }
        }
        return encontrados;
    };
    const TraducaoRapida livre(codigo);
    const std::vector<OperacaoRapida> juntos = passos(livre);
    ASSERT_EQ(juntos.size(), 1u);
    EXPECT_EQ(juntos[0].tipo, TipoOperacao::PASSO_FOR_CABECA);
    EXPECT_EQ(juntos[0].y, 7);  // the top test's line
    const OperacaoRapida& cabeca = livre.getOperacoes()[static_cast<size_t>(juntos[0].x)];
    EXPECT_EQ(juntos[0].z, cabeca.seguinte);
    EXPECT_EQ(juntos[0].alvo, cabeca.alvo);

    const std::vector<uint8_t> marcas = marcaLinhas(codigo, 1);
    const std::vector<OperacaoRapida> marcados = passos(TraducaoRapida(codigo, marcas));
    ASSERT_EQ(marcados.size(), 1u);
    EXPECT_EQ(marcados[0].tipo, TipoOperacao::PASSO_FOR);
}

// `for j := 1 to n - i`: the limit is computed once into a cell of the
// frame, so the step and the top test are one operation whatever the limit
// (one that reads the variable too), unless the top test's line is marked.
TEST(FormaRapida, PassoDoForComLimiteCalculadoJuntaOTesteDoTopo) {
    for (const char* limite : {"n - i", "n + 2", "i * n", "n - j", "n div 2"}) {
        const std::string fonte = "program passo;\nvar\n  i, j, n, s: integer;\nbegin\n  n := 9;\n  i := 2;\n"
                                  "  s := 0;\n  for j := 1 to " + std::string(limite) + " do\n    s := s + j;\n"
                                  "  writeln(s);\nend.\n";
        SCOPED_TRACE(limite);
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/passo.pas");
        ASSERT_FALSE(codigo.empty());
        const auto juntos = [](const TraducaoRapida& traducao) {
            return std::ranges::count_if(traducao.getOperacoes(), [](const OperacaoRapida& op) {
                // The step, or the step closing the loop that runs in one call.
                return op.tipo == TipoOperacao::PASSO_FOR_CABECA || op.tipo == TipoOperacao::LACO_PARA;
            });
        };
        EXPECT_EQ(juntos(TraducaoRapida(codigo)), 1);
        EXPECT_EQ(juntos(TraducaoRapida(codigo, marcaLinhas(codigo, 1))), 0);
        comparaFormas(codigo, "/tmp/passo.pas");
    }
}

// ---------------------------------------------------------------------------
// Hand-assembled code

TEST(FormaRapida, EscritaNoCodigoParaAExecucaoNasDuasFormas) {
    // A store into the operand of CONST 5 at `limite`, inside a loop the fast
    // form translated: both forms stop at that ASSIGN on the first pass, the
    // code word unchanged.
    MontadorTeste montador;
    const std::vector<int32_t> codigo = montador.montar(programa(1,
                                                                 "VAR 0 3; CONST 0; ASSIGN 1\n"
                                                                 "volta:\n"
                                                                 "VAR 0 3; VAR 0 3; VAL 1; CONST 1; ADD; ASSIGN 1\n"
                                                                 "CONST limite; CONST 1; ADD; CONST 9; falha: ASSIGN 1\n"
                                                                 "VAR 0 3; VAL 1\n"
                                                                 "limite:\n"
                                                                 "CONST 5\n"
                                                                 "LESS; DO fim; GOTO volta\n"
                                                                 "fim:\n"));
    const ResultadoRun r = comparaFormas(codigo, "/tmp/codigo.pas");
    const int32_t operando = montador.endereco("limite") + 1;
    EXPECT_TRUE(r.erro);
    EXPECT_EQ(r.mensagem,
              " => Erro de execução na linha 0...\n => Acesso a um endereço de memória inválido: " +
                  std::to_string(operando));
    EXPECT_EQ(r.pc, montador.endereco("falha"));
    EXPECT_EQ(r.memoria.at(static_cast<size_t>(operando)), 5);
    EXPECT_EQ(r.memoria.at(codigo.size() + 3), 1);
}

TEST(FormaRapida, PalavrasAcimaDoTopoSaoAsDaReferencia) {
    // A statement's words stay above sp after it: a read past the top (a
    // dangling pointer to a returned frame's local would do it) sees them.
    MontadorTeste montador;
    const std::vector<int32_t> codigo = montador.montar(programa(3,
                                                                 "VAR 0 3; VAR 0 4; VAL 1; CONST 7; MOD; ASSIGN 1\n"
                                                                 "VAR 0 5; VAR 0 3; VAL 1; CONST 2; VAR 0 4; VAL 1; "
                                                                 "MULTIPLY; ADD; ASSIGN 1\n"));
    comparaFormas(codigo, "/tmp/acima.pas");
}

// The same after a condition cut short at a NOT (its copy of the NOT's
// word is left above it, over the element's index), the program's last
// statement.
TEST(FormaRapida, PalavrasAcimaDoTopoDeUmNaoCortadoSaoAsDaReferencia) {
    for (const char* condicao : {"not a[2] and b[1]", "b[1] and not a[2]", "not a[2] or b[1]"}) {
        SCOPED_TRACE(condicao);
        const std::string fonte = std::string("program acima;\ntype marcas = array[1..2] of boolean;\n"
                                              "var m: marcas; x, y: integer;\n"
                                              "procedure testa(var a, b: marcas);\nbegin\n"
                                              "  y := (x * 3 + 7) * (x - 5) + 11;\n  if ") +
                                  condicao + " then x := 0;\nend;\n"
                                  "begin\n  x := 12345; m[1] := true; m[2] := true;\n  testa(m, m);\nend.\n";
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/acima.pas");
        ASSERT_FALSE(codigo.empty());
        comparaFormas(codigo, "/tmp/acima.pas");
    }
}

// Every operator as a branch's test and as an assignment's operation, its
// operands locals and constants in each order: those no compiled program
// puts there (a branch on a sum, say) run on the kind's handler by operator,
// the others on their handlers by form. g1 counts down from 3 to -1, so the
// divisions reach a zero divisor and the shifts a negative count.
TEST(FormaRapida, CadaOperadorEmDesvioEAtribuicaoDaOMesmoQueAReferencia) {
    const char* operadores[] = {"ADD", "SUBTRACT", "MULTIPLY", "DIV", "MOD", "AND", "OR", "XOR",
                                "SHL", "SHR", "EQUAL", "LESS", "LESSEQUAL", "BIG", "BIGEQUAL"};
    const char* pares[] = {"VAR 0 3; VAL 1; VAR 0 4; VAL 1", "VAR 0 3; VAL 1; CONST 1",
                           "CONST 6; VAR 0 4; VAL 1"};
    for (const char* operador : operadores)
        for (const char* par : pares) {
            const std::string o = operador, operandos = par;
            SCOPED_TRACE(o + " " + operandos);
            MontadorTeste montador;
            const std::vector<int32_t> codigo = montador.montar(programa(
                4, "VAR 0 3; CONST 7; ASSIGN 1; VAR 0 4; CONST 3; ASSIGN 1\n"
                   "volta:\n"
                   "VAR 0 5; " + operandos + "; " + o + "; ASSIGN 1\n" +
                   operandos + "; " + o + "; DO salta\n"
                   "VAR 0 6; VAR 0 6; VAL 1; CONST 1; ADD; ASSIGN 1\n"
                   "salta:\n"
                   "VAR 0 4; VAR 0 4; VAL 1; CONST 1; SUBTRACT; ASSIGN 1\n"
                   "VAR 0 4; VAL 1; CONST -1; BIGEQUAL; DO fim; GOTO volta\n"
                   "fim:\n"));
            comparaFormas(codigo, "/tmp/operadores.pas");
        }
}

// Strings made of words no compiled program leaves: characters above 255 or
// below 0 (only their low byte counts), lengths of 0 and below, and a
// string longer than a string can be, which the reference step reads.
TEST(FormaRapida, CadeiasDePalavrasQuaisquerSaoAsDaReferencia) {
    const char* corpos[] = {
        "VAR 0 3; CONST 300; CONST -2; ADDSTR 3; ASSIGNSTR 255",
        "VAR 0 3; CONST 0; CONST 0; ADDSTR 3; ASSIGNSTR 255",
        "VAR 0 3; CONST -5; ASSIGNSTR 10; VAR 0 3; CONST -5; LENGTH; ASSIGN 1",
        "VAR 0 3; CONST 321; CONST 66; CONST 2; CONST 4; CONST 2; COPY; ASSIGNSTR -1",
        "VAR 0 3; CONST 321; CONST 66; CONST 2; ASSIGNSTR 1; VAR 0 2; CONST 3; VALSTR; ASSIGNSTR 9",
        "VAR 0 3; CONST 65; CONST 65; CONST 300; ASSIGNSTR 255",
        "VAR 0 3; CONST 7; CONST 300; LENGTH; ASSIGN 1",
        "VAR 0 3; CONST 97; CONST 0; POS 1; ASSIGN 1",
    };
    for (const char* corpo : corpos) {
        SCOPED_TRACE(corpo);
        MontadorTeste montador;
        const std::vector<int32_t> codigo = montador.montar(programa(12, corpo));
        comparaFormas(codigo, "/tmp/palavras.pas");
    }
}

}  // namespace
}  // namespace tabulix::teste
