// FreeType glyphs for the graph library; see FonteFreeType.h. FreeType and
// fontconfig are opened when the first FonteFreeType is made (see
// BibliotecaSistema.h).
#include "fontes/FonteFreeType.h"

#include "bibliotecas/BibliotecaSistema.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace tabulix {

namespace {

// Bytes of glyph masks kept before the cache starts over: a program uses a
// few faces and sizes, and this bounds the memory of one that tries them all
// (a letter of the largest cell alone is several megabytes, so only smaller
// ones are kept).
constexpr size_t BYTES_GLIFOS_EM_CACHE = 16 * 1024 * 1024;
// The budget counts one byte per mask entry, so a mask of more than 16 MiB / 64 = 262144 entries
// (512 x 512 pixels, for example) is drawn but never cached, and one glyph takes at most a 64th of
// the budget.
constexpr size_t MAIOR_GLIFO_EM_CACHE = BYTES_GLIFOS_EM_CACHE / 64;
// Advances are a word each; as many as the glyph cache could ever hold.
constexpr size_t AVANCOS_EM_CACHE = 65536;

// The FreeType calls resolved from libfreetype; a call to a function not named here has no pointer
// in the table, so any new FreeType call must be added to this list.
#define TABULIX_FUNCOES_FREETYPE(F)                                                                   \
    F(FT_Done_Face) F(FT_Done_FreeType) F(FT_Get_Sfnt_Table) F(FT_Init_FreeType) F(FT_Load_Char) \
    F(FT_New_Face) F(FT_Request_Size)
// The fontconfig calls resolved from libfontconfig, under the same rule as the FreeType list.
#define TABULIX_FUNCOES_FONTCONFIG(F)                                                                     \
    F(FcConfigDestroy) F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFontMatch) F(FcInitLoadConfigAndFonts) \
    F(FcNameParse) F(FcPatternDestroy) F(FcPatternGetInteger) F(FcPatternGetString)
// One pointer per listed function, each typed from its declaration in the library's header, so
// calls through it are checked like direct calls.
struct FuncoesFontes {
    TABULIX_FUNCOES_FREETYPE(TABULIX_PONTEIRO_FUNCAO)
    TABULIX_FUNCOES_FONTCONFIG(TABULIX_PONTEIRO_FUNCAO)
};

// Opened once per process; nullptr when a library or one of its functions
// is missing, and every face is missing too.
const FuncoesFontes* funcoesFontes() {
    // A function-local static is initialised once, even with several threads, so the libraries are
    // opened at most once and a failure (nullptr) is kept for every later call instead of being
    // retried.
    static const FuncoesFontes* const carregadas = []() -> const FuncoesFontes* {
        // Static, so the pointer returned from the lambda stays valid after it returns.
        static FuncoesFontes tabela;
        {
            // The block ends this object's scope so the second one can also be called
            // `biblioteca`, the name the macro expands to; the library stays open, so the resolved
            // pointers stay valid.
            const BibliotecaSistema biblioteca("libfreetype.so.6");
            // The `&&` chain resolves the functions in list order and stops at the first missing
            // one; an unopened library fails at its first function, before `aberta()` is reached.
            if (!(TABULIX_FUNCOES_FREETYPE(TABULIX_RESOLVE_FUNCAO) biblioteca.aberta())) return nullptr;
        }
        const BibliotecaSistema biblioteca("libfontconfig.so.1");
        // A missing fontconfig function discards the FreeType functions already resolved too,
        // since the whole table is then unreachable.
        return TABULIX_FUNCOES_FONTCONFIG(TABULIX_RESOLVE_FUNCAO) biblioteca.aberta() ? &tabela : nullptr;
    }();
    return carregadas;
}

// The result of one lookup; `face` stays null when fontconfig found nothing or FreeType could not
// open the file.
struct FaceCarregada {
    FT_Face face = nullptr;
    std::string arquivo;
    std::string familia;
};

}  // namespace

struct FonteFreeType::Estado {
    // Null without the libraries; then biblioteca and configuracao stay null
    // and no face is ever loaded.
    const FuncoesFontes* funcoes = funcoesFontes();
    FT_Library biblioteca = nullptr;
    // Our own configuration, not the process's default one, which a GUI
    // toolkit in the same process may be using.
    FcConfig* configuracao = nullptr;
    // Keyed by the name asked for, failed lookups included, so a missing face is searched only
    // once per FonteFreeType.
    std::map<std::string, FaceCarregada> faces;
    // Rendered glyphs by (face, cell height, character).
    std::map<std::tuple<std::string, int32_t, char32_t>, Glifo> glifos;
    // Sum of `bits.size()` over the glyphs in `glifos`, compared against BYTES_GLIFOS_EM_CACHE.
    size_t bytesGlifos = 0;
    // Advances filled by `avanco` alone; glyphs already in `glifos` answer without an entry here.
    std::map<std::tuple<std::string, int32_t, char32_t>, int32_t> avancos;

