// Every instruction that does not jump leaves pc on the next instruction:
// as many words on as the instruction table gives it (the code word, its
// fixed operands and its inline text). A handler that skipped one operand
// word too many or too few would run the rest of the program from the middle
// of an instruction.
//
// Each instruction is stepped once, alone, from a state it accepts: by
// default a stack of ones and operands of 1, which every instruction that
// pops integers, one-character strings, one-interval sets or reals takes;
// the instructions that need something else get it from PREPAROS. A one
// taken as an address is word 1, an operand of PROGRAM, which has already run:
// it can be read, but not written (code words are read-only), so the
// instructions that write through an address are given globals to write.
#include "MaquinaTeste.h"

#include "apoio/SistemaArquivosMemoria.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tabulix::teste {
namespace {

// The instructions that set pc themselves: the program's start, calls,
// returns, jumps and HALT, which stays where it is.
const std::set<std::string_view> DESVIOS = {
    "PROGRAM", "CALLFUNC", "INS_CALLFUNC_PONTEIRO", "ENDPROC", "ENDFUNC", "GOTO", "DO", "HALT",
};

// The instructions this machine has no handler for (VALPTR, which is never
// emitted): they stop the run as an invalid instruction. Whoever gives one a
// handler moves it out of here, so that its width is checked too.
bool semTratador(int32_t, std::string_view mnemonico) { return mnemonico == "VALPTR"; }

// The state an instruction needs when the default does not fit: the code
// run before it and its operands.
struct Preparo {
    const char* antes;
    const char* operandos;
};

// Global 0 names the file 'a', open as a text file for reading or writing, or as a typed file.
#define NOMEIA_ARQUIVO "VAR 0 3; STRING 'a'; ASSIGNSTR 254; "
#define ABRE_ESCRITA NOMEIA_ARQUIVO "STRING 'a'; REWRITEARQ 0; "
#define ABRE_LEITURA ABRE_ESCRITA "STRING 'a'; CLOSEARQ; STRING 'a'; RESETARQ 0; "
#define ABRE_TIPADO NOMEIA_ARQUIVO "STRING 'a'; REWRITEARQ 1; "
// Room on the stack above global 0 for the words a graphics record takes.
#define CINCO_UNS "CONST 1; CONST 1; CONST 1; CONST 1; CONST 1; "
#define REGISTRO_NA_GLOBAL_0 CINCO_UNS CINCO_UNS CINCO_UNS CINCO_UNS "VAR 0 3"

const std::map<std::string_view, Preparo> PREPAROS = {
    // Writes through an address: into the globals, with ones for the values.
    {"ASSIGN", {"VAR 0 3; CONST 1", " 1"}},
    {"ASSIGN_SET", {"VAR 0 3; CONST 1; CONST 1; CONST 1", ""}},
    {"ASSIGNSTR", {"VAR 0 3; CONST 1; CONST 1", " 1"}},
    {"INC", {"VAR 0 3; CONST 1", " 1"}},
    {"DEC", {"VAR 0 3; CONST 1", " 1"}},
    {"INC_PONTEIRO", {"VAR 0 3; CONST 1", " 1 1"}},
    {"DEC_PONTEIRO", {"VAR 0 3; CONST 1", " 1 1"}},
    {"DELETE", {"VAR 0 3; CONST 1; CONST 1", " 1"}},
    {"INSERT", {"CONST 1; VAR 0 3; CONST 1", " 1 1"}},
    {"GETDATE", {"VAR 0 3; VAR 0 4; VAR 0 5; VAR 0 6", ""}},
    {"GETTIME", {"VAR 0 3; VAR 0 4; VAR 0 5; VAR 0 6", ""}},
    {"GETDIR", {"CONST 1; VAR 0 3", " 1"}},
    {"GETMEM", {"VAR 0 3; CONST 4", ""}},
    {"READ", {"VAR 0 3", " 1"}},
    {"READSTR", {"VAR 0 3", " 1 1"}},
    {"STRTOINT", {"CONST 1; CONST 1; VAR 0 3; VAR 0 4", " 1 1"}},
    {"DETECTGRAPH", {"VAR 0 3; VAR 0 4", ""}},
    {"GETASPECTRATIO", {"VAR 0 3; VAR 0 4", ""}},
    {"GETMODERANGE", {"CONST 1; VAR 0 3; VAR 0 4", ""}},
    {"INITGRAPH", {"VAR 0 3; VAR 0 4; CONST 1; CONST 1", ""}},
    // The address of a variable that holds a value within the range.
    {"INS_BETWEEN_INTERVALO", {"VAR 0 3; CONST 1; ASSIGN 1; VAR 0 3", " 1 1"}},
    // A parameter slot of the main frame: one static link up from it is
    // address 0, which only nil reaches.
    {"VARPARAM", {"", " 0 1"}},
    // An integer, no width, into a string variable of up to 10 characters.
    {"STR", {"CONST 1; VAR 0 3", " 0 0 10"}},
    // Files (in the machine's file system in memory): the name 'a' open, or
    // the file variable at global 0 naming it, with what the instruction takes.
    {"SEEK", {ABRE_TIPADO "STRING 'a'; CONST 0", " 1"}},
    {"FILEPOS", {ABRE_TIPADO "STRING 'a'", " 1"}},
    {"FILESIZE", {ABRE_TIPADO "STRING 'a'", " 1"}},
    {"FEOF", {ABRE_TIPADO "STRING 'a'", ""}},
    {"FEOLN", {ABRE_TIPADO "STRING 'a'", ""}},
    {"READARQ", {ABRE_LEITURA "VAR 0 3; VAR 0 5", " 1 1"}},
    {"READARQSTR", {ABRE_LEITURA "VAR 0 3; VAR 0 5", " 1 1"}},
    {"READARQB", {ABRE_TIPADO "VAR 0 3; VAR 0 5", " 0 1"}},
    {"READARQB_STR", {ABRE_TIPADO "VAR 0 3; VAR 0 5", " 0 1"}},
    {"WRITEARQ", {ABRE_ESCRITA "VAR 0 3; CONST 1", " 1"}},
    {"WRITEARQSTR", {ABRE_ESCRITA "VAR 0 3; STRING 'x'", ""}},
    {"WRITEFORMATARQ", {ABRE_ESCRITA "VAR 0 3; CONST 1; CONST 3", " 1"}},
    {"WRITEFORMATREALARQ", {ABRE_ESCRITA "VAR 0 3; REALCONST 1.5; CONST 8; CONST 2", ""}},
    {"WRITEFORMATSTRARQ", {ABRE_ESCRITA "VAR 0 3; STRING 'x'; CONST 3", ""}},
    {"WRITEARQB", {ABRE_TIPADO "VAR 0 3; CONST 7", " 1 0 1"}},
    {"WRITEARQB_STR", {ABRE_TIPADO "VAR 0 3; CONST 1; CONST 120", " 2 0 1"}},
    // Graphics records and image buffers written into global 0.
    {"GETARCCOORDS", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETDEFAULTPALETTE", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETFILLPATTERN", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETFILLSETTINGS", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETLINESETTINGS", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETPALETTE", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETTEXTSETTINGS", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETVIEWSETTINGS", {REGISTRO_NA_GLOBAL_0, ""}},
    {"GETIMAGE", {CINCO_UNS REGISTRO_NA_GLOBAL_0, " 0"}},
    // An image of one pixel read from global 0: its size words 0 and 0, then the pixel.
    {"PUTIMAGE", {"CONST 1; CONST 1; VAR 0 3; CONST 0", " 0"}},
};

constexpr int32_t UNS_NA_PILHA = 12;

std::string operandosPadrao(const DadosInstrucao& dados) {
    std::string texto;
    for (int32_t i = 0; i < dados.operandos; ++i) texto += " 1";
    if (dados.texto != TextoEmbutido::NENHUM) texto = " 'a'";
    return texto;
}

TEST(LarguraInstrucoes, CadaInstrucaoSemDesvioAvancaPcPelaLarguraDaTabela) {
    for (int32_t codigo = 0; codigo < QUANTIDADE_CODIGOS_INSTRUCAO; ++codigo) {
        const DadosInstrucao* dados = dadosInstrucao(codigo);
        if (dados == nullptr || DESVIOS.contains(dados->mnemonico)) continue;
        std::string antes;
        for (int32_t i = 0; i < UNS_NA_PILHA; ++i) antes += "CONST 1\n";
        std::string operandos = operandosPadrao(*dados);
        if (const auto preparo = PREPAROS.find(dados->mnemonico); preparo != PREPAROS.end()) {
            antes = preparo->second.antes;
            operandos = preparo->second.operandos;
        }
        FrenteMemoria frente;
        Console console(frente);
        frente.digitar("1\r1\r");
        MaquinaTeste maquina;
        SistemaArquivosMemoria arquivos;
        const std::string texto = programa(4, antes + "\nalvo: " + dados->mnemonico + operandos);
        maquina.prepara(texto);
        maquina->defineConsole(console);
        maquina->defineSistemaArquivos(arquivos);
        const int32_t alvo = maquina.endereco("alvo");
        const int64_t largura = palavrasDaInstrucao(montarCodigo(texto), static_cast<size_t>(alvo));
        maquina->inicia();
        try {
            while (maquina->getPc() != alvo && execucao.estadoExecucao.load()) maquina->executaInstrucao();
            ASSERT_EQ(maquina->getPc(), alvo) << dados->mnemonico << ": " << MaquinaTeste::mensagem();
            maquina->executaInstrucao();
        } catch (const ExecaoInterpretador&) {
            const std::string invalida = "Instrução inválida:" + std::to_string(codigo);
            if (MaquinaTeste::mensagem().ends_with(invalida)) {
                EXPECT_TRUE(semTratador(codigo, dados->mnemonico)) << dados->mnemonico << " has no handler";
                continue;
            }
            ADD_FAILURE() << dados->mnemonico << ": " << MaquinaTeste::mensagem();
            continue;
        }
        EXPECT_FALSE(Interpretador::getErro()) << dados->mnemonico << ": " << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina->getPc(), alvo + largura) << dados->mnemonico;
        if (semTratador(codigo, dados->mnemonico)) ADD_FAILURE() << dados->mnemonico << " has a handler now";
    }
}

}  // namespace
}  // namespace tabulix::teste
