// The file instructions on hand-assembled code: the full path of a program's
// file name, the I/O result of each kind of failure, text read from files
// written elsewhere, the run's own current folder, and open files written out
// however a run ends.
#include "MaquinaTeste.h"

#include "apoio/SistemaArquivosMemoria.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace tabulix::teste {
namespace {

namespace fs = std::filesystem;

// The program's source is /tmp/programa.pas; the run starts in /trabalho.
class ArquivosMemoria : public ::testing::Test {
protected:
    ArquivosMemoria() : sistema("/trabalho") { sistema.pastas.insert("/tmp"); }

    Interpretador& executa(std::string_view corpo, int32_t globais = 600) {
        maquina.prepara(programa(globais, corpo));
        maquina->defineSistemaArquivos(sistema);
        maquina->executa();
        return *maquina;
    }

    SistemaArquivosMemoria sistema;
    MaquinaTeste maquina;
};

TEST_F(ArquivosMemoria, CaminhoCompletoDoNome) {
    struct Caso {
        const char* nome;  // code page 850
        const char* caminho;
    };
    const Caso casos[] = {
        {"dados.txt", "/tmp/dados.txt"},
        {"DADOS.TXT", "/tmp/DADOS.TXT"},
        {".\\dados.txt", "/tmp/./dados.txt"},
        {"..\\dados.txt", "/tmp/../dados.txt"},
        {"sub\\dados.txt", "/trabalho/sub/dados.txt"},
        {"sub/dados.txt", "/trabalho/sub/dados.txt"},
        {"/var/dados.txt", "/var/dados.txt"},
        {"a\x87\xc6o.txt", "/tmp/ação.txt"},
    };
    executa("");
    for (const Caso& caso : casos) EXPECT_EQ(maquina->montaCaminhoArquivo(caso.nome), caso.caminho) << caso.nome;
}

// After chDir a bare name stays in the program's folder, a relative folder
// follows the run's folder.
TEST_F(ArquivosMemoria, ChDirMudaSoAPastaDaExecucao) {
    sistema.pastas.insert("/trabalho/sub");
    executa("STRING 'sub'; CHDIR");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->getPastaAtual(), "/trabalho/sub");
    EXPECT_EQ(maquina->montaCaminhoArquivo("x.txt"), "/tmp/x.txt");
    EXPECT_EQ(maquina->montaCaminhoArquivo("d\\x.txt"), "/trabalho/sub/d/x.txt");
}

// A bare new name keeps the renamed file in the program's folder, wherever the run is.
TEST_F(ArquivosMemoria, RenameFicaNaPastaDoPrograma) {
    sistema.grava("/tmp/a.txt", "a");
    executa("STRING 'a.txt'; STRING 'b.txt'; RENAME; IORESULT");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->desempilha(), 0);
    EXPECT_EQ(sistema.conteudo("/tmp/b.txt"), "a");
    EXPECT_FALSE(sistema.existe("/tmp/a.txt"));
}

// Each failure of opening leaves its code for IORESULT, and it stays there.
TEST_F(ArquivosMemoria, IoResultPeloSentidoDoErro) {
    struct Caso {
        ErroArquivo erro;
        int32_t codigo;
    };
    for (const Caso caso : {Caso{ErroArquivo::NAO_ENCONTRADO, 2}, Caso{ErroArquivo::MUITOS_ABERTOS, 4},
                            Caso{ErroArquivo::ACESSO_NEGADO, 5}, Caso{ErroArquivo::OUTRO, 0}}) {
        sistema.grava("/tmp/a.txt", "");
        sistema.proximaAberturaFalha = caso.erro;
        executa("VAR 0 3; STRING 'a.txt'; RESETARQ 0; IORESULT; ASSIGN 1; VAR 0 4; IORESULT; ASSIGN 1");
        ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), caso.codigo);
        EXPECT_EQ(maquina.global(1), caso.codigo);
    }
}

