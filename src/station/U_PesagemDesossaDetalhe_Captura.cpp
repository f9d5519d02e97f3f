// The weighing screen's scales and what arrives from them, the two
// decoders, automatic and manual weighing, every tare, and the numbering of
// weighings.

#include "U_PesagemDesossaDetalhe.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"

#include "ControlesPesagem.h"
#include "RegistrosPesagem.h"
#include "U_PesagemDesossa.h"
#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "ui/framework/CaptionPanel.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSpinBox>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace {

QString kg(double valor)
{
    return FormatoNumero::FormatFloat(valor, 3);
}

// "0000.000": at least four integer digits.
QString kgQuatroDigitos(double valor)
{
    const QString texto = FormatoNumero::FormatFloat(std::fabs(valor), 3);
    const qsizetype ponto = texto.indexOf(FormatoNumero::DecimalSeparator());
    const QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QString resto = ponto < 0 ? QString() : texto.mid(ponto);
    return (valor < 0 ? QStringLiteral("-") : QString()) + inteiro.rightJustified(4, QLatin1Char('0')) + resto;
}

// Lets the displays repaint without handing the decoders another reading
// of the scale in the middle of this one, nor the operator's clicks and keys:
// a dialog they open here would run inside this reading, no frame would be
// read while it is open, and the reading would then go on with a load that
// may have left the scale. They are handled right after the reading.
void atualizaTela()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::ExcludeUserInputEvents);
}

const QColor Vermelho(0xFF, 0x30, 0x30);
const QColor Verde(0x00, 0xD0, 0x00);
const QColor Amarelo(0xFF, 0xE0, 0x00);

} // namespace

// ---- the terminal's scales ------------------------------------------------------

void TF_PesagemDesossaDetalhe::CriaListaBalancas()
{
    if (FListaDeBalanca)
        return;
    FListaDeBalanca = new QList<QObject *>;
    const QString estacao = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : NomeTerminal();
    Q_PortasBalanca->Close();
    Q_PortasBalanca->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_PortasBalanca->setParam(QStringLiteral("NOME_ESTACAO"), estacao);
    Q_PortasBalanca->Open();
    if (Q_PortasBalanca->IsEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."),
                             QMessageBox::Ok);
        return;
    }
    for (int r = 0; r < Q_PortasBalanca->RecordCount(); ++r) {
        CarregaParametrosPeriferico(codigoEmpresa(), estacao,
                                    Q_PortasBalanca->value(r, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt(),
                                    parametroPeriferico);
        if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
            QSerialPort *porta = CriaPortaSerial(this);
            porta->setObjectName(QStringLiteral("ComPortBalanca%1").arg(r));
            // A device that goes away (an adapter unplugged, the line hung
            // up) is not answering from that moment, without waiting for
            // the silence to tell.
            connectGuarded(porta, &QSerialPort::errorOccurred, this, [this, porta](QSerialPort::SerialPortError erro) {
                if (erro == QSerialPort::ResourceError && porta == ComPortBalanca)
                    balancaSemResposta(QStringLiteral("port lost (%1)").arg(porta->errorString()));
            });
            FListaDeBalanca->append(porta);
        } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
            auto *cliente = new QTcpSocket(this);
            cliente->setObjectName(QStringLiteral("ssClientBalanca%1").arg(r));
            cliente->setReadBufferSize(64 * 1024);
            FListaDeBalanca->append(cliente);
        }
    }
}

QObject *TF_PesagemDesossaDetalhe::ConexaoBalanca(int posicao)
{
    if (!FListaDeBalanca || posicao < 0 || posicao >= FListaDeBalanca->size())
        return nullptr;
    return FListaDeBalanca->at(posicao);
}

void TF_PesagemDesossaDetalhe::ConectaBalanca(const TParametrizacaoPeriferico &registro, bool abre)
{
    if (!abre)
        Pesando = false;
    if (registro.balancaComunicacao == QLatin1String("S")) {
        FechaPorta(ssClientBalanca);
        ComDataPacketBalanca->setComPort(qobject_cast<QIODevice *>(ComPortBalanca));
        if (auto *porta = qobject_cast<QSerialPort *>(
                ConexaoBalanca(qryBalanca->FieldByName(QStringLiteral("INDICE")).toInt())))
            ComPortBalanca = porta;
        ComDataPacketBalanca->setComPort(qobject_cast<QIODevice *>(ComPortBalanca));
        ComDataPacketBalanca->setStartString(registro.CaracterInicio ? QString(QChar(registro.CaracterInicio)) : QString());
        ComDataPacketBalanca->setStopString(registro.CaracterFim ? QString(QChar(registro.CaracterFim)) : QString());
        // A port already open on the scale's device stays open: reopening it
        // would drop what the scale is sending (a Prix scale's answer to the
        // request written a moment ago).
        auto *porta = qobject_cast<QSerialPort *>(ComPortBalanca);
        const bool aberta = porta && porta->isOpen() && porta->portName() == CaminhoPorta(registro.PortaComunicacao);
        if (abre && !aberta) {
            AbrePortaBalanca(ComPortBalanca, registro);
            DetectaPortaSerial(registro, qobject_cast<QSerialPort *>(ComPortBalanca));
        }
    } else if (registro.balancaComunicacao == QLatin1String("I")) {
        if (ssClientBalanca->state() == QAbstractSocket::UnconnectedState) {
            FechaPorta(ComPortBalanca);
            // The generic decoder reads one frame at a time, so network reads
            // are cut into frames for it; the fixed decoders find the frame in
            // what arrives (a start-less DIGITRON text, the last of several
            // LIDER frames) and take each read as it comes.
            const bool quadros = registro.TipoRotinaBalanca == QLatin1String("G");
            ssClientBalancaPacote->setStartString(quadros && registro.CaracterInicio ? QString(QChar(registro.CaracterInicio))
                                                                                     : QString());
            ssClientBalancaPacote->setStopString(quadros && registro.CaracterFim ? QString(QChar(registro.CaracterFim))
                                                                                 : QString());
            ssClientBalancaPacote->ResetBuffer();
            if (abre)
                AbrePortaBalanca(ssClientBalanca, registro);
        }
    }
}

