#pragma once
// The label worker's rendering of one production-box label with a layout:
// a text layout becomes a work file sent to the printer port or the spooler
// (or, with unicode fields, one text sent to the port); a ZPL layout is
// printed through the label parameter list (U_EtiquetaZPL). Runs on the caller's thread with statements on
// the connection it is given; talks to the operator only through mensagem.

#include "U_EtiquetaZPL.h"
#include "U_Impressora.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// What the renderer takes from the worker's label record.
struct TEtiquetaLayout
{
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    QString sqlFixaImpressao;       // data query replacing the layout's own
    QString portaImpressora;
    bool usaSpoolImpressora = false;

    QVariant idLoteEntrada;
    QString numeroCaixa;
    QVariant idIdioma;
    QDateTime dataImpressa;
    QDateTime dataProducao;
    QDateTime dataValidade;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    double numeroLote = 0;
    int qtdPC = 0;
    QString codigoProduto;
    double taraCaixa = 0;
    double taraEmbalagem = 0;
    double sequencialProduto = 0;
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    QVariant codigoCliente;
    QString codigoFabricaCodBar;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idCarcacaPesagem;
    QString cracha;
    QVariant dataAbate;
    QVariant idPallet;
    QVariant idGancheira;
    int banda = 0;
    QString rastreabilidade;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    // Internal labels: their count and bar code are parameters of ZPL layouts.
    bool etiquetaInterna = false;
    int quantidadeEtiquetasInternas = 0;
    QString codigoBarrasEtiquetaInterna;
    // Extra layout parameters (name, value), declared after all the others.
    QList<QPair<QString, QString>> parametrosAdicionais;
};

class TImpressaoLayout
{
public:
    // conexao: the worker's connection name (dataBaseNameThread).
    explicit TImpressaoLayout(const QString &conexao);

    TEtiquetaLayout etiqueta;
    // The worker's synchronised message.
    MensagemImpressao mensagem;
    // Clock of the work-file name suffix.
    std::function<QDateTime()> relogio;
    // Folder of the work files ("" = the temporary folder's ZORVA/).
    QString pastaTrabalho;
    // A preview renders without counting a use of the layout.
    bool registraUso = true;

    // Renders and prints the label with the main or the secondary layout;
    // true when it was printed (with secundario and no secondary layout:
    // nothing to do, true).
    bool ImprimirLayout(bool secundario);

    QString conexao() const { return m_conexao; }
    bool etiquetaImpressa = false;
    // Unicode printing for the current label (some 'U' field).
    bool Impressaodll = false;
    // The layout did not exist: the worker cancels its whole run.
    bool cancelado = false;

    // The work folder, created when missing, and the name of the work file
    // for box numeroCaixa (raises "Operation aborted" when the base name and
    // the eleven names with a time suffix formed after it all exist).
    QString PastaTrabalho() const;
    QString ArquivoTrabalho(const QString &numeroCaixa) const;

private:
    bool imprimeTexto(double idLayout, const QVariantHash &layout);
    bool imprimeZPL(double idLayout, const QString &sqlLayout);
    void vinculaParametros(class Query &q);
    void avisa(const QString &texto, int tamanho);

    QString m_conexao;
    // The MAQUINA parameter, looked up on first use.
    TConsultasEtiqueta m_consultas;
};
