#include "U_PesagemDesossaDetalheEstorno.h"

#include "devices/PacketSplitter.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/U_Mensagem.h"

#include <QAction>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QVBoxLayout>

namespace {

QString tresDecimais(double valor)
{
    return QString::number(valor, 'f', 3);
}

} // namespace

TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *tela)
    : TFilter5(tela), m_tela(tela)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    auto *layout = new QVBoxLayout(body());

    SpeedButton3 = addToolButton(QStringLiteral("SpeedButton3"), QStyle::SP_FileDialogDetailedView);

    Panel1 = new QFrame(body());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *painel = new QHBoxLayout(Panel1);
    auto *forma = new QGroupBox(Panel1);
    forma->setObjectName(QStringLiteral("GroupBoxFormaEntrada"));
    auto *formas = new QHBoxLayout(forma);
    chkLeitor = new QRadioButton(forma);
    chkLeitor->setObjectName(QStringLiteral("chkLeitor"));
    chkLeitor->setChecked(true);
    chkManual = new QRadioButton(forma);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    formas->addWidget(chkLeitor);
    formas->addWidget(chkManual);
    painel->addWidget(forma);
    ComLed3 = new QLabel(Panel1);
    ComLed3->setObjectName(QStringLiteral("ComLed3"));
    ComLed3->setFixedSize(16, 16);
    painel->addWidget(ComLed3);
    auto *rotuloEtiqueta = new QLabel(Panel1);
    rotuloEtiqueta->setObjectName(QStringLiteral("Label1"));
    painel->addWidget(rotuloEtiqueta);
    edtEtiqueta = new QLineEdit(Panel1);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    edtEtiqueta->setMaxLength(60);
    painel->addWidget(edtEtiqueta, 1);
    layout->addWidget(Panel1);

    GroupBox1 = new QGroupBox(body());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *detalhes = new QFormLayout(GroupBox1);
    auto valor = [this, detalhes](const QString &nome, const QString &rotulo) {
        auto *caption = new QLabel(GroupBox1);
        caption->setObjectName(nome + QStringLiteral("Caption"));
        caption->setProperty("texto", rotulo);
        auto *l = new QLabel(GroupBox1);
        l->setObjectName(nome);
        detalhes->addRow(caption, l);
        return l;
    };
    Label4 = valor(QStringLiteral("Label4"), QStringLiteral("Produto:"));
    Label6 = valor(QStringLiteral("Label6"), QStringLiteral("Data de Produção:"));
    Label8 = valor(QStringLiteral("Label8"), QStringLiteral("Quantidade:"));
    Label10 = valor(QStringLiteral("Label10"), QStringLiteral("Número de Série:"));
    Label14 = valor(QStringLiteral("Label14"), QStringLiteral("Peso Bruto:"));
    Label15 = valor(QStringLiteral("Label15"), QStringLiteral("Tara:"));
    Label16 = valor(QStringLiteral("Label16"), QStringLiteral("Peso Líquido:"));
    Label18 = valor(QStringLiteral("Label18"), QStringLiteral("Lote:"));
    Label20 = valor(QStringLiteral("Label20"), QStringLiteral("Usuário:"));
    Label22 = valor(QStringLiteral("Label22"), QStringLiteral("Etiqueta:"));
    layout->addWidget(GroupBox1);

    ComPort3 = CriaPortaSerial(this);
    ComPort3->setObjectName(QStringLiteral("ComPort3"));
    ComPort3->setPortName(QStringLiteral("COM1"));
    ComPort3->setBaudRate(QSerialPort::Baud9600);
    ComPort3->setDataBits(QSerialPort::Data8);
    ComPort3->setParity(QSerialPort::NoParity);
    ComPort3->setStopBits(QSerialPort::OneStop);
    ComPort3->setFlowControl(QSerialPort::HardwareControl);
    ComDataPacket1 = new PacketSplitter(this);
    ComDataPacket1->setObjectName(QStringLiteral("ComDataPacket1"));
    connectGuarded(ComDataPacket1, &PacketSplitter::Packet, this, &TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet);

    auto cria = [this](const QString &nome) {
        auto *q = new Query(this);
        q->setObjectName(nome);
        return q;
    };
    // The bar-code layouts are read as the weighing screen reads them.
    Q_ParametoCodigoBarras = cria(QStringLiteral("Q_ParametoCodigoBarras"));
    Q_ParametoCodigoBarras->setSQL(tela->Q_ParametoCodigoBarras->SQL());
    // Its text depends on the kind of label (see abreEtiqueta).
    Q_Etiqueta = cria(QStringLiteral("Q_Etiqueta"));
    Q_EtiquetaGancheira = cria(QStringLiteral("Q_EtiquetaGancheira"));
    Q_EtiquetaGancheira->SQL()
        << QStringLiteral("SELECT /*PRG# 4903*/ MIN(P.CODIGO_PRODUTO) CODIGO_PRODUTO, MIN(P.DESCRICAO) DESCRICAO,")
        << QStringLiteral("       G.DATA_MONTAGEM DATA_CRIACAO, SUM(L.QUANTIDADE) QUANTIDADE,")
        << QStringLiteral("       COALESCE(SUM(L.PESO), 0) + COALESCE(SUM(L.TARA_TOTAL), 0) PESO_BRUTO,")
        << QStringLiteral("       COALESCE(SUM(L.TARA_TOTAL), 0) TARA_TOTAL, COALESCE(SUM(L.PESO), 0) PESO_LIQUIDO")
        << QStringLiteral("  FROM ZORVA_PCP.GANCHEIRA G")
        << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA L ON L.ID_GANCHEIRA = G.ID_GANCHEIRA")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO")
        << QStringLiteral(" WHERE G.ID_GANCHEIRA = CAST(:ETIQUETA_GANCHEIRA AS INTEGER)")
        << QStringLiteral("   AND L.EXPEDIDO = 0")
        << QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL")
        << QStringLiteral(" GROUP BY G.ID_GANCHEIRA, G.DATA_MONTAGEM");

    connectGuarded(chkLeitor, &QRadioButton::clicked, this, &TF_PesagemDesossaDetalheEstorno::chkLeitorClick);
    connectGuarded(chkManual, &QRadioButton::clicked, this, &TF_PesagemDesossaDetalheEstorno::chkManualClick);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TF_PesagemDesossaDetalheEstorno::SpeedButton3Click);
    // The focused choice is shown in red.
    for (QRadioButton *b : {chkLeitor, chkManual}) {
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
    // Leaving the typed label processes it (another window taking the focus,
    // such as a message, does not leave it).
    edtEtiqueta->installEventFilter(new TFiltroEventos(
        [this](QObject *, QEvent *event) {
            if (event->type() == QEvent::FocusOut && isVisible()) {
                const auto motivo = static_cast<QFocusEvent *>(event)->reason();
                if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                    guardEvent([this] { edtEtiquetaExit(); });
            }
            return false;
        },
        this));

    QAction *ok = addMenuItem(QStringLiteral("Ok1"), QKeySequence(Qt::Key_F5));
    connectGuarded(ok, &QAction::triggered, this, [this] {
        if (SpeedButton2->isEnabled())
            SpeedButton2Click();
    });
    QAction *cancela = addMenuItem(QStringLiteral("Cancela1"), QKeySequence(Qt::Key_F4));
    connectGuarded(cancela, &QAction::triggered, this, &TF_PesagemDesossaDetalheEstorno::SpeedButton1Click);
    QAction *configura = addMenuItem(QStringLiteral("Configurar1"), QKeySequence(Qt::Key_F8));
    connectGuarded(configura, &QAction::triggered, this, &TF_PesagemDesossaDetalheEstorno::SpeedButton3Click);
    // F9 is taken so that it does nothing here.
    addMenuItem(QStringLiteral("ExecutaPesquisa1"), QKeySequence(Qt::Key_F9));

    TF_PesagemDesossaDetalheEstorno::retranslate();
}

