// Pallets and grouped lots at the weighing screen. Instead of reading every
// box, the operator reads the pallet's label ("P" and the pallet) or a
// grouped-lot label ("OP"/"RP", the production table or the reception, and
// the product), and every pending box of it goes into the weighing:
//   - a hanging-line pallet (all its boxes come from the hanging line), read
//     in "Leitor e Balança", waits for the scale in cdsPalletTendal; the load
//     is shared among its boxes in proportion to their weights;
//   - any other pallet has each box recorded through the box label path, in
//     one transaction: a box refused, and none of the pallet is recorded;
//   - a grouped lot, read in "Leitor e Balança", waits for the scale in
//     cdsPalletAgrupadoPorLote; the load is taken from its boxes as one new
//     box (the rest stays in stock in another).
// A pallet recorded in full is taken apart. Whatever fails or is refused
// leaves every box of it in stock and no weighing of it.

#include "U_PesagemDesossaDetalhe.h"

#include "ConfirmacaoPesagem.h"
#include "ControlesPesagem.h"
#include "PalletPesagem.h"
#include "RegistrosPesagem.h"
#include "U_PesagemDesossa.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ImprimeEtiquetaPesagem.h"
#include "station/ValidacaoEtiqueta.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <climits>

using ConfirmacaoPesagem::LimitesPeso;

namespace {

// The pallet of a "P" label: the code without its first character, a
// number (0 when it is none).
qint64 numeroDoPallet(const QString &codigo)
{
    bool numero = false;
    const qint64 pallet = codigo.trimmed().mid(1).trimmed().toLongLong(&numero);
    return numero && pallet > 0 && pallet <= INT_MAX ? pallet : 0;
}

QString textoLog(const QString &codigo)
{
    return StationLog::printable(codigo.trimmed());
}

// A list's column by its name (the header holds the names).
int colunaDaLista(const QStandardItemModel *lista, const QString &nome)
{
    for (int c = 0; c < lista->columnCount(); ++c) {
        if (lista->headerData(c, Qt::Horizontal).toString() == nome)
            return c;
    }
    return -1;
}

void acrescenta(QStandardItemModel *lista, const QVariantMap &valores)
{
    QList<QStandardItem *> linha;
    for (int c = 0; c < lista->columnCount(); ++c) {
        auto *item = new QStandardItem;
        item->setData(valores.value(lista->headerData(c, Qt::Horizontal).toString()), Qt::EditRole);
        linha << item;
    }
    lista->appendRow(linha);
}

} // namespace

// ---- the lists and the statements ---------------------------------------------------------

const QStringList &TF_PesagemDesossaDetalhe::ColunasPallet(bool agrupado)
{
    static const QStringList tendal{
        QStringLiteral("ID_REGISTRO_ABATE"),        QStringLiteral("ID_ETIQUETA"),
        QStringLiteral("ID_ESPECIE"),               QStringLiteral("ID_TIPIFICACAO"),
        QStringLiteral("ID_QUALIDADE"),             QStringLiteral("CODBAR_ETIQUETA"),
        QStringLiteral("BANDA"),                    QStringLiteral("TIPO_PECA"),
        QStringLiteral("ID_CARCACA_PESAGEM"),       QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("CODIGO_PRODUTO"),           QStringLiteral("TIPO_MOVIMENTO_ENTRADA"),
        QStringLiteral("TIPO_MOVIMENTO_SAIDA"),     QStringLiteral("NUMERO_RASTREABILIDADE"),
        QStringLiteral("PESO_LOTE_ENTRADA"),        QStringLiteral("PESO_TOTAL"),
        QStringLiteral("ID_PALLET")};
    static const QStringList agrupadas = [] {
        QStringList c = tendal;
        c.removeAll(QStringLiteral("BANDA"));
        c << QStringLiteral("PESO_TOTAL_PALLET");
        return c;
    }();
    return agrupado ? agrupadas : tendal;
}

QVariant TF_PesagemDesossaDetalhe::ValorPallet(const QStandardItemModel *lista, int linha, const QString &coluna)
{
    const int c = colunaDaLista(lista, coluna);
    if (c < 0 || linha < 0 || linha >= lista->rowCount())
        return {};
    return lista->item(linha, c)->data(Qt::EditRole);
}

