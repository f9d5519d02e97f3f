#pragma once
// The data and the bands of the station's weighing report: the deboning
// weighings of one production order, in full (every weight listed, with
// subtotals per carcass quality, product, species and order) or as totals
// per quality, product and species. The screen that prints it is
// TF_PesagemDesossaImpressao; this class needs no widget.

#include "ui/framework/RelatorioBandas.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QVariant>

class Query;

class RelatorioPesagemDesossa : public QObject
{
    Q_OBJECT
public:
    enum Tipo { Analitico = 0, Sintetico = 1 };

    // What is reported: the order of a company on a deboning date, with the
    // figures broken down by carcass quality or not.
    struct Parametros
    {
        QVariant codigoEmpresa;
        QVariant ordemProducao;
        QDate dataDesossa;
        bool quebraQualidade = true;
    };

    explicit RelatorioPesagemDesossa(QObject *parent = nullptr);
    ~RelatorioPesagemDesossa() override;

    Query *Q_Relatorio;          // analytic rows
    Query *Q_RelatorioSintetico; // summary rows
    Query *Q_Peso;               // the weights of an analytic row
    Query *Q_SomaProduto;
    Query *Q_SomaEspecie;
    Query *Q_SomaTotal;

    // The counters of the analytic row being printed.
    double SubTotalPeso = 0;
    double SubTotalPeca = 0;

    // The header's logo: the session company's, read the first time a
    // report is built.
    QImage Logotipo;
    bool LogotipoLido = false;

    // Opens the report query of the type for the parameters; false when it
    // has no rows (nothing to print).
    bool Abre(Tipo tipo, const Parametros &parametros);
    // Closes both report queries.
    void Fecha();
    // The report of the rows of the open query.
    RelatorioBandas Monta(Tipo tipo);

    // The text of an analytic row's weights: each one as " 1,234.500 -"
    // (the last blank a no-break space), the counters of the row set.
    QString PesosDaLinha();

private:
    void cabecalho(RelatorioBandas &r, const Query &q, const QString &titulo);
    void analitico(RelatorioBandas &r);
    void sintetico(RelatorioBandas &r);
    void parametrosAuxiliares(Query *q);
    // The group headers of the current row: species in a frame, product.
    static BandaRelatorio cabecalhoEspecie(const Query &q);
    static BandaRelatorio cabecalhoProduto(const Query &q);

    Parametros m_parametros;
};
