// Traceability labels and hook racks at the weighing screen.
//
// A traceability label names a carcass piece: "R", the slaughter record in 13
// digits, the band ("A"/"1" or "B"/"2") and the piece (1 hindquarter, 2 flank,
// 3 forequarter). It may also be the number of the box its quartering left in
// stock. Where quartering labels are not printed, the reader forms resolve it
// to that box and weigh the box; where they are, "Leitor e Balança" weighs the
// piece itself against its slaughter record, checked for the order's lot and
// destination markets. A hook rack is read either by its own "G" label (all
// its boxes recorded in one transaction in "Leitor", or none) or piece by
// piece into the batch screen, which weighs the rack once its list is full.

#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "U_PesagemDesossa.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "labels/U_ImprimeEtiquetaPesagem.h"
#include "station/ExigenciasDestino.h"
#include "station/ValidacaoEtiqueta.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"
#include "ui/framework/EventGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

using Tipo = ValidacaoEtiqueta::Tipo;

namespace {

double bandaDoCodigo(const QString &codigo)
{
    const QString b = ValidacaoEtiqueta::bandaEmDigito(codigo).mid(14, 1);
    return b == QLatin1String("1") || b == QLatin1String("2") ? b.toDouble() : 0;
}

} // namespace

// ---- a traceability code looked up as a whole box number --------------------------------------------

