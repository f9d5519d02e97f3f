#include "U_PesagemDesossaLeituraEtiqueta.h"

#include "station/ControlesPesagem.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/U_Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Counts as the screen shows them: three digits.
QString tres(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QLabel *rotulo(QWidget *pai, const QString &nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

const QStringList &TF_PesagemDesossaLeituraEtiqueta::Colunas()
{
    static const QStringList colunas{
        QStringLiteral("ID_REGISTRO_ABATE"),  QStringLiteral("ID_ETIQUETA"),        QStringLiteral("ID_ESPECIE"),
        QStringLiteral("ID_TIPIFICACAO"),     QStringLiteral("ID_QUALIDADE"),       QStringLiteral("CODBAR_ETIQUETA"),
        QStringLiteral("BANDA"),              QStringLiteral("TIPO_PECA"),          QStringLiteral("ID_CARCACA_PESAGEM"),
        QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
        QStringLiteral("ID_ORDEM_PRODUCAO")};
    return colunas;
}

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    // On top of the weighing screen, without window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(body());

    Panel_Etiqueta = new QFrame(body());
    Panel_Etiqueta->setObjectName(QStringLiteral("Panel_Etiqueta"));
    auto *etiqueta = new QHBoxLayout(Panel_Etiqueta);
    lblEtiquetaManual = rotulo(Panel_Etiqueta, QStringLiteral("lblEtiquetaManual"));
    edtCodBarManual = new QLineEdit(Panel_Etiqueta);
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    edtCodBarManual->setMaxLength(40);
    edtCodBarManual->setEnabled(false);
    // Labels are upper case, whatever the keyboard sends.
    connect(edtCodBarManual, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const int cursor = edtCodBarManual->cursorPosition();
        edtCodBarManual->setText(texto.toUpper());
        edtCodBarManual->setCursorPosition(cursor);
    });
    // Leaving the field hands its label over (another window or a pop-up,
    // such as the refusal message, taking the focus does not leave it).
    edtCodBarManual->installEventFilter(new TFiltroEventos(
        [this](QObject *, QEvent *event) {
            if (event->type() == QEvent::FocusOut && isVisible()) {
                const auto motivo = static_cast<QFocusEvent *>(event)->reason();
                if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                    guardEvent([this] { edtCodBarManualExit(); });
            }
            return false;
        },
        this));
    cbCodBarManual = new QCheckBox(Panel_Etiqueta);
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    connectGuarded(cbCodBarManual, &QCheckBox::clicked, this, &TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick);
    etiqueta->addWidget(lblEtiquetaManual);
    etiqueta->addWidget(edtCodBarManual, 1);
    etiqueta->addWidget(cbCodBarManual);
    layout->addWidget(Panel_Etiqueta);

    qEtq = new QStandardItemModel(0, Colunas().size(), this);
    qEtq->setObjectName(QStringLiteral("qEtq"));
    grdEtq = new QTableView(body());
    grdEtq->setObjectName(QStringLiteral("grdEtq"));
    grdEtq->setModel(qEtq);
    grdEtq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEtq->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEtq->verticalHeader()->hide();
    for (int c = 0; c < Colunas().size(); ++c) {
        const QString &nome = Colunas().at(c);
        grdEtq->setColumnHidden(c, nome != QLatin1String("ID_ETIQUETA") && nome != QLatin1String("CODBAR_ETIQUETA"));
    }
    // "Ordem" first, then the code.
    grdEtq->horizontalHeader()->moveSection(Colunas().indexOf(QStringLiteral("ID_ETIQUETA")), 0);
    grdEtq->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grdEtq, 1);

    pnlResumo = new QFrame(body());
    pnlResumo->setObjectName(QStringLiteral("pnlResumo"));
    auto *resumo = new QHBoxLayout(pnlResumo);
    QFont grande = font();
    grande.setPointSize(grande.pointSize() * 2);
    grande.setBold(true);
    auto contador = [&](QLabel *&titulo, const QString &nomeTitulo, QLabel *&valor, const QString &nome) {
        auto *coluna = new QVBoxLayout;
        titulo = rotulo(pnlResumo, nomeTitulo);
        valor = rotulo(pnlResumo, nome);
        valor->setFont(grande);
        valor->setText(tres(0));
        titulo->setAlignment(Qt::AlignCenter);
        valor->setAlignment(Qt::AlignCenter);
        coluna->addWidget(titulo);
        coluna->addWidget(valor);
        resumo->addLayout(coluna);
    };
    contador(lblTituloGancheira, QStringLiteral("lblTituloGancheira"), lblGancheira, QStringLiteral("lblGancheira"));
    contador(lblTituloLidas, QStringLiteral("lblTituloLidas"), lblLidas, QStringLiteral("lblLidas"));
    contador(lblTituloRestantes, QStringLiteral("lblTituloRestantes"), lblRestantes, QStringLiteral("lblRestantes"));
    layout->addWidget(pnlResumo);

    setCentred(true);
    resize(420, 380);
    TF_PesagemDesossaLeituraEtiqueta::retranslate();
    ensureCreated();
}

