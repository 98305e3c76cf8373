// The type model: every type a program can name or compute is a Tipo.
//
// A type answers five questions: how many machine cells (32-bit words) a value
// takes, how many bytes sizeOf reports, its printed name, a fresh copy of
// itself, and the list of its scalar components in memory order. The printed
// name is a structural signature: two types are the same type when their
// names are equal, and tiposCompativeis compares names first (a record's
// name lists only its fields' names and a string's name leaves out its
// maximum: records of one name are compared field by field, by the fields'
// types, and strings inside other types by their maximum, as well). Types
// are told apart by their class (the ehTipo... predicates and comoTipo...
// casts), never by a type code.
//
// Every type object is entered in one process-wide registry when it is built
// and lives until the symbol table is emptied at the start of the next compile,
// which frees all of them at once; nothing frees a type singly. A type never
// owns the types, field entries or constant entries it points to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comum/Limites.h"

namespace tabulix {

class EntradaTabelaSimbolos;

// The class of a type object, set by the constructor of each class of this
// file (a class derived elsewhere keeps the value of the class it derives
// from, Outra when that is Tipo itself). The predicates below read it
// instead of asking the run-time type: a compile asks them at every operand.
// The classes built on an element type come last, each group together.
enum class ClasseTipo : uint8_t {
    Outra,
    Integer,
    Char,
    Boolean,
    Real,
    Text,
    Vazio,
    Funcao,
    Registro,
    Definido,
    Enumerado,
    Intervalo,
    Byte,
    ShortInt,
    Word,
    LongInt,
    Decorador,
    Ponteiro,
    Conjunto,
    File,
    Array,
    String,
};

class Tipo {
public:
    Tipo();
    // A type freed on its own (an automatic object, say) leaves the registry,
    // so the bulk release never meets it again.
    virtual ~Tipo();

    Tipo(const Tipo&) = delete;
    Tipo& operator=(const Tipo&) = delete;

    // Cells a value takes in the machine.
    virtual int32_t quantidadePosicoes() const { return celulas; }
    // Bytes as sizeOf reports them.
    virtual int32_t tamanho() const { return bytes; }
    // The printed name, which is the type's structural signature.
    virtual std::string nome() const = 0;
    // A new, registered copy.
    virtual Tipo* clonar() const = 0;
    // The scalar component types of a value, in memory order (read by the
    // typed binary file transfers, one transfer per component).
    virtual std::vector<Tipo*> mapaComponentes() const { return {const_cast<Tipo*>(this)}; }

    void setQuantidadePosicoes(int32_t n) { celulas = n; }
    void setTamanho(int32_t n) { bytes = n; }
    void setIncompleto(bool valor) { incompleto = valor; }
    // The type refers, directly or through element types, to a type name not yet defined.
    bool ehIncompleto() const { return incompleto; }
    // Levels of nesting: 1 for a type built on no other type, else 1 more
    // than the deepest type it is built on.
    int32_t getProfundidade() const { return profundidade; }
    void setProfundidade(int32_t n) { profundidade = n; }
    ClasseTipo classe() const { return classeTipo; }

protected:
    // A type of fixed cells and bytes.
    Tipo(int32_t celulas, int32_t bytes);
    // One level above the deepest of `tipos` (null entries count as nothing).
    void ficarAcimaDe(const std::vector<Tipo*>& tipos);

    int32_t celulas = 0;
    int32_t bytes = 0;
    bool incompleto = false;
    ClasseTipo classeTipo = ClasseTipo::Outra;
    int32_t profundidade = 1;
};

class TipoInteger : public Tipo {
public:
    TipoInteger() : Tipo(1, 2) { classeTipo = ClasseTipo::Integer; }
    std::string nome() const override { return "integer"; }
    Tipo* clonar() const override { return new TipoInteger; }
};

class TipoChar final : public Tipo {
public:
    TipoChar() : Tipo(1, 1) { classeTipo = ClasseTipo::Char; }
    std::string nome() const override { return "char"; }
    Tipo* clonar() const override { return new TipoChar; }
};

class TipoBoolean final : public Tipo {
public:
    TipoBoolean() : Tipo(1, 1) { classeTipo = ClasseTipo::Boolean; }
    std::string nome() const override { return "boolean"; }
    Tipo* clonar() const override { return new TipoBoolean; }
};

class TipoReal final : public Tipo {
public:
    TipoReal() : Tipo(2, 6) { classeTipo = ClasseTipo::Real; }
    std::string nome() const override { return "real"; }
    Tipo* clonar() const override { return new TipoReal; }
};

// A text file.
class TipoText final : public Tipo {
public:
    TipoText() : Tipo(255, 0) { classeTipo = ClasseTipo::Text; }
    std::string nome() const override { return "text"; }
    Tipo* clonar() const override { return new TipoText; }
};

// No value: the result of a procedure, the element of the empty set.
class TipoVazio final : public Tipo {
public:
    TipoVazio() { classeTipo = ClasseTipo::Vazio; }
    std::string nome() const override { return "VAZIO"; }
    Tipo* clonar() const override { return new TipoVazio; }
    bool ehVazio() const { return true; }
};

// A subprogram type: parameter types, by-reference flags and result type
// (a TipoVazio for a procedure). It is incomplete when a parameter or the
// result names a type not yet defined.
class TipoFuncao final : public Tipo {
public:
    TipoFuncao(std::vector<Tipo*> parametros, std::vector<bool> porReferencia, Tipo* retorno);
    std::string nome() const override;
    Tipo* clonar() const override;