bool TF_PesagemDesossaDetalhe::leRastreabilidadeComoCaixa()
{
    abreLoteEntrada(CodBarra);
    const ValidacaoEtiqueta::Resultado entrada = ValidacaoEtiqueta(contextoLeitura()).verificaLeitura(*Q_LoteEntrada, false);
    if (!entrada.aceita()) {
        if (entrada.id == QLatin1String("productNotForReading")) {
            Edit3->setText(Q_LoteEntrada->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
            Edit3Exit();
        }
        return aceitaLeitura(entrada);
    }
    // An order whose product is quartered here takes the piece without a box.
    selecionaQuarteioAutomatico();
    if (m_quarteioAutomatico) {
        Edit3->setText(Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        if (!LocalizaOrdemTendal())
            return false;
    }
    const bool caixa = temCaixaLida();
    if (!caixa && !(formaLeitor() && m_quarteioAutomatico))
        return aceitaLeitura(ValidacaoEtiqueta::foraDoEstoque());

    qint64 registro = 0;
    if (!ValidacaoEtiqueta::registroAbate(CodBarra, registro))
        return aceitaLeitura(ValidacaoEtiqueta::registroInvalido(CodBarra));
    const QVariant sequencial = caixa ? Q_LoteEntrada->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                                      : Q_VerificaQuarteioAutomatico->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // A refused slaughter date or lot either emptied the label (the reading
    // then finds nothing more to do) or leaves it to be checked again.
    VerificaLoteAbateOrdem(registro, sequencial.toDouble());
    if (!Edit6->text().trimmed().isEmpty() && ValidaProcedencia()) {
        Edit6->clear();
        return false;
    }
    LocalizaOrdemMateriaPrima(sequencial.toDouble());
    return true;
}

void TF_PesagemDesossaDetalhe::VerificaLoteAbateOrdem(qint64 idRegistroAbate, double sequencialProduto)
{
    if (ordemEstacao(QStringLiteral("LOTE_ABATE_ETIQUETA")).toInt() == 0 || !ExigeDataAbateDestino())
        return;
    const QVariant dataRegistro = DataAbateRegistro(qlonglong(idRegistroAbate));
    const QVariant dataLote = ordemEstacao(QStringLiteral("DATA_ABATE"));
    // A record that does not exist has no slaughter date to compare.
    if (dataRegistro.isNull()) {
        aceitaLeitura(ValidacaoEtiqueta::registroNaoEncontrado(idRegistroAbate));
        return;
    }
    if (dataRegistro.toDateTime().date() != dataLote.toDateTime().date()) {
        aceitaLeitura(ValidacaoEtiqueta::dataAbateDiferente(dataRegistro));
        return;
    }
    Query lote;
    lote.SQL() << QStringLiteral("SELECT /*PRG #5107*/ CAST(LA.NUMERO_LOTE AS TEXT) NUMERO_LOTE,")
               << QStringLiteral("       CAST(LA.SEQUENCIA_ABATE AS TEXT) SEQUENCIA")
               << QStringLiteral("  FROM ZORVA_PEC.REGISTRO_ABATE R")
               << QStringLiteral("  JOIN ZORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE")
               << QStringLiteral(" WHERE R.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE");
    lote.setParam(QStringLiteral("ID_REGISTRO_ABATE"), int(idRegistroAbate));
    lote.Open();

    const bool porTerminal =
        F_PesagemDesossa && F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).toInt() == 1;
    Query ordem;
    ordem.SQL() << QStringLiteral("SELECT /*PRG #5107*/ ORDP.ID_ORDEM_PRODUCAO")
                << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO_LOTE OPL")
                << QStringLiteral("  JOIN ZORVA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_ORDEM_PRODUCAO = OPL.ID_ORDEM_PRODUCAO")
                << QStringLiteral("  JOIN ZORVA_PEC.REGISTRO_ABATE RA ON RA.ID_LOTE_ABATE = OPL.ID_LOTE_ABATE")
                << QStringLiteral(" WHERE RA.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE")
                << QStringLiteral("   AND ORDP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")
                << QStringLiteral("   AND ORDP.DATA = :DATA")
                << QStringLiteral("   AND (:POR_TERMINAL = 0 OR EXISTS (SELECT 1 FROM ZORVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT")
                << QStringLiteral("        JOIN ZORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA")
                << QStringLiteral("       WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = :ESTACAO))")
                << QStringLiteral(" ORDER BY ORDP.ID_ORDEM_PRODUCAO")
                << QStringLiteral(" LIMIT 1");
    ordem.setParam(QStringLiteral("ID_REGISTRO_ABATE"), int(idRegistroAbate));
    ordem.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), int(sequencialProduto));
    ordem.setParam(QStringLiteral("DATA"), F_PesagemDesossa ? QVariant(F_PesagemDesossa->dataDesossa()) : ordemEstacao(QStringLiteral("DATA")));
    ordem.setParam(QStringLiteral("POR_TERMINAL"), porTerminal ? 1 : 0);
    ordem.setParam(QStringLiteral("ESTACAO"), F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : QString());
    ordem.Open();
    if (!ordem.IsEmpty()) {
        const QVariant id = ordem.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
        // While a pallet is validated the order chosen stays.
        if (!ValidandoPallet && Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), id)) {
            selecionaNoCombo(cmbOrdemProducao, id);
            txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
        }
        if (!contextoLeitura().reclassifica || Edit3->text().trimmed().isEmpty())
            Edit3->setText(ordemAtual(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        return;
    }
    if (versaoControleEstoque == 2 && !erroUSB)
        aceitaLeitura(ValidacaoEtiqueta(contextoLeitura())
                          .loteForaDasOrdens(lote.FieldByName(QStringLiteral("NUMERO_LOTE")).toString(),
                                             lote.FieldByName(QStringLiteral("SEQUENCIA")).toString()));
}

// ---- stock-control version 2: the product of the piece's quartering ---------------------------------------

