#include "ControlesPesagem.h"

#include "devices/Rotinas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QRadioButton>
#include <QSerialPort>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent)
{
    m_grupo = new QButtonGroup(this);
    m_grupo->setExclusive(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setSpacing(2);
    connect(m_grupo, &QButtonGroup::idClicked, this, &TRadioGroup::escolhido);
}

void TRadioGroup::setItems(const QStringList &captions)
{
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton *b = item(i);
        if (!b) {
            b = new QRadioButton(this);
            b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
            m_grupo->addButton(b, i);
            m_layout->addWidget(b);
        }
        b->setText(captions.at(i));
    }
}

int TRadioGroup::count() const
{
    return int(m_grupo->buttons().size());
}

QRadioButton *TRadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton *>(m_grupo->button(index));
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        m_grupo->setExclusive(false);
        for (QAbstractButton *b : m_grupo->buttons())
            b->setChecked(false);
        m_grupo->setExclusive(true);
        m_index = -1;
        return;
    }
    item(index)->setChecked(true);
    m_index = index;
}

void TRadioGroup::escolhido(int index)
{
    if (index == m_index)
        return;
    emit Editing(m_index);
    m_index = index;
    emit Click();
}

TOnOffSwitch::TOnOffSwitch(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(60);
    atualizaTexto();
    connect(this, &QToolButton::clicked, this, [this](bool on) { setState(on); });
}

void TOnOffSwitch::setState(bool on)
{
    setChecked(on);
    atualizaTexto();
    if (on)
        emit On();
    else
        emit Off();
}

void TOnOffSwitch::atualizaTexto()
{
    setText(isChecked() ? QStringLiteral("I") : QStringLiteral("O"));
    setStyleSheet(isChecked() ? QStringLiteral("QToolButton { background: #2E9E3E; color: white; font-weight: bold; }")
                              : QStringLiteral("QToolButton { background: #8A8A8A; color: white; font-weight: bold; }"));
}

namespace {

template <typename T>
void adicionaOpcoes(QComboBox *combo, const QList<QPair<QString, T>> &opcoes, T atual)
{
    for (const auto &[texto, valor] : opcoes)
        combo->addItem(texto, QVariant::fromValue(int(valor)));
    const int i = combo->findData(int(atual));
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

bool ConfiguraPortaSerial(QSerialPort *porta, QWidget *parent)
{
    QDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("F_ConfiguraPortaSerial"));
    dialogo.setWindowTitle(QCoreApplication::translate("ConfiguraPortaSerial", "Configuração da Porta"));
    auto *form = new QFormLayout(&dialogo);
    auto *nome = new QComboBox(&dialogo);
    nome->setObjectName(QStringLiteral("cbPorta"));
    nome->setEditable(true);
    nome->addItems(PortasSeriaisCandidatas());
    nome->setCurrentText(porta->portName());
    // A port's whole path shows (a device's or a pseudo-terminal's).
    nome->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    nome->setMinimumContentsLength(qMax(24, int(nome->currentText().size())));
    auto *velocidade = new QComboBox(&dialogo);
    velocidade->setObjectName(QStringLiteral("cbVelocidade"));
    adicionaOpcoes<qint32>(velocidade,
                           {{QStringLiteral("1200"), 1200}, {QStringLiteral("2400"), 2400}, {QStringLiteral("4800"), 4800},
                            {QStringLiteral("9600"), 9600}, {QStringLiteral("19200"), 19200}, {QStringLiteral("38400"), 38400},
                            {QStringLiteral("57600"), 57600}, {QStringLiteral("115200"), 115200}},
                           porta->baudRate());
    auto *dados = new QComboBox(&dialogo);
    dados->setObjectName(QStringLiteral("cbBitsDados"));
    adicionaOpcoes<QSerialPort::DataBits>(dados,
                                          {{QStringLiteral("5"), QSerialPort::Data5}, {QStringLiteral("6"), QSerialPort::Data6},
                                           {QStringLiteral("7"), QSerialPort::Data7}, {QStringLiteral("8"), QSerialPort::Data8}},
                                          porta->dataBits());
    auto *paridade = new QComboBox(&dialogo);
    paridade->setObjectName(QStringLiteral("cbParidade"));
    adicionaOpcoes<QSerialPort::Parity>(paridade,
                                        {{QCoreApplication::translate("ConfiguraPortaSerial", "Nenhuma"), QSerialPort::NoParity}, {QCoreApplication::translate("ConfiguraPortaSerial", "Par"), QSerialPort::EvenParity},
                                         {QCoreApplication::translate("ConfiguraPortaSerial", "Ímpar"), QSerialPort::OddParity}, {QCoreApplication::translate("ConfiguraPortaSerial", "Marca"), QSerialPort::MarkParity},
                                         {QCoreApplication::translate("ConfiguraPortaSerial", "Espaço"), QSerialPort::SpaceParity}},
                                        porta->parity());
    auto *parada = new QComboBox(&dialogo);
    parada->setObjectName(QStringLiteral("cbBitsParada"));
    adicionaOpcoes<QSerialPort::StopBits>(parada,
                                          {{QStringLiteral("1"), QSerialPort::OneStop},
                                           {QStringLiteral("1,5"), QSerialPort::OneAndHalfStop},
                                           {QStringLiteral("2"), QSerialPort::TwoStop}},
                                          porta->stopBits());
    auto *fluxo = new QComboBox(&dialogo);
    fluxo->setObjectName(QStringLiteral("cbControleFluxo"));
    adicionaOpcoes<QSerialPort::FlowControl>(fluxo,
                                             {{QCoreApplication::translate("ConfiguraPortaSerial", "Nenhum"), QSerialPort::NoFlowControl},
                                              {QCoreApplication::translate("ConfiguraPortaSerial", "Hardware"), QSerialPort::HardwareControl},
                                              {QCoreApplication::translate("ConfiguraPortaSerial", "Software"), QSerialPort::SoftwareControl}},
                                             porta->flowControl());
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Porta"), nome);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Velocidade"), velocidade);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Bits de dados"), dados);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Paridade"), paridade);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Bits de parada"), parada);
    form->addRow(QCoreApplication::translate("ConfiguraPortaSerial", "Controle de fluxo"), fluxo);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    form->addRow(botoes);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    porta->setPortName(nome->currentText().trimmed());
    porta->setBaudRate(velocidade->currentData().toInt());
    porta->setDataBits(QSerialPort::DataBits(dados->currentData().toInt()));
    porta->setParity(QSerialPort::Parity(paridade->currentData().toInt()));
    porta->setStopBits(QSerialPort::StopBits(parada->currentData().toInt()));
    porta->setFlowControl(QSerialPort::FlowControl(fluxo->currentData().toInt()));
    return true;
}
