// Shared libraries of the system opened when a program first needs them,
// not when the process starts. kvync and the stand-alone executables link
// none of the graphics' libraries (X11, FreeType, fontconfig and the dozen
// they bring in): binding them took most of the start-up of a program that
// never draws. The graphics open them on first use.
//
// A user lists a library's functions once, as an X-macro, and keeps them in a
// table whose pointers take their types from the library's own header:
//   #define FUNCOES_X(F) F(XOpenDisplay) F(XCloseDisplay)
//   struct FuncoesX { FUNCOES_X(TABULIX_PONTEIRO_FUNCAO) };
//   ...
//   const BibliotecaSistema biblioteca("libX11.so.6");
//   FuncoesX tabela;
//   const bool completa = FUNCOES_X(TABULIX_RESOLVE_FUNCAO) biblioteca.aberta();
#pragma once

namespace tabulix {

#define TABULIX_PONTEIRO_FUNCAO(nome) decltype(&::nome) nome = nullptr;
// One function of the list from the BibliotecaSistema `biblioteca` into the
// table `tabela` (both named so where the list is expanded), then `&&`.
#define TABULIX_RESOLVE_FUNCAO(nome) biblioteca.resolve(tabela.nome, #nome) &&

class BibliotecaSistema {
public:
    // Opens the library by its file name (its soname). A library that
    // cannot be opened resolves nothing. It is never closed: the functions
    // resolved from it stay valid for the process's whole life.
    explicit BibliotecaSistema(const char* arquivo);

    bool aberta() const { return alca_ != nullptr; }

    // The function `nome` into `funcao`; false, with funcao null, when the
    // library is not open or has no such symbol.
    template <typename Funcao>
    bool resolve(Funcao*& funcao, const char* nome) const {
        funcao = reinterpret_cast<Funcao*>(simbolo(nome));
        return funcao != nullptr;
    }

private:
    void* simbolo(const char* nome) const;

    void* alca_;
};

}  // namespace tabulix