void TF_PesagemDesossaDetalhe::criaConsultasPallet()
{
    auto cria = [this](const QString &nome) {
        auto *q = new Query(this);
        q->setObjectName(nome);
        return q;
    };

    Q_Pallet = cria(QStringLiteral("Q_Pallet"));
    Q_Pallet->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ LE.NUMERO_CAIXA, LE.ID_PALLET, LE.ID_LOTE_ENTRADA,")
        << QStringLiteral("       MAX(COALESCE(LE.BLOQUEADO, 0)) OVER () BLOQUEADO, PR.CODIGO_PRODUTO,")
        << QStringLiteral("       CASE WHEN COALESCE(CZ.UTILIZA_RENDIMENTO, 0) = 0 THEN 1")
        << QStringLiteral("            WHEN EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_MATERIA_PRIMA F")
        << QStringLiteral("                          WHERE F.ID_FAMILIA = :ID_FAMILIA AND F.CODIGO_MATERIAL = PR.CODIGO_MATERIAL)")
        << QStringLiteral("            THEN 1 END EXISTE_PRODUTO_RENDIMENTO,")
        << QStringLiteral("       SUM(LE.PESO) OVER () PESO_TOTAL, LE.PESO")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN (SELECT MAX(UTILIZA_RENDIMENTO) UTILIZA_RENDIMENTO FROM ZORVA.CONFIG_ZORVA) CZ ON TRUE")
        << QStringLiteral(" WHERE LE.ID_PALLET = :ID_PALLET")
        << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ZORVA_PEC.PESAGEM_DESOSSA PD")
        << QStringLiteral("                    WHERE PD.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)")
        << QStringLiteral(" ORDER BY PR.CODIGO_PRODUTO, LE.ID_LOTE_ENTRADA");

    // Every box of the pallet, weighed or not, and those of a product of the
    // hanging line.
    Q_ValidaPalletTendal = cria(QStringLiteral("Q_ValidaPalletTendal"));
    Q_ValidaPalletTendal->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ COUNT(1) FILTER (WHERE LI.ORIGEM = 'T') QTDE, COUNT(1) QTDE_CAIXAS")
        << QStringLiteral("  FROM ZORVA_PCP.PALLET P")
        << QStringLiteral("  JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_PALLET = P.ID_PALLET")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA")
        << QStringLiteral(" WHERE P.ID_PALLET = :ID_PALLET");

    // The reception's boxes are grouped by the reception: it stands in the
    // pallet's place.
    Q_PalletAgrupadoPorLote = cria(QStringLiteral("Q_PalletAgrupadoPorLote"));
    Q_PalletAgrupadoPorLote->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ X.TIPO, X.NUMERO_CAIXA, X.DATA_PRODUCAO, X.ID_PALLET, X.ID_LOTE_ENTRADA,")
        << QStringLiteral("       X.CODIGO_PRODUTO, X.PESO, SUM(X.PESO) OVER (PARTITION BY X.ID_PALLET) PESO_TOTAL_PALLET,")
        << QStringLiteral("       SUM(X.PESO) OVER () PESO_TOTAL")
        << QStringLiteral("  FROM (SELECT 'OP' TIPO, LE.NUMERO_CAIXA, LE.DATA_PRODUCAO, LE.ID_PALLET, LE.ID_LOTE_ENTRADA,")
        << QStringLiteral("               PR.CODIGO_PRODUTO, LE.PESO")
        << QStringLiteral("          FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral("          JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("          LEFT JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP")
        << QStringLiteral("            ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO")
        << QStringLiteral("         WHERE :TIPO = 'OP'")
        << QStringLiteral("           AND LE.ID_TABELA_PCP = :ID_CHAVE")
        << QStringLiteral("           AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO")
        << QStringLiteral("           AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0")
        << QStringLiteral("           AND (:ID_RASTREIO_ORIGEM = 0 OR COALESCE(IRP.ID_RECEPCAO_ITEM_RASTREADO, 0) = :ID_RASTREIO_ORIGEM)")
        << QStringLiteral("        UNION ALL")
        << QStringLiteral("        SELECT 'RP' TIPO, LE.NUMERO_CAIXA, LE.DATA_PRODUCAO, IRP.ID_RECEPCAO_PRODUTO, LE.ID_LOTE_ENTRADA,")
        << QStringLiteral("               PR.CODIGO_PRODUTO, LE.PESO")
        << QStringLiteral("          FROM ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP")
        << QStringLiteral("          JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_RECEPCAO_PRODUTO = IRP.ID_ITEM_RECEPCAO_PRODUTO")
        << QStringLiteral("          JOIN ZORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("         WHERE :TIPO = 'RP'")
        << QStringLiteral("           AND IRP.ID_RECEPCAO_PRODUTO = :ID_CHAVE")
        << QStringLiteral("           AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO")
        << QStringLiteral("           AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0")
        << QStringLiteral("           AND (:ID_RASTREIO_ORIGEM = 0 OR COALESCE(IRP.ID_RECEPCAO_ITEM_RASTREADO, 0) = :ID_RASTREIO_ORIGEM)")
        << QStringLiteral("       ) X")
        << QStringLiteral(" ORDER BY X.DATA_PRODUCAO, X.ID_PALLET, X.ID_LOTE_ENTRADA");

    cdsPalletTendal = new QStandardItemModel(0, int(ColunasPallet(false).size()), this);
    cdsPalletTendal->setObjectName(QStringLiteral("cdsPalletTendal"));
    cdsPalletTendal->setHorizontalHeaderLabels(ColunasPallet(false));
    cdsPalletAgrupadoPorLote = new QStandardItemModel(0, int(ColunasPallet(true).size()), this);
    cdsPalletAgrupadoPorLote->setObjectName(QStringLiteral("cdsPalletAgrupadoPorLote"));
    cdsPalletAgrupadoPorLote->setHorizontalHeaderLabels(ColunasPallet(true));
}

void TF_PesagemDesossaDetalhe::abrePallet(qint64 idPallet)
{
    const QVariant familia = ordemEstacao(QStringLiteral("ID_FAMILIA"));
    Q_Pallet->Close();
    Q_Pallet->setParam(QStringLiteral("ID_FAMILIA"), familia.isNull() ? QVariant() : QVariant(familia.toInt()));
    Q_Pallet->setParam(QStringLiteral("ID_PALLET"), int(idPallet));
    Q_Pallet->Open();
    Q_Pallet->First();
}

void TF_PesagemDesossaDetalhe::DesmontaPallet(const QVariant &id_pallet)
{
    if (id_pallet.isNull() || id_pallet.toLongLong() <= 0)
        return;
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ PKG_PALLET.DESMONTAR_PALLET(:ID_PALLET, 1)");
    q.setParam(QStringLiteral("ID_PALLET"), id_pallet.toInt());
    q.Open();
    qCInfo(lcConfirmation).noquote() << QStringLiteral("pallet %1 taken apart").arg(id_pallet.toLongLong());
}

// ---- the transaction of a pallet ------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::iniciaTransacaoPallet()
{
    if (Database::inTransaction()) {
        Query::exec(QStringLiteral("SAVEPOINT LEITURA_PALLET"));
        m_transacaoPallet = TransacaoPallet::PontoSalvo;
        return;
    }
    Database::begin();
    m_transacaoPallet = TransacaoPallet::Propria;
}

void TF_PesagemDesossaDetalhe::encerraTransacaoPallet(bool grava)
{
    const TransacaoPallet transacao = m_transacaoPallet;
    m_transacaoPallet = TransacaoPallet::Nenhuma;
    if (transacao == TransacaoPallet::PontoSalvo) {
        Query::exec(grava ? QStringLiteral("RELEASE SAVEPOINT LEITURA_PALLET")
                          : QStringLiteral("ROLLBACK TO SAVEPOINT LEITURA_PALLET"));
        return;
    }
    if (transacao == TransacaoPallet::Nenhuma || !Database::inTransaction())
        return;
    if (!grava) {
        Database::rollback();
        return;
    }
    // A commit the server turned into a rollback raises here.
    Database::commit();
}

bool TF_PesagemDesossaDetalhe::terminaTransacaoPallet(bool completo, bool &falhou, QString &erro)
{
    if (completo && !falhou && m_transacaoPallet != TransacaoPallet::Nenhuma) {
        try {
            encerraTransacaoPallet(true);
            return true;
        } catch (const std::exception &e) {
            falhou = true;
            erro = QString::fromUtf8(e.what());
        }
    }
    try {
        encerraTransacaoPallet(false);
    } catch (const std::exception &) {
        // Undone with the session, or already.
    }
    return false;
}

void TF_PesagemDesossaDetalhe::abandonaTransacaoPallet()
{
    if (m_transacaoPallet == TransacaoPallet::Nenhuma)
        return;
    try {
        encerraTransacaoPallet(false);
    } catch (const std::exception &e) {
        qCWarning(lcConfirmation).noquote() << QStringLiteral("pallet not undone: %1").arg(QString::fromUtf8(e.what()));
    }
    qCInfo(lcConfirmation).noquote() << QStringLiteral("pallet undone: a refusal or failure follows");
}

// ---- reading a pallet label ----------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::recusaPallet(const char *id, const QString &texto)
{
    qCInfo(lcConfirmation).noquote() << QStringLiteral("label %1 refused (%2): %3")
                                            .arg(textoLog(CodBarra), QLatin1String(id), texto);
    TocarSom(1);
    bandeiraLeitor();
    MostraMensagem(texto, 20);
    v_erro = true;
}

// The scale is read for the listed boxes (with a typed weight the operator's
// weight is awaited instead).
void TF_PesagemDesossaDetalhe::abrePesagemDoPallet()
{
    SpeedButton10->setEnabled(true);
    if (ChkPesagemManual->isChecked())
        return;
    setCaptionF1(false);
    SpeedButton10Click();
}

void TF_PesagemDesossaDetalhe::restauraOrdemAntesDoPallet()
{
    if (!m_ordemAntesDoPallet.isValid() || m_ordemAntesDoPallet.isNull())
        return;
    Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), m_ordemAntesDoPallet);
    selecionaNoCombo(cmbOrdemProducao, m_ordemAntesDoPallet);
    if (F_PesagemDesossa)
        F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), m_ordemAntesDoPallet);
    cmbOrdemProducaoClick();
}

