// The three editor themes (1 classic, 2 modern, 3 dark) and how the main
// window's settings block becomes the look of one editor window: the theme's
// colours, then the settings' background colour, then the font size.
#pragma once

#include "ide/editor/TemaEditor.h"
#include "ide/principal/ConfiguracoesIDE.h"

#include <optional>

namespace tabulix {

class JanelaEditor;

enum EstiloEditor : int32_t { ESTILO_CLASSICO = 1, ESTILO_MODERNO = 2, ESTILO_DARK = 3 };

// The editor's default size, which "Restaurar Fonte Editor" brings back.
inline constexpr int32_t TAMANHO_FONTE_PADRAO = 10;

// The theme's colours; nothing for a style outside 1..3.
std::optional<TemaEditor> temaDoEstilo(int32_t estilo);

// Applies the settings to `janela`, starting from `atual` (the colours the
// editor shows now): the style's theme when there is one, the background
// `corEditor` when it is not 0, the font size when it is positive. Returns
// the colours the editor shows afterwards.
TemaEditor aplicarConfiguracoes(JanelaEditor& janela, const ConfiguracoesEditor& configuracoes,
                                const TemaEditor& atual);

}  // namespace tabulix
