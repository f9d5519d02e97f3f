// The returns screen's scale and reader, the confirmation of a return, the
// second copy of a returned box's label, the reversal and the closing.

#include "U_PesagemDesossaRetorno.h"

#include "RetornoMateriaPrima.h"
#include "U_Impressao2Via.h"
#include "U_PesagemDesossaRetornoEstorno.h"
#include "devices/PacketSplitter.h"
#include "devices/Rotinas.h"
#include "devices/U_RotinaBalanca.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ArquivoPorta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "station/U_PesagemDesossa.h"
#include "ui/framework/U_Erro.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_MensagemPadrao.h"
#include "ui/framework/U_VerificaSenha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSerialPort>
#include <QSpinBox>
#include <QTcpSocket>
#include <QToolButton>
#include <cmath>

namespace {

QString tresDecimais(double valor)
{
    return QString::number(valor, 'f', 3);
}

// Weights compared as the database stores them, to the gram.
qint64 gramas(double kg)
{
    return qRound64(kg * 1000);
}

} // namespace

// ---- devices ---------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::AbreBalanca()
{
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        ComDataPacketBalanca->setComPort(ComPortBalanca);
        AbrePortaBalanca(ComPortBalanca, parametroPeriferico);
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        ssClientBalancaPacote->ResetBuffer();
        AbrePortaBalanca(ssClientBalanca, parametroPeriferico);
    }
}

void TF_PesagemDesossaRetorno::FechaBalanca()
{
    if (usaPortas() && ComPortBalanca->isOpen())
        FechaPorta(ComPortBalanca);
    ComDataPacketBalanca->setComPort(nullptr);
    if (ssClientBalanca->state() != QAbstractSocket::UnconnectedState)
        FechaPorta(ssClientBalanca);
}

void TF_PesagemDesossaRetorno::AbreLeitor()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || chkManual->isChecked() || ComPortLeitor->isOpen())
        return;
    try {
        if (PortaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor)
            && AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico))
            ComDataPacketLeitor->ResetBuffer();
    } catch (const std::exception &) {
        // The label can still be typed (F6).
    }
}

void TF_PesagemDesossaRetorno::FechaLeitor()
{
    if (ComPortLeitor->isOpen())
        FechaPorta(ComPortLeitor);
}

void TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket(const QString &texto)
{
    qCDebug(lcDevices).noquote() << "return scale frame:" << texto;
    // After a capture-protocol weighing the scale is left alone for a moment.
    if (m_esperandoPrix)
        return;
    const bool pesando = Pesando;
    AjustaSeparadores();
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(texto);
    else
        LeituraFixa(texto);
    // A capture-protocol scale answers the read command with a finished
    // weighing: the answer is the confirmation.
    if (prix() && pesando)
        btnConfirmaClick(true);
}

void TF_PesagemDesossaRetorno::ssClientBalancaRead(const QString &texto)
{
    qCDebug(lcDevices).noquote() << "return scale frame:" << texto;
    AjustaSeparadores();
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(texto);
    else
        LeituraFixa(texto);
}

// ---- readings ----------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::LeituraGenerica(const QString &vString)
{
    if (!Pesando)
        return;
    try {
        objBalanca->processarString(QVariant(vString));
        // A text that does not match the scale's layout is no weight.
        if (!objBalanca->StringProcessada())
            return;
        processaLeitura(objBalanca->Peso(), objBalanca->PesoEstavel());
    } catch (const std::exception &e) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("Erro na Rotina de Pesagem Genérica. Erro:") + QLatin1Char(' ') + QString::fromUtf8(e.what()),
                              QMessageBox::Ok);
    }
}

void TF_PesagemDesossaRetorno::LeituraFixa(const QString &texto)
{
    if (!Pesando || !F_PesagemDesossa)
        return;
    Query *p = F_PesagemDesossa->Q_Parametro_Balanca;
    if (!p->Active() || p->IsEmpty())
        return;
    const TLayoutBalancaFixa layout = LayoutBalancaFixa(*p);
    const TLeituraBalancaFixa leitura = LeQuadroFixo(layout, texto);
    if (leitura.situacao != TLeituraBalancaFixa::Lido)
        return;
    const double peso = QLocale::c().toDouble(leitura.valor) / std::pow(10.0, F_PesagemDesossa->numero_decimais);
    processaLeitura(peso, leitura.estab == layout.estavel);
}

