// Confirming a weighing: the checks in their fixed order, one recorded row
// per piece inside one transaction, the labels the order and the line ask
// for, and the screen made ready for the next piece.

#include "U_PesagemDesossaDetalhe.h"
#include "ui/framework/U_Erro.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"

#include "ConfirmacaoPesagem.h"
#include "ControlesPesagem.h"
#include "RegistrosPesagem.h"
#include "U_PesagemDesossa.h"
#include "devices/PacketSplitter.h"
#include "entry/Database.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "labels/PortaImpressora.h"
#include "labels/U_ImprimeEtiquetaPesagem.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/tasks/U_MensagensPesagemDesossa.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSerialPort>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

using namespace ConfirmacaoPesagem;

namespace {

QVariant nuloSeZero(double v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

QVariant dadoDoCombo(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
}

} // namespace

// ---- small pieces of the confirmation ------------------------------------------------

bool TF_PesagemDesossaDetalhe::formaLeitor() const
{
    const int forma = cxRadioGroup1->ItemIndex();
    return forma == FormaLeitor || forma == FormaLeitorBalanca;
}

void TF_PesagemDesossaDetalhe::bandeiraLeitor()
{
    if (CheckBox2->isChecked() && formaLeitor() && parametroPeriferico.TipoLeitor == QLatin1String("L"))
        erroUSB = true;
}

void TF_PesagemDesossaDetalhe::bandeiraGancheira()
{
    if (lendo_gancheira)
        erroEtqGancheira = true;
}

// The label field is emptied and offered for the next label.
void TF_PesagemDesossaDetalhe::liberaEtiqueta()
{
    Edit6->setEnabled(true);
    Edit6->clear();
    CodBarra.clear();
    if (podeFocar(Edit6))
        Edit6->setFocus();
}

void TF_PesagemDesossaDetalhe::recusaConfirmacao(const QString &texto, int tamanhoFonte)
{
    abandonaTransacaoPallet();
    registraRecusa(texto);
    v_erro = true;
    mostraNaLeitura([this, texto, tamanhoFonte] {
        TocarSom(1);
        MostraMensagem(texto, tamanhoFonte);
    });
}

void TF_PesagemDesossaDetalhe::mostraNaLeitura(std::function<void()> mensagem)
{
    if (m_avisosDaLeitura)
        m_avisosDaLeitura->push_back(std::move(mensagem));
    else
        mensagem();
}

bool TF_PesagemDesossaDetalhe::AplicaRecusa(const RecusaEtiqueta &recusa)
{
    using Forma = RecusaEtiqueta::Forma;
    if (recusa.recusada())
        abandonaTransacaoPallet();
    // While a hook rack's or a pallet's boxes are recorded in one
    // transaction the message waits for its end: no other station is held
    // by a dialog.
    const QString texto = recusa.texto;
    const int tamanho = recusa.tamanho;
    switch (recusa.forma) {
    case Forma::Nenhuma:
        return true;
    case Forma::Limpa:
        v_erro = true;
        mostraNaLeitura([texto, tamanho] { MostraMensagem(texto, tamanho); });
        Edit6->setEnabled(true);
        Edit6->clear();
        CodBarra.clear();
        LimpaDados();
        if (Edit3->isReadOnly())
            Edit3->clear();
        break;
    case Forma::Som:
    case Forma::Destino: {
        bandeiraLeitor();
        if (recusa.sempreTeclado)
            erroUSB = true;
        if (recusa.paraGancheira)
            bandeiraGancheira();
        const bool painel = recusa.painel;
        mostraNaLeitura([this, texto, tamanho, painel] {
            TocarSom(1);
            if (painel)
                ::MostraMensagemPainel(texto, tamanho);
            else
                MostraMensagem(texto, tamanho);
        });
        if (recusa.forma == Forma::Som && CheckBox2->isChecked())
            liberaEtiqueta();
        if (recusa.marcaErro)
            v_erro = true;
        break;
    }
    case Forma::Campo:
        mostraNaLeitura([this, texto, tamanho] {
            TocarSom(1);
            MostraMensagem(texto, tamanho);
        });
        Edit6->setEnabled(true);
        Edit6->clear();
        CodBarra.clear();
        if (podeFocar(Edit6))
            Edit6->setFocus();
        if (recusa.marcaErro)
            v_erro = true;
        break;
    case Forma::Bloqueia:
        v_erro = true;
        mostraNaLeitura([this, texto] { QMessageBox::warning(this, tr("Aviso"), texto, QMessageBox::Ok); });
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        break;
    case Forma::Informa:
        v_erro = true;
        mostraNaLeitura([this, texto] { QMessageBox::information(this, tr("Informação"), texto, QMessageBox::Ok); });
        if (podeFocar(Edit3))
            Edit3->setFocus();
        break;
    }
    return false;
}

void TF_PesagemDesossaDetalhe::registraRecusa(const QString &texto) const
{
    // On the scale the weight refused is the one the scale offered: a refusal
    // that closes the scale has reset the weight field by now.
    const bool daBalanca = formaBalanca() && !ChkPesagemManual->isChecked();
    const double peso = daBalanca ? Peso_Gravar : Edit2->Value();
    qCInfo(lcConfirmation).noquote() << QStringLiteral("weighing refused: order %1, product %2, weight %3 kg: %4")
                                            .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(),
                                                 Edit3->text().trimmed(), QString::number(peso, 'f', 3),
                                                 QString(texto).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());
}

bool TF_PesagemDesossaDetalhe::MostraLiberacao(const QString &texto, int tamanhoFonte)
{
    abandonaTransacaoPallet();
    registraRecusa(texto);
    v_erro = true;
    TocarSom(1);
    TF_MensagensPesagemDesossa tela(this);
    tela.Cancelou = &Cancelou;
    tela.GravaLog = [this] { GravaLog(); };
    tela.setMensagem(texto, tamanhoFonte);
    tela.B_Continuar->hide();
    tela.exec();
    return Cancelou;
}

void TF_PesagemDesossaDetalhe::pedeLeituraPrix()
{
    auto *porta = qobject_cast<QIODevice *>(ComPortBalanca);
    if (!porta || !porta->isOpen() || parametroPeriferico.ComandoLeituraPrix <= 0)
        return;
    const char comando = char(parametroPeriferico.ComandoLeituraPrix & 0xFF);
    porta->write(&comando, 1);
    if (auto *serial = qobject_cast<QSerialPort *>(porta))
        serial->flush();
}

// A Prix scale gets a moment before the next weighing is asked for; the
// interface keeps running meanwhile and scale packets wait for its end.
void TF_PesagemDesossaDetalhe::esperaPrix(bool pesando)
{
    m_esperandoPrix = true;
    B_Confirma->setEnabled(false);
    QTimer::singleShot(EsperaPrixMs, this, [this, pesando] {
        m_esperandoPrix = false;
        B_Confirma->setEnabled(true);
        if (pesando)
            Pesando = true;
        lblAguardandoPesagem->show();
    });
}

// ---- end, ready and clean-up steps ----------------------------------------------------