void TF_PesagemDesossaDetalhe::LeituraPallet()
{
    m_ordemAntesDoPallet = cmbOrdemProducao->currentData();
    const qint64 idPallet = numeroDoPallet(CodBarra);
    if (idPallet == 0) {
        aceitaLeitura({QStringLiteral("invalidPalletLabel"), RecusaEtiqueta::campo(tr("Código de Barras Inválido!"), 20, true)});
        return;
    }
    ValidandoPallet = true;
    // However the reading ends (a failure too), later labels select their
    // order again.
    struct FimValidacao
    {
        bool &validando;
        ~FimValidacao() { validando = false; }
    } fimValidacao{ValidandoPallet};
    vLendoPalletTendal = alimentarPalletTendal();
    vLendoPallet = true;
    if (vLendoPalletTendal) {
        ValidandoPallet = false;
        qCInfo(lcConfirmation).noquote() << QStringLiteral("hanging-line pallet %1 read: %2 box(es) wait for the scale")
                                                .arg(idPallet)
                                                .arg(cdsPalletTendal->rowCount());
        abrePesagemDoPallet();
        return;
    }
    // The pallet's product refused (already said), or the label emptied by
    // a refusal: the reading ends here.
    if (CodBarra.trimmed().isEmpty() || (v_erro && !Q_Pallet->IsEmpty())) {
        ValidandoPallet = false;
        return;
    }
    if (cxRadioGroup1->ItemIndex() != FormaLeitor && versaoControleEstoque != 2) {
        ValidandoPallet = false;
        aceitaLeitura({QStringLiteral("palletNeedsReader"),
                       RecusaEtiqueta::campo(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20)});
        return;
    }
    execucaoPallet(idPallet);
}

