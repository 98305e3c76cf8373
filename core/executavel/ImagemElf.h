// The size of the ELF image at the start of a file: where the bytes the
// image itself describes end and anything appended after it begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tabulix {

// The end of the farthest of the ELF header, the program and section header
// tables, every segment's file bytes and every section's file bytes (those
// that occupy the file). Nothing when `arquivo` does not begin with a whole,
// consistent ELF image (32- or 64-bit, either byte order): a header or table
// that reaches past the file, an entry size too small to hold its fields.
std::optional<size_t> tamanhoImagemElf(std::span<const uint8_t> arquivo);

}  // namespace tabulix