void TF_PesagemDesossaDetalheEstorno::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    SpeedButton3->setText(tr("<F8> Configurar"));
    findChild<QGroupBox *>(QStringLiteral("GroupBoxFormaEntrada"))->setTitle(tr("Forma de Entrada"));
    chkLeitor->setText(tr("Leitor"));
    chkManual->setText(tr("Manual"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(tr("Etiqueta"));
    GroupBox1->setTitle(tr("Detalhes da Etiqueta"));
    for (QLabel *caption : GroupBox1->findChildren<QLabel *>()) {
        const QString texto = caption->property("texto").toString();
        if (!texto.isEmpty())
            caption->setText(tr(texto.toUtf8().constData()));
    }
    if (QAction *a = findChild<QAction *>(QStringLiteral("ExecutaPesquisa1")))
        a->setText(tr("&Executa Pesquisa"));
}

// The captions of the details, for the translations.
[[maybe_unused]] static const char *const TextosDetalhes[] = {
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Produto:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Data de Produção:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Quantidade:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Número de Série:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Peso Bruto:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Tara:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Peso Líquido:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Lote:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Usuário:"),
    QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalheEstorno", "Etiqueta:"),
};

void TF_PesagemDesossaDetalheEstorno::FormShow()
{
    TFilter5::FormShow();
    CarregaParametrosPeriferico(EmpresaSessao().toInt(), NomeTerminal(), 0, parametroPeriferico);
    SpeedButton3->setVisible(leitorSerial());
    if (leitorSerial()) {
        if (ComPort3->isOpen())
            ComPort3->close();
        try {
            if (PortaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor) && AbrePortaLeitor(ComPort3, ComDataPacket1, parametroPeriferico))
                ComPort3->clear();
        } catch (const std::exception &) {
            // The label can still be typed.
        }
        ComDataPacket1->setStopString(QStringLiteral("\r\n"));
    }
    atualizaLed();
    LimpaDetalhes();
    chkLeitorClick();
    if (!leitorSerial()) {
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        chkManualClick();
        edtEtiqueta->setFocus();
    } else {
        chkLeitor->setChecked(true);
        chkLeitor->setFocus();
    }
    SpeedButton2->setEnabled(false);
}

