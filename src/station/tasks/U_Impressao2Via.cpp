#include "U_Impressao2Via.h"

#include "U_ImpressaoEtiquetasMensagem.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_VisualizaEtiqueta.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/Som.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Columns shown under "Detalhes da Etiqueta", with their labels.
const char *const ColunasDetalhe[] = {"DESCRICAO_PRODUTO", "NUMERO_LOTE", "QUANTIDADE", "PESO_BRUTO", "TARA_TOTAL",
                                      "PESO_LIQUIDO", "USUARIO_CRIACAO", "DATA_PRODUCAO", "NUMERO_CAIXA"};
} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Impressao2Via"));

    Q_Etiqueta = new Query(this);
    Q_Etiqueta->setObjectName(QStringLiteral("Q_Etiqueta"));
    Q_Etiqueta->SQL()
        << QStringLiteral("SELECT L.NUMERO_CAIXA, L.NUMERO_CAIXA NUMERO_ETIQUETA, L.NUMERO_CAIXA CODIGO_BARRA,")
        << QStringLiteral(
               "       L.DATA_PRODUCAO, L.PESO, PL.NUMERO_LOTE, L.DATA_VALIDADE, L.QUANTIDADE, L.TARA_TOTAL,")
        << QStringLiteral(
               "       L.EXCLUI_ESTOQUE, TO_CHAR(P.CODIGO_PRODUTO, '00000') || ' - ' || P.DESCRICAO DESCRICAO_PRODUTO,")
        << QStringLiteral(
               "       P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO, LENGTH(L.NUMERO_CAIXA) QUANTIDADE_DIGITOS,")
        << QStringLiteral("       P.ID_EMBALAGEM, P.REGISTRO_ROTULO, P.DESCRICAO_MINISTERIO, P.QUANTIDADE_EMBALAGEM,")
        << QStringLiteral("       L.TARA_EMBALAGEM PESO_EMBALAGEM, L.TARA_CAIXA, L.REPROCESSAMENTO,")
        << QStringLiteral("       L.PESO + L.TARA_TOTAL PESO_BRUTO, L.PESO PESO_LIQUIDO,")
        << QStringLiteral("       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' END SEGUNDA_VIA, L.SEQUENCIAL_PRODUTO,")
        << QStringLiteral("       COALESCE(L.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO,")
        << QStringLiteral(
               "       L.ID_LOTE_ENTRADA, L.TIPO_MOVIMENTO, L.ESPECIE_MOVIMENTO, IT.ID_IDIOMA, L.USUARIO_CRIACAO,")
        << QStringLiteral("       L.CANCELADO, L.ID_LINHA_PRODUCAO, L.ID_LOTE_ANTERIOR, L.ID_TABELA_PCP,")
        << QStringLiteral("       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0) PESAGEM_GERADA_PROCESSO_AUTOM")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA L")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP")
        << QStringLiteral(
               "  LEFT JOIN LATERAL (SELECT D.PESAGEM_GERADA_PROCESSO_AUTOM FROM ZORVA_PEC.PESAGEM_DESOSSA D")
        << QStringLiteral("                      WHERE D.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA")
        << QStringLiteral("                      ORDER BY D.ID_PESAGEM_DESOSSA LIMIT 1) PD ON TRUE")
        << QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA") << QStringLiteral("   AND L.EXPEDIDO = 0")
        << QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL");

    auto *layout = new QVBoxLayout(body());
    Panel1 = new QWidget(body());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *motivo = new QHBoxLayout(Panel1);
    m_lblMotivo = new QLabel(Panel1);
    edtMotivo = new QLineEdit(Panel1);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setMaximumWidth(90);
    btnMotivo = new QToolButton(Panel1);
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setText(QStringLiteral("..."));
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(QStringLiteral("-"), Panel1);
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    motivo->addWidget(m_lblMotivo);
    motivo->addWidget(edtMotivo);
    motivo->addWidget(btnMotivo);
    motivo->addWidget(txtMotivo, 1);
    layout->addWidget(Panel1);

    m_grupo = new QGroupBox(body());
    m_grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(m_grupo);
    for (const char *coluna : ColunasDetalhe) {
        auto *rotulo = new QLabel(m_grupo);
        auto *valor = new QLineEdit(m_grupo);
        valor->setObjectName(QLatin1String(coluna));
        valor->setReadOnly(true);
        valor->setFocusPolicy(Qt::NoFocus);
        form->addRow(rotulo, valor);
        m_detalhes.append({rotulo, valor});
    }
    layout->addWidget(m_grupo);
    auto *visualizar = new QHBoxLayout;
    visualizar->addStretch();
    btnVisualizar = new QPushButton(body());
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnVisualizar->setFocusPolicy(Qt::NoFocus);
    visualizar->addWidget(btnVisualizar);
    layout->addLayout(visualizar);

    PlayerOK1 = new SoundPlayer(this);
    PlayerOK1->setObjectName(QStringLiteral("PlayerOK1"));
    PlayerOK1->setFileName(soundFile(QStringLiteral("sucesso")));
    F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);

    edtMotivo->installEventFilter(this);
    connectGuarded(btnMotivo, &QToolButton::clicked, this, &TF_Impressao2Via::btnMotivoClick);
    connectGuarded(btnVisualizar, &QPushButton::clicked, this, &TF_Impressao2Via::btnVisualizarClick);
    setCentred(true);
    resize(520, 420);
    TF_Impressao2Via::retranslate();
}