    // Faces are released before the FreeType library that made them; when `funcoes` is null every
    // face, `biblioteca` and `configuracao` are null, so `funcoes` is never dereferenced.
    ~Estado() {
        for (auto& [nome, f] : faces)
            if (f.face != nullptr) funcoes->FT_Done_Face(f.face);
        if (biblioteca != nullptr) funcoes->FT_Done_FreeType(biblioteca);
        if (configuracao != nullptr) funcoes->FcConfigDestroy(configuracao);
    }

    // The entry is inserted before the lookup, so a failure is remembered as an empty entry;
    // references stay valid because std::map never moves its elements.
    FaceCarregada& carrega(const std::string& nome) {
        auto achada = faces.find(nome);
        if (achada != faces.end()) return achada->second;
        FaceCarregada& f = faces[nome];
        if (biblioteca == nullptr || configuracao == nullptr) return f;
        std::string padrao = nome;
        // The search goes on after a match, but the names in the table differ, so at most one
        // entry applies.
        for (const FaceSubstituta& s : FACES_SUBSTITUTAS)
            if (s.face == nome) padrao = s.padraoFontconfig;
        FcPattern* pedido = funcoes->FcNameParse(reinterpret_cast<const FcChar8*>(padrao.c_str()));
        if (pedido == nullptr) return f;
        // Configuration substitution, then defaults, have to be applied to the pattern before
        // FcFontMatch can compare it.
        funcoes->FcConfigSubstitute(configuracao, pedido, FcMatchPattern);
        funcoes->FcDefaultSubstitute(pedido);
        FcResult resultado = FcResultNoMatch;
        FcPattern* escolhida = funcoes->FcFontMatch(configuracao, pedido, &resultado);
        // The pattern asked for is no longer needed; the chosen one owns the strings read below
        // and is destroyed only after they are copied.
        funcoes->FcPatternDestroy(pedido);
        if (escolhida == nullptr) return f;
        FcChar8* arquivo = nullptr;
        FcChar8* familia = nullptr;
        int indice = 0;
        if (funcoes->FcPatternGetString(escolhida, FC_FILE, 0, &arquivo) == FcResultMatch) {
            // The result is ignored: without an index in the pattern, `indice` stays 0, the file's
            // first face.
            funcoes->FcPatternGetInteger(escolhida, FC_INDEX, 0, &indice);
            if (funcoes->FcPatternGetString(escolhida, FC_FAMILY, 0, &familia) == FcResultMatch)
                f.familia = reinterpret_cast<const char*>(familia);
            // The path is copied before FT_New_Face, so `arquivoDaFace` answers it even when
            // FreeType then fails to open it.
            f.arquivo = reinterpret_cast<const char*>(arquivo);
            if (funcoes->FT_New_Face(biblioteca, f.arquivo.c_str(), indice, &f.face) != 0) f.face = nullptr;
        }
        funcoes->FcPatternDestroy(escolhida);
        return f;
    }

