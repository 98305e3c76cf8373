// The compressed container that carries a program's code words inside a
// stand-alone executable.
//
//   offset 0      n, the length of the stored name with its zero byte
//   1             the stored name and its zero ("in.pas", n = 7, always)
//   1 + n         the token bits, 8 to a byte, most significant bit first
//   end - 2       the last, partial group of bits in its high bits, the rest
//                 zero (present also when it holds no bit)
//   end - 1       the number of valid bits (0 to 7) in the byte before it
//
// Tokens: a literal is a 0 bit and the byte's 8 bits; a match is a 1 bit, a
// 12-bit window slot and a 4-bit length, and copies `length` bytes from that
// slot on. The window holds the last 4096 bytes of output, the oldest in
// slot 0; a slot is a position in the window as it stands before the match's
// bytes join it, so a match never reaches into the bytes it produces.
//
// The encoder's choices (two leading literals, a 16-byte look-ahead, one
// linear pass over the window per token) decide the bytes produced and are
// kept exactly: the same input always gives the same container.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tabulix::conteiner {

inline constexpr std::string_view NOME_ARMAZENADO = "in.pas";

std::vector<uint8_t> codificar(std::span<const uint8_t> entrada);

enum class ResultadoDecodificacao {
    Sucesso,
    // The stored name is not plain text: the bytes are not a container.
    NaoEhConteiner,
    // The container ends inside its name, its last two bytes or a token.
    FluxoInterrompido,
    // A match reaches past the bytes the window holds.
    JanelaInconsistente,
};

// Decodes a whole container into `saida` (emptied first). On an error the
// bytes decoded before it are left in `saida`; nothing is read outside
// `conteiner`, whatever its bytes.
ResultadoDecodificacao decodificar(std::span<const uint8_t> conteiner, std::vector<uint8_t>& saida);

// The container's own message for a decoding error (empty on success).
std::string_view mensagemDecodificacao(ResultadoDecodificacao resultado);

}  // namespace tabulix::conteiner
