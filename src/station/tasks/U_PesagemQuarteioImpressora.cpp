/*
 * Lets the user pick or type the label port and keeps it between runs. The constructor fills the
 * list and at once calls ensureCreated(), which runs FormCreate() and loads the stored port, so
 * ComboBox1 can be read without showing the window. FormClose() writes the current text back to
 * the same file, section and key.
 */
#include "U_PesagemQuarteioImpressora.h"

#include "labels/U_ArquivoPorta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget *parent) : TF_Single_Form5(parent)
{
    // The object name doubles as the INI section in FormCreate() and FormClose(), so it has to be
    // set before ensureCreated(), and renaming it orphans the stored port.
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    auto *layout = new QVBoxLayout(body());
    GroupBox1 = new QGroupBox(body());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grupo = new QVBoxLayout(GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3")});
    grupo->addWidget(ComboBox1);
    layout->addWidget(GroupBox1);
    layout->addStretch();
    setCentred(true);
    resize(300, 140);
    TF_PesagemQuarteioImpressora::retranslate();
    // Other screens read the port before this one is ever shown.
    ensureCreated();
}

void TF_PesagemQuarteioImpressora::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Impressora"));
    GroupBox1->setTitle(tr("Porta Impressora"));
}

void TF_PesagemQuarteioImpressora::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // Index 0 makes PRN the current text, which the read below receives as its last argument.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setCurrentText(
        LePerfilIni(ArquivoPortaIni(), objectName(), QStringLiteral("PORT"), ComboBox1->currentText()));
}

void TF_PesagemQuarteioImpressora::FormClose(QCloseEvent *event)
{
    TF_Single_Form5::FormClose(event);
    GravaPerfilIni(ArquivoPortaIni(), objectName(), QStringLiteral("PORT"), ComboBox1->currentText());
}