    // Sizes the face so that its cell is `altura` pixels; gives the ascent.
    int32_t dimensiona(FT_Face face, int32_t altura) {
        // FreeType's descender is negative, so it is negated to give a positive depth below the
        // baseline.
        double ascendente = face->ascender, descendente = -face->descender;
        // The OS/2 table's Windows ascent and descent replace the face's metrics whenever their
        // sum is positive.
        if (const auto* os2 = static_cast<const TT_OS2*>(funcoes->FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
            ascendente = os2->usWinAscent;
            descendente = os2->usWinDescent;
        }
        const double celula = ascendente + descendente;
        // A face with no cell height gets no size request, and the whole cell is given as its
        // ascent.
        if (celula <= 0) return altura;
        FT_Size_RequestRec pedido{};
        pedido.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
        // Nominal em size in 26.6 fixed point, scaled so that the cell fills `altura`: altura 16,
        // units_per_EM 2048 and a cell of 1900 + 500 = 2400 give lround(16 * 64 * 2048 / 2400) =
        // 874, and the ascent below is lround(16 * 1900 / 2400) = 13.
        pedido.height = static_cast<FT_Long>(std::lround(altura * 64.0 * face->units_per_EM / celula));
        funcoes->FT_Request_Size(face, &pedido);
        return static_cast<int32_t>(std::lround(altura * ascendente / celula));
    }
};

// A failed FT_Init_FreeType or a null configuration leaves `biblioteca` or `configuracao` null,
// and then `carrega` returns empty entries for every name.
FonteFreeType::FonteFreeType() : estado_(std::make_unique<Estado>()) {
    const FuncoesFontes* funcoes = estado_->funcoes;
    if (funcoes == nullptr) return;
    if (funcoes->FT_Init_FreeType(&estado_->biblioteca) != 0) estado_->biblioteca = nullptr;
    estado_->configuracao = funcoes->FcInitLoadConfigAndFonts();
}

FonteFreeType::~FonteFreeType() = default;

MetricasFace FonteFreeType::metricas(const std::string& face, int32_t alturaCelula) {
    FaceCarregada& f = estado_->carrega(face);
    // Without a face, the ascent is taken as four fifths of the cell in integer division: 16 gives
    // 12.
    if (f.face == nullptr) return {alturaCelula, alturaCelula * 4 / 5};
    return {alturaCelula, estado_->dimensiona(f.face, alturaCelula)};
}

Glifo FonteFreeType::glifo(const std::string& face, int32_t alturaCelula, char32_t caractere) {
    const auto chave = std::make_tuple(face, alturaCelula, caractere);
    // A cached glyph is returned as a copy of the stored one.
    if (auto achado = estado_->glifos.find(chave); achado != estado_->glifos.end()) return achado->second;
    Glifo g;
    FaceCarregada& f = estado_->carrega(face);
    // An empty glyph is not cached, although the failed face lookup itself is remembered by
    // `carrega`.
    if (f.face == nullptr) return g;
    // One FT_Face serves every cell height, so its size has to be requested again before each
    // load.
    estado_->dimensiona(f.face, alturaCelula);
    if (estado_->funcoes->FT_Load_Char(f.face, caractere, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return g;
    const FT_GlyphSlot slot = f.face->glyph;
    const FT_Bitmap& mapa = slot->bitmap;
    g.largura = static_cast<int32_t>(mapa.width);
    g.altura = static_cast<int32_t>(mapa.rows);
    g.esquerda = slot->bitmap_left;
    g.topo = slot->bitmap_top;
    // The advance is in 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel:
    // 672 (10.5 px) gives 11.
    g.avanco = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    g.bits.assign(static_cast<size_t>(g.largura) * static_cast<size_t>(g.altura), 0);
    for (int32_t linha = 0; linha < g.altura; ++linha) {
        // Rows are addressed through `pitch`, which can be wider than the row's width.
        const unsigned char* origem = mapa.buffer + static_cast<ptrdiff_t>(linha) * mapa.pitch;
        for (int32_t coluna = 0; coluna < g.largura; ++coluna) {
            // In MONO mode a row packs 8 pixels per byte, most significant bit first; any other
            // mode gives one byte per pixel, counted as ink from 128 up.
            const bool tinta = mapa.pixel_mode == FT_PIXEL_MODE_MONO ? (origem[coluna / 8] >> (7 - coluna % 8) & 1) != 0
                                                                      : origem[coluna] >= 128;
            g.bits[static_cast<size_t>(linha) * static_cast<size_t>(g.largura) + static_cast<size_t>(coluna)] = tinta;
        }
    }
    if (g.bits.size() > MAIOR_GLIFO_EM_CACHE) return g;
    // When the new mask would pass the budget, the whole cache is emptied at once rather than
    // evicted entry by entry.
    if (estado_->bytesGlifos + g.bits.size() > BYTES_GLIFOS_EM_CACHE) {
        estado_->glifos.clear();
        estado_->bytesGlifos = 0;
    }
    estado_->bytesGlifos += g.bits.size();
    estado_->glifos.emplace(chave, g);
    return g;
}

int32_t FonteFreeType::avanco(const std::string& face, int32_t alturaCelula, char32_t caractere) {
    const auto chave = std::make_tuple(face, alturaCelula, caractere);
    if (auto achado = estado_->avancos.find(chave); achado != estado_->avancos.end()) return achado->second;
    // A glyph already rendered for the same key answers with its own advance, so it needs no entry
    // in `avancos`.
    if (auto achado = estado_->glifos.find(chave); achado != estado_->glifos.end()) return achado->second.avanco;
    FaceCarregada& f = estado_->carrega(face);
    if (f.face == nullptr) return 0;
    estado_->dimensiona(f.face, alturaCelula);
    // Without FT_LOAD_RENDER only the metrics are loaded, and no mask is drawn.
    if (estado_->funcoes->FT_Load_Char(f.face, caractere, FT_LOAD_TARGET_MONO) != 0) return 0;
    const int32_t a = static_cast<int32_t>((f.face->glyph->advance.x + 32) >> 6);
    // When the table holds AVANCOS_EM_CACHE entries, it is emptied before the next insertion.
    if (estado_->avancos.size() >= AVANCOS_EM_CACHE) estado_->avancos.clear();
    estado_->avancos.emplace(chave, a);
    return a;
}

// Looks the face up (loading it) when it was not yet asked for; empty when fontconfig matched no
// file.
std::string FonteFreeType::arquivoDaFace(const std::string& face) {
    return estado_->carrega(face).arquivo;
}

// The family fontconfig reported for the match, which may differ from the name asked for; empty
// when none came.
std::string FonteFreeType::familiaDaFace(const std::string& face) {
    return estado_->carrega(face).familia;
}

}  // namespace tabulix