void TF_PesagemDesossaDetalhe::PassosFinais()
{
    if (prix() && (v_erro || erroUSB))
        esperaPrix(true);
    if (formaLeitor() && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        erroUSB = true;
        Edit6->setEnabled(true);
        if (podeFocar(Edit6))
            Edit6->setFocus();
    }
    ConectaBalanca(parametroPeriferico, cxRadioGroup1->ItemIndex() == FormaBalanca);
}

void TF_PesagemDesossaDetalhe::PassosProntos()
{
    TocarSom(0);
    Peso_Gravar = 0;
    const int forma = cxRadioGroup1->ItemIndex();
    if (forma == FormaManual || forma == FormaLeitor) {
        if (podeFocar(Edit2))
            Edit2->setFocus();
        B_Confirma->setEnabled(true);
        Nova_Pesagem = true;
    } else if (forma == FormaLeitorBalanca) {
        // The scale closes until the next label opens it again.
        SpeedButton10->setEnabled(true);
        setCaptionF1(true);
        SpeedButton10Click();
        SpeedButton10->setEnabled(false);
    }
    if (CheckBox2->isChecked() && formaLeitor() && parametroPeriferico.TipoLeitor == QLatin1String("L"))
        leitor_usb = true;
    LeuEtiquetaRastreabilidade = false;
    vUltimoCodigoBarraConfirmado = CodBarra;
}

void TF_PesagemDesossaDetalhe::LimpezaGravacao()
{
    if (F_PesagemDesossaLeituraEtiqueta) {
        F_PesagemDesossaLeituraEtiqueta->hide();
        F_PesagemDesossaLeituraEtiqueta->deleteLater();
    }
    Edit6->clear();
    CodBarra.clear();
    // The box just recorded is done with: the next weighing needs a label of
    // its own, read and checked.
    m_caixaLida = false;
    id_lote_entrada = 0;
    Q_LoteEntrada->Close();
    m_gridsLogoDepois = true;
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_gridsLogoDepois}, fimIncremental{m_gradeIncremental};
    LimpaDados();
    m_gridsLogoDepois = false;
    m_gradeIncremental = true;
    TestaNumeracaoPecas();
    m_gradeIncremental = false;
    if (prix()) {
        esperaPrix(false);
    }
}

void TF_PesagemDesossaDetalhe::encerraTransacaoGravacao(bool grava)
{
    if (!m_transacaoConfirmacao)
        return;
    m_transacaoConfirmacao = false;
    if (!Database::inTransaction())
        return;
    if (grava)
        Database::commit();
    else
        Database::rollback();
}

void TF_PesagemDesossaDetalhe::avisoAposGravacao(std::function<void()> aviso)
{
    if (m_adiaAvisos)
        m_avisosAdiados.push_back(std::move(aviso));
    else
        mostraNaLeitura(std::move(aviso));
}

void TF_PesagemDesossaDetalhe::mostraAvisosAdiados()
{
    m_adiaAvisos = false;
    std::vector<std::function<void()>> avisos;
    avisos.swap(m_avisosAdiados);
    // A hook rack or a pallet whose boxes are recorded one by one owns the
    // transaction: their messages wait for its end too.
    if (m_avisosDaLeitura) {
        for (auto &aviso : avisos)
            m_avisosDaLeitura->push_back(std::move(aviso));
        return;
    }
    for (const auto &aviso : avisos)
        aviso();
}

// ---- the checks other screens also run --------------------------------------------------

bool TF_PesagemDesossaDetalhe::ValidaRecepcaoProduto(const QVariant &codigoProduto, const QVariant &idOrdemProducao,
                                                     const QVariant &idTabelaPcp)
{
    const RecusaRecepcao recusa = VerificaRecepcaoProduto(codigoNumerico(codigoProduto.toString()), idOrdemProducao,
                                                          idTabelaPcp);
    if (!recusa.recusado)
        return true;
    const QString texto = recusa.titulo + QLatin1Char('\n') + recusa.texto;
    mostraNaLeitura([texto] { MostraMensagem(texto, 18); });
    return false;
}

bool TF_PesagemDesossaDetalhe::ValidaFamiliaProduto(const QVariant &codigoProduto)
{
    if (versaoControleEstoque != 1)
        return true;
    const QVariant familia = ordemEstacao(QStringLiteral("ID_FAMILIA"));
    const bool comFamilia = !familia.isNull() && familia.toDouble() != 0;
    if (!((utiliza_rendimento == 1 && comFamilia) || !MateriaPrimaSobra()))
        return true;
    if (!comFamilia || ProdutoDaFamilia(codigoNumerico(codigoProduto.toString()), familia))
        return true;
    v_erro = true;
    const QString texto = tr("O Produto %1 não pertence à Família %2")
                              .arg(codigoProduto.toString(), ordemEstacao(QStringLiteral("DESC_FAMILIA")).toString());
    mostraNaLeitura([texto] { MostraMensagem(texto, 27); });
    return false;
}

bool TF_PesagemDesossaDetalhe::MateriaPrimaSobra()
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ 1 SOBRA")
            << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO OP")
            << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO")
            << QStringLiteral(" WHERE OP.ID_TABELA_PCP = :ID_TABELA_PCP")
            << QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO")
            << QStringLiteral("   AND OP.SOBRA = 1");
    q.setParam(QStringLiteral("ID_TABELA_PCP"), ordemEstacao(QStringLiteral("ID_TABELA_PCP")));
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(Edit3->text()));
    q.Open();
    return !q.IsEmpty();
}

bool TF_PesagemDesossaDetalhe::ExigeDataAbateDestino()
{
    if (Q_Parametros->FieldByName(QStringLiteral("DATA_ABATE_MERCADO_DESTINO")).toInt() != 1)
        return true;
    Q_VerificaDestino->Close();
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino->Open();
    if (Q_VerificaDestino->FieldByName(QStringLiteral("ORDEM_EXPORTACAO")).toInt() != 0)
        return Q_VerificaDestino->FieldByName(QStringLiteral("DATA_ABATE")).toInt() == 1;
    Query q;
    q.SQL() << QStringLiteral("select /*PRG #5107*/ d.data_abate from zorva_pec.destino_abate d")
            << QStringLiteral(" where d.mercado_interno = 1 and d.tipo_destino = 'D'");
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("DATA_ABATE")).toInt() == 1;
}

bool TF_PesagemDesossaDetalhe::CaixaSemQuarteio(const QString &numeroCaixa)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ 1 FROM ZORVA_PCP.QUARTEIO Q")
            << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA")
            << QStringLiteral(" WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA AND Q.ID_REGISTRO_ABATE IS NOT NULL");
    q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    q.Open();
    return q.IsEmpty();
}