void TF_PesagemDesossaDetalhe::garanteConexaoBalanca()
{
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    // A network scale chosen after another one was connected gets its own
    // connection.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("I")
        && ssClientBalanca->state() != QAbstractSocket::UnconnectedState
        && (ssClientBalanca->peerName() != parametroPeriferico.balancaIP
            || ssClientBalanca->peerPort() != parametroPeriferico.balancaIpPorta))
        FechaPorta(ssClientBalanca);
    ConectaBalanca(parametroPeriferico, true);
}

// ---- the scale's state in words ------------------------------------------------------

namespace {

// How each state of the scale shows: its key, its words, its colours.
struct AparenciaSituacao
{
    const char *chave;
    const char *texto;
    const char *fundo;
    const char *cor;
};

const AparenciaSituacao &aparencia(TF_PesagemDesossaDetalhe::SituacaoBalanca situacao)
{
    static const AparenciaSituacao tabela[] = {
        {"desligada", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "BALANÇA DESLIGADA"), "#606060", "white"},
        {"aguardando", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "AGUARDANDO PESO"), "#1F4E9A", "white"},
        {"movimento", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "EM MOVIMENTO"), "#FFE000", "black"},
        {"estavel", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "PESO ESTÁVEL"), "#008000", "white"},
        {"abaixo", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "ABAIXO DO MÍNIMO"), "#C00000", "white"},
        {"acima", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "ACIMA DO MÁXIMO"), "#C00000", "white"},
        {"sem_resposta", QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "BALANÇA NÃO RESPONDE"), "#C00000", "white"},
    };
    return tabela[int(situacao)];
}

} // namespace

void TF_PesagemDesossaDetalhe::mostraSituacaoBalanca(SituacaoBalanca situacao)
{
    m_situacaoBalanca = situacao;
    if (!lblSituacaoBalanca)
        return;
    // The words say it; the colours only repeat it. Every frame comes here:
    // the style is set again only when the state changes.
    const AparenciaSituacao &a = aparencia(situacao);
    lblSituacaoBalanca->setText(tr(a.texto));
    const QString chave = QLatin1String(a.chave);
    if (lblSituacaoBalanca->property("situacao").toString() == chave)
        return;
    lblSituacaoBalanca->setProperty("situacao", chave);
    lblSituacaoBalanca->setStyleSheet(QStringLiteral("background: %1; color: %2; font-weight: bold; padding: 4px;")
                                          .arg(QLatin1String(a.fundo), QLatin1String(a.cor)));
}

void TF_PesagemDesossaDetalhe::situacaoDaLeitura(double peso, double liquido, bool estavel)
{
    if (BalancaSemResposta)
        return;
    // The limits apply where the confirmation applies them: not to a hook
    // rack of several pieces.
    const bool limites = !(cbGancheira->isChecked() && SpinGancheira->value() != 1);
    if (peso <= 0 || liquido <= 0)
        mostraSituacaoBalanca(SituacaoBalanca::Aguardando);
    else if (!estavel)
        mostraSituacaoBalanca(SituacaoBalanca::EmMovimento);
    else if (limites && liquido < PesoMinimoBalanca)
        mostraSituacaoBalanca(SituacaoBalanca::AbaixoMinimo);
    else if (limites && PesoMaximo > 0 && liquido > PesoMaximo)
        mostraSituacaoBalanca(SituacaoBalanca::AcimaMaximo);
    else
        mostraSituacaoBalanca(SituacaoBalanca::Estavel);
    // The net digits say what the panel says: a weight outside the limits is
    // red, not the green of a weight to record.
    if (m_situacaoBalanca == SituacaoBalanca::AbaixoMinimo || m_situacaoBalanca == SituacaoBalanca::AcimaMaximo)
        corLiquido(Vermelho);
}

// ---- a scale that drops or goes silent ---------------------------------------------

int TF_PesagemDesossaDetalhe::limiteSilencioBalanca() const
{
    if (LimiteSilencioBalancaMs > 0)
        return LimiteSilencioBalancaMs;
    // Five frames missed, within 1.5 to 5 seconds.
    return parametroPeriferico.IntervaloPeso > 0 ? qBound(1500, 5 * parametroPeriferico.IntervaloPeso, 5000) : 3000;
}

// The scale is watched while a weighing is open on it. A Prix scale speaks
// only when asked, and a typed weight needs no scale.
bool TF_PesagemDesossaDetalhe::vigiaBalanca() const
{
    return Pesando && formaBalanca() && !ChkPesagemManual->isChecked() && !prix()
           && parametroPeriferico.TerminalSemPortaSerial == 0;
}

