// Files and paths of the compiler and of its neighbours: whether a file
// exists, reading a whole text file, the folder and the base name of a path,
// finding a file by name without regard to case, the executable's own folder
// and a file's modification time.
//
// Paths are UTF-8 bytes as the file system gives them; nothing here converts
// them through a code page or changes their case. Both '/' and '\' count as
// folder separators when a path is taken apart; paths built here use '/'.
#pragma once

#include <cstdint>
#include <string>

namespace tabulix {

// The path names something on disk (a folder counts too).
bool arquivoExiste(const std::string& caminho);

// The whole file as bytes, with each carriage return + line feed pair read as
// one line feed; no code-page conversion. Empty when the file cannot be read.
std::string lerArquivoTexto(const std::string& caminho);

// The folder part of a path: the text before its last '/' or '\', without
// the separators that end it; empty for a path without a separator or whose
// only separators begin it.
std::string diretorioDoCaminho(const std::string& caminho);

// The file name of a path (after its last '/' or '\') without its last 4
// characters (the ".pas"); a path without a separator is returned whole.
std::string nomeSemExtensao(const std::string& caminho);

// `pasta` + '/' + `nome`; just `nome` for an empty folder (the current one).
std::string juntarCaminho(const std::string& pasta, const std::string& nome);

// The regular file of folder `pasta` (empty: the current folder) whose name
// equals `nomeArquivo` without regard to the case of ASCII letters, as
// juntarCaminho(pasta, name as the folder listing writes it); empty when
// there is none. Of several such files the one spelled exactly as asked
// wins, else the first in byte order, so the choice never depends on the
// order of the listing.
std::string localizarArquivoIgnorandoCaixa(const std::string& pasta, const std::string& nomeArquivo);

// The folder of the running executable (from /proc/self/exe); empty when the
// system does not tell.
std::string diretorioDoExecutavel();

// The file's modification time in seconds since 1970, or -1 when the file
// does not exist.
int32_t dataModificacaoArquivo(const std::string& caminho);

}  // namespace tabulix
