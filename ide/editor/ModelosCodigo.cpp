// The code templates (see ModelosCodigo.h).
#include "ide/editor/ModelosCodigo.h"

#include <algorithm>

namespace tabulix {
namespace {

// Blanks inside and at the end of a text belong to it.
constexpr ModeloCodigo modelos[] = {
    {"abs", "abs( ) ", 4, 0},
    {"append", "append( );", 7, 0},
    {"array", "array[1..] of integer ;", 9, 0},
    {"arcTan", "arcTan( ) ", 7, 0},
    {"assign", "assign(arq, 'c:dados.txt' ) ;", 10, 0},
    {"case", "case ( ) of \n  1:  ;\n  2:  ;\n  else ;\nend;", 6, 0},
    {"chdir", "chdir();", 6, 0},
    {"chr", "chr( ) ", 4, 0},
    {"close", "close( );", 6, 0},
    {"clreol", "clreol;", 7, 0},
    {"clrscr", "clrscr;", 7, 0},
    {"concat", "concat( , )", 7, 0},
    {"cos", "cos( )", 4, 0},
    {"copy", "copy( , , )", 5, 0},
    {"cursoroff", "cursoroff;", 10, 0},
    {"cursoron", "cursoron;", 9, 0},
    {"dec", "dec( );", 4, 0},
    {"delay", "delay( );", 6, 0},
    {"delete", "delete( , , )", 7, 0},
    {"delline", "delline;", 8, 0},
    {"eof", "eof( )", 4, 0},
    {"eoln", "eoln( )", 5, 0},
    {"erase", "erase(arq);", 9, 0},
    {"exp", "exp( )", 4, 0},
    {"exit", "exit;", 5, 0},
    {"frac", "frac()", 5, 0},
    {"for/to", "for i := 1 to do\n  //comando", 13, 0},
    {"for/to (begin/end)", "for i := 1 to do\nbegin\n  //comandos\nend;", 13, 0},
    {"for/downto", "for i := downto 1 do\n  //comando", 8, 0},
    {"for/downto (begin/end)", "for i := downto 1 do\nbegin\n  //comandos\nend;", 8, 0},
    {"function", "Function : integer ;\nBegin\n  //comandos\nEnd;", 8, 0},
    {"getDate", "getDate(ano, mes, dia, diaSemana);", 11, 0},
    {"getDir", "getDir(0,);", 9, 0},
    {"getTime", "getTime(hora, minuto, segundo, msegundo);", 12, 0},
    {"goto", "goto;", 5, 0},
    {"gotoxy", "gotoxy(, lin );", 7, 0},
    {"highvideo", "highvideo;", 10, 0},
    {"if", "if ( ) then\n  //comando", 4, 0},
    {"if (begin/end)", "if ( ) then begin\n  //comandos\nend;", 4, 0},
    {"if/else", "if ( ) then\n  //comando\nelse\n  //comando", 4, 0},
    {"if/else (begin/end)", "if ( ) then begin\n  //comandos\nend\nelse begin\n  //comandos\nend;", 4, 0},
    {"inc", "inc( );", 4, 0},
    {"insline", "insline;", 8, 0},
    {"int", "int( )", 4, 0},
    {"insert", "insert( , , )", 7, 0},
    {"ioresult", "ioresult", 8, 0},
    {"keypressed", "keypressed", 10, 0},
    {"length", "length( )", 7, 0},
    {"ln", "ln( )", 3, 0},
    {"lowvideo", "lowvideo;", 9, 0},
    {"mkdir", "mkdir();", 6, 0},
    {"normvideo", "normvideo;", 10, 0},
    {"odd", "odd( )", 4, 0},
    {"ord", "ord( )", 4, 0},
    {"pos", "pos( , )", 4, 0},
    {"pred", "pred( )", 5, 0},
    {"procedure", "Procedure ;\nBegin\n  //comandos\nEnd;", 9, 0},
    {"random", "random( )", 7, 0},
    {"randomize", "randomize;", 10, 0},
    {"read", "read( ) ; ", 5, 0},
    {"readln", "readln( ) ; ", 7, 0},
    {"readkey", "readkey;", 8, 0},
    {"record", "record\n  campo : integer;\nend;", 7, 1},
    {"rename", "rename(arq, 'novoNome.txt');", 10, 0},
    {"repeat", "repeat\n  //comandos\nuntil ( );", 7, 2},
    {"reset", "reset( );", 6, 0},
    {"rewrite", "rewrite( );", 8, 0},
    {"rmdir", "rmdir();", 6, 0},
    {"round", "round( )", 6, 0},
    {"sin", "sin( )", 4, 0},
    {"sqr", "sqr( )", 4, 0},
    {"sqrt", "sqrt( )", 5, 0},
    {"str", "str(, s );", 4, 0},
    {"succ", "succ( )", 5, 0},
    {"textcolor", "textcolor( );", 10, 0},
    {"textbackground", "textbackground( );", 15, 0},
    {"trunc", "trunc( )", 6, 0},
    {"upcase", "upcase( )", 7, 0},
    {"val", "val(, {variavel}, {codigo erro} ) ;", 4, 0},
    {"wherex", "wherex", 6, 0},
    {"wherey", "wherey", 6, 0},
    {"while", "while ( ) do\n  //comando", 7, 0},
    {"while (begin/end)", "while ( ) do begin\n  //comandos\nend;", 7, 0},
    {"window", "window(, , , );", 7, 0},
    {"with", "with do begin\n  //comandos\nend;", 4, 0},
    {"write", "write( ) ; ", 6, 0},
    {"writeln", "writeln( ) ; ", 8, 0},
};

}  // namespace

// The span views the static array itself, so its order is the list's order and its entries live
// for the whole program.
std::span<const ModeloCodigo> modelosCodigo() { return modelos; }

// A linear, case-sensitive, exact match on the list item. The first match is returned, and nullptr
// if there is no match.
const ModeloCodigo* buscarModelo(std::string_view nome) {
    for (const ModeloCodigo& modelo : modelos)
        if (modelo.nome == nome) return &modelo;
    return nullptr;
}

std::string textoModelo(std::string_view nome, int colunaInicio) {
    const ModeloCodigo* modelo = buscarModelo(nome);
    // An unknown name yields an empty string, so the caller inserts nothing.
    if (!modelo) return {};
    // Columns count from 1, so column 1 gives no blanks and column 5 gives 4. A column of 0 or
    // less is clamped to zero blanks.
    const std::string recuo(std::max(0, colunaInicio - 1), ' ');
    std::string texto;
    // The first line goes in at the caret and is left unindented. After each '\n' the blanks are
    // added before the template's own indent. Example: "repeat\n  //comandos\nuntil ( );" at
    // column 3 becomes "repeat\n    //comandos\n  until ( );".
    for (const char c : modelo->texto) {
        texto += c;
        if (c == '\n') texto += recuo;
    }
    return texto;
}

}  // namespace tabulix
