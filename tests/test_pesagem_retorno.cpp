// The returns screen and its reversal dialog against the real plant
// database, with the scale on a local TCP server or a pseudo-terminal, the
// reader on a pseudo-terminal and the label printer on a FIFO: a return
// weighed and recorded with its new box and label, the refusals of labels and
// weights, the capture protocol, second copies, the reversal, and the round
// trip from the weighing screen's button.

#include "LeitorFifo.h"
#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include "devices/PacketSplitter.h"
#include "station/ControlesPesagem.h"
#include "station/tasks/RetornoMateriaPrima.h"
#include "station/tasks/U_Impressao2Via.h"
#include "station/tasks/U_ImpressaoEtiquetasMensagem.h"
#include "station/tasks/U_PesagemDesossaRetorno.h"
#include "station/tasks/U_PesagemDesossaRetornoEstorno.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"
#include "ui/framework/U_MensagemPadrao.h"
#include "ui/framework/U_VerificaSenha.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

// A box in stock weighed into an order for peso kg: what the operator later
// returns part of.
void caixaPesada(int id, const QString &numero, double peso, int ordem = 7001)
{
    exec("delete from zorva_pec.entrada_desossa_retorno where id_lote_entrada_lido = ?", {id});
    exec("delete from zorva_pec.pesagem_desossa where id_lote_entrada = ?", {id});
    exec("delete from zorva_pcp.lote_entrada where id_lote_entrada = ?", {id});
    exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
         "data_producao, data_validade, tipo_embalagem, codigo_sif, origem, cancelado) "
         "values (?, ?, 1, ?, 1, current_date - 1, current_date + 5, 1, 1234, 'RP', 1)",
         {id, numero, peso});
    exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, "
         "sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal) "
         "values (nextval('zorva_pec.sq_pesagem_desossa'), 0, ?, ?, 1, 'TESTE', localtimestamp(0), 'L', ?, 'DEMO')",
         {peso, ordem, id});
}

int retornos(int ordem = 7001)
{
    return valor("select count(*) from zorva_pec.entrada_desossa_retorno where id_ordem_producao = ?", {ordem}).toInt();
}

int caixas()
{
    return valor("select count(*) from zorva_pcp.lote_entrada").toInt();
}

void criaLayoutZPL(int id)
{
    exec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    exec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, sql, novo_layout, layout_etiqueta) "
         "values (?, 'ZPL RETORNO', 'S', 'select :NUMERO_CAIXA::text caixa', 1, '^XA^FD<<CAIXA>>^FS^XZ')",
         {id});
}

// A wave file, so that the success sound is a file played and can be told
// from the error sound's beep.
void escreveWave(const QString &path)
{
    QByteArray d;
    auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            d.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [&](quint16 v) {
        d.append(char(v & 0xff));
        d.append(char(v >> 8));
    };
    d.append("RIFF");
    le32(36 + 200);
    d.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    d.append("data");
    le32(200);
    d.append(QByteArray(200, '\0'));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(d);
}

// The weighing screen of an order and the returns screen opened from it,
// with the weighing screen's devices closed first as its button does.
struct Retorno
{
    Estacao e;
    std::unique_ptr<TF_PesagemDesossaRetorno> r;

    explicit Retorno(int ordem = 7001, int esperaPrixMs = 3000) : e(ordem)
    {
        FechaPorta(e->ComPortLeitor);
        e->ComDataPacketBalanca->setComPort(nullptr);
        FechaPorta(e->ssClientBalanca);
        FechaPorta(e->ComPortBalanca);
        // Labels go to a plain file unless a test gives a printer.
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(QDir::temp().filePath("zorva-retorno-etiquetas.txt"));
        r = std::make_unique<TF_PesagemDesossaRetorno>(e.tela.get());
        r->EsperaPrixMs = esperaPrixMs;
        r->show();
        if (!QTest::qWaitForWindowExposed(r.get()))
            qWarning("the returns screen was not exposed");
    }
    ~Retorno()
    {
        if (r)
            r->close();
        r.reset();
    }
    TF_PesagemDesossaRetorno *operator->() const { return r.get(); }
};

