// The compile driver: its result fields after each kind of failure, the run
// roads with and without a machine, the unit-name check, the path helpers,
// and the seam to the registry of predefined identifiers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CompilacaoTeste.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/ResultadoCompilacao.h"
#include "compiler/ServicosMaquina.h"
#include "compiler/ServicosPredefinidos.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {
namespace {

// Every message the compiler returns is turned into UTF-8 by this helper, so the expectations
// below can be written as ordinary UTF-8 literals.
std::string utf8(const std::string& texto1252) { return cp1252ParaUtf8(texto1252); }

// The four result fields that each failure case compares; linha is 0 both on success and on the
// unit-name mismatch, which has no source line.
struct Campos {
    std::string mensagem;
    int32_t linha;
    bool ehPrograma;
    bool ehUnidade;
};

// A fresh compiler per call keeps one case from leaking state into the next, and the source is
// converted to CP1252 before compiling. The error-file check holds for every case here because
// only a run on a machine sets it, as ErroDeExecucaoVoltaComLinhaEArquivo shows.
Campos compilarCampos(const std::string& fonte, const std::string& caminho) {
    teste::CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252(fonte), caminho);
    EXPECT_EQ(compilador.getArquivoErro(), "");
    return {utf8(compilador.getMensagem()), compilador.getLinhaErro(), compilador.ehPrograma(),
            compilador.ehUnidade()};
}

TEST(Compilador, CamposDoResultadoParaCadaTipoDeFalha) {
    struct Caso {
        const char* nome;
        const char* fonte;
        const char* caminho;
        Campos esperado;
    };
    // Lexical and syntax failures leave both kind flags false, and so does the failed uses clause.
    // A duplicate var sets ehPrograma, a missing body or a unit header sets ehUnidade. The CALC
    // case matches Calc.pas despite the different case and yields no message. The nonexistent
    // folder ensures 'inexistente' cannot be found beside the program.
    const Caso casos[] = {
        {"texto vazio", "", "/a/p.pas", {" => Erro sintático na linha 1...\n => '$' não esperado!", 1, false, false}},
        {"erro léxico", "begin\n  ?\nend.", "/a/p.pas",
         {" => Erro léxico na linha 2...\n => O símbolo '?' não foi reconhecido pelo compilador", 2, false, false}},
        {"erro semântico", "var a, a: integer;\nbegin end.", "/a/p.pas",
         {teste::erroSemantico(1, "O identificador 'A' já existe no escopo de 'PROGRAM'!"), 1, true, false}},
        {"implementação ausente", "unit u;\ninterface\nfunction f: real;\nimplementation\nend.", "/a/u.pas",
         {teste::erroSemantico(3, "Não foi encontrada a implementação da função F!"), 3, false, true}},
        {"nome da unidade", "unit outra;\ninterface\nimplementation\nend.", "/a/Calc.pas",
         {" => O nome da unidade definida no arquivo Calc.pas deve coincidir com o nome do arquivo!", 0, false,
          true}},
        {"unidade usada inexistente", "uses crt,\n  inexistente;\nbegin end.", "/caminho/que/nao/existe/p.pas",
         {teste::erroSemantico(2, "O arquivo inexistente.pas não foi encontrado! \n => A unidade deve estar na "
                                  "mesma pasta do programa, ou ainda na pasta 'units' do Tabulix."),
          2, false, false}},
        {"nome da unidade sem caixa", "unit CALC;\ninterface\nimplementation\nend.", "/a/Calc.pas",
         {"", 0, false, true}},
        {"programa", "uses Crt;\nbegin end.", "/a/p.pas", {"", 0, true, false}},
    };
    for (const Caso& caso : casos) {
        // Labels any failed expectation with the case name, since all cases share the same
        // assertions.
        SCOPED_TRACE(caso.nome);
        const Campos c = compilarCampos(caso.fonte, caso.caminho);
        EXPECT_EQ(c.mensagem, caso.esperado.mensagem);
        EXPECT_EQ(c.linha, caso.esperado.linha);
        EXPECT_EQ(c.ehPrograma, caso.esperado.ehPrograma);
        EXPECT_EQ(c.ehUnidade, caso.esperado.ehUnidade);
    }
}

