#pragma once
// The accounting inconsistencies an online accounting failure recorded for
// this session, with a printed report (printer or PDF).

#include "C_Single_Form5.h"

class QLabel;
class QPainter;
class QPrinter;
class QTableView;
class Query;
class QueryModel;

// The printed list of inconsistencies. Its header labels are filled before
// each print.
class TRelatorioInconsistencia
{
public:
    QString pplbEmpresa;
    QString pplbPeriodo;

    // Prints the rows of dados; returns the number of pages.
    int Print(QPrinter *printer, Query *dados) const;

    // The columns printed: field, caption (translated) and share of the width.
    struct Coluna
    {
        QString campo;
        QString titulo;
        double largura;
    };
    static QList<Coluna> colunas();
};

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    Query *Q_Inconsistencia;
    QueryModel *DS_Inconsistencia;
    QTableView *DBGrid1;
    QLabel *lblTotal; // the count under the Empresa column
    QToolButton *B_Imprime;
    TRelatorioInconsistencia *Relatorio;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Chooses the printer (or a PDF file) and prints the report.
    virtual void B_ImprimeClick();
    // Fills the report's header and prints it on printer.
    int Imprime(QPrinter *printer);
    void RelatorioBeforePrint();

protected:
    void retranslate() override;

private:
    void configuraGrade();
};