void TF_PesagemDesossaLeituraEtiqueta::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(tr("Etiquetas Lidas"));
    lblEtiquetaManual->setText(tr("Etiqueta Manual"));
    cbCodBarManual->setText(tr("F12 - Manual "));
    qEtq->setHorizontalHeaderLabels(Colunas());
    qEtq->setHeaderData(Colunas().indexOf(QStringLiteral("ID_ETIQUETA")), Qt::Horizontal, tr("Ordem"));
    qEtq->setHeaderData(Colunas().indexOf(QStringLiteral("CODBAR_ETIQUETA")), Qt::Horizontal, tr("Código de Barras"));
    lblTituloGancheira->setText(tr("Gancheira"));
    lblTituloLidas->setText(tr("Lidas"));
    lblTituloRestantes->setText(tr("Restantes"));
}

void TF_PesagemDesossaLeituraEtiqueta::FormCreate()
{
    TFilter5::FormCreate();
    qtd_registros = 0;
    ModalResult = EmUso;
    qEtq->removeRows(0, qEtq->rowCount());
}

void TF_PesagemDesossaLeituraEtiqueta::FormShow()
{
    TFilter5::FormShow();
    QApplication::processEvents();
    // A reader that types lands every read in the manual field.
    if (m_estacao.manualLigado && m_estacao.manualLigado() && leitorTeclado()) {
        cbCodBarManual->setChecked(true);
        cbCodBarManual->setEnabled(false);
        edtCodBarManual->setEnabled(true);
        edtCodBarManual->setFocus();
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

int TF_PesagemDesossaLeituraEtiqueta::RecordCount() const
{
    return qEtq->rowCount();
}

void TF_PesagemDesossaLeituraEtiqueta::Append(const QVariantMap &valores)
{
    QList<QStandardItem *> linha;
    for (const QString &coluna : Colunas()) {
        auto *item = new QStandardItem;
        const QVariant v = coluna == QLatin1String("ID_ETIQUETA") ? QVariant(RecordCount() + 1) : valores.value(coluna);
        item->setData(v, Qt::EditRole);
        linha << item;
    }
    qEtq->appendRow(linha);
    grdEtq->scrollToBottom();
    AtualizaResumoEtiquetas();
}

QVariant TF_PesagemDesossaLeituraEtiqueta::Valor(int linha, const QString &coluna) const
{
    const int c = Colunas().indexOf(coluna.toUpper());
    if (c < 0 || linha < 0 || linha >= RecordCount())
        return {};
    return qEtq->item(linha, c)->data(Qt::EditRole);
}

int TF_PesagemDesossaLeituraEtiqueta::Localiza(const QString &coluna, const QVariant &valor) const
{
    for (int linha = 0; linha < RecordCount(); ++linha) {
        const QVariant v = Valor(linha, coluna);
        if (v == valor || (!v.isNull() && v.toString() == valor.toString()))
            return linha;
    }
    return -1;
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    lblGancheira->setText(tres(qtd_registros));
    lblLidas->setText(tres(RecordCount()));
    lblRestantes->setText(tres(qtd_registros - RecordCount()));
    QApplication::processEvents();
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    const bool marcado = cbCodBarManual->isChecked();
    edtCodBarManual->setEnabled(marcado);
    if (marcado)
        edtCodBarManual->setFocus();
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    const QString texto = edtCodBarManual->text().trimmed();
    if (texto.isEmpty() || !m_estacao.LerCodigoBarraAcumulado)
        return;
    const int antes = RecordCount();
    m_estacao.LerCodigoBarraAcumulado(texto);
    // Refused: the text stays for correction (the weighing screen said why).
    if (RecordCount() == antes)
        return;
    edtCodBarManual->clear();
    if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && leitorTeclado() && isVisible())
        edtCodBarManual->setFocus();
}

bool TF_PesagemDesossaLeituraEtiqueta::FormKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        // F12 toggles the box even while it is locked.
        cbCodBarManual->setChecked(!cbCodBarManual->isChecked());
        cbCodBarManualClick();
        return true;
    }
    return TFilter5::FormKeyPress(event);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    if (RecordCount() < qtd_registros) {
        MostraMensagem(tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!")
                               .arg(RecordCount())
                               .arg(qtd_registros)
                           + QLatin1Char('\r') + tr("Cancele a operação ou complete a leitura!"),
                       20);
        return;
    }
    ModalResult = mrOk;
    TFilter5::SpeedButton2Click();
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    ModalResult = mrCancel;
    TFilter5::SpeedButton1Click();
}

void TF_PesagemDesossaLeituraEtiqueta::reject()
{
    if (ModalResult != EmUso) {
        TFilter5::reject();
        return;
    }
    MostraMensagem(tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair "
                      "desse tela!"),
                   20);
}
