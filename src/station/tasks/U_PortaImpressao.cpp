/*
 * Edits the stored graphic port: each show loads it into ComboBox1, and OK writes the typed or
 * chosen text back and closes. Closing the window another way stores nothing, since b_OKClick()
 * holds the sole write.
 */
#include "U_PortaImpressao.h"

#include "labels/U_ArquivoPorta.h"
#include "ui/framework/EventGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

TF_PortaImpressao::TF_PortaImpressao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    b_OK = addToolButton(QStringLiteral("b_OK"), QStyle::SP_DialogOkButton);
    auto *layout = new QVBoxLayout(body());
    ComboBox1 = new QComboBox(body());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                         QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"),
                         QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                         QStringLiteral("COM4")});
    // No entry is preselected, so the text starts empty and OK is refused until a port is chosen,
    // typed or loaded by FormShow().
    ComboBox1->setCurrentIndex(-1);
    layout->addWidget(ComboBox1);
    layout->addStretch();
    connectGuarded(b_OK, &QToolButton::clicked, this, &TF_PortaImpressao::b_OKClick);
    setCentred(true);
    resize(320, 130);
    TF_PortaImpressao::retranslate();
}

void TF_PortaImpressao::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Porta Impressão"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
}

void TF_PortaImpressao::FormShow()
{
    TF_Single_Form5::FormShow();
    bool existe = false;
    const QString porta = LePortaGrafica(&existe);
    // When existe is false the combo keeps its text, including one left from an earlier show.
    if (existe)
        ComboBox1->setCurrentText(porta);
}

void TF_PortaImpressao::b_OKClick()
{
    if (ComboBox1->currentText().isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // Stored before closing, so an exception from the write leaves the window open.
    GravaPortaGrafica(ComboBox1->currentText());
    close();
}