    std::vector<Tipo*> tiposParametros() const { return parametros; }
    int32_t quantidadeParametros() const { return static_cast<int32_t>(parametros.size()); }
    // Cells the parameters take in a frame: 1 for a VAR parameter, else the type's cells.
    int32_t tamanhoParametros() const;
    Tipo* getRetorno() const { return retorno; }
    void setRetorno(Tipo* tipo) { retorno = tipo; }
    Tipo* tipoParametro(int32_t indice) const { return parametros.at(static_cast<size_t>(indice)); }
    bool parametroPorReferencia(int32_t indice) const { return porReferencia.at(static_cast<size_t>(indice)); }
    // The first parameter type, or else the result, that names a type not
    // yet defined; null when none does. A pointer whose target comes later
    // is not one: its own definition waits for the target.
    Tipo* parteIncompleta() const;

private:
    std::vector<Tipo*> parametros;
    std::vector<bool> porReferencia;
    Tipo* retorno;
};

// A record: its field entries in declaration order. Each field entry's `tipo`
// is the field's type and its `endereco` its cell offset in the record.
// A record's cells and bytes are summed once, when it is built from its
// fields (whose types are known by then): a record whose fields are records
// of the same type is measured in steps, never by walking every path down.
class TipoRegistro final : public Tipo {
public:
    explicit TipoRegistro(std::vector<EntradaTabelaSimbolos*> campos);
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoRegistro(listaCampos); }
    std::vector<Tipo*> mapaComponentes() const override;

    std::vector<EntradaTabelaSimbolos*> campos() const { return listaCampos; }
    // The first field whose name equals `nome`, or null.
    EntradaTabelaSimbolos* buscarCampo(std::string nome) const;
    // The cells or bytes did not fit in LIMITE_TAMANHO_TIPO (here or in a field).
    bool excedeLimite() const { return excede; }

private:
    std::vector<EntradaTabelaSimbolos*> listaCampos;
    bool excede = false;
};

// A type name used before its definition (the target of a pointer type).
class TipoDefinido final : public Tipo {
public:
    explicit TipoDefinido(EntradaTabelaSimbolos* entrada);
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoDefinido(entrada); }
    EntradaTabelaSimbolos* getEntrada() const { return entrada; }

private:
    EntradaTabelaSimbolos* entrada;
};

// An enumeration; its name is its tag ("ENUMERACAO" + serial number), so
// every enumeration definition is a type of its own.
class TipoEnumerado final : public Tipo {
public:
    TipoEnumerado(EntradaTabelaSimbolos* entrada, std::vector<EntradaTabelaSimbolos*> constantes);
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoEnumerado(entrada, constantes); }

    int32_t quantidadeConstantes() const { return static_cast<int32_t>(constantes.size()); }
    // The constant's name in lower case, as the watch list prints it.
    std::string getNomeConstante(int32_t indice) const;

private:
    EntradaTabelaSimbolos* entrada;
    std::vector<EntradaTabelaSimbolos*> constantes;
};

// A subrange of a base type; its cells and bytes are the base's.
class TipoIntervalo : public Tipo {
public:
    TipoIntervalo(int32_t inferior, int32_t superior, Tipo* tipoBase);
    int32_t quantidadePosicoes() const override { return base ? base->quantidadePosicoes() : 0; }
    int32_t tamanho() const override { return base ? base->tamanho() : 0; }
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoIntervalo(inferior, superior, base); }

    int32_t limiteInferior() const { return inferior; }
    int32_t limiteSuperior() const { return superior; }
    Tipo* tipoBase() const { return base; }

