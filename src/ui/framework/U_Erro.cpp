#include "U_Erro.h"

#include "entry/Query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_Erro *F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    auto *layout = new QVBoxLayout(this);
    m_mensagem = new QLabel(this);
    m_mensagem->setObjectName(QStringLiteral("lbMensagem"));
    m_mensagem->setWordWrap(true);
    m_tecnico = new QPlainTextEdit(this);
    m_tecnico->setObjectName(QStringLiteral("mmTecnico"));
    m_tecnico->setReadOnly(true);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_mensagem);
    layout->addWidget(m_tecnico);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    resize(480, 260);
    retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Erro"));
    m_ok->setText(tr("OK"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString TF_Erro::textoOperador(const QString &tecnico)
{
    try {
        const QVariant texto = Query::scalar(QStringLiteral("select pkg_erro.mensagem_erro(:mensagem)"),
                                             {{QStringLiteral("mensagem"), tecnico}});
        if (!texto.toString().trimmed().isEmpty())
            return texto.toString();
    } catch (const std::exception &) {
        // Without the database the technical text is all there is.
    }
    return tecnico;
}

void TF_Erro::Translate(const std::exception &e)
{
    const QString tecnico = QString::fromUtf8(e.what());
    m_mensagem->setText(textoOperador(tecnico));
    m_tecnico->setPlainText(tecnico);
    exec();
}

QString TF_Erro::textoMensagem() const
{
    return m_mensagem->text();
}

QString TF_Erro::textoTecnico() const
{
    return m_tecnico->toPlainText();
}
