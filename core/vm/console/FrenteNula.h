// The front end of a machine that was given no console: the screen model
// is kept (whereX and the rest answer as usual) but shown nowhere, output is
// dropped, delays do not wait, and there is no input, so a read ends the run
// as an interruption at once and a program polling keyPressed goes on to
// read and stop.
#pragma once

#include "vm/EstadoExecucao.h"
#include "vm/console/FrenteConsole.h"

namespace tabulix {

class FrenteNula final : public FrenteConsole {
public:
    DimensoesConsole dimensoes() override { return dimensoesPadrao(); }
    void conectar(TelaConsole&) override {}
    void desconectar() override {}
    void textoEscrito(std::string_view) override {}
    void descarregar() override {}
    EntradaConsole entrada() const override { return EntradaConsole::LINHAS; }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>&, Bloqueio) override { return ResultadoEspera::FIM_ENTRADA; }
    void descartarTeclasRecebidas() override {}
    ResultadoEspera lerLinha(std::string&, bool&) override { return ResultadoEspera::FIM_ENTRADA; }
    bool entradaDisponivel() override { return true; }
    void descartarRestoLinha() override {}
    ResultadoEspera esperar(int32_t) override {
        return interrupcaoPedida() ? ResultadoEspera::INTERROMPIDA : ResultadoEspera::PRONTO;
    }
};

}  // namespace tabulix
