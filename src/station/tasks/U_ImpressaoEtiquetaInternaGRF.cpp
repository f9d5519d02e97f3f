#include "U_ImpressaoEtiquetaInternaGRF.h"

#include "U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "U_PortaImpressao.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ArquivoPorta.h"
#include "labels/U_VisualizaEtiqueta.h"
#include "ui/framework/EventGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const int ChaveLayouts = 99;
const int ChavePacotes = 1;

QTableWidget *grade(QWidget *pai, const QString &nome, int colunas)
{
    auto *g = new QTableWidget(0, colunas, pai);
    g->setObjectName(nome);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    btnPorta = addToolButton(QStringLiteral("btnPorta"), QStyle::SP_DriveNetIcon);
    btnConfirmar = addToolButton(QStringLiteral("btnConfirmar"), QStyle::SP_ArrowRight);
    btnVisualizar = addToolButton(QStringLiteral("btnVisualizar"), QStyle::SP_FileDialogContentsView);

    Q_Grf = new Query(this);
    Q_Grf->setObjectName(QStringLiteral("Q_Grf"));
    Q_Grf->SQL() << QStringLiteral("SELECT 0 SELECIONADO, P.*") << QStringLiteral("  FROM ZORVA_PCP.PACOTE_GRF P")
                 << QStringLiteral(" ORDER BY P.ID_PACOTE_GRF");
    Q_Layout = new Query(this);
    Q_Layout->setObjectName(QStringLiteral("Q_Layout"));
    Q_Layout->SQL() << QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO")
                    << QStringLiteral("  FROM ZORVA_VEN.LAYOUT_EXP L")
                    << QStringLiteral(
                           " WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ZORVA.CLAUSULA_IN C WHERE C.CHAVE = 99)")
                    << QStringLiteral(" ORDER BY L.ID_LAYOUT_EXP");
    Q_ExpGRF = new Query(this);
    Q_ExpGRF->setObjectName(QStringLiteral("Q_ExpGRF"));
    Q_ExpGRF->SQL() << QStringLiteral("SELECT DISTINCT E.ID_PACOTE_GRF")
                    << QStringLiteral("  FROM ZORVA_VEN.LAYOUT_EXP_GRF E")
                    << QStringLiteral(
                           " WHERE E.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ZORVA.CLAUSULA_IN C WHERE C.CHAVE = 99)")
                    << QStringLiteral(" ORDER BY E.ID_PACOTE_GRF");
    Q_GrfItem = new Query(this);
    Q_GrfItem->setObjectName(QStringLiteral("Q_GrfItem"));
    Q_GrfItem->SQL()
        << QStringLiteral("SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, G.NOME_ARQUIVO, LPAD(' ', 254) STATUS,")
        << QStringLiteral("       P.DESCRICAO DESCRICAO_PACOTE") << QStringLiteral("  FROM ZORVA_PCP.ARQUIVOS_GRF G")
        << QStringLiteral("  JOIN ZORVA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF")
        << QStringLiteral(" WHERE G.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM ZORVA.CLAUSULA_IN C WHERE C.CHAVE = 1)")
        << QStringLiteral(" ORDER BY P.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF");

    auto *layout = new QVBoxLayout(body());
    PageControl1 = new QTabWidget(body());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *pacotes = new QWidget;
    pacotes->setObjectName(QStringLiteral("tsPacotes"));
    auto *lp = new QVBoxLayout(pacotes);
    grdGRF = grade(pacotes, QStringLiteral("grdGRF"), 3);
    lp->addWidget(grdGRF);
    auto *botoes = new QHBoxLayout;
    b_SelecionarTodos = new QPushButton(pacotes);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new QPushButton(pacotes);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new QPushButton(pacotes);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    botoes->addWidget(b_SelecionarTodos);
    botoes->addWidget(b_DesmarcarTodos);
    botoes->addWidget(b_InverterSelecao);
    botoes->addStretch();
    lp->addLayout(botoes);
    auto *layouts = new QWidget;
    layouts->setObjectName(QStringLiteral("tsLayouts"));
    auto *ll = new QVBoxLayout(layouts);
    grdLayout = grade(layouts, QStringLiteral("grdLayout"), 2);
    ll->addWidget(grdLayout);
    PageControl1->addTab(pacotes, QString());
    PageControl1->addTab(layouts, QString());
    layout->addWidget(PageControl1);

    connectGuarded(b_SelecionarTodos, &QPushButton::clicked, this,
                   &TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick);
    connectGuarded(b_DesmarcarTodos, &QPushButton::clicked, this,
                   &TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick);
    connectGuarded(b_InverterSelecao, &QPushButton::clicked, this,
                   &TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick);
    connectGuarded(btnPorta, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnPortaClick);
    connectGuarded(btnConfirmar, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick);
    connectGuarded(btnVisualizar, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnVisualizarClick);
    setCentred(true);
    resize(640, 460);
    TF_ImpressaoEtiquetaInternaGRF::retranslate();
}

TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF() = default;

