#pragma once
// The arithmetic of weighing a pallet or a grouped lot as a whole, apart from
// the screen: weights are kept in grams (whole numbers), so that shares add up
// to the weighed weight exactly and "the same weight" means the same to the
// gram.
//
//  - A hanging-line pallet weighed on the scale: the net weight is shared
//    among its boxes in proportion to their stored weights, each share
//    rounded to the gram (half to even), the last box taking what is left.
//  - A grouped lot weighed on the scale: a box of exactly the weighed weight
//    is taken by itself; otherwise boxes are taken in list order until their
//    weights reach the weighed one, and the pallets all of whose listed boxes
//    were taken are complete (to be taken apart).

#include <QList>
#include <QtGlobal>

namespace PalletPesagem {

// Kilograms with three decimals as grams, and back.
qint64 gramas(double kg);
double kg(qint64 gramas);

// The shares of `total` (grams) for boxes of the given stored weights
// (grams), in their order. Empty when there is no box or the boxes weigh
// nothing together (there is nothing to share in proportion to).
QList<qint64> rateia(const QList<qint64> &pesos, qint64 total);

struct CaixaAgrupada
{
    qint64 id = 0;           // the box (LOTE_ENTRADA)
    qint64 peso = 0;         // grams
    qint64 pallet = 0;       // its pallet (or reception); 0: none
    qint64 pesoPallet = 0;   // grams of the listed boxes of that pallet
};

struct SelecaoAgrupada
{
    // One box of exactly the weighed weight, taken by itself.
    bool exata = false;
    // The boxes taken, in list order.
    QList<qint64> ids;
    // The pallets whose listed boxes were all taken, in the order they were
    // completed.
    QList<qint64> palletsCompletos;
};

// The boxes a weighing of `peso` grams takes from the list. The weight must
// be positive and at most the list's total (the caller refuses the rest).
SelecaoAgrupada selecionaCaixas(const QList<CaixaAgrupada> &caixas, qint64 peso);

} // namespace PalletPesagem
