/*
 * Reverses one deboning return of the station's selected order. On show it opens a serial reader
 * if the station has one and picks reader or manual entry; both start on the order's newest
 * return. A scanned, typed or latest label goes through LocalizaRetorno, which positions
 * Q_DadosEtiqueta, and that query's signals refresh the detail labels and its outcome enables or
 * disables OK. Confirming searches again, refuses a box already shipped out or cancelled, and
 * hands the row's ids to RetornoMateriaPrima. Device settings, order and line come from the
 * returns screen, whose Estorno and Pesando flags are switched during the confirmation.
 */
#include "U_PesagemDesossaRetornoEstorno.h"

#include "RetornoMateriaPrima.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_PesagemDesossaRetorno.h"
#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "station/ControlesPesagem.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/U_Mensagem.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSerialPort>
#include <QDate>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the controls, the reader and the query, but opens neither port nor query; FormShow does
// that. Texts are set last, by retranslate(), which needs the widgets to exist.
TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno *tela)
    : TFilter5(tela), m_tela(tela)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    btnConfigurar = addToolButton(QStringLiteral("btnConfigurar"), QStyle::SP_FileDialogDetailedView);
    auto *layout = new QVBoxLayout(body());

    grpFormaEntrada = new QGroupBox(body());
    grpFormaEntrada->setObjectName(QStringLiteral("grpFormaEntrada"));
    auto *formas = new QHBoxLayout(grpFormaEntrada);
    rdbEntradaLeitor = new QRadioButton(grpFormaEntrada);
    rdbEntradaLeitor->setObjectName(QStringLiteral("rdbEntradaLeitor"));
    rdbEntradaManual = new QRadioButton(grpFormaEntrada);
    rdbEntradaManual->setObjectName(QStringLiteral("rdbEntradaManual"));
    formas->addWidget(rdbEntradaLeitor);
    formas->addWidget(rdbEntradaManual);
    layout->addWidget(grpFormaEntrada);

    // The two choices of the return are a group of their own.
    auto *escolha = new QFrame(body());
    escolha->setObjectName(QStringLiteral("pnlEscolha"));
    auto *e = new QHBoxLayout(escolha);
    rdbUltimaPesagem = new QRadioButton(escolha);
    rdbUltimaPesagem->setObjectName(QStringLiteral("rdbUltimaPesagem"));
    rdbEtiqueta = new QRadioButton(escolha);
    rdbEtiqueta->setObjectName(QStringLiteral("rdbEtiqueta"));
    edtEtiqueta = new QLineEdit(escolha);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    // The limit also cuts text set from code, so a scanned label longer than 60 characters would
    // be searched by its first 60.
    edtEtiqueta->setMaxLength(60);
    btnPesquisar = new QToolButton(escolha);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    e->addWidget(rdbUltimaPesagem);
    e->addWidget(rdbEtiqueta);
    e->addWidget(edtEtiqueta, 1);
    e->addWidget(btnPesquisar);
    layout->addWidget(escolha);

    grpDetalhes = new QGroupBox(body());
    grpDetalhes->setObjectName(QStringLiteral("grpDetalhes"));
    auto *detalhes = new QFormLayout(grpDetalhes);
    // Makes one caption and value row and returns the value label. The caption's object name is
    // the value's name plus "Caption", for example lblPeso and lblPesoCaption; retranslate() finds
    // captions by that name and uses the result without a null check, so both must change
    // together.
    auto valor = [this, detalhes](const QString &nome) {
        auto *caption = new QLabel(grpDetalhes);
        caption->setObjectName(nome + QStringLiteral("Caption"));
        auto *l = new QLabel(grpDetalhes);
        l->setObjectName(nome);
        detalhes->addRow(caption, l);
        return l;
    };
    lblProduto = valor(QStringLiteral("lblProduto"));
    lblDataProducao = valor(QStringLiteral("lblDataProducao"));
    lblDataValidade = valor(QStringLiteral("lblDataValidade"));
    lblPecas = valor(QStringLiteral("lblPecas"));
    lblPeso = valor(QStringLiteral("lblPeso"));
    layout->addWidget(grpDetalhes);

    ComPortLeitor = CriaPortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new PacketSplitter(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);

    Q_DadosEtiqueta = new Query(this);
    Q_DadosEtiqueta->setObjectName(QStringLiteral("Q_DadosEtiqueta"));
    // One row for each return of the order, newest id first, which is what lets "last weighing"
    // simply take the first row. The joins are inner, so a return whose box or product row is
    // absent does not appear. NUMERO_CAIXA, EXPEDIDO and CANCELADO come from the new box created
    // by the return, not from the box the order consumed.
    Q_DadosEtiqueta->SQL()
        << QStringLiteral("SELECT /*PRG #8214*/ E.ID_ENTRADA_DESOSSA_RETORNO, E.ID_ORDEM_PRODUCAO, E.PESO_RETORNO,")
        << QStringLiteral("       E.QTDE_PECAS_RETORNO, E.ID_LOTE_ENTRADA_RETORNO,")
        << QStringLiteral("       SUBSTR(PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO, 1, 250) DESCRICAO_PRODUTO,")
        << QStringLiteral("       LE.NUMERO_CAIXA, LE.PESO, LE.DATA_PRODUCAO, LE.DATA_VALIDADE, LE.QUANTIDADE,")
        << QStringLiteral("       LE.EXPEDIDO, LE.CANCELADO")
        << QStringLiteral("  FROM ZORVA_PEC.ENTRADA_DESOSSA_RETORNO E")
        << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral(" WHERE E.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS INTEGER)")
        << QStringLiteral(" ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC");
    // Scrolling, opening and closing all redraw the details, so code that moves or closes the
    // query need not touch the labels itself.
    connect(Q_DadosEtiqueta, &Query::AfterScroll, this, [this] { mostraDetalhes(); });
    connect(Q_DadosEtiqueta, &Query::AfterOpen, this, [this] { mostraDetalhes(); });
    connect(Q_DadosEtiqueta, &Query::AfterClose, this, [this] { mostraDetalhes(); });

    connectGuarded(rdbEntradaLeitor, &QRadioButton::clicked, this, [this] { rdbEntradaLeitorClick(); });
    connectGuarded(rdbEntradaManual, &QRadioButton::clicked, this, [this] { rdbEntradaManualClick(); });
    connectGuarded(rdbUltimaPesagem, &QRadioButton::clicked, this, [this] { rdbUltimaPesagemClick(); });
    connectGuarded(rdbEtiqueta, &QRadioButton::clicked, this, [this] { rdbEtiquetaClick(); });
    // A tool button does not take focus on a click by default, so the field may keep it and its
    // focus-out search would not run; the button therefore starts the same search directly.
    connectGuarded(btnPesquisar, &QToolButton::clicked, this, [this] { edtEtiquetaExit(); });
    connectGuarded(ComDataPacketLeitor, &PacketSplitter::Packet, this,
                   &TF_PesagemDesossaRetornoEstorno::ComDataPacketLeitorPacket);
    // The focused entry choice is shown in red.
    for (QRadioButton *b : {rdbEntradaLeitor, rdbEntradaManual}) {
        b->installEventFilter(new TFiltroEventos(
            [b](QObject *, QEvent *event) {
                if (event->type() == QEvent::FocusIn)
                    b->setStyleSheet(QStringLiteral("color: red;"));
                else if (event->type() == QEvent::FocusOut)
                    b->setStyleSheet(QString());
                return false;
            },
            b));
    }
    edtEtiqueta->installEventFilter(new TFiltroEventos(
        [this](QObject *, QEvent *event) {
            // Leaving the field searches only while it accepts typing. When it is read-only it
            // shows the last return or a scan, which has already been searched.
            if (event->type() == QEvent::FocusOut && isVisible() && !edtEtiqueta->isReadOnly()) {
                const auto motivo = static_cast<QFocusEvent *>(event)->reason();
                // Switching to another window or opening a popup such as the context menu is not
                // the end of typing. Searching then could show the "not found" message for a
                // half-typed label.
                if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                    guardEvent([this] { edtEtiquetaExit(); });
            }
            return false;
        },
        this));
    TF_PesagemDesossaRetornoEstorno::retranslate();
}