bool TF_PesagemDesossaDetalhe::buscaProdutoQuarteio()
{
    if (CodBarra.size() != 16)
        return aceitaLeitura(ValidacaoEtiqueta::etiquetaInvalida());
    qint64 registro = 0;
    if (!ValidacaoEtiqueta::registroAbate(CodBarra, registro))
        return aceitaLeitura(ValidacaoEtiqueta::registroInvalido(CodBarra));
    bool peca = false;
    const int tipoPeca = CodBarra.mid(15, 1).toInt(&peca);
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ X.CODIGO_PRODUTO, X.ID_LOTE_ENTRADA FROM (")
            << QStringLiteral("  SELECT 1 ORDEM, P.CODIGO_PRODUTO, LE.ID_LOTE_ENTRADA")
            << QStringLiteral("    FROM ZORVA_PCP.QUARTEIO Q")
            << QStringLiteral("    JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = Q.SEQUENCIAL_PRODUTO")
            << QStringLiteral("    JOIN ZORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA")
            << QStringLiteral("    JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO")
            << QStringLiteral("   WHERE Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE AND Q.BANDA = :BANDA AND Q.TIPO_PECA = :TIPO_PECA")
            << QStringLiteral("     AND Q.ESTORNADO = 0 AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0")
            << QStringLiteral("     AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral("  UNION ALL")
            << QStringLiteral("  SELECT 2, P.CODIGO_PRODUTO, LE.ID_LOTE_ENTRADA")
            << QStringLiteral("    FROM ZORVA_PCP.LOTE_ENTRADA LE")
            << QStringLiteral("    JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO")
            << QStringLiteral("    JOIN ZORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO")
            << QStringLiteral("   WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral("     AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0")
            << QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM ZORVA_PCP.QUARTEIO Q WHERE Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)")
            << QStringLiteral(") X ORDER BY X.ORDEM, X.ID_LOTE_ENTRADA DESC LIMIT 1");
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), int(registro));
    q.setParam(QStringLiteral("BANDA"), int(bandaDoCodigo(CodBarra)));
    q.setParam(QStringLiteral("TIPO_PECA"), peca ? tipoPeca : -1);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), CodBarra);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.Open();
    if (!q.IsEmpty()) {
        if (!contextoLeitura().reclassifica || Edit3->text().trimmed().isEmpty())
            Edit3->setText(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
        Edit6->setText(CodBarra);
    }
    id_lote_entrada = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
    return true;
}

