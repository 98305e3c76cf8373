// The generator of stand-alone executables: compiles a program and writes the
// run-time program's image followed by the program's code words and the
// record of its sources' lines and files (executavel/ArquivoExecutavel.h),
// all in memory and in one file, which it makes executable. The file holds
// nothing of where it was built: the same sources compiled in two folders
// give the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tabulix {

class Compilador;

enum class ResultadoGeracao {
    Gerado,
    // The compiler's message: a compile error.
    ErroCompilacao,
    // A unit compiles but is no program: nothing is written.
    Unidade,
    // The executable could not be written; no file is left behind.
    ErroEscrita,
};

class GeradorArquivoExecutavel {
public:
    // Compiles `texto`, the source found at `caminhoFonte`, with `compilador`
    // and writes the executable at `caminhoExecutavel`, or, when that is
    // empty, beside the source with the source's name without its extension.
    // `imagem` is the run-time program.
    GeradorArquivoExecutavel(Compilador& compilador, const std::string& texto, const std::string& caminhoFonte,
                             std::span<const uint8_t> imagem, std::string caminhoExecutavel = {});

    ResultadoGeracao getResultado() const { return resultado; }
    bool temErro() const { return !mensagem.empty(); }
    // Empty on success; the compiler's message, the unit's, or why the file
    // could not be written (code page 1252).
    const std::string& getMensagem() const { return mensagem; }
    const std::string& getCaminhoExecutavel() const { return caminhoExecutavel; }

private:
    // Writes the image and then `anexo`, what follows it.
    void escrever(std::span<const uint8_t> imagem, std::span<const uint8_t> anexo, const std::string& caminhoFonte);

    ResultadoGeracao resultado = ResultadoGeracao::Gerado;
    std::string mensagem;
    std::string caminhoExecutavel;
};

// What the user reads when the executable was written, the path as shown to
// them (UTF-8, as paths are): "O arquivo executável 'CAMINHO' foi gerado com
// sucesso!" (UTF-8).
std::string mensagemExecutavelGerado(std::string_view caminhoMostrado);

}  // namespace tabulix
