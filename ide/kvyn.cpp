// kvyn: the desktop IDE of Tabulix.
//
//   kvyn [ARQUIVO.pas]
//
// The whole command line is one path, the file opened at start. Setting
// KVYN_SEM_ESPERA in the environment starts without the splash's two-second
// wait.
#include "ide/InicioIDE.h"
#include "janela_grafica/ServidorX11.h"

#include <QApplication>

int main(int argc, char** argv) {
    tabulix::executaServidorGraficoSeSolicitado(argc, argv);
    tabulix::adotarLocalidadeBrasileira();
    QApplication aplicacao(argc, argv);
    tabulix::OpcoesInicio opcoes;
    if (qEnvironmentVariableIsSet("KVYN_SEM_ESPERA")) opcoes.intervaloApresentacaoMs = 0;
    tabulix::IDE ide(opcoes);
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    if (ide.iniciar(argumentos) == tabulix::IDE::Inicio::USO) return 0;
    QApplication::exec();
    return 0;
}
