// The main window's commands as the action table binds them: one handler per
// ribbon action and left tool-bar button. The main window implements them;
// the table knows only this interface.
#pragma once

namespace tabulix {

class ComandosPrincipal {
public:
    virtual ~ComandosPrincipal() = default;

    // Documents and the IDE.
    virtual void novoDocumento() = 0;
    virtual void abrirArquivo() = 0;
    virtual void salvar() = 0;
    virtual void salvarComo() = 0;
    virtual void fechar() = 0;
    virtual void fecharTodos() = 0;
    virtual void imprimir() = 0;
    virtual void sair() = 0;

    // Editing.
    virtual void colar() = 0;
    virtual void recortar() = 0;
    virtual void copiar() = 0;
    virtual void localizar() = 0;
    virtual void substituir() = 0;
    virtual void irParaLinha() = 0;
    virtual void desfazer() = 0;
    virtual void refazer() = 0;
    virtual void selecionarTudo() = 0;
    virtual void comentar() = 0;
    virtual void identarCodigo() = 0;

    // Compile, run and step.
    virtual void compilar() = 0;
    virtual void executar() = 0;
    virtual void adicionarBreakpoint() = 0;
    virtual void executarPassoAPasso() = 0;
    virtual void proximoPasso() = 0;
    virtual void proximoBreakpoint() = 0;
    virtual void cancelarPassoAPasso() = 0;
    virtual void gerarExecutavel() = 0;
    virtual void exibirCodigoObjeto() = 0;
    virtual void informarParametros() = 0;

    // Help, small windows and tools.
    virtual void ajuda() = 0;
    virtual void mostrarSobre() = 0;
    virtual void abrirLeiame() = 0;
    virtual void alternarExplorador() = 0;
    virtual void abrirEditorTexto() = 0;
    virtual void abrirCalculadora() = 0;
    virtual void abrirNavegador() = 0;
    virtual void abrirTerminal() = 0;
    virtual void abrirGerenciadorArquivos() = 0;

    // The editors' look and the window arrangements.
    virtual void estiloClassico() = 0;
    virtual void estiloDarkPascal() = 0;
    virtual void estiloModerno() = 0;
    virtual void restaurarFonteEditor() = 0;
    virtual void cascata() = 0;
    virtual void dividirHorizontalmente() = 0;
    virtual void ladoALado() = 0;

    // The left tool bar.
    virtual void alternarNumeracaoLinhas() = 0;
    virtual void alternarLinhasInicioFim() = 0;
    virtual void alternarParenteses() = 0;
    virtual void aumentarFonte() = 0;
    virtual void reduzirFonte() = 0;
    virtual void escolherCorEditor() = 0;
    virtual void proximoEditor() = 0;
    virtual void editorAnterior() = 0;
};

}  // namespace tabulix