void TF_PesagemDesossaDetalhe::balancaRespondeu()
{
    if (BalancaSemResposta) {
        qCInfo(lcDevices).noquote() << QStringLiteral("scale %1 answers again").arg(descricaoBalanca());
        BalancaSemResposta = false;
        TimerReconexaoBalanca->stop();
        m_esperaReconexaoMs = 500;
        lblEstadoBalanca->hide();
        mostraSituacaoBalanca(Pesando ? SituacaoBalanca::Aguardando : SituacaoBalanca::Desligada);
    }
    if (vigiaBalanca())
        TimerVigiaBalanca->start(limiteSilencioBalanca());
}

void TF_PesagemDesossaDetalhe::balancaEmSilencio()
{
    balancaSemResposta(QStringLiteral("not answering for %1 ms").arg(limiteSilencioBalanca()));
}

void TF_PesagemDesossaDetalhe::balancaSemResposta(const QString &motivo)
{
    if (!vigiaBalanca())
        return;
    // What was shown is no longer the scale's weight: nothing is offered.
    Peso_Gravar = 0;
    Label8->setText(kg(0));
    Label22->setText(kg(-TaraTotal()));
    corLiquido(Vermelho);
    atualizaConfirmaPorBalanca();
    lblEstadoBalanca->setText(tr("BALANÇA NÃO RESPONDE - reconectando ..."));
    lblEstadoBalanca->show();
    mostraSituacaoBalanca(SituacaoBalanca::SemResposta);
    if (!BalancaSemResposta) {
        qCWarning(lcDevices).noquote() << QStringLiteral("scale %1 %2: nothing is offered, reconnecting")
                                              .arg(descricaoBalanca(), motivo);
        BalancaSemResposta = true;
        m_esperaReconexaoMs = 500;
        TimerReconexaoBalanca->start(m_esperaReconexaoMs);
    }
}

void TF_PesagemDesossaDetalhe::reconectaBalanca()
{
    if (!BalancaSemResposta)
        return;
    if (!vigiaBalanca()) {
        // The weighing was closed meanwhile: the next F1 connects again.
        BalancaSemResposta = false;
        lblEstadoBalanca->hide();
        mostraSituacaoBalanca(Pesando ? SituacaoBalanca::Aguardando : SituacaoBalanca::Desligada);
        return;
    }
    // Quietly: the panel already says what is going on.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        ssClientBalanca->abort();
        ssClientBalancaPacote->ResetBuffer();
        ssClientBalanca->connectToHost(parametroPeriferico.balancaIP, parametroPeriferico.balancaIpPorta);
    } else if (auto *porta = qobject_cast<QSerialPort *>(ComPortBalanca)) {
        porta->close();
        if (!porta->portName().isEmpty() && porta->open(QIODevice::ReadWrite))
            porta->clear();
        ComDataPacketBalanca->ResetBuffer();
    }
    qCDebug(lcDevices).noquote() << QStringLiteral("scale %1: connecting again").arg(descricaoBalanca());
    m_esperaReconexaoMs = qMin(m_esperaReconexaoMs * 2, 8000);
    TimerReconexaoBalanca->start(m_esperaReconexaoMs);
}

QString TF_PesagemDesossaDetalhe::descricaoBalanca() const
{
    const QString onde = parametroPeriferico.balancaComunicacao == QLatin1String("I")
                             ? QStringLiteral("%1:%2").arg(parametroPeriferico.balancaIP).arg(parametroPeriferico.balancaIpPorta)
                             : CaminhoPorta(parametroPeriferico.PortaComunicacao);
    return QStringLiteral("\"%1\" (%2)").arg(cmbBalanca->currentText(), onde);
}

void TF_PesagemDesossaDetalhe::cmbBalancaClick()
{
    if (cmbBalanca->currentIndex() >= 0)
        qryBalanca->setRecNo(cmbBalanca->currentIndex());
    ComDataPacketBalanca->setComPort(nullptr);
    const QString estacao = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : NomeTerminal();
    CarregaParametrosPeriferico(codigoEmpresa(), estacao,
                                qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt(),
                                parametroPeriferico);
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        objBalanca->configurar(parametroPeriferico);
    ConectaBalanca(parametroPeriferico, false);
    if (prix()) {
        lblAguardandoPesagem->show();
        CheckBox1->setChecked(false);
        CheckBox1->hide();
    } else if (Q_Funcionario->FieldByName(QStringLiteral("PERMITIR_PESAGEM_DESOSSA_AUT")).toInt() == 1) {
        CheckBox1->show();
        CheckBox1->setChecked(true);
        lblAguardandoPesagem->hide();
    }
}

// ---- scale data -------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::ComDataPacketBalancaPacket(const QString &texto)
{
    qCDebug(lcDevices).noquote() << "scale frame:" << texto;
    balancaRespondeu();
    // After a Prix weighing the scale is left alone for a moment.
    if (!Pesando || m_esperandoPrix)
        return;
    AjustaSeparadores();
    // A Prix weighing is the packet's own: nothing of an earlier one (a
    // refused confirmation's weight) may be recorded in its name.
    if (prix())
        Peso_Gravar = 0;
    LeituraFoiPeso = false;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(texto);
    else
        LeituraFixa(texto);
    // A Prix scale sends finished weighings: each one is a confirmation, and
    // a packet that is no weighing confirms nothing.
    if (prix()) {
        if (!LeituraFoiPeso) {
            qCWarning(lcDevices).noquote() << QStringLiteral("scale %1 sent a packet that is not a weighing: nothing confirmed")
                                                  .arg(descricaoBalanca());
            return;
        }
        B_ConfirmaClick(ComDataPacketBalanca);
    }
}