private:
    int32_t inferior;
    int32_t superior;
    Tipo* base;
};

// The sized integer types: subranges of a new TipoInteger with their own sizeOf.
class TipoByte final : public TipoIntervalo {
public:
    TipoByte();
    int32_t tamanho() const override { return 1; }
    std::string nome() const override { return "byte"; }
    Tipo* clonar() const override { return new TipoByte; }
};

class TipoShortInt final : public TipoIntervalo {
public:
    TipoShortInt();
    int32_t tamanho() const override { return 1; }
    std::string nome() const override { return "shortint"; }
    Tipo* clonar() const override { return new TipoShortInt; }
};

class TipoWord final : public TipoIntervalo {
public:
    TipoWord();
    int32_t tamanho() const override { return 2; }
    std::string nome() const override { return "word"; }
    Tipo* clonar() const override { return new TipoWord; }
};

class TipoLongInt final : public TipoIntervalo {
public:
    TipoLongInt();
    int32_t tamanho() const override { return 4; }
    std::string nome() const override { return "longint"; }
    Tipo* clonar() const override { return new TipoLongInt; }
};

// The base of the types built on an element type.
class TipoDecorador : public Tipo {
public:
    Tipo* tipoElemento() const { return elemento; }
    // Sets the element; a decorator element learns it is decorated by this
    // type, and this type takes over the element's incomplete flag.
    void setTipoElemento(Tipo* e);
    // Takes the element's incomplete flag and depth again, after a type
    // below the element changed (a pointer target resolved).
    void acompanharElemento();
    // The last decorator type that took this type as its element, or null.
    Tipo* getDecoradoPor() const { return decoradoPor; }
    // No element type: a pointer without target, as the type of nil.
    bool semElemento() const { return elemento == nullptr; }
    // Follows the element chain through pointers, files and arrays (not
    // strings or sets) to the first other type; null without an element.
    Tipo* tipoElementoFinal() const;

protected:
    TipoDecorador(int32_t celulas, int32_t bytes, Tipo* elemento) : Tipo(celulas, bytes) {
        classeTipo = ClasseTipo::Decorador;
        setTipoElemento(elemento);
    }

    // The copy of the element a clone takes (null stays null). A procedural
    // type is never changed once built: the copy shares it, so a pointer
    // that leads back to it stays the same pointer for TipoPonteiro::nome.
    Tipo* clonarElemento() const;
    // The element's name, or nothing without an element.
    std::string nomeElemento() const { return elemento ? elemento->nome() : std::string(); }

private:
    Tipo* elemento = nullptr;
    Tipo* decoradoPor = nullptr;
};

class TipoPonteiro final : public TipoDecorador {
public:
    explicit TipoPonteiro(Tipo* elemento) : TipoDecorador(1, 0, elemento) { classeTipo = ClasseTipo::Ponteiro; }
    // "^" and the target's name. A target already being named further out
    // (a procedural type over pointers to itself) is named by how many
    // pointers out it stands, so the name ends.
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoPonteiro(clonarElemento()); }
};

// A set; its one cell holds a handle of the machine's set store.
class TipoConjunto final : public TipoDecorador {
public:
    explicit TipoConjunto(Tipo* elemento) : TipoDecorador(1, 0, elemento) { classeTipo = ClasseTipo::Conjunto; }
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoConjunto(clonarElemento()); }
};

// A typed file.
class TipoFile final : public TipoDecorador {
public:
    explicit TipoFile(Tipo* elemento) : TipoDecorador(255, elemento ? elemento->tamanho() : 0, elemento) {
        classeTipo = ClasseTipo::File;
    }
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoFile(clonarElemento()); }
    std::vector<Tipo*> mapaComponentes() const override;
};

// One array dimension; several dimensions nest, the first outermost.
class TipoArray : public TipoDecorador {
public:
    TipoArray(Tipo* elemento, int32_t inferior, int32_t superior, Tipo* tipoIndice);
    std::string nome() const override;
    Tipo* clonar() const override { return new TipoArray(clonarElemento(), inferior, superior, indice); }
    std::vector<Tipo*> mapaComponentes() const override;

    int32_t limiteInferior() const { return inferior; }
    int32_t limiteSuperior() const { return superior; }
    Tipo* tipoIndice() const { return indice; }
    // Elements over every dimension of this array (strings count as one element).
    int32_t getNumeroElementos() const;
    // 1 + nested arrays below, strings not counted.
    int32_t quantidadeDimensoes() const;
    // 1 + nested arrays below, strings counted.
    int32_t quantidadeNiveis() const;
    // 1 + arrays above (through decoradoPor) + arrays below, strings counted.
    int32_t quantidadeNiveisAninhados() const;
    // The cells or bytes did not fit in LIMITE_TAMANHO_TIPO (here or in the element).
    bool excedeLimite() const { return excede; }

private:
    int32_t inferior;
    int32_t superior;
    Tipo* indice;
    bool excede = false;
};

