// The help: the word-to-topic map, the coverage of the pages (every name the
// compiler knows has one), the topic files' reader, and the help browser.
#include "../ApoioIDE.h"

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "compiler/InterfaceGraph.h"
#include "comum/PaginasCodigo.h"
#include "compiler/Token.h"
#include "ide/ajuda/CatalogoAjuda.h"
#include "ide/ajuda/JanelaAjuda.h"
#include "ide/ajuda/TopicoAjuda.h"
#include "ide/editor/TokenizadorPascal.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace tabulix {
namespace {

// Each case pairs a word as the editor may hand it over, with case, punctuation, blanks or a
// suffix, with the topic key expected; for example "writeln(" loses the "(", becomes lower case
// and then maps to the shared key "write", and "../../etc/passwd" keeps only its letters, so no
// dot or slash reaches the key.
TEST(TopicoAjuda, ReduzMinusculizaEMapeia) {
    const struct {
        QString palavra;
        QString topico;
    } casos[] = {
        {"Writeln", "write"},
        {"writeln(", "write"},
        {"READLN;", "read"},
        {"write", "write"},
        {"readKey", "readkey"},
        {"Integer", "tipospredefinidos"},
        {"longint", "tipospredefinidos"},
        {"string[20]", "string20"},
        {"div", "operadoresaritmeticos"},
        {"MOD", "operadoresaritmeticos"},
        {"xor", "operadoreslogicos"},
        {"True", "operadoreslogicos"},
        {"shl", "operadoresbinarios"},
        {"MaxInt", "constantespredefinidas"},
        {"pi", "constantespredefinidas"},
        {"maxlongint", "maxlongint"},
        {"BEGIN", "comandoscompostos"},
        {"end.", "comandoscompostos"},
        {"Function", "procedimentosefuncoes"},
        {"GM_640x480", "gm_640x480"},
        {"x:=", "x"},
        {"  clrScr  ", "clrscr"},
        // Only the letters of identifiers count; nothing left opens the index.
        {"ação", "ao"},
        {"", "indice"},
        {":=", "indice"},
        {"../../etc/passwd", "etcpasswd"},
    };
    // The word goes into the failure message so that a failing case names itself.
    for (const auto& caso : casos) EXPECT_EQ(topicoAjuda(caso.palavra), caso.topico) << caso.palavra.toStdString();
    // The file name is the key plus ".htm", the same form the page links use in the tests below.
    EXPECT_EQ(arquivoTopico("write"), "write.htm");
}

// Every word the editor may show that the language knows.
QStringList palavrasDaLinguagem() {
    QStringList palavras;
    // Reserved-word entries that are not shaped like identifiers, such as symbols, are skipped,
    // since topicoAjuda sends those to the index.
    static const QRegularExpression soLetras(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const std::string& chave : listaPalavrasReservadas()) {
        const QString palavra = QString::fromStdString(chave);
        if (soLetras.match(palavra).hasMatch()) palavras << palavra;
    }
    for (const std::string& nome : TabelaComandos::instancia().nomesRegistrados()) palavras << QString::fromStdString(nome);
    // The types and constants the graph unit declares in its interface.
    static const QRegularExpression declarado(QStringLiteral("([A-Za-z_]+)\\s*="));
    const QString interfaceGraph = QString::fromStdString(textoInterfaceGraph());
    for (const auto& achado : declarado.globalMatch(interfaceGraph)) palavras << achado.captured(1);
    // The unit names themselves need pages too.
    palavras << "crt" << "graph";
    return palavras;
}

TEST(CatalogoAjuda, CadaPalavraDaLinguagemTemPagina) {
    const CatalogoAjuda& catalogo = CatalogoAjuda::padrao();
    // A catalog that reported problems while loading would make the coverage check meaningless, so
    // the test stops here.
    ASSERT_TRUE(catalogo.problemas().isEmpty()) << catalogo.problemas().join("\n").toStdString();
    const QStringList palavras = palavrasDaLinguagem();
    // One sample word per source, so that a source that came back empty cannot let the test pass
    // with nothing to check.
    ASSERT_TRUE(palavras.contains("writeln") && palavras.contains("PointType") && palavras.contains("UNTIL"));
    QStringList semPagina;
    for (const QString& palavra : palavras)
        if (!catalogo.topico(topicoAjuda(palavra))) semPagina << palavra;
    EXPECT_TRUE(semPagina.isEmpty()) << "sem página: " << semPagina.join(", ").toStdString();
}

TEST(CatalogoAjuda, PaginasCompletasELinksValidos) {
    const CatalogoAjuda& catalogo = CatalogoAjuda::padrao();
    // Captures the link target without ".htm", which is the form existe expects.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\\.htm\""));
    for (const QString& chave : catalogo.topicos()) {
        const TopicoCatalogo& topico = *catalogo.topico(chave);
        const std::string nome = topico.nome.toStdString();
        // A topic's own name must map back to its key, or F1 on that name would open another page.
        EXPECT_EQ(topicoAjuda(topico.nome), chave) << nome << ": o nome não leva à própria página";
        EXPECT_FALSE(topico.tipo.isEmpty()) << nome;
        EXPECT_FALSE(topico.descricao.isEmpty()) << nome;
        EXPECT_FALSE(topico.exemplo.isEmpty()) << nome;
        for (const auto& achado : link.globalMatch(catalogo.pagina(chave)))
            EXPECT_TRUE(catalogo.existe(achado.captured(1))) << nome << " aponta para " << achado.captured(1).toStdString();
    }
    // The index page's links are checked the same way as the topic pages' links.
    for (const auto& achado : link.globalMatch(catalogo.indice()))
        EXPECT_TRUE(catalogo.existe(achado.captured(1))) << achado.captured(1).toStdString();
}

// The editor shows these words as keywords; F1 on any of them opens a page.
TEST(CatalogoAjuda, CadaPalavraChaveDoEditorTemPagina) {
    const CatalogoAjuda& catalogo = CatalogoAjuda::padrao();
    const auto chaves = palavrasChavePascal();
    // A graph procedure in upper case must be present, which shows the editor's list includes the
    // graph unit's names.
    ASSERT_NE(std::find(chaves.begin(), chaves.end(), "SETRGBPALETTE"), chaves.end());
    QStringList semPagina;
    for (const std::string_view chave : chaves) {
        // Built with an explicit length because a string_view need not end in a null.
        const QString palavra = QString::fromLatin1(chave.data(), qsizetype(chave.size()));
        if (!catalogo.topico(topicoAjuda(palavra))) semPagina << palavra;
    }
    EXPECT_TRUE(semPagina.isEmpty()) << "sem página: " << semPagina.join(", ").toStdString();
}

// The examples that are whole programs compile, graph programs included.
// Units and fragments are left out.
TEST(CatalogoAjuda, ExemplosCompletosCompilam) {
    const CatalogoAjuda& catalogo = CatalogoAjuda::padrao();
    // With no multiline option, "^" matches only at the very start of the example; units start
    // with "unit" and are skipped even though they end with "end.".
    static const QRegularExpression inicioPrograma(QStringLiteral("^(program|uses|var|const|type|begin)\\b"));
    int compilados = 0;
    for (const QString& chave : catalogo.topicos()) {
        const QString exemplo = catalogo.topico(chave)->exemplo.join(QLatin1Char('\n'));
        if (!exemplo.trimmed().endsWith(QStringLiteral("end.")) || !inicioPrograma.match(exemplo).hasMatch()) continue;
        // Each example gets a fresh compiler, so no declarations carry over from one example to
        // the next.
        Compilador compilador(&comandosPredefinidos());
        // The source goes in as CP1252 and the message comes back converted to UTF-8; an empty
        // message means the example compiled.
        compilador.compilar(fonteParaCp1252(exemplo.toStdString()), "/aulas/exemplo.pas");
        EXPECT_EQ(cp1252ParaUtf8(compilador.getMensagem()), "") << chave.toStdString() << ":\n" << exemplo.toStdString();
        compilador.limpar();
        ++compilados;
    }
    // This fails if the filter above skipped every example.
    EXPECT_GT(compilados, 0);
}

TEST(CatalogoAjuda, LeCamposContinuacoesENomesCompartilhados) {
    // Two inline pages: the first uses comments, two names sharing one entry, continuation lines,
    // a repeated field, an indented example and a CRLF blank line; the second holds one of each
    // kind of error.
    const CatalogoAjuda catalogo({QStringLiteral("titulo: Grupo A\n"
                                                 "# comentário\n"
                                                 "== Alfa, beta\n"
                                                 "tipo: Constante\n"
                                                 "descricao: Primeira linha\n"
                                                 "  continua aqui.\n"
                                                 "descricao: Segundo parágrafo com `x < 1`.\n"
                                                 "valores: Alfa = 1; beta = 2\n"
                                                 "exemplo:\n"
                                                 "  if a < b then\n"
                                                 "    writeln(a);\n"
                                                 "veja: writeln, Gama\n"
                                                 "\r\n"
                                                 "== Gama\n"
                                                 "tipo: Tipo\n"),
                                  QStringLiteral("titulo: Grupo B\n"
                                                 "descricao: fora de tópico\n"
                                                 "== alfa\n"
                                                 "cor: azul\n"
                                                 "  sem campo\n")});
    const TopicoCatalogo* beta = catalogo.topico("beta");
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->nome, "beta");
    // An indented continuation joins its field's last line with a single space, while a second
    // "descricao:" starts a new paragraph.
    EXPECT_EQ(beta->descricao, QStringList({"Primeira linha continua aqui.", "Segundo parágrafo com `x < 1`."}));
    // The example loses two spaces of indentation and keeps the rest, so the relative indent of
    // writeln survives.
    EXPECT_EQ(beta->exemplo, QStringList({"if a < b then", "  writeln(a);"}));
    EXPECT_EQ(beta->veja, QStringList({"writeln", "Gama"}));
    ASSERT_NE(catalogo.topico("alfa"), nullptr);
    // The repeated "alfa" of Group B is reported and does not replace the first entry, which keeps
    // the name "Alfa".
    EXPECT_EQ(catalogo.topico("alfa")->nome, "Alfa");
    // existe takes lower-case keys only, and "indice" exists although no page defines it.
    EXPECT_TRUE(catalogo.existe("gama"));
    EXPECT_TRUE(catalogo.existe("indice"));
    EXPECT_FALSE(catalogo.existe("Gama"));

