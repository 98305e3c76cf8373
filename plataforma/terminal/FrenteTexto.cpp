// The plain text mode (see FrenteTexto.h).
#include "terminal/FrenteTexto.h"

#include "comum/PaginasCodigo.h"
#include "comum/TextoUtf8.h"
#include "terminal/SistemaConsole.h"

#include <cerrno>

#include <unistd.h>

namespace tabulix {

namespace {

// The controls a terminal may receive as they are: bell, backspace, tab,
// line feed, carriage return.
bool controleInofensivo(uint8_t c) { return c >= '\a' && c <= '\r' && c != '\v' && c != '\f'; }

// A byte of the form 10xxxxxx, which only continues a UTF-8 character and never starts one.
bool ehContinuacaoUtf8(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// The longest prefix of `texto` up to `limite` bytes that does not cut a
// UTF-8 character in two.
size_t fronteiraUtf8(std::string_view texto, size_t limite) {
    size_t fim = limite;
    // Steps back over at most three continuation bytes, the most a four-byte character has after
    // its lead, while fim stays above 1. With a three-byte character at bytes 8 to 10 and limite
    // 10, fim goes from 10 to 8, and the cut falls before that character. The caller passes a text
    // longer than limite, so texto[limite] exists.
    for (int recuos = 0; recuos < 3 && fim > 1 && ehContinuacaoUtf8(texto[fim]); ++recuos) --fim;
    // A continuation byte still there after three steps is not valid UTF-8, so the cut stays at
    // limite.
    return ehContinuacaoUtf8(texto[fim]) ? limite : fim;
}

}  // namespace

FrenteTexto::FrenteTexto(int descritorEntrada, int descritorSaida)
    : entradaFd(descritorEntrada), saidaFd(descritorSaida), saidaEhTerminal(isatty(descritorSaida) != 0) {
    // This runs once per process however many front ends are made. Ctrl+C and the session's end
    // then stop the waits in lerMais and esperar.
    sistema::instalarSinaisInterrupcao();
}

FrenteTexto::~FrenteTexto() { desconectar(); }

void FrenteTexto::desconectar() {
    // No line feed can follow any more, so a held carriage return is written as it is before the
    // final flush.
    if (retornoPendente) saidaPendente.push_back('\r');
    retornoPendente = false;
    descarregar();
}

// Each byte is code page 850. ASCII passes unchanged and higher bytes become UTF-8. A CR waits in
// retornoPendente for the next byte, even across calls: CR LF gives one LF, and CR followed by
// another byte gives the CR and then that byte.
void FrenteTexto::textoEscrito(std::string_view texto) {
    for (const char c : texto) {
        if (retornoPendente) {
            retornoPendente = false;
            if (c == '\n') {
                saidaPendente.push_back('\n');
                continue;
            }
            saidaPendente.push_back('\r');
        }
        if (c == '\r') {
            retornoPendente = true;
            continue;
        }
        const auto byte = static_cast<uint8_t>(c);
        // Only when the output is a terminal do bytes below 0x20 and 0x7F, apart from the five in
        // controleInofensivo, become the font's glyph. To a pipe or file they go raw.
        if (saidaEhTerminal && (byte < ' ' || byte == 0x7F) && !controleInofensivo(byte))
            saidaPendente += glifoConsole(byte);
        else if (byte < 0x80)
            saidaPendente.push_back(c);
        else
            saidaPendente += utf8De850(byte);
    }
    // Smaller amounts wait for descarregar, esperar or desconectar, so many small writes become
    // one system call.
    if (saidaPendente.size() >= LIMITE_SAIDA) descarregar();
}

// Output that cannot be written (a closed pipe) is dropped.
void FrenteTexto::descarregar() {
    if (saidaPendente.empty()) return;
    // The result is ignored and the buffer is emptied either way, so a failing descriptor never
    // makes text pile up.
    sistema::escreverTudo(saidaFd, saidaPendente);
    saidaPendente.clear();
}

ResultadoEspera FrenteTexto::lerMais() {
    if (sistema::esperarLeitura(entradaFd, -1) == sistema::Prontidao::INTERROMPIDO)
        return ResultadoEspera::INTERROMPIDA;
    // The consumed part is cut off once it is at least half the buffer. With 100 bytes held and
    // posicaoEntrada 60, 40 bytes remain and the position becomes 0.
    if (posicaoEntrada > 0 && posicaoEntrada * 2 >= bufferEntrada.size()) {
        bufferEntrada.erase(0, posicaoEntrada);
        posicaoEntrada = 0;
    }
    const size_t antes = bufferEntrada.size();
    bufferEntrada.resize(antes + BLOCO_LEITURA);
    const ssize_t lidos = read(entradaFd, bufferEntrada.data() + antes, BLOCO_LEITURA);
    // The buffer shrinks back to what actually arrived, so the unused tail never counts as input.
    bufferEntrada.resize(antes + static_cast<size_t>(lidos > 0 ? lidos : 0));
    // End of file or a real error sets entradaTerminada. EINTR and EAGAIN add nothing but still
    // return PRONTO, and lerLinha's loop just looks again.
    if (lidos == 0 || (lidos < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
        entradaTerminada = true;
    return ResultadoEspera::PRONTO;
}

ResultadoEspera FrenteTexto::lerLinha(std::string& pedaco, bool& linhaCompleta) {
    for (;;) {
        std::string_view disponivel = std::string_view(bufferEntrada).substr(posicaoEntrada);
        // After descartarRestoLinha, bytes up to and including the next LF are skipped. With no LF
        // yet, everything buffered is consumed and more is read. At the end of input the flag
        // clears and the rest is dropped.
        if (descartandoLinha) {
            const size_t fim = disponivel.find('\n');
            if (fim == std::string_view::npos && !entradaTerminada) {
                posicaoEntrada = bufferEntrada.size();
                if (const ResultadoEspera r = lerMais(); r != ResultadoEspera::PRONTO) return r;
                continue;
            }
            descartandoLinha = false;
            posicaoEntrada = fim == std::string_view::npos ? bufferEntrada.size() : posicaoEntrada + fim + 1;
            continue;
        }
        const size_t fim = disponivel.find('\n');
        size_t tamanho;
        // An LF within the first MAXIMO_PEDACO_LINHA bytes ends a complete line. A longer line is
        // cut into an incomplete piece once more than that is buffered, and later calls return the
        // rest.
        if (fim != std::string_view::npos && fim < MAXIMO_PEDACO_LINHA) {
            tamanho = fim + 1;
            linhaCompleta = true;
        } else if (disponivel.size() > MAXIMO_PEDACO_LINHA) {
            tamanho = fronteiraUtf8(disponivel, MAXIMO_PEDACO_LINHA);
            linhaCompleta = false;
        } else if (entradaTerminada) {
            if (disponivel.empty()) return ResultadoEspera::FIM_ENTRADA;
            tamanho = disponivel.size();  // the last line, without its line feed
            linhaCompleta = true;
        } else {
            if (const ResultadoEspera r = lerMais(); r != ResultadoEspera::PRONTO) return r;
            continue;
        }
        std::string_view linha = disponivel.substr(0, tamanho);
        posicaoEntrada += tamanho;
        // The LF, and then a CR before it, are stripped only from complete lines. A single LF is
        // appended after conversion, which marks the line's end for the caller.
        if (linhaCompleta) {
            if (linha.ends_with('\n')) linha.remove_suffix(1);
            if (linha.ends_with('\r')) linha.remove_suffix(1);
        }
        pedaco = utf8Para850(linha);
        if (linhaCompleta) pedaco.push_back('\n');
        return ResultadoEspera::PRONTO;
    }
}

// Buffered bytes count here even when they are only part of a line, so a following lerLinha may
// still block.
bool FrenteTexto::entradaDisponivel() {
    return posicaoEntrada < bufferEntrada.size() || entradaTerminada ||
           sistema::esperarLeitura(entradaFd, 0) == sistema::Prontidao::PRONTO;
}

ResultadoEspera FrenteTexto::esperar(int32_t milissegundos) {
    // The pending text is flushed first, so it shows during the pause.
    descarregar();
    return sistema::dormir(milissegundos) ? ResultadoEspera::PRONTO : ResultadoEspera::INTERROMPIDA;
}

}  // namespace tabulix
