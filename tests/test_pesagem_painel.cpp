// The weighing screen's weight panel as read from across the room: the
// scale's state in words through every state a network scale goes through,
// in Portuguese and English; the digits growing with the screen; a disabled
// F1 that looks disabled. With ZORVA_SCREENSHOTS set, the screen is saved in
// each state there (panel_<state>_<pt|en>.png).

#include "test_pesagem_comum.h"

#include "entry/U_Datamodule_Library.h"
#include "station/ControlesPesagem.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSerialPort>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

QString situacao(const Estacao &e)
{
    return e->lblSituacaoBalanca->property("situacao").toString();
}

// Whether an image has pixels of a colour close to cor.
bool temCor(const QImage &imagem, const QColor &cor)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (qAbs(c.red() - cor.red()) < 30 && qAbs(c.green() - cor.green()) < 30 && qAbs(c.blue() - cor.blue()) < 30)
                return true;
        }
    return false;
}

} // namespace

class TestPesagemPainel : public QObject
{
    Q_OBJECT

    void foto(const Estacao &e, const QString &idioma)
    {
        const QString pasta = qEnvironmentVariable("ZORVA_SCREENSHOTS");
        if (pasta.isEmpty())
            return;
        QDir().mkpath(pasta);
        QTest::qWait(50);
        QVERIFY(e.tela->grab().save(QDir(pasta).filePath(QStringLiteral("panel_%1_%2.png").arg(situacao(e), idioma))));
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        plantaDaBalanca(0);
    }
    void cleanup() { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); }

    void estadosDaBalanca_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("sufixo");
        QTest::addColumn<QStringList>("palavras"); // off, waiting, moving, settled, below, above, not answering
        QTest::newRow("pt") << 1 << "pt"
                            << QStringList{"BALANÇA DESLIGADA", "AGUARDANDO PESO", "EM MOVIMENTO", "PESO ESTÁVEL",
                                           "ABAIXO DO MÍNIMO", "ACIMA DO MÁXIMO", "BALANÇA NÃO RESPONDE"};
        QTest::newRow("en") << 3 << "en"
                            << QStringList{"SCALE OFF", "WAITING FOR WEIGHT", "MOVING", "WEIGHT SETTLED",
                                           "BELOW MINIMUM", "ABOVE MAXIMUM", "SCALE NOT ANSWERING"};
    }
    // Product 101 weighs 95 kg on average: pieces from 47.50 to 237.50 kg
    // net; the trolley's tare is 3.3 kg.
    void estadosDaBalanca()
    {
        QFETCH(int, idioma);
        QFETCH(QString, sufixo);
        QFETCH(QStringList, palavras);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        e->showNormal();
        e->resize(1280, 900);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
        e->LimiteSilencioBalancaMs = 400;
        QVERIFY(balanca.conectada());

        // The net digits' colour says what the words say: red outside the
        // limits, never the green of a weight to record.
        const QHash<QString, QString> corDoLiquido{
            {"movimento", "#ffe000"}, {"estavel", "#00d000"}, {"abaixo", "#ff3030"}, {"acima", "#ff3030"}};
        const auto confere = [&](const char *chave, int palavra) {
            QTRY_COMPARE(situacao(e), QString::fromLatin1(chave));
            QTRY_COMPARE(e->lblSituacaoBalanca->text(), palavras.at(palavra)); // a language switch is an event
            QVERIFY(e->lblSituacaoBalanca->isVisible());
            if (corDoLiquido.contains(chave))
                QCOMPARE(e->Label22->property("cor").toString(), corDoLiquido.value(chave));
            foto(e, sufixo);
        };
        confere("desligada", 0); // F1 not opened yet
        if (QTest::currentTestFailed())
            return;
        produto(e, "101");       // the product opens the weighing
        QVERIFY(e->Pesando);
        confere("aguardando", 1);
        if (QTest::currentTestFailed())
            return;
        balanca.envia(quadro(0.0, false));
        QTest::qWait(100);
        confere("aguardando", 1); // an empty scale waits for its load
        if (QTest::currentTestFailed())
            return;
        balanca.envia(quadro(96.4, false));
        confere("movimento", 2);
        if (QTest::currentTestFailed())
            return;
        balanca.envia(quadro(96.4));
        confere("estavel", 3);
        if (QTest::currentTestFailed())
            return;
        balanca.envia(quadro(20.0));
        confere("abaixo", 4);
        if (QTest::currentTestFailed())
            return;
        balanca.envia(quadro(300.0));
        confere("acima", 5);
        if (QTest::currentTestFailed())
            return;
        // Silent: not answering, until frames come again.
        confere("sem_resposta", 6);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 50 && e->BalancaSemResposta; ++i) {
            balanca.envia(quadro(96.4));
            QTest::qWait(100);
        }
        confere("estavel", 3);
        if (QTest::currentTestFailed())
            return;
        tecla(e, Qt::Key_F1); // closed
        confere("desligada", 0);
        if (QTest::currentTestFailed())
            return;
    }

    // The digits grow with the screen the station is shown on.
    void digitosCrescemComATela()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        e->showNormal();
        e->resize(1000, 800); // about the smallest the screen takes
        QTRY_VERIFY(qAbs(e->height() - 800) < 10);
        const int bruto = QFontInfo(e->Label8->font()).pixelSize();
        const int liquido = QFontInfo(e->Label22->font()).pixelSize();
        QVERIFY(liquido > bruto);
        e->resize(1800, 1600);
        QTRY_COMPARE(e->height(), 1600);
        QVERIFY2(QFontInfo(e->Label8->font()).pixelSize() >= bruto * 3 / 2, qPrintable(QString::number(bruto)));
        QVERIFY(QFontInfo(e->Label22->font()).pixelSize() >= liquido * 3 / 2);
        QVERIFY(QFontInfo(e->lblSituacaoBalanca->font()).pixelSize() > 16);
    }

    // A disabled F1 is drawn grey, not in the bold green or red of its
    // working states.
    void f1DesabilitadoPareceDesabilitado()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QToolButton *f1 = e->SpeedButton10;
        f1->setEnabled(true);
        QVERIFY(temCor(f1->grab().toImage(), QColor(0x00, 0x80, 0x00))); // "F1-Abrir" in green
        f1->setEnabled(false);
        const QImage desabilitado = f1->grab().toImage();
        QVERIFY(!temCor(desabilitado, QColor(0x00, 0x80, 0x00)));
        QVERIFY(!temCor(desabilitado, QColor(0xC0, 0x00, 0x00)));
        QVERIFY(temCor(desabilitado, QColor(0xA0, 0xA0, 0xA0)));
    }

    // The reader's port dialog shows a long port path whole.
    void portaDoLeitorMostraOCaminhoInteiro()
    {
        QSerialPort porta;
        porta.setPortName(QStringLiteral("/srv/estacoes/desossa-linha-2/dispositivos/leitor-codigo-barras"));
        DialogScript script;
        script.expectWindow("F_ConfiguraPortaSerial", [&](QWidget *w) {
            auto *campo = w->findChild<QComboBox *>("cbPorta");
            QVERIFY(campo);
            QCOMPARE(campo->currentText(), porta.portName());
            QVERIFY2(campo->width() >= campo->fontMetrics().horizontalAdvance(porta.portName()),
                     qPrintable(QString::number(campo->width())));
            static_cast<QDialog *>(w)->reject();
        });
        QVERIFY(!ConfiguraPortaSerial(&porta));
        VERIFY_SCRIPT(script);
    }
};

QTEST_MAIN(TestPesagemPainel)
#include "test_pesagem_painel.moc"