// Text files from elsewhere: CR LF line ends, and 1252 bytes that are not
// UTF-8 (files written on Windows) read as the same characters.
TEST_F(ArquivosMemoria, TextoEmCp1252ELinhasCrLf) {
    struct Caso {
        const char* conteudo;
        const char* lido;  // code page 850
    };
    const Caso casos[] = {
        {"a\xc3\xa7\xc3\xa3o\n", "a\x87\xc6o"},   // UTF-8
        {"a\xe7\xe3o\r\n", "a\x87\xc6o"},         // 1252
        {"\xe2\x82\xac \xc3(\r\n", "? \xc7("},   // a euro has no place in 850; a broken sequence is 1252
        {"um\rdois\r\n", "um\rdois"},             // a lone CR is a character
    };
    for (const Caso& caso : casos) {
        sistema.grava("/tmp/t.txt", caso.conteudo);
        executa("VAR 0 3; STRING 't.txt'; ASSIGNSTR 254; STRING 't.txt'; RESETARQ 0; "
                "VAR 0 3; VAR 0 300; READARQSTR 20 1");
        ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina->leStringMemoria(maquina->getTamanhoCodigo() + 300), caso.lido) << caso.conteudo;
    }
}

// A text file gets UTF-8 and bare line feeds.
TEST_F(ArquivosMemoria, TextoEscritoEmUtf8ComLf) {
    executa("VAR 0 3; STRING 't.txt'; ASSIGNSTR 254; STRING 't.txt'; REWRITEARQ 0; "
            "VAR 0 3; STRING 'p\x82'; WRITEARQSTR; WRITEARQ 5; CONST 10; WRITEARQ 2; LIBERAPOSICAOVETOR; "
            "STRING 't.txt'; CLOSEARQ");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(sistema.conteudo("/tmp/t.txt"), "p\xc3\xa9\n\n");
}

// Opening a name that is open already keeps the first entry: a text file
// reset and then rewritten is still open for reading only.
TEST_F(ArquivosMemoria, NomeJaAbertoMantemAEntrada) {
    sistema.grava("/tmp/t.txt", "abc\n");
    executa("VAR 0 3; STRING 't.txt'; ASSIGNSTR 254; STRING 't.txt'; RESETARQ 0; STRING 't.txt'; REWRITEARQ 0; "
            "VAR 0 3; STRING 'x'; WRITEARQSTR");
    EXPECT_NE(MaquinaTeste::mensagem().find("Tentativa de escrita"), std::string::npos) << MaquinaTeste::mensagem();
}

// How a run ends does not matter: what it wrote to a file it left open is on
// disk when the run is over, while the machine still exists.
TEST(ArquivosDisco, AbertosSaoGravadosAoFimDaExecucao) {
    const fs::path pasta = fs::temp_directory_path() / ("tabulix-arquivos-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string nome = (pasta / "dados.txt").string();
    struct Caso {
        const char* fim;
        bool interromper;
    };
    for (const Caso caso : {Caso{"ENDPROG", false}, Caso{"HALT", false}, Caso{"CONST 1; CONST 0; DIV", false},
                            Caso{"laco: GOTO laco", true}}) {
        fs::remove(nome);
        MaquinaTeste maquina;
        maquina.prepara(programa(300, "VAR 0 3; STRING '" + nome + "'; ASSIGNSTR 254; STRING '" + nome +
                                          "'; REWRITEARQ 0; VAR 0 3; STRING 'guardado'; WRITEARQSTR; "
                                          "LIBERAPOSICAOVETOR\n" +
                                          caso.fim));
        std::thread interrupcao;
        if (caso.interromper)
            interrupcao = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                Interpretador::interrompe();
            });
        maquina->executa();
        if (interrupcao.joinable()) interrupcao.join();
        std::ifstream arquivo(nome, std::ios::binary);
        std::stringstream lido;
        lido << arquivo.rdbuf();
        EXPECT_EQ(lido.str(), "guardado") << caso.fim;
    }
    fs::remove_all(pasta);
}