bool TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
    const qint64 idPallet = numeroDoPallet(CodBarra);
    if (idPallet == 0)
        return false;
    abrePallet(idPallet);
    if (!Q_Pallet->IsEmpty()) {
        Edit3->setText(Q_Pallet->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        // The first box, as a box label would have it read. (The order it
        // could choose is left alone while a pallet is validated.)
        abreLoteEntrada(Q_Pallet->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString().trimmed());
    }
    Edit3Exit();
    // A product the order does not take: no list for it.
    if (v_erro)
        return false;
    if (!CodBarra.trimmed().startsWith(QLatin1Char('P')) || cxRadioGroup1->ItemIndex() != FormaLeitorBalanca)
        return false;

    cdsPalletTendal->removeRows(0, cdsPalletTendal->rowCount());
    if (Q_Pallet->IsEmpty()) {
        recusaPallet("palletNotFound", tr("Pallet não Encontrado!"));
        return false;
    }
    // Hanging-line only when every box of the pallet comes from the hanging
    // line and none is weighed yet; otherwise it is an ordinary pallet.
    Q_ValidaPalletTendal->Close();
    Q_ValidaPalletTendal->setParam(QStringLiteral("ID_PALLET"), Q_Pallet->FieldByName(QStringLiteral("ID_PALLET")).toInt());
    Q_ValidaPalletTendal->Open();
    const int tendal = Q_ValidaPalletTendal->FieldByName(QStringLiteral("QTDE")).toInt();
    const int caixas = Q_ValidaPalletTendal->FieldByName(QStringLiteral("QTDE_CAIXAS")).toInt();
    if (Q_Pallet->RecordCount() != tendal || tendal != caixas)
        return false;

    CodBarra = Q_Pallet->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString().trimmed();
    for (int r = 0; r < Q_Pallet->RecordCount(); ++r) {
        auto campo = [&](const char *nome) { return Q_Pallet->value(r, QLatin1String(nome)); };
        acrescenta(cdsPalletTendal, {{QStringLiteral("CODIGO_PRODUTO"), campo("CODIGO_PRODUTO").toString()},
                                     {QStringLiteral("CODBAR_ETIQUETA"), campo("NUMERO_CAIXA").toString().trimmed()},
                                     {QStringLiteral("PESO_LOTE_ENTRADA"), campo("PESO").toDouble()},
                                     {QStringLiteral("PESO_TOTAL"), campo("PESO_TOTAL").toDouble()},
                                     {QStringLiteral("ID_ETIQUETA"), campo("ID_LOTE_ENTRADA").toDouble()},
                                     {QStringLiteral("ID_PALLET"), campo("ID_PALLET").toDouble()}});
    }
    Pesando = true;
    return true;
}

