// The help's examples run: every example of every topic page, made into a
// whole program when it is a fragment, is compiled and run by kvync, and each
// line it says it writes is written. The pages are read from the source tree
// when the test runs (ide/ajuda/topicos), one test per page.
//
// How an example becomes a program, by what it starts with:
//   unit Nome;             a unit: saved as Nome.pas and compiled;
//   program ... / uses ... a whole program, run as it stands;
//   var, const, type, label, procedure, function
//                          declarations; when it does not end with "end." a
//                          main block "begin end." is added;
//   anything else          statements, put between "begin" and "end.".
// Only a whole program stands as it is. Any other example of a topic of a unit
// (crt, graph) gets "uses unidade;" when it has no uses; one of the graph unit
// that does not call initGraph gets the window opened at the start of its main
// block (initGraph with DETECT; the window has no screen here).
//
// What an example writes: a `{ ... }` comment that ends a line calling write
// or writeln is the line of the screen that the program shows there, whole
// (the blank after "{" and the one before "}" are not part of it). Those lines
// must appear in the program's output in the order of the example.
//
// What the example needs and the reader need not see is given by comment lines
// of the page (lines starting with "#", which the help leaves out), anywhere in
// the topic's entry:
//   # teste declara: var s: string;       a declaration put before the example
//   # teste entrada: Ana                  a line of input (#27 is character 27)
//   # teste erro: Divisão por Zero!       the example stops with this message
// Without "erro", a compile or run-time error fails the test. Nobody types
// into a window without a screen: a graphics program that waits for a key
// while its window is open is stopped there, as the window's close button
// stops it, and that is where its run ends.
#include "ide/ajuda/CatalogoAjuda.h"
#include "vm/MensagensExecucao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tabulix {
namespace {

// A run that takes more processor time than this is a hang: an example takes
// a fraction of a second.
constexpr rlim_t SEGUNDOS_PROCESSADOR = 60;
// The examples of a page run this many at a time.
constexpr size_t EXECUCOES_SIMULTANEAS = 4;

const QString PASTA_TOPICOS = QStringLiteral(TABULIX_DIR_TOPICOS_AJUDA);

struct Exemplo {
    QString topico;  // the names of the entry, as its "==" line gives them
    QString unidade;
    QStringList linhas;
    QStringList declaracoes;
    QByteArray entrada;
    QString erro;
    QStringList problemas;  // marks of the page that could not be read
};

// The text of a "# teste entrada:" line, with #n standing for character n.
QByteArray linhaEntrada(const QString& texto) {
    static const QRegularExpression codigo(QStringLiteral("#(\\d+)"));
    QByteArray linha;
    qsizetype posicao = 0;
    for (const auto& achado : codigo.globalMatch(texto)) {
        linha += texto.mid(posicao, achado.capturedStart() - posicao).toUtf8();
        linha += static_cast<char>(achado.captured(1).toInt());
        posicao = achado.capturedEnd();
    }
    return linha + texto.mid(posicao).toUtf8() + '\n';
}

// The examples of one page: the entries and their test marks from the page's
// lines, the examples as the help reads them.
std::vector<Exemplo> lerExemplos(const QString& texto) {
    static const QRegularExpression marca(QStringLiteral("^#\\s*teste\\b\\s*([a-z]*):?\\s?(.*)$"));
    std::vector<Exemplo> entradas;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        if (linha.startsWith(QStringLiteral("== "))) {
            entradas.emplace_back();
            entradas.back().topico = linha.mid(3).trimmed();
            continue;
        }
        const auto achado = marca.match(linha);
        if (!achado.hasMatch() || entradas.empty()) continue;
        Exemplo& exemplo = entradas.back();
        const QString chave = achado.captured(1);
        const QString valor = achado.captured(2);
        if (chave == QLatin1String("declara")) exemplo.declaracoes << valor;
        else if (chave == QLatin1String("entrada")) exemplo.entrada += linhaEntrada(valor);
        else if (chave == QLatin1String("erro")) exemplo.erro = valor.trimmed();
        else exemplo.problemas << QStringLiteral("marca de teste desconhecida: %1").arg(linha);
    }
    const CatalogoAjuda catalogo({texto});
    std::vector<Exemplo> exemplos;
    for (Exemplo& exemplo : entradas) {
        const QString primeiroNome = exemplo.topico.section(QLatin1Char(','), 0, 0).trimmed().toLower();
        const TopicoCatalogo* topico = catalogo.topico(primeiroNome);
        if (!topico || topico->exemplo.isEmpty()) continue;
        exemplo.linhas = topico->exemplo;
        exemplo.unidade = topico->unidade;
        exemplos.push_back(std::move(exemplo));
    }
    return exemplos;
}

