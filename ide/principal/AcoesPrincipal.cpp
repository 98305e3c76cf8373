// The main window's command table (see AcoesPrincipal.h).
#include "ide/principal/AcoesPrincipal.h"

#include "ide/principal/ComandosPrincipal.h"

#include <Qt>

#include <iterator>

namespace tabulix {

namespace {

// The modifiers are held as plain ints, so that `CTRL | Qt::Key_N` gives the int form that
// DefinicaoAcao::atalho and BotaoBarraEditor::atalho store, with 0 meaning no key.
constexpr int CTRL = Qt::CTRL;
constexpr int ALT = Qt::ALT;
constexpr int SHIFT = Qt::SHIFT;

using J = ComandosPrincipal;
// Short names for the use column, so each row of ACOES fits on one line: S rows need only a
// handler to be enabled, and D rows also need an open editor.
constexpr UsoAcao S = UsoAcao::SEMPRE;
constexpr UsoAcao D = UsoAcao::DOCUMENTO;

// name, caption, ribbon caption, key tip, shortcut, screen tip header and
// description, use, handler
const DefinicaoAcao ACOES[] = {
    {"ActNovo", "Novo Arquivo", "&Novo Arquivo", "N", CTRL | Qt::Key_N, "Novo Arquivo", "Criar um novo arquivo", S, &J::novoDocumento},
    {"ActAbrir", "Abrir", "&Abrir", "B", CTRL | Qt::Key_O, "Abrir", "Abrir um arquivo existente", S, &J::abrirArquivo},
    {"ActSalvar", "Salvar", "&Salvar", "S", CTRL | Qt::Key_S, "Salvar", "Salvar o arquivo atual", D, &J::salvar},
    {"ActSalvarComo", "Salvar Como...", "Sa&lvar Como...", "", 0, "Salvar Como...", "Salvar o arquivo atual com outro nome", S, &J::salvarComo},
    {"ActFechar", "Fechar", "&Fechar", "", CTRL | Qt::Key_F4, "Fechar", "Fechar o arquivo atual", S, &J::fechar},
    {"ActFecharTodos", "Fechar Todos", "F&echar Todos", "", 0, "Fechar Todos", "Fechar todos os arquivos abertos", S, &J::fecharTodos},
    {"ActImprimir", "Imprimir", "&Imprimir", "I", CTRL | Qt::Key_P, "Imprimir", "Imprimir o arquivo atual", D, &J::imprimir},
    {"ActColar", "Colar", "&Colar", "V", CTRL | Qt::Key_V, "Colar", "Inserir o texto da Área de Transferência", S, &J::colar},
    {"ActRecortar", "Recortar", "R&ecortar", "X", CTRL | Qt::Key_X, "Recortar", "Mover o texto selecionado para a Área de Transferência", S, &J::recortar},
    {"ActCopiar", "Copiar", "C&opiar", "C", CTRL | Qt::Key_C, "Copiar", "Copiar o texto selecionado para a Área de Transferência", S, &J::copiar},
    {"ActLocalizar", "Localizar", "&Localizar", "F", CTRL | Qt::Key_F, "Localizar", "Procurar por uma palavra no texto", D, &J::localizar},
    {"ActSubstituir", "Substituir", "S&ubstituir", "R", CTRL | Qt::Key_R, "Substituir", "Substituir palavras no texto", D, &J::substituir},
    {"ActIrParaLinha", "Ir Para Linha", "&Ir Para Linha", "G", CTRL | Qt::Key_G, "Ir Para Linha", "Mover o cursor para a linha informada", D, &J::irParaLinha},
    {"ActDesfazer", "Desfazer", "&Desfazer", "Z", CTRL | Qt::Key_Z, "Desfazer", "Desfazer a última alteração no código fonte", D, &J::desfazer},
    {"ActRefazer", "Refazer", "&Refazer", "Y", CTRL | Qt::Key_Y, "Refazer", "Refazer a última alteração no código fonte", D, &J::refazer},
    {"ActSelecionarTudo", "SelecionarTudo", "&SelecionarTudo", "A", CTRL | Qt::Key_A, "SelecionarTudo", "Selecionar todo o texto do arquivo", D, &J::selecionarTudo},
    {"ActComentar", "Comentar", "&Comentar", "O", 0, "Comentar Código", "Comentar/Descomentar as linhas selecionadas", D, &J::comentar},
    {"ActIdentarCodigo", "Identar Código", "&Identar", "D", CTRL | Qt::Key_I, "Identar Código", "Identar o código fonte", D, &J::identarCodigo},
    {"ActCompilar", "Compilar Programa", "&Compilar Programa", "C", CTRL | Qt::Key_F9, "Compilar Programa", "Compilar o programa", D, &J::compilar},
    {"ActExecutar", "Executar Programa", "&Executar Programa", "E", Qt::Key_F9, "Executar Programa", "Executar o programa", D, &J::executar},
    {"ActAdicionarBreakPoint", "Adicionar BreakPoint", "&Adicionar BreakPoint", "A", 0, "Adicionar BreakPoint", "Adicionar um ponto de parada para a execução passo a passo ", D, &J::adicionarBreakpoint},
    {"ActExecutarPassoPasso", "Executar Passo a Passo", "E&xecutar Passo a Passo", "X", ALT | Qt::Key_F9, "Executar Passo a Passo", "Executar o programa passo a passo", D, &J::executarPassoAPasso},
    {"ActAjuda", "Ajuda", "Ajuda", "", Qt::Key_F1, "Ajuda", "Exibir o conteúdo do arquivo de ajuda", S, &J::ajuda},
    {"ActKvynExplorer", "Tabulix Explorer", "&Tabulix Explorer", "L", 0, "Tabulix Explorer", "Abrir o Explorador de Arquivos do Tabulix", S, &J::alternarExplorador},
    {"ActProximoPasso", "Próximo Passo", "&Próximo Passo", "R", Qt::Key_F7, "Próximo Passo", "Executar a próxima linha do programa", S, &J::proximoPasso},
    {"ActProximoBreakpoint", "Próximo BreakPoint", "P&róximo BreakPoint", "B", Qt::Key_F8, "Próximo BreakPoint", "Executar o programa até encontrar o próximo breakpoint", S, &J::proximoBreakpoint},
    {"ActCancelarExecucao", "Cancelar Execução", "&Cancelar Execução", "L", 0, "Cancelar Execução", "Cancelar a execução do programa", S, &J::cancelarPassoAPasso},
    {"ActGerarExecutavel", "Gerar Arquivo", "&Gerar Executável", "G", 0, "Gerar Arquivo", "Gerar um arquivo executável para o programa ", D, &J::gerarExecutavel},
    {"ActBlocoNotas", "Editor de Texto", "&Editor de Texto", "B", 0, "Editor de Texto", "Abrir o Editor de Texto", S, &J::abrirEditorTexto},
    {"ActCalculadora", "Calculadora", "&Calculadora", "C", 0, "Calculadora", "Abrir a Calculadora", S, &J::abrirCalculadora},
    {"ActInternetExplorer", "Navegador", "&Navegador", "I", 0, "Navegador", "Abrir o Navegador de Internet", S, &J::abrirNavegador},
    {"ActPromptDos", "Terminal", "Te&rminal", "D", 0, "Terminal", "Abrir o Terminal", S, &J::abrirTerminal},
    {"ActWindowsExplorer", "Gerenciador de Arquivos", "&Gerenciador de Arquivos", "W", 0, "Gerenciador de Arquivos", "Abrir o Gerenciador de Arquivos", S, &J::abrirGerenciadorArquivos},
    {"ActEstiloClassico", "Estilo Clássico", "&Estilo Clássico", "C", 0, "Estilo Clássico", "Aplicar o estilo clássico no editor de código", D, &J::estiloClassico},
    {"ActEstiloDarkPascal", "Estilo Dark Pascal", "E&stilo Dark Pascal", "D", 0, "Estilo Dark Pascal", "Aplicar o estilo dark no editor de código ", D, &J::estiloDarkPascal},
    {"ActEstiloModerno", "Estilo Moderno", "Es&tilo Moderno", "M", 0, "Estilo Moderno", "Aplicar o estilo moderno no editor de código", D, &J::estiloModerno},
    {"ActRestaurarFonteEditor", "Restaurar Fonte Editor", "&Restaurar Fonte Editor", "R", 0, "Restaurar Fonte Editor", "Restaurar a fonte do editor de código", D, &J::restaurarFonteEditor},
    {"ActCascata", "Cascata", "&Cascata", "T", 0, "Cascata", "Organizar as janelas em cascata", D, &J::cascata},
    {"ActDividirHorizontalmente", "Dividir Horizontalmente", "&Dividir Horizontalmente", "H", 0, "Dividir Horizontalmente", "Organizar as janelas horizontalmente", D, &J::dividirHorizontalmente},
    {"ActLadoLado", "Lado a Lado", "&Lado a Lado", "L", 0, "Lado a Lado", "Organizar as janelas verticalmente", D, &J::ladoALado},
    {"ActSobre", "Sobre", "S&obre", "", 0, "Sobre", "Exibir informações sobre o Tabulix", S, &J::mostrarSobre},
    {"ActLeiame", "Leiame.txt", "Leia&me.txt", "", 0, "Leiame.txt", "Exibir o arquivo com informações sobre o Tabulix", S, &J::abrirLeiame},
    {"ActSair", "Sair", "S&air", "", 0, "Sair", "Fechar o Tabulix", S, &J::sair},
    {"ActInformarParametros", "Parâmetros Programa", "&Parâmetros Programa", "P", 0, "Parâmetros Programa", "Informar Parâmetros para a Linha de Comando do Programa", D, &J::informarParametros},
    {"ActExibirCodigoObjeto", "Exibir Código Objeto", "Exibir Código Objeto", "", CTRL | SHIFT | Qt::Key_F9, "", "", S, &J::exibirCodigoObjeto},
};

// Rows are read in order and each one becomes one item of the left tool bar. A row of nulls is a
// separator; its atalho defaults to 0, so teclasDaJanela skips it. The three switch rows give a
// second hint in dicaDesligado. The three "Act" rows have no handler of their own: they name ACOES
// rows and show those actions with their own captions, "F7", "F8" and "✕". Only the two
// window-switch rows set a key (Ctrl+PageUp and Ctrl+PageDown); every other row leaves it at 0.
const BotaoBarraEditor BARRA_EDITOR[] = {
    {"btEditorNumeracaoLinhas", "123", "Desabilitar Numeração de Linhas | Desabilitar Numeração de Linhas",
     "Habilitar Numeração de Linhas | Habilitar Numeração de Linhas", &J::alternarNumeracaoLinhas},
    {"btEditorLinhasInicioFim", "┊", "Desabilitar Pareamento Begin-End | Desabilitar Pareamento Begin-End",
     "Habilitar Pareamento Begin-End | Habilitar Pareamento Begin-End", &J::alternarLinhasInicioFim},
    {"btEditorParenteses", "( )", "Desabilitar Pareamento de Parênteses | Desabilitar Pareamento de Parênteses",
     "Habilitar Pareamento de Parênteses | Habilitar Pareamento de Parênteses", &J::alternarParenteses},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"btEditorAumentarFonte", "A+", "Aumentar Fonte | Aumentar Fonte na Janela Ativa", nullptr, &J::aumentarFonte},
    {"btEditorReduzirFonte", "A−", "Reduzir Fonte | Reduzir Fonte na Janela Ativa", nullptr, &J::reduzirFonte},
    {"btEditorCorEditor", "■", "Cor do Editor | Trocar cor do editor", nullptr, &J::escolherCorEditor},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"btEditorProxEditor", "»", "Próxima Janela | Exibe Próxima Janela da Lista (Ctrl + PageUp)", nullptr, &J::proximoEditor,
     CTRL | Qt::Key_PageUp},
    {"btEditorPrevEditor", "«", "Janela Anterior | Exibe Janela Anterior da Lista (Ctrl + PageDown)", nullptr,
     &J::editorAnterior, CTRL | Qt::Key_PageDown},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ActProximoPasso", "F7", "Proximo Passo (F7) | Executar Instrucao Marcada", nullptr, nullptr},
    {"ActProximoBreakpoint", "F8", "Proximo Ponto de Parada (F8) | Executar Até Encontrar Ponto de Parada", nullptr, nullptr},
    {"ActCancelarExecucao", "✕", "Cancelar Execução Passo a Passo | Parar execucao Passo a Passo", nullptr, nullptr},
};