// The ordinary pallet: its boxes checked against the order's family, then
// each recorded through the box label path (in "Leitor" with its own
// weight), all in one transaction, and the pallet taken apart.
void TF_PesagemDesossaDetalhe::execucaoPallet(qint64 idPallet)
{
    const int forma = cxRadioGroup1->ItemIndex();
    abrePallet(idPallet);

    QStringList foraDaFamilia;
    QString produtoAnterior;
    for (int r = 0; r < Q_Pallet->RecordCount(); ++r) {
        const QString produto = Q_Pallet->value(r, QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
        // The boxes come ordered by product: each product is loaded once.
        if (produto != produtoAnterior) {
            produtoAnterior = produto;
            Edit3->setText(produto);
            Edit3Exit();
            if (v_erro)
                break;
        }
        if (forma != FormaLeitor && versaoControleEstoque == 2) {
            aceitaLeitura({QStringLiteral("palletNeedsWeighingIgnored"),
                           RecusaEtiqueta::campo(tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a "
                                                    "leitura de Pallet! "),
                                                 20, true)});
            break;
        }
        const QVariant naFamilia = Q_Pallet->value(r, QStringLiteral("EXISTE_PRODUTO_RENDIMENTO"));
        if ((naFamilia.isNull() || naFamilia.toInt() == 0) && (foraDaFamilia.isEmpty() || foraDaFamilia.last() != produto))
            foraDaFamilia << produto;
    }
    if (!foraDaFamilia.isEmpty()) {
        aceitaLeitura({QStringLiteral("palletOutsideFamily"),
                       RecusaEtiqueta::campo(tr("O(s) Produto(s) %1 não pertence à Família %2")
                                                 .arg(foraDaFamilia.join(QStringLiteral(", ")),
                                                      ordemEstacao(QStringLiteral("DESC_FAMILIA")).toString()),
                                             27, true)});
        restauraOrdemAntesDoPallet();
        ValidandoPallet = false;
        if (podeFocar(Edit6))
            Edit6->setFocus();
        return;
    }
    ValidandoPallet = false;
    if (Q_Pallet->IsEmpty()) {
        aceitaLeitura({QStringLiteral("palletNotFound"),
                       RecusaEtiqueta::campo(tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!").arg(idPallet),
                                             16, true)});
        return;
    }
    // Refused before any box was written.
    if (v_erro) {
        AtualizaGrids();
        LimpaDados();
        return;
    }

    // The rows read: the box path below reopens the statements it shares.
    struct Caixa
    {
        QString numero;
        double id;
    };
    QList<Caixa> caixas;
    for (int r = 0; r < Q_Pallet->RecordCount(); ++r)
        caixas.append({Q_Pallet->value(r, QStringLiteral("NUMERO_CAIXA")).toString().trimmed(),
                       Q_Pallet->value(r, QStringLiteral("ID_LOTE_ENTRADA")).toDouble()});

    std::vector<EtiquetaPronta> etiquetas;
    std::vector<std::function<void()>> avisos;
    m_etiquetasDaLeitura = &etiquetas;
    m_avisosDaLeitura = &avisos;
    struct Fim
    {
        TF_PesagemDesossaDetalhe *tela;
        ~Fim()
        {
            tela->m_etiquetasDaLeitura = nullptr;
            tela->m_avisosDaLeitura = nullptr;
            tela->lendo_pallet = false;
        }
    } fim{this};

    bool falhou = false;
    QString erro;
    QString naoGravada;
    int gravadas = 0;
    try {
        iniciaTransacaoPallet();
        lendo_pallet = true;
        for (const Caixa &caixa : caixas) {
            CodBarra = caixa.numero;
            Edit6->setText(caixa.numero);
            id_lote_entrada = caixa.id;
            if (caixa.numero.startsWith(QLatin1Char('R'))) {
                // A quartered piece's box: its carcass meets the order's destinations.
                abreLoteEntrada(caixa.numero);
                if (!ValidaExigenciasDestino(ValidacaoEtiqueta::bandaEmDigito(caixa.numero).mid(14, 1))) {
                    v_erro = true;
                    break;
                }
            }
            m_numerosGravados.clear();
            ProcessaEtiquetaCaixa();
            // Undone already (a refusal or failure was shown): nothing more
            // may be written, it would be written outside the pallet.
            if (v_erro || m_transacaoPallet == TransacaoPallet::Nenhuma)
                break;
            // A box the confirmation ended without recording (and without a
            // refusal) is a pallet not recorded whole.
            if (m_numerosGravados.isEmpty()) {
                naoGravada = caixa.numero;
                break;
            }
            ++gravadas;
            CodBarra.clear();
            Edit6->clear();
        }
        if (!v_erro && naoGravada.isEmpty() && m_transacaoPallet != TransacaoPallet::Nenhuma)
            DesmontaPallet(int(idPallet));
    } catch (const std::exception &e) {
        falhou = true;
        erro = QString::fromUtf8(e.what());
    } catch (const Abort &) {
        falhou = true;
    }

    const bool gravado = terminaTransacaoPallet(!v_erro && naoGravada.isEmpty(), falhou, erro);
    lendo_pallet = false;
    m_etiquetasDaLeitura = nullptr;
    m_avisosDaLeitura = nullptr;

    for (const auto &aviso : avisos)
        aviso();
    if (gravado) {
        qCInfo(lcConfirmation).noquote() << QStringLiteral("pallet %1 recorded: %2 box(es)").arg(idPallet).arg(gravadas);
        if (!etiquetas.empty()) {
            // Recorded: a label that cannot leave is told as such, never as
            // a pallet not recorded.
            try {
                TTelaImpressaoEtiqueta tela = telaImpressao();
                EnviaEtiquetasProntas(tela, etiquetas);
            } catch (const std::exception &e) {
                falhaDepoisDaGravacao(QString::fromUtf8(e.what()));
            }
        }
        return;
    }
    qCInfo(lcConfirmation).noquote() << QStringLiteral("pallet %1 not recorded: none of its boxes was weighed").arg(idPallet);
    Label28->hide();
    if (falhou) {
        if (!erro.isEmpty()) {
            qCWarning(lcConfirmation).noquote() << QStringLiteral("pallet %1 failed: %2").arg(idPallet).arg(erro);
            QMessageBox caixa(QMessageBox::Critical, tr(".:: Erro ::."),
                              textoParaOperador(erro) + QLatin1Char('\n')
                                  + tr("Problemas ao confirmar processo. Processo cancelado!"),
                              QMessageBox::Ok, this);
            caixa.setObjectName(QStringLiteral("MessageBoxErroPallet"));
            caixa.exec();
        }
    } else if (!naoGravada.isEmpty()) {
        TocarSom(1);
        MostraMensagem(tr("A caixa %1 do Pallet %2 não foi gravada: nenhuma caixa do Pallet foi gravada!")
                           .arg(naoGravada)
                           .arg(idPallet),
                       20);
    }
    // The numbers the undone weighings took are free again.
    AtualizaNumeroCarcaca();
    AtualizaGrids();
    LimpaDados();
}

// ---- reading a grouped-lot label ------------------------------------------------------------------