bool TF_PesagemDesossaDetalhe::ValidaDataAbateCaixa()
{
    const QVariant dataLote = ordemEstacao(QStringLiteral("DATA_ABATE"));
    const bool caixaLida = Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty();
    const QVariant dataCaixa = caixaLida ? Q_LoteEntrada->FieldByName(QStringLiteral("DATA_ABATE")) : QVariant();
    if (dataLote.isNull() || dataCaixa.isNull() || !CaixaSemQuarteio(CodBarra) || !ExigeDataAbateDestino()
        || dataLote.toDate() == dataCaixa.toDate())
        return true;
    bandeiraLeitor();
    bandeiraGancheira();
    const QString texto = tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                              .arg(dataCaixa.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    mostraNaLeitura([this, texto] {
        TocarSom(1);
        ::MostraMensagemPainel(texto, 15);
    });
    if (CheckBox2->isChecked()) {
        liberaEtiqueta();
    }
    v_erro = true;
    return false;
}

// ---- the confirmation ----------------------------------------------------------------

void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject *Sender)
{
    // The confirmation lets the interface repaint while it works; a second
    // trigger arriving meanwhile (a key, the next scale frame) waits for it.
    if (m_confirmando)
        return;
    m_confirmando = true;
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_confirmando};
    v_erro = false;

    if (pnlParar->isVisibleTo(this))
        sinalizaAtividade(this);

    switch (verificaConfirmacao(Sender)) {
    case Verificacao::Encerra:
        break;
    case Verificacao::Pronta:
        AtualizaNumeroCarcaca();
        PassosProntos();
        break;
    case Verificacao::Grava:
        GravaConfirmacao();
        break;
    }
    PassosFinais();
    if (m_pedidoPrix)
        Pesando = true;
    m_pedidoPrix = false;
}

TF_PesagemDesossaDetalhe::Verificacao TF_PesagemDesossaDetalhe::verificaConfirmacao(QObject *Sender)
{
    const int forma = cxRadioGroup1->ItemIndex();

    // A Prix scale weighs by itself: the operator's request asks it for the
    // weight, and its answer comes back as a packet that confirms.
    if (prix() && Sender != ComDataPacketBalanca) {
        if (m_f1Encerrar) {
            Nova_Pesagem = true;
            // Its answer must be read: the weighing stays open for it.
            m_pedidoPrix = true;
            pedeLeituraPrix();
        } else {
            recusaConfirmacao(tr("É Necessário abrir a pesagem! "), 27);
            bandeiraLeitor();
            bandeiraGancheira();
        }
        return Verificacao::Encerra;
    }
    // A weight the scale no longer stands behind is never recorded.
    if (BalancaSemResposta && vigiaBalanca()) {
        recusaConfirmacao(tr("A balança não está respondendo! Verifique a balança e a sua conexão."), 27);
        return Verificacao::Encerra;
    }
    if (prix()) {
        lblAguardandoPesagem->hide();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }

    if (!ValidaRecepcaoProduto(Edit3->text(), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")),
                               ordemEstacao(QStringLiteral("ID_TABELA_PCP")))) {
        vUltimoCodigoBarraConfirmado = CodBarra;
        return Verificacao::Encerra;
    }
    PermiteGravar = true;
    if (!ValidaFamiliaProduto(Edit3->text())) {
        bandeiraLeitor();
        return Verificacao::Encerra;
    }

    Q_TabelaPcp->Close();
    Q_TabelaPcp->setParam(QStringLiteral("ID_TABELA_PCP"), ordemEstacao(QStringLiteral("ID_TABELA_PCP")));
    Q_TabelaPcp->Open();
    if (Q_TabelaPcp->FieldByName(QStringLiteral("SITUACAO")).toString() == QLatin1String("C")) {
        recusaConfirmacao(tr("Operação não Permitida! Ordem de Produção já conclúida! "), 27);
        bandeiraLeitor();
        bandeiraGancheira();
        return Verificacao::Encerra;
    }

    // In the reader forms a text in the label field that no reading accepted
    // (typed and never left, or left while another label was read) is no
    // label read.
    const bool nadaLido = formaLeitor() && !m_caixaLida && id_lote_entrada == 0 && id_registro_abate == 0
                          && !LeuEtiquetaRastreabilidade && !LeuProdutoCompostoBalanca && !vLendoPalletTendal
                          && !vLendoPalletAgrupadoPorLote && !(Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty());
    if ((podeFocar(Edit6) || !leitor_usb) && (Edit6->text().trimmed().isEmpty() || nadaLido)
        && Panel_Etiqueta->isVisibleTo(this)) {
        recusaConfirmacao(tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "), 27);
        bandeiraLeitor();
        bandeiraGancheira();
        return Verificacao::Encerra;
    }

    // A hanging-line pallet: the scale's weight is shared among its boxes.
    if (vLendoPalletTendal) {
        if (ChkPesagemManual->isChecked())
            Peso_Gravar = Edit2->Value();
        GravaPesagemPalletTendal(Edit6->text(), Peso_Gravar);
        return Verificacao::Encerra;
    }

    if (forma == FormaLeitorBalanca && !LeuEtiquetaRastreabilidade && !LeuProdutoCompostoBalanca
        && !vLendoPalletAgrupadoPorLote && Q_Parametros->FieldByName(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).toInt() == 0) {
        recusaConfirmacao(
            tr("É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!"), 27);
        bandeiraLeitor();
        return Verificacao::Encerra;
    }
    if (LeuProdutoCompostoBalanca && forma != FormaLeitorBalanca) {
        recusaConfirmacao(tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro "
                             "com produto composto!"),
                          27);
        bandeiraLeitor();
        bandeiraGancheira();
        return Verificacao::Encerra;
    }
    if (Edit3->text().trimmed().isEmpty()) {
        recusaConfirmacao(tr("É necessário informar o produto!"), 27);
        bandeiraLeitor();
        return Verificacao::Encerra;
    }
    if (!B_Confirma->isEnabled()) {
        vUltimoCodigoBarraConfirmado = CodBarra;
        return Verificacao::Encerra;
    }
    if (forma < 0) {
        v_erro = true;
        TocarSom(1);
        MostraMensagem(tr("Informe a \"Forma de Entrada\" para continuar !"), 20);
        return Verificacao::Encerra;
    }
    if (formaLeitor() && !ValidaExigenciasDestino(QString::number(int(banda))))
        return Verificacao::Encerra;
    if (formaLeitor() && !ValidaDataAbateCaixa())
        return Verificacao::Encerra;
    // The box label read is checked again as it is recorded: another station
    // may have weighed, blocked or moved the box meanwhile.
    if (formaLeitor() && m_caixaLida && id_lote_entrada != 0) {
        validarEtiqueta();
        if (v_erro)
            return Verificacao::Encerra;
    }

    Mensagem.clear();
    if (forma == FormaManual || forma == FormaLeitor || ChkPesagemManual->isChecked())
        Peso_Gravar = Edit2->Value();

    m_qtd = 1;
    if (cbGancheira->isChecked())
        m_qtd = SpinGancheira->value();
    else if (forma == FormaManual && pnlQtdManual->isVisibleTo(this))
        m_qtd = qMax(1, int(nEdtQtdManual->Value()));

    // Every piece the order allows is already weighed.
    const bool pecaLivre = ordemEstacao(QStringLiteral("ORIGEM")).toString() != QLatin1String("I");
    const bool esgotado = pecaLivre ? Q_Total->FieldByName(QStringLiteral("QTDE_RESTANTE_PRODUTO")).toDouble() < m_qtd
                                    : Q_Total->FieldByName(QStringLiteral("RESTANTES")).toDouble() <= 0;
    if (esgotado && (exigeMateriaPrimaOP == 1 || versaoControleEstoque == 2)) {
        recusaConfirmacao(tr("Operação não Permitida! Quantidade de peças esgotada! "), 27);
        if (lendo_gancheira) {
            erroEtqGancheira = true;
            liberaEtiqueta();
        }
        Pesando = false;
        erroUSB = true;
        return Verificacao::Encerra;
    }

    // A grouped lot: the weight is taken from its boxes as one new box.
    if (vLendoPalletAgrupadoPorLote) {
        if (ChkPesagemManual->isChecked())
            Peso_Gravar = Edit2->Value();
        GravaPesagemPalletAgrupado(Edit6->text(), Peso_Gravar);
        Edit6->clear();
        if (CheckBox2->isChecked() && forma == FormaLeitorBalanca && parametroPeriferico.TipoLeitor == QLatin1String("L"))
            leitor_usb = true;
        if (Panel_Etiqueta->isVisibleTo(this) && podeFocar(Edit6))
            Edit6->setFocus();
        return Verificacao::Encerra;
    }

    m_pesos = PesosDasPecas(Peso_Gravar, m_qtd);
    const double pesoUnitario = m_pesos.first();
    if (F_PesagemDesossa && F_PesagemDesossa->parametro_balanca && arquivo_balanca.isEmpty()) {
        nPeso1 = 0;
        nPeso2 = 0;
        nPeso3 = 0;
    }

    if (utiliza_rendimento == 1 && ordemEstacao(QStringLiteral("ORIGEM")).toString() != QLatin1String("T")) {
        // No identifier is drawn yet: the log says 0.
        if (Edit4->text().trimmed().isEmpty()) {
            recusaLoteOuFamilia(tr("É necessário informar o Lote!!!"), 20, 0, pesoUnitario);
            return Verificacao::Encerra;
        }
        if (!LoteDaEspecie(dadoDoCombo(DBLookupComboBox1))) {
            recusaLoteOuFamilia(
                tr("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!"), 12, 0,
                pesoUnitario);
            return Verificacao::Encerra;
        }
        if (forma != FormaLeitor && Q_LoteEntrada->Active())
            Q_LoteEntrada->Refresh();
    }

    // The product's weight limits and the first weighing id.
    const LimitesPeso limites = limitesDoProduto();
    m_idPesagem = ProximoSequencial(QStringLiteral("ZORVA_PEC.SQ_PESAGEM_DESOSSA"));

    const bool semLimites = forma == FormaManual || forma == FormaLeitor
                            || ((forma == FormaBalanca || forma == FormaLeitorBalanca) && cbGancheira->isChecked()
                                && m_qtd != 1);
    if (semLimites) {
        PermiteGravar = true;
    } else if (!limites.aceita(pesoUnitario)) {
        recusaForaDosLimites(pesoUnitario, limites);
    }

    // A typed weight is always a new one: "new load" speaks of the scale
    // (switching the scale off on the manual form clears it).
    const bool pesoNovo = Nova_Pesagem || ChkPesagemManual->isChecked() || forma == FormaManual;
    if (!pesoNovo || !PermiteGravar || pesoUnitario <= 0)
        return Verificacao::Pronta;
    return Verificacao::Grava;
}