void digita(TF_PesagemDesossaRetorno *r, const QString &etiqueta)
{
    r->edtManualID->setText(etiqueta);
    r->edtManualIDExit();
}

void tecla(TF_PesagemDesossaRetorno *r, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget *alvo = QApplication::focusWidget();
    QTest::keyClick(alvo && alvo->window() == r ? alvo : static_cast<QWidget *>(r), Qt::Key(key), mod);
}

// A settled load until the screen offers to confirm it.
bool pesa(BalancaTcp &balanca, TF_PesagemDesossaRetorno *r, double kg)
{
    return QTest::qWaitFor(
        [&] {
            balanca.envia(quadro(kg));
            QTest::qWait(30);
            return r->btnConfirma->isEnabled();
        },
        5000);
}

void respondePadrao(DialogScript &script, const QString &texto)
{
    script.expectWindow("F_MensagemPadrao", [texto](QWidget *w) {
        const QString mostrado = static_cast<TF_MensagemPadrao *>(w)->lblMsg->text();
        static_cast<QDialog *>(w)->accept();
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
    });
}

void respondeEtiquetasMensagem(DialogScript &script, const QString &texto, bool *mostrada = nullptr)
{
    script.expectWindow("F_ImpressaoEtiquetasMensagem", [texto, mostrada](QWidget *w) {
        auto *m = static_cast<TF_ImpressaoEtiquetasMensagem *>(w);
        const QString mostrado = m->Label1->text();
        if (mostrada)
            *mostrada = true;
        m->btnOK->click();
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
    });
}

} // namespace

