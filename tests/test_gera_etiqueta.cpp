// The label generation worker on its own thread against the plant database:
// how many labels a run prints and with which box numbers, second copies,
// its messages on the interface thread, an interface that stays responsive
// while a slow printer takes its data, and two workers on one port.

#include "LeitorFifo.h"
#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

void criaLayoutZPL(int id, const QString &sql, const QString &zpl)
{
    TestBench::hostExec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    TestBench::hostExec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, sql, novo_layout, "
                        "layout_etiqueta) values (?, ?, 'S', ?, 1, ?)",
                        {id, QStringLiteral("ZPL TESTE %1").arg(id), sql, zpl});
}

// The labels a port received: the ZPL between ^XA and ^XZ, in order.
QStringList etiquetas(const QByteArray &recebido)
{
    QStringList lista;
    for (const QString &parte : QString::fromUtf8(recebido).split(QStringLiteral("^XZ\n"), Qt::SkipEmptyParts))
        lista << parte;
    return lista;
}

// Answers the worker's messages, keeping their texts.
void respondeMensagens(DialogScript &script, QStringList &textos, int quantas)
{
    for (int i = 0; i < quantas; ++i)
        script.expectWindow("F_MensagemPadrao", [&textos](QWidget *w) {
            textos << w->findChild<QLabel *>("lblMsg")->text();
            static_cast<QDialog *>(w)->accept();
        });
}

} // namespace