// None of these keys is a shortcut in ACOES or BARRA_EDITOR. For example, Ctrl+D sits here while
// ActIdentarCodigo's shortcut is Ctrl+I. So teclasDaJanela has to append this list separately, or
// these keys would not be taken before the editor control.
const int TECLAS_SO_DO_EDITOR[] = {
    CTRL | Qt::Key_D, CTRL | Qt::Key_Space, CTRL | Qt::Key_Slash, ALT | Qt::Key_Up, ALT | Qt::Key_Down,
};

}  // namespace

// The spans cover the whole namespace-scope arrays, which live for the entire program, so a caller
// may keep a span as long as it likes; the size comes from the array itself.
std::span<const DefinicaoAcao> tabelaAcoes() { return ACOES; }

std::span<const BotaoBarraEditor> barraBotoesEditor() { return BARRA_EDITOR; }

std::span<const int> teclasSoDoEditor() { return TECLAS_SO_DO_EDITOR; }

// Collects the keys in table order: the ACOES shortcuts, then the tool bar's, then the editor's
// own keys. Rows with a 0 key are skipped. With the tables as they stand, 22 action rows and 2 bar
// rows have a key, and 5 editor keys follow, so the result has 29 entries. No duplicates are
// removed. F7 and F8 appear once because the bar rows that show ActProximoPasso and
// ActProximoBreakpoint carry 0.
std::vector<int> teclasDaJanela() {
    std::vector<int> teclas;
    for (const DefinicaoAcao& acao : ACOES)
        if (acao.atalho != 0) teclas.push_back(acao.atalho);
    for (const BotaoBarraEditor& botao : BARRA_EDITOR)
        if (botao.atalho != 0) teclas.push_back(botao.atalho);
    // The editor keys go last and are added without the zero check, since none of them is 0.
    teclas.insert(teclas.end(), std::begin(TECLAS_SO_DO_EDITOR), std::end(TECLAS_SO_DO_EDITOR));
    return teclas;
}