void TF_PesagemDesossaDetalhe::ssClientBalancaRead(const QString &texto)
{
    qCDebug(lcDevices).noquote() << "scale frame:" << texto;
    balancaRespondeu();
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(texto);
    else
        LeituraFixa(texto);
}

// Errors of the network scale are neither raised nor shown: the scale comes
// back by itself and the operator sees the weights stop.
void TF_PesagemDesossaDetalhe::ssClientBalancaError() {}

void TF_PesagemDesossaDetalhe::LeituraGenerica(const QString &vString)
{
    try {
        if (parametroPeriferico.TempoEspera > 0)
            QThread::msleep(ulong(parametroPeriferico.TempoEspera));
        const int descartadosAntes = objBalanca->QuadrosDescartados();
        objBalanca->processarString(QVariant(vString));
        LeituraFoiPeso = objBalanca->StringProcessada();
        if (!objBalanca->StringProcessada()) {
            // Not a weight (a text that does not match the scale's layout):
            // nothing is shown or offered, and it does not say the scale was
            // emptied either.
            if (objBalanca->QuadrosDescartados() != descartadosAntes)
                ++QuadrosDescartados;
            return;
        }
        const double peso = objBalanca->Peso();

        if (!Pesando) {
            const double liquido = peso - (NumEdit1->Value() + edtTaraGancheira->Value() + edtTaraBalancim->Value());
            if (!Nova_Pesagem && liquido <= PesoMinimoBalanca)
                Nova_Pesagem = true;
            return;
        }

        if (objBalanca->PesoEstavel()) {
            const double liquido = peso - std::fabs(valorRotulo(Label19));
            Label8->setText(kg(peso));
            Label22->setText(kg(liquido));
            corLiquido(liquido < 0 ? Vermelho : Verde);
            situacaoDaLeitura(peso, liquido, true);
            atualizaTela();
            if (peso <= 0) {
                Label8->setText(kg(peso));
                Label22->setText(kg(liquido));
                return;
            }
            Peso_Gravar = liquido;
            if (!Nova_Pesagem || liquido <= 0) {
                atualizaConfirmaPorBalanca();
                return;
            }
            ofereceParaGravar();
            return;
        }

        const double tara = NumEdit1->Value() + edtTaraGancheira->Value() + vTaraTotalRecipiente;
        const double liquido = peso - (edtTaraBalancim->Value() + tara);
        Label8->setText(kg(peso));
        Label22->setText(kg(liquido));
        corLiquido(peso >= PesoMinimoBalanca ? Amarelo : Vermelho);
        situacaoDaLeitura(peso, liquido, false);
        atualizaTela();
        if (!Nova_Pesagem && (liquido <= 1 || liquido <= PesoMinimoBalanca))
            Nova_Pesagem = true;
        atualizaConfirmaPorBalanca();
    } catch (const std::exception &e) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("Erro na Rotina de Pesagem Genérica. Erro:") + QLatin1Char(' ') + QString::fromUtf8(e.what()),
                              QMessageBox::Ok);
        Nova_Pesagem = false;
    }
}

void TF_PesagemDesossaDetalhe::LeituraFixa(const QString &Str)
{
    if (!Pesando)
        return;
    struct Limpa
    {
        QString &l;
        ~Limpa() { l.clear(); }
    } limpa{Linha};
    if (!F_PesagemDesossa)
        return;
    Query *p = F_PesagemDesossa->Q_Parametro_Balanca;
    if (!p->Active() || p->IsEmpty())
        return;
    Linha = Str;
    const TLayoutBalancaFixa layout = LayoutBalancaFixa(*p);
    const TLeituraBalancaFixa leitura = LeQuadroFixo(layout, Linha);
    LeituraFoiPeso = leitura.situacao == TLeituraBalancaFixa::Lido;
    if (leitura.situacao == TLeituraBalancaFixa::SemQuadro)
        return;
    if (leitura.situacao == TLeituraBalancaFixa::Descartado) {
        // Not a weight: nothing is shown or offered, and the two settled
        // readings that make a weight must be consecutive readable ones. It
        // does not say the scale was emptied, so Nova_Pesagem stays.
        ++QuadrosDescartados;
        contador = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
        return;
    }

    const double peso = QLocale::c().toDouble(leitura.valor) / std::pow(10.0, F_PesagemDesossa->numero_decimais);
    const bool estavel = leitura.estab == layout.estavel;
    Label8->setText(kg(peso));
    const double liquido = peso - (edtTaraBalancim->Value() + NumEdit1->Value() + edtTaraGancheira->Value() + vTaraTotalRecipiente);
    Label22->setText(kg(liquido));
    corLiquido(peso < PesoMinimoBalanca ? Vermelho : !estavel ? Amarelo : Verde);
    situacaoDaLeitura(peso, liquido, estavel);
    atualizaTela();

    auto reiniciaMemoria = [this] {
        atualizaConfirmaPorBalanca();
        contador = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
        Nova_Pesagem = true;
    };
    if (!estavel) {
        reiniciaMemoria();
        return;
    }

    const double pesoEstavel = peso;
    if (pesoEstavel < 1)
        reiniciaMemoria();
    if (pesoEstavel <= 0)
        return;

    Peso_Gravar = pesoEstavel - std::fabs(valorRotulo(Label19));
    ++contador;
    if (contador == 1) {
        nPeso1 = pesoEstavel;
    } else if (contador == 2) {
        nPeso2 = pesoEstavel;
        contador = 0;
    }
    if (Nova_Pesagem && Peso_Gravar > 0 && nPeso1 > 0 && nPeso1 == nPeso2) {
        ofereceParaGravar();
    } else {
        atualizaConfirmaPorBalanca();
    }
}