bool TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
    const QString codigo = CodBarra.trimmed();
    static const QRegularExpression formato(QStringLiteral("^(OP|RP)(\\d{9})(\\d{8})"));
    const QRegularExpressionMatch partes = formato.match(codigo);
    if (!partes.hasMatch()) {
        aceitaLeitura({QStringLiteral("invalidGroupedLabel"), RecusaEtiqueta::campo(tr("Código de Barras Inválido!"), 20, true)});
        return false;
    }
    const QString tipo = partes.captured(1);
    // Nine and eight digits: both fit an integer key.
    const int chave = partes.captured(2).toInt();
    const int produto = partes.captured(3).toInt();

    Q_PalletAgrupadoPorLote->Close();
    Q_PalletAgrupadoPorLote->setParam(QStringLiteral("TIPO"), tipo);
    Q_PalletAgrupadoPorLote->setParam(QStringLiteral("ID_CHAVE"), chave);
    Q_PalletAgrupadoPorLote->setParam(QStringLiteral("CODIGO_PRODUTO"), produto);
    Q_PalletAgrupadoPorLote->setParam(QStringLiteral("ID_RASTREIO_ORIGEM"),
                                      ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).toInt());
    Q_PalletAgrupadoPorLote->Open();
    Q_PalletAgrupadoPorLote->First();

    if (!Q_PalletAgrupadoPorLote->IsEmpty()) {
        Edit3->setText(Q_PalletAgrupadoPorLote->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        abreLoteEntrada(Q_PalletAgrupadoPorLote->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString().trimmed());
        // The order of the table (also for a reception's key) with the box's
        // product on the station's day becomes the selected one; the order
        // already selected when it is one of them (another station's order
        // of the same table is not this station's).
        if (temCaixaLida() && !ValidandoPallet) {
            Query ordem;
            ordem.SQL() << QStringLiteral("SELECT /*PRG #5107*/ ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_TABELA_PCP")
                        << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO ORDP")
                        << QStringLiteral(" WHERE ORDP.ID_TABELA_PCP = :ID_TABELA_PCP")
                        << QStringLiteral("   AND ORDP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")
                        << QStringLiteral("   AND ORDP.DATA = :DATA")
                        << QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1")
                        << QStringLiteral("        OR EXISTS (SELECT 1 FROM ZORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT")
                        << QStringLiteral("                     JOIN ZORVA_PCP.PARAMETRO_BALANCA PB")
                        << QStringLiteral("                       ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA")
                        << QStringLiteral("                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = :TERMINAL))")
                        << QStringLiteral(" ORDER BY CASE WHEN ORDP.ID_ORDEM_PRODUCAO = :ID_ORDEM_ATUAL THEN 0 ELSE 1 END,")
                        << QStringLiteral("          ORDP.ID_ORDEM_PRODUCAO")
                        << QStringLiteral(" LIMIT 1");
            ordem.setParam(QStringLiteral("ID_ORDEM_ATUAL"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt());
            ordem.setParam(QStringLiteral("ID_TABELA_PCP"), chave);
            ordem.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), Q_LoteEntrada->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).toInt());
            ordem.setParam(QStringLiteral("DATA"), F_PesagemDesossa ? F_PesagemDesossa->dataDesossa() : QDate::currentDate());
            ordem.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"),
                           F_PesagemDesossa ? F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).toInt()
                                            : 0);
            ordem.setParam(QStringLiteral("TERMINAL"), F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : nomeTerminal);
            ordem.Open();
            // Only an order the screen offers can be selected.
            if (!ordem.IsEmpty()
                && Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")))) {
                selecionaNoCombo(cmbOrdemProducao, ordem.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
                txtOrdemProducao->setText(ordem.FieldByName(QStringLiteral("ID_TABELA_PCP")).toString());
            }
        }
    }
    Edit3Exit();
    if (v_erro)
        return false;
    // The boxes go on the scale as they are: no trolley nor hook-rack tare.
    NumEdit1->setValue(0);
    edtTaraGancheira->setValue(0);
    if (NumEdit1->isVisibleTo(this) || edtTaraGancheira->isVisibleTo(this))
        MostraTara();
    if (cxRadioGroup1->ItemIndex() != FormaLeitorBalanca)
        return false;

    vTipoEtqAgrupadaPorLote = tipo;
    cdsPalletAgrupadoPorLote->removeRows(0, cdsPalletAgrupadoPorLote->rowCount());
    if (Q_PalletAgrupadoPorLote->IsEmpty()) {
        recusaPallet("groupedLotNotFound", tr("Pallet não Encontrado!"));
        return false;
    }
    if (Q_PalletAgrupadoPorLote->FieldByName(QStringLiteral("PESO_TOTAL")).toDouble() <= 0) {
        recusaPallet("groupedLotEmpty",
                     tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"));
        return false;
    }
    for (int r = 0; r < Q_PalletAgrupadoPorLote->RecordCount(); ++r) {
        auto campo = [&](const char *nome) { return Q_PalletAgrupadoPorLote->value(r, QLatin1String(nome)); };
        acrescenta(cdsPalletAgrupadoPorLote,
                   {{QStringLiteral("CODIGO_PRODUTO"), campo("CODIGO_PRODUTO").toString()},
                    {QStringLiteral("CODBAR_ETIQUETA"), campo("NUMERO_CAIXA").toString().trimmed()},
                    {QStringLiteral("PESO_LOTE_ENTRADA"), campo("PESO").toDouble()},
                    {QStringLiteral("PESO_TOTAL"), campo("PESO_TOTAL").toDouble()},
                    {QStringLiteral("PESO_TOTAL_PALLET"), campo("PESO_TOTAL_PALLET").toDouble()},
                    {QStringLiteral("ID_ETIQUETA"), campo("ID_LOTE_ENTRADA").toDouble()},
                    {QStringLiteral("ID_PALLET"), campo("ID_PALLET").toDouble()}});
    }
    qCInfo(lcConfirmation).noquote() << QStringLiteral("grouped lot %1 read: %2 box(es), %3 kg wait for the scale")
                                            .arg(textoLog(codigo))
                                            .arg(cdsPalletAgrupadoPorLote->rowCount())
                                            .arg(QString::number(Q_PalletAgrupadoPorLote->FieldByName(QStringLiteral("PESO_TOTAL")).toDouble(), 'f', 3));
    Pesando = true;
    abrePesagemDoPallet();
    return true;
}