void TF_PesagemDesossaRetorno::processaLeitura(double bruto, bool estavel)
{
    const double tara = edtTara->Value();
    const double liquido = bruto - tara;
    PesoLiquido = liquido;
    txtPesoBruto->setText(tresDecimais(bruto));
    txtTara->setText(QStringLiteral("-") + tresDecimais(tara));
    txtPesoLiquido->setText(tresDecimais(liquido));
    if (estavel) {
        if (!Nova_Pesagem && (bruto == 0 || bruto <= PesoMinimoNovaPesagem)) {
            Nova_Pesagem = true;
            reiniciaConfirma();
        }
        if (bruto <= 0)
            return;
        if (!Nova_Pesagem || bruto < PesoMinimoNovaPesagem) {
            reiniciaConfirma();
            return;
        }
        LedConfirma->setStyleSheet(QStringLiteral("background: #00e000; border-radius: 8px;"));
        btnConfirma->setEnabled(true);
        if (chkPesagemAuto->isChecked())
            btnConfirmaClick(false);
        return;
    }
    if (!Nova_Pesagem && bruto < PesoMinimoNovaPesagem)
        Nova_Pesagem = true;
    reiniciaConfirma();
}

void TF_PesagemDesossaRetorno::edtTaraExit()
{
    valor_tara = edtTara->Value();
}

// ---- confirmation -----------------------------------------------------------------------

void TF_PesagemDesossaRetorno::recusa(const QString &texto, bool codigoBarras)
{
    erro = true;
    if (codigoBarras)
        erro_codigo_barras = true;
    qCInfo(lcConfirmation).noquote() << QStringLiteral("return refused: order %1, label %2, %3 kg: %4")
                                            .arg(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(),
                                                 edtManualID->text().trimmed(), tresDecimais(PesoLiquido), texto);
    MostraMensagemPadrao(texto, 24, true);
}

