// The weighing screen's order, product and lot choice, and the lookups
// label reading and the destination checks call.

#include "U_PesagemDesossaDetalhe.h"

#include "ConfirmacaoPesagem.h"
#include "ControlesPesagem.h"
#include "U_PesagemDesossa.h"
#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Spliced as %1 into the product searches below, so a query built from it carries the
// :ID_TABELA_PCP bind. Edit3Exit and SpeedButton1Click both supply that parameter.
const char *const OrdensDaTabela =
    "SELECT O.SEQUENCIAL_PRODUTO FROM ZORVA_PCP.ORDEM_PRODUCAO O WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP";

} // namespace

// Turns typed text into an integer for binding and comparing. Text that is empty, not a number or
// too large for an int gives -1 instead of null: " 123 " becomes 123, "12A" becomes -1. The
// searches then run normally with -1 as the code.
QVariant TF_PesagemDesossaDetalhe::codigoNumerico(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant(-1);
}

// ---- order ----------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick()
{
    // The combo keeps ID_ORDEM_PRODUCAO as item data. The same key moves the form's order list and
    // the station's dataset, so both stand on the chosen order before the code below reads order
    // fields.
    const QVariant escolhida = cmbOrdemProducao->currentData();
    Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), escolhida);
    if (F_PesagemDesossa && F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), escolhida))
        AtualizaGrids();
    AtualizaNumeroCarcaca();
    if (versaoControleEstoque == 2) {
        const bool reclassifica =
            F_PesagemDesossa
            && F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
        // The product field is locked when three things hold together: the operation is not R, the
        // movement kind is not S and reclassification is off. If one of them fails, the operator
        // may type or search for the product.
        if (ordemEstacao(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
            && ordemEstacao(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S") && !reclassifica) {
            Edit3->clear();
            Edit3->setReadOnly(true);
            Edit3->setStyleSheet(QStringLiteral("background: palette(button);"));
            SpeedButton1->setEnabled(false);
            Panel_Etiqueta->show();
        } else {
            Edit3->setReadOnly(false);
            Edit3->setStyleSheet(QString());
            SpeedButton1->setEnabled(true);
            // isVisibleTo tells whether the box would show if the form were shown, so the test
            // also works while the form itself is still hidden.
            if (CheckBox1->isVisibleTo(this))
                CheckBox1->setChecked(false);
        }
    } else {
        // Outside version 2 a change of order empties the product, so it has to be entered and
        // validated again for the new order.
        Edit3->clear();
    }
    // An order without a movement kind leaves the previous value in place. Edit3Exit later
    // replaces it with the product's own kind once a product is accepted.
    const QString forma = ordemEstacao(QStringLiteral("FORMA_MOVIMENTACAO")).toString();
    if (!forma.isEmpty())
        vFormaMovimentacao = forma;
}

// ---- product --------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::Edit3Enter()
{
    b_Liga->setState(false);
}

// Builds the search for the products the current order accepts, as a UNION of rule sets.
// FiltroPesquisa changes the columns but not the rows, so the search window and the check in
// Edit3Exit agree on what is valid. An empty result means that no rule applies, and callers must
// test for it before opening a query. The text may use the binds ID_TABELA_PCP, SEQUENCIAL_PRODUTO
// and ID_FAMILIA.
QString TF_PesagemDesossaDetalhe::sqlBuscaProduto(bool FiltroPesquisa)
{
    // The two captioned columns are for the search window. The longer list feeds Edit3Exit, which
    // reads the description, movement kind and tares by these names, so a column dropped here
    // breaks the reads there.
    const QString colunas = FiltroPesquisa
                                ? QStringLiteral("CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" ")
                                : QStringLiteral("forma_movimentacao, sequencial_produto, descricao, codigo_produto, "
                                                 "tara_carretilha, tara_gancheira, apuracao_quantidade_expedida, tara_balancim");
    const bool reclassifica =
        F_PesagemDesossa && F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    const bool substitui = linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD")).toInt() == 1;
    // A null family converts to 0 and so counts as no family.
    const bool temFamilia = ordemEstacao(QStringLiteral("ID_FAMILIA")).toDouble() != 0;
    const bool exige = exigeMateriaPrimaOP == 1;
    const bool versao1 = versaoControleEstoque == 1;

    // Each set selects P.* from the same table, which gives the UNION matching columns and lets
    // the outer SELECT pick its columns by name.
    const QString daTabela = QStringLiteral("SELECT P.* FROM ZORVA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO IN (%1)")
                                 .arg(QLatin1String(OrdensDaTabela));
    // Products made of exactly one product, that one being consumed by the table.
    const QString reclassificacao = QStringLiteral(
        "SELECT P.* FROM ZORVA_VEN.PRODUTO P"
        " WHERE P.ROMANEIO_COMPOSICAO = 0"
        "   AND (SELECT COUNT(*) FROM ZORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) = 1"
        "   AND EXISTS (SELECT 1 FROM ZORVA_VEN.COMPOSICAO C"
        "                WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
        "                  AND C.SEQUENCIAL_PRODUTO_COMPOSICAO IN (%1))")
                                        .arg(QLatin1String(OrdensDaTabela));
    // Yields material codes, not products, so it has to be used inside a condition on
    // CODIGO_MATERIAL.
    const QString materiaisDaFamilia =
        QStringLiteral("SELECT FMP.CODIGO_MATERIAL FROM ZORVA_PCP.FAMILIA_MATERIA_PRIMA FMP WHERE FMP.ID_FAMILIA = :ID_FAMILIA");
    // Materials that may replace the order product's material in the technical
    // sheet of a product the table plans.
    const QString substitutos = QStringLiteral(
        "SELECT P.* FROM ZORVA_VEN.PRODUTO P"
        " WHERE P.CODIGO_MATERIAL IN ("
        "       SELECT S.CODIGO_MATERIAL"
        "         FROM ZORVA_PCP.FICHA_TECNICA_ITEM_SUB S"
        "         JOIN ZORVA_PCP.FICHA_TECNICA_ITEM FI ON FI.ID_FICHA_TECNICA_ITEM = S.ID_FICHA_TECNICA_ITEM"
        "         JOIN ZORVA_PCP.FICHA_TECNICA FT ON FT.ID_FICHA_TECNICA = FI.ID_FICHA_TECNICA"
        "        WHERE FI.ALTERACAO_PRODUCAO = 1"
        "          AND FT.SEQUENCIAL_PRODUTO IN (SELECT I.SEQUENCIAL_PRODUTO FROM ZORVA_PCP.ITEM_TABELA_PCP I"
        "                                         WHERE I.ID_TABELA_PCP = :ID_TABELA_PCP)"
        "          AND FI.CODIGO_MATERIAL = (SELECT PS.CODIGO_MATERIAL FROM ZORVA_VEN.PRODUTO PS"
        "                                     WHERE PS.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO))"
        "   AND :SEQUENCIAL_PRODUTO IN (%1)")
                                    .arg(QLatin1String(OrdensDaTabela));
    // Both conditions must hold: the product is the one bound from the current order, and the
    // table has an order for it. The set therefore comes out empty when the order's product does
    // not belong to the bound table.
    const QString produtoDaOrdem = QStringLiteral("SELECT P.* FROM ZORVA_VEN.PRODUTO P"
                                                  " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
                                                  "   AND P.SEQUENCIAL_PRODUTO IN (%1)")
                                       .arg(QLatin1String(OrdensDaTabela));

    // The control version picks the branch, and the switches add sets to it. For example, version
    // 1 with exigeMateriaPrimaOP = 1, yield in use, a family, substitution allowed and no
    // reclassification gives two sets: the family's products narrowed to the order's product, and
    // the substitutes.
    QStringList conjuntos;
    if (versaoControleEstoque == 2) {
        conjuntos << daTabela;
        if (reclassifica)
            conjuntos << reclassificacao;
    } else if (utiliza_rendimento == 1 && temFamilia) {
        QString familia = QStringLiteral("SELECT P.* FROM ZORVA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL IN (%1)").arg(materiaisDaFamilia);
        // Without this addition every product whose material is in the family is accepted. With
        // it, the family only confirms the order's own product.
        if (versao1 && exige)
            familia += QStringLiteral(" AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_PRODUTO IN (%1)")
                           .arg(QLatin1String(OrdensDaTabela));
        conjuntos << familia;
        if (reclassifica)
            conjuntos << reclassificacao;
        if (versao1 && exige && substitui)
            conjuntos << substitutos;
    } else if (versao1 && exige) {
        conjuntos << produtoDaOrdem;
        if (reclassifica)
            conjuntos << reclassificacao;
        if (substitui)
            conjuntos << substitutos + QStringLiteral(" AND P.CODIGO_MATERIAL IN (%1)").arg(materiaisDaFamilia);
    }
    if (conjuntos.isEmpty())
        return QString();
    // The two-argument arg fills both places in one pass, so text inserted for %1 is not scanned
    // again for place markers. UNION and DISTINCT keep a product that satisfies two sets from
    // being listed twice.
    return QStringLiteral("SELECT /*PRG #5107*/ DISTINCT %1 FROM (%2) P").arg(colunas, conjuntos.join(QStringLiteral(" UNION ")));
}

// Validates the product code and loads what the weighing needs from it. SpeedButton1Click and
// LocalizaOrdemMateriaPrima fill Edit3 and then call this, so typed, searched and located products
// pass the same checks. A refusal leaves v_erro set to true, and callers can read it afterwards.
void TF_PesagemDesossaDetalhe::Edit3Exit()
{
    const QString codigo = Edit3->text().trimmed();
    // Reads the tare edits at the moment it is called, so it has to run after the product's tares
    // have been applied. It runs for an empty code and at the normal end; the refusals return
    // without it.
    auto final = [this] {
        tara_carretilha_produto = NumEdit1->Value();
        tara_gancheira_produto = edtTaraGancheira->Value();
        AtualizaGrids();
    };
    // A code of "0" counts as an empty field: no search, no message, and the lot and order stay as
    // they are.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        final();
        return;
    }

    // The order's lot comes with a new product.
    vTaraBalancim = 0;
    v_erro = false;
    // Text that is not a number becomes -1 here and takes the same route as a code that is not in
    // the list.
    const double numero = codigoNumerico(codigo).toDouble();
    const QVariant loteOrdem = ordemEstacao(QStringLiteral("NUMERO_LOTE"));
    // The order's lot is copied when the code differs from the last one that brought a lot.
    // Leaving the field again with the same product therefore keeps a lot the operator has
    // changed. A null or zero lot on the order leaves the lot field alone.
    if (numero != codigoProdutoOld && !loteOrdem.isNull() && loteOrdem.toDouble() != 0) {
        codigoProdutoOld = numero;
        Edit4->setText(loteOrdem.toString());
        Label16->setText(ordemEstacao(QStringLiteral("DESCRICAO_LOTE")).toString());
    }

    // The product's tare panels and suggested container.
    habilitaPaineisTara(codigo);
    SugereRecipiente();
    setTaraRecipiente();

    // Under stock-control version 2 the product chooses its order of the table.
    const QString tabela = ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString();
    // Looks for the order of the same table whose product is the typed one, and the first match
    // wins. The table was read beforehand because the loop moves the current record. This must
    // come before the search below, whose parameters come from the current order. Without a match
    // the order stays as it was.
    if (versaoControleEstoque == 2) {
        for (int r = 0; r < Q_OrdemProducao->RecordCount(); ++r) {
            if (Q_OrdemProducao->value(r, QStringLiteral("ID_TABELA_PCP")).toString() == tabela
                && Q_OrdemProducao->value(r, QStringLiteral("CODIGO_PRODUTO")).toDouble() == numero) {
                Q_OrdemProducao->setRecNo(r);
                // The combo and the station's dataset follow the record just chosen, so the three
                // do not point at different orders.
                selecionaNoCombo(cmbOrdemProducao, Q_OrdemProducao->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
                if (F_PesagemDesossa)
                    F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"),
                                                               Q_OrdemProducao->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
                break;
            }
        }
    }
    Query produto;
    const QString sql = sqlBuscaProduto(false);
    if (!sql.isEmpty()) {
        produto.setSQL(sql);
        produto.setParam(QStringLiteral("ID_TABELA_PCP"), ordemAtual(QStringLiteral("ID_TABELA_PCP")));
        produto.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO")));
        produto.setParam(QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA")));
        produto.Open();
    }
    // No applicable rule and a search without rows are handled alike. Testing this first also
    // keeps Locate from running on a query that was not opened.
    const bool vazio = sql.isEmpty() || produto.IsEmpty();
    const QString tabelaAtual = ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString();

    // A product the order does not take is refused.
    if (!vazio && !produto.Locate(QStringLiteral("CODIGO_PRODUTO"), numero)) {
        MostraMensagem(tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!").arg(codigo, tabelaAtual), 20);
        // Sets v_erro and clears the label and weighing data. The return after it skips the tare
        // copy and the grid refresh.
        limpaRecusa();
        ValidandoPallet = false;
        Nova_Pesagem = true;
        return;
    }

    const int forma = cxRadioGroup1->ItemIndex();
    if (!vazio) {
        // Accepted: its description, movement kind, average weight and tares.
        Label13->setText(produto.FieldByName(QStringLiteral("descricao")).toString());
        // Locate above left the query on the typed product, so these fields are that product's.
        // Its movement kind replaces the order's, and both AjustaFormaEntradaOrdem and the
        // visibility of btnOp depend on it.
        vFormaMovimentacao = produto.FieldByName(QStringLiteral("FORMA_MOVIMENTACAO")).toString();
        Q_PesoBruto->Close();
        Q_PesoBruto->setParam(QStringLiteral("PRODUTO"), codigoNumerico(codigo));
        Q_PesoBruto->Open();
        PesoMedioProduto = Q_PesoBruto->FieldByName(QStringLiteral("PESO_BRUTO")).toDouble();
        // The minimum limit is a percentage of the product's average weight: an average of 20 with
        // a limit of 90 gives 20 * 90 / 100 = 18. An average of 0 gives a minimum of 0.
        PesoMinimo = Q_Parametros->FieldByName(QStringLiteral("LIMITE_PESO_MINIMO")).toDouble() * PesoMedioProduto / 100;
        PesoMinimoBalanca = PesoMinimo;
        PesoMaximo = ConfirmacaoPesagem::CalculaLimites(PesoMedioProduto, Q_Parametros->FieldByName(QStringLiteral("LIMITE_PESO_MINIMO")).toDouble(),
                                    Q_Parametros->FieldByName(QStringLiteral("LIMITE_PESO_MAXIMO")).toDouble())
                         .maximo;
        AplicaTarasProduto(produto.FieldByName(QStringLiteral("tara_carretilha")),
                           produto.FieldByName(QStringLiteral("tara_gancheira")),
                           produto.FieldByName(QStringLiteral("tara_balancim")));
        // A positive id_parametro_lote is the lot Edit4Exit found. The button is enabled here just
        // for the scale and manual forms; in the reader forms it is left as it was.
        if (id_parametro_lote > 0 && (forma == FormaBalanca || forma == FormaManual))
            SpeedButton10->setEnabled(true);
        if ((forma == FormaBalanca || forma == FormaManual) && !F1Encerrar())
            SpeedButton10Click();
        // Has to follow the assignment of vFormaMovimentacao above, because kind S decides the
        // entry form there.
        if (versaoControleEstoque == 2)
            AjustaFormaEntradaOrdem();
    } else {
        // No raw material listed for the order: the scale stays closed.
        SpeedButton10->setEnabled(false);
        // Under version 2 the refusal clears the weighing and returns. When erroUSB is set there
        // is no message: the description becomes a dash and the method runs on to its normal end.
        if (versaoControleEstoque == 2) {
            if (!erroUSB) {
                MostraMensagem(tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!").arg(tabelaAtual), 20);
                limpaRecusa();
                return;
            }
            Label13->setText(QStringLiteral("-"));
        } else {
            // Unlike limpaRecusa, this path keeps the typed code and the label data, and puts the
            // cursor back on the product so it can be corrected.
            MostraMensagem(tr("Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!")
                                   .arg(ordemEstacao(QStringLiteral("DESC_FAMILIA")).toString()),
                               20);
            if (podeFocar(Edit3))
                Edit3->setFocus();
            v_erro = true;
            return;
        }
    }

    // The label search is offered for products moved by lot.
    btnOp->setVisible(vFormaMovimentacao == QLatin1String("L"));
    // The focus moves on to the label field, and podeFocar is asked first as it is for Edit3
    // above.
    if (podeFocar(Edit6))
        Edit6->setFocus();

    // The product's field handler ends.
    final();
}

// Picks the entry form from the flags of the table's order for the typed product: scale, reader,
// or reader and scale. Edit3 must hold the accepted code and vFormaMovimentacao its movement kind.
// If the table has several orders for the product, the lowest ID_ORDEM_PRODUCAO decides, because
// the rows are sorted and the first is read.
void TF_PesagemDesossaDetalhe::AjustaFormaEntradaOrdem()
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ O.IGNORA_PESAGEM_CONFERENCIA, O.IGNORA_LEITURA_ETIQUETA")
            << QStringLiteral("  FROM ZORVA_PCP.ORDEM_PRODUCAO O")
            << QStringLiteral("  JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO")
            << QStringLiteral(" WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP")
            << QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO")
            << QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO");
    q.setParam(QStringLiteral("ID_TABELA_PCP"), ordemEstacao(QStringLiteral("ID_TABELA_PCP")));
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(Edit3->text()));
    q.Open();
    const int antes = cxRadioGroup1->ItemIndex();
    int forma;
    // This test comes first, so an order that ignores both label reading and weighing ends with
    // the scale form. Movement kind S gives the scale form whatever the flags say.
    if (q.FieldByName(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).toInt() == 1 || vFormaMovimentacao == QLatin1String("S")) {
        forma = FormaBalanca;
        B_ConfLeitor->hide();
        lblMensagem->clear();
        if (CheckBox1->isVisibleTo(this)) {
            CheckBox1->setEnabled(true);
            CheckBox1->setChecked(!prix());
        }
    } else if (q.FieldByName(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA")).toInt() == 1) {
        forma = FormaLeitor;
        B_ConfLeitor->show();
        lblMensagem->clear();
        if (CheckBox1->isVisibleTo(this) && !prix()) {
            CheckBox1->setChecked(true);
            CheckBox1->setEnabled(false);
        }
    } else {
        // With neither flag set, both steps are required: the reader panel is shown and the
        // message says that the weighing is awaited.
        forma = FormaLeitorBalanca;
        B_ConfLeitor->show();
        lblMensagem->setText(tr("Aguardando Pesagem"));
        if (CheckBox1->isVisibleTo(this))
            CheckBox1->setEnabled(true);
    }
    cxRadioGroup1->setItemIndex(forma);
    // A change of entry form brings its panels, devices and keys with it, as
    // the operator's own choice does (once: the rules may come back here).
    if (forma != antes && !m_aplicandoForma) {
        // cxRadioGroup1Click can lead back into this method. The flag makes the inner pass set the
        // radio item without calling the handler again, which would otherwise nest.
        m_aplicandoForma = true;
        // The destructor clears the flag on the way out, also when the handler throws. A flag left
        // at true would stop later form changes from applying their panels and devices.
        struct Fim
        {
            bool &a;
            ~Fim() { a = false; }
        } fim{m_aplicandoForma};
        // The earlier index was read before setItemIndex changed it, and it is stored before the
        // handler runs.
        indexFormaEntradaAntigo = antes;
        cxRadioGroup1Click();
    }
}

// Offers the products Edit3Exit would accept, writes the chosen code to Edit3 and validates it as
// if it had been typed. With no applicable rule, or no search window, the click does nothing.
void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    const QString sql = sqlBuscaProduto(true);
    if (sql.isEmpty() || !F_PesquisaGlobal5)
        return;
    F_PesquisaGlobal5->Parametros = {
        {QStringLiteral("ID_TABELA_PCP"), ordemAtual(QStringLiteral("ID_TABELA_PCP"))},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO"))},
        {QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA"))}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1);
    // A null result means nothing was chosen, and the product already in the field stays.
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    // The same family condition sqlBuscaProduto uses. This query just fetches the description to
    // show; acceptance is decided in Edit3Exit, which writes the label again for an accepted
    // product.
    const bool familia = utiliza_rendimento == 1 && ordemEstacao(QStringLiteral("ID_FAMILIA")).toDouble() != 0;
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO, P.APURACAO_QUANTIDADE_EXPEDIDA")
            << QStringLiteral("  FROM ZORVA_VEN.PRODUTO P")
            << QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
    if (familia)
        q.SQL() << QStringLiteral("   AND P.CODIGO_MATERIAL IN (SELECT FMP.CODIGO_MATERIAL FROM ZORVA_PCP.FAMILIA_MATERIA_PRIMA FMP")
                << QStringLiteral("                             WHERE FMP.ID_FAMILIA = :ID_FAMILIA)");
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoNumerico(codigo));
    q.setParam(QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA")));
    q.Open();
    Label13->setText(q.FieldByName(QStringLiteral("DESCRICAO")).toString());
    Edit3Exit();
}

// ---- lot --------------------------------------------------------------------------------

void TF_PesagemDesossaDetalhe::Edit4Exit()
{
    // Resolves the typed lot number to id_parametro_lote, which Edit3Exit tests before enabling
    // SpeedButton10. It works under version 1 alone; in other versions, or with an empty field,
    // the current lot id is kept.
    if (versaoControleEstoque != 1 || Edit4->text().trimmed().isEmpty())
        return;
    const int forma = cxRadioGroup1->ItemIndex();
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ PL.ID_PARAMETRO_LOTE, PL.DESCRICAO")
            << QStringLiteral("  FROM ZORVA_PCP.PARAMETRO_LOTE PL")
            << QStringLiteral(" WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral("   AND PL.NUMERO_LOTE = :NUMERO_LOTE");
    // When yield is in use, a lot counts as found if it is also linked to the order's family. An
    // existing lot of another family then gives no row and ends in the error below.
    if (utiliza_rendimento == 1)
        q.SQL() << QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_LOTE FL")
                << QStringLiteral("                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :ID_FAMILIA)");
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.setParam(QStringLiteral("NUMERO_LOTE"), codigoNumerico(Edit4->text()));
    q.setParam(QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA")));
    q.Open();
    id_parametro_lote = q.FieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).toDouble();
    Label16->setText(q.FieldByName(QStringLiteral("DESCRICAO")).toString());
    // The family check and its message belong to yield mode. Otherwise the id and description just
    // read are all that is needed.
    if (utiliza_rendimento != 1)
        return;
    if (!q.IsEmpty()) {
        if (forma == FormaBalanca || forma == FormaManual)
            SpeedButton10->setEnabled(true);
        return;
    }
    // Zero stands for no lot, so the test in Edit3Exit will not enable the button again until a
    // valid lot is entered.
    id_parametro_lote = 0;
    SpeedButton10->setEnabled(false);
    QMessageBox::critical(this, tr("Erro"),
                          tr("Este Lote não pertence à Família %1!").arg(ordemEstacao(QStringLiteral("DESC_FAMILIA")).toString()),
                          QMessageBox::Ok);
}

// Lists the company's lots open to the current user and linked to the species selected in the
// combo. The chosen number then goes through Edit4Exit, which sets id_parametro_lote; writing the
// field alone would not.
void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
    if (!F_PesquisaGlobal5)
        return;
    QString sql = QStringLiteral(
        "SELECT /*PRG #5107*/ PL.NUMERO_LOTE \"Número Lote\", PL.DESCRICAO \"Descrição\", PL.CODIGO_EMPRESA \"Empresa\",\n"
        "       PL.ORIGEM \"Origem\", PL.OPERACAO \"Operação\"\n"
        "  FROM ZORVA_PCP.PARAMETRO_LOTE PL\n"
        " WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1 FROM ZORVA_PCP.PARAMETRO_LOTE_USUARIO U\n"
        "                WHERE U.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND U.USUARIO = TRIM(:USUARIO))\n"
        "   AND EXISTS (SELECT 1 FROM ZORVA_PCP.PARAMETRO_LOTE_ESPECIE E\n"
        "                WHERE E.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND E.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)");
    // Matches the family condition in Edit4Exit, so a lot of another family is not offered here
    // and then rejected there.
    if (utiliza_rendimento == 1)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_LOTE FL\n"
                              "                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :ID_FAMILIA)");
    F_PesquisaGlobal5->Parametros = {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa()},
                                     {QStringLiteral("USUARIO"), UsuarioBanco()},
                                     {QStringLiteral("ID_ESPECIE_GADO"), DBLookupComboBox1->currentData()},
                                     {QStringLiteral("ID_FAMILIA"), ordemEstacao(QStringLiteral("ID_FAMILIA"))}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1);
    if (escolhido.isNull())
        return;
    Edit4->setText(escolhido.toString());
    Edit4Exit();
}

// ---- lookups for label reading and the destination checks ---------------------------------

void TF_PesagemDesossaDetalhe::LocalizaOrdemMateriaPrima(double sequencialProduto)
{
    // Does nothing unless the station parameter turns the search on. The pointer test also covers
    // the later uses of F_PesagemDesossa in this method.
    if (!F_PesagemDesossa
        || F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")).toInt() != 1)
        return;
    Query q;
    // The inner SELECT names the results of the status functions as columns. SQL does not let a
    // WHERE use aliases from its own select list, so the status filter has to sit one level
    // further out.
    q.SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ X.ID_ORDEM_PRODUCAO, X.ID_TABELA_PCP, X.CODIGO_PRODUTO, X.DESCRICAO")
        << QStringLiteral("  FROM (SELECT O.ID_ORDEM_PRODUCAO, O.ID_TABELA_PCP, P.CODIGO_PRODUTO,")
        << QStringLiteral("               'O.P: ' || T.ID_TABELA_PCP || ' - ' || COALESCE(T.DESCRICAO, '') || ', Matéria-Prima: ' ||")
        << QStringLiteral("               COALESCE(P.DESCRICAO, '') DESCRICAO,")
        << QStringLiteral("               SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(O.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,")
        << QStringLiteral("               SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(O.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO")
        << QStringLiteral("          FROM ZORVA_PCP.ORDEM_PRODUCAO O")
        << QStringLiteral("          JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP")
        << QStringLiteral("          JOIN ZORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO")
        << QStringLiteral("         WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral("           AND O.DATA = :DATA_DESOSSA")
        << QStringLiteral("           AND O.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) X")
        << QStringLiteral(" WHERE ") + QLatin1String(SituacaoTabela) + QStringLiteral(" = 'Iniciada'")
        << QStringLiteral(" ORDER BY X.ID_ORDEM_PRODUCAO");
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.setParam(QStringLiteral("DATA_DESOSSA"), F_PesagemDesossa->dataDesossa());
    // The sequence arrives as a double and is bound as an integer; a fraction would be cut off.
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), qlonglong(sequencialProduto));
    q.Open();
    // Exactly one started order is taken over. None leaves the screen unchanged without a message,
    // and two or more are refused with the list of candidates, unless erroUSB is set.
    if (q.RecordCount() == 1) {
        // While a pallet is being validated the selected order stays put, and just the product
        // goes through the check below.
        if (!ValidandoPallet) {
            Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), q.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
            selecionaNoCombo(cmbOrdemProducao, q.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
            txtOrdemProducao->setText(q.FieldByName(QStringLiteral("ID_TABELA_PCP")).toString());
        }
        // With reclassification on, a product already in the field is kept, since sqlBuscaProduto
        // can accept a product made from this raw material. With it off, or with the field empty,
        // the order's product code is written.
        if (F_PesagemDesossa->Q_Parametros->FieldByName(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 0
            || Edit3->text().trimmed().isEmpty())
            Edit3->setText(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString());
        Edit3Exit();
    } else if (q.RecordCount() >= 2 && !erroUSB) {
        QStringList descricoes;
        for (int r = 0; r < q.RecordCount(); ++r)
            descricoes << q.value(r, QStringLiteral("DESCRICAO")).toString();
        MostraMensagem(tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ")
                               + descricoes.join(QStringLiteral(",\n")),
                           20);
        limpaRecusa();
    }
}

// A refused product or label: the label field waits for the next one and
// the weighing under way is dropped.
void TF_PesagemDesossaDetalhe::limpaRecusa()
{
    Edit6->clear();
    Edit6->setEnabled(true);
    CodBarra.clear();
    LimpaDados();
    // A read-only product field cannot be corrected by hand, so its code is removed. An editable
    // one keeps the text for the operator to change.
    if (Edit3->isReadOnly())
        Edit3->clear();
    // Tells callers that the entry was refused. Edit3Exit sets it back to false when it starts on
    // the next non-empty code.
    v_erro = true;
}

// Reopens the bar code parameter dataset for one key and related column, and the caller reads the
// result from Q_ParametoCodigoBarras. It is closed first so that the open runs with the new
// values. A null or non-numeric key is bound as 0.
void TF_PesagemDesossaDetalhe::LocalizaParametros(const QString &coluna_relacionada, const QVariant &campo_chave)
{
    Q_ParametoCodigoBarras->Close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave.toInt());
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->Open();
}

// Returns text ready to show: the order's origin codes in alphabetical order, or a sentence when
// there are none. Rows 'EU ' and 'CH' give "CH,EU". The result is not empty in either case, so
// testing for an empty string does not reveal an order without origins.
QString TF_PesagemDesossaDetalhe::ProcedenciasPermitidas(double id_ordem_producao)
{
    const QString siglas =
        Query::scalar(QStringLiteral("SELECT /*PRG #5107*/ STRING_AGG(TRIM(D.SIGLA), ',' ORDER BY D.SIGLA)"
                                     "  FROM ZORVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA OP"
                                     "  JOIN ZORVA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OP.ID_DESTINO_ABATE"
                                     " WHERE OP.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
                      {{QStringLiteral("ID_ORDEM_PRODUCAO"), qlonglong(id_ordem_producao)}})
            .toString();
    // STRING_AGG gives null when no row matches, and that becomes an empty string here.
    if (siglas.isEmpty())
        return tr("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.");
    return siglas;
}

// Finds the company's active table of origin T and leaves its id in id_tabela_pcp_tendal. The
// return value says whether there is one; when there is none, the operator has already been warned
// by sound and message.
bool TF_PesagemDesossaDetalhe::LocalizaOrdemTendal()
{
    Query q;
    // DISTINCT folds several open history rows of one table into a single row.
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ DISTINCT H.ID_TABELA_PCP")
            << QStringLiteral("  FROM ZORVA_PCP.HISTORICO_HORAS_TABELA_PCP H")
            << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP")
            << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
            << QStringLiteral(" WHERE H.SITUACAO = 'A' AND H.DATA_FIM IS NULL")
            << QStringLiteral("   AND T.ORIGEM = 'T'")
            << QStringLiteral("   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA")
            << QStringLiteral(" ORDER BY H.ID_TABELA_PCP DESC");
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.Open();
    if (!q.IsEmpty()) {
        // The rows come in descending order, so the highest id wins: with tables 310 and 325 both
        // open, 325 is used.
        id_tabela_pcp_tendal = q.FieldByName(QStringLiteral("ID_TABELA_PCP")).toInt();
        return true;
    }
    TocarSom(1);
    MostraMensagem(tr("Não é possível iniciar/estornar a pesagem! ") + QLatin1Char('\n')
                           + tr("Não existe Ordem de Produção Tendal ativa  para a empresa %1 !").arg(codigoEmpresa()),
                       27);
    // Resets the id so that a table found by an earlier call is not taken for the current one.
    id_tabela_pcp_tendal = 0;
    return false;
}
