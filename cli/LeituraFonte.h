// kvync's source as the compiler reads it, and the start-up machinery of a
// big one. A source is mapped rather than copied; a page of it that whoever
// cut the file short took away ends kvync with the message of a file that
// cannot be read instead of a crash. From 1 MiB on (some 50,000 lines) kvync
// first starts itself again with the allocator on huge pages, and a compile
// that runs nothing ends the process without freeing its objects one by one.
#pragma once

#include "ArquivoMapeado.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tabulix {

// Whether the file at `caminho` can hold a program's text, as far as its
// first block tells: false when control characters that no text holds make
// up a good part of it, as in an executable (such as the one -e writes beside
// its source), an image or an archive. A file that cannot be read counts as
// text here: reading it as the source fails with its own message.
bool ehArquivoTexto(const std::filesystem::path& caminho);

// What kvync says of a source file it found but cannot read (`nome` as the
// user gave it).
std::string mensagemFonteNaoLida(const char* nome);

// Installs a SIGBUS handler over the mapped source: see LeituraFonte.cpp.
class GuardaFonteMapeada {
public:
    GuardaFonteMapeada(std::string_view mapeado, const char* nome);
    ~GuardaFonteMapeada() { desarmar(); }
    GuardaFonteMapeada(const GuardaFonteMapeada&) = delete;
    GuardaFonteMapeada& operator=(const GuardaFonteMapeada&) = delete;

    // The mapping goes: SIGBUS gets back the action it had.
    void desarmar();

private:
    bool instalada = false;
};

// The source at `caminho`: the mapped file itself when it is plain ASCII (the
// same text in UTF-8 and 1252, the usual case of a big program), otherwise its
// conversion to 1252. `nome` is the name the user gave, for the message;
// `argv` the arguments kvync was started with, to start it again for a big
// source (then the constructor returns only in the new start, or when the new
// start failed).
class FonteLida {
public:
    FonteLida(const std::filesystem::path& caminho, const char* nome, char** argv);
    bool lida() const { return arquivo.lido(); }
    std::string_view texto() const { return fonte; }

    // The exit code for main to return after a compile that runs nothing.
    // For a big source the process ends here instead, output flushed, and the
    // system takes the memory back whole (freeing a million-line compile's
    // objects one by one took a tenth of its time).
    int terminar(int codigo) const;

private:
    bool grande = false;
    ArquivoMapeado arquivo;
    GuardaFonteMapeada guarda;
    std::string convertida;
    std::string_view fonte;
};

}  // namespace tabulix