// The result as fields: the phase and line apart, the text without its frame,
// and the message the frame makes of them.
TEST(Compilador, ResultadoEmCamposSemAMolduraDaMensagem) {
    struct Caso {
        const char* nome;
        const char* fonte;
        FaseCompilacao fase;
        int32_t linha;
        const char* texto;  // UTF-8
    };
    const Caso casos[] = {
        {"léxico", "begin\n  ?\nend.", FaseCompilacao::Lexica, 2,
         " => O símbolo '?' não foi reconhecido pelo compilador"},
        {"sintático", "begin\n  a := 1\n  b := 2\nend.", FaseCompilacao::Sintatica, 2,
         " => 'B' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
        {"semântico", "var a, a: integer;\nbegin end.", FaseCompilacao::Semantica, 1,
         " => O identificador 'A' já existe no escopo de 'PROGRAM'!"},
        {"unidade inexistente", "uses crt,\n  inexistente;\nbegin end.", FaseCompilacao::Semantica, 2,
         " => O arquivo inexistente.pas não foi encontrado! \n => A unidade deve estar na mesma pasta do "
         "programa, ou ainda na pasta 'units' do Tabulix."},
        {"sem erro", "begin end.", FaseCompilacao::Nenhuma, 0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste::CompiladorTeste compilador;
        // Every case compiles at the same nonexistent folder, so the uses clause in the fourth
        // case fails to find its unit.
        compilador.compilar(fonteParaCp1252(caso.fonte), "/caminho/que/nao/existe/p.pas");
        const ResultadoCompilacao& r = compilador.getResultado();
        EXPECT_EQ(r.fase, caso.fase);
        EXPECT_EQ(r.linha, caso.linha);
        EXPECT_EQ(utf8(r.texto), caso.texto);
        // Every error here belongs to the main file, so no unit name is recorded.
        EXPECT_EQ(r.unidade, "");
        // The message is not stored separately: it must equal the frame applied to the fields, so
        // changing the frame changes getMensagem.
        EXPECT_EQ(compilador.getMensagem(), formatarMensagemCompilacao(r));
        // possuiErro is true exactly when some phase is set.
        EXPECT_EQ(compilador.possuiErro(), caso.fase != FaseCompilacao::Nenhuma);
    }
}

TEST(Compilador, FormatacaoDeCadaFaseEDaUnidadeComErros) {
    struct Caso {
        ResultadoCompilacao resultado;
        const char* mensagem;  // UTF-8
    };
    // Lexical and syntax text gains a header 'Erro ... na linha N...' before it. A semantic error
    // with a unit name gains one more line naming the unit first. Unidade, Informacao and Execucao
    // text is returned as given, and a default result formats to an empty string.
    const Caso casos[] = {
        {{FaseCompilacao::Lexica, "", 7, " => x", "", ""}, " => Erro léxico na linha 7...\n => x"},
        {{FaseCompilacao::Sintatica, "", 3, " => x", "", ""}, " => Erro sintático na linha 3...\n => x"},
        {{FaseCompilacao::Semantica, "", 12, " => x", "u", ""},
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 12...\n => x"},
        {{FaseCompilacao::Unidade, "", 4, " => x", "", ""}, " => x"},
        {{FaseCompilacao::Informacao, "", 0, "x", "", ""}, "x"},
        // The machine frames its own messages.
        {{FaseCompilacao::Execucao, "u.pas", 5, " => Erro na linha 5...\n => x", "", ""},
         " => Erro na linha 5...\n => x"},
        {{}, ""},
    };
    for (const Caso& caso : casos) {
        // These cases have no name, so the expected message labels a failure.
        SCOPED_TRACE(caso.mensagem);
        EXPECT_EQ(utf8(formatarMensagemCompilacao(caso.resultado)), caso.mensagem);
    }
}

TEST(Compilador, NomeDoArquivoNaoAsciiNaMensagemDoNomeDaUnidade) {
    // The path holds a non-ASCII letter, and after the same UTF-8 conversion applied to every
    // message the name must read Cálculo in the mismatch message.
    const Campos c = compilarCampos("unit outra;\ninterface\nimplementation\nend.", "/aulas/Cálculo.pas");
    EXPECT_EQ(c.mensagem,
              " => O nome da unidade definida no arquivo Cálculo.pas deve coincidir com o nome do arquivo!");
}

TEST(Compilador, DuasCompilacoesSeguidasNaoDeixamRastroMasGuardamOsParametros) {
    teste::CompiladorTeste compilador;
    compilador.setParametros({"um", "dois"});
    // The forward declaration of p never gets a body, so this first compile fails.
    compilador.compilar(fonteParaCp1252("var a: integer;\nprocedure p; forward;\nbegin end."), "/a/p.pas");
    EXPECT_TRUE(compilador.possuiErro());
    // This source is plain ASCII, so it needs no CP1252 conversion.
    compilador.compilar("begin end.", "/a/q.pas");
    EXPECT_FALSE(compilador.possuiErro());
    EXPECT_EQ(compilador.getLinhaErro(), 0);
    // Code, error line and the address-to-file map must hold only the second compile, while the
    // parameters set before either compile survive both.
    EXPECT_EQ(compilador.getGeradorCodigo()->getCodigo(), montarCodigo("PROGRAM 0 4000 4\nGOTO 6\nENDPROG"));
    EXPECT_EQ(compilador.getGeradorCodigo()->getArquivoDoEndereco(0), "/a/q.pas");
    EXPECT_EQ(compilador.getParametros(), (std::vector<std::string>{"um", "dois"}));
}

TEST(Compilador, ListagemOuAMensagem) {
    teste::CompiladorTeste compilador;
    // The listing shows the word addresses: PROGRAM fills 0 to 3 and GOTO 4 to 5, so GOTO(6) jumps
    // straight to ENDPROG.
    EXPECT_EQ(compilador.compilarListarCodigo("begin end.", "/a/p.pas"),
              "======CODIGO OBJETO======\npv.0 PROGRAM(0,4000,4)\npv.4 GOTO(6)\npv.6 ENDPROG\n");
    EXPECT_FALSE(compilador.possuiErro());
    // On failure the same call returns the error message instead of a listing.
    const std::string erro = compilador.compilarListarCodigo("begin", "/a/p.pas");
    EXPECT_TRUE(compilador.possuiErro());
    EXPECT_EQ(erro, compilador.getMensagem());
}

TEST(Compilador, UnidadeNaoEhExecutadaNemPassoAPasso) {
    const std::string unidade = "unit u;\ninterface\nimplementation\nend.";
    teste::CompiladorTeste compilador;
    compilador.compilarExecutar(unidade, "/a/u.pas", true);
    EXPECT_TRUE(compilador.possuiErro());
    EXPECT_EQ(compilador.getMensagem(), "Unidade compilada com sucesso!");
    EXPECT_EQ(compilador.getLinhaErro(), 0);
    EXPECT_EQ(compilador.compilarPassoAPasso(unidade, "/a/u.pas"), nullptr);
    EXPECT_EQ(utf8(compilador.getMensagem()), "A execução passo a passo não pode ser feita em unidades!");
}

// Both roads say what stopped them: the program compiled and no machine was
// there to run it.
TEST(Compilador, SemMaquinaInstaladaOsProgramasNaoSaoExecutados) {
    // With no machine defined, both roads compile, then set an error whose message says which kind
    // of run could not happen.
    teste::CompiladorTeste compilador;
    compilador.compilarExecutar("begin end.", "/a/p.pas", false);
    EXPECT_TRUE(compilador.possuiErro());
    EXPECT_EQ(utf8(compilador.getMensagem()),
              " => O programa foi compilado, mas não há máquina ligada ao compilador para executá-lo!");
    EXPECT_EQ(compilador.compilarPassoAPasso("begin end.", "/a/p.pas"), nullptr);
    EXPECT_TRUE(compilador.possuiErro());
    EXPECT_EQ(utf8(compilador.getMensagem()),
              " => O programa foi compilado, mas não há máquina ligada ao compilador para executá-lo passo a passo!");
}

// A machine that records what it was given and stops with a run-time error.
class MaquinaDeTeste : public MaquinaExecucao {
public:
    // Records every argument except the code lines and returns the preset result, so a test can
    // check both what the driver passes and what it does with the answer.
    ResultadoExecucao executar(std::vector<int32_t> codigoRecebido, LinhasCodigo, std::string caminhoRecebido,
                               std::vector<std::string> parametrosRecebidos, bool consoleIDE) override {
        codigo = std::move(codigoRecebido);
        caminho = std::move(caminhoRecebido);
        parametros = std::move(parametrosRecebidos);
        usouConsoleIDE = consoleIDE;
        return resultado;
    }
    // The step-by-step road gets the preset result through the out parameter and never gets an
    // interpreter.
    InterpretadorInterativo* iniciarPassoAPasso(GeradorCodigoCompilado*, TabelaSimbolos*, std::string,
                                                std::vector<std::string>, ResultadoExecucao& r) override {
        r = resultado;
        return nullptr;
    }

    ResultadoExecucao resultado;
    std::vector<int32_t> codigo;
    std::string caminho;
    std::vector<std::string> parametros;
    bool usouConsoleIDE = false;
};

TEST(Compilador, ErroDeExecucaoVoltaComLinhaEArquivo) {
    MaquinaDeTeste maquina;
    maquina.resultado = {true, " => Erro de execução na linha 3...\n => divisão por zero", 3, 5};
    teste::CompiladorTeste compilador;
    // The driver holds a raw pointer to the machine. Declaring the machine first means it is
    // destroyed after the compiler.
    compilador.defineMaquina(&maquina);
    compilador.setParametros({"x"});
    // The third argument reaches the machine as its consoleIDE flag.
    compilador.compilarExecutar("begin end.", "/a/p.pas", true);
    EXPECT_EQ(maquina.codigo, montarCodigo("PROGRAM 0 4000 4\nGOTO 6\nENDPROG"));
    EXPECT_EQ(maquina.caminho, "/a/p.pas");
    EXPECT_EQ(maquina.parametros, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(maquina.usouConsoleIDE);
    EXPECT_EQ(compilador.getMensagem(), maquina.resultado.mensagem);
    EXPECT_EQ(compilador.getLinhaErro(), 3);
    // A run-time error is charged to the program's own path.
    EXPECT_EQ(compilador.getArquivoErro(), "/a/p.pas");

    // A default result means a clean run: the error flag drops and the error file is cleared, even
    // though the same compiler failed before.
    maquina.resultado = {};
    compilador.compilarExecutar("begin end.", "/a/p.pas", false);
    EXPECT_FALSE(maquina.usouConsoleIDE);
    EXPECT_FALSE(compilador.possuiErro());
    EXPECT_EQ(compilador.getArquivoErro(), "");
}

// A run that ends by an unexpected failure of the machine is reported as a
// run-time error of line 0, in the frame of every run-time error.
TEST(Compilador, FalhaDaMaquinaViraErroDeExecucaoDaLinhaZero) {
    // Throwing from executar shows that the driver catches the exception. The exception text
    // 'falha' does not reach the message; a fixed internal-failure text does.
    class MaquinaQueFalha : public MaquinaDeTeste {
    public:
        ResultadoExecucao executar(std::vector<int32_t>, LinhasCodigo, std::string, std::vector<std::string>,
                                   bool) override {
            throw std::runtime_error("falha");
        }
    } maquina;
    teste::CompiladorTeste compilador;
    compilador.defineMaquina(&maquina);
    compilador.compilarExecutar("begin end.", "/a/p.pas", false);
    EXPECT_TRUE(compilador.possuiErro());
    EXPECT_EQ(utf8(compilador.getMensagem()), " => Erro de execução na linha 0...\n => Falha interna da máquina!");
}

TEST(Compilador, CaminhosDosArquivos) {
    struct Caso {
        const char* caminho;
        const char* diretorio;
        const char* nome;
    };
    // Both separator kinds are accepted. A drive prefix stays as the directory, a doubled slash
    // leaves no trailing separator, a root file and a bare name both give an empty directory. A
    // name with no separator keeps its extension, and 'a/b.p' gives an empty name.
    const Caso casos[] = {
        {"C:\\aulas\\Prog.pas", "C:\\aulas", "Prog"},
        {"C:\\prog.pas", "C:", "prog"},
        {"/home/aluno/aulas//calc.pas", "/home/aluno/aulas", "calc"},
        {"/prog.pas", "", "prog"},
        {"prog.pas", "", "prog.pas"},
        {"a/b.p", "a", ""},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(diretorioDoCaminho(caso.caminho), caso.diretorio) << caso.caminho;
        EXPECT_EQ(nomeSemExtensao(caso.caminho), caso.nome) << caso.caminho;
    }
}

// A registry with one procedure and one constant: ESCREVA and LIMITE.
class RegistroDeTeste : public ServicosPredefinidos {
public:
    // Names are compared in upper case, the form the compiler reports identifiers in, such as 'A'
    // above.
    bool ehProcedimentoPredefinido(const std::string& nome) override { return nome == "ESCREVA"; }
    bool ehFuncaoPredefinida(const std::string&) override { return false; }
    bool ehConstantePredefinida(const std::string& nome) override { return nome == "LIMITE"; }
    int16_t numeroParametrosComando(const std::string&) override { return 0; }
    // Records the symbol name with a suffix for each flag that is set, and emits CLRSCR so the
    // call shows in the generated code. It returns an expression holding only the symbol.
    ExpressaoVO verificarChamadaPredefinida(ContextoComando& contexto, EntradaTabelaSimbolos* simbolo,
                                            TemArgumentos temArgumentos, ValorEsperado valorEsperado,
                                            DentroDeLaco dentroDeLaco) override {
        chamadas.push_back(simbolo->nome + (temArgumentos == TemArgumentos::Sim ? " args" : "") +
                           (valorEsperado == ValorEsperado::Sim ? " valor" : "") +
                           (dentroDeLaco == DentroDeLaco::Sim ? " laco" : ""));
        contexto.getGeradorCodigo()->emitir(CodigoInstrucao::CLRSCR);
        ExpressaoVO resultado;
        resultado.simbolo = simbolo;
        return resultado;
    }
    std::vector<std::string> chamadas;
};

TEST(Compilador, NomePredefinidoSoQuandoOProgramaNaoODeclara) {
    RegistroDeTeste registro;
    const teste::Resultado predefinido =
        teste::compilarFonte("begin\n  escreva\nend.", teste::CAMINHO_PROGRAMA, &registro);
    const teste::Resultado declarado = teste::compilarFonte("procedure escreva;\nbegin end;\nbegin\n  escreva\nend.",
                                                            teste::CAMINHO_PROGRAMA, &registro);
    const teste::Resultado constante =
        teste::compilarFonte("begin\n  limite\nend.", teste::CAMINHO_PROGRAMA, &registro);

    // Only the undeclared escreva reaches the registry: its code is the empty program plus LINHA 2
    // and the emitted CLRSCR. The single bare 'ESCREVA' entry shows no arguments, no expected
    // value and no loop.
    EXPECT_EQ(predefinido.codigo, montarCodigo("PROGRAM 0 4000 4\nGOTO 6\nLINHA 2\nCLRSCR\nENDPROG"));
    EXPECT_EQ(registro.chamadas, (std::vector<std::string>{"ESCREVA"}));
    // The program's own escreva shadows the predefined one and compiles cleanly without adding a
    // registry call.
    EXPECT_EQ(declarado.mensagem, "");
    // A predefined constant used as a statement is rejected as an invalid procedure call on its
    // line.
    EXPECT_EQ(constante.mensagem,
              teste::erroSemantico(2, "Chamada de procedimento inválida para o identificador 'LIMITE'!"));
}

}  // namespace
}  // namespace tabulix
