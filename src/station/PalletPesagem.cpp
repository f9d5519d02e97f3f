#include "PalletPesagem.h"

#include <QHash>
#include <cmath>

namespace PalletPesagem {

qint64 gramas(double kg)
{
    return std::llround(kg * 1000.0);
}

double kg(qint64 gramas)
{
    return double(gramas) / 1000.0;
}

QList<qint64> rateia(const QList<qint64> &pesos, qint64 total)
{
    qint64 soma = 0;
    for (qint64 p : pesos)
        soma += p;
    if (pesos.isEmpty() || soma <= 0)
        return {};
    QList<qint64> partes;
    qint64 repartido = 0;
    for (int i = 0; i + 1 < pesos.size(); ++i) {
        // total * peso / soma to the gram, half to even, without floating point.
        const __int128 produto = __int128(total) * pesos.at(i);
        qint64 parte = qint64(produto / soma);
        const qint64 resto = qint64(produto % soma);
        if (2 * resto > soma || (2 * resto == soma && (parte & 1)))
            ++parte;
        partes << parte;
        repartido += parte;
    }
    partes << total - repartido;
    return partes;
}

SelecaoAgrupada selecionaCaixas(const QList<CaixaAgrupada> &caixas, qint64 peso)
{
    SelecaoAgrupada s;
    for (const CaixaAgrupada &c : caixas) {
        if (c.peso == peso) {
            s.exata = true;
            s.ids << c.id;
            return s;
        }
    }
    // What is taken of each pallet so far: a pallet's boxes need not follow
    // one another in the list (it is ordered by production date first).
    QHash<qint64, qint64> tomadoDoPallet;
    qint64 tomado = 0;
    for (const CaixaAgrupada &c : caixas) {
        if (tomado >= peso)
            break;
        s.ids << c.id;
        tomado += c.peso;
        if (c.pallet > 0) {
            qint64 &doPallet = tomadoDoPallet[c.pallet];
            doPallet += c.peso;
            if (doPallet >= c.pesoPallet && !s.palletsCompletos.contains(c.pallet))
                s.palletsCompletos << c.pallet;
        }
    }
    return s;
}

} // namespace PalletPesagem
