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
// sign). The run-time program finds the separator only after the end of its
// own ELF image, since the image itself may hold such bytes.
#pragma once

#include "executavel/ConteinerCompactado.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tabulix {

inline constexpr uint8_t BYTE_SEPARADOR_PROGRAMA = 0x1A;
inline constexpr size_t TAMANHO_SEPARADOR_PROGRAMA = 3;
inline constexpr uint8_t BYTE_FINAL_PROGRAMA = 0xFF;

std::string textoCodigo(std::span<const int32_t> codigo);
// The code words of a code text; false when the text is not one (a count
// that the numbers do not match, a word that is not a 32-bit number).
bool lerTextoCodigo(std::string_view texto, std::vector<int32_t>& codigo);

// What follows the run-time program's image: the separator, the container
// of the code text and the closing byte.
std::vector<uint8_t> programaAnexado(std::span<const int32_t> codigo);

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
};

struct ProgramaEncontrado {
    SituacaoPrograma situacao = SituacaoPrograma::SemPrograma;
    conteiner::ResultadoDecodificacao decodificacao = conteiner::ResultadoDecodificacao::Sucesso;
    std::vector<int32_t> codigo;
};

// The program appended to the executable file `arquivo` (all of its bytes).
ProgramaEncontrado extrairPrograma(std::span<const uint8_t> arquivo);

}  // namespace tabulix