// Looking at the next byte leaves the position where it was, on both file
// systems: at every byte of a file larger than a disk read (so across the
// refills of the reading buffer), at the end, and after a write.
TEST(ArquivosDisco, EspiarNaoMoveAPosicao) {
    const fs::path pasta = fs::temp_directory_path() / ("tabulix-espia-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string nome = (pasta / "bytes.bin").string();
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes.push_back(static_cast<char>(i % 251));
    SistemaArquivosDisco disco;
    SistemaArquivosMemoria memoria;
    memoria.pastas.insert(pasta.string());
    SistemaArquivos* sistemas[] = {&disco, &memoria};
    for (SistemaArquivos* sistema : sistemas) {
        const char* qual = sistema == &disco ? "disco" : "memória";
        ErroArquivo erro = ErroArquivo::NENHUM;
        std::unique_ptr<FluxoArquivo> fluxo = sistema->abre(nome, ModoAbertura::CRIACAO, erro);
        ASSERT_TRUE(fluxo) << qual;
        ASSERT_EQ(fluxo->escreve(bytes), ErroArquivo::NENHUM) << qual;
        EXPECT_EQ(fluxo->espiaByte(), FluxoArquivo::FIM) << qual;
        ASSERT_EQ(fluxo->posiciona(0), ErroArquivo::NENHUM) << qual;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const int esperado = static_cast<uint8_t>(bytes[i]);
            ASSERT_EQ(fluxo->espiaByte(), esperado) << qual << " byte " << i;
            ASSERT_EQ(fluxo->posicao(), static_cast<int64_t>(i)) << qual << " byte " << i;
            ASSERT_EQ(fluxo->leByte(), esperado) << qual << " byte " << i;
        }
        EXPECT_EQ(fluxo->espiaByte(), FluxoArquivo::FIM) << qual;
        EXPECT_EQ(fluxo->espiaByte(), FluxoArquivo::FIM) << qual;
        EXPECT_EQ(fluxo->posicao(), static_cast<int64_t>(bytes.size())) << qual;
        // A write at the end, and the bytes written are there to look at.
        ASSERT_EQ(fluxo->escreve("xy"), ErroArquivo::NENHUM) << qual;
        ASSERT_EQ(fluxo->posiciona(static_cast<int64_t>(bytes.size()) + 1), ErroArquivo::NENHUM) << qual;
        EXPECT_EQ(fluxo->espiaByte(), 'y') << qual;
        EXPECT_EQ(fluxo->leByte(), 'y') << qual;
        EXPECT_EQ(fluxo->espiaByte(), FluxoArquivo::FIM) << qual;
        EXPECT_EQ(fluxo->fecha(), ErroArquivo::NENHUM) << qual;
    }
    fs::remove_all(pasta);
}

// chDir changes the folder of the run, never the process's.
TEST(ArquivosDisco, ChDirNaoMudaAPastaDoProcesso) {
    const fs::path antes = fs::current_path();
    const fs::path pasta = fs::temp_directory_path() / ("tabulix-pasta-" + std::to_string(::getpid()));
    fs::create_directories(pasta / "sub");
    MaquinaTeste maquina;
    maquina.executa(programa(300, "STRING '" + pasta.string() + "'; CHDIR; STRING 'sub'; CHDIR; "
                                  "STRING 'x'; MKDIR; STRING 'x\\a.txt'; REWRITEARQ 0; STRING 'x\\a.txt'; CLOSEARQ; "
                                  "CONST 0; VAR 0 3; GETDIR 255"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_EQ(maquina->leStringMemoria(maquina->getTamanhoCodigo() + 3), (pasta / "sub").string());
    EXPECT_TRUE(fs::exists(pasta / "sub" / "x" / "a.txt"));
    fs::remove_all(pasta);
}

}  // namespace
}  // namespace tabulix::teste
