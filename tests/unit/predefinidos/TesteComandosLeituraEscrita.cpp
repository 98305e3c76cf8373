// read, readLn, write, writeln and readKey: the layout of each argument with
// its instruction on the console, a text file and a typed file, and the
// errors of their arguments.
#include "AmbienteComandos.h"

namespace tabulix::teste {
namespace {

// Test fixture on top of AmbienteComandos; it adds only the record type whose field layout the
// expected READARQB and WRITEARQB operands of the typed-file tests depend on.
class ComandosLeituraEscrita : public AmbienteComandos {
protected:
    // R = record x: integer; s: string[10]; y: real end (14 cells).
    Tipo* registroR() {
        // Fields are laid out one after another: X at offset 0 (1 cell), S at 1 (11 cells, from 12
        // - 1), Y at 12 (2 cells), which gives the 14 cells later pushed by VAL 14 in the
        // typed-file write.
        std::vector<EntradaTabelaSimbolos*> campos;
        int32_t deslocamento = 0;
        for (auto [nome, tipo] : {std::pair<const char*, Tipo*>{"X", new TipoInteger},
                                  {"S", new TipoString(10)}, {"Y", new TipoReal}}) {
            campos.push_back(novoCampo(nome, tipo, deslocamento));
            // The offset advances by each field's quantidadePosicoes, so a field's address is the
            // sum of the sizes of the fields before it.
            deslocamento += tipo->quantidadePosicoes();
        }
        // Each call builds new fields and a new record; a test that needs the record for both a
        // file and a variable calls this once and reuses the pointer.
        return new TipoRegistro(campos);
    }

