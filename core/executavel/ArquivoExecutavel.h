// The layout of a stand-alone executable and the program it carries.
//
//   the run-time program's ELF image
//   0x1A 0x1A 0x1A                    the separator
//   the compressed container          (executavel/ConteinerCompactado.h) of
//                                      the code text
//   0xFF                               one closing byte
//
// The code text is decimal numbers, each followed by one blank: the count N
// of code words, N + 1, then the N words in order (negative ones with a minus
// sign). After the words comes the record of the program's sources, which a
// loader that reads its N words and stops there never sees:
//
//   R, then R pairs               the line runs (comum/LinhasCodigo.h): each
//                                  one's first address and its line, the
//                                  addresses increasing, none past N
//   F, then F files               the sources (comum/ArquivosCodigo.h): each
//                                  one's first address (never decreasing, none
//                                  past N), 1 for the program itself or 0 for
//                                  a unit, the length of its path, and the
//                                  path's bytes (1 to 255 each): the path
//                                  from the program's folder, or the file's
//                                  name alone for a source outside it
//
// so that a run-time error of the executable names the line and the file
// that kvync names when run in the program's folder. No folder of the
// machine that built the executable is recorded. A text that ends after the
// words carries no record. The run-time program finds the separator only
// after the end of its own ELF image, since the image itself may hold such
// bytes.
#pragma once

#include "comum/ArquivosCodigo.h"
#include "comum/LinhasCodigo.h"
#include "executavel/ConteinerCompactado.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tabulix {

inline constexpr uint8_t BYTE_SEPARADOR_PROGRAMA = 0x1A;
inline constexpr size_t TAMANHO_SEPARADOR_PROGRAMA = 3;
inline constexpr uint8_t BYTE_FINAL_PROGRAMA = 0xFF;

// What the executable carries besides its code words: the source line of
// every word and the source file of each part of the code.
struct FontesPrograma {
    LinhasCodigo linhas;
    std::vector<ArquivoCodigo> arquivos;
};

std::string textoCodigo(std::span<const int32_t> codigo, const FontesPrograma& fontes);

// What the bytes after the separator turned out to be.
enum class SituacaoPrograma {
    Encontrado,
    // The file does not begin with an ELF image.
    ImagemInvalida,
    // No separator after the image: a run-time program with nothing appended.
    SemPrograma,
    // The container does not decode (its message tells how).
    ConteinerInvalido,
    // The container decodes to something that is not a code text.
    CodigoInvalido,
    // The code words are whole, but the record after them is cut short or
    // holds a number out of its place.
    FontesInvalidas,
};

// The code words and the record of a code text: Encontrado, or why the text
// is not one (a count that the numbers do not match, a word that is not a
// 32-bit number, a record that does not describe the words).
SituacaoPrograma lerTextoCodigo(std::string_view texto, std::vector<int32_t>& codigo, FontesPrograma& fontes);

// What follows the run-time program's image: the separator, the container
// of the code text and the closing byte.
std::vector<uint8_t> programaAnexado(std::span<const int32_t> codigo, const FontesPrograma& fontes);

struct ProgramaEncontrado {
    SituacaoPrograma situacao = SituacaoPrograma::SemPrograma;
    conteiner::ResultadoDecodificacao decodificacao = conteiner::ResultadoDecodificacao::Sucesso;
    std::vector<int32_t> codigo;
    FontesPrograma fontes;
};

// The program appended to the executable file `arquivo` (all of its bytes).
ProgramaEncontrado extrairPrograma(std::span<const uint8_t> arquivo);

}  // namespace tabulix