QString primeiraPalavra(const QStringList& linhas) {
    static const QRegularExpression palavra(QStringLiteral("^\\s*([A-Za-z_]+)"));
    for (const QString& linha : linhas)
        if (const auto achado = palavra.match(linha); achado.hasMatch()) return achado.captured(1).toLower();
    return QString();
}

bool algumaLinha(const QStringList& linhas, const QRegularExpression& padrao) {
    return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return padrao.match(l).hasMatch(); });
}

struct Programa {
    QString arquivo;
    QString texto;
    QString problema;  // why no program could be made
};

Programa montarPrograma(const Exemplo& exemplo) {
    const QString primeira = primeiraPalavra(exemplo.linhas);
    if (primeira == QLatin1String("unit")) {
        static const QRegularExpression nome(QStringLiteral("^\\s*unit\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
        return {nome.match(exemplo.linhas.first()).captured(1) + QStringLiteral(".pas"), exemplo.linhas.join('\n') + '\n', {}};
    }
    if (primeira == QLatin1String("program") || primeira == QLatin1String("uses"))
        return {QStringLiteral("exemplo.pas"), exemplo.linhas.join('\n') + '\n', {}};

    static const QRegularExpression usa(QStringLiteral("^\\s*uses\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression abreJanela(QStringLiteral("\\binitGraph\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList texto;
    if (!exemplo.unidade.isEmpty() && !algumaLinha(exemplo.linhas, usa))
        texto << QStringLiteral("uses %1;").arg(exemplo.unidade);
    QStringList abertura;
    if (exemplo.unidade == QLatin1String("graph") && !algumaLinha(exemplo.linhas, abreJanela)) {
        texto << QStringLiteral("var driverExemplo, modoExemplo: integer;");
        abertura << QStringLiteral("  driverExemplo := DETECT;")
                 << QStringLiteral("  initGraph(driverExemplo, modoExemplo, '');");
    }
    texto << exemplo.declaracoes;

    QStringList linhas = exemplo.linhas;
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    static const QString declaracoes[] = {"var", "const", "type", "label", "procedure", "function"};
    const bool terminaPrograma = !linhas.isEmpty() && linhas.last().trimmed().compare("end.", Qt::CaseInsensitive) == 0;
    if (terminaPrograma) {
        // The main block opens at the last unindented "begin".
        qsizetype inicio = -1;
        for (qsizetype i = 0; i < linhas.size(); ++i)
            if (linhas[i].trimmed().compare("begin", Qt::CaseInsensitive) == 0 && !linhas[i].startsWith(' '))
                inicio = i;
        if (inicio < 0 && !abertura.isEmpty())
            return {QString(), QString(), QStringLiteral("o bloco principal não começa numa linha só com begin")};
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            texto << linhas[i];
            if (i == inicio) texto << abertura;
        }
    } else if (std::find(std::begin(declaracoes), std::end(declaracoes), primeira) != std::end(declaracoes)) {
        texto << linhas << QStringLiteral("begin") << abertura << QStringLiteral("end.");
    } else {
        texto << QStringLiteral("begin") << abertura;
        for (const QString& linha : linhas) texto << QStringLiteral("  ") + linha;
        texto << QStringLiteral("end.");
    }
    return {QStringLiteral("exemplo.pas"), texto.join('\n') + '\n', {}};
}

struct SaidaDeclarada {
    int linha;  // in the example, from 1
    QString texto;
};

// The lines an example says it writes: a comment closing a line that calls
// write or writeln.
std::vector<SaidaDeclarada> saidasDeclaradas(const QStringList& linhas) {
    static const QRegularExpression comentada(QStringLiteral("^(.*)\\{([^{}]*)\\}\\s*$"));
    static const QRegularExpression escrita(QStringLiteral("\\b(write|writeln)\\b"), QRegularExpression::CaseInsensitiveOption);
    std::vector<SaidaDeclarada> saidas;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const auto achado = comentada.match(linhas[i]);
        if (!achado.hasMatch() || !escrita.match(achado.captured(1)).hasMatch()) continue;
        QString texto = achado.captured(2);
        if (texto.startsWith(' ')) texto.remove(0, 1);
        if (texto.endsWith(' ')) texto.chop(1);
        saidas.push_back({int(i + 1), texto});
    }
    return saidas;
}

struct Execucao {
    int codigo = -1;
    QByteArray saida;
    QByteArray erro;
};

QByteArray lerTudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// kvync on `arquivo` inside `pasta`, with the input given, drawing without a
// screen. Everything the child needs is made before the fork.
Execucao executarKvync(const QString& pasta, const QString& arquivo, const QByteArray& entrada) {
    const QDir dir(pasta);
    QFile arquivoEntrada(dir.filePath(QStringLiteral(".entrada")));
    arquivoEntrada.open(QIODevice::WriteOnly);
    arquivoEntrada.write(entrada);
    arquivoEntrada.close();
    const std::string caminhoPasta = pasta.toStdString();
    const std::string caminhoEntrada = dir.filePath(QStringLiteral(".entrada")).toStdString();
    const std::string caminhoSaida = dir.filePath(QStringLiteral(".saida")).toStdString();
    const std::string caminhoErro = dir.filePath(QStringLiteral(".erro")).toStdString();
    const std::string kvync = TABULIX_KVYNC;
    const std::string programa = arquivo.toStdString();
    std::vector<std::string> ambiente{"TABULIX_GRAFICOS=sem-tela"};
    for (char** variavel = environ; *variavel; ++variavel)
        if (std::string_view(*variavel).substr(0, 17) != "TABULIX_GRAFICOS=") ambiente.emplace_back(*variavel);
    std::vector<char*> envp;
    for (std::string& v : ambiente) envp.push_back(v.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(kvync.c_str()), const_cast<char*>(programa.c_str()), nullptr};

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(caminhoEntrada.c_str(), O_RDONLY);
        const int out = open(caminhoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(caminhoErro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(caminhoPasta.c_str()) != 0 || in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        const rlimit processador{SEGUNDOS_PROCESSADOR, SEGUNDOS_PROCESSADOR + 5};
        setrlimit(RLIMIT_CPU, &processador);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    Execucao execucao;
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    execucao.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    execucao.saida = lerTudo(QString::fromStdString(caminhoSaida));
    execucao.erro = lerTudo(QString::fromStdString(caminhoErro));
    return execucao;
}

QString comNumeros(const QString& texto) {
    QStringList linhas = texto.split('\n');
    if (linhas.last().isEmpty()) linhas.removeLast();
    for (qsizetype i = 0; i < linhas.size(); ++i) linhas[i] = QStringLiteral("%1| %2").arg(i + 1, 3).arg(linhas[i]);
    return linhas.join('\n');
}

QString semBrancosAoFim(QString texto) {
    while (texto.endsWith(' ')) texto.chop(1);
    return texto;
}

// The program in a folder of its own, run there.
Execucao executarPrograma(const Programa& programa, const QByteArray& entrada) {
    const QTemporaryDir pasta;
    QFile fonte(QDir(pasta.path()).filePath(programa.arquivo));
    fonte.open(QIODevice::WriteOnly);
    fonte.write(programa.texto.toUtf8());
    fonte.close();
    return executarKvync(pasta.path(), programa.arquivo, entrada);
}

// A graphics program that waited for a key in its window without a screen.
bool esperouTeclaNaJanela(const Programa& programa, const Execucao& execucao) {
    static const QRegularExpression usaGraph(QStringLiteral("^\\s*uses\\b[^;]*\\bgraph\\b"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::MultilineOption);
    const QByteArray interrompida(mensagens::EXECUCAO_INTERROMPIDA.data(),
                                  qsizetype(mensagens::EXECUCAO_INTERROMPIDA.size()));
    return execucao.codigo == 2 && execucao.erro.trimmed() == interrompida.trimmed() &&
           usaGraph.match(programa.texto).hasMatch();
}

// What is wrong with one example's run; empty when it ran as the page says.
QStringList conferirExecucao(const Exemplo& exemplo, const Programa& programa, const Execucao& execucao) {
    QStringList falhas;
    const QString erro = QString::fromUtf8(execucao.erro).trimmed();
    if (exemplo.erro.isEmpty()) {
        if ((execucao.codigo != 0 || !erro.isEmpty()) && !esperouTeclaNaJanela(programa, execucao))
            falhas << QStringLiteral("kvync saiu com %1:\n%2").arg(execucao.codigo).arg(erro);
    } else if (execucao.codigo == 0 || !erro.contains(exemplo.erro)) {
        falhas << QStringLiteral("o exemplo devia parar com \"%1\"; kvync saiu com %2:\n%3")
                      .arg(exemplo.erro)
                      .arg(execucao.codigo)
                      .arg(erro);
    }
    QStringList saida = QString::fromUtf8(execucao.saida).split('\n');
    for (QString& linha : saida) linha = semBrancosAoFim(linha);
    qsizetype proxima = 0;
    for (const SaidaDeclarada& declarada : saidasDeclaradas(exemplo.linhas)) {
        const qsizetype achada = saida.indexOf(semBrancosAoFim(declarada.texto), proxima);
        if (achada < 0) {
            falhas << QStringLiteral("a linha %1 do exemplo diz que escreve \"%2\", que não aparece na saída%3")
                          .arg(declarada.linha)
                          .arg(declarada.texto)
                          .arg(proxima > 0 ? QStringLiteral(" depois da linha %1 da saída").arg(proxima) : QString());
            break;
        }
        proxima = achada + 1;
    }
    if (!falhas.isEmpty())
        falhas << QStringLiteral("programa:\n%1\nsaída:\n%2").arg(comNumeros(programa.texto), QString::fromUtf8(execucao.saida));
    return falhas;
}

QStringList paginas() {
    return QDir(PASTA_TOPICOS).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

class ExemplosAjuda : public ::testing::TestWithParam<QString> {};

TEST_P(ExemplosAjuda, RodamComoAPaginaDiz) {
    QFile arquivo(QDir(PASTA_TOPICOS).filePath(GetParam()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    const std::vector<Exemplo> exemplos = lerExemplos(QString::fromUtf8(arquivo.readAll()));
    ASSERT_FALSE(exemplos.empty());

    std::vector<Programa> programas;
    for (const Exemplo& exemplo : exemplos) programas.push_back(montarPrograma(exemplo));

    // Only the runs go to the workers; the programs and the judging stay here.
    std::vector<Execucao> execucoes(exemplos.size());
    std::atomic<size_t> proximo = 0;
    std::vector<std::thread> trabalhadores;
    for (size_t t = 0; t < EXECUCOES_SIMULTANEAS; ++t)
        trabalhadores.emplace_back([&] {
            for (size_t i = proximo++; i < exemplos.size(); i = proximo++)
                if (programas[i].problema.isEmpty()) execucoes[i] = executarPrograma(programas[i], exemplos[i].entrada);
        });
    for (std::thread& trabalhador : trabalhadores) trabalhador.join();

    for (size_t i = 0; i < exemplos.size(); ++i) {
        QStringList falhas = exemplos[i].problemas;
        if (!programas[i].problema.isEmpty()) falhas << programas[i].problema;
        else falhas << conferirExecucao(exemplos[i], programas[i], execucoes[i]);
        if (!falhas.isEmpty())
            ADD_FAILURE() << GetParam().toStdString() << ", exemplo de " << exemplos[i].topico.toStdString() << ": "
                          << falhas.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Paginas, ExemplosAjuda, ::testing::ValuesIn(paginas()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString nome = info.param.chopped(4);
                             nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return nome.toStdString();
                         });

}  // namespace
}  // namespace tabulix
