// The editor themes (see TemasEditor.h). Colours are written in the 0x00BBGGRR
// form the settings store; NENHUMA is "no colour" (white space drawn on the
// background).
#include "ide/principal/TemasEditor.h"

#include "ide/editor/JanelaEditor.h"

namespace tabulix {

namespace {

constexpr quint32 NENHUMA = 0x1FFFFFFF;

struct CoresTema {
    quint32 fundo, linhasEstrutura, parChaves, comentarios, identificadores, palavrasChave, numeros, espacos,
        cadeias, simbolos;
};

//                            background structure  brackets  comments  idents    keywords  numbers   blanks   strings   symbols
constexpr CoresTema CLASSICO{0xA00000, 0x808000, 0x00FF00, 0xC0C0C0, 0x00FFFF, 0xFFFFFF, 0xFF80FF, NENHUMA, 0x0080FF, 0x00FF00};
// DARK is the only theme with a blank colour; the other two leave blanks as NENHUMA.
constexpr CoresTema MODERNO{0xFFFFFF, 0x808000, 0xFFFF00, 0x808000, 0x000000, 0xFF0000, 0x0000FF, NENHUMA, 0xFF00FF, 0x008000};
constexpr CoresTema DARK{0x000000, 0xC0C0C0, 0x00FF00, 0xFF8080, 0xFFFFFF, 0x66B3FF, 0xFFA4FF, 0x000000, 0xD9D900, 0x80FF80};

// NENHUMA becomes an invalid QColor, meaning no colour; every other value goes through corDeBGR.
QColor cor(quint32 bgr) { return bgr == NENHUMA ? QColor() : corDeBGR(bgr); }

TemaEditor tema(const CoresTema& c) {
    TemaEditor t;
    t.fundo = cor(c.fundo);
    t.linhasEstrutura = cor(c.linhasEstrutura);
    t.parChaves = cor(c.parChaves);
    t.comentarios = cor(c.comentarios);
    t.identificadores = cor(c.identificadores);
    t.palavrasChave = cor(c.palavrasChave);
    t.numeros = cor(c.numeros);
    t.espacos = cor(c.espacos);
    t.cadeias = cor(c.cadeias);
    t.simbolos = cor(c.simbolos);
    return t;
}

}  // namespace

// An unknown style number gives nothing, and aplicarConfiguracoes then keeps the theme it was
// given.
std::optional<TemaEditor> temaDoEstilo(int32_t estilo) {
    switch (estilo) {
        case ESTILO_CLASSICO: return tema(CLASSICO);
        case ESTILO_MODERNO: return tema(MODERNO);
        case ESTILO_DARK: return tema(DARK);
        default: return std::nullopt;
    }
}

TemaEditor aplicarConfiguracoes(JanelaEditor& janela, const ConfiguracoesEditor& configuracoes,
                                const TemaEditor& atual) {
    // A stored editor colour of 0 keeps the style's background; any other value replaces only the
    // background.
    TemaEditor resultado = temaDoEstilo(configuracoes.estiloEditor).value_or(atual);
    if (configuracoes.corEditor != 0) resultado.fundo = corDeBGR(static_cast<quint32>(configuracoes.corEditor));
    janela.aplicarTema(resultado);
    // A font size of 0 or less leaves the editor's size unchanged.
    if (configuracoes.tamanhoFonteEditor > 0) janela.definirTamanhoFonte(configuracoes.tamanhoFonteEditor);
    // The theme actually applied is returned, so the caller can pass it back as `atual`, which an
    // unknown style then keeps.
    return resultado;
}

}  // namespace tabulix