void TF_PesagemDesossaRetornoEstorno::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar->setText(tr("<F8> Con&figurar"));
    grpFormaEntrada->setTitle(tr("Forma de Entrada"));
    rdbEntradaLeitor->setText(tr("Leitor"));
    rdbEntradaManual->setText(tr("Manual"));
    rdbUltimaPesagem->setText(tr("<F2> Última Pesagem"));
    rdbEtiqueta->setText(tr("<F3> Etiqueta"));
    grpDetalhes->setTitle(tr("Detalhes da Etiqueta"));
    findChild<QLabel *>(QStringLiteral("lblProdutoCaption"))->setText(tr("Produto:"));
    findChild<QLabel *>(QStringLiteral("lblDataProducaoCaption"))->setText(tr("Data Produção:"));
    findChild<QLabel *>(QStringLiteral("lblDataValidadeCaption"))->setText(tr("Data Validade:"));
    findChild<QLabel *>(QStringLiteral("lblPecasCaption"))->setText(tr("Peças Etiqueta:"));
    findChild<QLabel *>(QStringLiteral("lblPesoCaption"))->setText(tr("Peso Etiqueta:"));
}

bool TF_PesagemDesossaRetornoEstorno::leitorSerial() const
{
    return m_tela->parametroPeriferico.TipoLeitor == QLatin1String("S");
}

