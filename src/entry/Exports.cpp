// The three entry points the host calls. Everything else in the library is
// hidden (see the version script).
#include "Modulo.h"

#define ZORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Runs when the host loads the library.
struct LoadStep
{
    LoadStep() { Modulo::carregar(); }
} loadStep;
} // namespace

ZORVA_EXPORT void DBSync(void *reserved1, void *handle, void *reserved2)
{
    Modulo::DBSync(reserved1, handle, reserved2);
}

ZORVA_EXPORT void Ex_F_PesagemDesossa(void *reserved, bool modal)
{
    Modulo::Ex_F_PesagemDesossa(reserved, modal);
}

ZORVA_EXPORT void LibExit()
{
    Modulo::LibExit();
}