void TF_PesagemDesossaDetalheEstorno::atualizaLed()
{
    ComLed3->setStyleSheet(ComPort3->isOpen() ? QStringLiteral("background: #00c000; border-radius: 8px;")
                                              : QStringLiteral("background: #d00000; border-radius: 8px;"));
}

void TF_PesagemDesossaDetalheEstorno::fechaPorta()
{
    if (ComPort3->isOpen())
        FechaPorta(ComPort3);
    atualizaLed();
}

void TF_PesagemDesossaDetalheEstorno::chkLeitorClick()
{
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QStringLiteral("background: palette(button);"));
    LimpaDetalhes();
}

void TF_PesagemDesossaDetalheEstorno::chkManualClick()
{
    edtEtiqueta->setReadOnly(false);
    edtEtiqueta->setStyleSheet(QStringLiteral("background: white;"));
    LimpaDetalhes();
}

void TF_PesagemDesossaDetalheEstorno::LimpaDetalhes()
{
    for (QLabel *l : {Label4, Label18, Label6, Label8, Label10, Label20, Label22})
        l->clear();
    edtEtiqueta->clear();
    for (QLabel *l : {Label14, Label15, Label16})
        l->setText(QStringLiteral("0.0"));
}

void TF_PesagemDesossaDetalheEstorno::edtEtiquetaExit()
{
    const QString texto = edtEtiqueta->text().trimmed();
    if (chkManual->isChecked() && !texto.isEmpty())
        ComDataPacket1Packet(texto);
}

void TF_PesagemDesossaDetalheEstorno::LocalizaParametros(const QString &coluna_relacionada, int campo_chave)
{
    Q_ParametoCodigoBarras->Close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave);
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->Open();
}

void TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet(const QString &texto)
{
    LimpaDetalhes();
    DadosEntrada = texto.trimmed();
    if (DadosEntrada.isEmpty())
        return;
    LocalizaParametros(QString(), int(DadosEntrada.size()));
    // Neither a label of a known layout nor a hook rack: not for us.
    if (Q_ParametoCodigoBarras->IsEmpty() && !DadosEntrada.startsWith(QLatin1Char('G'))) {
        DadosEntrada.clear();
        return;
    }
    const bool serial = leitorSerial() && ComPort3->isOpen();
    if (serial)
        ComDataPacket1->setDiscarding(true);
    struct Retoma
    {
        TF_PesagemDesossaDetalheEstorno *tela;
        bool serial;
        ~Retoma()
        {
            if (serial) {
                tela->ComPort3->clear();
                tela->ComDataPacket1->ResetBuffer();
                tela->ComDataPacket1->setDiscarding(false);
            }
            tela->DadosEntrada.clear();
        }
    } retoma{this, serial};
    LocalizaEtiquetaEstorno();
}

void TF_PesagemDesossaDetalheEstorno::recusa(const QString &texto)
{
    m_tela->TocarSom(1);
    MostraMensagem(texto, 27);
    DadosEntrada.clear();
}

bool TF_PesagemDesossaDetalheEstorno::abreEtiqueta(const QString &tipo, const QString &codigo)
{
    // One text per kind, so that each finds its weighings through its own index.
    const bool rastreabilidade = tipo == QLatin1String("R");
    Q_Etiqueta->Close();
    Q_Etiqueta->SQL().clear();
    Q_Etiqueta->SQL()
        << QStringLiteral("SELECT /*PRG# 4903*/ L.NUMERO_CAIXA, PD.ETIQUETA_RASTREABILIDADE,")
        << QStringLiteral("       CASE WHEN IRP.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO,")
        << QStringLiteral("       L.ID_LOTE_ENTRADA, L.ESPECIE_MOVIMENTO, L.TIPO_MOVIMENTO, L.PESO, L.ID_PARAMETRO_LOTE, L.QUANTIDADE,")
        << QStringLiteral("       L.ID_LINHA_PRODUCAO, L.CODIGO_ALMOXARIFADO, L.SEQUENCIAL_PRODUTO, L.DESOSSA, Q.ID_QUARTEIO,")
        << QStringLiteral("       PD.ID_PESAGEM_DESOSSA, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, PL.NUMERO_LOTE,")
        << QStringLiteral("       L.DATA_PRODUCAO, L.DATA_VALIDADE, L.PESO + COALESCE(L.TARA_TOTAL, 0) PESO_BRUTO,")
        << QStringLiteral("       COALESCE(L.TARA_TOTAL, 0) TARA_TOTAL, L.ID_GANCHEIRA")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA L")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  JOIN ZORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE")
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT MAX(QQ.ID_QUARTEIO) ID_QUARTEIO FROM ZORVA_PCP.QUARTEIO QQ")
        << QStringLiteral("                      WHERE QQ.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA) Q ON TRUE")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO")
        << (rastreabilidade
                ? QStringLiteral(" WHERE PD.ETIQUETA_RASTREABILIDADE = :ETIQUETA AND L.NUMERO_CAIXA IS NOT NULL")
                : QStringLiteral(" WHERE L.NUMERO_CAIXA = :ETIQUETA AND PD.ETIQUETA_RASTREABILIDADE IS NOT NULL"))
        << QStringLiteral("   AND PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("   AND L.EXPEDIDO = 0")
        << QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL")
        << QStringLiteral(" ORDER BY PD.NUMERO DESC");
    Q_Etiqueta->setParam(QStringLiteral("ETIQUETA"), codigo.trimmed());
    Q_Etiqueta->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), m_tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_Etiqueta->Open();
    return !Q_Etiqueta->IsEmpty();
}