TF_Impressao2Via::~TF_Impressao2Via() = default;

void TF_Impressao2Via::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(tr("Impressão Segunda Via "));
    m_lblMotivo->setText(tr("Motivo"));
    m_grupo->setTitle(tr("Detalhes da Etiqueta"));
    btnVisualizar->setText(tr("&Visualizar"));
    const QStringList rotulos = {tr("Produto"),      tr("Lote"),    tr("Quantidade"),
                                 tr("Peso Bruto"),   tr("Tara"),    tr("Peso Líquido"),
                                 tr("Usuário"),      tr("Data de Produção"), tr("Número de Série")};
    for (int i = 0; i < m_detalhes.size(); ++i)
        m_detalhes.at(i).first->setText(rotulos.at(i));
}

QLineEdit *TF_Impressao2Via::detalhe(const QString &coluna) const
{
    for (const auto &[rotulo, valor] : m_detalhes)
        if (valor->objectName() == coluna)
            return valor;
    return nullptr;
}

void TF_Impressao2Via::mensagem(const QString &texto)
{
    F_ImpressaoEtiquetasMensagem->Mostra(texto);
}

void TF_Impressao2Via::mostraDetalhes()
{
    for (const auto &[rotulo, valor] : m_detalhes) {
        const QString coluna = valor->objectName();
        const QVariant v = Q_Etiqueta->FieldByName(coluna);
        QString texto;
        if (v.isNull())
            texto.clear();
        else if (coluna == QLatin1String("PESO_BRUTO") || coluna == QLatin1String("PESO_LIQUIDO")
                 || coluna == QLatin1String("TARA_TOTAL"))
            texto = FormatoNumero::FormatFloat(v.toDouble(), 3, true);
        else if (coluna == QLatin1String("QUANTIDADE"))
            texto = FormatoNumero::FormatFloat(v.toDouble(), 0, true);
        else
            texto = VariantParaTexto(v);
        valor->setText(texto);
    }
}

void TF_Impressao2Via::FormShow()
{
    TFilter5::FormShow();
    Q_Etiqueta->Close();
    Q_Etiqueta->setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    Q_Etiqueta->Open();
    if (!Q_Etiqueta->IsEmpty()) {
        mostraDetalhes();
        try {
            if (PlayerOK1Enabled)
                PlayerOK1->Play();
            else
                systemBeep();
        } catch (...) {
        }
        return;
    }
    // The dialog is on screen before it tells why it closes.
    QTimer::singleShot(0, this, [this] {
        guardEvent([this] {
            mensagem(tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\n')
                     + tr("Caso a etiqueta for expedida, utilize a reimpressão."));
            done(mrCancel);
        });
    });
}

bool TF_Impressao2Via::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtMotivo) {
        if (event->type() == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(event);
            if (tecla->key() == Qt::Key_F3) {
                btnMotivo->click();
                return true;
            }
            if (isEnter(tecla)) {
                guardEvent([this] { edtMotivoExit(); });
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_verificando
                   && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
                   && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            // Not when a message or the search takes the focus away.
            guardEvent([this] { edtMotivoExit(); });
        }
    }
    return TFilter5::eventFilter(watched, event);
}