class TestGeraEtiqueta : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A record for layout 9401 (one line with the box number) on port porta.
    TEtiqueta etiqueta(const QString &porta, const QString &caixa, int quantidade) const
    {
        TEtiqueta e;
        e.idLayoutImpressao = 9401;
        e.portaImpressora = porta;
        e.numeroCaixa = caixa;
        e.qtdEtiquetas = quantidade;
        e.imprimeTesteira = true;
        e.idLinhaProducao = 1;
        return e;
    }

    // Runs a worker to its end while the interface keeps turning; what it
    // reported at the end.
    QList<QVariant> roda(const TEtiqueta &e, bool interna = false)
    {
        QPointer<TGeraEtiquetaTesteira> w = CriarEtq(e, interna);
        QSignalSpy fim(w.data(), &TGeraEtiquetaTesteira::terminou);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!fim.isEmpty(), 20000); }();
        // It frees itself once its thread ended.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 5000); }();
        return fim.isEmpty() ? QList<QVariant>() : fim.first();
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "TESTE_GERA");
        TestBench::synchronise();
        QVERIFY(m_dir.isValid());
        criaLayoutZPL(9401, "select :NUMERO_CAIXA::text caixa", "^XA^FD<<CAIXA>>^FS^XZ");
    }

    // qtdEtiquetas 0 runs one label; "ISENTO" in any case is kept for every
    // label; a given number is the first label's and the next ones get new
    // numbers; an empty one gets a new number. The status and progress bars
    // follow the run.
    void numerosDeCaixa()
    {
        LeitorFifo impressora(m_dir.filePath("numeros.fifo"));
        QVERIFY(impressora.ok());
        QStatusBar status;
        QProgressBar progresso;

        TEtiqueta e = etiqueta(impressora.caminho(), "00000777", 0);
        e.BarraStatus = &status;
        e.BarraProgressao = &progresso;
        QList<QVariant> fim = roda(e);
        QCOMPARE(fim.value(0).toBool(), true);
        QCOMPARE(fim.value(1).toString(), QString("00000777"));
        QTRY_COMPARE(etiquetas(impressora.recebido()), QStringList{"^XA^FD00000777^FS"});
        QCOMPARE(status.currentMessage(), QString("Etiquetas Impressas: 1 de 1"));
        QCOMPARE(progresso.maximum(), 1);
        QCOMPARE(progresso.value(), 1);

        impressora.limpa();
        roda(etiqueta(impressora.caminho(), "IsEnTo", 3));
        QTRY_COMPARE(etiquetas(impressora.recebido()),
                     (QStringList{"^XA^FDIsEnTo^FS", "^XA^FDIsEnTo^FS", "^XA^FDIsEnTo^FS"}));

        impressora.limpa();
        const qlonglong proximo
            = TestBench::hostScalar("select case when is_called then last_value + 1 else last_value end "
                                    "from zorva_pcp.sq_numero_caixa")
                  .toLongLong();
        fim = roda(etiqueta(impressora.caminho(), "00000777", 3));
        // Company 1 formats box numbers with eight digits and no plant code.
        const QStringList esperadas = {"^XA^FD00000777^FS", QString("^XA^FD%1^FS").arg(proximo, 8, 10, QChar('0')),
                                       QString("^XA^FD%1^FS").arg(proximo + 1, 8, 10, QChar('0'))};
        QTRY_COMPARE(etiquetas(impressora.recebido()), esperadas);
        QCOMPARE(fim.value(1).toString(), QString("%1").arg(proximo + 1, 8, 10, QChar('0')));

        impressora.limpa();
        fim = roda(etiqueta(impressora.caminho(), "", 1));
        QTRY_COMPARE(etiquetas(impressora.recebido()),
                     QStringList{QString("^XA^FD%1^FS").arg(proximo + 2, 8, 10, QChar('0'))});

        // A company that prints its plant code: line 3's factory code follows.
        impressora.limpa();
        TEtiqueta serra = etiqueta(impressora.caminho(), "", 1);
        serra.idLinhaProducao = 3;
        fim = roda(serra);
        QCOMPARE(fim.value(1).toString(), QString("%1").arg(proximo + 3, 8, 10, QChar('0')) + "001");
    }

    // A second copy is recorded with its reason; when its secondary layout
    // fails the box's second-copy mark is taken back.
    void segundaVia()
    {
        LeitorFifo impressora(m_dir.filePath("segunda.fifo"));
        QVERIFY(impressora.ok());
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "data_producao, data_validade) values (994001, '00994001', 4, 10, '2024-03-05', '2024-03-08'), "
            "(994002, '00994002', 4, 10, '2024-03-05', '2024-03-08')");
        criaLayoutZPL(9402, "select :NUMERO_CAIXA::text caixa, :NAO_PREVISTO::text x", "^XA^FD<<CAIXA>>^FS^XZ");

        TEtiqueta boa = etiqueta(impressora.caminho(), "00994001", 1);
        boa.seta2ViaImpressa = true;
        boa.idLoteEntrada = 994001;
        boa.idMotivoSegundaVia = 2;
        boa.nomeTerminal = "TESTE_GERA";
        QCOMPARE(roda(boa).value(0).toBool(), true);
        QCOMPARE(TestBench::hostScalar("select segunda_via from zorva_pcp.lote_entrada where id_lote_entrada = 994001")
                     .toInt(),
                 1);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pcp.segunda_via where id_lote_entrada = 994001 "
                                       "and id_motivo_segunda_via = 2 and estacao = 'TESTE_GERA'")
                     .toInt(),
                 1);

        TEtiqueta ruim = etiqueta(impressora.caminho(), "00994002", 1);
        ruim.seta2ViaImpressa = true;
        ruim.idLoteEntrada = 994002;
        ruim.idMotivoSegundaVia = 1;
        ruim.idLayoutImpressaoSecundaria = 9402;
        DialogScript script;
        QStringList mensagens;
        respondeMensagens(script, mensagens, 1);
        QCOMPARE(roda(ruim).value(0).toBool(), false);
        VERIFY_SCRIPT(script);
        QCOMPARE(mensagens, QStringList{"Parâmetro (NAO_PREVISTO) informado no SQL do Layout de Etiqueta (9402) não "
                                        "previsto na Rotina de Impressão"});
        // The main label went out; the box is not marked as copied.
        QTRY_VERIFY(impressora.recebido().contains("^XA^FD00994002^FS"));
        QCOMPARE(TestBench::hostScalar("select segunda_via from zorva_pcp.lote_entrada where id_lote_entrada = 994002")
                     .toInt(),
                 0);
        QCOMPARE(
            TestBench::hostScalar("select count(*) from zorva_pcp.segunda_via where id_lote_entrada = 994002").toInt(), 1);
    }

    // The screen's transaction is open while a second copy prints (a
    // recording under way): the copy is recorded on the worker's own session
    // and stays when the screen rolls back; a statement failing in the
    // worker leaves the screen's transaction whole.
    void segundaViaDuranteTransacaoDaTela()
    {
        LeitorFifo impressora(m_dir.filePath("transacao.fifo"));
        QVERIFY(impressora.ok());
        TestBench::hostExec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
                            "data_producao, data_validade) values (994003, '00994003', 4, 10, '2024-03-05', '2024-03-08')");
        criaLayoutZPL(9403, "select :NUMERO_CAIXA::text caixa, 1 / (length(:NUMERO_CAIXA) - 8) x", "^XA^FD<<CAIXA>>^FS^XZ");

        // The screen's transaction holds a write of its own.
        Database::begin();
        Query::exec("create temp table escrita_da_tela as select 11 peso");
        TEtiqueta copia = etiqueta(impressora.caminho(), "00994003", 1);
        copia.seta2ViaImpressa = true;
        copia.idLoteEntrada = 994003;
        copia.idMotivoSegundaVia = 2;
        copia.nomeTerminal = "TESTE_GERA";
        QCOMPARE(roda(copia).value(0).toBool(), true);
        QTRY_VERIFY(impressora.recebido().contains("^XA^FD00994003^FS"));

        TEtiqueta falha = etiqueta(impressora.caminho(), "00994003", 1);
        falha.idLayoutImpressao = 9403;
        DialogScript script;
        QStringList mensagens;
        respondeMensagens(script, mensagens, 1);
        QCOMPARE(roda(falha).value(0).toBool(), false);
        VERIFY_SCRIPT(script);
        QVERIFY2(mensagens.value(0).contains("division by zero") || mensagens.value(0).contains("divisão por zero"),
                 qPrintable(mensagens.value(0)));
        // The screen's transaction still works and is still its own.
        QCOMPARE(Query::scalar("select peso from escrita_da_tela").toInt(), 11);
        Database::rollback();

        QVERIFY(TestBench::hostScalar("select to_regclass('pg_temp.escrita_da_tela')").isNull());
        QCOMPARE(TestBench::hostScalar("select segunda_via from zorva_pcp.lote_entrada where id_lote_entrada = 994003").toInt(),
                 1);
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pcp.segunda_via where id_lote_entrada = 994003").toInt(), 1);
    }

    // A layout that does not exist stops the whole run after its message;
    // steps this station does not run are refused, not skipped in silence.
    void cancelamentoERecusa()
    {
        LeitorFifo impressora(m_dir.filePath("cancela.fifo"));
        QVERIFY(impressora.ok());
        TEtiqueta e = etiqueta(impressora.caminho(), "ISENTO", 3);
        e.idLayoutImpressao = 9499;
        DialogScript script;
        QStringList mensagens;
        respondeMensagens(script, mensagens, 1);
        QCOMPARE(roda(e).value(0).toBool(), false);
        VERIFY_SCRIPT(script);
        QCOMPARE(mensagens, QStringList{"Verifique a existência do Layout Informado(9499)!"});

        TEtiqueta valida = etiqueta(impressora.caminho(), "ISENTO", 1);
        valida.validaTesteira = true;
        valida.atualizaPrateleira = true;
        DialogScript recusa;
        mensagens.clear();
        respondeMensagens(recusa, mensagens, 1);
        QCOMPARE(roda(valida).value(0).toBool(), false);
        VERIFY_SCRIPT(recusa);
        QCOMPARE(mensagens, QStringList{"A geração de etiquetas desta estação não executa: validaTesteira, "
                                        "atualizaPrateleira. Nenhuma etiqueta foi impressa."});
        QTest::qWait(100);
        QVERIFY(impressora.recebido().isEmpty());
    }

    // While a slow printer takes a big label, the interface thread keeps
    // handling its events.
    void interfaceResponde()
    {
        // About 400 KB of label that the printer reads 4 KB every 15 ms:
        // more than a second and a half.
        LeitorFifo impressora(m_dir.filePath("lenta.fifo"), 4096, std::chrono::milliseconds(15));
        QVERIFY(impressora.ok());
        const QString modelo = "^XA^FO0,0^GFA,200000,200000,100,<<GRAFICO>>^FS^FD<<CAIXA>>^FS^XZ";
        criaLayoutZPL(9403, "select repeat('F', 400000) grafico, :NUMERO_CAIXA::text caixa", modelo);
        const qsizetype tamanho = modelo.size() - QString("<<GRAFICO>><<CAIXA>>").size() + 400000 + 6 + 1;
        TEtiqueta e = etiqueta(impressora.caminho(), "ISENTO", 1);
        e.idLayoutImpressao = 9403;

        QElapsedTimer relogio;
        relogio.start();
        qint64 ultimo = 0;
        qint64 maiorPausa = 0;
        int tiques = 0;
        QTimer tique;
        QObject::connect(&tique, &QTimer::timeout, [&] {
            ++tiques;
            const qint64 agora = relogio.elapsed();
            maiorPausa = qMax(maiorPausa, agora - ultimo);
            ultimo = agora;
        });
        tique.start(5);
        QCOMPARE(roda(e).value(0).toBool(), true);
        tique.stop();
        const qint64 total = relogio.elapsed();
        QTRY_COMPARE(impressora.recebido().size(), tamanho);
        QVERIFY2(total > 1000, qPrintable(QString::number(total)));
        // The interface thread kept turning all along (a busy machine may
        // hold it back a little, never for the printer's time).
        QVERIFY2(maiorPausa < 400 && tiques > total / 50,
                 qPrintable(QString("longest pause %1 ms, %2 turns in %3 ms").arg(maiorPausa).arg(tiques).arg(total)));
    }

    // Two workers printing to one port at once: each run's labels arrive
    // whole and together.
    void doisTrabalhadoresUmaPorta()
    {
        LeitorFifo impressora(m_dir.filePath("dois.fifo"), 4096, std::chrono::milliseconds(1));
        QVERIFY(impressora.ok());
        criaLayoutZPL(9404, "select repeat(:CODIGO_PRODUTO, 60000) corpo, :NUMERO_CAIXA::text caixa",
                      "^XA^FD<<CAIXA>>^FS^FX<<CORPO>>^FS^XZ");
        TEtiqueta a = etiqueta(impressora.caminho(), "ISENTO", 2);
        a.idLayoutImpressao = 9404;
        a.codigoProduto = "A";
        TEtiqueta b = a;
        b.codigoProduto = "B";
        QPointer<TGeraEtiquetaTesteira> wa = CriarEtq(a, false);
        QPointer<TGeraEtiquetaTesteira> wb = CriarEtq(b, false);
        QTRY_VERIFY_WITH_TIMEOUT(wa.isNull() && wb.isNull(), 30000);
        QTRY_COMPARE(impressora.recebido().size(), 4 * (60000 + 25));
        const QStringList recebidas = etiquetas(impressora.recebido());
        QCOMPARE(recebidas.size(), 4);
        const QString soA = "^XA^FDISENTO^FS^FX" + QString(60000, 'A') + "^FS";
        const QString soB = "^XA^FDISENTO^FS^FX" + QString(60000, 'B') + "^FS";
        QVERIFY(recebidas == (QStringList{soA, soA, soB, soB}) || recebidas == (QStringList{soB, soB, soA, soA}));
    }
};

QTEST_MAIN(TestGeraEtiqueta)
#include "test_gera_etiqueta.moc"