void TF_PesagemDesossaDetalheEstorno::mostraCaixa()
{
    TF_PesagemDesossaDetalhe::TEtiqueta &e = m_tela->Etiqueta;
    U_PesagemDesossaDetalhe::PreencheEtiqueta(e, *Q_Etiqueta);
    Label4->setText(e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto);
    Label18->setText(e.numeroLote);
    Label6->setText(e.dataProducao.toString(QStringLiteral("dd/MM/yyyy")));
    Label8->setText(QStringLiteral("%1").arg(qRound64(e.quantidade), 4, 10, QLatin1Char('0')));
    Label10->setText(e.numeroCaixa);
    Label14->setText(tresDecimais(e.pesoBruto));
    Label15->setText(tresDecimais(e.taraTotal));
    Label16->setText(tresDecimais(e.peso));
    Label20->setText(UsuarioBanco());
    Label22->setText(e.CodigoBarras);
}

void TF_PesagemDesossaDetalheEstorno::LocalizaEtiquetaEstorno()
{
    if (DadosEntrada.isEmpty())
        return;
    etiqueta_gancheira.clear();
    const QString texto = DadosEntrada.trimmed();
    const QChar primeiro = texto.at(0);
    const QString tipo = primeiro == QLatin1Char('G')   ? QStringLiteral("G")
                         : primeiro == QLatin1Char('R') ? QStringLiteral("R")
                                                        : QStringLiteral("C");
    QString codigo = texto;

    if (tipo == QLatin1String("C")) {
        const int tamanho = int(texto.size());
        LocalizaParametros(QStringLiteral("NUMERO_CAIXA"), tamanho);
        if (Q_ParametoCodigoBarras->IsEmpty()) {
            recusa(tr("Código de barra inválido !"));
            return;
        }
        int digitos = Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
        const int posicao = Q_ParametoCodigoBarras->FieldByName(QStringLiteral("POSICAO")).toInt();
        // A plant that prints its code in box numbers reads those digits too.
        const QVariant imprimeEmpresa =
            Query::scalar(QStringLiteral("SELECT /*PRG# 4903*/ imprime_empresa FROM zorva_pcp.parametro_numero_etiqueta "
                                         " WHERE codigo_empresa = :codigo_empresa "),
                          {{QStringLiteral("codigo_empresa"), EmpresaSessao()}});
        if (imprimeEmpresa.toInt() == 1) {
            LocalizaParametros(QStringLiteral("CODIGO_FABRICA"), tamanho);
            if (!Q_ParametoCodigoBarras->IsEmpty())
                digitos += Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).toInt();
        }
        if (posicao < 1 || digitos < 1) {
            recusa(tr("Código de barra inválido !"));
            return;
        }
        codigo = texto.mid(posicao - 1, digitos);
        if (codigo.size() != digitos)
            return;
        m_tela->criaConsultasEstorno();
        Query *rack = m_tela->Q_VerificaEtqGancheira;
        rack->Close();
        rack->setParam(QStringLiteral("NUMERO_CAIXA"), codigo);
        rack->setParam(QStringLiteral("ID_LOTE_ENTRADA"), 0);
        rack->Open();
        if (!rack->IsEmpty()) {
            recusa(tr("A Etiqueta lida pertence à Gancheira %1.\nPara estornar informe a etiqueta da Gancheira!")
                       .arg(rack->FieldByName(QStringLiteral("ID_GANCHEIRA")).toString()));
            return;
        }
    }

    if (tipo != QLatin1String("G")) {
        if (abreEtiqueta(tipo, codigo)) {
            mostraCaixa();
            SpeedButton2->setEnabled(true);
        } else {
            recusa(tr("Etiqueta não Encontrada !"));
            SpeedButton2->setEnabled(false);
        }
        return;
    }

    const QString gancheira = codigo.mid(1, 15).trimmed();
    bool numero = false;
    gancheira.toLongLong(&numero);
    Q_EtiquetaGancheira->Close();
    if (numero) {
        Q_EtiquetaGancheira->setParam(QStringLiteral("ETIQUETA_GANCHEIRA"), gancheira);
        Q_EtiquetaGancheira->Open();
    }
    if (!numero || Q_EtiquetaGancheira->IsEmpty()) {
        recusa(tr("Etiqueta não Encontrada !"));
        SpeedButton2->setEnabled(false);
        etiqueta_gancheira.clear();
        return;
    }
    Label4->setText(Q_EtiquetaGancheira->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString() + QStringLiteral(" - ")
                    + Q_EtiquetaGancheira->FieldByName(QStringLiteral("DESCRICAO")).toString());
    Label18->clear();
    Label6->setText(Q_EtiquetaGancheira->FieldByName(QStringLiteral("DATA_CRIACAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    Label8->setText(QStringLiteral("%1").arg(qRound64(Q_EtiquetaGancheira->FieldByName(QStringLiteral("QUANTIDADE")).toDouble()),
                                             4, 10, QLatin1Char('0')));
    Label10->clear();
    Label14->setText(tresDecimais(Q_EtiquetaGancheira->FieldByName(QStringLiteral("PESO_BRUTO")).toDouble()));
    Label15->setText(tresDecimais(Q_EtiquetaGancheira->FieldByName(QStringLiteral("TARA_TOTAL")).toDouble()));
    Label16->setText(tresDecimais(Q_EtiquetaGancheira->FieldByName(QStringLiteral("PESO_LIQUIDO")).toDouble()));
    Label20->setText(UsuarioBanco());
    Label22->setText(codigo);
    SpeedButton2->setEnabled(true);
    etiqueta_gancheira = gancheira;
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    if (!removeFocus())
        return;
    if (leitorSerial())
        fechaPorta();
    if (etiqueta_gancheira.isEmpty()) {
        m_tela->Etiqueta.ConfimadoEstorno = true;
        done(mrOk);
        return;
    }
    // Every box of the rack with its own weighing, reversed together or not
    // at all: a box that is not this weighing's refuses the whole rack.
    m_tela->criaConsultasEstorno();
    Query *caixas = m_tela->Q_EtiquetasGancheira;
    caixas->Close();
    caixas->setParam(QStringLiteral("ID_GANCHEIRA"), qint64(etiqueta_gancheira.toLongLong()));
    caixas->Open();
    QStringList numeros;
    for (caixas->First(); !caixas->Eof(); caixas->Next())
        numeros << caixas->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString();
    QList<TF_PesagemDesossaDetalhe::TEtiqueta> registros;
    for (const QString &numero : std::as_const(numeros)) {
        if (!abreEtiqueta(QStringLiteral("C"), numero)) {
            m_tela->TocarSom(1);
            MostraMensagem(tr("Etiqueta de Gancheira não encontrada nessa Pesagem !"), 27);
            return;
        }
        TF_PesagemDesossaDetalhe::TEtiqueta registro;
        U_PesagemDesossaDetalhe::PreencheEtiqueta(registro, *Q_Etiqueta);
        registro.ConfimadoEstorno = true;
        registros << registro;
    }
    m_tela->estornarEtiquetas(registros);
    m_tela->Etiqueta.ConfimadoEstorno = false;
    done(mrOk);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click()
{
    if (leitorSerial())
        fechaPorta();
    m_tela->Etiqueta.ConfimadoEstorno = false;
    TFilter5::SpeedButton1Click();
}

void TF_PesagemDesossaDetalheEstorno::reject()
{
    m_tela->Etiqueta.ConfimadoEstorno = false;
    TFilter5::reject();
}

void TF_PesagemDesossaDetalheEstorno::FormClose(QCloseEvent *event)
{
    TFilter5::FormClose(event);
    if (ComPort3->isOpen())
        FechaPorta(ComPort3);
    else
        GravaConfiguracaoPorta(ComPort3, PastaTemporaria(), QStringLiteral("PORT.INI"));
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    if (!leitorSerial())
        return;
    const bool aberta = ComPort3->isOpen();
    if (aberta)
        ComPort3->close();
    ConfiguraPortaSerial(ComPort3, this);
    if (aberta && ComPort3->open(QIODevice::ReadWrite))
        ComPort3->clear();
    atualizaLed();
}
