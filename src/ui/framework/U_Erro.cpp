/*
 * Shows a failure in a modal dialog with the operator's text for it, and keeps the raw text ready
 * to copy. Translate is the way in and chooses between three paths: the list of accounting
 * inconsistencies, a second dialog when this one is already on screen, or this dialog itself. On
 * the last path it stores the technical text, asks textoOperador for the readable one and blocks
 * in exec until the dialog is closed.
 */
#include "U_Erro.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

TF_Erro *F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Image1"));
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    icone->setAlignment(Qt::AlignTop);
    top->addWidget(icone);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setBackgroundVisible(false);
    // With no frame and no fill of its own, the text area looks like part of the dialog.
    Memo1->viewport()->setAutoFillBackground(false);
    QFont f = Memo1->font();
    f.setPointSize(f.pointSize() + 2);
    Memo1->setFont(f);
    top->addWidget(Memo1, 1);
    layout->addLayout(top, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    SpeedButton1->setMinimumWidth(90);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    layout->addLayout(buttons);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The action is added to the dialog as well as to the menu, so that its Return and Enter
    // shortcuts work while the menu is closed.
    addAction(Fechar1);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in viewport coordinates, so it is mapped from the viewport
    // and not from Memo1 itself.
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(p)); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);

    resize(520, 240);
    retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

// A change of language renews the fixed texts; Memo1 keeps the message it already shows.
void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

namespace {

int idiomaAtivo()
{
    // Language 1 is used while there is no data module to ask.
    return DataModule_Library ? DataModule_Library->siLangDispatcher_Main->ActiveLanguage() : 1;
}

bool conexaoPerdida(const QString &sqlState)
{
    // Class 08 holds the SQLSTATE connection exceptions. The three 57P codes are PostgreSQL's for
    // a server that was shut down, has crashed or does not accept connections yet.
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
           || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

} // namespace

QString TF_Erro::textoOperador(const QString &tecnico, const QString &sqlState)
{
    try {
        const QVariant texto = Query::scalar(
            QStringLiteral("select pkg_erro.mensagem_erro(:mensagem, :sqlstate, :idioma)"),
            {{QStringLiteral("mensagem"), tecnico}, {QStringLiteral("sqlstate"), sqlState},
             {QStringLiteral("idioma"), idiomaAtivo()}});
        // A blank answer counts as no translation and falls through to the technical text. When
        // the query throws, the result depends on sqlState: "08006" gives the lost-connection
        // text, while "23505" gives the technical message back.
        if (!texto.toString().trimmed().isEmpty())
            return texto.toString();
    } catch (const std::exception &) {
        // The database that would translate is out of reach: say so plainly
        // when that is the failure being shown.
        if (conexaoPerdida(sqlState))
            return tr("A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema.");
    }
    return tecnico;
}

void TF_Erro::Translate(const std::exception &e)
{
    const QString mensagem = QString::fromUtf8(e.what());
    // Tested before isVisible(), so an inconsistency gets its list even while the dialog is
    // showing another failure.
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        processaInconsistenciaContabil(e);
        return;
    }
    if (isVisible()) {
        // Another failure while this one is shown: a dialog of its own, so
        // that neither text is lost.
        TF_Erro outro(parentWidget());
        // outro is not visible yet, so this inner call goes on to its own exec and does not create
        // a third dialog.
        outro.Translate(e);
        return;
    }
    // A failure that did not come from the database has no SQLSTATE; the cast then gives null and
    // an empty state is passed on.
    const auto *dbError = dynamic_cast<const DatabaseError *>(&e);
    sMensagemTecnica = mensagem;
    Memo1->setPlainText(textoOperador(mensagem, dbError ? dbError->sqlState() : QString()));
    SpeedButton1->setFocus();
    exec();
}

void TF_Erro::processaInconsistenciaContabil(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const DatabaseError *>(&e);
    {
        // Committed before the list is opened, so that the query below finds the rows and this
        // transaction is not held while the operator reads. If recording fails, the exception
        // leaves here and neither the list nor the clean-up runs.
        Transaction t;
        Query::exec(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia(:inconsistencias)"),
                    {{QStringLiteral("inconsistencias"), dbError ? dbError->detail() : QString()}});
        t.commit();
    }
    // Keeps a failure of the list screen until the clean-up below has run, so that the recorded
    // rows are cleared in that case too.
    std::exception_ptr falha;
    try {
        auto tela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        tela->Q_Inconsistencia->Open();
        if (!tela->Q_Inconsistencia->IsEmpty())
            tela->exec();
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        Transaction t;
        Query::exec(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
        Query::exec(QStringLiteral("delete from zorva_fis.inconsistencia_contabilizacao"));
        t.commit();
    } catch (...) {
        // When both steps fail, the screen's failure is the one reported; the clean-up's own is
        // thrown only if the screen had none.
        if (!falha)
            throw;
    }
    if (falha)
        std::rethrow_exception(falha);
}

QString TF_Erro::informacoesTecnicas() const
{
    // The empty string becomes a blank line between the two blocks: heading, shown text, blank
    // line, heading, technical text.
    return QStringList{tr("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       tr("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(QLatin1Char('\n'));
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}
