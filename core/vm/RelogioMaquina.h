// What the machine asks of the clock: the local date and time for getDate
// and getTime. Tests put a fixed clock in its place.
#pragma once

#include <cstdint>

namespace tabulix {

struct DataHoraLocal {
    int32_t ano = 0;        // the full year, such as 2025
    int32_t mes = 0;        // 1 to 12
    int32_t dia = 0;        // 1 to 31
    int32_t diaSemana = 0;  // 0 (Sunday) to 6 (Saturday)
    int32_t hora = 0;       // 0 to 23
    int32_t minuto = 0;     // 0 to 59
    int32_t segundo = 0;    // 0 to 59
};

class RelogioMaquina {
public:
    virtual ~RelogioMaquina() = default;
    virtual DataHoraLocal agora() = 0;
};

// The system clock in the local time zone.
class RelogioSistema final : public RelogioMaquina {
public:
    DataHoraLocal agora() override;
};

}  // namespace tabulix
