// Reversals from the weighing screen against the real plant database: each
// weighing is recorded through the confirmation and then undone with F10
// ("Última") or with the label dialog (Alt+F10). A reversal leaves the box
// in stock, no weighing row and no stock movement of the weighing, reverses
// the automatic quartering of a piece where it should, and never runs twice.

#include "test_pesagem_comum.h"
#include "razao_estoque.h"

#include "entry/Database.h"
#include "station/ControlesPesagem.h"
#include "station/EstornoPesagem.h"
#include "station/tasks/U_PesagemDesossaDetalheEstorno.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Erro.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

// cancelado | date and user of the cancellation present (1/0)
QString estadoCaixa(int idLoteEntrada)
{
    return valor("select concat_ws('|', cancelado, (data_cancelamento is not null)::int, (usuario_cancelamento is not null)::int) "
                 "from zorva_pcp.lote_entrada where id_lote_entrada = ?",
                 {idLoteEntrada})
        .toString();
}

qint64 ultimaPesagem(int ordem = 7001)
{
    return valor("select id_pesagem_desossa from zorva_pec.pesagem_desossa where id_ordem_producao = ? "
                 "order by numero desc limit 1",
                 {ordem})
        .toLongLong();
}

// The movements the plant's stock books for a weighing: out of the slaughter
// stock and into deboning, each pointing back at it.
void movimentosDaPesagem(qint64 idPesagem, int idLoteEntrada)
{
    exec("insert into zorva_ven.conta_corrente_produto (sequencial_conta_corrente, data_movimento, especie_movimento, "
         "quantidade, id_lote_entrada, id_pesagem_desossa, operacao) values "
         "(nextval('zorva_ven.sq_conta_corrente_produto'), localtimestamp(0), 'SAI', 10, ?, ?, 'S'), "
         "(nextval('zorva_ven.sq_conta_corrente_produto'), localtimestamp(0), 'ENT', 10, ?, ?, 'E')",
         {idLoteEntrada, idPesagem, idLoteEntrada, idPesagem});
    exec("update zorva_pec.pesagem_desossa set sq_conta_corrente_saida = 1, sq_conta_corrente_entrada = 2 "
         "where id_pesagem_desossa = ?",
         {idPesagem});
}

int movimentos(qint64 idPesagem)
{
    return valor("select count(*) from zorva_ven.conta_corrente_produto where id_pesagem_desossa = ?", {idPesagem}).toInt();
}

// A box weighed at the screen in "Leitor" as a read leaves it: the box, its
// label in the label field, the weight typed.
qint64 pesaCaixa(Estacao &e, int idLoteEntrada, const QString &etiqueta, double peso = 90)
{
    if (e->Edit3->text().trimmed() != QLatin1String("101"))
        produto(e, "101");
    if (e->cxRadioGroup1->ItemIndex() != TF_PesagemDesossaDetalhe::FormaLeitor)
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
    e->Nova_Pesagem = true;
    e->id_lote_entrada = idLoteEntrada;
    e->CodBarra = etiqueta;
    e->Edit6->setText(etiqueta);
    e->Edit2->setValue(peso);
    e->B_Confirma->setEnabled(true);
    const int antes = pesagensDaCaixa(idLoteEntrada);
    e->B_ConfirmaClick(e->B_Confirma);
    if (pesagensDaCaixa(idLoteEntrada) != antes + 1)
        qWarning("the box %d was not recorded (form %d, erro %d, %s)", idLoteEntrada, e->cxRadioGroup1->ItemIndex(),
                 int(e->v_erro), qPrintable(e->lblMensagem->text()));
    return ultimaPesagem();
}

// Product 101 quartered automatically, with slaughter stock, and carcass
// registro of the slaughter floor.
void quarteioAutomaticoDe101(int registro)
{
    exec("update zorva.config_zorva set gerar_estoque_abate = 'X'");
    exec("insert into zorva_pcp.regra_quarteio_automatico (sequencial_produto, ativo) "
         "select sequencial_produto, 1 from zorva_ven.produto where codigo_produto = 101");
    exec("delete from zorva_pec.registro_abate where id_registro_abate = ?", {registro});
    exec("insert into zorva_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, data_abate, id_especie) "
         "values (?, 501, localtimestamp(0), 1)",
         {registro});
}

// A piece of side A read from its traceability label in "Leitor" and
// weighed at 70 kg.
void pesaPeca(Estacao &e, int registro, const QString &etiqueta)
{
    if (e->Edit3->text().trimmed() != QLatin1String("101"))
        produto(e, "101");
    e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
    e->Nova_Pesagem = true;
    e->id_registro_abate = registro;
    e->banda = 1;
    e->tipo_peca = 1;
    e->LeuEtiquetaRastreabilidade = true;
    e->CodBarra = etiqueta;
    e->Edit6->setText(etiqueta);
    e->Edit2->setValue(70);
    e->B_Confirma->setEnabled(true);
    e->B_ConfirmaClick(e->B_Confirma);
}

