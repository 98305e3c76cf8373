// The type model: sizes, printed names, copies and component lists of every
// type, the predicates and casts, type compatibility, and the registry that
// owns every type of a compile.
#include "compiler/Tipo.h"

#include "comum/Conversoes.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Token.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tabulix {

namespace {

// A size computed in 64 bits, held at the limit when it does not fit.
int32_t limitarTamanho(int64_t valor) {
    return static_cast<int32_t>(std::clamp<int64_t>(valor, 0, LIMITE_TAMANHO_TIPO));
}

std::string nomeDe(const Tipo* t) { return t ? t->nome() : std::string(); }

// Each field's cells or bytes, summed.
template <typename Medida>
int64_t somaCampos(const std::vector<EntradaTabelaSimbolos*>& campos, Medida medida) {
    int64_t soma = 0;
    for (const EntradaTabelaSimbolos* campo : campos)
        if (campo->tipo) soma += medida(campo->tipo);
    return soma;
}

int32_t celulasDe(const Tipo* t) { return t->quantidadePosicoes(); }
int32_t bytesDe(const Tipo* t) { return t->tamanho(); }

}  // namespace

Tipo::Tipo() { registroTipos().push_back(this); }

Tipo::Tipo(int32_t celulasValor, int32_t bytesValor) : Tipo() {
    celulas = celulasValor;
    bytes = bytesValor;
}

void Tipo::ficarAcimaDe(const std::vector<Tipo*>& tipos) {
    int32_t maior = 0;
    for (const Tipo* t : tipos)
        if (t) maior = std::max(maior, t->getProfundidade());
    // A chain that grew past the limit is refused; the count only has to
    // stay above it, never to overflow.
    profundidade = std::min(maior, MAXIMO_NIVEIS_TIPO) + 1;
}