LimitesPeso TF_PesagemDesossaDetalhe::limitesDoProduto()
{
    Q_PesoBruto->Close();
    Q_PesoBruto->setParam(QStringLiteral("PRODUTO"), codigoNumerico(Edit3->text()));
    Q_PesoBruto->Open();
    PesoMedioProduto = Q_PesoBruto->FieldByName(QStringLiteral("PESO_BRUTO")).toDouble();
    const LimitesPeso limites = CalculaLimites(PesoMedioProduto,
                                               Q_Parametros->FieldByName(QStringLiteral("LIMITE_PESO_MINIMO")).toDouble(),
                                               Q_Parametros->FieldByName(QStringLiteral("LIMITE_PESO_MAXIMO")).toDouble());
    PesoMinimo = limites.minimo;
    PesoMinimoBalanca = limites.minimo;
    return limites;
}

// A piece weighing outside its product's limits: the scale closes and the
// release screen says why; closing it leaves the piece unrecorded.
void TF_PesagemDesossaDetalhe::recusaForaDosLimites(double pesoUnitario, const LimitesPeso &limites)
{
    DesligaBalanca();
    Pesando = false;
    const QString texto =
        pesoUnitario > limites.maximo
            ? tr("Peso Inválido !!! %1 acima do peso máximo %2")
                  .arg(FormatoNumero::FormatFloat(pesoUnitario, 2, true), FormatoNumero::FormatFloat(limites.maximo, 2, true))
            : tr("Peso Inválido !!! %1 abaixo do peso mínimo %2")
                  .arg(FormatoNumero::FormatFloat(pesoUnitario, 2, true), FormatoNumero::FormatFloat(limites.minimo, 2, true));
    Mensagem = MensagemLog(m_idPesagem, numero_carcaca, pesoUnitario, true);
    bandeiraLeitor();
    PermiteGravar = !MostraLiberacao(texto, 16);
}

