#pragma once
// Rules of a weighing's confirmation that need no widget: how a weight is
// split into pieces, the weight limits of a product, the movement date of a
// yield-controlled plant, the refusal log text, and the two database checks
// made before anything is recorded (the product was received for the
// order's reception; the product belongs to the raw-material lot's family).
// The weighing screen runs them and shows their refusals.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace ConfirmacaoPesagem {

// A weight rounded to the gram, half to even (3.3335 -> 3.334, 3.3325 -> 3.332).
double ArredondaGrama(double peso);

// The weight of each of qtd pieces sharing pesoTotal: every piece but the
// last weighs pesoTotal / qtd rounded to the gram; the last takes what is
// left, so the pieces always add up to pesoTotal. qtd below 1 counts as 1.
QList<double> PesosDasPecas(double pesoTotal, int qtd);

// Weight limits of a piece from the product's average weight and the
// company's percentages: minimo = limiteMinimo% of the average, maximo =
// the average plus limiteMaximo% of it.
struct LimitesPeso
{
    double minimo = 0;
    double maximo = 0;
    bool aceita(double pesoUnitario) const { return pesoUnitario >= minimo && pesoUnitario <= maximo; }
};
LimitesPeso CalculaLimites(double pesoMedio, double limiteMinimo, double limiteMaximo);

// The date a weighing is booked on. Under yield control a plant whose
// production day starts at horaInicioDia ("HH:MM") books what is weighed
// before that time (horaTransacao, "HH:MM") on the day before.
QDateTime DataMovimento(const QDateTime &servidor, bool rendimento, const QString &horaInicioDia,
                        const QString &horaTransacao);

// The text a refusal leaves in the weighing log (at most 250 characters).
QString MensagemLog(double idPesagem, double numero, double pesoUnitario, bool pesoInvalido);

// The product must have been received in a reception the order's table is
// bound to. Returns the refusal's text, empty when accepted. The reception
// ids are put into the session's IN list under key 3 on the way.
struct RecusaRecepcao
{
    bool recusado = false;
    QString titulo;
    QString texto;
};
RecusaRecepcao VerificaRecepcaoProduto(const QVariant &codigoProduto, const QVariant &idOrdemProducao,
                                       const QVariant &idTabelaPcp);

// The product (by its code) is a raw material of the family.
bool ProdutoDaFamilia(const QVariant &codigoProduto, const QVariant &idFamilia);

} // namespace ConfirmacaoPesagem
