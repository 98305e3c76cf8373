// The commands of unit graph that take its records and arrays, a boolean, a
// text or a variable: the code each use emits, the type of the functions'
// results, and each compile error with its line.
#include "AmbienteComandos.h"

#include "unit/semantico/CompilacaoTeste.h"

#include <sstream>

namespace tabulix::teste {
namespace {

// The declarations every program of these tests shares; the statement under
// test stands alone on LINHA_COMANDO.
const std::string DECLARACOES =
    "program p;\n"
    "uses graph;\n"
    "type MeuPonto = record x, y: integer end;\n"
    "  PontoReal = record x, y: real end;\n"
    "  Invertido = record y, x: integer end;\n"
    "  Outro = record a, b: integer end;\n"
    "  PaletaCurta = record size, colors: integer end;\n"
    "  ArcoCadeias = record x, y, xStart, yStart, xEnd, yEnd: string end;\n"
    "  VistaInteira = record x1, y1, x2, y2, clip: integer end;\n"
    "  ComArquivo = record img: array[1..20] of integer; f: text end;\n"
    "  ComCadeia = record s: string[5]; resto: array[1..5] of integer end;\n"
    "var d, m, n: integer; b: byte; w: word; c: char; s: string; s7: string[7];\n"
    "  pts: array[1..10] of PointType; q: array[0..3] of MeuPonto; pr: array[1..3] of PontoReal;\n"
    "  grade: array[1..2, 1..3] of PointType; inv: array[1..3] of Invertido; ab: array[1..3] of Outro;\n"
    "  inteiros: array[1..8] of integer; nove: array[0..8] of byte; reais: array[1..8] of real;\n"
    "  arco: ArcCoordsType; pal: PaletteType; fs: FillSettingsType; ls: LineSettingsType;\n"
    "  ts: TextSettingsType; vp: ViewPortType; padrao: FillPatternType; ponto: PointType;\n"
    "  matriz: array[1..2] of array[1..4] of integer; curta: PaletaCurta;\n"
    "  buf: array[1..102] of integer; pequeno: array[1..101] of integer; p: ^integer;\n"
    "  ac: ArcoCadeias; vi: VistaInteira; t: text; fb: file of byte; ca: ComArquivo;\n"
    "  af: array[1..2] of text; rc: ComCadeia; vr: array[1..3] of ComCadeia;\n"
    "begin\n";
constexpr int32_t LINHA_COMANDO = 23;

std::string programa(const std::string& comando) { return DECLARACOES + "  " + comando + "\nend.\n"; }

// The code of LINHA_COMANDO in the listing, one instruction after another
// ("VAR(0,3); INITGRAPH"), without the LINHA that opens it.
std::string codigoDoComando(const std::string& listagem) {
    const std::string abertura = "LINHA(" + std::to_string(LINHA_COMANDO) + ")";
    std::istringstream linhas(listagem);
    std::string linha;
    std::string codigo;
    bool dentro = false;
    while (std::getline(linhas, linha)) {
        const std::string instrucao = linha.substr(linha.find(' ') + 1);  // after "pv.N "
        if (instrucao.starts_with("LINHA(") || instrucao == "ENDPROG") {
            if (dentro) break;
            dentro = instrucao == abertura;
            continue;
        }
        if (dentro) codigo += (codigo.empty() ? "" : "; ") + instrucao;
    }
    return codigo;
}

TEST(ComandosGraficos, CodigoDeCadaUso) {
    struct Caso {
        const char* comando;
        const char* codigo;
    };
    // Globals from address 3: d 3, m 4, n 5, b 6, w 7, c 8, s 9, s7 265,
    // pts 273, q 293, pr 301, grade 313, inv 325, ab 331, inteiros 337,
    // nove 345, reais 354, arco 370, pal 376, fs 393, ls 395, ts 398, vp 403,
    // padrao 408, ponto 416, matriz 418, curta 426, buf 428, pequeno 530, p 631,
    // ac 632, vi 2168, t 2173, ..., ca 2683, ..., rc 3468, vr 3479.
    const Caso casos[] = {
        // By-reference integers leave their addresses; a text that is a char
        // becomes a string on top of the stack.
        {"initGraph(d, m, '')", "VAR(0,3); VAR(0,4); STRING(0,''); INITGRAPH"},
        {"initGraph(d, m, 'x')", "VAR(0,3); VAR(0,4); CONST(120); CASTCHARTOSTR; INITGRAPH"},
        {"initGraph(b, w, s)", "VAR(0,6); VAR(0,7); VAR(0,9); VALSTR; INITGRAPH"},
        {"detectGraph(d, m)", "VAR(0,3); VAR(0,4); DETECTGRAPH"},
        {"getAspectRatio(d, m)", "VAR(0,3); VAR(0,4); GETASPECTRATIO"},
        {"getModeRange(VGA, d, m)", "CONST(1); VAR(0,3); VAR(0,4); GETMODERANGE"},
        {"outText('A')", "CONST(65); CASTCHARTOSTR; OUTTEXT"},
        {"outText('AB')", "STRING(2,'AB'); OUTTEXT"},
        {"outText(s)", "VAR(0,9); VALSTR; OUTTEXT"},
        {"outTextXY(10, 20, c)", "CONST(10); CONST(20); VAR(0,8); VAL(1); CASTCHARTOSTR; OUTTEXTXY"},
        {"bar3D(1, 2, 3, 4, n, true)", "CONST(1); CONST(2); CONST(3); CONST(4); VAR(0,5); VAL(1); CONST(1); BAR3D"},
        {"setViewPort(0, 0, 100, 100, clipOff)", "CONST(0); CONST(0); CONST(100); CONST(100); CONST(0); SETVIEWPORT"},
        // The operand is the element count of the array's type, whatever the
        // first argument says; a record of PointType's fields, of its field
        // types, is a point whatever its type's name.
        {"drawPoly(3, pts)", "CONST(3); VAR(0,273); DRAWPOLY(10)"},
        {"drawPoly(3, q)", "CONST(3); VAR(0,293); DRAWPOLY(4)"},
        {"fillPoly(n, q)", "VAR(0,5); VAL(1); VAR(0,293); FILLPOLY(4)"},
        {"fillPoly(6, grade)", "CONST(6); VAR(0,313); FILLPOLY(6)"},
        // Records by reference.
        {"getArcCoords(arco)", "VAR(0,370); GETARCCOORDS"},
        {"getDefaultPalette(pal)", "VAR(0,376); GETDEFAULTPALETTE"},
        {"getPalette(pal)", "VAR(0,376); GETPALETTE"},
        {"setAllPalette(pal)", "VAR(0,376); SETALLPALETTE"},
        {"getFillSettings(fs)", "VAR(0,393); GETFILLSETTINGS"},
        {"getLineSettings(ls)", "VAR(0,395); GETLINESETTINGS"},
        {"getTextSettings(ts)", "VAR(0,398); GETTEXTSETTINGS"},
        {"getViewSettings(vp)", "VAR(0,403); GETVIEWSETTINGS"},
        // Patterns: 8 elements, by reference or as 8 words by value.
        {"getFillPattern(padrao)", "VAR(0,408); GETFILLPATTERN"},
        {"getFillPattern(matriz)", "VAR(0,418); GETFILLPATTERN"},
        {"getFillPattern(s7)", "VAR(0,265); GETFILLPATTERN"},
        {"setFillPattern(padrao, 4)", "VAR(0,408); VAL(8); CONST(4); SETFILLPATTERN"},
        {"setFillPattern(inteiros, n)", "VAR(0,337); VAL(8); VAR(0,5); VAL(1); SETFILLPATTERN"},
        // Image blocks: the operand is the variable's words, the bound of
        // what the machine writes or reads there; 0 through a pointer, whose
        // block or static words the machine bounds. An element or a field
        // has the words from it to its variable's end; by an index known
        // only at run time, the address past that end is pushed (-1).
        {"getImage(0, 0, 9, 9, buf)", "CONST(0); CONST(0); CONST(9); CONST(9); VAR(0,428); GETIMAGE(102)"},
        {"getImage(0, 0, 9, 9, buf[1])",
         "CONST(0); CONST(0); CONST(9); CONST(9); VAR(0,428); CONST(1); INDEX(1,102); CALCPOSVET(1,1); "
         "GETIMAGE(102)"},
        {"getImage(0, 0, 1, 0, arco.xStart)",
         "CONST(0); CONST(0); CONST(1); CONST(0); VAR(0,370); FIELD(2); GETIMAGE(4)"},
        {"getImage(9, 9, 0, 0, buf)", "CONST(9); CONST(9); CONST(0); CONST(0); VAR(0,428); GETIMAGE(102)"},
        {"getImage(0, 0, n, n, b)",
         "CONST(0); CONST(0); VAR(0,5); VAL(1); VAR(0,5); VAL(1); VAR(0,6); GETIMAGE(1)"},
        {"getImage(0, 0, 99, 99, p^)",
         "CONST(0); CONST(0); CONST(99); CONST(99); VAR(0,631); VAL(1); GETIMAGE(0)"},
        {"getImage(0, 0, n, n, pequeno[n])",
         "CONST(0); CONST(0); VAR(0,5); VAL(1); VAR(0,5); VAL(1); VAR(0,530); VAR(0,5); VAL(1); INDEX(1,101); "
         "CALCPOSVET(1,1); VAR(0,530); FIELD(101); GETIMAGE(-1)"},
        {"getImage(0, 0, n, n, arco)",
         "CONST(0); CONST(0); VAR(0,5); VAL(1); VAR(0,5); VAL(1); VAR(0,370); GETIMAGE(6)"},
        // By an index known only at run time in a record that also holds a
        // string or a file: the words up to the first of them after the
        // element, in the record (the address of that end is pushed) or in
        // the element the index selects.
        {"getImage(0, 0, 0, 0, rc.resto[n])",
         "CONST(0); CONST(0); CONST(0); CONST(0); VAR(0,3468); FIELD(6); VAR(0,5); VAL(1); INDEX(1,5); "
         "CALCPOSVET(1,1); VAR(0,3468); FIELD(11); GETIMAGE(-1)"},
        {"getImage(0, 0, 0, 0, rc.resto[1])",
         "CONST(0); CONST(0); CONST(0); CONST(0); VAR(0,3468); FIELD(6); CONST(1); INDEX(1,5); CALCPOSVET(1,1); "
         "GETIMAGE(5)"},
        {"getImage(0, 0, 0, 0, vr[n].resto[1])",
         "CONST(0); CONST(0); CONST(0); CONST(0); VAR(0,3479); VAR(0,5); VAL(1); INDEX(1,3); CALCPOSVET(1,11); "
         "FIELD(6); CONST(1); INDEX(1,5); CALCPOSVET(1,1); GETIMAGE(5)"},
        {"getImage(0, 0, 0, 0, ca.img[n])",
         "CONST(0); CONST(0); CONST(0); CONST(0); VAR(0,2683); FIELD(0); VAR(0,5); VAL(1); INDEX(1,20); "
         "CALCPOSVET(1,1); VAR(0,2683); FIELD(20); GETIMAGE(-1)"},
        // A file with corners known only at run time: no image fits before it.
        {"getImage(0, 0, n, n, t)", "CONST(0); CONST(0); VAR(0,5); VAL(1); VAR(0,5); VAL(1); VAR(0,2173); GETIMAGE(1)"},
        {"putImage(10, 20, buf, XORPut)", "CONST(10); CONST(20); VAR(0,428); CONST(1); PUTIMAGE(102)"},
        {"putImage(0, 0, n, NormalPut)", "CONST(0); CONST(0); VAR(0,5); CONST(0); PUTIMAGE(1)"},
        {"putImage(0, 0, p^, NormalPut)", "CONST(0); CONST(0); VAR(0,631); VAL(1); CONST(0); PUTIMAGE(0)"},
        {"putImage(0, 0, buf[n], NormalPut)",
         "CONST(0); CONST(0); VAR(0,428); VAR(0,5); VAL(1); INDEX(1,102); CALCPOSVET(1,1); CONST(0); VAR(0,428); "
         "FIELD(102); PUTIMAGE(-1)"},
        // Functions.
        {"s := getDriverName", "VAR(0,9); GETDRIVERNAME; ASSIGNSTR(255)"},
        {"s := getModeName(2)", "VAR(0,9); CONST(2); GETMODENAME; ASSIGNSTR(255)"},
        {"s := graphErrorMsg(n)", "VAR(0,9); VAR(0,5); VAL(1); GRAPHERRORMSG; ASSIGNSTR(255)"},
        {"n := installUserFont('x')", "VAR(0,5); CONST(120); CASTCHARTOSTR; INSTALLUSERFONT; ASSIGN(1)"},
        {"n := textHeight(s)", "VAR(0,5); VAR(0,9); VALSTR; TEXTHEIGHT; ASSIGN(1)"},
        {"n := textWidth('abc')", "VAR(0,5); STRING(3,'abc'); TEXTWIDTH; ASSIGN(1)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        Compilador compilador{&comandosPredefinidos()};
        const std::string listagem =
            cp1252ParaUtf8(compilador.compilarListarCodigo(deUtf8(programa(caso.comando)), CAMINHO_PROGRAMA));
        ASSERT_FALSE(compilador.possuiErro()) << cp1252ParaUtf8(compilador.getMensagem());
        EXPECT_EQ(codigoDoComando(listagem), caso.codigo);
        compilador.limpar();
    }
}

// The functions' results are new types, never folded, even with constant arguments.
class ResultadosGraficos : public AmbienteComandos {
protected:
    ResultadosGraficos() { semantico.adicionarDonoVisivel(tabela.obterEntrada("GRAPH")); }
};

TEST_F(ResultadosGraficos, TipoDoResultadoSemValor) {
    struct Caso {
        const char* nome;
        std::function<ArgumentosChamada()> argumentos;
        bool (ExpressaoVO::*tipo)() const;
        int32_t celulas;
    };
    using A = ArgumentosChamada;
    const std::vector<Caso> casos = {
        {"GETDRIVERNAME", [] { return A{}; }, &ExpressaoVO::ehString, 256},
        {"GETMODENAME", [&] { return A{argumentoInteiro(2)}; }, &ExpressaoVO::ehString, 256},
        {"GRAPHERRORMSG", [&] { return A{argumentoInteiro(0)}; }, &ExpressaoVO::ehString, 256},
        {"INSTALLUSERFONT", [&] { return A{argumentoChar('x')}; }, &ExpressaoVO::ehInteiro, 1},
        {"TEXTHEIGHT", [&] { return A{argumentoChar('x')}; }, &ExpressaoVO::ehInteiro, 1},
        {"TEXTWIDTH", [&] { return A{argumentoChar('x')}; }, &ExpressaoVO::ehInteiro, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novaChamada();
        const ExpressaoVO resultado = usar(caso.nome, caso.argumentos(), ValorEsperado::Sim);
        EXPECT_TRUE((resultado.*caso.tipo)());
        EXPECT_EQ(resultado.getNumeroCelulas(), caso.celulas);
        EXPECT_FALSE(resultado.ehConstante());
    }
}

TEST_F(ResultadosGraficos, ProcedimentosNaoSaoFuncoes) {
    for (const char* nome : {"BAR3D", "INITGRAPH", "GETIMAGE", "SETFILLPATTERN", "OUTTEXT"}) {
        IdentificadorCommand* comando = buscarComando(nome);
        ASSERT_NE(comando, nullptr) << nome;
        EXPECT_TRUE(comando->ehProcedimento()) << nome;
        EXPECT_FALSE(comando->ehFuncao()) << nome;
        EXPECT_EQ(comando->unidade(), "graph") << nome;
    }
    for (const char* nome : {"GETDRIVERNAME", "TEXTWIDTH"}) {
        EXPECT_FALSE(buscarComando(nome)->ehProcedimento()) << nome;
        EXPECT_TRUE(buscarComando(nome)->ehFuncao()) << nome;
    }
}

TEST(ErrosComandosGraficos, CadaVerificacaoComSuaMensagem) {
    struct Caso {
        const char* comando;
        const char* texto;
    };
    const Caso casos[] = {
        // Integers, booleans and texts.
        {"bar3D(1, 2, 3.5, 4, 5, true)", "O terceiro argumento da função 'bar3D' deve ter o tipo inteiro!"},
        {"bar3D(1, 2, 3, 4, 5, 1)", "O sexto argumento da função 'bar3D' deve ter o tipo boolean!"},
        {"setViewPort(0, 0, 100, 100, 1)", "O quinto argumento da função 'setViewPort' deve ter o tipo boolean!"},
        {"setViewPort(0, 'a', 1, 1, true)", "O segundo argumento da função 'setViewPort' deve ter o tipo inteiro!"},
        {"detectGraph(d, c)", "O segundo argumento da função 'detectGraph' deve ter o tipo inteiro!"},
        {"getAspectRatio(s, d)", "O primeiro argumento da função 'getAspectRatio' deve ter o tipo inteiro!"},
        {"getModeRange(1, d, c)", "O terceiro argumento da função 'getModeRange' deve ter o tipo inteiro!"},
        {"initGraph(d, m, 1)", "O terceiro argumento da função 'initGraph' deve ter o tipo string!"},
        {"initGraph(c, s, 1)", "O primeiro argumento da função 'initGraph' deve ter o tipo inteiro!"},
        {"outText(n)", "O primeiro argumento da função 'outText' deve ter o tipo string!"},
        {"outTextXY(1, 2, 3)", "O terceiro argumento da função 'outTextXY' deve ter o tipo string!"},
        {"outTextXY(c, 2, 'a')", "O primeiro argumento da função 'outTextXY' deve ter o tipo inteiro!"},
        {"s := getModeName('a')", "O primeiro argumento da função 'getModeName' deve ter o tipo inteiro!"},
        {"s := graphErrorMsg(1.0)", "O primeiro argumento da função 'graphErrorMsg' deve ter o tipo inteiro!"},
        {"n := installUserFont(1)", "O primeiro argumento da função 'installUserFont' deve ter o tipo string!"},
        {"n := textHeight(1)", "O primeiro argumento da função 'textHeight' deve ter o tipo string!"},
        {"n := textWidth(true)", "O primeiro argumento da função 'textWidth' deve ter o tipo string!"},
        {"getImage(0, 0, 9, 'a', buf)", "O quarto argumento da função 'getImage' deve ter o tipo inteiro!"},
        {"putImage(0, 0, buf, true)", "O quarto argumento da função 'putImage' deve ter o tipo inteiro!"},
        {"putImage(c, 0, buf, 0)", "O primeiro argumento da função 'putImage' deve ter o tipo inteiro!"},
        // Arrays of points.
        {"drawPoly(1.5, pts)", "O primeiro argumento da função 'drawPoly' deve ter o tipo inteiro!"},
        {"drawPoly(4, inteiros)", "O segundo argumento da função 'drawPoly' deve ter o tipo array of PointType"},
        {"drawPoly(4, s)", "O segundo argumento da função 'drawPoly' deve ter o tipo array of PointType"},
        {"drawPoly(3, inv)", "O segundo argumento da função 'drawPoly' deve ter o tipo array of PointType"},
        {"fillPoly(3, ab)", "O segundo argumento da função 'fillPoly' deve ter o tipo array of PointType"},
        {"fillPoly(1, ponto)", "O segundo argumento da função 'fillPoly' deve ter o tipo array of PointType"},
        // The fields' names are PointType's, their types are not: the
        // machine would read the reals' words as integer coordinates.
        {"fillPoly(n, pr)", "O segundo argumento da função 'fillPoly' deve ter o tipo array of PointType"},
        {"drawPoly(3, pr)", "O segundo argumento da função 'drawPoly' deve ter o tipo array of PointType"},
        // The unit's records.
        {"getArcCoords(ponto)", "O primeiro argumento da função 'getArcCoords' deve ter o tipo ArcCoordsType"},
        {"getDefaultPalette(arco)", "O primeiro argumento da função 'getDefaultPalette' deve ter o tipo PaletteType"},
        {"getPalette(n)", "O primeiro argumento da função 'getPalette' deve ter o tipo PaletteType"},
        {"setAllPalette(pts)", "O primeiro argumento da função 'setAllPalette' deve ter o tipo PaletteType"},
        {"getFillSettings(ls)", "O primeiro argumento da função 'getFillSettings' deve ter o tipo FillSettingsType"},
        {"getLineSettings(fs)", "O primeiro argumento da função 'getLineSettings' deve ter o tipo LineSettingsType"},
        {"getTextSettings(vp)", "O primeiro argumento da função 'getTextSettings' deve ter o tipo TextSettingsType"},
        {"getViewSettings(ts)", "O primeiro argumento da função 'getViewSettings' deve ter o tipo ViewPortType"},
        // Patterns.
        {"getFillPattern(nove)", "O primeiro argumento da função 'getFillPattern' deve ter o tipo FillPatternType"},
        {"getFillPattern(n)", "O primeiro argumento da função 'getFillPattern' deve ter o tipo FillPatternType"},
        {"setFillPattern(nove, 1)", "O primeiro argumento da função 'setFillPattern' deve ter o tipo FillPatternType"},
        {"setFillPattern(padrao, 'a')", "O segundo argumento da função 'setFillPattern' deve ter o tipo inteiro!"},
        // The fields' names are the unit type's, their types are not: an
        // integer written into a string's words would be its length, the
        // palette's 17 words would run past a 2-word record.
        {"getArcCoords(ac)", "O primeiro argumento da função 'getArcCoords' deve ter o tipo ArcCoordsType"},
        {"getViewSettings(vi)", "O primeiro argumento da função 'getViewSettings' deve ter o tipo ViewPortType"},
        {"getPalette(curta)", "O primeiro argumento da função 'getPalette' deve ter o tipo PaletteType"},
        {"setAllPalette(curta)", "O primeiro argumento da função 'setAllPalette' deve ter o tipo PaletteType"},
        // Images too small for what getImage writes, and patterns that
        // would not be 8 words on the stack.
        {"getImage(0, 0, 9, 9, pequeno)",
         "O quinto argumento da função 'getImage' tem tamanho 101, menor que as 102 posições de memória da imagem!"},
        // |(0 - 9 + 1) * (9 - 0 + 1)| pixels and the two size words.
        {"getImage(9, 0, 0, 9, n)",
         "O quinto argumento da função 'getImage' tem tamanho 1, menor que as 82 posições de memória da imagem!"},
        // An element or a field has the words from it to its variable's end.
        {"getImage(0, 0, 9, 9, pequeno[1])",
         "O quinto argumento da função 'getImage' tem tamanho 101, menor que as 102 posições de memória da imagem!"},
        {"getImage(0, 0, 9, 9, pequeno[2])",
         "O quinto argumento da função 'getImage' tem tamanho 100, menor que as 102 posições de memória da imagem!"},
        {"getImage(0, 0, 2, 2, arco.xStart)",
         "O quinto argumento da função 'getImage' tem tamanho 4, menor que as 11 posições de memória da imagem!"},
        // An image word on a string's length word would be its length.
        {"getImage(0, 0, 9, 9, s7)",
         "O quinto argumento da função 'getImage' tem 0 posições antes do tamanho de uma cadeia, menor que as 102 "
         "posições de memória da imagem!"},
        // An image word on a file would overwrite its name and state.
        {"getImage(0, 0, 3, 3, t)",
         "O quinto argumento da função 'getImage' tem 0 posições antes de um arquivo, menor que as 18 posições de "
         "memória da imagem!"},
        {"getImage(0, 0, 0, 0, fb)",
         "O quinto argumento da função 'getImage' tem 0 posições antes de um arquivo, menor que as 3 posições de "
         "memória da imagem!"},
        {"getImage(0, 0, 9, 9, ca)",
         "O quinto argumento da função 'getImage' tem 20 posições antes de um arquivo, menor que as 102 posições de "
         "memória da imagem!"},
        {"getImage(0, 0, 0, 0, af[n])",
         "O quinto argumento da função 'getImage' tem 0 posições antes de um arquivo, menor que as 3 posições de "
         "memória da imagem!"},

        {"setFillPattern(reais, 1)",
         "O primeiro argumento da função 'setFillPattern' deve ser um array (não uma string) de 8 elementos de uma "
         "posição de memória cada, como o tipo FillPatternType!"},
        {"setFillPattern(s7, 1)",
         "O primeiro argumento da função 'setFillPattern' deve ser um array (não uma string) de 8 elementos de uma "
         "posição de memória cada, como o tipo FillPatternType!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        const std::string fonte = programa(caso.comando);
        esperarErro({caso.comando, fonte.c_str(), LINHA_COMANDO, caso.texto}, &comandosPredefinidos());
    }
}

}  // namespace
}  // namespace tabulix::teste