// F10 answered Yes (and, for a hook rack, its question answered too).
void f10(Estacao &e, bool sim = true, const QString &gancheira = QString(), bool simGancheira = true)
{
    DialogScript script;
    script.ignore(e.tela.get());
    script.expectMessage("Deseja estornar a ultima pesagem?", sim ? "Yes" : "No");
    if (!gancheira.isEmpty())
        script.expectMessage(QStringLiteral("Esta etiqueta está na gancheira %1.").arg(gancheira), simGancheira ? "Yes" : "No");
    tecla(e, Qt::Key_F10);
    VERIFY_SCRIPT(script);
}

// The reversal dialog opened with Alt+F10; acao works in it and closes it.
void dialogo(Estacao &e, DialogScript &script, std::function<void(TF_PesagemDesossaDetalheEstorno *)> acao)
{
    script.ignore(e.tela.get());
    script.expectWindow("F_PesagemDesossaDetalheEstorno", [acao](QWidget *w) {
        auto *d = static_cast<TF_PesagemDesossaDetalheEstorno *>(w);
        acao(d);
        if (d->isVisible())
            d->SpeedButton1Click();
    });
}

// A label typed in the dialog, as the operator leaves the field.
void digita(TF_PesagemDesossaDetalheEstorno *d, const QString &etiqueta)
{
    d->edtEtiqueta->setText(etiqueta);
    d->edtEtiquetaExit();
}

QString totais(const Estacao &e)
{
    QStringList t;
    for (auto it = e->camposTotal.cbegin(); it != e->camposTotal.cend(); ++it)
        t << it.key() + QLatin1Char('=') + it.value()->text();
    t.sort();
    return t.join(QLatin1Char(' '));
}

} // namespace