// ---- weighing a listed set --------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::encerraGravacaoPallet(QStandardItemModel *lista, bool &lendo, bool falhou, const QString &erro)
{
    m_gravandoPallet = false;
    // Messages held for the recording are shown below, or not at all.
    struct Fim
    {
        TF_PesagemDesossaDetalhe *tela;
        ~Fim()
        {
            tela->m_adiaAvisos = false;
            tela->m_avisosAdiados.clear();
        }
    } fim{this};
    QString falha = erro;
    const bool gravado = terminaTransacaoPallet(!v_erro, falhou, falha);
    // The list is done with, recorded or not: the label is read again.
    lendo = false;
    lista->removeRows(0, lista->rowCount());
    if (falhou) {
        falhaGravacao(falha.isEmpty() ? QStringLiteral("Operation aborted") : falha);
        return;
    }
    if (!gravado) {
        qCInfo(lcConfirmation).noquote() << QStringLiteral("pallet weighing not recorded: order %1, product %2")
                                                .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(), Edit3->text().trimmed());
        mostraAvisosAdiados();
        Label28->hide();
        try {
            AtualizaNumeroCarcaca();
            LimpezaGravacao();
        } catch (const std::exception &) {
            // The screen is reset as far as the database lets it.
        }
        return;
    }
    try {
        mostraNumerosGravados();
        mostraAvisosAdiados();
        LimpezaGravacao();
    } catch (const std::exception &e) {
        falhaDepoisDaGravacao(QString::fromUtf8(e.what()));
    }
    PassosProntos();
}

void TF_PesagemDesossaDetalhe::iniciaGravacaoPallet()
{
    Nova_Pesagem = false;
    lblNumeroGravado->hide();
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || prix());
    m_numerosGravados.clear();
    m_avisosAdiados.clear();
    m_adiaAvisos = true;
    m_gravandoPallet = true;
}

// The box set on the screen (CodBarra, id_lote_entrada, the product in
// Edit3) recorded as one piece of the weighing id drawn.
void TF_PesagemDesossaDetalhe::gravaCaixaDoPallet(double peso)
{
    const QVariant sequencial = sequencialProdutoGravado();
    m_qtd = 1;
    m_pesos = {peso};
    GravaPeca(0, sequencial);
    Label28->show();
    Timer1->start();
}

void TF_PesagemDesossaDetalhe::GravaPesagemPalletTendal(const QString &etiqueta, double peso)
{
    Pesando = false;
    if (v_erro)
        return;
    const int linhas = cdsPalletTendal->rowCount();
    // A load the scale did not bring anew is no new weighing of the pallet
    // (no load at all is refused below, by the shares' limits).
    if ((!Nova_Pesagem && !ChkPesagemManual->isChecked()) || linhas == 0) {
        AtualizaNumeroCarcaca();
        PassosProntos();
        return;
    }
    QList<qint64> pesos;
    for (int i = 0; i < linhas; ++i)
        pesos << PalletPesagem::gramas(ValorPallet(cdsPalletTendal, i, QStringLiteral("PESO_LOTE_ENTRADA")).toDouble());
    QList<qint64> partes = PalletPesagem::rateia(pesos, PalletPesagem::gramas(peso));
    // Boxes that weigh nothing together are refused by their own check below.
    while (partes.size() < linhas)
        partes << 0;
    qCInfo(lcConfirmation).noquote() << QStringLiteral("hanging-line pallet %1 weighed at %2 kg: %3 box(es)")
                                            .arg(textoLog(etiqueta), QString::number(peso, 'f', 3))
                                            .arg(linhas);

    iniciaGravacaoPallet();
    bool falhou = false;
    QString erro;
    QList<double> pesosGravados;
    try {
        iniciaTransacaoPallet();
        QVariant pallet;
        for (int i = 0; i < linhas; ++i) {
            const QString caixa = ValorPallet(cdsPalletTendal, i, QStringLiteral("CODBAR_ETIQUETA")).toString();
            CodBarra = caixa;
            Edit6->setText(caixa);
            id_lote_entrada = ValorPallet(cdsPalletTendal, i, QStringLiteral("ID_ETIQUETA")).toDouble();
            validarEtiqueta();
            if (v_erro)
                break;
            const double parte = PalletPesagem::kg(partes.at(i));
            const LimitesPeso limites = limitesDoProduto();
            m_idPesagem = ProximoSequencial(QStringLiteral("ZORVA_PEC.SQ_PESAGEM_DESOSSA"));
            if (parte <= 0 || !limites.aceita(parte)) {
                recusaForaDosLimites(parte, limites);
                v_erro = true;
                break;
            }
            gravaCaixaDoPallet(parte);
            pesosGravados << parte;
            pallet = ValorPallet(cdsPalletTendal, i, QStringLiteral("ID_PALLET"));
        }
        if (!v_erro && m_transacaoPallet != TransacaoPallet::Nenhuma)
            DesmontaPallet(pallet);
    } catch (const RecusaNaGravacao &) {
        v_erro = true;
    } catch (const std::exception &e) {
        falhou = true;
        erro = QString::fromUtf8(e.what());
    } catch (const Abort &) {
        falhou = true;
    }
    m_pesos = pesosGravados;
    if (m_transacaoPallet == TransacaoPallet::Nenhuma && !falhou)
        v_erro = true;
    encerraGravacaoPallet(cdsPalletTendal, vLendoPalletTendal, falhou, erro);
}

