#pragma once
// The module's life: what happens when the host loads it, synchronises its
// session, opens the station and lets it go.

#include <QDateTime>
#include <functional>

namespace Modulo {

// Creates the module-wide objects (runs once, when the library is loaded;
// later calls do nothing until LibExit).
void carregar();
bool carregado();

void DBSync(void *reservado1, void *handle, void *reservado2);
void Ex_F_PesagemDesossa(void *reservado, bool modal);
void LibExit();

// The workstation clock the modal opening compares with the server's.
// Replaceable for tests.
void setRelogioLocal(std::function<QDateTime()> relogio);

// Greatest difference between the server and workstation clocks, in days.
constexpr double ToleranciaRelogio = 0.125;
// Whether the clocks differ by more than the tolerance.
bool relogiosDivergem(const QDateTime &servidor, const QDateTime &local);

} // namespace Modulo
