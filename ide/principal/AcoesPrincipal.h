// The main window's commands as one table. Every row becomes a QAction whose
// objectName is the command's name; the ribbon, the quick-access bar, the
// application menu, the left tool bar, the editors' pop-up menu and the
// shortcuts all trigger these actions. A row gives the caption, the ribbon
// item's caption (with "&" before its access key), the key tip, the shortcut,
// the screen tip (header and description) and the handler; a row without a
// handler is a command whose behaviour lives elsewhere and stays disabled
// until it is bound.
#pragma once

#include <span>
#include <vector>

namespace tabulix {

class ComandosPrincipal;

enum class UsoAcao {
    SEMPRE,     // enabled whenever it has a handler
    DOCUMENTO,  // enabled only while an editor is open
};

struct DefinicaoAcao {
    const char* nome;
    const char* legenda;
    const char* legendaFita;
    const char* dicaTecla;
    int atalho;  // a Qt key combination; 0 for none
    const char* cabecalhoDica;
    const char* descricaoDica;
    UsoAcao uso;
    void (ComandosPrincipal::*executar)();
};

std::span<const DefinicaoAcao> tabelaAcoes();

// The actions that open the recent files, "ActAbrirArquivoSelecionado1" to 5.
inline constexpr const char* PREFIXO_ACAO_RECENTE = "ActAbrirArquivoSelecionado";

// One group of a ribbon tab: its caption and its actions, in order.
struct GrupoFita {
    const char* nome;
    std::vector<const char*> acoes;
};

struct AbaFita {
    const char* nome;
    const char* dicaTecla;
    std::vector<GrupoFita> grupos;
};

const std::vector<AbaFita>& abasFita();
// The quick-access bar and the application menu (a null entry is a line).
const std::vector<const char*>& acoesAcessoRapido();
const std::vector<const char*>& acoesMenuAplicacao();

// A button of the left tool bar: its name, the short caption it shows, its
// hint ("short | long") and, for the three display switches, the hint shown
// while the button is up, and the key its hint promises (0 for none).
struct BotaoBarraEditor {
    const char* nome;
    const char* rotulo;
    const char* dica;
    const char* dicaDesligado;  // null for plain buttons
    void (ComandosPrincipal::*executar)();
    int atalho = 0;
};

// The left tool bar in order; a row whose name begins with "Act" shows that
// action, a null name is a separator.
std::span<const BotaoBarraEditor> barraBotoesEditor();

// Keys the editor window handles itself, outside the table: Ctrl+D (the
// shortcut stored with the ribbon's "Identar" item), Ctrl+Space (code
// templates), Ctrl+/ (the pop-up's comment toggle), Alt+Up and Alt+Down
// (line moves).
std::span<const int> teclasSoDoEditor();

// Every key the IDE takes before the editor control: the table's shortcuts,
// the left tool bar's and the editor's own keys above.
std::vector<int> teclasDaJanela();

}  // namespace tabulix