// Built once, on the first call, as a function-local static; every later call returns the same
// vector. Each group lists ACOES names in the order its items are laid out, so a name must match
// an ACOES nome exactly. The tab key tips (P, C, R, J) differ from one another. Within each tab,
// the key tips of the listed actions are also distinct. This matters because the key-tip handler
// acts on the first target whose tip matches the letter pressed. Some actions appear in no tab,
// such as ActSalvarComo, ActSair and ActExibirCodigoObjeto.
const std::vector<AbaFita>& abasFita() {
    static const std::vector<AbaFita> abas = {
        {"Página Inicial", "P",
         {{"Arquivo", {"ActNovo", "ActAbrir", "ActSalvar", "ActImprimir"}},
          {"Área de Transferência", {"ActColar", "ActRecortar", "ActCopiar"}},
          {"Editar", {"ActDesfazer", "ActRefazer", "ActSelecionarTudo"}},
          {"Pesquisa", {"ActLocalizar", "ActSubstituir", "ActIrParaLinha"}},
          {"Código Fonte", {"ActComentar", "ActIdentarCodigo"}}}},
        {"Compilar", "C",
         {{"Executar", {"ActExecutar", "ActCompilar", "ActInformarParametros"}},
          {"Executar Passo a Passo",
           {"ActProximoPasso", "ActProximoBreakpoint", "ActCancelarExecucao", "ActAdicionarBreakPoint",
            "ActExecutarPassoPasso"}},
          {"Executável", {"ActGerarExecutavel"}}}},
        {"Ferramentas", "R",
         {{"Compilador", {"ActKvynExplorer"}},
          {"Programas", {"ActBlocoNotas", "ActCalculadora", "ActInternetExplorer", "ActPromptDos", "ActWindowsExplorer"}}}},
        {"Exibição", "J",
         {{"Estilo", {"ActEstiloClassico", "ActEstiloDarkPascal", "ActEstiloModerno"}},
          {"Padrão", {"ActRestaurarFonteEditor"}},
          {"Janelas", {"ActCascata", "ActDividirHorizontalmente", "ActLadoLado"}}}},
    };
    // Returns a reference to the static, so callers share one list and nothing is rebuilt.
    return abas;
}

// Action names for the quick-access bar, in display order; this list has no separator entries.
const std::vector<const char*>& acoesAcessoRapido() {
    static const std::vector<const char*> acoes = {"ActSalvar", "ActExecutar", "ActExecutarPassoPasso", "ActSobre",
                                                   "ActSair"};
    return acoes;
}

// The two null entries split the menu into three runs: the file commands, then ActLeiame, then
// ActSair.
const std::vector<const char*>& acoesMenuAplicacao() {
    static const std::vector<const char*> acoes = {"ActNovo",  "ActAbrir",       "ActSalvar",    "ActSalvarComo",
                                                   "ActFechar", "ActFecharTodos", "ActImprimir", nullptr,
                                                   "ActLeiame", nullptr,          "ActSair"};
    return acoes;
}

}  // namespace tabulix
