// The system clock, broken down in local time.
#include "vm/RelogioMaquina.h"

#include <ctime>

namespace tabulix {

// Reads the current time and breaks it into local calendar fields, turning std::tm's years since
// 1900 and its 0-based month into DataHoraLocal's full year and 1-based month.
DataHoraLocal RelogioSistema::agora() {
    const std::time_t instante = std::time(nullptr);
    std::tm local{};
    localtime_r(&instante, &local);
    DataHoraLocal dataHora;
    dataHora.ano = local.tm_year + 1900;
    dataHora.mes = local.tm_mon + 1;
    dataHora.dia = local.tm_mday;
    dataHora.diaSemana = local.tm_wday;
    dataHora.hora = local.tm_hour;
    dataHora.minuto = local.tm_min;
    dataHora.segundo = local.tm_sec;
    return dataHora;
}

}  // namespace tabulix