void TF_Impressao2Via::btnMotivoClick()
{
    edtMotivo->setFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" "
                       "FROM ZORVA_PCP.MOTIVO_SEGUNDA_VIA M "),
        1, QString(), pgWordSearch, 1, 1);
    if (valor.isNull())
        return;
    edtMotivo->setText(VariantParaTexto(valor));
    edtMotivoExit();
}

void TF_Impressao2Via::edtMotivoExit()
{
    if (m_verificando)
        return;
    m_verificando = true;
    const auto fim = qScopeGuard([this] { m_verificando = false; });
    const QString codigo = edtMotivo->text().trimmed();
    if (codigo.isEmpty() || edtMotivo->text() == QLatin1String("0")) {
        txtMotivo->clear();
        edtMotivo->clear();
        return;
    }
    // Reason codes are numbers: any other text is simply not a reason.
    bool numero = false;
    codigo.toLongLong(&numero);
    const QVariant descricao = numero
        ? BuscaValor(QStringLiteral("ZORVA_PCP.MOTIVO_SEGUNDA_VIA"), QStringLiteral("DESCRICAO"),
                     QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), QString(), codigo)
        : QVariant();
    if (descricao.isNull()) {
        mensagem(tr("Motivo Impressão 2ª Via não Localizado!"));
        txtMotivo->clear();
        SilentAbort();
    }
    txtMotivo->setText(descricao.toString());
}

void TF_Impressao2Via::SpeedButton2Click()
{
    edtMotivoExit();
    const QString codigo = edtMotivo->text();
    if (!codigo.trimmed().isEmpty() && codigo != QLatin1String("0")) {
        TFilter5::SpeedButton2Click();
        return;
    }
    mensagem(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
    SilentAbort();
}

void TF_Impressao2Via::btnVisualizarClick()
{
    if (!Q_Etiqueta->Active() || Q_Etiqueta->IsEmpty())
        return;
    double layout = idLayoutVisualizacao;
    if (layout == 0)
        layout = Query::scalar(QStringLiteral("SELECT M.ID_LAYOUT_EXP FROM ZORVA_VEN.PRODUTO P"
                                              "  JOIN ZORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                                              " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                               {{QStringLiteral("SEQUENCIAL_PRODUTO"),
                                 Q_Etiqueta->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))}})
                     .toDouble();
    if (layout == 0) {
        mensagem(tr("A etiqueta desta caixa não tem layout para visualizar."));
        return;
    }
    // The box's values, as the label worker takes them for a copy.
    const auto campo = [this](const char *nome) { return Q_Etiqueta->FieldByName(QLatin1String(nome)); };
    TEtiquetaLayout e;
    e.idLoteEntrada = campo("ID_LOTE_ENTRADA");
    e.numeroCaixa = campo("NUMERO_CAIXA").toString();
    e.idIdioma = campo("ID_IDIOMA");
    e.dataImpressa = DataHoraServidor();
    e.dataProducao = campo("DATA_PRODUCAO").toDateTime();
    e.dataValidade = campo("DATA_VALIDADE").toDateTime();
    e.pesoLiquido = campo("PESO_LIQUIDO").toDouble();
    e.pesoBruto = campo("PESO_BRUTO").toDouble();
    e.numeroLote = campo("NUMERO_LOTE").toDouble();
    e.qtdPC = campo("QUANTIDADE").toInt();
    e.codigoProduto = VariantParaTexto(campo("COD_PRODUTO"));
    e.taraCaixa = campo("TARA_CAIXA").toDouble();
    e.taraEmbalagem = campo("PESO_EMBALAGEM").toDouble();
    e.sequencialProduto = campo("SEQUENCIAL_PRODUTO").toDouble();
    e.idLinhaProducao = campo("ID_LINHA_PRODUCAO").toDouble();
    e.codigoEmpresa = EmpresaSessao();
    e.idTabelaPcp = campo("ID_TABELA_PCP");
    QString resolucao;
    QStringList mensagens;
    const QByteArray texto = TextoVisualizacaoLayout(e, layout, resolucao, mensagens);
    TVisualizadorZPL visualizador(PontosPorMilimetro(resolucao));
    TF_VisualizaEtiqueta tela(this);
    tela.Mostra(visualizador.Renderiza(texto), mensagens);
    tela.exec();
}
