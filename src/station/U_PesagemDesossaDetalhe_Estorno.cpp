// Reversals from the weighing screen: F10 undoes the order's last weighing
// (every box of its hook rack when it was a rack), Alt+F10 the weighing of a
// label read or typed in the reversal dialog. Both fill the screen's label
// record and hand it to estornarEtiquetas, which undoes the weighing in the
// database in one transaction.

#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "EstornoPesagem.h"
#include "U_PesagemDesossa.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "station/tasks/U_PesagemDesossaDetalheEstorno.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QSerialPort>
#include <memory>

void TF_PesagemDesossaDetalhe::criaConsultasEstorno()
{
    if (Q_UltimoPeso)
        return;
    auto cria = [this](const QString &nome) {
        auto *q = new Query(this);
        q->setObjectName(nome);
        return q;
    };

    Q_UltimoPeso = cria(QStringLiteral("Q_UltimoPeso"));
    Q_UltimoPeso->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ P.*, Q.ID_QUARTEIO, LE.NUMERO_CAIXA")
        << QStringLiteral("  FROM ZORVA_PEC.PESAGEM_DESOSSA P")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA")
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT MAX(Q.ID_QUARTEIO) ID_QUARTEIO FROM ZORVA_PCP.QUARTEIO Q")
        << QStringLiteral("                      WHERE Q.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA) Q ON TRUE")
        << QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("   AND COALESCE(P.ID_LOCAL_PRODUCAO, 0) = :ID_LOCAL_PRODUCAO")
        << QStringLiteral(" ORDER BY P.NUMERO DESC")
        << QStringLiteral(" LIMIT 1");

    // A box's hook rack, by its number or (for a box read from a longer
    // label) by the weighing's box.
    Q_VerificaEtqGancheira = cria(QStringLiteral("Q_VerificaEtqGancheira"));
    Q_VerificaEtqGancheira->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ LE.ID_GANCHEIRA")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral(" WHERE (LE.NUMERO_CAIXA = :NUMERO_CAIXA OR LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA)")
        << QStringLiteral("   AND LE.ID_GANCHEIRA IS NOT NULL")
        << QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA DESC")
        << QStringLiteral(" LIMIT 1");

    // The rack's boxes, each with its newest weighing of the order (none
    // when this order did not weigh it) and how many weighings of other
    // orders it has.
    Q_EtiquetasGancheira = cria(QStringLiteral("Q_EtiquetasGancheira"));
    Q_EtiquetasGancheira->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ LE.NUMERO_CAIXA, LE.ID_LOTE_ENTRADA, P.ID_PESAGEM_DESOSSA,")
        << QStringLiteral("       P.ETIQUETA_RASTREABILIDADE, Q.ID_QUARTEIO,")
        << QStringLiteral("       (SELECT COUNT(*) FROM ZORVA_PEC.PESAGEM_DESOSSA O")
        << QStringLiteral("         WHERE O.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA")
        << QStringLiteral("           AND O.ID_ORDEM_PRODUCAO <> :ID_ORDEM_PRODUCAO) OUTRAS")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT PD.ID_PESAGEM_DESOSSA, PD.ETIQUETA_RASTREABILIDADE")
        << QStringLiteral("                       FROM ZORVA_PEC.PESAGEM_DESOSSA PD")
        << QStringLiteral("                      WHERE PD.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA")
        << QStringLiteral("                        AND PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")
        << QStringLiteral("                      ORDER BY PD.NUMERO DESC LIMIT 1) P ON TRUE")
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT MAX(QQ.ID_QUARTEIO) ID_QUARTEIO FROM ZORVA_PCP.QUARTEIO QQ")
        << QStringLiteral("                      WHERE QQ.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA) Q ON TRUE")
        << QStringLiteral(" WHERE LE.ID_GANCHEIRA = :ID_GANCHEIRA")
        << QStringLiteral(" ORDER BY LE.NUMERO_CAIXA, LE.ID_LOTE_ENTRADA");

    // The box a weighing consumed. Unlike the box of a label read it is
    // found while cancelled (consuming it cancelled it); a shipped box or
    // one tied to a sales order is not put back.
    Q_CaixaEstorno = cria(QStringLiteral("Q_CaixaEstorno"));
    Q_CaixaEstorno->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.ESPECIE_MOVIMENTO, LE.TIPO_MOVIMENTO,")
        << QStringLiteral("       LE.PESO, LE.ID_PARAMETRO_LOTE, LE.QUANTIDADE, LE.ID_LINHA_PRODUCAO, LE.CODIGO_ALMOXARIFADO,")
        << QStringLiteral("       LE.SEQUENCIAL_PRODUTO, LE.DESOSSA, P.CODIGO_PRODUTO,")
        << QStringLiteral("       CASE WHEN IRP.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
        << QStringLiteral("  LEFT JOIN ZORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO")
        << QStringLiteral(" WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA")
        << QStringLiteral("   AND LE.EXPEDIDO = 0")
        << QStringLiteral("   AND LE.ID_ITEM_PEDIDO_LOTE IS NULL");
}

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
    criaConsultasEstorno();
    // A reversal never runs while a weighing is open: it is ended first.
    b_Liga->setState(false);
    if (SpeedButton10->isEnabled()) {
        setCaptionF1(true);
        SpeedButton10Click();
    } else {
        DesligaBalanca();
        Pesando = false;
    }

    if (QMessageBox::question(this, tr("Confirmação"), tr("Deseja estornar a ultima pesagem?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    Q_UltimoPeso->Close();
    Q_UltimoPeso->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_UltimoPeso->setParam(QStringLiteral("ID_LOCAL_PRODUCAO"),
                           F_PesagemDesossa && F_PesagemDesossa->UsandoLocalProducao ? F_PesagemDesossa->LocalProducao : 0);
    Q_UltimoPeso->Open();
    if (Q_UltimoPeso->IsEmpty()) {
        QMessageBox::information(this, tr("Aviso"), tr("Não há pesagem a estornar nesta ordem."));
        return;
    }
    const QString codigo = Q_UltimoPeso->FieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")).toString();
    const qint64 caixaPesada = Q_UltimoPeso->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong();

    // The record of one box and of its own weighing: the box's values, the
    // weighing's id, traceability code and the box's quartering.
    auto registroDaCaixa = [&](qint64 idLoteEntrada, const QVariant &idPesagem, const QString &codigoPesagem,
                               const QVariant &idQuarteio) {
        TEtiqueta registro;
        if (idLoteEntrada != 0) {
            Q_CaixaEstorno->Close();
            Q_CaixaEstorno->setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
            Q_CaixaEstorno->Open();
            if (!Q_CaixaEstorno->IsEmpty())
                U_PesagemDesossaDetalhe::PreencheEtiqueta(registro, *Q_CaixaEstorno);
        }
        registro.tipoEstorno.Estono = U_PesagemDesossaDetalhe::TTipoEstorno::ULTIMA_PESAGEM;
        registro.CodigoBarras = codigoPesagem;
        registro.idQuarteio = idQuarteio.toDouble();
        registro.idPesagemDesossa = idPesagem.toDouble();
        registro.ConfimadoEstorno = true;
        return registro;
    };

    QList<TEtiqueta> registros;
    Q_VerificaEtqGancheira->Close();
    Q_VerificaEtqGancheira->setParam(QStringLiteral("NUMERO_CAIXA"), codigo);
    Q_VerificaEtqGancheira->setParam(QStringLiteral("ID_LOTE_ENTRADA"), caixaPesada);
    Q_VerificaEtqGancheira->Open();
    if (!Q_VerificaEtqGancheira->IsEmpty()) {
        const QVariant gancheira = Q_VerificaEtqGancheira->FieldByName(QStringLiteral("ID_GANCHEIRA"));
        if (QMessageBox::question(this, tr("Confirmação"),
                                  tr("Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta "
                                     "gancheira.\nDeseja continuar?")
                                      .arg(gancheira.toString()),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // Only the rack's boxes this order weighed, each with its own
        // weighing: a box another order weighed is that order's, and a box
        // nobody weighed has nothing to undo.
        Q_EtiquetasGancheira->Close();
        Q_EtiquetasGancheira->setParam(QStringLiteral("ID_GANCHEIRA"), gancheira);
        Q_EtiquetasGancheira->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
        Q_EtiquetasGancheira->Open();
        struct Caixa
        {
            qint64 id;
            QVariant pesagem, codigo, quarteio;
        };
        QList<Caixa> caixas;
        for (Q_EtiquetasGancheira->First(); !Q_EtiquetasGancheira->Eof(); Q_EtiquetasGancheira->Next())
            if (!Q_EtiquetasGancheira->FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).isNull()
                && Q_EtiquetasGancheira->FieldByName(QStringLiteral("OUTRAS")).toInt() == 0)
                caixas.append({Q_EtiquetasGancheira->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong(),
                               Q_EtiquetasGancheira->FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")),
                               Q_EtiquetasGancheira->FieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")),
                               Q_EtiquetasGancheira->FieldByName(QStringLiteral("ID_QUARTEIO"))});
        for (const Caixa &c : std::as_const(caixas))
            registros << registroDaCaixa(c.id, c.pesagem, c.codigo.toString(), c.quarteio);
    } else {
        registros << registroDaCaixa(caixaPesada, Q_UltimoPeso->FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")), codigo,
                                     Q_UltimoPeso->FieldByName(QStringLiteral("ID_QUARTEIO")));
    }
    estornarEtiquetas(registros);
    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(qint64(numero_carcaca)));
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    criaConsultasEstorno();
    // No label reading interleaves with the dialog: the reader is closed
    // while it is open and opened again however it ends.
    if (ComPortLeitor->isOpen())
        FechaPorta(ComPortLeitor);
    struct ReabreLeitor
    {
        TF_PesagemDesossaDetalhe *tela;
        ~ReabreLeitor()
        {
            if (tela->parametroPeriferico.TipoLeitor == QLatin1String("S"))
                tela->IniciaLeitorSerial();
        }
    } reabre{this};
    auto dialogo = std::make_unique<TF_PesagemDesossaDetalheEstorno>(this);
    dialogo->exec();
    estornarEtiquetas(Etiqueta);
    // A reversed last weighing gives its number back to the next one (the
    // rack's boxes, reversed from inside the dialog, too).
    AtualizaNumeroCarcaca();
}

void TF_PesagemDesossaDetalhe::estornarEtiquetas(TEtiqueta etiqueta)
{
    estornarEtiquetas(QList<TEtiqueta>{etiqueta});
}

void TF_PesagemDesossaDetalhe::estornarEtiquetas(const QList<TEtiqueta> &etiquetas)
{
    // Whatever happens, a confirmed record is used once.
    struct Limpa
    {
        TEtiqueta &registro;
        ~Limpa() { LimparEtiqueta(registro); }
    } limpa{Etiqueta};
    QList<EstornoPesagem::Reversao> reversoes;
    for (const TEtiqueta &etiqueta : etiquetas)
        if (etiqueta.ConfimadoEstorno)
            reversoes.append({etiqueta, false});
    if (reversoes.isEmpty())
        return;

    // A piece of a product quartered automatically: the screen goes back to
    // that product, and its quartering may have to be reversed too.
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO,")
            << QStringLiteral("       PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO(P.SEQUENCIAL_PRODUTO) QUARTEIO_AUTOMATICO")
            << QStringLiteral("  FROM ZORVA_VEN.PRODUTO P")
            << QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO")
            << QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORVA.CONFIG_ZORVA C WHERE C.GERAR_ESTOQUE_ABATE = 'X')");
    QHash<QString, bool> automaticoPorProduto;
    QString produtoDaTela;
    for (EstornoPesagem::Reversao &r : reversoes) {
        const QString codigoProduto = r.etiqueta.codigoProduto.trimmed();
        if (!automaticoPorProduto.contains(codigoProduto)) {
            q.Close();
            q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(codigoProduto));
            q.Open();
            const bool automatico = !q.IsEmpty() && q.FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).toInt() == 1;
            automaticoPorProduto.insert(codigoProduto, automatico);
            if (automatico && produtoDaTela.isEmpty())
                produtoDaTela = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString();
        }
        r.estornaQuarteio =
            EstornoPesagem::EstornaQuarteio(r.etiqueta, automaticoPorProduto.value(codigoProduto), versaoControleEstoque);
    }
    if (!produtoDaTela.isEmpty() && Edit3->text().trimmed() != produtoDaTela) {
        Edit3->setText(produtoDaTela);
        Edit3Exit();
    }
    EstornoPesagem::Estorna(reversoes, DataHoraServidor(), UsuarioBanco());
    for (const EstornoPesagem::Reversao &r : std::as_const(reversoes))
        qCInfo(lcConfirmation).noquote()
            << QStringLiteral("weighing reversed: order %1, weighing id %2, box %3, %4 row(s) removed")
                   .arg(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toString(),
                        QString::number(qlonglong(r.etiqueta.idPesagemDesossa)),
                        r.etiqueta.numeroCaixa.trimmed().isEmpty() ? QStringLiteral("-") : r.etiqueta.numeroCaixa.trimmed(),
                        QString::number(r.removidas));
    // The numbers shown as recorded may be the ones that went.
    lblNumeroGravado->hide();
    // What went may be anywhere in the grid and in every total.
    m_gradeIncremental = false;
    AtualizaGrids();
}
