#pragma once
// What the destination markets of a production order demand of a carcass
// piece before it is consumed: each sales order of the order goes to a
// slaughter destination (zorva_pec.destino_abate), and the piece must meet
// the strictest requirement of all of them: the slaughter date, the PH (and
// the PH after maturation), the hours of maturation in a chamber, no
// disqualification of the carcass or of its slaughter lot for the market, a
// provenance and a Chile classification the market accepts, and an age in
// months within the market's range.
//
// The rules work on a plain description of what the weighing screen knows
// about the label (Entrada) and on the shared connection; they answer with
// the refusal the screen shows (or none) and with the carcass they resolved
// from the box's quartering. The weighing screen's ValidaExigenciasDestino
// builds the input from its reading state and applies the answer.

#include "station/RecusaEtiqueta.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>

class Query;

class ExigenciasDestino
{
    Q_DECLARE_TR_FUNCTIONS(ExigenciasDestino)

public:
    struct Entrada
    {
        QVariant idOrdemProducao;    // the selected production order
        QString operacaoLote;        // OPERACAO of the station list's raw-material lot ("R": reprocessing)
        QVariant dataAbateLote;      // the slaughter date of that lot (Null when not informed)
        QString formaMovimentacao;   // movement form of the product ("S": no label control)
        // The box row of the label, when there is one.
        bool temCaixa = false;
        QVariant idLoteEntrada;
        QVariant idItemTabelaPcp;
        QVariant idItemRecepcaoProduto;
        QVariant idQuarteio;
        QString numeroCaixa;
        // The carcass of the label as the reading found it (0 = unknown).
        double idRegistroAbate = 0;
        double idCarcacaPesagem = 0;
        QString banda;               // "1"/"2" or "A"/"B"
        // Age range of the animal, in months.
        double minimoMesesCronologia = 0;
        double maximoMesesCronologia = 0;
        // The plant is qualified for the European market: stricter provenance,
        // PH and disqualification rules.
        bool habilitadoUE = false;
    };

    struct Resultado
    {
        RecusaEtiqueta recusa;
        // The carcass of the piece, resolved from the box's quartering when
        // the reading did not know it.
        double idRegistroAbate = 0;
        double idCarcacaPesagem = 0;
        bool aceita() const { return !recusa.recusada(); }
    };

    // registroAbate: the statement the carcass row is read into and left in
    // for the caller (the screen's Q_RegistroAbate, whose text must be
    // sqlRegistroAbate()); a private one when null.
    explicit ExigenciasDestino(Query *registroAbate = nullptr);
    ~ExigenciasDestino();
    ExigenciasDestino(const ExigenciasDestino &) = delete;
    ExigenciasDestino &operator=(const ExigenciasDestino &) = delete;

    Resultado valida(const Entrada &entrada);

    // "1" -> "A", "2" -> "B", anything else unchanged.
    static QString letraBanda(const QString &banda);

    // The strictest requirement of all the order's sales-order destinations,
    // one row (parameter ID_ORDEM_PRODUCAO).
    static QString sqlVerificaDestino();
    // The carcass of a label (parameters ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA,
    // BANDA): the slaughter record with its lot, day, age range and the
    // provenance that applies to the piece; at most one row.
    static QString sqlRegistroAbate();

    // Whether the production line checks the provenance of what it consumes.
    static bool validacaoProcedenciaAtiva(const QVariant &idLinhaProducao);
    // Whether the order accepts carcasses of that provenance.
    static bool procedenciaPermitida(const QVariant &idOrdemProducao, const QVariant &idDestinoAbate);
    // The refusal of a provenance the order does not accept.
    static QString mensagemProcedencia(const QString &siglaProcedencia, const QString &procedenciasPermitidas);
    static QString siglaDestinoAbate(const QVariant &idDestinoAbate);
    static QVariant dataAbateRegistro(const QVariant &idRegistroAbate);
    // The markets of the order for which the slaughter lot is disqualified
    // (empty: none).
    static QString desclassificacaoLoteAbate(const QVariant &idLoteAbate, const QVariant &idOrdemProducao);

private:
    RecusaEtiqueta verifica(const Entrada &entrada, Resultado &resultado);
    RecusaEtiqueta procedencia(const Entrada &entrada, const QString &letra);
    RecusaEtiqueta ph(const Entrada &entrada, double idRegistroAbate);
    RecusaEtiqueta desclassificacao(const Entrada &entrada, double idRegistroAbate, const QString &letra);

    std::unique_ptr<Query> m_destino;
    std::unique_ptr<Query> m_registroProprio;
    Query *m_registro;
};