// Prepares the dialog for a new use: OK starts disabled, the serial reader is opened if there is
// one, and the entry mode follows the reader type. The mode handler then loads the latest return,
// which may enable OK again.
void TF_PesagemDesossaRetornoEstorno::FormShow()
{
    TFilter5::FormShow();
    SpeedButton2->setEnabled(false);
    if (leitorSerial()) {
        try {
            // The port is tried only if it exists. A failure to open it is swallowed, so the
            // dialog still appears and the operator can switch to Manual, which stays selectable
            // for every reader type.
            if (PortaSerialExiste(m_tela->parametroPeriferico.PortaComunicacaoLeitor)
                && AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, m_tela->parametroPeriferico)) {
                // Drops bytes that arrived before the dialog was ready, so that an old or partial
                // read does not become the first label.
                ComPortLeitor->clear();
                ComDataPacketLeitor->ResetBuffer();
            }
        } catch (const std::exception &) {
            // The label can still be typed.
        }
    }
    CodBarra.clear();
    // Type "L" allows manual entry only. Any other type starts in reader mode, even one that is
    // not "S" and for which no port is opened here.
    if (m_tela->parametroPeriferico.TipoLeitor != QLatin1String("L")) {
        rdbEntradaLeitor->setEnabled(true);
        rdbEntradaLeitor->setChecked(true);
        rdbEntradaLeitor->setFocus();
        // setChecked() does not emit clicked(), so the handler has to be called explicitly, here
        // and wherever else a choice is set from code.
        rdbEntradaLeitorClick();
    } else {
        rdbEntradaLeitor->setEnabled(false);
        rdbEntradaManual->setChecked(true);
        rdbEntradaManual->setFocus();
        rdbEntradaManualClick();
    }
}

// Gives the function keys the effect of the matching buttons. F2, F3 and F5 call the handlers
// directly, so each checks the enabled state first; a key for a disabled control is still consumed
// and does not reach the base class.
bool TF_PesagemDesossaRetornoEstorno::FormKeyPress(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        if (rdbUltimaPesagem->isEnabled()) {
            rdbUltimaPesagem->setChecked(true);
            rdbUltimaPesagemClick();
        }
        return true;
    case Qt::Key_F3:
        if (rdbEtiqueta->isEnabled()) {
            rdbEtiqueta->setChecked(true);
            rdbEtiquetaClick();
        }
        return true;
    case Qt::Key_F5:
        if (SpeedButton2->isEnabled())
            SpeedButton2Click();
        return true;
    case Qt::Key_F4:
        SpeedButton1Click();
        return true;
    case Qt::Key_F8:
        return true; // "Configurar" does nothing
    default:
        return TFilter5::FormKeyPress(event);
    }
}

// In reader mode the field is read-only and both choices are locked on the last weighing. The
// newest return is loaded at once, and a later scan replaces it.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaLeitorClick()
{
    edtEtiqueta->clear();
    edtEtiqueta->setReadOnly(true);
    // OK is disabled before the search below, which enables it again only if the order has a
    // return. The order of these calls matters.
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

void TF_PesagemDesossaRetornoEstorno::rdbEntradaManualClick()
{
    edtEtiqueta->setReadOnly(false);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

// Loads the newest return through an empty code and shows its box number. If the order has no
// return, the result is empty and the field is cleared.
void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QStringLiteral("background: palette(button);"));
    btnPesquisar->setEnabled(false);
    edtEtiqueta->setText(LocalizaRetorno(QString()));
}