void TF_ImpressaoEtiquetaInternaGRF::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnPorta->setText(tr("&Porta"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnVisualizar->setText(tr("&Visualizar"));
    PageControl1->setTabText(0, tr("Pacotes"));
    PageControl1->setTabText(1, tr("Layouts Utilizados"));
    grdGRF->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    grdLayout->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Grf->Open();
    Q_Layout->Open();
    btnConfirmar->setEnabled(!Q_Grf->IsEmpty());

    grdGRF->setRowCount(Q_Grf->RecordCount());
    for (int r = 0; r < Q_Grf->RecordCount(); ++r) {
        auto *sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sel->setCheckState(Qt::Unchecked);
        grdGRF->setItem(r, 0, sel);
        grdGRF->setItem(r, 1, new QTableWidgetItem(VariantParaTexto(Q_Grf->value(r, QStringLiteral("ID_PACOTE_GRF")))));
        grdGRF->setItem(r, 2, new QTableWidgetItem(Q_Grf->value(r, QStringLiteral("DESCRICAO")).toString()));
    }
    grdLayout->setRowCount(Q_Layout->RecordCount());
    for (int r = 0; r < Q_Layout->RecordCount(); ++r) {
        grdLayout->setItem(r, 0,
                           new QTableWidgetItem(VariantParaTexto(Q_Layout->value(r, QStringLiteral("ID_LAYOUT_EXP")))));
        grdLayout->setItem(r, 1, new QTableWidgetItem(Q_Layout->value(r, QStringLiteral("DESCRICAO")).toString()));
    }

    // Both lists are ordered by package: walk them together.
    Q_ExpGRF->Open();
    int r = 0;
    for (int e = 0; e < Q_ExpGRF->RecordCount() && r < Q_Grf->RecordCount();) {
        const double esperado = Q_ExpGRF->value(e, 0).toDouble();
        const double pacote = Q_Grf->value(r, QStringLiteral("ID_PACOTE_GRF")).toDouble();
        if (pacote == esperado) {
            setSelecionado(r, true);
            ++e;
            ++r;
        } else if (pacote < esperado) {
            ++r;
        } else {
            ++e;
        }
    }
    Q_ExpGRF->Close();
    grdGRF->resizeColumnsToContents();
    PageControl1->setCurrentIndex(0);
}

void TF_ImpressaoEtiquetaInternaGRF::FormClose(QCloseEvent *event)
{
    TF_Single_Form5::FormClose(event);
    LimpaClausulaIn(ChaveLayouts);
}

QList<QPair<double, bool>> TF_ImpressaoEtiquetaInternaGRF::selecao() const
{
    QList<QPair<double, bool>> lista;
    for (int r = 0; r < grdGRF->rowCount(); ++r)
        lista.append({Q_Grf->value(r, QStringLiteral("ID_PACOTE_GRF")).toDouble(),
                      grdGRF->item(r, 0)->checkState() == Qt::Checked});
    return lista;
}

void TF_ImpressaoEtiquetaInternaGRF::setSelecionado(int linha, bool selecionado)
{
    grdGRF->item(linha, 0)->setCheckState(selecionado ? Qt::Checked : Qt::Unchecked);
}

void TF_ImpressaoEtiquetaInternaGRF::marcaTodos(int modo)
{
    for (int r = 0; r < grdGRF->rowCount(); ++r) {
        const bool atual = grdGRF->item(r, 0)->checkState() == Qt::Checked;
        setSelecionado(r, modo == 1 || (modo == 2 && !atual));
    }
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick()
{
    marcaTodos(1);
}

void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick()
{
    marcaTodos(0);
}

void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick()
{
    marcaTodos(2);
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    TF_PortaImpressao porta(this);
    porta.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    LimpaClausulaIn(ChavePacotes);
    bool existe = false;
    const QString porta = LePortaGrafica(&existe);
    if (!existe) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    for (const auto &[pacote, selecionado] : selecao())
        if (selecionado)
            InsereClausulaIn(ChavePacotes, pacote);
    Q_GrfItem->Open();
    if (Q_GrfItem->IsEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    QList<TArquivoGRF> arquivos;
    for (int r = 0; r < Q_GrfItem->RecordCount(); ++r)
        arquivos.append({Q_GrfItem->value(r, QStringLiteral("SELECIONADO")).toInt() == 1,
                         Q_GrfItem->value(r, QStringLiteral("ID_ARQUIVOS_GRF")).toDouble(),
                         Q_GrfItem->value(r, QStringLiteral("NOME_ARQUIVO")).toString(),
                         Q_GrfItem->value(r, QStringLiteral("DESCRICAO_PACOTE")).toString(),
                         Q_GrfItem->value(r, QStringLiteral("STATUS")).toString()});
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(this);
    enviar.setArquivos(porta, arquivos);
    enviar.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::btnVisualizarClick()
{
    LimpaClausulaIn(ChavePacotes);
    bool algum = false;
    for (const auto &[pacote, selecionado] : selecao())
        if (selecionado) {
            InsereClausulaIn(ChavePacotes, pacote);
            algum = true;
        }
    if (!algum) {
        QMessageBox::warning(this, windowTitle(), tr("Selecione ao menos um pacote para visualizar!"));
        return;
    }
    Query arquivos(QString(Database::DefaultConnection),
                   QStringLiteral("SELECT G.NOME_ARQUIVO, G.ARQUIVO FROM ZORVA_PCP.ARQUIVOS_GRF G"
                                  " WHERE G.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM ZORVA.CLAUSULA_IN C WHERE C.CHAVE = 1)"
                                  " ORDER BY G.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF"));
    arquivos.Open();
    QList<QPair<QString, QByteArray>> lista;
    for (int r = 0; r < arquivos.RecordCount(); ++r)
        lista.append({arquivos.value(r, 0).toString(), arquivos.value(r, 1).toString().toUtf8()});
    TF_VisualizaEtiqueta tela(this);
    tela.Mostra(VisualizaGraficos(lista), lista.isEmpty() ? QStringList{tr("Os pacotes selecionados não têm "
                                                                            "arquivos.")}
                                                          : QStringList());
    tela.exec();
}