bool TF_PesagemDesossaDetalhe::LoteDaEspecie(const QVariant &especie)
{
    Q_Lote->Close();
    Q_Lote->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_Lote->setParam(QStringLiteral("ID_ESPECIE_GADO"), especie);
    Q_Lote->setParam(QStringLiteral("ID_PARAMETRO_LOTE"), id_parametro_lote);
    Q_Lote->setParam(QStringLiteral("USUARIO"), UsuarioBanco());
    Q_Lote->setParam(QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA")));
    Q_Lote->Open();
    return !Q_Lote->IsEmpty();
}

// ---- recording ---------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::GravaConfirmacao()
{
    Nova_Pesagem = false;
    // The numbers of the weighing before are not this one's.
    lblNumeroGravado->hide();
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || prix());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);

    // From here until the transaction ends, messages and labels wait.
    std::vector<EtiquetaPronta> etiquetas;
    m_etiquetasProntas = &etiquetas;
    m_adiaAvisos = true;
    struct Fim
    {
        TF_PesagemDesossaDetalhe *tela;
        ~Fim()
        {
            tela->m_etiquetasProntas = nullptr;
            tela->m_adiaAvisos = false;
            tela->m_avisosAdiados.clear();
        }
    } fim{this};
    const bool leituraEmCurso = lendo_gancheira || lendo_pallet;
    m_numerosGravados.clear();
    try {
        if (!Database::inTransaction() && !leituraEmCurso) {
            Database::begin();
            m_transacaoConfirmacao = true;
        }
        const QVariant sequencial = sequencialProdutoGravado();

        for (int i = 0; i < m_pesos.size(); ++i) {
            GravaPeca(i, sequencial);
            if (i + 1 < m_pesos.size())
                m_idPesagem = ProximoSequencial(QStringLiteral("ZORVA_PEC.SQ_PESAGEM_DESOSSA"));
        }

        Label28->show();
        pnlMensagem->hide();
        Q_VerificaDestino->Close();
        Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
        Q_VerificaDestino->Open();
        if (Q_VerificaDestino->FieldByName(QStringLiteral("IMPRIME_ETIQUETA")).toInt() == 1)
            ImprimeEtiquetaDestinoAbate();
        if (linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 1)
            ImprimeEtiquetaLinhaProducao();
        Timer1->start();

        encerraTransacaoGravacao(true);
        m_etiquetasProntas = nullptr;
        // Recorded from here on: what fails after the commit (a label, the
        // screen's refresh) is told as such, never as a weighing cancelled,
        // which would have the piece weighed again.
        try {
            mostraNumerosGravados();
            if (!etiquetas.empty() && m_etiquetasDaLeitura) {
                // Recorded within a hook rack's or a pallet's transaction:
                // the labels leave when it commits, or never.
                for (auto &etiqueta : etiquetas)
                    m_etiquetasDaLeitura->push_back(std::move(etiqueta));
            } else if (!etiquetas.empty()) {
                TTelaImpressaoEtiqueta tela = telaImpressao();
                EnviaEtiquetasProntas(tela, etiquetas);
            }
            mostraAvisosAdiados();
            if (ChkPesagemManual->isChecked() && leitor_usb) {
                Edit6->setEnabled(true);
                if (podeFocar(Edit6))
                    Edit6->setFocus();
            }
            LimpezaGravacao();
        } catch (const std::exception &e) {
            falhaDepoisDaGravacao(QString::fromUtf8(e.what()));
        }
        PassosProntos();
    } catch (const RecusaNaGravacao &) {
        // What earlier pieces of this confirmation wrote stays.
        try {
            encerraTransacaoGravacao(true);
        } catch (const std::exception &e) {
            falhaGravacao(QString::fromUtf8(e.what()));
            return;
        }
        try {
            if (!m_numerosGravados.isEmpty())
                mostraNumerosGravados();
            mostraAvisosAdiados();
            LimpezaGravacao();
        } catch (const std::exception &e) {
            falhaDepoisDaGravacao(QString::fromUtf8(e.what()));
        }
    } catch (const std::exception &e) {
        falhaGravacao(QString::fromUtf8(e.what()));
    } catch (const Abort &) {
        falhaGravacao(QStringLiteral("Operation aborted"));
    }
}

QVariant TF_PesagemDesossaDetalhe::sequencialProdutoGravado()
{
    Q_ProdutoGrava->Close();
    Q_ProdutoGrava->setParam(QStringLiteral("codigo_produto"), codigoNumerico(Edit3->text()));
    Q_ProdutoGrava->Open();
    if (Q_ProdutoGrava->IsEmpty())
        throw std::runtime_error(tr("Produto %1 não cadastrado!").arg(Edit3->text().trimmed()).toStdString());
    return Q_ProdutoGrava->FieldByName(QStringLiteral("sequencial_produto"));
}

QString TF_PesagemDesossaDetalhe::textoParaOperador(const QString &tecnico)
{
    // The operator reads the plant's text for the failure; the server's own
    // (its context, the statement) is already in the log.
    return TF_Erro::textoOperador(tecnico, QString());
}

void TF_PesagemDesossaDetalhe::falhaDepoisDaGravacao(const QString &erro)
{
    qCWarning(lcConfirmation).noquote() << QStringLiteral("weighing recorded, the screen not brought up to date: order %1: %2")
                                               .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(), erro);
    QMessageBox caixa(QMessageBox::Warning, tr("Aviso"),
                      tr("A pesagem foi gravada, mas a tela não pôde ser atualizada:") + QLatin1Char('\n')
                          + textoParaOperador(erro),
                      QMessageBox::Ok, this);
    caixa.setObjectName(QStringLiteral("MessageBoxAposGravacao"));
    caixa.exec();
    try {
        LimpezaGravacao();
    } catch (const std::exception &) {
        // The screen is reset as far as the database lets it.
    }
}

void TF_PesagemDesossaDetalhe::falhaGravacao(const QString &erro)
{
    qCWarning(lcConfirmation).noquote() << QStringLiteral("weighing not recorded: order %1, product %2: %3")
                                               .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(),
                                                    Edit3->text().trimmed(), erro);
    // Nothing of this confirmation remains, and none of its labels leaves:
    // they are sent only after the commit. A pallet being read is undone
    // before the message (its transaction would hold the order meanwhile).
    abandonaTransacaoPallet();
    try {
        encerraTransacaoGravacao(false);
    } catch (const std::exception &) {
    }
    if (m_etiquetasProntas)
        m_etiquetasProntas->clear();
    m_etiquetasProntas = nullptr;
    // A failure inside a hook rack's transaction ends the rack: the
    // database refuses every statement of it until it is rolled back.
    if (lendo_gancheira)
        erroEtqGancheira = true;
    v_erro = true;
    mostraAvisosAdiados();
    Label28->hide();
    mostraNaLeitura([this, erro] {
        QMessageBox caixa(QMessageBox::Critical, tr(".:: Erro ::."),
                          textoParaOperador(erro) + QLatin1Char('\r') + tr("Problemas ao confirmar processo. Processo cancelado!"),
                          QMessageBox::Ok, this);
        caixa.setObjectName(QStringLiteral("MessageBoxErroConfirmacao"));
        caixa.exec();
    });
    try {
        // The numbers the rolled-back pieces took are free again.
        AtualizaNumeroCarcaca();
        LimpezaGravacao();
    } catch (const std::exception &) {
        // The screen is reset as far as the database lets it.
    }
    PassosProntos();
}

