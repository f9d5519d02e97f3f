// The serial reader's labels against a screen that is not ready for them,
// over a real pseudo-terminal in "Leitor": a label read while a message is
// open waits its turn and is read once the message is closed (never inside
// it, never lost); a reader that floods meanwhile keeps only a few, and the
// operator is told how many were dropped; noise left without its end is not
// glued to the next label.

#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include "Pty.h"
#include "devices/PacketSplitter.h"
#include "entry/StationLog.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QLabel>
#include <QSerialPort>

using namespace PesagemTeste;

class TestLeitorFila : public QObject
{
    Q_OBJECT

    std::unique_ptr<Pty> leitor;

    void leitorSerial()
    {
        leitor = std::make_unique<Pty>();
        QVERIFY(!leitor->path.isEmpty());
        exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = null, "
             "string_fim_leitor = E'\\r' where id_parametro_balanca = 1",
             {leitor->path});
    }

private slots:
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
    }

    void init()
    {
        plantaDeLeitura();
        leitorSerial();
    }

    // While a refusal is open the next label waits; closed, it is read.
    void esperaAMensagemFechar()
    {
        Estacao e(7001);
        QVERIFY(e->ComPortLeitor->isOpen());
        DialogScript script;
        script.ignore(e.tela.get());
        respondeMensagem(script, "Etiqueta não localizada no estoque!", nullptr, [&] {
            QVERIFY(leitor->envia("00012001\r"));
            QTest::qWait(300);
            QCOMPARE(pesagensDaCaixa(90001), 0);
            QCOMPARE(e->etiquetasEmEspera(), QStringList{"00012001"});
        });
        QVERIFY(leitor->envia("00099999\r"));
        QTRY_VERIFY(script.done());
        VERIFY_SCRIPT(script);
        QTRY_COMPARE(pesagensDaCaixa(90001), 1);
        QVERIFY(e->etiquetasEmEspera().isEmpty());
    }

    // A reader that keeps sending while a message is open: a few labels
    // wait, the rest are dropped and counted, and once the screen is free
    // the waiting ones are read and the operator hears how many went.
    void enxurradaComMensagemAberta()
    {
        Estacao e(7001);
        DialogScript script;
        script.ignore(e.tela.get());
        respondeMensagem(script, "Etiqueta não localizada no estoque!", nullptr, [&] {
            QByteArray rajada;
            for (int i = 0; i < 40; ++i)
                rajada += QByteArrayLiteral("00012002\r00012003\r00012004\r");
            QVERIFY(leitor->envia(rajada));
            QTest::qWait(400);
            QCOMPARE(e->etiquetasEmEspera(), (QStringList{"00012002", "00012003", "00012004"}));
            QCOMPARE(e->etiquetasDescartadas(), 117);
        });
        QString aviso;
        script.expectWindow("F_MensagemPadrao", [&aviso](QWidget *w) {
            aviso = w->findChild<QLabel *>("lblMsg")->text();
            static_cast<QDialog *>(w)->accept();
        });
        QVERIFY(leitor->envia("00099999\r"));
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
        VERIFY_SCRIPT(script);
        QVERIFY2(aviso.contains("117"), qPrintable(aviso));
        for (int caixa : {90002, 90003, 90004})
            QCOMPARE(pesagensDaCaixa(caixa), 1);
        QCOMPARE(e->etiquetasDescartadas(), 0);
    }

    // A byte of noise, silence, then a label: the label is read as sent.
    void fragmentoAntigoDescartado()
    {
        Estacao e(7001);
        DialogScript script; // no refusal
        script.ignore(e.tela.get());
        QVERIFY(leitor->envia("7"));
        QTest::qWait(500);
        QVERIFY(leitor->envia("00012005\r"));
        QTRY_COMPARE(pesagensDaCaixa(90005), 1);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->DataPacketLeitor->droppedCharacters(), 1);
    }

    // Control bytes of a label are written into the log as escapes.
    void rotuloNoRegistro()
    {
        QCOMPARE(StationLog::printable(QString::fromLatin1("001\0\x1b[2J", 8)), QStringLiteral("001\\x00\\x1b[2J"));
        QCOMPARE(StationLog::printable(QString(50, QLatin1Char('9')), 5), QStringLiteral("99999... (50 characters)"));
    }
};

QTEST_MAIN(TestLeitorFila)
#include "test_leitor_fila.moc"