class TestEstorno : public QObject
{
    Q_OBJECT
private slots:
    // The books balance after everything the suite recorded and reversed.
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    void init()
    {
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "exige_produto_materia_prima_op = 1, utiliza_quebra_frio_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M', bloqueia_materia_prima_vencida = 0");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0, gerar_estoque_abate = null");
        exec("update zorva_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 5001");
        exec("update zorva_pcp.parametro_numero_etiqueta set imprime_empresa = 0 where codigo_empresa = 1");
        exec("delete from zorva_pcp.regra_quarteio_automatico");
    }

    // ---- F10 ---------------------------------------------------------------------------

    // Answered No: the open weighing has been ended and nothing is reversed.
    void f10RespondidoNao()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        produto(e, "101");
        QVERIFY(e->Pesando);
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(93.3));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F5);
        QCOMPARE(pesagens(7001), antes + 1);
        if (!e->Pesando)
            tecla(e, Qt::Key_F1);
        QVERIFY(e->Pesando);
        f10(e, false);
        QVERIFY(!e->Pesando);
        QVERIFY(!e->F1Encerrar());
        QCOMPARE(pesagens(7001), antes + 1);
    }

    // Answered Yes on a box: the box is in stock again, the weighing's rows
    // and movements are gone, the box's own history stays, and the screen
    // counts from the number the weighing had.
    void f10EstornaACaixa()
    {
        Estacao e(7001);
        const int numero = e->Edit1->text().toInt();
        const qint64 id = pesaCaixa(e, 90001, "00012001");
        QCOMPARE(estadoCaixa(90001), QStringLiteral("1|1|1"));
        movimentosDaPesagem(id, 90001);
        exec("insert into zorva_ven.conta_corrente_produto (sequencial_conta_corrente, data_movimento, especie_movimento, "
             "quantidade, id_lote_entrada) values (nextval('zorva_ven.sq_conta_corrente_produto'), localtimestamp(0), "
             "'REC', 96.25, 90001)");
        QCOMPARE(e->Edit1->text().toInt(), numero + 1);
        f10(e);
        QCOMPARE(estadoCaixa(90001), QStringLiteral("0|0|0"));
        QCOMPARE(pesagensDaCaixa(90001), 0);
        QCOMPARE(movimentos(id), 0);
        QCOMPARE(valor("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = 90001").toInt(), 1);
        QVERIFY(!e->Etiqueta.ConfimadoEstorno);
        QCOMPARE(e->Edit1->text().toInt(), numero);
        QVERIFY(!Database::inTransaction());
    }

    // A hook rack's last weighing: answered No nothing goes; answered Yes
    // every box of the rack goes back to stock, whichever box the rack's
    // last row was.
    void f10Gancheira()
    {
        Estacao e(7001);
        const int antes = pesagens(7001);
        for (int caixa : {90021, 90022, 90023})
            pesaCaixa(e, caixa, QStringLiteral("000%1").arg(caixa - 90021 + 12021), 31);
        QCOMPARE(pesagens(7001), antes + 3);
        f10(e, true, "1", false);
        QCOMPARE(pesagens(7001), antes + 3);
        f10(e, true, "1", true);
        QCOMPARE(pesagens(7001), antes);
        for (int caixa : {90021, 90022, 90023})
            QCOMPARE(estadoCaixa(caixa), QStringLiteral("0|0|0"));
    }

    // A rack with raw material returned from one of its boxes, by F10 and
    // by its label in the dialog: the return refuses the whole rack and
    // nothing of it is reversed (every box keeps its weighing, the return
    // its weighing); once the return is reversed, the rack goes whole, each
    // box with its own weighing.
    void gancheiraComRetorno_data()
    {
        QTest::addColumn<int>("caixaDoRetorno");
        QTest::addColumn<bool>("peloDialogo");
        QTest::newRow("F10, return from the middle box") << 90022 << false;
        QTest::newRow("F10, return from the rack's last weighing") << 90023 << false;
        QTest::newRow("label dialog, return from the first box") << 90021 << true;
    }
    void gancheiraComRetorno()
    {
        QFETCH(int, caixaDoRetorno);
        QFETCH(bool, peloDialogo);
        Estacao e(7001);
        const int antes = pesagens(7001);
        for (int caixa : {90021, 90022, 90023})
            pesaCaixa(e, caixa, QStringLiteral("000%1").arg(caixa - 90021 + 12021), 31);
        const QStringList retorno = valor(QStringLiteral("select id_entrada_desossa_retorno || '|' || id_lote_entrada from "
                                                         "pkg_entrada_desossa_retorno.grava_retorno(7001, %1, 5, 1, 0.5, 'OUTRA')")
                                              .arg(caixaDoRetorno))
                                        .toString()
                                        .split('|');
        QCOMPARE(retorno.size(), 2);
        auto estornaGancheira = [&](bool recusado) {
            DialogScript script;
            if (peloDialogo) {
                dialogo(e, script, [](TF_PesagemDesossaDetalheEstorno *d) {
                    digita(d, "G1");
                    d->SpeedButton2->click();
                });
            } else {
                script.ignore(e.tela.get());
                script.expectMessage("Deseja estornar a ultima pesagem?", "Yes");
                script.expectMessage("Esta etiqueta está na gancheira 1.", "Yes");
            }
            if (recusado)
                script.expectWindow("F_Erro", [](QWidget *w) {
                    auto *erro = static_cast<TF_Erro *>(w);
                    const QString texto = erro->Memo1->toPlainText();
                    erro->SpeedButton1->click();
                    QVERIFY2(texto.contains("retornos"), qPrintable(texto));
                });
            if (peloDialogo)
                tecla(e, Qt::Key_F10, Qt::AltModifier);
            else
                tecla(e, Qt::Key_F10);
            VERIFY_SCRIPT(script);
        };
        estornaGancheira(true);
        QVERIFY(!Database::inTransaction());
        QCOMPARE(pesagens(7001), antes + 3);
        for (int caixa : {90021, 90022, 90023}) {
            QCOMPARE(pesagensDaCaixa(caixa), 1);
            QCOMPARE(estadoCaixa(caixa), QStringLiteral("1|1|1"));
        }
        QCOMPARE(valor("select count(*) from zorva_pec.entrada_desossa_retorno r join zorva_pec.pesagem_desossa p "
                       "on p.id_lote_entrada = r.id_lote_entrada_lido where r.id_entrada_desossa_retorno = ?",
                       {retorno.at(0).toInt()})
                     .toInt(),
                 1);

        exec("select pkg_entrada_desossa_retorno.estorna_retorno(1, 7001, ?, ?)", {retorno.at(0).toInt(), retorno.at(1).toInt()});
        estornaGancheira(false);
        QCOMPARE(pesagens(7001), antes);
        for (int caixa : {90021, 90022, 90023}) {
            QCOMPARE(pesagensDaCaixa(caixa), 0);
            QCOMPARE(estadoCaixa(caixa), QStringLiteral("0|0|0"));
        }
    }

    // A rack whose second box another order weighed: that order keeps its
    // weighing, this order's boxes go back to stock.
    void f10GancheiraComCaixaDeOutraOrdem()
    {
        Estacao e(7001);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = 90032 "
                       "and id_ordem_producao = 7005").toInt(),
                 1);
        pesaCaixa(e, 90031, "00012031", 30.9);
        pesaCaixa(e, 90033, "00012033", 29.8);
        f10(e, true, "2", true);
        QCOMPARE(pesagensDaCaixa(90031) + pesagensDaCaixa(90033), 0);
        QCOMPARE(estadoCaixa(90031), QStringLiteral("0|0|0"));
        QCOMPARE(estadoCaixa(90033), QStringLiteral("0|0|0"));
        QCOMPARE(pesagensDaCaixa(90032), 1);
    }

    // A box weighed twice in reader mode: both weighings lose their
    // movements and rows.
    void caixaPesadaDuasVezes()
    {
        Estacao e(7001);
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
             "sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, etiqueta_rastreabilidade) "
             "select nextval('zorva_pec.sq_pesagem_desossa'), coalesce(max(numero), 0) + 1, 40, 7001, 1, 'OPERADOR', "
             "localtimestamp(0), 'L', 90002, '00012002' from zorva_pec.pesagem_desossa where id_ordem_producao = 7001");
        const qint64 anterior = ultimaPesagem();
        movimentosDaPesagem(anterior, 90002);
        e->AtualizaNumeroCarcaca();
        const qint64 id = pesaCaixa(e, 90002, "00012002", 50);
        movimentosDaPesagem(id, 90002);
        QCOMPARE(pesagensDaCaixa(90002), 2);
        f10(e);
        QCOMPARE(pesagensDaCaixa(90002), 0);
        QCOMPARE(movimentos(anterior) + movimentos(id), 0);
        QCOMPARE(estadoCaixa(90002), QStringLiteral("0|0|0"));
    }

    // A composite product's box (its reception item has an origin product)
    // gets its stock entry back.
    void produtoComposto()
    {
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) "
             "values (9301, 1, 'R') on conflict do nothing");
        exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
             "sequencial_produto, numero_caixa, codigo_almoxarifado, quantidade, peso, sequencial_produto_origem) "
             "values (9301, 9301, 1, 'C9301', 1, 1, 45, 2)");
        const int caixa = valor("select id_lote_entrada from zorva_pcp.lote_entrada where id_item_recepcao_produto = 9301").toInt();
        QVERIFY(caixa > 0);
        exec("update zorva_pcp.lote_entrada set especie_movimento = 'CMP', tipo_movimento = null where id_lote_entrada = ?",
             {caixa});
        Estacao e(7001);
        pesaCaixa(e, caixa, "C9301", 45);
        QCOMPARE(estadoCaixa(caixa), QStringLiteral("1|1|1"));
        f10(e);
        QCOMPARE(estadoCaixa(caixa), QStringLiteral("0|0|0"));
        QCOMPARE(valor("select string_agg(concat_ws('|', especie_movimento, quantidade, operacao, numero_caixa), ';') "
                       "from zorva_ven.conta_corrente_produto where id_lote_entrada = ?",
                       {caixa})
                     .toString(),
                 QStringLiteral("CMP|45.000|E|C9301"));
    }

    // An "R" piece of a product quartered automatically: under stock control
    // of version 1 its quartering is stamped and reversed, its box stays out
    // of stock with its entry removed, and the piece can be weighed again.
    // Not so for a quartering of origin "H", nor under version 2, whose box
    // goes back to stock.
    void quarteioAutomatico_data()
    {
        QTest::addColumn<int>("versao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("estorna");
        // A slaughter record each: a carcass piece is weighed once.
        QTest::addColumn<int>("registro");
        QTest::newRow("version 1, deboning") << 1 << "D" << true << 9201;
        QTest::newRow("version 1, origin H") << 1 << "H" << false << 9202;
        QTest::newRow("version 2") << 2 << "D" << false << 9203;
    }
    void quarteioAutomatico()
    {
        QFETCH(int, versao);
        QFETCH(QString, origem);
        QFETCH(bool, estorna);
        QFETCH(int, registro);
        quarteioAutomaticoDe101(registro);
        const QString etiqueta = QStringLiteral("R%1A1").arg(registro, 13, 10, QLatin1Char('0'));
        Estacao e(7001);
        // The stock-control version the screen read when it opened.
        exec("update zorva.config_zorva set versao_controle_estoque = ?", {versao});
        e->versaoControleEstoque = versao;
        auto pesaPeca = [&] { ::pesaPeca(e, registro, etiqueta); };
        pesaPeca();
        const int quarteio = valor("select max(id_quarteio) from zorva_pcp.quarteio where id_registro_abate = ?", {registro}).toInt();
        QVERIFY(quarteio > 0);
        const int caixa = valor("select id_lote_entrada from zorva_pcp.quarteio where id_quarteio = ?", {quarteio}).toInt();
        QCOMPARE(pesagensDaCaixa(caixa), 1);
        exec("update zorva_pcp.quarteio set origem = ? where id_quarteio = ?", {origem, quarteio});
        f10(e);
        QCOMPARE(pesagensDaCaixa(caixa), 0);
        QCOMPARE(valor("select concat_ws('|', estornado, (data_estorno is not null)::int, (usuario_estorno is not null)::int) "
                       "from zorva_pcp.quarteio where id_quarteio = ?",
                       {quarteio})
                     .toString(),
                 estorna ? QStringLiteral("1|1|1") : QStringLiteral("0|0|0"));
        const int entradas = valor("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = ? "
                                   "and observacao like 'QUARTEIO AUTOMÁTICO %'",
                                   {caixa})
                                 .toInt();
        QCOMPARE(entradas, estorna ? 0 : 1);
        QCOMPARE(estadoCaixa(caixa).left(1), estorna ? QStringLiteral("1") : QStringLiteral("0"));
        if (!estorna)
            return;
        // Weighed again, the piece gets a quartering and a box of its own.
        pesaPeca();
        const int novo = valor("select max(id_quarteio) from zorva_pcp.quarteio where id_registro_abate = ?", {registro}).toInt();
        QVERIFY(novo > quarteio);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa pd join zorva_pcp.quarteio q "
                       "on q.id_lote_entrada = pd.id_lote_entrada where q.id_quarteio = ?",
                       {novo})
                     .toInt(),
                 1);
    }

    // Weigh, reverse, weigh the same box again: accepted, and the screen's
    // totals are those of one weighing.
    void idaEVolta()
    {
        Estacao e(7001);
        pesaCaixa(e, 90003, "00012003", 97.15);
        const QString umaPesagem = totais(e);
        const int pesagensUma = pesagens(7001);
        f10(e);
        QVERIFY(totais(e) != umaPesagem);
        pesaCaixa(e, 90003, "00012003", 97.15);
        QCOMPARE(pesagens(7001), pesagensUma);
        QCOMPARE(totais(e), umaPesagem);
        QCOMPARE(estadoCaixa(90003), QStringLiteral("1|1|1"));
    }

    // The operator's round trip at the demo station, by the reading path
    // itself: in "Leitor" box 00012001 is read (from the serial reader or
    // typed with a keyboard reader) and recorded at once; Alt+F10 with its
    // label typed in the dialog undoes it; read again it is recorded again;
    // F10 undoes that one, and the box is read once more. After each
    // reversal the box is in stock with no row or movement of its weighing,
    // and the screen's totals and next number are those before the reading;
    // after each reading they are those of one weighing.
    void idaEVoltaPelaLeitura_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("serial reader") << true;
        QTest::newRow("keyboard reader") << false;
    }
    void idaEVoltaPelaLeitura()
    {
        QFETCH(bool, serial);
        Pty leitor;
        if (serial) {
            QVERIFY(!leitor.path.isEmpty());
            exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
                 "string_fim_leitor = null where id_parametro_balanca = 1",
                 {leitor.path});
        }
        // Box 00012001 is in stock before and after, for the cases that
        // follow, however this one ends.
        struct CaixaEmEstoque
        {
            CaixaEmEstoque() { repoe(); }
            ~CaixaEmEstoque() { repoe(); }
            static void repoe()
            {
                exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = 90001");
                exec("update zorva_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null "
                     "where id_lote_entrada = 90001");
            }
        } caixaEmEstoque;
        const int movimentosDaCaixa =
            valor("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = 90001").toInt();
        Estacao e(7001);
        // The operator chooses "Leitor" on the screen.
        auto *itemLeitor = e->findChild<QAbstractButton *>(QStringLiteral("cxRadioGroup1_item2"));
        QVERIFY(itemLeitor);
        itemLeitor->click();
        QCOMPARE(e->cxRadioGroup1->ItemIndex(), int(TF_PesagemDesossaDetalhe::FormaLeitor));
        QCOMPARE(e->ComPortLeitor->isOpen(), serial);

        const QString nenhuma = totais(e);
        const int antes = pesagens(7001);
        const int numero = e->Edit1->text().toInt();
        QString umaPesagem;

        // The label read as the reader delivers it; no message, the box
        // recorded with its own weight under the number the screen showed.
        auto le = [&] {
            DialogScript script;
            script.ignore(e.tela.get());
            if (serial) {
                leitor.envia("00012001\r\n");
                QTRY_COMPARE(pesagensDaCaixa(90001), 1);
            } else {
                QVERIFY(e->Edit6->isEnabled());
                // The offscreen platform gives the activation back to no
                // window after a dialog closes; a window manager gives it
                // back to the screen.
                e.tela->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(e.tela.get()));
                e->Edit6->setFocus();
                QTest::keyClicks(e->Edit6, "00012001");
                QTest::keyClick(e->Edit6, Qt::Key_Tab);
                QCOMPARE(pesagensDaCaixa(90001), 1);
            }
            VERIFY_SCRIPT(script);
            QCOMPARE(estadoCaixa(90001), QStringLiteral("1|1|1"));
            QCOMPARE(pesagens(7001), antes + 1);
            QCOMPARE(valor("select concat_ws('|', numero, peso, forma_entrada, etiqueta_rastreabilidade) "
                           "from zorva_pec.pesagem_desossa where id_lote_entrada = 90001")
                         .toString(),
                     QStringLiteral("%1|96.250|L|00012001").arg(numero));
            QCOMPARE(e->Edit1->text().toInt(), numero + 1);
            if (umaPesagem.isEmpty())
                umaPesagem = totais(e);
            QCOMPARE(totais(e), umaPesagem);
        };
        auto estornada = [&](qint64 id) {
            QCOMPARE(pesagensDaCaixa(90001), 0);
            QCOMPARE(estadoCaixa(90001), QStringLiteral("0|0|0"));
            QCOMPARE(movimentos(id), 0);
            QCOMPARE(valor("select count(*) from zorva_ven.conta_corrente_produto where id_lote_entrada = 90001").toInt(),
                     movimentosDaCaixa);
            QCOMPARE(pesagens(7001), antes);
            QCOMPARE(totais(e), nenhuma);
            QCOMPARE(e->Edit1->text().toInt(), numero);
            QVERIFY(!e->Etiqueta.ConfimadoEstorno);
            QVERIFY(!Database::inTransaction());
            QCOMPARE(e->ComPortLeitor->isOpen(), serial);
        };

        le();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(umaPesagem != nenhuma);
        qint64 id = ultimaPesagem();

        // Alt+F10: the label typed in the dialog (with a serial reader the
        // operator switches the dialog to "Manual" first), then OK.
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            QCOMPARE(d->chkLeitor->isChecked(), serial);
            if (serial)
                d->chkManual->click();
            QVERIFY(!d->edtEtiqueta->isReadOnly());
            d->edtEtiqueta->setFocus();
            QTest::keyClicks(d->edtEtiqueta, "00012001");
            QTest::keyClick(d->edtEtiqueta, Qt::Key_Tab);
            QCOMPARE(d->Label10->text(), QStringLiteral("00012001"));
            QCOMPARE(d->Label16->text(), QStringLiteral("96.250"));
            QVERIFY(d->SpeedButton2->isEnabled());
            d->SpeedButton2->click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        estornada(id);
        if (QTest::currentTestFailed())
            return;

        le();
        if (QTest::currentTestFailed())
            return;
        id = ultimaPesagem();
        f10(e);
        estornada(id);
        if (QTest::currentTestFailed())
            return;
        le();
    }

    // A reversal that fails leaves everything as it was and tells why; the
    // same record cannot be reversed twice.
    void falhaENuncaDuasVezes()
    {
        Estacao e(7001);
        const qint64 id = pesaCaixa(e, 90004, "00012004");
        exec("create function pg_temp.recusa_estorno() returns trigger language plpgsql as $$ begin "
             "raise exception 'disco cheio'; end $$");
        exec("create trigger recusa_estorno before update on zorva_pcp.lote_entrada "
             "for each row when (old.id_lote_entrada = 90004 and new.cancelado = 0) execute function pg_temp.recusa_estorno()");
        {
            DialogScript script;
            script.ignore(e.tela.get());
            script.expectMessage("Deseja estornar a ultima pesagem?", "Yes");
            script.expectWindow("F_Erro", [](QWidget *w) {
                auto *erro = static_cast<TF_Erro *>(w);
                const QString texto = erro->Memo1->toPlainText();
                erro->SpeedButton1->click();
                QVERIFY2(texto.contains("disco cheio"), qPrintable(texto));
            });
            tecla(e, Qt::Key_F10);
            VERIFY_SCRIPT(script);
        }
        exec("drop trigger recusa_estorno on zorva_pcp.lote_entrada");
        QCOMPARE(pesagensDaCaixa(90004), 1);
        QCOMPARE(estadoCaixa(90004), QStringLiteral("1|1|1"));
        QVERIFY(!Database::inTransaction());
        QVERIFY(!e->Etiqueta.ConfimadoEstorno);

        U_PesagemDesossaDetalhe::TEtiqueta registro;
        registro.idLoteEntrada = 90004;
        registro.idPesagemDesossa = double(id);
        registro.ConfimadoEstorno = true;
        QCOMPARE(EstornoPesagem::Estorna(registro, false, QDateTime::currentDateTime(), "X"), 1);
        QCOMPARE(estadoCaixa(90004), QStringLiteral("0|0|0"));
        QVERIFY_THROWS_EXCEPTION(std::exception, EstornoPesagem::Estorna(registro, false, QDateTime::currentDateTime(), "X"));
        QVERIFY(!Database::inTransaction());
    }

    // ---- the label dialog (Alt+F10) ----------------------------------------------------

    // Boxes that are not this order's weighings are not found.
    void etiquetaNaoEncontrada_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("weighed in another order") << "select 1" << "00012011";
        QTest::newRow("shipped") << "update zorva_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 90005" << "00012005";
        QTest::newRow("tied to a sales order")
            << "update zorva_pcp.lote_entrada set id_item_pedido_lote = 1 where id_lote_entrada = 90005" << "00012005";
        QTest::newRow("hook rack that does not exist") << "select 1" << "G99";
    }
    void etiquetaNaoEncontrada()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, etiqueta);
        Estacao e(7001);
        if (pesagensDaCaixa(90005) == 0)
            pesaCaixa(e, 90005, "00012005");
        exec(preparo);
        const int antes = pesagens(7001);
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            QVERIFY(d->chkManual->isChecked());
            QVERIFY(!d->SpeedButton2->isEnabled());
            digita(d, etiqueta);
            QVERIFY(!d->SpeedButton2->isEnabled());
        });
        respondeMensagem(script, "Etiqueta não Encontrada !");
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagens(7001), antes);
        exec("update zorva_pcp.lote_entrada set expedido = 0, id_item_pedido_lote = null where id_lote_entrada = 90005");
    }

    // A box found is shown and OK reverses it; the dialog opened and
    // cancelled right after reverses nothing more.
    void etiquetaEstornadaECancelamento()
    {
        Estacao e(7001);
        pesaCaixa(e, 90006, "00012006", 93.94);
        pesaCaixa(e, 90001, "00012001", 96.25);
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, "00012006");
            QVERIFY(d->SpeedButton2->isEnabled());
            QCOMPARE(d->Label10->text(), QStringLiteral("00012006"));
            QCOMPARE(d->Label16->text(), QStringLiteral("93.940"));
            QCOMPARE(d->Label22->text(), QStringLiteral("00012006"));
            QVERIFY(d->Label4->text().startsWith(QStringLiteral("101 - ")));
            d->SpeedButton2Click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagensDaCaixa(90006), 0);
        QCOMPARE(estadoCaixa(90006), QStringLiteral("0|0|0"));

        DialogScript cancela;
        dialogo(e, cancela, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, "00012001");
            QVERIFY(d->SpeedButton2->isEnabled());
            d->SpeedButton1Click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(cancela);
        QCOMPARE(pesagensDaCaixa(90001), 1);
        QCOMPARE(estadoCaixa(90001), QStringLiteral("1|1|1"));
    }

    // A traceability label finds the piece it weighed (through the box of
    // its quartering); OK reverses the weighing and the quartering.
    void etiquetaDeRastreabilidade()
    {
        quarteioAutomaticoDe101(9102);
        // The plant's layout of traceability labels (a text of no known
        // layout is not for the dialog).
        exec("insert into zorva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) "
             "values (9016, 16, 'RASTREABILIDADE') on conflict do nothing");
        exec("insert into zorva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, "
             "id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) "
             "values (9016, 9016, 'ID_REGISTRO_ABATE', 2, 13) on conflict do nothing");
        const QString etiqueta = QStringLiteral("R0000000009102A1");
        Estacao e(7001);
        pesaPeca(e, 9102, etiqueta);
        const int quarteio = valor("select max(id_quarteio) from zorva_pcp.quarteio where id_registro_abate = 9102").toInt();
        QVERIFY(quarteio > 0);
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, etiqueta);
            QVERIFY(d->SpeedButton2->isEnabled());
            QCOMPARE(d->Label22->text(), etiqueta);
            QCOMPARE(d->Label16->text(), QStringLiteral("70.000"));
            d->SpeedButton2Click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where etiqueta_rastreabilidade = ?", {etiqueta}).toInt(), 0);
        QCOMPARE(valor("select estornado from zorva_pcp.quarteio where id_quarteio = ?", {quarteio}).toInt(), 1);
    }

    // A box of a hook rack is refused with the rack's message; the rack's
    // "G" label reverses all its boxes.
    void gancheiraPelaEtiqueta()
    {
        Estacao e(7001);
        for (int caixa : {90021, 90022, 90023})
            pesaCaixa(e, caixa, QStringLiteral("000%1").arg(caixa - 90021 + 12021), 31);
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, "00012022");
            QVERIFY(!d->SpeedButton2->isEnabled());
            digita(d, "G1");
            QVERIFY(d->SpeedButton2->isEnabled());
            QCOMPARE(d->etiqueta_gancheira, QStringLiteral("1"));
            QCOMPARE(d->Label8->text(), QStringLiteral("0003"));
            QCOMPARE(d->Label16->text(), QStringLiteral("93.750"));
            d->SpeedButton2Click();
        });
        respondeMensagem(script, "A Etiqueta lida pertence à Gancheira 1.");
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        for (int caixa : {90021, 90022, 90023}) {
            QCOMPARE(pesagensDaCaixa(caixa), 0);
            QCOMPARE(estadoCaixa(caixa), QStringLiteral("0|0|0"));
        }
        QVERIFY(!e->Etiqueta.ConfimadoEstorno);
    }

    // The rack's third box was weighed in another order: the operator is
    // told, the dialog stays open and nothing of the rack is reversed.
    void gancheiraComCaixaDeOutraOrdem()
    {
        Estacao e(7001);
        pesaCaixa(e, 90021, "00012021", 31);
        pesaCaixa(e, 90022, "00012022", 31);
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
             "sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, etiqueta_rastreabilidade) "
             "select nextval('zorva_pec.sq_pesagem_desossa'), coalesce(max(numero), 0) + 1, 32, 7005, 1, 'OPERADOR', "
             "localtimestamp(0), 'L', 90023, '00012023' from zorva_pec.pesagem_desossa where id_ordem_producao = 7005");
        exec("update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 90023");
        bool aberto = false;
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, "G1");
            d->SpeedButton2Click();
            aberto = d->isVisible();
        });
        respondeMensagem(script, "Etiqueta de Gancheira não encontrada nessa Pesagem !");
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        QVERIFY(aberto);
        QCOMPARE(pesagensDaCaixa(90021) + pesagensDaCaixa(90022), 2);
        QCOMPARE(estadoCaixa(90021), QStringLiteral("1|1|1"));
        QCOMPARE(pesagensDaCaixa(90023), 1);
        QCOMPARE(estadoCaixa(90023).left(1), QStringLiteral("1"));
    }

    // With the plant code printed in box numbers, the number read includes
    // the plant code's digits.
    void codigoDaFabrica()
    {
        exec("update zorva_pcp.parametro_numero_etiqueta set imprime_empresa = 1 where codigo_empresa = 1");
        exec("update zorva_pcp.lote_entrada set numero_caixa = '00012004001' where id_lote_entrada = 90004");
        Estacao e(7001);
        pesaCaixa(e, 90004, "00012004001");
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            digita(d, "00012004001");
            QVERIFY(d->SpeedButton2->isEnabled());
            QCOMPARE(d->Label10->text(), QStringLiteral("00012004001"));
            d->SpeedButton2Click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        exec("update zorva_pcp.lote_entrada set numero_caixa = '00012004' where id_lote_entrada = 90004");
        QCOMPARE(pesagensDaCaixa(90004), 0);
        QCOMPARE(estadoCaixa(90004), QStringLiteral("0|0|0"));
    }

    // With a serial reader the weighing screen's port is closed while the
    // dialog reads the label from the same reader, and opened again after.
    void leitorSerial()
    {
        Pty leitor;
        QVERIFY(!leitor.path.isEmpty());
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
             "string_fim_leitor = null where id_parametro_balanca = 1",
             {leitor.path});
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L'");
        Estacao e(7001);
        QVERIFY(e->ComPortLeitor->isOpen());
        pesaCaixa(e, 90006, "00012006", 93.94);
        bool portaDaTela = true;
        DialogScript script;
        dialogo(e, script, [&](TF_PesagemDesossaDetalheEstorno *d) {
            portaDaTela = e->ComPortLeitor->isOpen();
            QVERIFY(d->ComPort3->isOpen());
            QVERIFY(d->chkLeitor->isChecked());
            QVERIFY(d->edtEtiqueta->isReadOnly());
            QVERIFY(d->SpeedButton3->isVisible());
            leitor.envia("00012006\r\n");
            QTRY_COMPARE(d->Label10->text(), QStringLiteral("00012006"));
            QVERIFY(d->SpeedButton2->isEnabled());
            d->SpeedButton2Click();
        });
        tecla(e, Qt::Key_F10, Qt::AltModifier);
        VERIFY_SCRIPT(script);
        QVERIFY(!portaDaTela);
        QVERIFY(e->ComPortLeitor->isOpen());
        QCOMPARE(pesagensDaCaixa(90006), 0);
        QCOMPARE(estadoCaixa(90006), QStringLiteral("0|0|0"));
    }
};

QTEST_MAIN(TestEstorno)
#include "test_estorno.moc"