class TestPesagemRetorno : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The books balance after everything the suite recorded and reversed.
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        QVERIFY(m_dir.isValid());
        escreveWave(m_dir.filePath("Sucesso.wav"));
        qputenv("ZORVA_SOM_SUCESSO", QFile::encodeName(m_dir.filePath("Sucesso.wav")));
        qputenv("ZORVA_SOM_ERRO", QFile::encodeName(m_dir.filePath("nao_existe.wav")));
        TestBench::synchronise();
        criaLayoutZPL(9411);
        exec("update zorva_mat.material set id_layout_exp = 9411 where codigo_material = 1001");
        exec("update zorva_ven.produto set imprimir_etiqueta_producao = 1 where codigo_produto = 101");
    }

    void init()
    {
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "exige_produto_materia_prima_op = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M', bloqueia_materia_prima_vencida = 0");
        exec("update zorva_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 5001");
        exec("delete from zorva_pec.entrada_desossa_retorno");
        umaBalanca("S", QVariant()); // no scale unless a test gives one
    }

    // A return weighed on the network scale: F1 opens the weighing with the
    // order's product, the typed label finds the box the order weighed, the
    // settled load enables F5, and F5 records the new box and the row, plays
    // the success sound, shows the result, lists the return and sends the new
    // box's label to the weighing screen's printer port through the worker.
    void retornoPesadoNaBalanca()
    {
        LeitorFifo impressora(m_dir.filePath("retorno.fifo"));
        QVERIFY(impressora.ok());
        caixaPesada(95101, "00095101", 50);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Retorno r;
        r.e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(impressora.caminho());
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        QVERIFY(balanca.conectada());
        QVERIFY(r->lblPesagemDesativada->isVisible());

        tecla(r.r.get(), Qt::Key_F1);
        QVERIFY(r->PesagemAberta());
        QCOMPARE(r->edtProduto->text(), QStringLiteral("101"));
        QCOMPARE(r->lblDescricaoProduto->text(), QStringLiteral("QUARTO DIANTEIRO BOVINO"));
        QVERIFY(r->chkManual->isChecked());
        QVERIFY(!r->edtManualID->isReadOnly());
        digita(r.r.get(), "00095101");
        QVERIFY(r->Pesando);
        QCOMPARE(r->lblPesoEtiqueta->text(), QStringLiteral("50.000"));
        r->edtTara->setValue(0.5);
        QVERIFY(pesa(balanca, r.r.get(), 12.5));
        QCOMPARE(r->txtPesoLiquido->text(), QStringLiteral("12.000"));

        const int tocadas = SoundPlayer::playCount();
        const int antes = caixas();
        r->btnConfirma->setFocus();
        tecla(r.r.get(), Qt::Key_F5);
        QCOMPARE(retornos(), 1);
        QCOMPARE(caixas(), antes + 1);
        const QString numero = valor("select le.numero_caixa from zorva_pec.entrada_desossa_retorno r "
                                     "join zorva_pcp.lote_entrada le on le.id_lote_entrada = r.id_lote_entrada_retorno")
                                   .toString();
        QCOMPARE(valor("select concat_ws('|', r.peso_retorno, r.qtde_pecas_retorno, r.id_lote_entrada_lido, le.peso, "
                       "le.tara_total) from zorva_pec.entrada_desossa_retorno r "
                       "join zorva_pcp.lote_entrada le on le.id_lote_entrada = r.id_lote_entrada_retorno")
                     .toString(),
                 QStringLiteral("12.000|1|95101|12.000|0.500"));
        QCOMPARE(r->lblMensagem->text(), QStringLiteral("Etiqueta : 00095101. Peso Liquido: 12.00, Gravada com Sucesso"));
        QCOMPARE(SoundPlayer::playCount(), tocadas + 1);
        QVERIFY(r->edtManualID->text().isEmpty()); // a keyboard reader types the next label
        QCOMPARE(r->Q_PesagemRetorno->RecordCount(), 1);
        QCOMPARE(r->Q_PesagemRetorno->FieldByName("NUMERO_CAIXA").toString(), numero);
        // The grid shows the returned box's columns, in order, after every refresh.
        QStringList colunas;
        QHeaderView *cabecalho = r->grdRetorno->horizontalHeader();
        for (int v = 0; v < cabecalho->count(); ++v) {
            const int coluna = cabecalho->logicalIndex(v);
            if (!r->grdRetorno->isColumnHidden(coluna))
                colunas << r->grdRetorno->model()->headerData(coluna, Qt::Horizontal).toString();
        }
        QCOMPARE(colunas, (QStringList{"Número Caixa", "Produto", "Produção", "Validade", "Peso Retornado", "Peças"}));
        QTRY_COMPARE(QString::fromUtf8(impressora.recebido()), QStringLiteral("^XA^FD%1^FS^XZ\n").arg(numero));
        VERIFY_SCRIPT(script);
    }

    // Returns add up over the box: the one that takes the sum above what the
    // order weighed is refused with the weights, and still ends as a
    // confirmation does: success sound, label field emptied for the next.
    void somaAcimaDoPesado()
    {
        caixaPesada(95102, "00095102", 50);
        RetornoMateriaPrima::GravaRetorno(7001, 95102, 30, 1, 0, "DEMO");
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Retorno r;
        QVERIFY(balanca.conectada());
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        // A second trigger while the refusal is on screen (the next settled
        // frame, a key) neither records nor opens another message.
        script.expectWindow("F_MensagemPadrao", [&](QWidget *w) {
            const QString mostrado = static_cast<TF_MensagemPadrao *>(w)->lblMsg->text();
            r->edtTara->setValue(5); // 20 kg more would fit
            r->btnConfirmaClick();
            static_cast<QDialog *>(w)->accept();
            QVERIFY2(mostrado.contains("Atenção! O Peso da Etiqueta Lida: 50.000 é Menor que o Peso de Retorno: 55.000 !"),
                     qPrintable(mostrado));
        });
        tecla(r.r.get(), Qt::Key_F1);
        digita(r.r.get(), "00095102");
        r->edtTara->setValue(0);
        QVERIFY(pesa(balanca, r.r.get(), 25));
        const int tocadas = SoundPlayer::playCount();
        r->btnConfirmaClick();
        VERIFY_SCRIPT(script);
        QCOMPARE(retornos(), 1);
        QCOMPARE(SoundPlayer::playCount(), tocadas + 1);
        QVERIFY(r->edtManualID->text().isEmpty());
        QVERIFY(!r->Pesando);
    }

    // Labels refused as they are read: a box this order did not weigh gets
    // both messages; a short typed code becomes a traceability code first.
    void etiquetasRecusadas_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("caixa pesada em outra ordem") << "00012001" << "00012001";
        QTest::newRow("codigo curto completado") << "12345" << "R000000000012345";
    }
    void etiquetasRecusadas()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        Retorno r;
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        respondeMensagem(script, "Etiqueta inválida, ou não Efetuada a Entrada na Desossa!");
        respondeMensagem(script, "Não foi encontrada a Ordem de Produção para a Etiqueta Lida!");
        tecla(r.r.get(), Qt::Key_F1);
        digita(r.r.get(), digitado);
        VERIFY_SCRIPT(script);
        QCOMPARE(r->edtManualID->text(), mostrado);
        QVERIFY(!r->Pesando);
        QVERIFY(!r->btnConfirma->isEnabled());
    }

    // A product weighed in another order of the same table moves the whole
    // station to that order; the returns listed follow it.
    void produtoDeOutraOrdem()
    {
        caixaPesada(95103, "00095103", 40, 7002);
        exec("update zorva_pec.pesagem_desossa set sequencial_produto = 2 where id_lote_entrada = 95103");
        RetornoMateriaPrima::GravaRetorno(7002, 95103, 4, 1, 0, "DEMO");
        Retorno r;
        tecla(r.r.get(), Qt::Key_F1);
        QCOMPARE(r->ordemEstacao("ID_ORDEM_PRODUCAO").toInt(), 7001);
        QCOMPARE(r->Q_PesagemRetorno->RecordCount(), 0);
        r->edtProduto->setText("102");
        r->edtProdutoExit();
        QCOMPARE(r->lblDescricaoProduto->text(), QStringLiteral("QUARTO TRASEIRO BOVINO"));
        QCOMPARE(F_PesagemDesossa->Q_PesagemDesossa->FieldByName("ID_ORDEM_PRODUCAO").toInt(), 7002);
        QCOMPARE(r->Q_PesagemRetorno->RecordCount(), 1);

        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        script.expectMessage("Produto não Localizado!");
        r->edtProduto->setText("104");
        r->edtProdutoExit();
        VERIFY_SCRIPT(script);
        QVERIFY(r->lblDescricaoProduto->text().isEmpty());
    }

    // Capture protocol on a serial scale: F5 writes the read command and
    // the weighing the scale answers with is recorded at once.
    void protocoloDeCaptura()
    {
        caixaPesada(95104, "00095104", 50);
        Pty balanca;
        QVERIFY(!balanca.path.isEmpty());
        umaBalanca("S", balanca.path, QVariant(), QVariant(), 1);
        exec("update zorva_pcp.parametro_balanca_item set comando_leitura_balanca = 5 where id_parametro_balanca_item = 11");
        Retorno r(7001, 100);
        QVERIFY(r->ComPortBalanca->isOpen());
        QVERIFY(!r->chkPesagemAuto->isEnabled());
        QTRY_VERIFY(r->lblAguardandoPesagem->isVisible());
        tecla(r.r.get(), Qt::Key_F1);
        digita(r.r.get(), "00095104");
        r->edtTara->setValue(0);
        QVERIFY(r->btnConfirma->isEnabled());
        tecla(r.r.get(), Qt::Key_F5);
        QCOMPARE(retornos(), 0); // only asked for
        QByteArray pedido;
        QTRY_VERIFY((pedido += balanca.recebe()).contains('\x05'));
        balanca.envia(QByteArray("\x02") + "E" + "012500" + "\r");
        QTRY_COMPARE(retornos(), 1);
        QCOMPARE(valor("select peso_retorno from zorva_pec.entrada_desossa_retorno").toDouble(), 12.5);
        // Packets while the scale is left alone record nothing.
        balanca.envia(QByteArray("\x02") + "E" + "012500" + "\r");
        QTest::qWait(50);
        QCOMPARE(retornos(), 1);
    }

    // F10: the password check, the user's right, the reason; the copy is
    // printed by the worker, which marks the box and writes the reason.
    void segundaVia()
    {
        const QString servidor = TestBench::passwordServer();
        if (servidor.isEmpty())
            QSKIP("no password-checked TCP port in this run (tools/pg-throwaway.sh provides one)");
        const QString senha = QStringLiteral("s3gunda-via");
        const QString usuario = TestBench::createLogin("retorno2via", senha);
        TestBench::synchronise({{"SERVER NAME", servidor}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
        exec("insert into zorva_rh.funcionario (id_funcionario, nome, username, codigo_empresa, permite_impressao_2_via) "
             "values (9801, 'SUPERVISOR', upper(?), 1, 0)",
             {usuario});
        LeitorFifo impressora(m_dir.filePath("segunda.fifo"));
        QVERIFY(impressora.ok());
        caixaPesada(95105, "00095105", 50);
        const auto gravado = RetornoMateriaPrima::GravaRetorno(7001, 95105, 10, 1, 0, "DEMO");
        Retorno r;
        r.e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(impressora.caminho());
        QCOMPARE(r->Q_PesagemRetorno->RecordCount(), 1);

        auto verificaSenha = [&](DialogScript &script) {
            script.expectWindow("F_VerificaSenha", [&](QWidget *w) {
                auto *d = static_cast<TF_VerificaSenha *>(w);
                d->Usuario->setText(usuario.toUpper());
                d->Senha->setText(senha);
                d->SpeedButton2Click();
            });
        };
        {
            // Without the right, no copy.
            DialogScript script;
            script.ignore(r.r.get());
            script.ignore(r.e.tela.get());
            verificaSenha(script);
            respondePadrao(script, "Usuário sem permissão para emitir segunda via de etiqueta!");
            tecla(r.r.get(), Qt::Key_F10);
            VERIFY_SCRIPT(script);
            QCOMPARE(valor("select count(*) from zorva_pcp.segunda_via where id_lote_entrada = ?", {gravado.idLoteEntrada}).toInt(), 0);
        }
        exec("update zorva_rh.funcionario set permite_impressao_2_via = 1 where id_funcionario = 9801");
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        verificaSenha(script);
        script.expectWindow("F_Impressao2Via", [](QWidget *w) {
            auto *d = static_cast<TF_Impressao2Via *>(w);
            d->edtMotivo->setText("1");
            d->SpeedButton2Click();
        });
        tecla(r.r.get(), Qt::Key_F10);
        VERIFY_SCRIPT(script);
        QTRY_COMPARE(QString::fromUtf8(impressora.recebido()), QStringLiteral("^XA^FD%1^FS^XZ\n").arg(gravado.numeroCaixa));
        QTRY_COMPARE(valor("select concat_ws('|', sv.id_motivo_segunda_via, le.segunda_via) from zorva_pcp.segunda_via sv "
                           "join zorva_pcp.lote_entrada le on le.id_lote_entrada = sv.id_lote_entrada "
                           "where sv.id_lote_entrada = ?",
                           {gravado.idLoteEntrada})
                         .toString(),
                     QStringLiteral("1|1"));
    }

    // ---- reversal --------------------------------------------------------------------------

    // "Leitor": the newest return is chosen as the dialog opens and OK is
    // enabled at once; a label read switches to its return; OK deletes that
    // return's row and box and nothing else, and the screen lists the rest.
    void estornoPeloLeitor_data()
    {
        QTest::addColumn<bool>("aberta");
        QTest::newRow("weighing closed") << false;
        // Closing the weighing opens the screen's reader again: the dialog's
        // reader must still be the one reading.
        QTest::newRow("weighing open") << true;
    }
    void estornoPeloLeitor()
    {
        QFETCH(bool, aberta);
        Pty leitor;
        QVERIFY(!leitor.path.isEmpty());
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
             "string_fim_leitor = null where id_parametro_balanca = 1",
             {leitor.path});
        caixaPesada(95106, "00095106", 50);
        const auto antigo = RetornoMateriaPrima::GravaRetorno(7001, 95106, 5, 1, 0, "DEMO");
        const auto novo = RetornoMateriaPrima::GravaRetorno(7001, 95106, 6, 1, 0, "DEMO");
        Retorno r;
        QVERIFY(r->ComPortLeitor->isOpen());
        if (aberta) {
            r->btnAbrirPesagemClick();
            QVERIFY(r->PesagemAberta());
        }
        const int antes = caixas();
        bool portaDaTela = true;
        QString preEscolhido;
        bool okLogo = false;
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        script.expectWindow("F_PesagemDesossaRetornoEstorno", [&](QWidget *w) {
            auto *d = static_cast<TF_PesagemDesossaRetornoEstorno *>(w);
            portaDaTela = r->ComPortLeitor->isOpen();
            QVERIFY(d->rdbEntradaLeitor->isChecked());
            QVERIFY(d->ComPortLeitor->isOpen());
            preEscolhido = d->edtEtiqueta->text();
            okLogo = d->SpeedButton2->isEnabled();
            leitor.envia((antigo.numeroCaixa + "\r\n").toLatin1());
            QTRY_COMPARE(d->Q_DadosEtiqueta->FieldByName("NUMERO_CAIXA").toString(), antigo.numeroCaixa);
            QCOMPARE(d->edtEtiqueta->text(), antigo.numeroCaixa);
            d->SpeedButton2Click();
        });
        respondeMensagem(script, "Estorno realizado com sucesso!");
        tecla(r.r.get(), Qt::Key_F2, Qt::ControlModifier);
        VERIFY_SCRIPT(script);
        QVERIFY(!portaDaTela);
        QCOMPARE(preEscolhido, novo.numeroCaixa);
        QVERIFY(okLogo);
        QCOMPARE(caixas(), antes - 1);
        QCOMPARE(valor("select count(*) from zorva_pcp.lote_entrada where id_lote_entrada = ?", {antigo.idLoteEntrada}).toInt(), 0);
        QCOMPARE(valor("select id_entrada_desossa_retorno from zorva_pec.entrada_desossa_retorno where id_ordem_producao = 7001")
                     .toLongLong(),
                 novo.idEntradaDesossaRetorno);
        QCOMPARE(r->Q_PesagemRetorno->RecordCount(), 1);
        QVERIFY(r->ComPortLeitor->isOpen());
        QVERIFY(!r->Estorno);
        QCOMPARE(r->PesagemAberta(), aberta);
    }

    // "Manual": a typed box that no return of this order created is refused
    // and OK stays off; a shipped returned box is refused at OK and the
    // dialog closes; nothing is deleted in either case.
    void estornoRecusado()
    {
        caixaPesada(95107, "00095107", 50);
        const auto gravado = RetornoMateriaPrima::GravaRetorno(7001, 95107, 5, 1, 0, "DEMO");
        exec("update zorva_pcp.lote_entrada set expedido = 1 where id_lote_entrada = ?", {gravado.idLoteEntrada});
        Retorno r;
        const int antes = caixas();
        bool okAposDigitar = true, fechado = false;
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        script.expectWindow("F_PesagemDesossaRetornoEstorno", [&](QWidget *w) {
            auto *d = static_cast<TF_PesagemDesossaRetornoEstorno *>(w);
            QVERIFY(d->rdbEntradaManual->isChecked());
            QVERIFY(!d->rdbEntradaLeitor->isEnabled());
            d->rdbEtiqueta->setChecked(true);
            d->rdbEtiquetaClick();
            d->edtEtiqueta->setText("00095107"); // the consumed box, not a returned one
            d->edtEtiquetaExit();
            okAposDigitar = d->SpeedButton2->isEnabled();
            d->edtEtiqueta->setText(gravado.numeroCaixa);
            d->edtEtiquetaExit();
            QVERIFY(d->SpeedButton2->isEnabled());
            d->SpeedButton2Click();
            fechado = !d->isVisible();
        });
        respondeEtiquetasMensagem(script, "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
        respondeMensagem(script, "Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
        r->btnEstornoClick();
        VERIFY_SCRIPT(script);
        QVERIFY(!okAposDigitar);
        QVERIFY(fechado);
        QCOMPARE(caixas(), antes);
        QCOMPARE(retornos(), 1);
    }

    // An order without returns: Ctrl+F2 says so; the dialog itself, opened
    // anyway, says it as it opens and OK stays off.
    void semRetornos()
    {
        Retorno r;
        DialogScript script;
        script.ignore(r.r.get());
        script.ignore(r.e.tela.get());
        respondePadrao(script, "ATENÇÃO! Não existe(m) pesagem(s) para esta operação.");
        r->btnEstornoClick();
        VERIFY_SCRIPT(script);

        TF_PesagemDesossaRetornoEstorno d(r.r.get());
        bool mostrada = false;
        DialogScript aoAbrir;
        aoAbrir.ignore(r.r.get());
        aoAbrir.ignore(r.e.tela.get());
        aoAbrir.ignore(&d);
        respondeEtiquetasMensagem(aoAbrir, "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !", &mostrada);
        d.show();
        QTRY_VERIFY(mostrada);
        VERIFY_SCRIPT(aoAbrir);
        QVERIFY(!d.SpeedButton2->isEnabled());
        d.SpeedButton1Click();
    }

    // ---- from the weighing screen ------------------------------------------------------

    // The round trip: a box weighed at the weighing screen, part of it
    // returned from the screen its button opens (the weighing screen's
    // scale let go first), the return reversed: stock and rows are as they
    // were after the weighing.
    void idaEVoltaPelaTelaDePesagem()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(QDir::temp().filePath("zorva-retorno-etiquetas.txt"));
        QVERIFY(e->btnRetornarMateriaPrima->isVisible());
        QVERIFY(e->btnRetornarMateriaPrima->isEnabled());
        // The box weighed from its label, as the weighing screen's reader leaves it.
        produto(e, "101");
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
        e->Nova_Pesagem = true;
        e->id_lote_entrada = 90012;
        e->CodBarra = "00012012";
        e->Edit6->setText("00012012");
        e->Edit2->setValue(96.8);
        e->B_Confirma->setEnabled(true);
        e->B_ConfirmaClick(e->B_Confirma);
        QCOMPARE(valor("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = 90012 and "
                       "id_ordem_producao = 7001").toInt(), 1);
        const QString estoque = "select concat_ws('|', count(*), sum(peso)) from zorva_pcp.lote_entrada "
                                "where expedido = 0 and cancelado = 0";
        const QString aposPesagem = valor(estoque).toString();
        const int pesagensAposPesagem = pesagens(7001);

        bool gravado = false, portaDaTelaFechada = false;
        DialogScript script;
        script.ignore(e.tela.get());
        script.expectWindow("F_PesagemDesossaRetorno", [&](QWidget *w) {
            auto *r = static_cast<TF_PesagemDesossaRetorno *>(w);
            portaDaTelaFechada = e->ssClientBalanca->state() == QAbstractSocket::UnconnectedState;
            if (!balanca.conectada())
                return r->B_SairClick();
            tecla(r, Qt::Key_F1);
            digita(r, "00012012");
            r->edtTara->setValue(0);
            if (pesa(balanca, r, 30.25))
                r->btnConfirmaClick();
            gravado = retornos() == 1 && valor(estoque).toString() != aposPesagem;
            tecla(r, Qt::Key_F2, Qt::ControlModifier);
            r->B_SairClick();
        });
        script.expectWindow("F_PesagemDesossaRetornoEstorno", [](QWidget *w) {
            auto *d = static_cast<TF_PesagemDesossaRetornoEstorno *>(w);
            QVERIFY(d->rdbEntradaManual->isChecked());
            QVERIFY(d->rdbUltimaPesagem->isChecked());
            QVERIFY(d->SpeedButton2->isEnabled());
            d->SpeedButton2Click();
        });
        respondeMensagem(script, "Estorno realizado com sucesso!");
        e->btnRetornarMateriaPrima->click();
        VERIFY_SCRIPT(script);
        QVERIFY(portaDaTelaFechada);
        QVERIFY(gravado);
        QCOMPARE(retornos(), 0);
        QCOMPARE(valor(estoque).toString(), aposPesagem);
        QCOMPARE(pesagens(7001), pesagensAposPesagem);
    }
};

QTEST_MAIN(TestPesagemRetorno)
#include "test_pesagem_retorno.moc"