    const QString pagina = catalogo.pagina("beta");
    // Backticks become <tt>, and "<" is escaped both in text and in the example.
    EXPECT_TRUE(pagina.contains("<tt>x &lt; 1</tt>"));
    EXPECT_TRUE(pagina.contains("if a &lt; b then\n  writeln(a);"));
    // A see-also name links through topicoAjuda, so writeln points to write.htm.
    EXPECT_TRUE(pagina.contains("<a href=\"write.htm\">writeln</a>"));
    EXPECT_TRUE(pagina.contains("<b>beta</b>"));
    // The entry's own name is shown in bold, and its sibling from the same "==" line is linked.
    EXPECT_TRUE(pagina.contains("<a href=\"alfa.htm\">Alfa</a>"));

    // Each problem names the group title and its line, in reading order, with the repeated topic
    // listed last.
    EXPECT_EQ(catalogo.problemas(),
              QStringList({"Grupo B, linha 2: campo fora de um tópico", "Grupo B, linha 4: campo desconhecido: cor",
                           "Grupo B, linha 5: continuação sem campo", "tópico repetido: alfa"}));
    // An unknown key yields the index with a not-found note, and the index lists the group titles
    // as headings.
    const QString indice = catalogo.pagina("zeta");
    EXPECT_TRUE(indice.contains("Tópico não encontrado: zeta"));
    EXPECT_TRUE(indice.contains("<h2>Grupo A</h2>"));
    EXPECT_FALSE(catalogo.pagina("indice").contains("não encontrado"));
}