void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    edtEtiqueta->clear();
    // Closing the query blanks the details and, with OK disabled, keeps the previously shown
    // return from being confirmed while another label is being typed.
    Q_DadosEtiqueta->Close();
    SpeedButton2->setEnabled(false);
    const bool manual = rdbEntradaManual->isChecked();
    edtEtiqueta->setReadOnly(!manual);
    edtEtiqueta->setStyleSheet(manual ? QStringLiteral("background: palette(base);") : QStringLiteral("background: palette(button);"));
    btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus();
}

// Searches the label in the field, first completing a short typed code. An empty field is ignored
// without a message.
void TF_PesagemDesossaRetornoEstorno::edtEtiquetaExit()
{
    QString codigo = edtEtiqueta->text().trimmed();
    if (codigo.isEmpty())
        return;
    // Only manual codes under 16 characters are completed, and "PA" is left as it is. For example,
    // "12345" looks up the barcode parameters for NUMERO_CAIXA with length 5 and passes their
    // QTD_DIGITOS, or 0 if none is found, to the completion; a 16-character code is searched
    // unchanged.
    if (codigo != QLatin1String("PA") && rdbEntradaManual->isChecked() && codigo.size() < 16) {
        m_tela->LocalizaParametros(QStringLiteral("NUMERO_CAIXA"), int(codigo.size()));
        Query *p = m_tela->Q_ParametoCodigoBarras;
        const int digitos = p->IsEmpty() ? 0 : p->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
        codigo = RetornoMateriaPrima::CompletaCodigoDigitado(codigo, digitos);
        // The completed code must go back into the field, because SpeedButton2Click searches with
        // the field's text and does no completion of its own.
        edtEtiqueta->setText(codigo);
    }
    LocalizaRetorno(codigo);
}

// Takes a scan in either entry mode, since it does not look at the selected choice; in manual mode
// a short scan is completed like a typed code.
void TF_PesagemDesossaRetornoEstorno::ComDataPacketLeitorPacket(const QString &texto)
{
    CodBarra = texto.trimmed();
    if (CodBarra.isEmpty())
        return;
    // Further packets are discarded while this one is handled, as the search may stop to show a
    // message. The guard below ends that on every way out, emptying port and buffer first so that
    // reads made meanwhile are not processed late.
    ComDataPacketLeitor->setDiscarding(true);
    struct Retoma
    {
        TF_PesagemDesossaRetornoEstorno *d;
        ~Retoma()
        {
            if (d->ComPortLeitor->isOpen())
                d->ComPortLeitor->clear();
            d->ComDataPacketLeitor->ResetBuffer();
            d->ComDataPacketLeitor->setDiscarding(false);
        }
    } retoma{this};
    edtEtiqueta->setText(CodBarra);
    edtEtiquetaExit();
    focusNextChild();
}

void TF_PesagemDesossaRetornoEstorno::mensagem(const QString &texto)
{
    F_ImpressaoEtiquetasMensagem->Mostra(texto);
}

// Reopens the order's returns and moves to one of them: the newest for an empty code, otherwise
// the one whose box number matches. With ids 41, 42 and 43, an empty code selects 43. Returns the
// box number, or an empty string after showing the message. A label from another order is not
// found, because the query is limited to the selected one.
QString TF_PesagemDesossaRetornoEstorno::LocalizaRetorno(const QString &codigo)
{
    Q_DadosEtiqueta->Close();
    Q_DadosEtiqueta->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), m_tela->ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_DadosEtiqueta->Open();
    Q_DadosEtiqueta->First();
    const QString texto = tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    if (Q_DadosEtiqueta->IsEmpty()
        || (!codigo.isEmpty() && !Q_DadosEtiqueta->Locate(QStringLiteral("NUMERO_CAIXA"), codigo.trimmed()))) {
        // A failed search leaves no current row and OK disabled, so the text may stay in the field
        // without being confirmable.
        SpeedButton2->setEnabled(false);
        Q_DadosEtiqueta->Close();
        mensagem(texto);
        return QString();
    }
    SpeedButton2->setEnabled(true);
    return Q_DadosEtiqueta->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString();
}