void TF_PesagemDesossaDetalhe::GravaPesagemPalletAgrupado(const QString &etiqueta, double peso)
{
    const qint64 gramas = PalletPesagem::gramas(peso);
    if (gramas <= 0) {
        registraRecusa(tr("O Peso deve ser maior que zero!"));
        TocarSom(1);
        ::MostraMensagemPainel(tr("O Peso deve ser maior que zero!"), 20);
        v_erro = true;
        Pesando = false;
        B_Confirma->setEnabled(false);
        if (podeFocar(Edit3))
            Edit3->setFocus();
        return;
    }
    const qint64 total = PalletPesagem::gramas(ValorPallet(cdsPalletAgrupadoPorLote, 0, QStringLiteral("PESO_TOTAL")).toDouble());
    if (gramas > total) {
        registraRecusa(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"));
        TocarSom(1);
        ::MostraMensagemPainel(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 20);
        v_erro = true;
        Pesando = false;
        return;
    }
    // A load the scale did not bring anew is no new weighing of the lot (and
    // its boxes are not regrouped for nothing).
    if (!Nova_Pesagem && !ChkPesagemManual->isChecked()) {
        AtualizaNumeroCarcaca();
        PassosProntos();
        return;
    }
    const QString tipo = vTipoEtqAgrupadaPorLote.isEmpty() ? QStringLiteral("OP") : vTipoEtqAgrupadaPorLote;
    QList<PalletPesagem::CaixaAgrupada> caixas;
    for (int i = 0; i < cdsPalletAgrupadoPorLote->rowCount(); ++i) {
        auto valor = [&](const char *coluna) { return ValorPallet(cdsPalletAgrupadoPorLote, i, QLatin1String(coluna)); };
        caixas.append({qint64(valor("ID_ETIQUETA").toDouble()), PalletPesagem::gramas(valor("PESO_LOTE_ENTRADA").toDouble()),
                       qint64(valor("ID_PALLET").toDouble()), PalletPesagem::gramas(valor("PESO_TOTAL_PALLET").toDouble())});
    }
    qCInfo(lcConfirmation).noquote() << QStringLiteral("grouped lot %1 weighed at %2 kg")
                                            .arg(textoLog(etiqueta), QString::number(peso, 'f', 3));

    iniciaGravacaoPallet();
    bool falhou = false;
    QString erro;
    const double pesoGravado = PalletPesagem::kg(gramas);
    try {
        iniciaTransacaoPallet();
        const PalletPesagem::SelecaoAgrupada selecao = PalletPesagem::selecionaCaixas(caixas, gramas);
        if (selecao.exata) {
            for (int i = 0; i < cdsPalletAgrupadoPorLote->rowCount(); ++i) {
                if (qint64(ValorPallet(cdsPalletAgrupadoPorLote, i, QStringLiteral("ID_ETIQUETA")).toDouble()) != selecao.ids.first())
                    continue;
                CodBarra = ValorPallet(cdsPalletAgrupadoPorLote, i, QStringLiteral("CODBAR_ETIQUETA")).toString();
                Edit6->setText(CodBarra);
                id_lote_entrada = double(selecao.ids.first());
                break;
            }
        } else {
            // A production table's pallets whose boxes were all taken are taken apart.
            if (tipo != QLatin1String("RP")) {
                for (qint64 pallet : selecao.palletsCompletos)
                    DesmontaPallet(QVariant(pallet));
            }
            double idNovo = 0;
            if (tipo == QLatin1String("RP")) {
                idNovo = ProximoSequencial(QStringLiteral("ZORVA_VEN.SQ_ITEM_RECEPCAO_PRODUTO"));
                id_item_recepcao_produto = idNovo;
            } else {
                idNovo = ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_LOTE_ENTRADA"));
                id_lote_entrada = idNovo;
            }
            QList<double> ids;
            for (qint64 id : selecao.ids)
                ids << double(id);
            Registros->Reagrupa(tipo, idNovo, pesoGravado, ids);
            QString numero;
            double idCaixa = 0;
            if (!Registros->LocalizaNovaCaixa(tipo, idNovo, numero, idCaixa)) {
                avisoAposGravacao([this] { ::MostraMensagemPainel(tr("Falha na geração da nova pesagem!"), 20); });
                Pesando = false;
                B_Confirma->setEnabled(false);
                v_erro = true;
            } else {
                CodBarra = numero.trimmed();
                Edit6->setText(CodBarra);
                id_lote_entrada = idCaixa;
            }
        }
        if (!v_erro)
            validarEtiqueta();
        if (!v_erro && m_transacaoPallet != TransacaoPallet::Nenhuma) {
            PermiteGravar = true;
            m_idPesagem = ProximoSequencial(QStringLiteral("ZORVA_PEC.SQ_PESAGEM_DESOSSA"));
            gravaCaixaDoPallet(pesoGravado);
        }
    } catch (const RecusaNaGravacao &) {
        v_erro = true;
    } catch (const std::exception &e) {
        falhou = true;
        erro = QString::fromUtf8(e.what());
    } catch (const Abort &) {
        falhou = true;
    }
    if (m_transacaoPallet == TransacaoPallet::Nenhuma && !falhou)
        v_erro = true;
    encerraGravacaoPallet(cdsPalletAgrupadoPorLote, vLendoPalletAgrupadoPorLote, falhou, erro);
}
