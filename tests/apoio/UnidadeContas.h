// A unit that the stepping tests (the machine's and the IDE's) share: a
// public variable, a procedure with a local, a private variable and an
// initialisation part. The tests name its lines by number.
#pragma once

namespace tabulix::teste {

inline constexpr const char* UNIDADE_CONTAS = R"(unit Contas;
interface
var total: integer;
procedure soma(n: integer);
implementation
var chamadas: integer;
procedure soma(n: integer);
var dobro: integer;
begin
  dobro := n * 2;
  total := total + dobro;
  chamadas := chamadas + 1
end;
begin
  total := 0
end.
)";

}  // namespace tabulix::teste