// ---- the traceability label itself ----------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::ProcessaEtiquetaRastreabilidade()
{
    CodBarra = ValidacaoEtiqueta::bandaEmDigito(CodBarra);
    // The field shows the code as it is checked and recorded.
    if (!Edit6->text().trimmed().isEmpty())
        Edit6->setText(CodBarra);
    LeuEtiquetaRastreabilidade = true;
    const bool leitor = formaLeitor();
    if (leitor && CodBarra.size() != 16) {
        pnlMensagem->hide();
        aceitaLeitura(ValidacaoEtiqueta::tamanhoInvalido());
        return;
    }
    if (leitor)
        tipo_peca = quint8(CodBarra.mid(15, 1).toUInt());
    ValidacaoEtiqueta checks(contextoLeitura());
    if (!aceitaLeitura(checks.verificaSif(*Q_LoteEntrada)))
        return;

    if (!ProcessoEtiqueta && leitor) {
        // No quartering labels are printed: the piece is weighed as the box
        // its quartering left.
        qint64 registro = 0;
        if (!ValidacaoEtiqueta::registroAbate(CodBarra, registro)) {
            aceitaLeitura(ValidacaoEtiqueta::registroInvalido(CodBarra));
            return;
        }
        id_registro_abate = double(registro);
        banda = bandaDoCodigo(CodBarra);
        Q_RegistroQuarteio->Close();
        Q_RegistroQuarteio->setParam(QStringLiteral("ID_REGISTRO_ABATE"), int(registro));
        Q_RegistroQuarteio->setParam(QStringLiteral("TIPO_PECA"), int(tipo_peca));
        Q_RegistroQuarteio->setParam(QStringLiteral("BANDA"), int(banda));
        Q_RegistroQuarteio->setParam(QStringLiteral("NUMERO_CAIXA"), CodBarra);
        Q_RegistroQuarteio->Open();
        if (Q_RegistroQuarteio->IsEmpty()) {
            aceitaLeitura(ValidacaoEtiqueta::semQuarteio());
            return;
        }
        CodBarra = Q_RegistroQuarteio->FieldByName(QStringLiteral("CODBARRA")).toString().trimmed();
        ProcessaEtiquetaCaixa();
        return;
    }

    if (cxRadioGroup1->ItemIndex() != FormaLeitorBalanca) {
        aceitaLeitura(ValidacaoEtiqueta::precisaLeitorBalanca());
        return;
    }
    if (!aceitaLeitura(checks.verificaCodigoRastreabilidade(CodBarra)) || !aceitaLeitura(checks.verificaLidaNoAbate(CodBarra)))
        return;
    qint64 registro = 0;
    ValidacaoEtiqueta::registroAbate(CodBarra, registro);
    id_registro_abate = double(registro);
    banda = bandaDoCodigo(CodBarra);
    if (!aceitaLeitura(checks.verificaLidaNaOrdem(CodBarra, Edit6->text().trimmed())))
        return;
    if (F_PesagemDesossaLeituraEtiqueta && F_PesagemDesossaLeituraEtiqueta->Localiza(QStringLiteral("CODBAR_ETIQUETA"), CodBarra) >= 0) {
        aceitaLeitura(ValidacaoEtiqueta::lidaNaGancheira());
        return;
    }

    Query registroAbate;
    registroAbate.setSQL(ValidacaoEtiqueta::sqlRegistroRastreabilidade());
    registroAbate.setParam(QStringLiteral("ID_REGISTRO_ABATE"), int(registro));
    registroAbate.Open();
    if (registroAbate.IsEmpty()) {
        aceitaLeitura(ValidacaoEtiqueta::registroNaoEncontrado(registro));
        return;
    }
    auto campo = [&](const char *nome) { return registroAbate.FieldByName(QLatin1String(nome)); };
    // A piece received from another plant has no carcass weighing here.
    QString tipoRecepcao = QStringLiteral("X");
    if (temCaixaLida()) {
        const QString tipo = ValidacaoEtiqueta::tipoRecepcao(Q_LoteEntrada->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).toInt());
        if (!tipo.isEmpty())
            tipoRecepcao = tipo;
    }
    const double carcaca = campo("ID_CARCACA_PESAGEM").toDouble();
    id_carcaca_pesagem = carcaca == 0 && (tipoRecepcao == QLatin1String("R") || tipoRecepcao == QLatin1String("E")
                                          || tipoRecepcao == QLatin1String("C"))
                             ? 1
                             : carcaca;
    minimoMesesCronologia = campo("IDADE_MINIMA").toDouble();
    maximoMesesCronologia = campo("IDADE_MAXIMA").toDouble();
    if (id_carcaca_pesagem == 0) {
        aceitaLeitura(ValidacaoEtiqueta::semPesagemCarcaca());
        return;
    }
    if (!aceitaLeitura(ValidacaoEtiqueta::verificaDataAbate(ordemEstacao(QStringLiteral("DATA_ABATE")), campo("DATA_ABATE"))))
        return;
    if (!ValidaExigenciasDestino(QString::number(int(banda))))
        return;
    if (Edit3->text().trimmed().isEmpty()) {
        if (CheckBox2->isChecked()) {
            Edit6->setEnabled(true);
            Edit6->clear();
            CodBarra.clear();
        }
        aceitaLeitura({QStringLiteral("productMissing"), RecusaEtiqueta::informa(tr("É necessário informar o produto!"))});
        return;
    }

    if (cbGancheira->isChecked() && SpinGancheira->value() > 1) {
        adicionaPecaGancheira(registroAbate);
        return;
    }
    if (id_registro_abate != 0) {
        selecionaNoCombo(DBLookupComboBox1, campo("ID_ESPECIE"));
        selecionaNoCombo(DBLookupComboBox2, campo("ID_TIPIFICACAO"));
        selecionaNoCombo(DBLookupComboBox3, campo("ID_QUALIDADE"));
        DBLookupComboBox1->setEnabled(false);
        DBLookupComboBox2->setEnabled(false);
        DBLookupComboBox3->setEnabled(false);
    }
    m_pecaLida = true;
    FinalizaLeituraGancheira();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// ---- a hook rack read piece by piece ----------------------------------------------------------------