// A string of at most n characters: array 0..n of char. Every string type is
// named "string", whatever its length; inside another type its cells tell
// it from a string of another maximum (tiposCompativeis).
class TipoString final : public TipoArray {
public:
    TipoString();
    explicit TipoString(int32_t n);
    std::string nome() const override { return "string"; }
    Tipo* clonar() const override { return new TipoString(celulas - 1); }
    std::vector<Tipo*> mapaComponentes() const override { return {const_cast<TipoString*>(this)}; }
};

// One array dimension as written in a type definition.
struct IntervaloIndexacao {
    IntervaloIndexacao(int32_t inferior, int32_t superior, Tipo* tipoIndice)
        : tipoIndice(tipoIndice), inferior(inferior), superior(superior) {}
    Tipo* tipoIndice;
    int32_t inferior;
    int32_t superior;
};

// Type predicates: null gives false; a derived class counts as its base.
namespace detalheTipo {

inline bool ehClasse(const Tipo* t, ClasseTipo classe) { return t != nullptr && t->classe() == classe; }
// The class lies in [primeira, ultima] (a class and the ones derived from it).
inline bool ehClasseEntre(const Tipo* t, ClasseTipo primeira, ClasseTipo ultima) {
    return t != nullptr && t->classe() >= primeira && t->classe() <= ultima;
}
inline bool ehIntervalo(const Tipo* t) { return ehClasseEntre(t, ClasseTipo::Intervalo, ClasseTipo::LongInt); }
// The class itself, or a subrange whose base is of the class (one level only).
inline bool ehClasseOuIntervaloDela(const Tipo* t, ClasseTipo classe) {
    if (ehClasse(t, classe)) return true;
    return ehIntervalo(t) && ehClasse(static_cast<const TipoIntervalo*>(t)->tipoBase(), classe);
}

}  // namespace detalheTipo

inline bool ehTipoByte(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Byte); }
inline bool ehTipoShortInt(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::ShortInt); }
inline bool ehTipoWord(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Word); }
inline bool ehTipoLongInt(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::LongInt); }
inline bool ehTipoBoolean(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Boolean); }
inline bool ehTipoString(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::String); }
inline bool ehTipoText(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Text); }
inline bool ehTipoFile(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::File); }
inline bool ehTipoConjunto(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Conjunto); }
inline bool ehTipoReal(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Real); }
inline bool ehTipoVazio(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Vazio); }
inline bool ehTipoFuncao(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Funcao); }
inline bool ehTipoPonteiro(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Ponteiro); }
// Strings too.
inline bool ehTipoArray(const Tipo* t) { return detalheTipo::ehClasseEntre(t, ClasseTipo::Array, ClasseTipo::String); }
// Byte, shortint, word and longint too.
inline bool ehTipoIntervalo(const Tipo* t) { return detalheTipo::ehIntervalo(t); }
inline bool ehTipoRegistro(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Registro); }
inline bool ehTipoDefinido(const Tipo* t) { return detalheTipo::ehClasse(t, ClasseTipo::Definido); }
inline bool ehTipoDecorador(const Tipo* t) {
    return detalheTipo::ehClasseEntre(t, ClasseTipo::Decorador, ClasseTipo::String);
}
// These three also accept a subrange whose base is of their class (one level only).
inline bool ehTipoInteiro(const Tipo* t) { return detalheTipo::ehClasseOuIntervaloDela(t, ClasseTipo::Integer); }
inline bool ehTipoChar(const Tipo* t) { return detalheTipo::ehClasseOuIntervaloDela(t, ClasseTipo::Char); }
inline bool ehTipoEnumerado(const Tipo* t) { return detalheTipo::ehClasseOuIntervaloDela(t, ClasseTipo::Enumerado); }

// Casts: the object as that class, or null when it is not one.
#define TABULIX_CONVERSAO_TIPO(Classe, teste)                                                  \
    inline Classe* como##Classe(Tipo* t) { return teste(t) ? static_cast<Classe*>(t) : nullptr; } \
    inline const Classe* como##Classe(const Tipo* t) { return teste(t) ? static_cast<const Classe*>(t) : nullptr; }