void TF_PesagemDesossaRetorno::btnConfirmaClick(bool daBalanca)
{
    // A refusal's message lets the scale's frames in: a trigger arriving
    // meanwhile (the next settled frame with automatic weighing, a key)
    // waits for this confirmation instead of recording inside it.
    if (m_confirmando)
        return;
    m_confirmando = true;
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_confirmando};
    erro = false;
    erro_codigo_barras = false;
    if (prix() && !daBalanca) {
        if (m_aberta) {
            Nova_Pesagem = true;
            Pesando = true;
            if (ComPortBalanca->isOpen() && parametroPeriferico.ComandoLeituraPrix > 0) {
                const char comando = char(parametroPeriferico.ComandoLeituraPrix & 0xFF);
                ComPortBalanca->write(&comando, 1);
                ComPortBalanca->flush();
            }
        } else {
            MostraMensagemPadrao(tr("É Necessário abrir a pesagem! "), 27, true);
            erro = true;
            erro_codigo_barras = true;
        }
        return;
    }
    if (prix())
        lblAguardandoPesagem->hide();

    const double tara = edtTara->Value();
    if (tara < 0)
        recusa(tr("Valor Tara (%1) não pode ser menor que zero!")
                   .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(tara, 'f', 2)),
               true);
    valor_tara = tara;
    if (!erro && edtManualID->text().trimmed().isEmpty())
        recusa(tr("É necessário informar o Código de Barras!"), true);
    if (!erro && edtProduto->text().trimmed().isEmpty())
        recusa(tr("É necessário informar o Código do Produto!"), true);
    if (!erro && PesoLiquido <= 0)
        recusa(tr("Peso Zerado(0)!") + QStringLiteral("\r") + tr("Peso Inválido!!"), false);
    // A label typed but refused, or one whose box has since been closed,
    // gives no box to return from.
    if (!erro && (!Q_DadosEtiqueta->Active() || Q_DadosEtiqueta->IsEmpty()))
        recusa(tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"), true);
    if (!erro) {
        Q_ValidaPesoRestante->Close();
        Q_ValidaPesoRestante->setParam(QStringLiteral("ID_LOTE_ENTRADA"),
                                       Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")));
        Q_ValidaPesoRestante->Open();
        const double soma = Q_ValidaPesoRestante->FieldByName(QStringLiteral("PESO_RETORNO")).toDouble() + PesoLiquido;
        const double pesoDesossa = Q_DadosEtiqueta->FieldByName(QStringLiteral("PESO_DESOSSA")).toDouble();
        if (gramas(soma) > gramas(pesoDesossa))
            recusa(RetornoMateriaPrima::MensagemPesoExcedido(pesoDesossa, soma), true);
    }

    const bool confirmavel = btnConfirma->isEnabled() && !Estorno;
    QString resultado;
    if (confirmavel && !erro) {
        gravaRetorno();
        resultado = lblMensagem->text();
    }
    if (confirmavel) {
        reiniciaConfirma();
        Nova_Pesagem = false;
        SomOK();
        const bool campoUsavel = !edtManualID->isReadOnly() && edtManualID->isEnabled();
        if (erro_codigo_barras || (parametroPeriferico.TipoLeitor == QLatin1String("L") && campoUsavel)) {
            edtManualID->clear();
            edtManualID->setFocus();
        }
    }
    PreparaNovaLeitura(); // the grid is read again there
    Pesando = false;
    // The result of the recording stays in view until the next label.
    lblMensagem->setText(resultado);
}

void TF_PesagemDesossaRetorno::gravaRetorno()
{
    const QVariant ordem = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const double peso = PesoLiquido;
    try {
        const RetornoMateriaPrima::RetornoGravado r = RetornoMateriaPrima::GravaRetorno(
            ordem.toLongLong(), Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong(), peso,
            edtPecas->value(), edtTara->Value(), nomeTerminal);
        qCInfo(lcConfirmation).noquote() << QStringLiteral("return recorded: order %1, label %2, %3 kg, new box %4")
                                                .arg(ordem.toString(), edtManualID->text().trimmed(), tresDecimais(peso),
                                                     r.numeroCaixa);

        TEtiqueta etq;
        etq.geraLoteEntrada = false;
        etq.validaTesteira = false;
        etq.atualizaPrateleira = false;
        etq.seta2ViaImpressa = false;
        etq.usaSpoolImpressora = false;
        etq.imprimeTesteira = ImprimirEtiqueta(Q_DadosEtiqueta->FieldByName(QStringLiteral("CODIGO_PRODUTO")));
        etq.nomeTerminal = nomeTerminal;
        etq.qtdEtiquetas = 1;
        etq.numeroCaixa = r.numeroCaixa;
        etq.idLoteEntrada = r.idLoteEntrada;
        etq.idLinhaProducao = linha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
        etq.codigoEmpresa = linha(QStringLiteral("CODIGO_EMPRESA"));
        etq.portaImpressora = portaImpressora();
        etq.idLayoutImpressao = Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_LAYOUT_EXP")).toDouble();
        const QVariant idioma = Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_IDIOMA"));
        etq.idIdioma = idioma.isNull() ? Q_DadosEtiqueta->FieldByName(QStringLiteral("ID_IDIOMA_PCP")) : idioma;
        v_gera_etiqueta = CriarEtq(etq, false);

        lblMensagem->setText(tr("Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso")
                                 .arg(edtManualID->text(), QString::number(peso, 'f', 2)));
    } catch (const std::exception &e) {
        erro = true;
        qCWarning(lcConfirmation).noquote() << QStringLiteral("return not recorded: order %1, label %2: %3")
                                                   .arg(ordem.toString(), edtManualID->text().trimmed(),
                                                        QString::fromUtf8(e.what()));
        // The caller makes the screen ready for the next label. The
        // operator reads the plant's text; the server's is in the log.
        MostraMensagemPadrao(TF_Erro::textoOperador(QString::fromUtf8(e.what())), 12, true);
    }
}

// ---- dialogs of the screen ----------------------------------------------------------------------

std::shared_ptr<void> TF_PesagemDesossaRetorno::suspendeParaDialogo()
{
    const bool aberta = m_aberta;
    if (aberta)
        btnAbrirPesagemClick();
    FechaLeitor();
    // The deleter runs when the guard goes, also for the null it holds.
    return std::shared_ptr<void>(nullptr, [this, aberta](void *) {
        guardEvent([this, aberta] {
            AbreLeitor();
            PreparaNovaLeitura(); // the grid is read again there
            if (aberta && !PesagemAberta())
                btnAbrirPesagemClick();
        });
    });
}

// ---- reversal --------------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!btnEstorno->isEnabled())
        return;
    if (Q_PesagemRetorno->IsEmpty()) {
        MostraMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    const auto depois = suspendeParaDialogo();
    TF_PesagemDesossaRetornoEstorno dialogo(this);
    dialogo.exec();
}

// ---- second copy -----------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (Q_PesagemRetorno->IsEmpty()) {
        MostraMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    // The returned box whose label is asked for, before the weighing closes.
    const QVariantHash linhaRetorno = {
        {QStringLiteral("ID_LOTE_ENTRADA"), Q_PesagemRetorno->FieldByName(QStringLiteral("ID_LOTE_ENTRADA"))},
        {QStringLiteral("NUMERO_CAIXA"), Q_PesagemRetorno->FieldByName(QStringLiteral("NUMERO_CAIXA"))},
        {QStringLiteral("ID_LAYOUT_EXP"), Q_PesagemRetorno->FieldByName(QStringLiteral("ID_LAYOUT_EXP"))},
        {QStringLiteral("ID_IDIOMA"), Q_PesagemRetorno->FieldByName(QStringLiteral("ID_IDIOMA"))},
        {QStringLiteral("ID_IDIOMA_PCP"), Q_PesagemRetorno->FieldByName(QStringLiteral("ID_IDIOMA_PCP"))},
        {QStringLiteral("CODIGO_PRODUTO"), Q_PesagemRetorno->FieldByName(QStringLiteral("CODIGO_PRODUTO"))}};
    const auto depois = suspendeParaDialogo();

    TF_VerificaSenha senha(this);
    TF_Impressao2Via via(this);
    senha.exec();
    if (!senha.Conectou)
        return;
    const QVariant permite = Query::scalar(QStringLiteral("SELECT /*PRG #6312*/ PERMITE_IMPRESSAO_2_VIA\n"
                                                          "  FROM ZORVA_RH.FUNCIONARIO\n"
                                                          " WHERE USERNAME = :USUARIO"),
                                           {{QStringLiteral("USUARIO"), senha.Usuario->text().trimmed().toUpper()}});
    if (permite.toInt() != 1) {
        MostraMensagemPadrao(tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no "
                                "cadastro de funcionário!"),
                             27, true);
        return;
    }
    via.idLoteEntrada = linhaRetorno.value(QStringLiteral("ID_LOTE_ENTRADA"));
    if (via.exec() != mrOk)
        return;
    TEtiqueta etq;
    etq.seta2ViaImpressa = true;
    etq.idMotivoSegundaVia = via.edtMotivo->text().trimmed().toDouble();
    etq.idLoteEntrada = linhaRetorno.value(QStringLiteral("ID_LOTE_ENTRADA"));
    etq.idLinhaProducao = 0;
    etq.codigoEmpresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    etq.numeroCaixa = linhaRetorno.value(QStringLiteral("NUMERO_CAIXA")).toString().trimmed();
    etq.idLayoutImpressao = linhaRetorno.value(QStringLiteral("ID_LAYOUT_EXP")).toDouble();
    const QVariant idioma = linhaRetorno.value(QStringLiteral("ID_IDIOMA"));
    etq.idIdioma = idioma.isNull() ? linhaRetorno.value(QStringLiteral("ID_IDIOMA_PCP")) : idioma;
    etq.imprimeTesteira = ImprimirEtiqueta(linhaRetorno.value(QStringLiteral("CODIGO_PRODUTO")));
    etq.nomeTerminal = nomeTerminal;
    etq.qtdEtiquetas = 1;
    etq.portaImpressora = portaImpressora();
    qCInfo(lcLabels).noquote() << QStringLiteral("second copy of returned box %1, reason %2")
                                      .arg(etq.numeroCaixa, via.edtMotivo->text().trimmed());
    v_gera_etiqueta = CriarEtq(etq, false);
}

// ---- closing ----------------------------------------------------------------------------------

void TF_PesagemDesossaRetorno::FormClose(QCloseEvent *event)
{
    TF_Single_Form5::FormClose(event);
    Pesando = false;
    FechaBalanca();
    FechaLeitor();
    GravaPerfilIni(ArquivoPortaImpressora(), objectName(), QStringLiteral("PORTIMPRESSORA"), cmbPortaImpressora->currentText());
}