// Fills the labels from the current row, or blanks them when the query is closed or empty. Pieces
// and weight are those of the return row, in Brazilian format: 1234.5 is shown as 1.234,500.
void TF_PesagemDesossaRetornoEstorno::mostraDetalhes()
{
    const bool tem = Q_DadosEtiqueta->Active() && !Q_DadosEtiqueta->IsEmpty();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    lblProduto->setText(tem ? Q_DadosEtiqueta->FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).toString() : QString());
    lblDataProducao->setText(
        tem ? Q_DadosEtiqueta->FieldByName(QStringLiteral("DATA_PRODUCAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lblDataValidade->setText(
        tem ? Q_DadosEtiqueta->FieldByName(QStringLiteral("DATA_VALIDADE")).toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lblPecas->setText(tem ? br.toString(Q_DadosEtiqueta->FieldByName(QStringLiteral("QTDE_PECAS_RETORNO")).toLongLong()) : QString());
    lblPeso->setText(tem ? br.toString(Q_DadosEtiqueta->FieldByName(QStringLiteral("PESO_RETORNO")).toDouble(), 'f', 3) : QString());
}

// Confirms the reversal. If removeFocus() refuses, the dialog stays open; after that point every
// way out closes it, refusals included, so mrOk does not mean that something was reversed.
void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    if (!removeFocus())
        return;
    // The returns screen records nothing and reads no weight meanwhile, and
    // goes on reading when the dialog ends, whatever happened here.
    struct Sinaliza
    {
        TF_PesagemDesossaRetorno *t;
        explicit Sinaliza(TF_PesagemDesossaRetorno *tela) : t(tela)
        {
            t->Estorno = true;
            t->Pesando = false;
        }
        ~Sinaliza()
        {
            t->Estorno = false;
            t->Pesando = true;
        }
    } sinaliza(m_tela);
    // Declared after sinaliza and so destroyed before it: the dialog is ended first, and only then
    // are the returns screen's flags switched back.
    struct Fecha
    {
        TF_PesagemDesossaRetornoEstorno *d;
        ~Fecha() { d->done(mrOk); }
    } fecha{this};
    if (edtEtiqueta->text().trimmed().isEmpty()) {
        MostraMensagemPainel(tr("Operação não permitida! Etiqueta não informada!"), 18);
        return;
    }
    // The search is repeated so that the checks below use the box's state as it is now, not as it
    // was when the label was first shown. It also sets the row that estorna() reads.
    if (LocalizaRetorno(edtEtiqueta->text().trimmed()).isEmpty())
        return;
    if (Q_DadosEtiqueta->FieldByName(QStringLiteral("EXPEDIDO")).toInt() == 1) {
        MostraMensagemPainel(tr("Operação não permitida! Esta Etiqueta já foi baixada no estoque!"), 18);
        return;
    }
    if (Q_DadosEtiqueta->FieldByName(QStringLiteral("CANCELADO")).toInt() == 1) {
        MostraMensagemPainel(tr("Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!"), 18);
        return;
    }
    estorna();
}

// Reverses the query's current row, so it must follow a successful LocalizaRetorno. If
// EstornaRetorno throws, the log entry, the success message and the grid refresh are all skipped.
void TF_PesagemDesossaRetornoEstorno::estorna()
{
    const QString caixa = Q_DadosEtiqueta->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString();
    RetornoMateriaPrima::EstornaRetorno(m_tela->linha(QStringLiteral("CODIGO_EMPRESA")).toInt(),
                                        m_tela->ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong(),
                                        Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).toLongLong(),
                                        Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).toLongLong());
    qCInfo(lcConfirmation).noquote() << QStringLiteral("return reversed: order %1, returned box %2")
                                            .arg(m_tela->ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(), caixa);
    MostraMensagemPainel(tr("Estorno realizado com sucesso!"), 18);
    m_tela->Atualiza_Grids();
}

// Releases the port opened in FormShow. It is configured from the same settings as the returns
// screen's reader, which is opened again once this dialog is over.
void TF_PesagemDesossaRetornoEstorno::FormClose(QCloseEvent *event)
{
    TFilter5::FormClose(event);
    if (leitorSerial() && ComPortLeitor->isOpen())
        FechaPorta(ComPortLeitor);
}
