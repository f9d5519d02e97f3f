#pragma once
// Rules of raw-material returns that need no screen: the padding of a typed
// short label, the texts of the weight check, and the two database calls
// that record a return (its new box and its row) and undo one, each whole or
// not at all.

#include <QString>
#include <QVariant>

namespace RetornoMateriaPrima {

// A label typed shorter than 16 characters whose length has no box-number
// layout (qtdDigitosLayout differs from its length) is a traceability code
// typed without its zeros: "R" (or its own leading "R"/"A") followed by the
// zeros that make it 16 characters. "PA" and codes of a known length stay.
QString CompletaCodigoDigitado(const QString &codigo, int qtdDigitosLayout);

// The refusal of a return that would take more from a box than the order
// weighed from it (pesoDesossa) over all its returns (soma).
QString MensagemPesoExcedido(double pesoDesossa, double soma);

struct RetornoGravado
{
    qint64 idEntradaDesossaRetorno = 0;
    qint64 idLoteEntrada = 0; // the new box
    QString numeroCaixa;     // its number
};

// Records a return of peso kg (pecas pieces, tara kg of tare) from the box
// idLoteEntradaLido that the order weighed. The database checks, under a
// lock of that box, that the order weighed it and that the returns never
// exceed what was weighed, and raises the operator's text otherwise.
RetornoGravado GravaRetorno(qint64 idOrdemProducao, qint64 idLoteEntradaLido, double peso, int pecas, double tara,
                            const QString &nomeTerminal);

// Deletes the return row and the box it created, refusing a box shipped,
// cancelled or weighed again, and a return that is not this order's.
void EstornaRetorno(int codigoEmpresa, qint64 idOrdemProducao, qint64 idEntradaDesossaRetorno, qint64 idLoteEntrada);

} // namespace RetornoMateriaPrima