Tipo::~Tipo() {
    // The bulk release empties the registry before it frees, so there this
    // finds nothing at once; a single type is usually among the newest.
    auto& registro = registroTipos();
    for (auto i = registro.size(); i-- > 0;) {
        if (registro[i] == this) {
            registro.erase(registro.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}


// --- subprograms

TipoFuncao::TipoFuncao(std::vector<Tipo*> tipos, std::vector<bool> referencias, Tipo* tipoRetorno)
    : Tipo(1, 1), parametros(std::move(tipos)), porReferencia(std::move(referencias)), retorno(tipoRetorno) {
    classeTipo = ClasseTipo::Funcao;
    std::vector<Tipo*> componentes = parametros;
    componentes.push_back(retorno);
    ficarAcimaDe(componentes);
    incompleto = parteIncompleta() != nullptr;
}

std::string TipoFuncao::nome() const {
    std::string texto = "function(";
    for (size_t i = 0; i < parametros.size(); ++i) {
        if (i > 0) texto += ',';
        if (i < porReferencia.size() && porReferencia[i]) texto += "var ";
        texto += nomeDe(parametros[i]);
    }
    return texto + "):" + nomeDe(retorno);
}

Tipo* TipoFuncao::clonar() const { return new TipoFuncao(parametros, porReferencia, retorno); }

Tipo* TipoFuncao::parteIncompleta() const {
    auto incompleta = [](const Tipo* t) { return t && t->ehIncompleto() && !ehTipoPonteiro(t); };
    for (Tipo* parametro : parametros)
        if (incompleta(parametro)) return parametro;
    return incompleta(retorno) ? retorno : nullptr;
}

int32_t TipoFuncao::tamanhoParametros() const {
    int64_t total = 0;
    for (size_t i = 0; i < parametros.size(); ++i) {
        bool referencia = i < porReferencia.size() && porReferencia[i];
        if (referencia)
            total += 1;
        else if (parametros[i])
            total += parametros[i]->quantidadePosicoes();
    }
    return limitarTamanho(total);
}

// --- records

TipoRegistro::TipoRegistro(std::vector<EntradaTabelaSimbolos*> campos) : listaCampos(std::move(campos)) {
    classeTipo = ClasseTipo::Registro;
    const int64_t celulasTotais = somaCampos(listaCampos, celulasDe);
    const int64_t bytesTotais = somaCampos(listaCampos, bytesDe);
    celulas = limitarTamanho(celulasTotais);
    bytes = limitarTamanho(bytesTotais);
    excede = celulasTotais > LIMITE_TAMANHO_TIPO || bytesTotais > LIMITE_TAMANHO_TIPO;
    std::vector<Tipo*> tiposCampos;
    for (const EntradaTabelaSimbolos* campo : listaCampos) {
        excede = excede || tamanhoExcedeLimite(campo->tipo);
        tiposCampos.push_back(campo->tipo);
    }
    ficarAcimaDe(tiposCampos);
}

std::string TipoRegistro::nome() const {
    std::string texto = "record[";
    for (size_t i = 0; i < listaCampos.size(); ++i) {
        if (i > 0) texto += ',';
        texto += listaCampos[i]->nome;
    }
    return texto + "]";
}

std::vector<Tipo*> TipoRegistro::mapaComponentes() const {
    std::vector<Tipo*> mapa;
    for (const EntradaTabelaSimbolos* campo : listaCampos) {
        if (!campo->tipo) continue;
        std::vector<Tipo*> doCampo = campo->tipo->mapaComponentes();
        mapa.insert(mapa.end(), doCampo.begin(), doCampo.end());
    }
    return mapa;
}

EntradaTabelaSimbolos* TipoRegistro::buscarCampo(std::string nome) const {
    for (EntradaTabelaSimbolos* campo : listaCampos)
        if (campo->nome == nome) return campo;
    return nullptr;
}

// --- names without a definition yet, enumerations, subranges

TipoDefinido::TipoDefinido(EntradaTabelaSimbolos* entradaNome) : Tipo(1, 0), entrada(entradaNome) {
    classeTipo = ClasseTipo::Definido;
    incompleto = true;
}

std::string TipoDefinido::nome() const { return entrada ? entrada->nome : std::string(); }

TipoEnumerado::TipoEnumerado(EntradaTabelaSimbolos* tag, std::vector<EntradaTabelaSimbolos*> nomes)
    : Tipo(1, 1), entrada(tag), constantes(std::move(nomes)) {
    classeTipo = ClasseTipo::Enumerado;
}

std::string TipoEnumerado::nome() const { return entrada ? entrada->nome : std::string(); }

std::string TipoEnumerado::getNomeConstante(int32_t indice) const {
    return paraMinusculas(constantes.at(static_cast<size_t>(indice))->nome);
}

TipoIntervalo::TipoIntervalo(int32_t limiteInferior, int32_t limiteSuperior, Tipo* tipoBase)
    : inferior(limiteInferior), superior(limiteSuperior), base(tipoBase) {
    classeTipo = ClasseTipo::Intervalo;
}

std::string TipoIntervalo::nome() const {
    return "intervalo[" + inteiroParaTexto(inferior) + "," + inteiroParaTexto(superior) + "," + nomeDe(base) + "]";
}

TipoByte::TipoByte() : TipoIntervalo(0, 255, new TipoInteger) { classeTipo = ClasseTipo::Byte; }
TipoShortInt::TipoShortInt() : TipoIntervalo(-128, 127, new TipoInteger) { classeTipo = ClasseTipo::ShortInt; }
TipoWord::TipoWord() : TipoIntervalo(0, 65535, new TipoInteger) { classeTipo = ClasseTipo::Word; }
TipoLongInt::TipoLongInt() : TipoIntervalo(INT32_MIN, INT32_MAX, new TipoInteger) { classeTipo = ClasseTipo::LongInt; }

// --- types built on an element type

void TipoDecorador::setTipoElemento(Tipo* e) {
    decoradoPor = nullptr;
    elemento = e;
    acompanharElemento();
    if (!e) return;
    if (auto* decorador = comoTipoDecorador(e)) decorador->decoradoPor = this;
}

void TipoDecorador::acompanharElemento() {
    ficarAcimaDe({elemento});
    if (elemento) incompleto = elemento->ehIncompleto();
}

Tipo* TipoDecorador::clonarElemento() const {
    if (!elemento) return nullptr;
    return ehTipoFuncao(elemento) ? elemento : elemento->clonar();
}

std::string TipoPonteiro::nome() const {
    // The targets the pointers further out are naming, innermost last. Only
    // a procedural type's signature names a pointer inside its target, so a
    // name that would go round for ever meets one of these targets again.
    thread_local std::vector<const Tipo*> alvosEmCurso;
    const Tipo* alvo = tipoElemento();
    if (!alvo) return "^";
    const auto aberto = std::find(alvosEmCurso.rbegin(), alvosEmCurso.rend(), alvo);
    if (aberto != alvosEmCurso.rend())
        return "^@" + inteiroParaTexto(static_cast<int32_t>(aberto - alvosEmCurso.rbegin()));
    alvosEmCurso.push_back(alvo);
    struct Saida {
        std::vector<const Tipo*>& alvos;
        ~Saida() { alvos.pop_back(); }
    } saida{alvosEmCurso};
    return "^" + alvo->nome();
}

Tipo* TipoDecorador::tipoElementoFinal() const {
    Tipo* t = elemento;
    while (ehTipoDecorador(t) && !ehTipoString(t) && !ehTipoConjunto(t))
        t = comoTipoDecorador(t)->tipoElemento();
    return t;
}

std::string TipoConjunto::nome() const { return semElemento() ? "SET" : "SET OF " + nomeElemento(); }

std::string TipoFile::nome() const { return semElemento() ? "FILE" : "FILE OF " + nomeElemento(); }

std::vector<Tipo*> TipoFile::mapaComponentes() const {
    if (semElemento()) return Tipo::mapaComponentes();
    return tipoElemento()->mapaComponentes();
}

TipoArray::TipoArray(Tipo* e, int32_t limiteInferior, int32_t limiteSuperior, Tipo* tipoIndice)
    : TipoDecorador(0, 0, e), inferior(limiteInferior), superior(limiteSuperior), indice(tipoIndice) {
    classeTipo = ClasseTipo::Array;
    int64_t quantidade = std::max<int64_t>(0, int64_t{superior} - inferior + 1);
    int64_t celulasTotais = e ? quantidade * e->quantidadePosicoes() : 0;
    int64_t bytesTotais = e ? quantidade * e->tamanho() : 0;
    celulas = limitarTamanho(celulasTotais);
    bytes = limitarTamanho(bytesTotais);
    excede = celulasTotais > LIMITE_TAMANHO_TIPO || bytesTotais > LIMITE_TAMANHO_TIPO || tamanhoExcedeLimite(e);
}

std::string TipoArray::nome() const {
    return "array[" + inteiroParaTexto(inferior) + "," + inteiroParaTexto(superior) + "]" + nomeElemento();
}

std::vector<Tipo*> TipoArray::mapaComponentes() const {
    if (semElemento()) return Tipo::mapaComponentes();
    std::vector<Tipo*> doElemento = tipoElemento()->mapaComponentes();
    std::vector<Tipo*> mapa;
    for (int64_t i = int64_t{inferior}; i <= superior; ++i) mapa.insert(mapa.end(), doElemento.begin(), doElemento.end());
    return mapa;
}

int32_t TipoArray::getNumeroElementos() const {
    int64_t total = std::max<int64_t>(0, int64_t{superior} - inferior + 1);
    for (const Tipo* t = tipoElemento(); ehTipoArray(t) && !ehTipoString(t); t = comoTipoArray(t)->tipoElemento()) {
        const TipoArray* a = comoTipoArray(t);
        total = std::min<int64_t>(total * std::max<int64_t>(0, int64_t{a->superior} - a->inferior + 1), LIMITE_TAMANHO_TIPO);
    }
    return limitarTamanho(total);
}

int32_t TipoArray::quantidadeDimensoes() const {
    int32_t dimensoes = 1;
    for (const Tipo* t = tipoElemento(); ehTipoArray(t) && !ehTipoString(t); t = comoTipoArray(t)->tipoElemento())
        ++dimensoes;
    return dimensoes;
}

int32_t TipoArray::quantidadeNiveis() const {
    int32_t niveis = 1;
    for (const Tipo* t = tipoElemento(); ehTipoArray(t); t = comoTipoArray(t)->tipoElemento()) ++niveis;
    return niveis;
}

int32_t TipoArray::quantidadeNiveisAninhados() const {
    int32_t niveis = quantidadeNiveis();
    for (const Tipo* t = getDecoradoPor(); t; t = comoTipoDecorador(t)->getDecoradoPor())
        if (ehTipoArray(t)) ++niveis;
    return niveis;
}

TipoString::TipoString() : TipoString(MAXIMO_CARACTERES_CADEIA) {}

TipoString::TipoString(int32_t n) : TipoArray(new TipoChar, 0, n, new TipoInteger) {
    classeTipo = ClasseTipo::String;
    celulas = n + 1;
    bytes = n + 1;
}

// --- compatibility

namespace {

// The pairs of pointer targets being compared: a record that points to its
// own type meets its pair again, and the comparison under way decides it.
using AlvosComparados = std::vector<std::pair<const Tipo*, const Tipo*>>;

bool mesmaDisposicao(const Tipo* a, const Tipo* b, AlvosComparados& alvos);

// Two types in the same place of two types of one name (record fields,
// array and file elements, pointer targets, parameters and results): of
// one type, down to a string's maximum length, which the name "string"
// does not carry.
bool partesIguais(const Tipo* a, const Tipo* b, AlvosComparados& alvos) {
    if (!a || !b) return a == b;
    return a->nome() == b->nome() && mesmaDisposicao(a, b, alvos);
}

// Two types of one name hold their values alike. A record's name lists only
// its fields' names, and every string is named "string", so two records or
// two strings of one name may differ in their fields' types or in their
// maximum; every other type's name tells its layout, but for the records
// and strings it is built on (array or file elements, pointer targets,
// parameters and results).
bool mesmaDisposicao(const Tipo* a, const Tipo* b, AlvosComparados& alvos) {
    if (a == b || !a || !b) return a == b;
    if (ehTipoString(a) && ehTipoString(b)) return a->quantidadePosicoes() == b->quantidadePosicoes();
    const TipoRegistro* ra = comoTipoRegistro(a);
    const TipoRegistro* rb = comoTipoRegistro(b);
    if (ra && rb) {
        const std::vector<EntradaTabelaSimbolos*> camposA = ra->campos();
        const std::vector<EntradaTabelaSimbolos*> camposB = rb->campos();
        if (camposA.size() != camposB.size()) return false;
        for (size_t i = 0; i < camposA.size(); ++i)
            if (!partesIguais(camposA[i]->tipo, camposB[i]->tipo, alvos)) return false;
        return true;
    }
    const TipoFuncao* fa = comoTipoFuncao(a);
    const TipoFuncao* fb = comoTipoFuncao(b);
    if (fa && fb) {
        if (fa->quantidadeParametros() != fb->quantidadeParametros()) return false;
        for (int32_t i = 0; i < fa->quantidadeParametros(); ++i)
            if (!mesmaDisposicao(fa->tipoParametro(i), fb->tipoParametro(i), alvos)) return false;
        return mesmaDisposicao(fa->getRetorno(), fb->getRetorno(), alvos);
    }
    const TipoDecorador* da = comoTipoDecorador(a);
    const TipoDecorador* db = comoTipoDecorador(b);
    if (!da || !db) return true;
    if (ehTipoPonteiro(a)) {
        const std::pair<const Tipo*, const Tipo*> par{da->tipoElemento(), db->tipoElemento()};
        if (std::find(alvos.begin(), alvos.end(), par) != alvos.end()) return true;
        alvos.push_back(par);
    }
    return mesmaDisposicao(da->tipoElemento(), db->tipoElemento(), alvos);
}

// The element of an array that a pointer to `alvo` may point into: a type
// compatible with `alvo`, and of its maximum for a string.
bool alvoNoVetor(const Tipo* alvo, const Tipo* elemento) {
    if (ehTipoString(alvo) && ehTipoString(elemento))
        return alvo->quantidadePosicoes() == elemento->quantidadePosicoes();
    return tiposCompativeis(alvo, elemento);
}

}  // namespace

bool tiposCompativeis(const Tipo* a, const Tipo* b) {
    if (!a || !b) return false;
    // One type has one name: most pairs are the same shared type.
    if (a == b) return true;
    if (a->nome() == b->nome()) {
        // A string value fits a string of any maximum: it is cut to the
        // maximum where it is stored or passed by value.
        if (ehTipoString(a) && ehTipoString(b)) return true;
        AlvosComparados alvos;
        return mesmaDisposicao(a, b, alvos);
    }

    const TipoPonteiro* pa = comoTipoPonteiro(a);
    const TipoPonteiro* pb = comoTipoPonteiro(b);
    if (pa && pb && (pa->semElemento() || pb->semElemento())) return true;

    // A subrange fits its base type; all integer-like types fit each other.
    if (const TipoIntervalo* ia = comoTipoIntervalo(a)) {
        if (ehTipoInteiro(a) && ehTipoInteiro(b)) return true;
        return ia->tipoBase() && ia->tipoBase()->nome() == b->nome();
    }
    if (const TipoIntervalo* ib = comoTipoIntervalo(b)) {
        if (ehTipoInteiro(a) && ehTipoInteiro(b)) return true;
        return ib->tipoBase() && ib->tipoBase()->nome() == a->nome();
    }

    const TipoConjunto* ca = comoTipoConjunto(a);
    const TipoConjunto* cb = comoTipoConjunto(b);
    if (ca && cb) {
        const Tipo* ea = ca->tipoElemento();
        const Tipo* eb = cb->tipoElemento();
        // The empty set fits every set.
        if (ehTipoVazio(ea) || ehTipoVazio(eb)) return true;
        if (ehTipoInteiro(ea) && ehTipoInteiro(eb)) return true;
        if (ehTipoChar(ea) && ehTipoChar(eb)) return true;
        if (ehTipoEnumerado(ea) && ehTipoEnumerado(eb)) {
            auto semIntervalo = [](const Tipo* e) {
                const TipoIntervalo* intervalo = comoTipoIntervalo(e);
                return intervalo ? intervalo->tipoBase() : e;
            };
            return nomeDe(semIntervalo(ea)) == nomeDe(semIntervalo(eb));
        }
    }

    const bool fa = ehTipoFuncao(a);
    const bool fb = ehTipoFuncao(b);
    if (fa && fb) return false;  // different names
    // A procedural variable may take nil.
    if (fa && pb && pb->semElemento()) return true;
    if (fb && pa && pa->semElemento()) return true;

    // A pointer to T fits a pointer to an array of T.
    if (pa && pb) {
        if (const TipoArray* arranjo = comoTipoArray(pb->tipoElemento()))
            return alvoNoVetor(pa->tipoElemento(), arranjo->tipoElemento());
        if (const TipoArray* arranjo = comoTipoArray(pa->tipoElemento()))
            return alvoNoVetor(pb->tipoElemento(), arranjo->tipoElemento());
    }
    return false;
}

bool tiposIguais(const Tipo* a, const Tipo* b) {
    AlvosComparados alvos;
    return partesIguais(a, b, alvos);
}

std::string nomeTipoIncompleto(const Tipo* tipo) {
    const Tipo* parte = tipo;
    while (const TipoDecorador* decorador = comoTipoDecorador(parte)) parte = decorador->tipoElemento();
    if (const TipoFuncao* funcao = comoTipoFuncao(parte))
        if (const Tipo* desconhecido = funcao->parteIncompleta()) return desconhecido->nome();
    return nomeDe(tipo);
}

bool tamanhoExcedeLimite(const Tipo* t) {
    while (ehTipoFile(t)) t = comoTipoDecorador(t)->tipoElemento();
    if (const TipoArray* arranjo = comoTipoArray(t)) return arranjo->excedeLimite();
    if (const TipoRegistro* registro = comoTipoRegistro(t)) return registro->excedeLimite();
    return false;
}

int64_t quantidadeComponentes(const Tipo* t, int64_t limite) {
    // The same walk as mapaComponentes: a typed file lists its element, a
    // string itself, an array its element's list per element, a record its
    // fields' lists one after another.
    while (ehTipoFile(t) && !comoTipoDecorador(t)->semElemento()) t = comoTipoDecorador(t)->tipoElemento();
    if (const TipoRegistro* registro = comoTipoRegistro(t)) {
        int64_t total = 0;
        for (const EntradaTabelaSimbolos* campo : registro->campos()) {
            if (campo->tipo) total += quantidadeComponentes(campo->tipo, limite);
            if (total > limite) break;
        }
        return total;
    }
    const TipoArray* arranjo = comoTipoArray(t);
    if (!arranjo || ehTipoString(t) || arranjo->semElemento()) return 1;
    const int64_t elementos = std::max<int64_t>(0, int64_t{arranjo->limiteSuperior()} - arranjo->limiteInferior() + 1);
    const int64_t porElemento = quantidadeComponentes(arranjo->tipoElemento(), limite);
    // Below 2^33 elements times at most limite + 1 (small): the product fits.
    return std::min(elementos * std::min(porElemento, limite + 1), limite + 1);
}

// --- registry

std::vector<Tipo*>& registroTipos() {
    static std::vector<Tipo*> registro;
    return registro;
}

namespace {

struct TiposComuns {
    Tipo* integer = nullptr;
    Tipo* real = nullptr;
    Tipo* boolean = nullptr;
    Tipo* caractere = nullptr;
    Tipo* text = nullptr;
    Tipo* byte = nullptr;
    Tipo* shortInt = nullptr;
    Tipo* word = nullptr;
    Tipo* longInt = nullptr;
    std::array<Tipo*, MAXIMO_CARACTERES_CADEIA + 1> cadeias{};
};

TiposComuns& tiposComuns() {
    static TiposComuns comuns;
    return comuns;
}

template <typename T>
Tipo* comum(Tipo*& guardado) {
    if (!guardado) guardado = new T;
    return guardado;
}

}  // namespace

Tipo* tipoIntegerComum() { return comum<TipoInteger>(tiposComuns().integer); }
Tipo* tipoRealComum() { return comum<TipoReal>(tiposComuns().real); }
Tipo* tipoBooleanComum() { return comum<TipoBoolean>(tiposComuns().boolean); }
Tipo* tipoCharComum() { return comum<TipoChar>(tiposComuns().caractere); }

Tipo* tipoStringComum(int32_t n) {
    if (n < 0 || n > MAXIMO_CARACTERES_CADEIA) return new TipoString(n);
    Tipo*& guardado = tiposComuns().cadeias[static_cast<size_t>(n)];
    if (!guardado) guardado = new TipoString(n);
    return guardado;
}

Tipo* tipoBasicoComum(int32_t codigo, int32_t tamanho) {
    TiposComuns& comuns = tiposComuns();
    switch (static_cast<CodigoTipoBasico>(codigo)) {
        case CodigoTipoBasico::Integer: return tipoIntegerComum();
        case CodigoTipoBasico::Char: return tipoCharComum();
        case CodigoTipoBasico::Boolean: return tipoBooleanComum();
        case CodigoTipoBasico::Real: return tipoRealComum();
        case CodigoTipoBasico::String: return tipoStringComum(tamanho);
        case CodigoTipoBasico::Text: return comum<TipoText>(comuns.text);
        case CodigoTipoBasico::Byte: return comum<TipoByte>(comuns.byte);
        case CodigoTipoBasico::ShortInt: return comum<TipoShortInt>(comuns.shortInt);
        case CodigoTipoBasico::Word: return comum<TipoWord>(comuns.word);
        case CodigoTipoBasico::LongInt: return comum<TipoLongInt>(comuns.longInt);
        default: return nullptr;
    }
}

void liberarRegistroTipos() {
    auto& registro = registroTipos();
    // A destructor never creates a type, but take the list first so the
    // registry is empty even if one did.
    std::vector<Tipo*> tipos;
    tipos.swap(registro);
    tiposComuns() = {};
    for (Tipo* t : tipos) delete t;
}

void esquecerRegistroTipos() {
    registroTipos().clear();
    tiposComuns() = {};
}

}  // namespace tabulix
