#pragma once
// The statements a confirmed deboning weighing writes with (the weighing
// screen owns one TRegistrosPesagem; the confirmation binds and runs them
// inside its transaction):
//   Q_PrincipalGrava          one weighing row, its quartering and box, the
//                             consumption of its box (zorva_pec.grava_pesagem_desossa)
//   Q_PesagemCapote           the carcass-trim record of a weighing
//   Q_InsereLoteEntradaBackup / Q_InsereItemRecepcaoBackup
//                             regrouping of the boxes of a grouped-lot label
//                             (production table "OP" / reception "RP"); the
//                             working copy Q_InsereLoteEntrada gets the box
//                             ids in place of the marker "/* ClausulaIN */"
//   Q_NovaLoteEntrada         the box a regrouping made for the weighing
//   Q_GravaLog                a refusal written to the weighing log
//   Q_AtualizaOrdemProducao   the order's situation
// Every value is bound by name; nothing read from a label or typed by the
// operator becomes part of a statement's text.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

class Query;

class TRegistrosPesagem : public QObject
{
    Q_OBJECT
public:
    explicit TRegistrosPesagem(QObject *parent = nullptr);

    Query *Q_PrincipalGrava;
    Query *Q_PesagemCapote;
    Query *Q_InsereLoteEntradaBackup;
    Query *Q_InsereItemRecepcaoBackup;
    Query *Q_InsereLoteEntrada;
    Query *Q_NovaLoteEntrada;
    Query *Q_GravaLog;
    Query *Q_AtualizaOrdemProducao;

    // The named values of Q_PrincipalGrava, as the confirmation binds them.
    static const QStringList &ValoresGravacao();
    // Binds the given values (names without case; a name the block does not
    // know is a programming error and throws), every other value Null and
    // the switches PRODUTO_COMPOSTO, INSERE_QUARTEIO and
    // ATUALIZA_TARA_GANCHEIRA 0 unless given, and records one weighing row.
    // Returns the weighing number the row got.
    int GravaPesagem(const QVariantHash &valores);
    // Q_PesagemCapote for one weighing.
    void GravaCapote(double idPesagemDesossa);

    // Marker of the box list in the regrouping blocks.
    static const QString MarcadorClausulaIN;
    // The box ids as the list that replaces the marker (integers only).
    static QString ClausulaIN(const QList<double> &idsLoteEntrada);
    // Runs the regrouping of the listed boxes for tipo "RP" (reception) or
    // anything else ("OP", production table): the first new box gets idNovo
    // (a LOTE_ENTRADA id for "OP", a reception item id for "RP") and exactly
    // novoPeso; the rest of the weight stays in stock in a second box.
    void Reagrupa(const QString &tipo, double idNovo, double novoPeso, const QList<double> &idsLoteEntrada);
    // The box a regrouping made: its NUMERO_CAIXA and ID_LOTE_ENTRADA; false
    // when there is none.
    bool LocalizaNovaCaixa(const QString &tipo, double idNovo, QString &numeroCaixa, double &idLoteEntrada);

    // A refusal of the weighing screen written to the weighing log.
    void GravaLog(const QVariant &idPesagemDesossa, const QDateTime &data, const QString &usuario,
                  const QString &descricao, const QVariant &idOrdemProducao);
    // The order's situation ("P" while it is being weighed).
    void AtualizaSituacaoOrdem(double idOrdemProducao, const QString &situacao);
};
