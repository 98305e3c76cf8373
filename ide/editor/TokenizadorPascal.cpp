// The editor's Pascal tokenizer (see TokenizadorPascal.h).
#include "ide/editor/TokenizadorPascal.h"

#include <algorithm>
#include <array>
#include <string>

namespace tabulix {
namespace {

// The words the highlighter shows as keywords: the reserved words and the
// predefined names of the language and of units crt and graph.
constexpr std::string_view palavrasChave[] = {
    "ABS", "AND", "ANDPUT", "APPEND", "ARC", "ARCTAN", "ARRAY", "ASSIGN", "BAR", "BAR3D", "BEGIN", "BKSLASHFILL",
    "BLACK", "BLINK", "BLUE", "BOOLEAN", "BOTTOMTEXT", "BREAK", "BROWN", "BYTE", "CASE", "CENTERLN", "CENTERTEXT",
    "CHAR", "CHDIR", "CHR", "CIRCLE", "CLEARDEVICE", "CLEARVIEWPORT", "CLIPOFF", "CLIPON", "CLOSE", "CLOSEDOTFILL",
    "CLOSEGRAPH", "CLREOL", "CLRSCR", "CONCAT", "CONST", "CONTINUE", "COPY", "COPYPUT", "COS", "CURSOROFF",
    "CURSORON", "CUSTOM", "CYAN", "DARKGRAY", "DASHEDLN", "DEC", "DEFAULTFONT", "DELAY", "DELETE", "DELLINE",
    "DETECT", "DETECTGRAPH", "DISPOSE", "DIV", "DO", "DOTTEDLN", "DOWNTO", "DRAWPOLY", "ELLIPSE", "ELSE",
    "EMPTYFILL", "END", "EOF", "EOLN", "ERASE", "EXIT", "EXP", "FALSE", "FILE", "FILEPOS", "FILESIZE",
    "FILLELLIPSE", "FILLPOLY", "FLOODFILL", "FOR", "FORWARD", "FRAC", "FUNCTION", "GETARCCOORDS", "GETASPECTRATIO",
    "GETBKCOLOR", "GETCOLOR", "GETDATE", "GETDEFAULTPALETTE", "GETDIR", "GETDRIVERNAME", "GETFILLPATTERN",
    "GETFILLSETTINGS", "GETGRAPHMODE", "GETIMAGE", "GETLINESETTINGS", "GETMAXCOLOR", "GETMAXMODE", "GETMAXX",
    "GETMAXY", "GETMODENAME", "GETMODERANGE", "GETPALETTE", "GETPALETTESIZE", "GETPIXEL", "GETTEXTSETTINGS",
    "GETTIME", "GETVIEWSETTINGS", "GETX", "GETY", "GM_1024X768", "GM_640X480", "GM_800X600", "GM_NOPALETTE",
    "GOTHICFONT", "GOTO", "GOTOXY", "GRAPHDEFAULTS", "GRAPHERRORMSG", "GRAPHRESULT", "GREEN", "GRERROR",
    "GRFILENOTFOUND", "GRFONTNOTFOUND", "GRINVALIDDRIVER", "GRINVALIDFONT", "GRINVALIDFONTNUM", "GRINVALIDMODE",
    "GRIOERROR", "GRNOFLOODMEM", "GRNOFONTMEM", "GRNOINITGRAPH", "GRNOLOADMEM", "GRNOSCANMEM", "GRNOTDETECTED",
    "GROK", "HALT", "HATCHFILL", "HIGHVIDEO", "HORIZDIR", "IF", "IMAGESIZE", "IMPLEMENTATION", "IN", "INC",
    "INITGRAPH", "INSERT", "INSLINE", "INSTALLUSERFONT", "INT", "INTEGER", "INTERFACE", "INTERLEAVEFILL",
    "IORESULT", "KEYPRESSED", "LABEL", "LEFTTEXT", "LENGTH", "LIGHTBLUE", "LIGHTCYAN", "LIGHTGRAY", "LIGHTGREEN",
    "LIGHTMAGENTA", "LIGHTRED", "LINE", "LINEFILL", "LINEREL", "LINETO", "LN", "LONGINT", "LOWVIDEO",
    "LTBKSLASHFILL", "LTSLASHFILL", "MAGENTA", "MKDIR", "MOD", "MOVEREL", "MOVETO", "NEW", "NIL", "NORMALPUT",
    "NORMVIDEO", "NORMWIDTH", "NOT", "NOTPUT", "ODD", "OF", "OR", "ORD", "ORPUT", "OUTTEXT", "OUTTEXTXY",
    "PARAMCOUNT", "PARAMSTR", "PIESLICE", "POS", "PRED", "PROCEDURE", "PROGRAM", "PUTIMAGE", "PUTPIXEL", "RANDOM",
    "RANDOMIZE", "READ", "READKEY", "READLN", "REAL", "RECORD", "RECTANGLE", "RED", "RENAME", "REPEAT", "RESET",
    "RESTORECRTMODE", "REWRITE", "RIGHTTEXT", "RMDIR", "ROUND", "SANSSERIFFONT", "SECTOR", "SEEK", "SET",
    "SETACTIVEPAGE", "SETALLPALETTE", "SETASPECTRATIO", "SETBKCOLOR", "SETCOLOR", "SETFILLPATTERN",
    "SETFILLSTYLE", "SETGRAPHBUFSIZE", "SETGRAPHMODE", "SETLINESTYLE", "SETPALETTE", "SETRGBPALETTE",
    "SETTEXTJUSTIFY", "SETTEXTSTYLE", "SETUSERCHARSIZE", "SETVIEWPORT", "SETVISUALPAGE", "SETWRITEMODE", "SHL",
    "SHORTINT", "SHR", "SIN", "SLASHFILL", "SMALLFONT", "SOLIDFILL", "SOLIDLN", "SQR", "SQRT", "STR", "STRING",
    "SUCC", "TEXT", "TEXTBACKGROUND", "TEXTCOLOR", "TEXTHEIGHT", "TEXTWIDTH", "THEN", "THICKWIDTH", "TO",
    "TOPTEXT", "TRIPLEXFONT", "TRUE", "TRUNC", "TYPE", "UNIT", "UNTIL", "UPCASE", "USERBITLN", "USERCHARSIZE",
    "USERFILL", "USES", "VAL", "VAR", "VERTDIR", "VGA", "VGAHI", "VGALO", "VGAMED", "WHEREX", "WHEREY", "WHILE",
    "WHITE", "WIDEDOTFILL", "WINDOW", "WITH", "WORD", "WRITE", "WRITELN", "XHATCHFILL", "XOR", "XORPUT", "YELLOW",
};

// The longest keyword; longer words are never keywords.
constexpr size_t maiorPalavraChave = 17;

// Only ASCII letters count. The bytes of a multibyte UTF-8 letter fail this test and end up in
// Simbolo tokens.
bool letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digito(char c) { return c >= '0' && c <= '9'; }
bool digitoHexa(char c) { return digito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool caractereIdentificador(char c) { return letra(c) || digito(c) || c == '_'; }
// Line ends count as blanks, so "\r\n" becomes part of an Espaco token rather than a token of its
// own.
bool espaco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Where the comment or directive opened by `estado` ends in `texto` from
// `posicao` on: the offset just past its closing mark, or npos while it runs on.
size_t fimComentario(std::string_view texto, size_t posicao, EstadoLexico estado) {
    // Braces close at the first '}' and parentheses at the first "*)". Comments do not nest, so "{
    // a { b } c }" closes at the first '}'.
    if (estado == EstadoLexico::ComentarioChaves || estado == EstadoLexico::DiretivaChaves) {
        const size_t fim = texto.find('}', posicao);
        // Adding 1 steps past the '}' so the closing mark belongs to the comment.
        return fim == std::string_view::npos ? fim : fim + 1;
    }
    const size_t fim = texto.find("*)", posicao);
    return fim == std::string_view::npos ? fim : fim + 2;
}

// Chooses whether a comment carried over from the previous text is coloured as a directive or as a
// comment.
bool diretiva(EstadoLexico estado) {
    return estado == EstadoLexico::DiretivaChaves || estado == EstadoLexico::DiretivaParenteses;
}

// The end of the number that starts at `i` (a digit, or "$" and a hex digit).
size_t fimNumero(std::string_view texto, size_t i) {
    // The caller guarantees that texto[i] is a digit, or a '$' followed by a hex digit.
    const size_t n = texto.size();
    // Hex numbers take no fraction or exponent: "$FF" is 3 bytes long, and any '.' after it is
    // left to the main loop.
    if (texto[i] == '$') {
        ++i;
        while (i < n && digitoHexa(texto[i])) ++i;
        return i;
    }
    while (i < n && digito(texto[i])) ++i;
    // A fraction needs a digit after the point: "1..10" is a range.
    if (i + 1 < n && texto[i] == '.' && digito(texto[i + 1])) {
        i += 2;
        while (i < n && digito(texto[i])) ++i;
    }
    // The exponent is taken only when a digit follows, with an optional sign. "1e-3" is 4 bytes,
    // but in "2east" the number is "2" and "east" becomes an identifier.
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (texto[j] == '+' || texto[j] == '-')) ++j;
        if (j < n && digito(texto[j])) {
            i = j;
            while (i < n && digito(texto[i])) ++i;
        }
    }
    return i;
}

// The end of the string literal that starts at `i`; an unclosed one ends with its line.
size_t fimCadeia(std::string_view texto, size_t i) {
    // `i` starts on the opening apostrophe. A doubled '' stays inside the literal, so "'it''s'" is
    // one 7-byte token.
    const size_t n = texto.size();
    ++i;
    // The scan stops before '\n' or '\r' without consuming it, so an unclosed literal leaves the
    // line end to become Espaco.
    while (i < n && texto[i] != '\n' && texto[i] != '\r') {
        if (texto[i] == '\'') {
            if (i + 1 < n && texto[i + 1] == '\'') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

}  // namespace

std::span<const std::string_view> palavrasChavePascal() { return palavrasChave; }

bool palavraChavePascal(std::string_view palavra) {
    // An empty word cannot match. A word longer than the buffer cannot be a keyword, and this
    // guard also keeps the copy within the fixed array.
    if (palavra.empty() || palavra.size() > maiorPalavraChave) return false;
    std::array<char, maiorPalavraChave> maiusculas{};
    for (size_t i = 0; i < palavra.size(); ++i) {
        const char c = palavra[i];
        // ASCII-only upper-casing; together with the upper-case table it makes the lookup
        // case-insensitive, so "Begin" matches "BEGIN".
        maiusculas[i] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    const std::string_view chave(maiusculas.data(), palavra.size());
    // The sorted copy is built once, on the first call, so the binary search does not depend on
    // the order of the source table.
    static const std::vector<std::string_view> ordenadas = [] {
        std::vector<std::string_view> v(std::begin(palavrasChave), std::end(palavrasChave));
        std::sort(v.begin(), v.end());
        return v;
    }();
    return std::binary_search(ordenadas.begin(), ordenadas.end(), chave);
}

// Each branch emits a token from its start to where scanning stopped. The tokens are therefore
// contiguous, in order, and cover every byte, with offsets relative to `texto`. Tokens are
// appended, and `saida` is not cleared.
EstadoLexico tokenizarPascal(std::string_view texto, EstadoLexico estado, std::vector<TokenPascal>& saida) {
    const size_t n = texto.size();
    size_t i = 0;
    auto emitir = [&](TipoToken tipo, size_t inicio, size_t fim) { saida.push_back({tipo, inicio, fim - inicio}); };
    // A comment left open by the previous text.
    if (estado != EstadoLexico::Normal) {
        const size_t fim = fimComentario(texto, 0, estado);
        const TipoToken tipo = diretiva(estado) ? TipoToken::Diretiva : TipoToken::Comentario;
        if (fim == std::string_view::npos) {
            // An empty text emits no token. The state is returned unchanged, so the next text
            // stays inside the comment.
            if (n > 0) emitir(tipo, 0, n);
            return estado;
        }
        emitir(tipo, 0, fim);
        i = fim;
    }
    while (i < n) {
        const char c = texto[i];
        const size_t inicio = i;
        if (espaco(c)) {
            while (i < n && espaco(texto[i])) ++i;
            emitir(TipoToken::Espaco, inicio, i);
            continue;
        }
        const bool abreChaves = c == '{';
        // "(*" opens a comment only when both bytes are present; a lone '(' falls through to the
        // Simbolo case.
        const bool abreParenteses = c == '(' && i + 1 < n && texto[i + 1] == '*';
        if (abreChaves || abreParenteses) {
            const size_t corpo = i + (abreChaves ? 1 : 2);
            // Only a '$' immediately after the opening mark makes a directive: "{$R+}" is a
            // directive, but "{ $R}" is a comment.
            const bool ehDiretiva = corpo < n && texto[corpo] == '$';
            const EstadoLexico aberto = abreChaves
                ? (ehDiretiva ? EstadoLexico::DiretivaChaves : EstadoLexico::ComentarioChaves)
                : (ehDiretiva ? EstadoLexico::DiretivaParenteses : EstadoLexico::ComentarioParenteses);
            const TipoToken tipo = ehDiretiva ? TipoToken::Diretiva : TipoToken::Comentario;
            // Searching from the body means the '*' of "(*" cannot also close it, so "(*)" stays
            // open while "(*)x*)" ends after 6 bytes.
            const size_t fim = fimComentario(texto, corpo, aberto);
            // An unclosed comment takes the rest of the text, and its state is returned so the
            // following text continues inside it.
            if (fim == std::string_view::npos) {
                emitir(tipo, inicio, n);
                return aberto;
            }
            emitir(tipo, inicio, fim);
            i = fim;
            continue;
        }
        // A "//" comment stops before the line end, so it never changes the returned state.
        if (c == '/' && i + 1 < n && texto[i + 1] == '/') {
            while (i < n && texto[i] != '\n' && texto[i] != '\r') ++i;
            emitir(TipoToken::Comentario, inicio, i);
            continue;
        }
        if (c == '\'') {
            i = fimCadeia(texto, i);
            emitir(TipoToken::Cadeia, inicio, i);
            continue;
        }
        // A '$' starts a number only when a hex digit follows; a lone '$' becomes a Simbolo.
        if (digito(c) || (c == '$' && i + 1 < n && digitoHexa(texto[i + 1]))) {
            i = fimNumero(texto, i);
            emitir(TipoToken::Numero, inicio, i);
            continue;
        }
        // The whole word is looked up, so "beginning" is an Identificador even though it starts
        // with "begin".
        if (letra(c) || c == '_') {
            while (i < n && caractereIdentificador(texto[i])) ++i;
            const bool chave = palavraChavePascal(texto.substr(inicio, i - inicio));
            emitir(chave ? TipoToken::PalavraChave : TipoToken::Identificador, inicio, i);
            continue;
        }
        // Any other character is a symbol of its own; the bytes of one UTF-8
        // character stay together.
        ++i;
        while (i < n && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
        emitir(TipoToken::Simbolo, inicio, i);
    }
    // The loop ended outside any comment, so the next text starts Normal.
    return EstadoLexico::Normal;
}

}  // namespace tabulix
