// The plain text mode, for a standard input or output that is not a
// terminal (pipes, files, the test fixtures): the program's text only,
// converted from code page 850 to UTF-8, without escape sequences, with LF
// line ends (the console's CR LF becomes LF; a carriage return alone stays)
// and a tab as its byte;
// output is buffered and written in large pieces. When the output is still a
// terminal (only the input is redirected), control characters other than
// bell, backspace, tab, line feed and carriage return show as the console's
// font shows them, so that program text never drives the terminal. Input is read line by line
// without echo, converted from UTF-8 to 850 (CR LF ends a line like LF).
// Dropping pending input drops only the rest of a line already partly read;
// the end of the input is told to the console (FIM_ENTRADA). The console's screen
// is still kept (whereX, whereY and the rest answer as usual); it is only
// not shown.
#pragma once

#include "vm/console/FrenteConsole.h"

#include <string>

namespace tabulix {

class FrenteTexto final : public FrenteConsole {
public:
    FrenteTexto(int descritorEntrada, int descritorSaida);
    ~FrenteTexto() override;
    FrenteTexto(const FrenteTexto&) = delete;
    FrenteTexto& operator=(const FrenteTexto&) = delete;

    DimensoesConsole dimensoes() override { return dimensoesPadrao(); }
    void conectar(TelaConsole&) override {}
    void desconectar() override;
    void textoEscrito(std::string_view texto) override;
    void descarregar() override;
    EntradaConsole entrada() const override { return EntradaConsole::LINHAS; }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>&, Bloqueio) override { return ResultadoEspera::FIM_ENTRADA; }
    void descartarTeclasRecebidas() override {}
    ResultadoEspera lerLinha(std::string& pedaco, bool& linhaCompleta) override;
    bool entradaDisponivel() override;
    void descartarRestoLinha() override { descartandoLinha = true; }
    ResultadoEspera esperar(int32_t milissegundos) override;

    // Output is written when this much is waiting.
    static constexpr size_t LIMITE_SAIDA = 64 * 1024;
    static constexpr size_t BLOCO_LEITURA = 64 * 1024;

private:
    // Reads more input; false at its end.
    ResultadoEspera lerMais();

    int entradaFd;
    int saidaFd;
    bool saidaEhTerminal;
    std::string saidaPendente;
    bool retornoPendente = false;  // a carriage return waits to see whether a line feed follows
    std::string bufferEntrada;
    size_t posicaoEntrada = 0;
    bool entradaTerminada = false;
    bool descartandoLinha = false;
};

}  // namespace tabulix
