// The registrations of the predefined identifiers: the 102 names of the
// system unit, then the 146 registrations of the graph part, each object
// registered as soon as it is built, in this fixed order.
#include "builtins/TabelaComandos.h"

#include "builtins/ComandosCadeias.h"
#include "builtins/ComandosArquivos.h"
#include "builtins/ComandosControle.h"
#include "builtins/ComandosGenericos.h"
#include "builtins/ComandosGraficos.h"
#include "builtins/ComandosLeituraEscrita.h"
#include "builtins/ComandosNumericos.h"
#include "builtins/ComandosOrdinais.h"
#include "builtins/ComandosPonteiros.h"
#include "builtins/SizeOfCommand.h"

#include <bit>
#include <cstdint>

namespace tabulix {

namespace {

using I = CodigoInstrucao;

// Builds and registers one object.
class Registro {
public:
    // Registro holds only a reference to the table and no state of its own; each helper call
    // registers one object at once, so the order of the calls is the order of registration.
    explicit Registro(TabelaComandos& tabela) : tabela(tabela) {}

    template <typename Comando, typename... Argumentos>
    void comando(Argumentos&&... argumentos) {
        // The object is built with make_unique from the forwarded arguments, and its ownership
        // passes to registrarComando; Comando is always named explicitly because it cannot be
        // deduced from the arguments.
        tabela.registrarComando(std::make_unique<Comando>(std::forward<Argumentos>(argumentos)...));
    }
    void procedimentoInteiros(const char* nome, const std::string& unidade, CodigoInstrucao instrucao,
                              int16_t parametros) {
        // The helpers take the name first, but the subclasses' constructors take the instruction
        // and the count first and the name and unit last; the helpers reorder them.
        comando<ProcedureParametrosIntCommand>(instrucao, parametros, nome, unidade);
    }
    void funcaoInteiros(const char* nome, const std::string& unidade, CodigoInstrucao instrucao,
                        int16_t parametros) {
        // The same order holds for a function whose arguments and result are integers; parametros
        // is the argument count, 0 for names such as ioresult or getMaxX.
        comando<FunctionParametrosIntRetornaIntCommand>(instrucao, parametros, nome, unidade);
    }
    void inteira(const char* nome, const std::string& unidade, int32_t valor) {
        // An integer constant: the value is forwarded first, then the name and the unit.
        comando<ConstanteInteiraCommand>(valor, nome, unidade);
    }

private:
    TabelaComandos& tabela;
};

// pi as the system has always held it, 3.14159265358979 (not the double
// nearest to pi, whose bits end in 2D18).
const double VALOR_PI = std::bit_cast<double>(uint64_t{0x400921FB54442D11});

}  // namespace

void registrarComandosSistema(TabelaComandos& tabela) {
    // S is a reference to the shared system unit name.
    const std::string& S = UNIDADE_SISTEMA;
    Registro r(tabela);
    r.comando<AbsCommand>();
    // One class serves append, reset and rewrite, which are told apart only by the instruction
    // passed with the name.
    r.comando<AbreArquivoCommand>("append", I::APPENDARQ);
    r.comando<ArctanCommand>();
    r.comando<AssignCommand>();
    r.comando<BreakCommand>();
    // chDir, mkDir and rmDir share PastaCommand in the same way, each with its own instruction.
    r.comando<PastaCommand>("chDir", I::CHDIR);
    r.comando<ChrCommand>();
    // close and erase share ProcedimentoArquivoCommand; eof and eoLn, and filePos and fileSize,
    // pair up the same way below.
    r.comando<ProcedimentoArquivoCommand>("close", I::CLOSEARQ);
    // A count of 0 makes clrEol a name used without arguments; delay and textColor take 1, gotoxy
    // takes 2 and window takes 4.
    r.procedimentoInteiros("clrEol", S, I::CLREOL, 0);
    r.procedimentoInteiros("clrScr", S, I::CLRSCR, 0);
    r.comando<ConcatCommand>();
    r.comando<ContinueCommand>();
    r.comando<CopyCommand>();
    r.comando<CosCommand>();
    r.comando<CursorOffCommand>();
    r.comando<CursorOnCommand>();
    r.comando<DecCommand>();
    r.procedimentoInteiros("delay", S, I::DELAY, 1);
    r.comando<DeleteCommand>();
    r.procedimentoInteiros("delLine", S, I::DELLINE, 0);
    r.comando<DisposeCommand>();
    r.comando<FimArquivoCommand>("eof", I::FEOF);
    r.comando<FimArquivoCommand>("eoLn", I::FEOLN);
    r.comando<ProcedimentoArquivoCommand>("erase", I::ERASE);
    r.comando<ExitCommand>();
    r.comando<ExpCommand>();
    r.comando<PosicaoArquivoCommand>("filePos", I::FILEPOS);
    r.comando<PosicaoArquivoCommand>("fileSize", I::FILESIZE);
    r.comando<FracCommand>();
    r.comando<FreeMemCommand>();
    r.comando<GetDateCommand>();
    r.comando<GetDirCommand>();
    r.comando<GetMemCommand>();
    r.comando<GetTimeCommand>();
    r.procedimentoInteiros("gotoxy", S, I::GOTOXY, 2);
    r.comando<HaltCommand>();
    r.procedimentoInteiros("highVideo", S, I::HIGHVIDEO, 0);
    r.comando<IncCommand>();
    r.comando<InsertCommand>();
    r.procedimentoInteiros("insLine", S, I::INSLINE, 0);
    r.comando<IntCommand>();
    r.funcaoInteiros("ioresult", S, I::IORESULT, 0);
    r.comando<KeyPressedCommand>();
    r.comando<LengthCommand>();
    r.comando<LnCommand>();
    r.procedimentoInteiros("lowVideo", S, I::LOWVIDEO, 0);
    // MaxInt and MaxLongInt are the largest 16-bit and 32-bit signed integers.
    r.inteira("MaxInt", S, 32767);
    r.inteira("MaxLongInt", S, 2147483647);
    r.comando<PastaCommand>("mkDir", I::MKDIR);
    r.comando<NewCommand>();
    r.procedimentoInteiros("normVideo", S, I::NORMVIDEO, 0);
    r.comando<OddCommand>();
    r.comando<OrdCommand>();
    r.funcaoInteiros("paramCount", S, I::PARAMCOUNT, 0);
    r.comando<ParamStrCommand>();
    // pi goes through ConstanteRealCommand directly, value first, carrying the exact bits of
    // VALOR_PI rather than a decimal literal.
    r.comando<ConstanteRealCommand>(VALOR_PI, "pi", S);
    r.comando<PosCommand>();
    r.comando<PredCommand>();
    // random is a function of one integer argument, while randomize has a class of its own.
    r.funcaoInteiros("random", S, I::RANDOM, 1);
    r.comando<RandomizeCommand>();
    r.comando<ReadCommand>();
    r.comando<ReadKeyCommand>();
    r.comando<ReadLnCommand>();
    r.comando<RenameCommand>();
    r.comando<AbreArquivoCommand>("reset", I::RESETARQ);
    r.comando<AbreArquivoCommand>("rewrite", I::REWRITEARQ);
    r.comando<PastaCommand>("rmDir", I::RMDIR);
    r.comando<RoundCommand>();
    r.comando<SeekCommand>();
    r.comando<SinCommand>();
    r.comando<SizeOfCommand>();
    r.comando<SqrCommand>();
    r.comando<SqrtCommand>();
    r.comando<StrCommand>();
    r.comando<SuccCommand>();
    r.procedimentoInteiros("textBackGround", S, I::TEXTBACKGROUND, 1);
    r.procedimentoInteiros("textColor", S, I::TEXTCOLOR, 1);
    r.comando<TruncCommand>();
    r.comando<UpcaseCommand>();
    r.comando<ValCommand>();
    r.funcaoInteiros("whereX", S, I::WHEREX, 0);
    r.funcaoInteiros("whereY", S, I::WHEREY, 0);
    r.procedimentoInteiros("window", S, I::WINDOW, 4);
    r.comando<WriteCommand>();
    r.comando<WriteLnCommand>();
    // The text colors run from 0 to 15 in this order; blink alone stands outside that run, at 128.
    r.inteira("black", S, 0);
    r.inteira("blue", S, 1);
    r.inteira("green", S, 2);
    r.inteira("cyan", S, 3);
    r.inteira("red", S, 4);
    r.inteira("magenta", S, 5);
    r.inteira("brown", S, 6);
    r.inteira("lightgray", S, 7);
    r.inteira("darkgray", S, 8);
    r.inteira("lightblue", S, 9);
    r.inteira("lightgreen", S, 10);
    r.inteira("lightcyan", S, 11);
    r.inteira("lightred", S, 12);
    r.inteira("lightmagenta", S, 13);
    r.inteira("yellow", S, 14);
    r.inteira("white", S, 15);
    r.inteira("blink", S, 128);
}

void registrarComandosGraph(TabelaComandos& tabela) {
    // Both unit names are needed here: most graph names use G and need uses graph, while the names
    // given S are visible without it.
    const std::string& S = UNIDADE_SISTEMA;
    const std::string& G = UNIDADE_GRAPH;
    Registro r(tabela);
    // The drawing procedures' counts range from 0 (clearDevice) to 6 (ellipse, sector).
    r.procedimentoInteiros("arc", G, I::ARC, 5);
    r.procedimentoInteiros("bar", G, I::BAR, 4);
    // ComandoGraficoCommand is built from the name alone, with no instruction, count or unit
    // passed here.
    r.comando<ComandoGraficoCommand>("bar3D");
    r.procedimentoInteiros("circle", G, I::CIRCLE, 3);
    r.procedimentoInteiros("clearDevice", G, I::CLEARDEVICE, 0);
    r.procedimentoInteiros("clearViewPort", S, I::CLEARVIEWPORT, 0);
    r.procedimentoInteiros("closeGraph", G, I::CLOSEGRAPH, 0);
    r.comando<ComandoGraficoCommand>("detectGraph");
    r.comando<ComandoGraficoCommand>("drawPoly");
    r.procedimentoInteiros("ellipse", G, I::ELLIPSE, 6);
    r.procedimentoInteiros("fillEllipse", G, I::FILLELLIPSE, 4);
    r.comando<ComandoGraficoCommand>("fillPoly");
    r.procedimentoInteiros("floodFill", G, I::FLOODFILL, 3);
    r.comando<ComandoGraficoCommand>("getArcCoords");
    r.comando<ComandoGraficoCommand>("getAspectRatio");
    // The graph part's integer functions take 0 arguments, except getPixel, which takes 2, and
    // imageSize, which takes 4.
    r.funcaoInteiros("getBkColor", G, I::GETBKCOLOR, 0);
    r.funcaoInteiros("getColor", G, I::GETCOLOR, 0);
    r.comando<ComandoGraficoCommand>("getDefaultPalette");
    r.comando<ComandoGraficoCommand>("getDriverName");
    r.comando<ComandoGraficoCommand>("getFillPattern");
    r.comando<ComandoGraficoCommand>("getFillSettings");
    r.funcaoInteiros("getGraphMode", G, I::GETGRAPHMODE, 0);
    r.comando<ComandoGraficoCommand>("getImage");
    r.comando<ComandoGraficoCommand>("getLineSettings");
    r.funcaoInteiros("getMaxColor", G, I::GETMAXCOLOR, 0);
    r.funcaoInteiros("getMaxMode", G, I::GETMAXMODE, 0);
    r.funcaoInteiros("getMaxX", G, I::GETMAXX, 0);
    r.funcaoInteiros("getMaxY", G, I::GETMAXY, 0);
    r.comando<ComandoGraficoCommand>("getModeName");
    r.comando<ComandoGraficoCommand>("getModeRange");
    r.comando<ComandoGraficoCommand>("getPalette");
    r.funcaoInteiros("getPaletteSize", G, I::GETPALETTESIZE, 0);
    r.funcaoInteiros("getPixel", G, I::GETPIXEL, 2);
    r.comando<ComandoGraficoCommand>("getTextSettings");
    r.comando<ComandoGraficoCommand>("getViewSettings");
    r.funcaoInteiros("getX", G, I::GETX, 0);
    r.funcaoInteiros("getY", G, I::GETY, 0);
    r.procedimentoInteiros("graphDefaults", S, I::GRAPHDEFAULTS, 0);
    r.comando<ComandoGraficoCommand>("graphErrorMsg");
    r.funcaoInteiros("graphResult", G, I::GRAPHRESULT, 0);
    r.funcaoInteiros("imageSize", G, I::IMAGESIZE, 4);
    r.comando<ComandoGraficoCommand>("initGraph");
    r.comando<ComandoGraficoCommand>("installUserFont");
    r.procedimentoInteiros("line", G, I::LINE, 4);
    r.procedimentoInteiros("lineRel", G, I::LINEREL, 2);
    r.procedimentoInteiros("lineTo", G, I::LINETO, 2);
    r.procedimentoInteiros("moveRel", G, I::MOVEREL, 2);
    r.procedimentoInteiros("moveTo", G, I::MOVETO, 2);
    r.comando<ComandoGraficoCommand>("outText");
    r.comando<ComandoGraficoCommand>("outTextXY");
    r.procedimentoInteiros("pieSlice", G, I::PIESLICE, 5);
    r.comando<ComandoGraficoCommand>("putImage");
    r.procedimentoInteiros("putPixel", G, I::PUTPIXEL, 3);
    r.procedimentoInteiros("rectangle", G, I::RECTANGLE, 4);
    // The braces give the count the type int16_t through the forwarding, so it reaches the
    // constructor as int16_t rather than int; restoreCrtMode takes no arguments and
    // setGraphBufSize takes one.
    r.comando<ProcedureFazNadaCommand>(int16_t{0}, "restoreCrtMode", G);
    r.procedimentoInteiros("sector", G, I::SECTOR, 6);
    r.procedimentoInteiros("setActivePage", G, I::SETACTIVEPAGE, 1);
    r.comando<ComandoGraficoCommand>("setAllPalette");
    r.procedimentoInteiros("setAspectRatio", G, I::SETASPECTRATIO, 2);
    r.procedimentoInteiros("setBkColor", G, I::SETBKCOLOR, 1);
    r.procedimentoInteiros("setColor", G, I::SETCOLOR, 1);
    r.comando<ComandoGraficoCommand>("setFillPattern");
    r.procedimentoInteiros("setFillStyle", G, I::SETFILLSTYLE, 2);
    r.comando<ProcedureFazNadaCommand>(int16_t{1}, "setGraphBufSize", G);
    r.procedimentoInteiros("setGraphMode", G, I::SETGRAPHMODE, 1);
    r.procedimentoInteiros("setLineStyle", G, I::SETLINESTYLE, 3);
    r.procedimentoInteiros("setPalette", G, I::SETPALETTE, 2);
    r.procedimentoInteiros("setRGBPalette", G, I::SETRGBPALETTE, 4);
    r.procedimentoInteiros("setTextJustify", G, I::SETTEXTJUSTIFY, 2);
    r.procedimentoInteiros("setTextStyle", G, I::SETTEXTSTYLE, 3);
    r.procedimentoInteiros("setUserCharSize", G, I::SETUSERCHARSIZE, 4);
    r.procedimentoInteiros("setVisualPage", G, I::SETVISUALPAGE, 1);
    r.comando<ComandoGraficoCommand>("setViewPort");
    r.procedimentoInteiros("setWriteMode", G, I::SETWRITEMODE, 1);
    r.comando<ComandoGraficoCommand>("textHeight");
    r.comando<ComandoGraficoCommand>("textWidth");
    // These three names are registered under S, so they are found without uses graph.
    r.comando<SubProgramaNaoImplementadoCommand>("InstallUserDriver", S);
    r.comando<SubProgramaNaoImplementadoCommand>("RegisterBGIdriver", S);
    r.comando<SubProgramaNaoImplementadoCommand>("RegisterBGIFont", S);

    // The driver constants DETECT, VGA and CUSTOM run from 0 to 2, and the VGA modes below start
    // again at 0, so the same value appears under several names.
    r.inteira("DETECT", G, 0);
    r.inteira("VGA", G, 1);
    r.inteira("CUSTOM", G, 2);
    r.inteira("VGALO", G, 0);
    r.inteira("VGAMED", G, 1);
    r.inteira("VGAHI", G, 2);
    // The resolution modes continue at 3 after VGAHI, and GM_NOPALETTE stands apart at 256.
    r.inteira("GM_640x480", G, 3);
    r.inteira("GM_800x600", G, 4);
    r.inteira("GM_1024x768", G, 5);
    r.inteira("GM_NOPALETTE", G, 256);
    // clipOn and clipOff are boolean constants, true and false, not integers.
    r.comando<ConstanteBooleanaCommand>(true, "clipOn", G);
    r.comando<ConstanteBooleanaCommand>(false, "clipOff", G);
    // The fill styles run from 0 to 12 in order, ending with UserFill.
    r.inteira("EmptyFill", G, 0);
    r.inteira("SolidFill", G, 1);
    r.inteira("LineFill", G, 2);
    r.inteira("ltSlashFill", G, 3);
    r.inteira("SlashFill", G, 4);
    r.inteira("BkSlashFill", G, 5);
    r.inteira("LtBkSlashFill", G, 6);
    r.inteira("HatchFill", G, 7);
    r.inteira("XHatchFill", G, 8);
    r.inteira("InterLeaveFill", G, 9);
    r.inteira("WideDotFill", G, 10);
    r.inteira("CloseDotFill", G, 11);
    r.inteira("UserFill", G, 12);
    // The line styles run from 0 to 4; the two widths are 1 and 3, with no 2 between them.
    r.inteira("Solidln", G, 0);
    r.inteira("Dottedln", G, 1);
    r.inteira("Centerln", G, 2);
    r.inteira("Dashedln", G, 3);
    r.inteira("UserBitln", G, 4);
    r.inteira("NormWidth", G, 1);
    r.inteira("ThickWidth", G, 3);
    // The fonts run from 0 to 4, the text directions are 0 and 1, and UserCharSize is 0.
    r.inteira("DefaultFont", G, 0);
    r.inteira("TriplexFont", G, 1);
    r.inteira("SmallFont", G, 2);
    r.inteira("SansSerifFont", G, 3);
    r.inteira("GothicFont", G, 4);
    r.inteira("HorizDir", G, 0);
    r.inteira("VertDir", G, 1);
    r.inteira("UserCharSize", G, 0);
    // The graph result codes are written here as 0 and then the positive values 1 to 14 in order.
    r.inteira("grOk", G, 0);
    r.inteira("grNoInitGraph", G, 1);
    r.inteira("grNotDetected", G, 2);
    r.inteira("grFileNotFound", G, 3);
    r.inteira("grInvalidDriver", G, 4);
    r.inteira("grNoLoadMem", G, 5);
    r.inteira("grNoScanMem", G, 6);
    r.inteira("grNoFloodMem", G, 7);
    r.inteira("grFontNotFound", G, 8);
    r.inteira("grNoFontMem", G, 9);
    r.inteira("grInvalidMode", G, 10);
    r.inteira("grError", G, 11);
    r.inteira("grIOerror", G, 12);
    r.inteira("grInvalidFont", G, 13);
    r.inteira("grInvalidFontNum", G, 14);
    // NormalPut and CopyPut share 0; the other write modes follow from 1 to 4.
    r.inteira("NormalPut", G, 0);
    r.inteira("CopyPut", G, 0);
    r.inteira("XORPut", G, 1);
    r.inteira("ORPut", G, 2);
    r.inteira("AndPut", G, 3);
    r.inteira("NotPut", G, 4);
    // Horizontal justification runs from 0 to 2, left to right; the vertical values follow, again
    // from 0 to 2.
    r.inteira("LeftText", G, 0);
    r.inteira("CenterText", G, 1);
    r.inteira("RightText", G, 2);
    r.inteira("BottomText", G, 0);
    r.inteira("CenterText", G, 1);
    r.inteira("TopText", G, 2);
}

}  // namespace tabulix