TABULIX_CONVERSAO_TIPO(TipoArray, ehTipoArray)
TABULIX_CONVERSAO_TIPO(TipoPonteiro, ehTipoPonteiro)
TABULIX_CONVERSAO_TIPO(TipoDecorador, ehTipoDecorador)
TABULIX_CONVERSAO_TIPO(TipoFuncao, ehTipoFuncao)
TABULIX_CONVERSAO_TIPO(TipoRegistro, ehTipoRegistro)
TABULIX_CONVERSAO_TIPO(TipoIntervalo, ehTipoIntervalo)
TABULIX_CONVERSAO_TIPO(TipoDefinido, ehTipoDefinido)
TABULIX_CONVERSAO_TIPO(TipoConjunto, ehTipoConjunto)
#undef TABULIX_CONVERSAO_TIPO
// An enumeration itself, not a subrange of one.
inline TipoEnumerado* comoTipoEnumerado(Tipo* t) {
    return detalheTipo::ehClasse(t, ClasseTipo::Enumerado) ? static_cast<TipoEnumerado*>(t) : nullptr;
}
inline const TipoEnumerado* comoTipoEnumerado(const Tipo* t) {
    return detalheTipo::ehClasse(t, ClasseTipo::Enumerado) ? static_cast<const TipoEnumerado*>(t) : nullptr;
}

// A byte, shortint or word: a store into one keeps the low bits of the
// integer stored (emitirEstreitamento).
inline bool ehTipoEstreitado(const Tipo* t) { return ehTipoByte(t) || ehTipoShortInt(t) || ehTipoWord(t); }

// The bounds of a subrange type whose stores are range-checked; null for
// other types, longint and the narrowed ones among them.
inline const TipoIntervalo* intervaloVerificado(const Tipo* tipo) {
    if (ehTipoEstreitado(tipo) || ehTipoLongInt(tipo)) return nullptr;
    return comoTipoIntervalo(tipo);
}

// Whether a value of one type may stand where the other is expected. False
// when either is null, for two records of one name whose fields differ in
// type, and for two types built on strings of other maxima (arrays, files,
// pointer targets, fields, parameters, results), whether the records or
// strings stand alone or inside arrays, files, pointer targets or
// parameters. Two strings themselves are compatible whatever their maxima:
// a string value is cut to the maximum where it is stored.
bool tiposCompativeis(const Tipo* a, const Tipo* b);

// One type: the same printed name, and the same layout at every depth, a
// string's maximum included, where tiposCompativeis lets two strings pass
// (a subprogram's heading and its body). True for two nulls.
bool tiposIguais(const Tipo* a, const Tipo* b);

// The name an incomplete type is reported by: its printed name, unless the
// name not yet defined lies in a procedural type's parameters or result
// (the type itself or its element), where the signature would bury it: then
// that name alone.
std::string nomeTipoIncompleto(const Tipo* tipo);

// The type's cells or bytes do not fit in LIMITE_TAMANHO_TIPO: an array (or
// a record or typed file built on one) too large for the machine. The type
// definition walker refuses such a type with mensagensCompilacao::TIPO_GRANDE_DEMAIS.
bool tamanhoExcedeLimite(const Tipo* t);

// The length of t's mapaComponentes, counted without building the list and
// given up once past `limite` (some number above it is returned then): an
// array of a million elements has a million components.
int64_t quantidadeComponentes(const Tipo* t, int64_t limite);

// Every type constructed and not yet freed, in construction order.
std::vector<Tipo*>& registroTipos();

// Frees every registered type and empties the registry (start of a compile).
void liberarRegistroTipos();

// Empties the registry without freeing its members.
void esquecerRegistroTipos();

// One registered integer, real, boolean and char type shared by every
// expression of the compile that has it as its type (no code changes a type
// of these kinds once built); made again after the registry is emptied.
Tipo* tipoIntegerComum();
Tipo* tipoRealComum();
Tipo* tipoBooleanComum();
Tipo* tipoCharComum();
// Likewise one string type per length from 0 to MAXIMO_CARACTERES_CADEIA (a
// new one for a length outside), for literals and string results.
Tipo* tipoStringComum(int32_t n = MAXIMO_CARACTERES_CADEIA);
// The shared type of a base-type name's code (CodigoTipoBasico), a string of
// at most `tamanho` characters for String; none for a code outside 1 to 10.
// A declaration `x: integer` takes it as it is: no code changes a declared
// base type either.
Tipo* tipoBasicoComum(int32_t codigo, int32_t tamanho = MAXIMO_CARACTERES_CADEIA);

}  // namespace tabulix