    // Builds a standalone symbol entry marked as a field, whose endereco holds the offset inside
    // the record rather than a variable address.
    EntradaTabelaSimbolos* novoCampo(const char* nome, Tipo* tipo, int32_t deslocamento) {
        EntradaTabelaSimbolos* campo = tabela.criarEntradaAvulsa(nome);
        campo->tipo = tipo;
        campo->endereco = deslocamento;
        campo->campo = true;
        return campo;
    }
};

// On the console each variable gets its address, then its read instruction: READ with a type code
// for scalars, READSTR with the capacity for strings. readln sets READSTR's last operand to 1 and
// appends EOFREAD, and readln with no arguments is READKEY 0 alone.
TEST_F(ComandosLeituraEscrita, LeituraDoConsole) {
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);  // 3
    EntradaTabelaSimbolos* s = variavel("S", new TipoString(20));  // 4
    usar("READ", {argumentoVariavel(a), argumentoVariavel(s)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; READ 1; VAR 0 4; READSTR 20 0"));
    // novaChamada starts the next use, so codigoDaChamada returns only the words emitted after it.
    novaChamada();
    usar("READLN", {argumentoVariavel(a), argumentoVariavel(s)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; READ 1; VAR 0 4; READSTR 20 1; EOFREAD"));
    novaChamada();
    usar("READLN", {argumentoVariavel(a)});
    // With an integer last, READ has no second operand to change, so readln only adds EOFREAD.
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; READ 1; EOFREAD"));
    novaChamada();
    usar("READLN", {});
    EXPECT_EQ(codigoDaChamada(), montar("READKEY 0"));
}

// Maps each scalar type to the word after READ; a subrange reads as its base type (char 2, integer
// 1), and longint shares integer's code 1.
TEST_F(ComandosLeituraEscrita, TiposDeLeitura) {
    struct Caso {
        const char* descricao;
        Tipo* tipo;
        int32_t tipoLeitura;
    };
    const Caso casos[] = {
        {"char", new TipoChar, 2},
        {"'a'..'z'", new TipoIntervalo('a', 'z', new TipoChar), 2},
        {"boolean", new TipoBoolean, 3},
        {"real", new TipoReal, 4},
        {"byte", new TipoByte, 5},
        {"shortint", new TipoShortInt, 6},
        {"word", new TipoWord, 7},
        {"longint", new TipoLongInt, 1},
        {"1..10", new TipoIntervalo(1, 10, new TipoInteger), 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The description is part of the name so that each case declares a distinct variable.
        EntradaTabelaSimbolos* v = variavel(std::string("V") + caso.descricao, caso.tipo);
        novaChamada();
        usar("READ", {argumentoVariavel(v)});
        const std::vector<int32_t> codigo = codigoDaChamada();
        // Five words: VAR with its two operands, then READ and its type code.
        ASSERT_EQ(codigo.size(), 5u);
        EXPECT_EQ(codigo[3], paraPalavra(CodigoInstrucao::READ));
        EXPECT_EQ(codigo[4], caso.tipoLeitura);
    }
}

// F is addressed once and followed by CLONE, whose operand is 1 when variables follow and 0 when
// the file stands alone. In readln only the last READARQ gets 1 as its second operand, and
// readln(f) alone reads with code 9 before EOFREAD. F at 3 and A at 258 means the text variable
// takes 255 cells.
TEST_F(ComandosLeituraEscrita, LeituraDeArquivoTexto) {
    EntradaTabelaSimbolos* f = variavel("F", new TipoText);  // 3
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);  // 258
    EntradaTabelaSimbolos* c = variavel("C", new TipoChar);  // 259
    usar("READ", {argumentoVariavel(f), argumentoVariavel(a), argumentoVariavel(c)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; CLONE 1; VAR 0 258; READARQ 1 0; VAR 0 259; READARQ 2 0"));
    novaChamada();
    usar("READLN", {argumentoVariavel(f), argumentoVariavel(a), argumentoVariavel(c)});
    EXPECT_EQ(codigoDaChamada(),
              montar("VAR 0 3; CLONE 1; VAR 0 258; READARQ 1 0; VAR 0 259; READARQ 2 1; EOFREAD"));
    novaChamada();
    usar("READLN", {argumentoVariavel(f)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; CLONE 0; READARQ 9 1; EOFREAD"));
    novaChamada();
    usar("READ", {argumentoVariavel(f)});
    // read(f) with nothing to read emits no READARQ at all.
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; CLONE 0; LIBERAPOSICAOVETOR"));
}

// A record goes through a typed file field by field at the offsets built by registroR: READARQB
// takes offset and type code, READARQB_STR offset and capacity. Write pushes all 14 cells with VAL
// 14, repeats that size in each component write and drops them with LIMPAPILHA 14; read drops a
// single cell. readln(g) alone emits no component read.
TEST_F(ComandosLeituraEscrita, ArquivoTipadoComponenteAComponente) {
    Tipo* r = registroR();
    EntradaTabelaSimbolos* g = variavel("G", new TipoFile(r));  // 3
    EntradaTabelaSimbolos* v = variavel("V", r);  // 258
    usar("READ", {argumentoVariavel(g), argumentoVariavel(v)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 258; READARQB 0 2; READARQB_STR 1 10; READARQB 12 6;"
                                        "LIMPAPILHA 1; LIBERAPOSICAOVETOR"));
    novaChamada();
    usar("WRITE", {argumentoVariavel(g), argumentoVariavel(v)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 258; VAL 14; WRITEARQB 14 0 2; WRITEARQB_STR 14 1 10;"
                                        "WRITEARQB 14 12 6; LIMPAPILHA 14; LIBERAPOSICAOVETOR"));
    novaChamada();
    usar("READLN", {argumentoVariavel(g)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; LIBERAPOSICAOVETOR; EOFREAD"));
}

// FIXPARSTR 21 widens the string[5] value to the component's 21 cells (capacity 20 plus one), the
// size WRITEARQB_STR and LIMPAPILHA then use.
TEST_F(ComandosLeituraEscrita, ArquivoTipadoDeCadeias) {
    // A string value is pushed in its stack layout: it becomes the element's
    // words before the component write reads them.
    EntradaTabelaSimbolos* g = variavel("G", new TipoFile(new TipoString(20)));  // 3
    EntradaTabelaSimbolos* s = variavel("S", new TipoString(5));  // 258
    usar("WRITE", {argumentoVariavel(g), argumentoVariavel(s)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 258; VALSTR; FIXPARSTR 21; WRITEARQB_STR 21 0 20;"
                                        "LIMPAPILHA 21; LIBERAPOSICAOVETOR"));
}

TEST_F(ComandosLeituraEscrita, ReadlnDeArquivoTipadoNaoMexeNaInstrucaoAnterior) {
    // A typed file alone emits no read: the READSTR of an earlier statement
    // keeps its operands.
    EntradaTabelaSimbolos* g = variavel("G", new TipoFile(new TipoInteger));
    // The READSTR is emitted by hand before the call starts, so its last operand is the word just
    // before enderecoInicio.
    gerador.emitirComDoisOperandos(CodigoInstrucao::READSTR, 20, 0);
    novaChamada();
    usar("READLN", {argumentoVariavel(g)});
    // A console readln would set this operand to 1, as in LeituraDoConsole; after readln of a
    // typed file it must still be 0.
    EXPECT_EQ(gerador.getPalavra(enderecoInicio - 1), 0);
}

// Console writes load the value with VAL and its cell count, then WRITE with a type code; a char
// literal becomes CONST 32, the space, with WRITE 2. The count given to argumentoVariavel adds
// format parts, which turn WRITE into WRITEFORMAT or WRITEFORMATREAL, and writeln ends in WRITE 5.
TEST_F(ComandosLeituraEscrita, EscritaNoConsole) {
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);  // 3
    EntradaTabelaSimbolos* x = variavel("X", new TipoReal);  // 4
    usar("WRITE", {argumentoVariavel(a), argumentoChar(' '), argumentoVariavel(x, 2)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAL 1; WRITE 1; CONST 32; WRITE 2;"
                                        "VAR 0 4; VAL 2; CONST 8; CONST 2; WRITEFORMATREAL"));
    novaChamada();
    usar("WRITELN", {});
    EXPECT_EQ(codigoDaChamada(), montar("WRITE 5"));
    novaChamada();
    usar("WRITELN", {argumentoVariavel(a, 1)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAL 1; CONST 8; WRITEFORMAT 1; WRITE 5"));
}

TEST_F(ComandosLeituraEscrita, TiposDeEscrita) {
    struct Caso {
        const char* descricao;
        Tipo* tipo;
        int32_t tipoEscrita;
    };
    const Caso casos[] = {
        {"byte", new TipoByte, 1},
        {"char", new TipoChar, 2},
        {"boolean", new TipoBoolean, 3},
        {"real", new TipoReal, 4},
        {"string", new TipoString, 6},
        {"^integer", new TipoPonteiro(new TipoInteger), 8},
        {"set of char", new TipoConjunto(new TipoChar), 9},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        EntradaTabelaSimbolos* v = variavel(std::string("V") + caso.descricao, caso.tipo);
        novaChamada();
        usar("WRITE", {argumentoVariavel(v)});
        const std::vector<int32_t> codigo = codigoDaChamada();
        ASSERT_GE(codigo.size(), 2u);
        // Only the last two words, WRITE and its type code, are checked, because the loading code
        // before them differs in length from type to type.
        EXPECT_EQ(codigo[codigo.size() - 2], paraPalavra(CodigoInstrucao::WRITE));
        EXPECT_EQ(codigo.back(), caso.tipoEscrita);
    }
}

// A string goes to a text file through VALSTR and WRITEARQSTR, or WRITEFORMATSTRARQ after its
// format CONST; the newline is WRITEARQ 5. S at 258 takes 11 cells, so A lands at 269.
TEST_F(ComandosLeituraEscrita, EscritaEmArquivoTexto) {
    EntradaTabelaSimbolos* f = variavel("F", new TipoText);  // 3
    EntradaTabelaSimbolos* s = variavel("S", new TipoString(10));  // 258
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);  // 269
    usar("WRITELN", {argumentoVariavel(f), argumentoVariavel(s)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 258; VALSTR; WRITEARQSTR; WRITEARQ 5; LIBERAPOSICAOVETOR"));
    novaChamada();
    usar("WRITE", {argumentoVariavel(f), argumentoVariavel(a), argumentoVariavel(s, 1)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 269; VAL 1; WRITEARQ 1;"
                                        "VAR 0 258; VALSTR; CONST 8; WRITEFORMATSTRARQ; LIBERAPOSICAOVETOR"));
    novaChamada();
    usar("WRITELN", {argumentoVariavel(f)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; WRITEARQ 5; LIBERAPOSICAOVETOR"));
    novaChamada();
    usar("WRITE", {argumentoVariavel(f)});
    // write(f) with no data still addresses F and releases it.
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; LIBERAPOSICAOVETOR"));
}

// The recorded call position has to match the final code: it points at CALLFUNC, three words past
// the call start, just after VAR 0 3.
TEST_F(ComandosLeituraEscrita, ChamadasNosArgumentosSeguemOCodigo) {
    // writeln(f, g()): f loses its value load, so g's call moves two words down.
    EntradaTabelaSimbolos* funcao = tabela.obterEntrada("G");
    EntradaTabelaSimbolos* f = variavel("F", new TipoText);
    usar("WRITELN", {argumentoVariavel(f), argumentoChamada(funcao)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; CALLFUNC 0 0; WRITEARQ 1; WRITEARQ 5; LIBERAPOSICAOVETOR"));
    ASSERT_EQ(semantico.getChamadas().size(), 1u);
    EXPECT_EQ(semantico.getChamadas()[0].posicao, enderecoInicio + 3);
}

TEST_F(ComandosLeituraEscrita, ReadKey) {
    // As a statement it drops one key, where a bare readLn (READKEY 0) drops
    // the rest of a piped line.
    usar("READKEY", {});
    // As a statement readKey emits READKEY 2; asked for a value with ValorEsperado::Sim it emits
    // READKEY 1 and yields a char.
    EXPECT_EQ(codigoDaChamada(), montar("READKEY 2"));
    novaChamada();
    const ExpressaoVO tecla = usar("READKEY", {}, ValorEsperado::Sim);
    EXPECT_EQ(codigoDaChamada(), montar("READKEY 1"));
    EXPECT_TRUE(tecla.ehChar());
}

// Each argument error of these commands is expected through erroNaLinha7 with its exact text,
// leading spaces included.
TEST_F(ComandosLeituraEscrita, ErrosDosArgumentos) {
    EntradaTabelaSimbolos* f = variavel("F", new TipoText);
    EntradaTabelaSimbolos* gi = variavel("GI", new TipoFile(new TipoInteger));
    EntradaTabelaSimbolos* gt = variavel("GT", new TipoFile(new TipoText));
    Tipo* r = registroR();
    EntradaTabelaSimbolos* gr = variavel("GR", new TipoFile(r));
    EntradaTabelaSimbolos* vr = variavel("VR", r);
    EntradaTabelaSimbolos* x = variavel("X", new TipoReal);
    EntradaTabelaSimbolos* a = variavel("A", new TipoInteger);
    EntradaTabelaSimbolos* p = variavel("P", new TipoPonteiro(new TipoInteger));
    EntradaTabelaSimbolos* cjt = variavel("CJ", new TipoConjunto(new TipoChar));
    EntradaTabelaSimbolos* cor = tabela.obterEntrada("COR");
    EntradaTabelaSimbolos* e = variavel("E", new TipoEnumerado(cor, {}));
    EntradaTabelaSimbolos* k = tabela.obterEntrada("K");
    // K is flagged both constant and variable, yet read(k) must still report that K is not a
    // variable.
    k->constante = true;
    k->variavel = true;
    k->tipo = new TipoInteger;
    k->valor = "3";

    using A = ArgumentosChamada;
    const std::string primitivosLeitura =
        " => Os dados informados para um comando de leitura/escrita devem ter tipos primitivos!";
    const std::string primitivosEscrita =
        " => Os dados informados para um comando de escrita devem ter tipos primitivos!";
    const std::string soPrimeiro = " => Somente o primeiro argumento da função write pode ter o tipo arquivo!";
    const std::string incompativeis = " => Tipos incompatíveis na leitura/escrita do arquivo binário!";
    struct Caso {
        const char* descricao;
        const char* nome;
        std::function<ArgumentosChamada()> argumentos;
        std::string mensagem;
    };
    // Order matters in some cases: writeln(gr, x) reports the incompatible argument, not the
    // writeln-on-binary-file error, and read(a, f) gets the primitive-type message while write(a,
    // f) gets the first-argument one.
    const std::vector<Caso> casos = {
        {"write", "WRITE", [] { return A{}; }, " => write recebe ao menos uma expressão !"},
        {"read", "READ", [] { return A{}; }, " => read recebe ao menos uma expressão !"},
        {"read(3)", "READ", [&] { return A{argumentoInteiro(3)}; },
         " => A expressão informada no comando READ não corresponde a uma variável!"},
        {"read(k), k constante", "READ", [&] { return A{argumentoVariavel(k)}; },
         " => O identificador 'K' não é uma variavel!"},
        {"read(e) enumerado", "READ", [&] { return A{argumentoVariavel(e)}; }, primitivosLeitura},
        {"read(p) ponteiro", "READ", [&] { return A{argumentoVariavel(p)}; }, primitivosLeitura},
        {"read(r) registro", "READ", [&] { return A{argumentoVariavel(vr)}; }, primitivosLeitura},
        {"read(a, f)", "READ", [&] { return A{argumentoVariavel(a), argumentoVariavel(f)}; }, primitivosLeitura},
        {"read(a:2)", "READ", [&] { return A{argumentoVariavel(a, 1)}; }, "  => ':' não esperado!"},
        {"write(a, f)", "WRITE", [&] { return A{argumentoVariavel(a), argumentoVariavel(f)}; }, soPrimeiro},
        {"write(f, cj)", "WRITE", [&] { return A{argumentoVariavel(f), argumentoVariavel(cjt)}; },
         primitivosEscrita},
        {"write(cj:3)", "WRITE", [&] { return A{argumentoVariavel(cjt, 1)}; }, primitivosEscrita},
        {"write(e)", "WRITE", [&] { return A{argumentoVariavel(e)}; }, primitivosEscrita},
        {"write(gi, x)", "WRITE", [&] { return A{argumentoVariavel(gi), argumentoVariavel(x)}; }, incompativeis},
        {"write(gi, a:3)", "WRITE", [&] { return A{argumentoVariavel(gi), argumentoVariavel(a, 1)}; },
         "  => ':' não esperado!"},
        {"writeln(gi, a:3:1)", "WRITELN", [&] { return A{argumentoVariavel(gi), argumentoVariavel(a, 2)}; },
         "  => ':' não esperado!"},
        {"read(gi, x)", "READ", [&] { return A{argumentoVariavel(gi), argumentoVariavel(x)}; }, incompativeis},
        {"writeln(gr, vr)", "WRITELN", [&] { return A{argumentoVariavel(gr), argumentoVariavel(vr)}; },
         " => O comando writeln não pode ser usado para escrita em arquivos binários!"},
        {"writeln(gr, x): o argumento antes", "WRITELN",
         [&] { return A{argumentoVariavel(gr), argumentoVariavel(x)}; }, incompativeis},
        {"file of text", "READ", [&] { return A{argumentoVariavel(gt), argumentoVariavel(f)}; },
         " => O tipo text não pode ser lido/escrito em arquivos binários!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        novaChamada();
        // Each lambda builds its arguments only after novaChamada, so every case starts from a
        // fresh call.
        EXPECT_EQ(erroDe(caso.nome, caso.argumentos()), erroNaLinha7(caso.mensagem));
    }
}

}  // namespace
}  // namespace tabulix::teste