// A new settled weight is offered for recording: automatic weighing
// confirms it at once; with a keyboard reader the label is read next.
void TF_PesagemDesossaDetalhe::ofereceParaGravar()
{
    Edit2->setValue(Peso_Gravar);
    B_Confirma->setEnabled(true);
    const int forma = cxRadioGroup1->ItemIndex();
    if (CheckBox1->isChecked())
        B_ConfirmaClick(B_Confirma);
    else if (CheckBox2->isChecked() && (forma == FormaLeitor || forma == FormaLeitorBalanca)
             && parametroPeriferico.TipoLeitor == QLatin1String("L"))
        leitor_usb = true;
    CheckBox2->setChecked(leitor_usb);
    CheckBox2Click();
}

// ---- the on/off switch and manual weighing ------------------------------------------------

void TF_PesagemDesossaDetalhe::b_LigaOn()
{
    if (!arquivo_balanca.isEmpty()) {
        contador = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
    }
    if (podeFocar(Edit2))
        Edit2->setFocus();
    atualizaConfirmaPorBalanca();
    if (!arquivo_balanca.isEmpty() && QFile::exists(arquivo_balanca))
        QFile::remove(arquivo_balanca);
}

void TF_PesagemDesossaDetalhe::b_LigaOff()
{
    const double tara = TaraTotal();
    Edit2->setValue(-tara);
    Label8->setText(kg(0));
    Label22->setText(kg(-tara));
    corLiquido(Vermelho);
    atualizaConfirmaPorBalanca();
    Nova_Pesagem = false;
}

void TF_PesagemDesossaDetalhe::aplicaManualMarcado()
{
    Edit2->setReadOnly(false);
    B_Confirma->setEnabled(true);
    b_LigaOff();
    Panel9->hide();
    b_Liga->setState(false);
    Pesando = false;
}

void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
    if (Q_Funcionario->FieldByName(QStringLiteral("PESAGEM_DESOSSA_LEITOR")).toInt() != 1)
        return;
    if (ChkPesagemManual->isChecked()) {
        aplicaManualMarcado();
        return;
    }
    Edit2->setReadOnly(true);
    b_Liga->setState(true);
    B_Confirma->setEnabled(false);
    b_LigaOn();
    Panel9->show();
    Pesando = true;
}

void TF_PesagemDesossaDetalhe::Edit2Exit()
{
    if (ChkPesagemManual->isChecked() && Edit2->Value() > 0) {
        B_ConfirmaClick(this);
        if (!PermiteGravar)
            Edit2->setValue(valorRotulo(Label19));
    }
    if (leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus();
    }
    if (Q_Funcionario->FieldByName(QStringLiteral("PESAGEM_DESOSSA_LEITOR")).toInt() == 1 && ChkPesagemManual->isChecked())
        aplicaManualMarcado();
}

void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
    if (cxRadioGroup1->ItemIndex() == FormaManual && Edit2->Value() > 0 && nEdtQtdManual->Value() > 0)
        B_ConfirmaClick(this);
}

// ---- tares ------------------------------------------------------------------------------------

double TF_PesagemDesossaDetalhe::TaraTotal() const
{
    return NumEdit1->Value() + edtTaraGancheira->Value() + vTaraTotalRecipiente + edtTaraBalancim->Value();
}

void TF_PesagemDesossaDetalhe::MostraTara()
{
    const double tara = TaraTotal();
    Label19->setText(QLatin1Char('-') + kg(tara));
    Label22->setText(kg(valorRotulo(Label8) - tara));
}

