// The type model: sizes, names, copies, components, predicates and compatibility.
#include "compiler/Tipo.h"

#include "compiler/TabelaSimbolos.h"
#include "compiler/Token.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace tabulix {
namespace {

// Two types and what a comparison of them answers.
struct ParDeTipos {
    // Shown by the assertion when the answer differs.
    const char* descricao;
    Tipo* a;
    Tipo* b;
    // The expected result of comparing a with b.
    bool resposta;
};

// Types live in the registry; each test frees what it built. Entries are
// owned by the test.
class TesteTipo : public ::testing::Test {
protected:
    // Frees every type the test created, since types are built with new and kept in the registry.
    void TearDown() override { liberarRegistroTipos(); }

    // The entry lives as long as the fixture, so types and records may keep the raw pointer for
    // the whole test.
    EntradaTabelaSimbolos* entrada(const std::string& nome, Tipo* tipo = nullptr) {
        entradas.push_back(std::make_unique<EntradaTabelaSimbolos>(nome));
        entradas.back()->tipo = tipo;
        return entradas.back().get();
    }

    // Each field becomes a fixture-owned entry of that name and type. Field order is kept, and
    // duplicate names are allowed.
    TipoRegistro* registro(std::vector<std::pair<std::string, Tipo*>> campos) {
        std::vector<EntradaTabelaSimbolos*> lista;
        for (auto& [nome, tipo] : campos) lista.push_back(entrada(nome, tipo));
        return new TipoRegistro(lista);
    }

    // The tag and each constant become entries with no type. The constants keep the order given.
    TipoEnumerado* enumeracao(const std::string& tag, std::vector<std::string> nomes) {
        std::vector<EntradaTabelaSimbolos*> constantes;
        for (auto& nome : nomes) constantes.push_back(entrada(nome));
        return new TipoEnumerado(entrada(tag), constantes);
    }