void TF_PesagemDesossaDetalhe::adicionaPecaGancheira(const Query &registro)
{
    TF_PesagemDesossaLeituraEtiqueta *lote = telaLeituraEtiquetas();
    if (!lote->isVisible())
        lote->show();
    const int pecas = SpinGancheira->value();
    lote->qtd_registros = pecas;
    if (lote->RecordCount() >= pecas) {
        aceitaLeitura(ValidacaoEtiqueta::gancheiraCompleta(lote->RecordCount()));
        return;
    }
    QVariantMap linha;
    linha.insert(QStringLiteral("ID_REGISTRO_ABATE"), qlonglong(id_registro_abate));
    linha.insert(QStringLiteral("ID_ESPECIE"), registro.FieldByName(QStringLiteral("ID_ESPECIE")));
    linha.insert(QStringLiteral("ID_TIPIFICACAO"), registro.FieldByName(QStringLiteral("ID_TIPIFICACAO")));
    linha.insert(QStringLiteral("ID_QUALIDADE"), registro.FieldByName(QStringLiteral("ID_QUALIDADE")));
    linha.insert(QStringLiteral("CODBAR_ETIQUETA"), CodBarra);
    linha.insert(QStringLiteral("BANDA"), int(banda));
    linha.insert(QStringLiteral("TIPO_PECA"), int(tipo_peca));
    linha.insert(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), registro.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    linha.insert(QStringLiteral("ID_CARCACA_PESAGEM"), qlonglong(id_carcaca_pesagem));
    linha.insert(QStringLiteral("SEQUENCIAL_PRODUTO"), ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO")));
    linha.insert(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    lote->Append(linha);
    m_pecaLida = true;
    qCInfo(lcConfirmation).noquote() << QStringLiteral("hook rack piece %1 of %2 read: %3")
                                            .arg(lote->RecordCount())
                                            .arg(pecas)
                                            .arg(CodBarra);
    if (lote->RecordCount() >= pecas)
        FinalizaLeituraGancheira();
}

// ---- a hook rack read by its own label ------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::LeGancheira()
{
    const QString identificador = CodBarra.mid(1, 15).trimmed();
    bool numero = false;
    const qlonglong gancheira = identificador.toLongLong(&numero);
    Query rack;
    rack.SQL() << QStringLiteral("SELECT /*PRG #5107*/ G.DATA_DESMONTAGEM, G.USUARIO_DESMONTAGEM FROM ZORVA_PCP.GANCHEIRA G")
               << QStringLiteral(" WHERE G.ID_GANCHEIRA = :ID_GANCHEIRA");
    rack.setParam(QStringLiteral("ID_GANCHEIRA"), numero && gancheira > 0 && gancheira <= std::numeric_limits<qint32>::max()
                                                      ? QVariant(int(gancheira))
                                                      : QVariant(-1));
    rack.Open();
    if (rack.IsEmpty()) {
        aceitaLeitura({QStringLiteral("rackNotFound"),
                       RecusaEtiqueta::campo(tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20, true)});
        return;
    }
    const QVariant desmontagem = rack.FieldByName(QStringLiteral("DATA_DESMONTAGEM"));
    if (!desmontagem.isNull()) {
        aceitaLeitura({QStringLiteral("rackDismantled"),
                       RecusaEtiqueta::campo(tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                                                 .arg(desmontagem.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")),
                                                      rack.FieldByName(QStringLiteral("USUARIO_DESMONTAGEM")).toString().trimmed()),
                                             18, true)});
        return;
    }
    criaConsultasEstorno();
    Q_EtiquetasGancheira->Close();
    Q_EtiquetasGancheira->setParam(QStringLiteral("ID_GANCHEIRA"), int(gancheira));
    Q_EtiquetasGancheira->Open();
    QStringList caixas;
    for (Q_EtiquetasGancheira->First(); !Q_EtiquetasGancheira->Eof(); Q_EtiquetasGancheira->Next())
        caixas << Q_EtiquetasGancheira->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString().trimmed();
    qCInfo(lcConfirmation).noquote() << QStringLiteral("hook rack %1 read: %2 box(es)").arg(gancheira).arg(caixas.size());
    if (caixas.isEmpty()) {
        aceitaLeitura({QStringLiteral("rackEmpty"),
                       RecusaEtiqueta::campo(tr("Nenhuma caixa está na Gancheira %1! ").arg(gancheira), 20, true)});
        return;
    }

    // Every box of the rack is recorded in one transaction: a refusal that
    // stops the rack takes back what its earlier boxes recorded. Messages and
    // labels wait for the end of the transaction.
    const bool propria = !Database::inTransaction();
    if (propria)
        Database::begin();
    lendo_gancheira = true;
    erroEtqGancheira = false;
    std::vector<EtiquetaPronta> etiquetas;
    std::vector<std::function<void()>> avisos;
    m_etiquetasDaLeitura = &etiquetas;
    m_avisosDaLeitura = &avisos;
    QString falha;
    try {
        for (const QString &numeroCaixa : caixas) {
            CodBarra = numeroCaixa;
            Edit6->setText(numeroCaixa);
            v_erro = false;
            ProcessaEtiquetaCaixa();
            if (erroEtqGancheira)
                break;
        }
    } catch (const std::exception &e) {
        falha = QString::fromUtf8(e.what());
        erroEtqGancheira = true;
    } catch (const Abort &) {
        // Silent: its message was shown (and waits in the list).
        erroEtqGancheira = true;
    }
    const bool grava = !erroEtqGancheira;
    try {
        if (propria && Database::inTransaction()) {
            if (grava)
                Database::commit();
            else
                Database::rollback();
        }
    } catch (const std::exception &e) {
        if (falha.isEmpty())
            falha = QString::fromUtf8(e.what());
        if (propria && Database::inTransaction())
            Database::rollback();
    }
    const bool gravada = grava && falha.isEmpty();
    lendo_gancheira = false;
    m_etiquetasDaLeitura = nullptr;
    m_avisosDaLeitura = nullptr;
    m_caixaLida = false;
    qCInfo(lcConfirmation).noquote() << (gravada ? QStringLiteral("hook rack %1 recorded").arg(gancheira)
                                                 : QStringLiteral("hook rack %1 refused: nothing of it recorded").arg(gancheira));
    if (gravada) {
        if (!etiquetas.empty()) {
            try {
                TTelaImpressaoEtiqueta tela = telaImpressao();
                EnviaEtiquetasProntas(tela, etiquetas);
            } catch (const std::exception &e) {
                falhaDepoisDaGravacao(QString::fromUtf8(e.what()));
            }
        }
    } else {
        etiquetas.clear();
        lblNumeroGravado->hide();
        try {
            AtualizaNumeroCarcaca();
            AtualizaGrids();
            LimpaDados();
        } catch (const std::exception &) {
            // The screen is reset as far as the database lets it.
        }
    }
    for (const auto &aviso : avisos)
        aviso();
    if (!falha.isEmpty()) {
        qCWarning(lcConfirmation).noquote() << QStringLiteral("hook rack %1 failed: %2").arg(gancheira).arg(falha);
        QMessageBox caixa(QMessageBox::Critical, tr(".:: Erro ::."),
                          textoParaOperador(falha) + QLatin1Char('\n')
                              + tr("Problemas ao confirmar processo. Processo cancelado!"),
                          QMessageBox::Ok, this);
        caixa.setObjectName(QStringLiteral("MessageBoxErroGancheira"));
        caixa.exec();
    }
    if (!gravada)
        v_erro = true;
}