void TF_PesagemDesossaDetalhe::GravaPeca(int indice, const QVariant &sequencial)
{
    const int forma = cxRadioGroup1->ItemIndex();
    const double peso = m_pesos.at(indice);
    const QString codigoProduto = Edit3->text().trimmed();
    QVariantHash v;

    // The piece recorded: the label read on this screen or, for a hook rack
    // whose pieces were read one by one, the rack's label of this piece.
    PecaLida p;
    p.registro = id_registro_abate;
    p.banda = banda;
    // The label the weighing is for: the reading's code, or, once the
    // reading has ended (the scale weighs after it), the label field's.
    p.codBarra = CodBarra.isEmpty() && formaLeitor() ? Edit6->text().trimmed() : CodBarra;
    p.carcaca = id_carcaca_pesagem;
    p.endereco = id_endereco_almoxarifado;
    p.sequencial = sequencial;
    p.ordem = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const bool especies = pnlDadosEspecie->isVisibleTo(this);
    if (especies) {
        p.especie = dadoDoCombo(DBLookupComboBox1);
        p.tipificacao = dadoDoCombo(DBLookupComboBox2);
        p.qualidade = dadoDoCombo(DBLookupComboBox3);
    }
    const bool pecaDoLote = forma == FormaLeitorBalanca && m_qtd > 1 && F_PesagemDesossaLeituraEtiqueta;
    if (pecaDoLote) {
        TF_PesagemDesossaLeituraEtiqueta *lote = F_PesagemDesossaLeituraEtiqueta;
        const int linhaLote = lote->Localiza(QStringLiteral("ID_ETIQUETA"), indice + 1);
        if (linhaLote < 0)
            throw std::runtime_error(tr("Etiqueta %1 da gancheira não foi lida!").arg(indice + 1).toStdString());
        auto valor = [&](const char *coluna) { return lote->Valor(linhaLote, QLatin1String(coluna)); };
        p.registro = valor("ID_REGISTRO_ABATE").toDouble();
        p.banda = valor("BANDA").toDouble();
        p.codBarra = valor("CODBAR_ETIQUETA").toString();
        p.carcaca = valor("ID_CARCACA_PESAGEM").toDouble();
        p.endereco = valor("ID_ENDERECO_ALMOXARIFADO").toDouble();
        p.sequencial = valor("SEQUENCIAL_PRODUTO");
        p.ordem = valor("ID_ORDEM_PRODUCAO");
        if (especies) {
            p.especie = valor("ID_ESPECIE");
            p.tipificacao = valor("ID_TIPIFICACAO");
            p.qualidade = valor("ID_QUALIDADE");
        }
        // Under yield control the lot must take the species of each piece.
        if (utiliza_rendimento == 1 && !LoteDaEspecie(valor("ID_ESPECIE"))) {
            const QString texto = tr("Lote Informado não permitido para o usuário ou Espécie de Gado código %1. Checar "
                                     "Cadastro de permissões do Lote e Espécies de Gado!!!")
                                      .arg(valor("ID_ESPECIE").toString());
            avisoAposGravacao([this, texto] {
                TocarSom(1);
                MostraMensagem(texto, 20);
            });
            throw std::runtime_error("Operation aborted");
        }
    }

    // An earlier quartering of the carcass read from the label.
    // (Only a carcass read from a label can have one.)
    Q_RegistroQuarteio->Close();
    if (p.registro != 0) {
        Q_RegistroQuarteio->setParam(QStringLiteral("ID_REGISTRO_ABATE"), qint64(p.registro));
        Q_RegistroQuarteio->setParam(QStringLiteral("TIPO_PECA"), int(tipo_peca));
        Q_RegistroQuarteio->setParam(QStringLiteral("BANDA"), int(p.banda));
        Q_RegistroQuarteio->setParam(QStringLiteral("NUMERO_CAIXA"), p.codBarra);
        Q_RegistroQuarteio->Open();
    }
    const bool temQuarteio = Q_RegistroQuarteio->Active() && !Q_RegistroQuarteio->IsEmpty();
    // Whether the product is quartered automatically; the read labels keep
    // this query on their own product, anything else on the product typed.
    if (!Q_VerificaQuarteioAutomatico->Active()
        || Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed()
               != codigoProduto) {
        Q_VerificaQuarteioAutomatico->Close();
        Q_VerificaQuarteioAutomatico->setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(codigoProduto));
        Q_VerificaQuarteioAutomatico->Open();
    }
    const bool quarteioAutomatico =
        Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).toInt() == 1;

    double idLoteEntrada = 0;
    if (pecaDoLote) {
        // Each piece of the rack consumes the box of its own quartering.
        if (temQuarteio)
            idLoteEntrada = Q_RegistroQuarteio->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
    } else if (formaLeitor() || m_gravandoPallet) {
        if (id_lote_entrada == 0 && temQuarteio)
            id_lote_entrada = Q_RegistroQuarteio->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
        if (id_lote_entrada == 0 && Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty())
            id_lote_entrada = Q_LoteEntrada->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
        idLoteEntrada = id_lote_entrada;
    } else {
        // A manual or scale weighing reads no label: a box an earlier
        // reading left behind (its recording failed) is not consumed by it,
        // once for every piece.
        if (id_lote_entrada != 0 || (Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty()))
            qCWarning(lcConfirmation).noquote()
                << QStringLiteral("a box left from an earlier reading is not weighed by a %1 weighing")
                       .arg(forma == FormaManual ? QStringLiteral("manual") : QStringLiteral("scale"));
        id_lote_entrada = 0;
        Q_LoteEntrada->Close();
    }
    // The boxes of a pallet are recorded as they are: no quartering box.
    if (!temQuarteio && quarteioAutomatico && vFormaMovimentacao != QLatin1String("S") && !m_gravandoPallet) {
        Q_Tara->Close();
        Q_Tara->setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial);
        Q_Tara->Open();
        if (Q_Tara->FieldByName(QStringLiteral("TARA_TOTAL")).toDouble() < 0) {
            const QString texto = tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do "
                                     "produto as embalagens cadastradas, embalagem individual e coletiva!");
            avisoAposGravacao([texto] { ::MostraMensagemPainel(texto, 20); });
            v_erro = true;
            throw RecusaNaGravacao{};
        }
        if (idLoteEntrada == 0)
            idLoteEntrada = ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_LOTE_ENTRADA"));
        Query numero;
        numero.SQL() << QStringLiteral("SELECT /*PRG #5107*/ PKG_LOTE_ENTRADA.FORMATA_NUMERO_CAIXA(")
                     << QStringLiteral("       CAST(:SEQUENCIAL AS BIGINT), :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO) NUMERO_CAIXA");
        numero.setParam(QStringLiteral("SEQUENCIAL"), qint64(ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_NUMERO_CAIXA"))));
        numero.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
        numero.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        numero.Open();
        const QDate dataEstacao = F_PesagemDesossa ? F_PesagemDesossa->dataDesossa() : QDate::currentDate();
        v.insert(QStringLiteral("INSERE_QUARTEIO"), 1);
        v.insert(QStringLiteral("id_quarteio"), ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_QUARTEIO")));
        v.insert(QStringLiteral("codigo_almoxarifado"), linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
        v.insert(QStringLiteral("id_endereco_almoxarifado_abate"), nuloSeZero(p.endereco));
        v.insert(QStringLiteral("id_carcaca_pesagem"), nuloSeZero(p.carcaca));
        v.insert(QStringLiteral("tara"), -TaraTotal());
        v.insert(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        v.insert(QStringLiteral("forma_pesagem"), QStringLiteral("Q"));
        v.insert(QStringLiteral("tipo_peca"), int(tipo_peca));
        v.insert(QStringLiteral("id_tabela_pcp_tendal"), nuloSeZero(id_tabela_pcp_tendal));
        v.insert(QStringLiteral("numero_caixa"), numero.FieldByName(QStringLiteral("NUMERO_CAIXA")));
        v.insert(QStringLiteral("tipo_movimento"), Q_Parametros->FieldByName(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")));
        v.insert(QStringLiteral("especie_movimento"), Q_Parametros->FieldByName(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")));
        v.insert(QStringLiteral("data_validade"),
                 QDateTime(dataEstacao.addDays(Q_Tara->FieldByName(QStringLiteral("DIAS_VALIDADE")).toInt()), QTime(0, 0)));
        v.insert(QStringLiteral("quantidade"), 1);
        v.insert(QStringLiteral("tipo_embalagem"), 1);
        v.insert(QStringLiteral("tara_total"), Q_Tara->FieldByName(QStringLiteral("TARA_TOTAL")));
        v.insert(QStringLiteral("tara_embalagem"), Q_Tara->FieldByName(QStringLiteral("TARA_EMBALAGEM")));
        v.insert(QStringLiteral("tara_caixa"), Q_Tara->FieldByName(QStringLiteral("TARA_CAIXA")));
        v.insert(QStringLiteral("codigo_sif"), Q_ParametroNumeroEtiqueta->FieldByName(QStringLiteral("SIF")));
    }

    AtualizaNumeroCarcaca();

    if (edtTaraGancheira->Value() < 0) {
        avisoAposGravacao([this] {
            ::MostraMensagemPainel(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
            if (podeFocar(edtTaraGancheira))
                edtTaraGancheira->setFocus();
        });
        v_erro = true;
        throw RecusaNaGravacao{};
    }
    if (NumEdit1->Value() < 0) {
        avisoAposGravacao([this] {
            ::MostraMensagemPainel(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
            if (podeFocar(NumEdit1))
                NumEdit1->setFocus();
        });
        v_erro = true;
        throw RecusaNaGravacao{};
    }

    if (utiliza_rendimento == 1)
        verificaFamiliaNaGravacao(forma, codigoProduto);

    const QDateTime dataMovimento =
        DataMovimento(DataHoraServidor(), utiliza_rendimento == 1,
                      Q_Parametros->FieldByName(QStringLiteral("HORA_INICIO_DIA")).toString(),
                      Q_Parametros->FieldByName(QStringLiteral("HORA_TRANSACAO")).toString());

    if (p.registro != 0 && EtiquetaExpedida(forma, p.registro, p.banda, idLoteEntrada)) {
        v_erro = true;
        bandeiraLeitor();
        bandeiraGancheira();
        avisoAposGravacao([this] {
            ::MostraMensagemPainel(tr("Esta etiqueta ja foi expedida no sistema!!"), 20);
            if (CheckBox2->isChecked())
                liberaEtiqueta();
        });
        throw RecusaNaGravacao{};
    }

    static const char Formas[] = {'B', 'M', 'L', 'A'};
    const bool leitura = forma == FormaLeitor || forma == FormaLeitorBalanca;
    QVariant endereco = dadoDoCombo(DBLookupComboBox4);
    if (leitura && p.endereco != 0)
        endereco = p.endereco;
    if (quarteioAutomatico && !linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).isNull())
        endereco = linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    const bool recipiente = pnlRecipienteIndustrial->isVisibleTo(this);

    v.insert(QStringLiteral("ID_PESAGEM_DESOSSA"), m_idPesagem);
    v.insert(QStringLiteral("NUMERO"), numero_carcaca);
    v.insert(QStringLiteral("PESO"), peso);
    v.insert(QStringLiteral("ID_ORDEM_PRODUCAO"), p.ordem);
    v.insert(QStringLiteral("ID_QUALIDADE_CARCACA"), p.qualidade);
    v.insert(QStringLiteral("ID_TIPIFICACAO_GADO"), p.tipificacao);
    v.insert(QStringLiteral("ID_ESPECIE_GADO"), p.especie);
    v.insert(QStringLiteral("USUARIO"), Usuario_conectado);
    v.insert(QStringLiteral("sequencial_produto"), p.sequencial);
    v.insert(QStringLiteral("ID_PARAMETRO_LOTE"), utiliza_rendimento == 1 ? nuloSeZero(id_parametro_lote) : QVariant());
    v.insert(QStringLiteral("DATA_MOVIMENTO"), dataMovimento);
    v.insert(QStringLiteral("ID_LOCAL_PRODUCAO"),
             F_PesagemDesossa && F_PesagemDesossa->UsandoLocalProducao ? QVariant(F_PesagemDesossa->LocalProducao) : QVariant());
    v.insert(QStringLiteral("FORMA_ENTRADA"), forma >= 0 ? QString(QLatin1Char(Formas[forma])) : QStringLiteral("B"));
    v.insert(QStringLiteral("ID_LOTE_ENTRADA"), nuloSeZero(idLoteEntrada));
    v.insert(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), endereco);
    v.insert(QStringLiteral("ID_REGISTRO_ABATE"), leitura ? nuloSeZero(p.registro) : QVariant());
    v.insert(QStringLiteral("ETIQUETA_RASTREABILIDADE"), leitura && !p.codBarra.isEmpty() ? QVariant(p.codBarra) : QVariant());
    v.insert(QStringLiteral("BANDA"), p.banda == 1 || p.banda == 2 ? QVariant(p.banda) : QVariant());
    if (pecaDoLote) {
        // The rack's tare is shared by its pieces.
        v.insert(QStringLiteral("ATUALIZA_TARA_GANCHEIRA"), 1);
        v.insert(QStringLiteral("TARA_GANCHEIRA"), edtTaraGancheira->Value() / m_qtd);
    } else {
        v.insert(QStringLiteral("TARA_GANCHEIRA"), edtTaraGancheira->Value());
    }
    v.insert(QStringLiteral("TARA_CARRETILHA"), NumEdit1->Value());
    v.insert(QStringLiteral("TARA_GANCHEIRA_PRODUTO"), tara_gancheira_produto);
    v.insert(QStringLiteral("TARA_CARRETILHA_PRODUTO"), tara_carretilha_produto);
    v.insert(QStringLiteral("NOME_TERMINAL"), nomeTerminal);
    v.insert(QStringLiteral("nome_terminal"), nomeTerminal);
    v.insert(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"), recipiente ? dadoDoCombo(cmbRecipienteIndustrial) : QVariant());
    v.insert(QStringLiteral("PESO_RECIPIENTE"),
             recipiente && cmbRecipienteIndustrial->currentIndex() >= 0
                 ? Q_RecipienteIndustrial->value(cmbRecipienteIndustrial->currentIndex(), QStringLiteral("PESO"))
                 : QVariant());
    v.insert(QStringLiteral("QTDE_VARA"), edtVaras->Value());
    v.insert(QStringLiteral("TARA_TOTAL_VARA"), vTaraTotalVara);
    v.insert(QStringLiteral("TARA_BALANCIM"), edtTaraBalancim->Value());

    m_numerosGravados.append({int(numero_carcaca), Registros->GravaPesagem(v)});
    Registros->GravaCapote(m_idPesagem);
    // Another station may have taken the number shown: the next one is
    // counted again from what the database holds.
    AtualizaNumeroCarcaca();
}

void TF_PesagemDesossaDetalhe::verificaFamiliaNaGravacao(int forma, const QString &codigoProduto)
{
    if (forma == FormaLeitorBalanca && tipo_peca != 0) {
        Q_ParametroRendimento->Close();
        Q_ParametroRendimento->setParam(QStringLiteral("TIPO_PECA"), tipo_peca == 9 ? 2 : int(tipo_peca));
        Q_ParametroRendimento->setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(codigoProduto));
        Q_ParametroRendimento->Open();
        if (Q_ParametroRendimento->IsEmpty()) {
            QString parte;
            if (tipo_peca == 1)
                parte = tr(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!");
            else if (tipo_peca == 2 || tipo_peca == 9)
                parte = tr(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!");
            else if (tipo_peca == 3)
                parte = tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!");
            Mensagem = MensagemLog(m_idPesagem, numero_carcaca, m_pesos.first(), false);
            const QString texto = tr("O produto %1 - %2").arg(codigoProduto, Label13->text()) + parte;
            avisoAposGravacao([this, texto] {
                MostraLiberacao(texto, 14);
                bandeiraLeitor();
                Edit6->setEnabled(true);
                if (podeFocar(Edit6))
                    Edit6->setFocus();
            });
            throw RecusaNaGravacao{};
        }
        return;
    }
    const QVariant familia = ordemEstacao(QStringLiteral("ID_FAMILIA"));
    const bool caixaDaTabela = Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty()
                               && !Q_LoteEntrada->FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull();
    if (familia.isNull() || familia.toDouble() == 0 || ordemEstacao(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
        || vFormaMovimentacao == QLatin1String("S") || caixaDaTabela)
        return;
    if (ProdutoDaFamilia(codigoNumerico(codigoProduto), familia))
        return;
    recusaLoteOuFamilia(tr("Produto não permitido porque não pertence à Família %1!")
                            .arg(ordemEstacao(QStringLiteral("DESC_FAMILIA")).toString()),
                        12, m_idPesagem, m_pesos.first());
    throw RecusaNaGravacao{};
}

// A lot or family refusal under yield control: the scale closes, the lot is
// to be mended, and the release screen logs the refusal.
void TF_PesagemDesossaDetalhe::recusaLoteOuFamilia(const QString &texto, int tamanhoFonte, double idPesagem,
                                                   double pesoUnitario)
{
    DesligaBalanca();
    Pesando = false;
    if (podeFocar(Edit4))
        Edit4->setFocus();
    Mensagem = MensagemLog(idPesagem, numero_carcaca, pesoUnitario, false);
    avisoAposGravacao([this, texto, tamanhoFonte] {
        MostraLiberacao(texto, tamanhoFonte);
        bandeiraLeitor();
        bandeiraGancheira();
    });
}

bool TF_PesagemDesossaDetalhe::EtiquetaExpedida(int forma, double registro, double banda, double idLoteEntrada)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ 1 EXPEDIDA")
            << QStringLiteral("  FROM ZORVA_PCP.QUARTEIO Q")
            << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA")
            << QStringLiteral("  JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO")
            << QStringLiteral(" WHERE Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
            << QStringLiteral("   AND Q.BANDA = :BANDA")
            << QStringLiteral("   AND Q.TIPO_PECA = :TIPO_PECA AND Q.ESTORNADO = 0")
            << QStringLiteral("   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral("   AND LE.EXPEDIDO = 1 AND LE.CANCELADO = 0")
            << QStringLiteral("   AND (:SO_CAIXA = 0 OR LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA)");
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), qint64(registro));
    q.setParam(QStringLiteral("BANDA"), int(banda));
    q.setParam(QStringLiteral("TIPO_PECA"), int(tipo_peca));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.setParam(QStringLiteral("SO_CAIXA"), forma == FormaLeitor || forma == FormaLeitorBalanca ? 1 : 0);
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), qint64(idLoteEntrada));
    q.Open();
    return !q.IsEmpty();
}

// ---- labels after a confirmation ---------------------------------------------------------

TTelaImpressaoEtiqueta TF_PesagemDesossaDetalhe::telaImpressao()
{
    TTelaImpressaoEtiqueta tela{*Q_SQL, *Q_Campos, TempSQL, campo, v_erro, erroUSB, false, QString(), {}};
    tela.leitorTeclado = CheckBox2->isChecked() && formaLeitor() && parametroPeriferico.TipoLeitor == QLatin1String("L");
    tela.porta = F_PesagemQuarteioImpressora->ComboBox1->currentText();
    tela.mensagem = [this](const QString &texto, int tamanhoFonte) {
        avisoAposGravacao([texto, tamanhoFonte] { ::MostraMensagemPainel(texto, tamanhoFonte); });
    };
    tela.prontas = m_etiquetasProntas;
    tela.impressora = portaImpressora;
    return tela;
}

void TF_PesagemDesossaDetalhe::etiquetaNaoImpressa(const QString &descricao, const QString &motivo)
{
    Q_UNUSED(descricao);
    const QString texto = tr("Etiqueta não impressa!") + QLatin1Char('\n') + motivo + QLatin1Char('\n')
                          + tr("A pesagem está gravada. Verifique a impressora e pressione Ctrl+F9 para imprimir de "
                               "novo as etiquetas não impressas.");
    avisoAposGravacao([texto] { ::MostraMensagemPainel(texto, 15); });
}

void TF_PesagemDesossaDetalhe::reimprimeEtiquetasPendentes()
{
    if (portaImpressora->reenviaPendentes() == 0)
        avisoAposGravacao([this] { ::MostraMensagemPainel(tr("Não há etiquetas a imprimir de novo."), 15); });
}

void TF_PesagemDesossaDetalhe::ImprimeEtiquetaDestinoAbate()
{
    TTelaImpressaoEtiqueta tela = telaImpressao();
    const bool carcaca = Q_RegistroAbate->Active() && !Q_RegistroAbate->IsEmpty();
    TEtiquetaDestinoAbate dados;
    dados.LAYOUT = Q_VerificaDestino->FieldByName(QStringLiteral("LAYOUT"));
    dados.ativo = Q_VerificaDestino->FieldByName(QStringLiteral("ATIVO"));
    dados.LOTE_ETIQUETA = carcaca ? Q_RegistroAbate->FieldByName(QStringLiteral("LOTE_ETIQUETA")) : QVariant();
    dados.DIA = carcaca ? Q_RegistroAbate->FieldByName(QStringLiteral("DIA")) : QVariant();
    dados.dataProducao = F_PesagemDesossa ? F_PesagemDesossa->dataDesossa() : QDate();
    dados.DATA_ABATE = ordemEstacao(QStringLiteral("DATA_ABATE"));
    ::ImprimeEtiquetaDestinoAbate(tela, dados);
}

void TF_PesagemDesossaDetalhe::ImprimeEtiquetaLinhaProducao()
{
    TTelaImpressaoEtiqueta tela = telaImpressao();
    TEtiquetaLinhaProducao dados;
    dados.ID_LAYOUT_ETQ_ENTRADA_DESOSSA = linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"));
    dados.ETIQUETA_ATIVA = linha(QStringLiteral("ETIQUETA_ATIVA"));
    dados.DESCRICAO_ETIQUETA = linha(QStringLiteral("DESCRICAO_ETIQUETA"));
    dados.ID_ORDEM_PRODUCAO = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    ::ImprimeEtiquetaLinhaProducao(tela, dados);
}