void TF_PesagemDesossaDetalhe::CarregaTaraFixa()
{
    if (pnlRecipienteIndustrial->isVisibleTo(this)) {
        tara_carretilha_produto = 0;
        tara_gancheira_produto = 0;
        return;
    }
    tara_fixa = false;
    Query q;
    q.SQL() << QStringLiteral("SELECT TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA")
            << QStringLiteral("  FROM ZORVA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.Open();
    if (!q.IsEmpty()) {
        tara_fixa = q.FieldByName(QStringLiteral("TARA_FIXA_DESOSSA")).toInt() == 1;
        if (tara_fixa) {
            NumEdit1->setValue(q.FieldByName(QStringLiteral("TARA_CARRETILHA")).toDouble());
            edtTaraGancheira->setValue(q.FieldByName(QStringLiteral("TARA_GANCHEIRA")).toDouble());
        }
        NumEdit1->setEnabled(!tara_fixa);
        edtTaraGancheira->setEnabled(!tara_fixa);
    } else {
        NumEdit1->setEnabled(true);
        edtTaraGancheira->setEnabled(true);
    }
    tara_carretilha_produto = NumEdit1->Value();
    tara_gancheira_produto = edtTaraGancheira->Value();
}

double TF_PesagemDesossaDetalhe::ParametroProducao(const QString &coluna)
{
    // Column names come from this program; anything else is not a column.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nome.match(coluna).hasMatch())
        return 0;
    try {
        return BuscaValor(QStringLiteral("ZORVA_PCP.PARAMETROS"), coluna, QStringLiteral("CODIGO_EMPRESA"), QString(),
                          codigoEmpresa())
            .toDouble();
    } catch (const std::exception &) {
        return 0;
    }
}

void TF_PesagemDesossaDetalhe::AplicaTarasProduto(const QVariant &taraCarretilha, const QVariant &taraGancheira,
                                                  const QVariant &taraBalancim)
{
    vTaraBalancim = 0;
    if (!pnlRecipienteIndustrial->isVisibleTo(this)) {
        if (NumEdit1->isVisibleTo(this)) {
            if (taraCarretilha.toDouble() > 0)
                NumEdit1->setValue(taraCarretilha.toDouble());
            else if (tara_fixa)
                NumEdit1->setValue(ParametroProducao(QStringLiteral("TARA_CARRETILHA")));
            vTaraCarretilha = NumEdit1->Value();
        }
        vTaraBalancim = taraBalancim.toDouble();
        chkBalancimClick();
        if (edtTaraGancheira->isVisibleTo(this)) {
            if (taraGancheira.toDouble() > 0)
                edtTaraGancheira->setValue(taraGancheira.toDouble());
            else if (tara_fixa)
                edtTaraGancheira->setValue(ParametroProducao(QStringLiteral("TARA_GANCHEIRA")));
        }
    }
    MostraTara();
    Edit2->setValue(valorRotulo(Label22));
}

void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString &vCodigoProduto)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT UTILIZA_RECIPIENTE_INDUSTRIAL, TARA_VARA FROM ZORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(vCodigoProduto));
    q.Open();
    const bool recipiente = q.FieldByName(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).toInt() == 1;
    if (!recipiente || cxRadioGroup1->ItemIndex() == FormaLeitor) {
        pnlRecipienteIndustrial->hide();
        pnlTaraGancheira->show();
        vtaraVara = 0;
        return;
    }
    pnlTaraGancheira->hide();
    pnlRecipienteIndustrial->show();
    const int antes = cmbRecipienteIndustrial->currentIndex();
    Q_RecipienteIndustrial->Close();
    Q_RecipienteIndustrial->Open();
    {
        const QSignalBlocker bloqueio(cmbRecipienteIndustrial);
        cmbRecipienteIndustrial->clear();
        for (int r = 0; r < Q_RecipienteIndustrial->RecordCount(); ++r)
            cmbRecipienteIndustrial->addItem(
                Q_RecipienteIndustrial->value(r, QStringLiteral("CODIGO")).toString() + QStringLiteral(" - ")
                    + Q_RecipienteIndustrial->value(r, QStringLiteral("DESCRICAO")).toString(),
                Q_RecipienteIndustrial->value(r, QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")));
        const int indice = qBound(Q_RecipienteIndustrial->IsEmpty() ? -1 : 0, antes, Q_RecipienteIndustrial->RecordCount() - 1);
        cmbRecipienteIndustrial->setCurrentIndex(indice);
        if (indice >= 0)
            Q_RecipienteIndustrial->setRecNo(indice);
    }
    vtaraVara = q.FieldByName(QStringLiteral("TARA_VARA")).toDouble();
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
    double peso = 0;
    if (Q_RecipienteIndustrial->Active() && pnlRecipienteIndustrial->isVisibleTo(this)) {
        const int indice = cmbRecipienteIndustrial->currentIndex();
        peso = indice >= 0 ? Q_RecipienteIndustrial->value(indice, QStringLiteral("PESO")).toDouble() : 0.0;
        vTaraTotalVara = edtVaras->Value() * vtaraVara;
        vTaraTotalRecipiente = vTaraTotalVara + peso;
        NumEdit1->setValue(0);
        edtTaraGancheira->setValue(0);
    } else {
        vTaraTotalRecipiente = 0;
        edtVaras->setValue(0);
        vTaraTotalVara = 0;
    }
    lblTaraCarrinho->setText(tr("Recipiente: %1 KG").arg(kg(peso)));
    lblTaraVara->setText(tr("Varas: %1 KG").arg(kg(vTaraTotalVara)));
    lblTaraTotalRecipiente->setText(tr("Total: %1 KG").arg(kg(peso + vTaraTotalVara)));
    // The tare display always carries the whole tare in force: the stable
    // reading subtracts it, so leaving out the trolley or hook-rack tare here
    // would record their weight as raw material.
    Label19->setText(QLatin1Char('-') + kg(TaraTotal()));
}

void TF_PesagemDesossaDetalhe::SugereRecipiente()
{
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        return;
    // The latest weighing of the product today on the line: the product's
    // weighings of the day (a range of its index, however long the history),
    // the newest of each order, the newest of the line's orders.
    Query q;
    q.SQL() << QStringLiteral("select pd.id_recipiente_industrial , pd.qtde_vara")
            << QStringLiteral("  from zorva_pec.pesagem_desossa pd")
            << QStringLiteral(" where pd.id_pesagem_desossa = (")
            << QStringLiteral("       select max(x.ultima)")
            << QStringLiteral("         from (select d.id_ordem_producao, max(d.id_pesagem_desossa) ultima")
            << QStringLiteral("                 from zorva_pec.pesagem_desossa d")
            << QStringLiteral("                 join zorva_ven.produto p on p.sequencial_produto = d.sequencial_produto")
            << QStringLiteral("                where p.codigo_produto = :codigo_produto")
            << QStringLiteral("                  and d.data_movimento >= current_date")
            << QStringLiteral("                group by d.id_ordem_producao) x")
            << QStringLiteral("         join zorva_pcp.ordem_producao o on o.id_ordem_producao = x.id_ordem_producao")
            << QStringLiteral("         join zorva_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp")
            << QStringLiteral("        where t.id_linha_producao = :id_linha_producao)");
    q.setParam(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.setParam(QStringLiteral("codigo_produto"), codigoNumerico(Edit3->text()));
    q.Open();
    const QVariant recipiente = q.FieldByName(QStringLiteral("id_recipiente_industrial"));
    if (q.IsEmpty() || recipiente.isNull()) {
        if (Q_RecipienteIndustrial->RecNo() >= 0)
            cmbRecipienteIndustrial->setCurrentIndex(Q_RecipienteIndustrial->RecNo());
        return;
    }
    edtVaras->setValue(q.FieldByName(QStringLiteral("qtde_vara")).toDouble());
    if (Q_RecipienteIndustrial->Locate(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"), recipiente))
        cmbRecipienteIndustrial->setCurrentIndex(Q_RecipienteIndustrial->RecNo());
}

void TF_PesagemDesossaDetalhe::MostraMensagemPainel(const QString &texto)
{
    ::MostraMensagemPainel(texto, 20);
}

void TF_PesagemDesossaDetalhe::NumEdit1Exit()
{
    if (NumEdit1->Value() < 0) {
        MostraMensagemPainel(tr("Valor da tara carretilha não pode ser menor que zero!"));
        if (NumEdit1->isEnabled())
            NumEdit1->setFocus();
        v_erro = true;
        return;
    }
    if (DBLookupComboBox1->isEnabled() && podeFocar(Edit3))
        Edit3->setFocus();
    MostraTara();
}

void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
    if (edtTaraGancheira->Value() < 0) {
        MostraMensagemPainel(tr("Valor da tara gancheira não pode ser menor que zero!"));
        if (edtTaraGancheira->isEnabled())
            edtTaraGancheira->setFocus();
        v_erro = true;
        return;
    }
    if (pnlRecipienteIndustrial->isVisibleTo(this))
        return;
    const double tara = TaraTotal();
    const double liquido = valorRotulo(Label8) - tara;
    Label19->setText(QLatin1Char('-') + kg(tara));
    Label22->setText(kgQuatroDigitos(liquido));
    Edit2->setValue(liquido);
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    if (!alterandoGancheira) {
        const bool marcado = cbGancheira->isChecked();
        lblTaraGancho->setVisible(marcado);
        edtTaraGancheira->setVisible(marcado);
        edtTaraGancheira->setValue(marcado ? vTaraCarretilha : 0);
        alterandoGancheira = true;
        struct Fim
        {
            bool &a;
            ~Fim() { a = false; }
        } fim{alterandoGancheira};
        if (F_PesagemDesossaLeituraEtiqueta && F_PesagemDesossaLeituraEtiqueta->isVisible()) {
            MostraMensagem(tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!") + QLatin1Char('\n')
                                   + tr("Termine esse processo para poder alterar a gancheira!"),
                               25);
            cbGancheira->setChecked(!marcado);
        } else {
            SpinGancheira->setEnabled(marcado);
            if (!marcado)
                SpinGancheira->setValue(1);
        }
    }
    const QString tara = QLatin1Char('-') + kg(TaraTotal());
    Label19->setText(tara);
    Label22->setText(tara);
}

void TF_PesagemDesossaDetalhe::SpeedButton4Click()
{
    DesligaBalanca();
    double taraProcurada = -1; // the hook-rack tare the product or the parameters fix
    if (cbGancheira->isChecked()) {
        cbGancheira->setChecked(false);
    } else {
        if (pnlTaraGancheira->isVisibleTo(this) && podeFocar(SpinGancheira))
            SpinGancheira->setFocus();
        lblTaraGancho->hide();
        cbGancheira->setChecked(true);
        cbGancheiraClick();
        Query q;
        q.SQL() << QStringLiteral("SELECT TARA_GANCHEIRA, TARA_BALANCIM FROM ZORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
        q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(Edit3->text()));
        q.Open();
        const double taraGancheira = q.FieldByName(QStringLiteral("TARA_GANCHEIRA")).toDouble();
        if (taraGancheira > 0) {
            taraProcurada = taraGancheira;
            QMessageBox::information(
                this, tr("Informação"),
                tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!"));
        } else if (tara_fixa && chamadaPelaTecla()) {
            taraProcurada = ParametroProducao(QStringLiteral("TARA_GANCHEIRA"));
            QMessageBox::information(this, tr("Informação"), tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
        }
        edtTaraGancheira->setValue(taraProcurada >= 0 ? taraProcurada : 0);
        edtTaraBalancim->setValue(q.FieldByName(QStringLiteral("TARA_BALANCIM")).toDouble());
    }
    cbGancheiraClick();
    // The tare the operator was just told about is the one that stays.
    if (taraProcurada >= 0 && cbGancheira->isChecked())
        edtTaraGancheira->setValue(taraProcurada);
    edtTaraGancheiraExit();
}

void TF_PesagemDesossaDetalhe::SpeedButton2Click()
{
    DesligaBalanca();
    if (pnlRecipienteIndustrial->isVisibleTo(this)) {
        if (podeFocar(cmbRecipienteIndustrial))
            cmbRecipienteIndustrial->setFocus();
    } else if (tara_fixa && chamadaPelaTecla()) {
        QMessageBox::information(this, tr("Informação"), tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
    } else if (podeFocar(NumEdit1)) {
        NumEdit1->setFocus();
    }
}

void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
    auto desmarca = [this] {
        const QSignalBlocker bloqueio(chkBalancim);
        chkBalancim->setChecked(false);
        edtTaraBalancim->setValue(0);
        edtTaraBalancim->hide();
    };
    if (chkBalancim->isChecked()) {
        edtTaraBalancim->show();
        const bool produto = !Edit3->text().trimmed().isEmpty();
        if (produto && vTaraBalancim > 0) {
            edtTaraBalancim->setValue(vTaraBalancim);
        } else if (produto) {
            MostraMensagem(tr("Produto não possui tara balancim cadastrada!"), 18);
            desmarca();
        } else {
            MostraMensagem(tr("É Necessário informar o produto!"), 18);
            desmarca();
        }
    } else {
        edtTaraBalancim->setValue(0);
        edtTaraBalancim->hide();
    }
    const QString tara = QLatin1Char('-') + kg(TaraTotal());
    Label19->setText(tara);
    Label22->setText(tara);
}

void TF_PesagemDesossaDetalhe::cmbRecipienteIndustrialCloseUp()
{
    if (cmbRecipienteIndustrial->currentIndex() >= 0)
        Q_RecipienteIndustrial->setRecNo(cmbRecipienteIndustrial->currentIndex());
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::edtVarasExit()
{
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::FinalizaLeituraGancheira()
{
    if (versaoControleEstoque == 2)
        pnlMensagem->show();
    if (F_PesagemDesossaLeituraEtiqueta)
        F_PesagemDesossaLeituraEtiqueta->hide();
    const bool leitorBalanca = cxRadioGroup1->ItemIndex() == FormaLeitorBalanca;
    if (!ChkPesagemManual->isChecked() && leitorBalanca) {
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        setCaptionF1(false);
        SpeedButton10Click();
    } else if (ChkPesagemManual->isChecked() && leitorBalanca) {
        if (podeFocar(Edit2))
            Edit2->setFocus();
        Nova_Pesagem = true;
    } else if (lendo_gancheira) {
        B_Confirma->setEnabled(true);
        B_ConfirmaClick(B_Confirma);
    }
}

// ---- numbering ------------------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::AtualizaNumeroCarcaca()
{
    Q_NumeroPesagem->Close();
    Q_NumeroPesagem->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_NumeroPesagem->Open();
    numero_carcaca = Q_NumeroPesagem->FieldByName(QStringLiteral("NUMERO")).toDouble() + 1;
    Edit1->setText(QString::number(qint64(numero_carcaca)));
}

void TF_PesagemDesossaDetalhe::mostraNumerosGravados()
{
    QStringList numeros, pesos;
    bool tomado = false;
    for (int i = 0; i < m_numerosGravados.size(); ++i) {
        const auto &[mostrado, gravado] = m_numerosGravados.at(i);
        numeros << QString::number(gravado);
        if (i < m_pesos.size())
            pesos << QString::number(m_pesos.at(i), 'f', 3);
        if (gravado != mostrado) {
            tomado = true;
            qCInfo(lcConfirmation).noquote()
                << QStringLiteral("number %1 of order %2 was taken by another station: the piece was recorded as %3")
                       .arg(mostrado)
                       .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString())
                       .arg(gravado);
        }
    }
    qCInfo(lcConfirmation).noquote() << QStringLiteral("weighing recorded: order %1, product %2, %3 piece(s) of %4 kg, number %5")
                                            .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(),
                                                 Edit3->text().trimmed(), QString::number(m_numerosGravados.size()),
                                                 pesos.join(QStringLiteral(" + ")), numeros.join(QStringLiteral(", ")));
    QString texto = m_numerosGravados.size() == 1 ? tr("Pesagem nº %1 gravada").arg(numeros.first())
                                                  : tr("Pesagens nº %1 gravadas").arg(numeros.join(QStringLiteral(", ")));
    // Whoever noted the number shown before recording learns it changed.
    if (tomado)
        texto += QLatin1Char(' ') + tr("(o número mostrado já era de outra estação)");
    lblNumeroGravado->setText(texto);
    lblNumeroGravado->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold; color: %1;")
                                        .arg(QLatin1String(tomado ? "#C05000" : "#008000")));
    lblNumeroGravado->show();
}

void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
    AtualizaGrids();
    if (Q_Total->FieldByName(QStringLiteral("RESTANTES")).toDouble() == 0)
        return;
    if (!AtualizouOrdem) {
        const QVariant ordem = Q_Principal->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
        if (!ordem.isNull())
            Registros->AtualizaSituacaoOrdem(ordem.toDouble(), QStringLiteral("P"));
        AtualizouOrdem = true;
    }
    lookupsEspecieEditaveis();
}