TEST(JanelaAjuda, AbrePaginaDaPalavraENavega) {
    JanelaAjuda janela;
    EXPECT_EQ(janela.windowTitle(), "Ajuda do Tabulix");
    NavegadorAjuda* navegador = janela.navegador();
    // The window opens on the index.
    EXPECT_EQ(navegador->topicoAtual(), "indice");

    // abrirPalavra goes through topicoAjuda, so "Writeln" opens the shared write page, whose title
    // names both words.
    janela.abrirPalavra("Writeln");
    EXPECT_EQ(navegador->topicoAtual(), "write");
    EXPECT_EQ(navegador->documentTitle(), "write e writeln");
    EXPECT_TRUE(navegador->toPlainText().contains("writeln"));

    janela.abrirPalavra("clrScr;");
    EXPECT_EQ(navegador->topicoAtual(), "clrscr");
    // Back and forward move through the history of opened topics.
    ASSERT_TRUE(janela.acaoVoltar()->isEnabled());
    janela.acaoVoltar()->trigger();
    EXPECT_EQ(navegador->topicoAtual(), "write");
    ASSERT_TRUE(janela.acaoAvancar()->isEnabled());
    janela.acaoAvancar()->trigger();
    EXPECT_EQ(navegador->topicoAtual(), "clrscr");

    // A link of the page opens its topic.
    navegador->setSource(QUrl("gotoxy.htm"));
    EXPECT_TRUE(navegador->toPlainText().contains("gotoxy"));

    janela.abrirPalavra("minhaVariavel");
    // The note shows the key after it was reduced to lower case, and the index text follows it.
    EXPECT_TRUE(navegador->toPlainText().startsWith("Tópico não encontrado: minhavariavel"));
    EXPECT_TRUE(navegador->toPlainText().contains("Ajuda do Tabulix"));

    // The index action leaves out the not-found note shown a moment before.
    janela.acaoIndice()->trigger();
    EXPECT_EQ(navegador->topicoAtual(), "indice");
    EXPECT_FALSE(navegador->toPlainText().contains("não encontrado"));
}

}  // namespace
}  // namespace tabulix