    // Owns every entry handed out; freed with the fixture after TearDown.
    std::vector<std::unique_ptr<EntradaTabelaSimbolos>> entradas;
};

// Each row gives cells (quantidadePosicoes), bytes (tamanho) and name. Elements multiply up.
// array[-2..2] of real has 5 elements × 2 cells = 10 cells and × 6 bytes = 30 bytes.
// array[1..2,1..3] of real has 6 × 2 = 12 cells and 6 × 6 = 36 bytes. A string[n] takes n+1 of
// each, so array[1..3] of string[5] gives 3 × 6 = 18.
TEST_F(TesteTipo, CelulasBytesENomeDeCadaTipoEDeSuaCopia) {
    const std::vector<std::tuple<const char*, std::function<Tipo*()>, int32_t, int32_t, std::string>> casos = {
        {"integer", [] { return new TipoInteger; }, 1, 2, "integer"},
        {"char", [] { return new TipoChar; }, 1, 1, "char"},
        {"boolean", [] { return new TipoBoolean; }, 1, 1, "boolean"},
        {"real", [] { return new TipoReal; }, 2, 6, "real"},
        {"text", [] { return new TipoText; }, 255, 0, "text"},
        {"vazio", [] { return new TipoVazio; }, 0, 0, "VAZIO"},
        {"string", [] { return new TipoString; }, 256, 256, "string"},
        {"string[10]", [] { return new TipoString(10); }, 11, 11, "string"},
        {"array[1..10] of integer", [] { return new TipoArray(new TipoInteger, 1, 10, new TipoInteger); }, 10, 20,
         "array[1,10]integer"},
        {"array[-2..2] of real", [] { return new TipoArray(new TipoReal, -2, 2, new TipoInteger); }, 10, 30,
         "array[-2,2]real"},
        {"array[1..2, 1..3] of real",
         [] { return new TipoArray(new TipoArray(new TipoReal, 1, 3, new TipoInteger), 1, 2, new TipoInteger); }, 12, 36,
         "array[1,2]array[1,3]real"},
        {"array[1..3] of string[5]", [] { return new TipoArray(new TipoString(5), 1, 3, new TipoInteger); }, 18, 18,
         "array[1,3]string"},
        {"^integer", [] { return new TipoPonteiro(new TipoInteger); }, 1, 0, "^integer"},
        {"nil", [] { return new TipoPonteiro(nullptr); }, 1, 0, "^"},
        {"set of char", [] { return new TipoConjunto(new TipoChar); }, 1, 0, "SET OF char"},
        {"set", [] { return new TipoConjunto(nullptr); }, 1, 0, "SET"},
        {"file of real", [] { return new TipoFile(new TipoReal); }, 255, 6, "FILE OF real"},
        {"file", [] { return new TipoFile(nullptr); }, 255, 0, "FILE"},
        {"function(integer, var real): boolean",
         [] { return new TipoFuncao({new TipoInteger, new TipoReal}, {false, true}, new TipoBoolean); }, 1, 1,
         "function(integer,var real):boolean"},
        {"procedure", [] { return new TipoFuncao({}, {}, new TipoVazio); }, 1, 1, "function():VAZIO"},
        {"record x: integer; y: real",
         [this] { return registro({{"X", new TipoInteger}, {"Y", new TipoReal}}); }, 3, 8,
         "record[X,Y]"},
        {"pointer target not yet defined", [this] { return new TipoDefinido(entrada("NO")); }, 1, 0,
         "NO"},
        {"enumeration", [this] { return enumeracao("ENUMERACAO7", {"VERDE", "AZUL"}); }, 1, 1,
         "ENUMERACAO7"},
        {"1..10", [] { return new TipoIntervalo(1, 10, new TipoInteger); }, 1, 2, "intervalo[1,10,integer]"},
        {"-5..-1", [] { return new TipoIntervalo(-5, -1, new TipoInteger); }, 1, 2, "intervalo[-5,-1,integer]"},
        {"'a'..'z'", [] { return new TipoIntervalo(97, 122, new TipoChar); }, 1, 1, "intervalo[97,122,char]"},
        {"subrange without base", [] { return new TipoIntervalo(1, 2, nullptr); }, 0, 0, "intervalo[1,2,]"},
        {"byte", [] { return new TipoByte; }, 1, 1, "byte"},
        {"shortint", [] { return new TipoShortInt; }, 1, 1, "shortint"},
        {"word", [] { return new TipoWord; }, 1, 2, "word"},
        {"longint", [] { return new TipoLongInt; }, 1, 4, "longint"},
    };
    // Each case is checked twice: once on the built type, then on its copy.
    for (auto& [descricao, construir, celulas, bytes, nome] : casos) {
        SCOPED_TRACE(descricao);
        Tipo* t = construir();
        EXPECT_EQ(t->quantidadePosicoes(), celulas);
        EXPECT_EQ(t->tamanho(), bytes);
        EXPECT_EQ(t->nome(), nome);
        // None of these ordinary types is too large for memory.
        EXPECT_FALSE(tamanhoExcedeLimite(t));

        Tipo* copia = t->clonar();
        ASSERT_NE(copia, nullptr);
        EXPECT_NE(copia, t);
        // The copy must have the same dynamic class, not just the same base class.
        EXPECT_EQ(typeid(*copia), typeid(*t));
        EXPECT_EQ(copia->quantidadePosicoes(), celulas);
        EXPECT_EQ(copia->tamanho(), bytes);
        EXPECT_EQ(copia->nome(), nome);
        // Cloning registers the copy, and it becomes the registry's newest entry.
        EXPECT_EQ(registroTipos().back(), copia);
    }
}

// A record's copy shares its field list. An array's copy gets its own element type but keeps the
// index type. A function's copy keeps the same return type object.
TEST_F(TesteTipo, CopiasCompartilhamSoAsPartesComuns) {
    TipoRegistro* r = registro({{"A", new TipoInteger}});
    auto* copiaRegistro = static_cast<TipoRegistro*>(r->clonar());
    EXPECT_EQ(copiaRegistro->campos(), r->campos());

    Tipo* indice = new TipoIntervalo(1, 3, new TipoInteger);
    auto* a = new TipoArray(new TipoChar, 1, 3, indice);
    auto* copiaArray = static_cast<TipoArray*>(a->clonar());
    EXPECT_NE(copiaArray->tipoElemento(), a->tipoElemento());
    EXPECT_EQ(copiaArray->tipoIndice(), indice);

    Tipo* retorno = new TipoReal;
    auto* f = new TipoFuncao({new TipoInteger}, {true}, retorno);
    EXPECT_EQ(static_cast<TipoFuncao*>(f->clonar())->getRetorno(), retorno);

    // A pointer without target (nil's type) copies without a target.
    auto* nulo = static_cast<TipoPonteiro*>(TipoPonteiro(nullptr).clonar());
    // nil's type copies without a target.
    EXPECT_TRUE(nulo->semElemento());
    // A string's copy keeps its length: string[7] is still 8 cells.
    EXPECT_EQ(static_cast<TipoString*>(TipoString(7).clonar())->quantidadePosicoes(), 8);
}

// Lists the scalar leaves in memory order, one per cell group. A record with an integer and an
// array[1..2] of char gives integer, char, char.
TEST_F(TesteTipo, ComponentesEscalaresEmOrdemDeMemoria) {
    auto nomes = [](const std::vector<Tipo*>& mapa) {
        std::vector<std::string> resultado;
        for (Tipo* t : mapa) resultado.push_back(t->nome());
        return resultado;
    };
    using Nomes = std::vector<std::string>;
    TipoRegistro* r = registro({{"A", new TipoInteger}, {"B", new TipoArray(new TipoChar, 1, 2, new TipoInteger)}});
    EXPECT_EQ(nomes(r->mapaComponentes()), (Nomes{"integer", "char", "char"}));
    // A file of a record lists the record's leaves, not the file itself.
    EXPECT_EQ(nomes(TipoFile(r).mapaComponentes()), (Nomes{"integer", "char", "char"}));
    // A string counts as one component, not as its characters, even inside an array.
    EXPECT_EQ(nomes(TipoArray(new TipoString(4), 0, 1, new TipoInteger).mapaComponentes()), (Nomes{"string", "string"}));
    TipoString s(9);
    // A scalar or a string maps to itself alone.
    EXPECT_EQ(s.mapaComponentes(), std::vector<Tipo*>{&s});
    TipoReal real;
    EXPECT_EQ(real.mapaComponentes(), std::vector<Tipo*>{&real});
}

TEST_F(TesteTipo, DimensoesENiveisDeArrays) {
    // array[1..3] of string[5]
    TipoArray vetorDeCadeias(new TipoString(5), 1, 3, new TipoInteger);
    // Elements count only the outer range, 1..3, not the characters of each string.
    EXPECT_EQ(vetorDeCadeias.getNumeroElementos(), 3);
    EXPECT_EQ(vetorDeCadeias.quantidadeDimensoes(), 1);
    // Two levels: the array and the string below it, which is itself counted as an array level.
    EXPECT_EQ(vetorDeCadeias.quantidadeNiveis(), 2);

    // array[1..2, 0..2] of string
    auto* interna = new TipoArray(new TipoString, 0, 2, new TipoInteger);
    TipoArray matriz(interna, 1, 2, new TipoInteger);
    // The outer range times the inner one: 2 × 3 = 6 elements.
    EXPECT_EQ(matriz.getNumeroElementos(), 6);
    EXPECT_EQ(matriz.quantidadeDimensoes(), 2);
    EXPECT_EQ(matriz.quantidadeNiveis(), 3);
    EXPECT_EQ(matriz.quantidadeNiveisAninhados(), 3);
    // Wrapping an array in another records the outer one on the inner one.
    EXPECT_EQ(interna->getDecoradoPor(), &matriz);
    // Counted from the outermost array, so the inner one also answers 3.
    EXPECT_EQ(interna->quantidadeNiveisAninhados(), 3);  // one above, itself, the string below
    // The inner array alone has three elements.
    EXPECT_EQ(interna->getNumeroElementos(), 3);
}

TEST_F(TesteTipo, ElementoDecoradoPorEIncompleto) {
    // A type known only by name, not yet defined, is incomplete.
    Tipo* alvo = new TipoDefinido(entrada("NO"));
    EXPECT_TRUE(alvo->ehIncompleto());
    auto* p = new TipoPonteiro(alvo);
    // A pointer to an incomplete target is itself incomplete.
    EXPECT_TRUE(p->ehIncompleto());
    EXPECT_EQ(p->nome(), "^NO");

    // Resolving the target: the pointer takes the element's flag.
    TipoRegistro* r = registro({{"PROX", p}});
    // Closing the cycle, record → pointer → record, makes the pointer complete. Its name now shows
    // the record.
    p->setTipoElemento(r);
    EXPECT_FALSE(p->ehIncompleto());
    EXPECT_EQ(p->nome(), "^record[PROX]");
    // A record holding only a pointer takes one cell, so the cycle does not grow the size.
    EXPECT_EQ(r->quantidadePosicoes(), 1);

    auto* interno = new TipoArray(new TipoInteger, 1, 2, new TipoInteger);
    TipoPonteiro externo(interno);
    // A pointer marks its target as decorated by it.
    EXPECT_EQ(interno->getDecoradoPor(), &externo);
    externo.setTipoElemento(nullptr);
    EXPECT_TRUE(externo.semElemento());
    // With its target cleared, the pointer has no element, and nothing decorates the pointer
    // itself.
    EXPECT_EQ(externo.getDecoradoPor(), nullptr);
}

TEST_F(TesteTipo, ElementoFinal) {
    auto* inteiro = new TipoInteger;
    // ^array of ^integer: through the pointer and the array to integer
    TipoPonteiro p(new TipoArray(new TipoPonteiro(inteiro), 1, 2, new TipoInteger));
    // Walks through the pointer, the array and the inner pointer down to integer.
    EXPECT_EQ(p.tipoElementoFinal(), inteiro);
    auto* cadeia = new TipoString;
    // Stops at a string rather than going into its characters.
    EXPECT_EQ(TipoFile(cadeia).tipoElementoFinal(), cadeia);
    auto* conjunto = new TipoConjunto(new TipoChar);
    // A set is a final element, not walked into.
    EXPECT_EQ(TipoPonteiro(conjunto).tipoElementoFinal(), conjunto);
    // nil has no final element.
    EXPECT_EQ(TipoPonteiro(nullptr).tipoElementoFinal(), nullptr);
}

// Each row shows what the general predicates answer. The integer subtypes and integer ranges are
// also ranges. A range of a range is a range but not an integer. A string is also an array and a
// decorator. Null answers false everywhere.
TEST_F(TesteTipo, PredicadosVeemAClasseEAsDerivadas) {
    // A class derived outside the compiler's own type classes.
    struct InteiroDerivado : TipoInteger {};
    TipoEnumerado* cor = enumeracao("ENUMERACAO1", {"A", "B", "C"});
    // Shared by two rows: once as a range itself, once as the base of a smaller range.
    Tipo* inteiros = new TipoIntervalo(1, 5, new TipoInteger);
    struct Caso {
        const char* descricao;
        Tipo* tipo;
        bool inteiro, caractere, enumerado, intervalo, arranjo, cadeia, decorador;
    };
    const Caso casos[] = {
        {"integer", new TipoInteger, true, false, false, false, false, false, false},
        {"derived from integer", new InteiroDerivado, true, false, false, false, false, false, false},
        {"byte", new TipoByte, true, false, false, true, false, false, false},
        {"shortint", new TipoShortInt, true, false, false, true, false, false, false},
        {"word", new TipoWord, true, false, false, true, false, false, false},
        {"longint", new TipoLongInt, true, false, false, true, false, false, false},
        {"1..5", inteiros, true, false, false, true, false, false, false},
        {"subrange of 1..5", new TipoIntervalo(2, 3, inteiros), false, false, false, true, false, false, false},
        {"char", new TipoChar, false, true, false, false, false, false, false},
        {"'a'..'z'", new TipoIntervalo(97, 122, new TipoChar), false, true, false, true, false, false, false},
        {"enumeration", cor, false, false, true, false, false, false, false},
        {"B..C", new TipoIntervalo(1, 2, cor), false, false, true, true, false, false, false},
        {"string", new TipoString, false, false, false, false, true, true, true},
        {"array", new TipoArray(new TipoChar, 1, 2, new TipoInteger), false, false, false, false, true, false, true},
        {"pointer", new TipoPonteiro(nullptr), false, false, false, false, false, false, true},
        {"set", new TipoConjunto(new TipoChar), false, false, false, false, false, false, true},
        {"file", new TipoFile(new TipoInteger), false, false, false, false, false, false, true},
        {"text", new TipoText, false, false, false, false, false, false, false},
        {"boolean", new TipoBoolean, false, false, false, false, false, false, false},
        {"real", new TipoReal, false, false, false, false, false, false, false},
        {"null", nullptr, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(ehTipoInteiro(c.tipo), c.inteiro);
        EXPECT_EQ(ehTipoChar(c.tipo), c.caractere);
        EXPECT_EQ(ehTipoEnumerado(c.tipo), c.enumerado);
        EXPECT_EQ(ehTipoIntervalo(c.tipo), c.intervalo);
        EXPECT_EQ(comoTipoIntervalo(c.tipo) != nullptr, c.intervalo);
        EXPECT_EQ(ehTipoArray(c.tipo), c.arranjo);
        EXPECT_EQ(comoTipoArray(c.tipo) != nullptr, c.arranjo);
        EXPECT_EQ(ehTipoString(c.tipo), c.cadeia);
        EXPECT_EQ(ehTipoDecorador(c.tipo), c.decorador);
    }
    TipoWord word;
    EXPECT_TRUE(ehTipoWord(&word));
    EXPECT_FALSE(ehTipoByte(&word));
    // Null is not the void type.
    EXPECT_FALSE(ehTipoVazio(nullptr));
    // The cast returns the same object when the class matches.
    EXPECT_EQ(comoTipoEnumerado(static_cast<Tipo*>(cor)), cor);
}

// For classes with no subclass, each exact-class test holds for its own class only. Integer, char,
// array, and ranges of anything hold for none of them.
TEST_F(TesteTipo, CadaClasseRespondeSoAoTesteDaPropriaClasse) {
    // The tests of a class with no other class derived from it, and the
    // casts to such classes: each type answers yes to its own only.
    using Teste = bool (*)(const Tipo*);
    const std::pair<const char*, Teste> testes[] = {
        {"byte", ehTipoByte},         {"shortint", ehTipoShortInt}, {"word", ehTipoWord},
        {"longint", ehTipoLongInt},   {"boolean", ehTipoBoolean},   {"string", ehTipoString},
        {"text", ehTipoText},         {"file", ehTipoFile},         {"set", ehTipoConjunto},
        {"real", ehTipoReal},         {"vazio", ehTipoVazio},       {"function", ehTipoFuncao},
        {"pointer", ehTipoPonteiro},  {"record", ehTipoRegistro},   {"named later", ehTipoDefinido},
        {"enumeration", [](const Tipo* t) { return comoTipoEnumerado(t) != nullptr; }},
    };
    TipoEnumerado* cor = enumeracao("ENUMERACAO1", {"A", "B"});
    struct Caso {
        Tipo* tipo;
        // Names the one exact test that must pass.
        const char* teste;  // the one that holds; null: none does
    };
    const Caso casos[] = {
        {new TipoByte, "byte"},
        {new TipoShortInt, "shortint"},
        {new TipoWord, "word"},
        {new TipoLongInt, "longint"},
        {new TipoBoolean, "boolean"},
        {new TipoString(10), "string"},
        {new TipoText, "text"},
        {new TipoFile(new TipoChar), "file"},
        {new TipoConjunto(new TipoChar), "set"},
        {new TipoReal, "real"},
        {new TipoVazio, "vazio"},
        {new TipoFuncao({}, {}, new TipoVazio), "function"},
        {new TipoPonteiro(new TipoInteger), "pointer"},
        {registro({{"X", new TipoInteger}}), "record"},
        {new TipoDefinido(entrada("T")), "named later"},
        {cor, "enumeration"},
        {new TipoIntervalo(0, 1, cor), nullptr},
        {new TipoInteger, nullptr},
        {new TipoChar, nullptr},
        {new TipoIntervalo(1, 5, new TipoInteger), nullptr},
        {new TipoArray(new TipoChar, 1, 2, new TipoInteger), nullptr},
    };
    for (const Caso& c : casos) {
        // Traced by type name, because the cases carry no description.
        SCOPED_TRACE(c.tipo->nome());
        for (const auto& [nome, teste] : testes)
            EXPECT_EQ(teste(c.tipo), c.teste != nullptr && std::string_view(c.teste) == nome) << nome;
        // The casts answer as the tests do.
        EXPECT_EQ(comoTipoFuncao(c.tipo) != nullptr, ehTipoFuncao(c.tipo));
        EXPECT_EQ(comoTipoRegistro(c.tipo) != nullptr, ehTipoRegistro(c.tipo));
        EXPECT_EQ(comoTipoDefinido(c.tipo) != nullptr, ehTipoDefinido(c.tipo));
        EXPECT_EQ(comoTipoConjunto(c.tipo) != nullptr, ehTipoConjunto(c.tipo));
        EXPECT_EQ(comoTipoPonteiro(c.tipo) != nullptr, ehTipoPonteiro(c.tipo));
    }
}

// Integer kinds mix freely. A char range matches char both ways, but two char ranges with
// different bounds do not. Enumerations match only the same one or its copy. Sets match by base,
// or when either side is the empty set. nil matches any pointer or function. Records compare field
// by field, by name and exact type. Self-referencing records must still give an answer.
TEST_F(TesteTipo, Compatibilidade) {
    TipoEnumerado* cor = enumeracao("ENUMERACAO1", {"A", "B", "C"});
    TipoEnumerado* fruta = enumeracao("ENUMERACAO2", {"A", "B", "C"});
    // The same nil type is used on either side of several pairs.
    Tipo* nulo = new TipoPonteiro(nullptr);
    auto vetorDe = [](Tipo* e) { return new TipoArray(e, 1, 3, new TipoInteger); };
    // record v: valor; proximo: ^the record itself end
    auto listaLigada = [&](Tipo* valor) {
        TipoPonteiro* proximo = new TipoPonteiro(nullptr);
        TipoRegistro* no = registro({{"V", valor}, {"PROXIMO", proximo}});
        proximo->setTipoElemento(no);
        return no;
    };
    const ParDeTipos casos[] = {
        {"byte, longint", new TipoByte, new TipoLongInt, true},
        {"integer, word", new TipoInteger, new TipoWord, true},
        {"1..10, shortint", new TipoIntervalo(1, 10, new TipoInteger), new TipoShortInt, true},
        {"'a'..'z', char", new TipoIntervalo(97, 122, new TipoChar), new TipoChar, true},
        {"char, 'a'..'z'", new TipoChar, new TipoIntervalo(97, 122, new TipoChar), true},
        {"'a'..'z', 'a'..'f'", new TipoIntervalo(97, 122, new TipoChar), new TipoIntervalo(97, 102, new TipoChar), false},
        {"B..C, cor", new TipoIntervalo(1, 2, cor), cor, true},
        {"integer, real", new TipoInteger, new TipoReal, false},
        {"char, integer", new TipoChar, new TipoInteger, false},
        {"string[10], string", new TipoString(10), new TipoString, true},
        {"cor, fruta", cor, fruta, false},
        {"cor, its copy", cor, cor->clonar(), true},
        {"set of 1..5, set of integer", new TipoConjunto(new TipoIntervalo(1, 5, new TipoInteger)),
         new TipoConjunto(new TipoInteger), true},
        {"set of 'a'..'c', set of char", new TipoConjunto(new TipoIntervalo(97, 99, new TipoChar)),
         new TipoConjunto(new TipoChar), true},
        {"empty set, set of char", new TipoConjunto(new TipoVazio), new TipoConjunto(new TipoChar), true},
        {"set of cor, empty set", new TipoConjunto(cor), new TipoConjunto(new TipoVazio), true},
        {"set of B..C, set of cor", new TipoConjunto(new TipoIntervalo(1, 2, cor)), new TipoConjunto(cor), true},
        {"set of cor, set of fruta", new TipoConjunto(cor), new TipoConjunto(fruta), false},
        {"set of char, set of integer", new TipoConjunto(new TipoChar), new TipoConjunto(new TipoInteger), false},
        {"^integer, nil", new TipoPonteiro(new TipoInteger), nulo, true},
        {"nil, ^char", nulo, new TipoPonteiro(new TipoChar), true},
        {"^integer, ^char", new TipoPonteiro(new TipoInteger), new TipoPonteiro(new TipoChar), false},
        {"^integer, ^array of integer", new TipoPonteiro(new TipoInteger), new TipoPonteiro(vetorDe(new TipoInteger)),
         true},
        {"^array of integer, ^integer", new TipoPonteiro(vetorDe(new TipoInteger)), new TipoPonteiro(new TipoInteger),
         true},
        {"^char, ^array of integer", new TipoPonteiro(new TipoChar), new TipoPonteiro(vetorDe(new TipoInteger)), false},
        {"records with the same fields", registro({{"X", new TipoInteger}, {"S", new TipoString(5)}}),
         registro({{"X", new TipoInteger}, {"S", new TipoString(5)}}), true},
        {"records with the same field names, other types", registro({{"X", new TipoInteger}}),
         registro({{"X", new TipoReal}}), false},
        {"records of one size, a pointer for an integer", registro({{"X", new TipoInteger}}),
         registro({{"X", new TipoPonteiro(new TipoInteger)}}), false},
        {"records of string[1] and string[5]", registro({{"S", new TipoString(1)}}),
         registro({{"S", new TipoString(5)}}), false},
        {"records of 1..10 and integer", registro({{"X", new TipoIntervalo(1, 10, new TipoInteger)}}),
         registro({{"X", new TipoInteger}}), false},
        {"arrays of records of other fields", vetorDe(registro({{"X", new TipoInteger}})),
         vetorDe(registro({{"X", new TipoChar}})), false},
        {"pointers to records of other fields", new TipoPonteiro(registro({{"X", new TipoInteger}})),
         new TipoPonteiro(registro({{"X", new TipoChar}})), false},
        {"files of records of other fields", new TipoFile(registro({{"X", new TipoInteger}})),
         new TipoFile(registro({{"X", new TipoWord}})), false},
        {"records inside records", registro({{"R", registro({{"X", new TipoInteger}})}}),
         registro({{"R", registro({{"X", new TipoBoolean}})}}), false},
        {"procedures of records of other fields",
         new TipoFuncao({registro({{"X", new TipoInteger}})}, {true}, new TipoVazio),
         new TipoFuncao({registro({{"X", new TipoChar}})}, {true}, new TipoVazio), false},
        {"records that point to themselves, alike", listaLigada(new TipoInteger), listaLigada(new TipoInteger), true},
        {"records that point to themselves, not alike", listaLigada(new TipoInteger), listaLigada(new TipoChar),
         false},
        // A string value fits a string of any maximum; inside another type
        // the maximum is the layout of that type.
        {"string[3], string[20]", new TipoString(3), new TipoString(20), true},
        {"arrays of string[5] and string[10]", vetorDe(new TipoString(5)), vetorDe(new TipoString(10)), false},
        {"arrays of string[5]", vetorDe(new TipoString(5)), vetorDe(new TipoString(5)), true},
        {"arrays of string and string[255]", vetorDe(new TipoString), vetorDe(new TipoString(255)), true},
        {"files of string[3] and string[20]", new TipoFile(new TipoString(3)), new TipoFile(new TipoString(20)),
         false},
        {"^string[3], ^string[20]", new TipoPonteiro(new TipoString(3)), new TipoPonteiro(new TipoString(20)), false},
        {"^string[3], ^array of string[20]", new TipoPonteiro(new TipoString(3)),
         new TipoPonteiro(vetorDe(new TipoString(20))), false},
        {"^string[3], ^array of string[3]", new TipoPonteiro(new TipoString(3)),
         new TipoPonteiro(vetorDe(new TipoString(3))), true},
        {"records of arrays of string[3] and string[4]", registro({{"V", vetorDe(new TipoString(3))}}),
         registro({{"V", vetorDe(new TipoString(4))}}), false},
        {"procedures of var string[3] and string[20]", new TipoFuncao({new TipoString(3)}, {true}, new TipoVazio),
         new TipoFuncao({new TipoString(20)}, {true}, new TipoVazio), false},
        {"procedures of string[3] and string[20] by value", new TipoFuncao({new TipoString(3)}, {false}, new TipoVazio),
         new TipoFuncao({new TipoString(20)}, {false}, new TipoVazio), false},
        {"functions of string[3] and string[20]", new TipoFuncao({}, {}, new TipoString(3)),
         new TipoFuncao({}, {}, new TipoString(20)), false},
        {"functions of string[7]", new TipoFuncao({}, {}, new TipoString(7)), new TipoFuncao({}, {}, new TipoString(7)),
         true},
        {"records with other field names", registro({{"X", new TipoInteger}}), registro({{"Y", new TipoInteger}}),
         false},
        {"function, nil", new TipoFuncao({}, {}, new TipoVazio), nulo, true},
        {"nil, function", nulo, new TipoFuncao({}, {}, new TipoVazio), true},
        {"function, procedure", new TipoFuncao({}, {}, new TipoInteger), new TipoFuncao({}, {}, new TipoVazio), false},
        {"integer, null", new TipoInteger, nullptr, false},
        {"null, integer", nullptr, new TipoInteger, false},
    };
    // The description is printed with any mismatch.
    for (const ParDeTipos& c : casos) EXPECT_EQ(tiposCompativeis(c.a, c.b), c.resposta) << c.descricao;
}

// One type, as a heading and its body must name: strings by their maximum
// as well, where a value of one fits the other.
TEST_F(TesteTipo, TiposIguais) {
    // Stricter than compatibility: string maximums must match even at top level, and byte is not
    // integer. Two nulls are equal, but one null is not.
    const ParDeTipos casos[] = {
        {"string[3], string[20]", new TipoString(3), new TipoString(20), false},
        {"string[3], string[3]", new TipoString(3), new TipoString(3), true},
        {"string, string[255]", new TipoString, new TipoString(255), true},
        {"byte, integer", new TipoByte, new TipoInteger, false},
        {"records of string[3] and string[20]", registro({{"S", new TipoString(3)}}),
         registro({{"S", new TipoString(20)}}), false},
        {"records of integer", registro({{"X", new TipoInteger}}), registro({{"X", new TipoInteger}}), true},
        {"null, null", nullptr, nullptr, true},
        {"integer, null", new TipoInteger, nullptr, false},
    };
    for (const ParDeTipos& c : casos) EXPECT_EQ(tiposIguais(c.a, c.b), c.resposta) << c.descricao;
}

TEST_F(TesteTipo, FuncaoRegistroEnumeracao) {
    TipoFuncao f({new TipoInteger, new TipoReal, new TipoString(9)}, {false, true, false}, new TipoBoolean);
    EXPECT_EQ(f.quantidadeParametros(), 3);
    // Parameters add up their cells: integer 1, var real 1 because it is passed by reference, and
    // string[9] by value 10.
    EXPECT_EQ(f.tamanhoParametros(), 1 + 1 + 10);
    // Parameter indexes start at 0, so index 1 is the var real.
    EXPECT_TRUE(f.parametroPorReferencia(1));
    EXPECT_EQ(f.tipoParametro(2)->nome(), "string");
    EXPECT_EQ(f.tiposParametros().size(), 3u);

    // X appears twice, and lookup finds the first one, the integer.
    TipoRegistro* r = registro({{"X", new TipoInteger}, {"Y", new TipoReal}, {"X", new TipoChar}});
    EXPECT_EQ(r->buscarCampo("X")->tipo->nome(), "integer");
    // Field lookup is case-sensitive: "x" does not find X.
    EXPECT_EQ(r->buscarCampo("x"), nullptr);

    TipoEnumerado* cor = enumeracao("ENUMERACAO3", {"VERMELHO", "AZUL_1"});
    EXPECT_EQ(cor->quantidadeConstantes(), 2);
    // Constant indexes start at 0. The constant's name comes back in lower case.
    EXPECT_EQ(cor->getNomeConstante(1), "azul_1");
}

// Sizes past 32 bits must be flagged. 2^30 reals make 2^31 cells, more than INT32_MAX. 400,000,000
// reals fit as 800,000,000 cells, but 2,400,000,000 bytes do not. The record's two fields fit
// alone at 2^30 chars each, but their sum reaches 2^31.
TEST_F(TesteTipo, TiposGrandesDemaisParaAMemoriaSaoApontados) {
    auto vetor = [](Tipo* e, int32_t de, int32_t ate) { return new TipoArray(e, de, ate, new TipoInteger); };
    struct Caso {
        const char* descricao;
        Tipo* tipo;
        bool excede;
    };
    const Caso casos[] = {
        {"array[1..2^30] of real: cells", vetor(new TipoReal, 1, 1 << 30), true},
        {"array[1..400000000] of real: bytes only", vetor(new TipoReal, 1, 400000000), true},
        {"array[minint..maxint] of char", vetor(new TipoChar, INT32_MIN, INT32_MAX), true},
        {"array[1..1] of a huge array", vetor(vetor(new TipoReal, 1, 1 << 30), 1, 1), true},
        {"array[1..65536] of array[1..65536] of boolean", vetor(vetor(new TipoBoolean, 1, 65536), 1, 65536), true},
        {"record of two fields that fit alone", registro({{"A", vetor(new TipoChar, 1, 1 << 30)},
                                                          {"B", vetor(new TipoChar, 1, 1 << 30)}}),
         true},
        {"record with a huge field", registro({{"A", vetor(new TipoReal, 1, 1 << 30)}}), true},
        {"file of a huge array", new TipoFile(vetor(new TipoReal, 1, 1 << 30)), true},
        {"array[1..1000000] of real", vetor(new TipoReal, 1, 1000000), false},
        {"array[1..2^30] of char", vetor(new TipoChar, 1, 1 << 30), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(tamanhoExcedeLimite(c.tipo), c.excede);
        // Even when a size overflows, counts never go negative.
        EXPECT_GE(c.tipo->quantidadePosicoes(), 0);
        EXPECT_GE(c.tipo->tamanho(), 0);
    }
    // The cell count stops at INT32_MAX instead of wrapping.
    EXPECT_EQ(vetor(new TipoReal, 1, 1 << 30)->quantidadePosicoes(), INT32_MAX);
    // Null is never too large.
    EXPECT_FALSE(tamanhoExcedeLimite(nullptr));
}

TEST_F(TesteTipo, RegistroGuardaCadaTipoConstruido) {
    // Clears first, so the counts start from an empty registry.
    liberarRegistroTipos();
    auto registrado = [](Tipo* t) {
        return std::find(registroTipos().begin(), registroTipos().end(), t) != registroTipos().end();
    };
    Tipo* b = new TipoByte;
    // Building a byte also registers its integer base.
    EXPECT_EQ(registroTipos().size(), 2u);  // the byte and its integer base
    EXPECT_TRUE(registrado(b));
    Tipo* s = new TipoString(3);
    // A string also creates and registers a char and an index type: 2 + 3 = 5.
    EXPECT_EQ(registroTipos().size(), 5u);  // the string, its char and its index type
    EXPECT_TRUE(registrado(s));
    {
        // A type on the stack registers too, and leaves the registry when destroyed.
        TipoReal automatico;  // one freed on its own leaves the registry
        EXPECT_TRUE(registrado(&automatico));
    }
    EXPECT_EQ(registroTipos().size(), 5u);
}

// A base-type name or a string length gives one shared type of the right
// class and size, kept until the registry is freed; a length past the
// largest string gives a type of its own.
TEST_F(TesteTipo, TiposBasicosCompartilhados) {
    // A type code, a string length, and the name and sizes the shared type must have.
    struct Caso {
        CodigoTipoBasico codigo;
        int32_t tamanho;
        const char* nome;
        int32_t celulas;
        int32_t bytes;
    };
    const std::vector<Caso> casos = {
        {CodigoTipoBasico::Integer, MAXIMO_CARACTERES_CADEIA, "integer", 1, 2},
        {CodigoTipoBasico::Char, MAXIMO_CARACTERES_CADEIA, "char", 1, 1},
        {CodigoTipoBasico::Boolean, MAXIMO_CARACTERES_CADEIA, "boolean", 1, 1},
        {CodigoTipoBasico::Real, MAXIMO_CARACTERES_CADEIA, "real", 2, 6},
        {CodigoTipoBasico::String, MAXIMO_CARACTERES_CADEIA, "string", 256, 256},
        {CodigoTipoBasico::String, 5, "string", 6, 6},
        {CodigoTipoBasico::Text, MAXIMO_CARACTERES_CADEIA, "text", 255, 0},
        {CodigoTipoBasico::Byte, MAXIMO_CARACTERES_CADEIA, "byte", 1, 1},
        {CodigoTipoBasico::ShortInt, MAXIMO_CARACTERES_CADEIA, "shortint", 1, 1},
        {CodigoTipoBasico::Word, MAXIMO_CARACTERES_CADEIA, "word", 1, 2},
        {CodigoTipoBasico::LongInt, MAXIMO_CARACTERES_CADEIA, "longint", 1, 4},
    };
    for (const Caso& caso : casos) {
        const auto codigo = static_cast<int32_t>(caso.codigo);
        Tipo* tipo = tipoBasicoComum(codigo, caso.tamanho);
        ASSERT_NE(tipo, nullptr) << caso.nome;
        EXPECT_EQ(tipo->nome(), caso.nome);
        EXPECT_EQ(tipo->quantidadePosicoes(), caso.celulas) << caso.nome << " " << caso.tamanho;
        EXPECT_EQ(tipo->tamanho(), caso.bytes) << caso.nome << " " << caso.tamanho;
        // A second call with the same code and length returns the same object.
        EXPECT_EQ(tipoBasicoComum(codigo, caso.tamanho), tipo) << caso.nome;
    }
    // Codes outside the basic range give null.
    EXPECT_EQ(tipoBasicoComum(0), nullptr);
    EXPECT_EQ(tipoBasicoComum(11), nullptr);
    EXPECT_EQ(tipoStringComum(), tipoBasicoComum(static_cast<int32_t>(CodigoTipoBasico::String)));
    // A zero-length string still takes one cell.
    EXPECT_EQ(tipoStringComum(0)->quantidadePosicoes(), 1);
    // Each length has its own shared type.
    EXPECT_NE(tipoStringComum(4), tipoStringComum(5));
    Tipo* longa = tipoStringComum(MAXIMO_CARACTERES_CADEIA + 1);
    // Past the longest string, each call builds a new type. It takes maximum + 2 cells.
    EXPECT_NE(tipoStringComum(MAXIMO_CARACTERES_CADEIA + 1), longa);
    EXPECT_EQ(longa->quantidadePosicoes(), MAXIMO_CARACTERES_CADEIA + 2);

    // After the registry is freed, new ones are made and registered.
    liberarRegistroTipos();
    // After freeing, the shared types are rebuilt and put in the fresh registry.
    Tipo* cinco = tipoStringComum(5);
    EXPECT_EQ(cinco->quantidadePosicoes(), 6);
    EXPECT_NE(std::find(registroTipos().begin(), registroTipos().end(), cinco), registroTipos().end());
    Tipo* inteiro = tipoBasicoComum(static_cast<int32_t>(CodigoTipoBasico::Integer));
    EXPECT_NE(std::find(registroTipos().begin(), registroTipos().end(), inteiro), registroTipos().end());
}

TEST_F(TesteTipo, TestesDeTipoDaEntrada) {
    EntradaTabelaSimbolos* semTipo = entrada("A");
    // An entry with no type answers no to every test and has no parameter size.
    EXPECT_FALSE(semTipo->ehReal());
    EXPECT_FALSE(semTipo->ehInteiro());
    EXPECT_FALSE(semTipo->ehFuncao());
    EXPECT_EQ(semTipo->tamanhoParametros(), 0);

    EXPECT_TRUE(entrada("B", new TipoWord)->ehInteiro());
    // A range of char counts as char.
    EXPECT_TRUE(entrada("C", new TipoIntervalo(97, 98, new TipoChar))->ehChar());
    EXPECT_TRUE(entrada("D", new TipoBoolean)->ehBoolean());
    EXPECT_TRUE(entrada("E", new TipoString)->ehString());
    EXPECT_TRUE(entrada("F", enumeracao("ENUMERACAO4", {"G"}))->ehEnumerado());
    EXPECT_TRUE(entrada("H", registro({{"I", new TipoReal}}))->ehRegistro());
    EXPECT_TRUE(entrada("J", new TipoReal)->ehReal());

    Tipo* inteiro = new TipoInteger;
    Tipo* real = new TipoReal;
    EntradaTabelaSimbolos* sub = entrada("SUB", new TipoFuncao({inteiro, real}, {true, false}, new TipoVazio));
    // The parameter entries reuse the function's own parameter types.
    sub->parametros = {entrada("P", inteiro), entrada("Q", real)};
    EXPECT_TRUE(sub->ehFuncao());
    EXPECT_EQ(sub->tiposParametros(), (std::vector<Tipo*>{inteiro, real}));
    // Integer by reference is 1 cell and real by value is 2, so the parameters take 3.
    EXPECT_EQ(sub->tamanhoParametros(), 3);
}

}  // namespace
}  // namespace tabulix
