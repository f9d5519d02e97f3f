// Weights on the weighing screen from real scale connections: a scale on a
// pseudo-terminal, a network scale on a local TCP server, the device
// simulator; the fixed per-model decoders; the scale list; automatic, Prix
// and manual weighing; tares; numbering of weighings.

#include "Simulador.h"
#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include <QElapsedTimer>

#include "entry/U_Datamodule_Library.h"
#include "station/ControlesPesagem.h"
#include "station/RegistrosPesagem.h"
#include "devices/PacketSplitter.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <optional>

using namespace PesagemTeste;

namespace {

QString cor(const QLabel *l)
{
    return l->property("cor").toString();
}

} // namespace

namespace {
// The process's resident memory, in kB.
qint64 memoriaKb()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong();
    return 0LL;
}
} // namespace

class TestPesagemBalanca : public QObject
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
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
        semEtiquetas();
        exec("update zorva_pcp.parametro_balanca set balanca = 'TOLEDO', inicio_string = 2, fim_string = 13, "
             "numero_decimais = 3, posicoes_estab = 2, posicoes_peso = 3, tamanho_string = 6, caracter_estab = 'E' "
             "where id_parametro_balanca = 1");
    }

    // A new load settling on a serial scale offers its net weight.
    void pesoEstavelNovoArmaConfirma()
    {
        Pty balanca;
        umaBalanca("S", balanca.path);
        Estacao e(7001);
        QVERIFY(qobject_cast<QSerialPort *>(e->ComPortBalanca)->isOpen());
        QVERIFY(!e->CheckBox1->isVisible()); // no automatic weighing for this operator
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F1);
        QVERIFY(e->Pesando);

        // Something left on the scale when the weighing opened is not new.
        balanca.envia(quadro(50.0));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("50.000"));
        QVERIFY(!e->B_Confirma->isEnabled());

        // The scale is emptied (in motion), then a quarter goes on and settles.
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(96.4, false));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("96.400"));
        QCOMPARE(cor(e->Label22), QStringLiteral("#ffe000")); // in motion: yellow
        QVERIFY(!e->B_Confirma->isEnabled());
        balanca.envia(quadro(96.4));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(e->Label22->text(), QStringLiteral("93.100")); // less the trolley's 3.3
        QCOMPARE(cor(e->Label22), QStringLiteral("#00d000"));
        QCOMPARE(e->Edit2->Value(), 93.1);
        QCOMPARE(e->Peso_Gravar, 93.1);
        QCOMPARE(pesagens(7001), antes); // the operator confirms with F5

        // Closed, the scale's data is not shown.
        tecla(e, Qt::Key_F1);
        balanca.envia(quadro(120.0));
        QTest::qWait(150);
        QCOMPARE(e->Label8->text(), QStringLiteral("0.000"));
    }

    // On the scale form the weight to record is the scale's: typing or
    // pasting into the field changes nothing.
    void pesoDaBalancaNaoSeDigita()
    {
        Pty balanca;
        umaBalanca("S", balanca.path);
        Estacao e(7001);
        tecla(e, Qt::Key_F1);
        e->Nova_Pesagem = true;
        balanca.envia(quadro(96.4));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(e->Edit2->Value(), 93.1);
        QVERIFY(e->Edit2->isReadOnly());
        e->Edit2->setFocus();
        QTRY_VERIFY(e->Edit2->hasFocus());
        QTest::keyClicks(e->Edit2, "99");
        QTest::keyClick(e->Edit2, Qt::Key_Minus);
        QApplication::clipboard()->setText("50");
        QTest::keyClick(e->Edit2, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e->Edit2, Qt::Key_Backspace);
        QCOMPARE(e->Edit2->Value(), 93.1);
        QCOMPARE(e->Peso_Gravar, 93.1);
    }

    // Automatic weighing records a new settled load once; the scale must be
    // emptied before the next one is taken.
    void pesagemAutomaticaNaBalancaDeRede()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        permissoes(1, 1, 1, 1);
        Estacao e(7001);
        QVERIFY(balanca.conectada());
        QVERIFY(e->CheckBox1->isVisible());
        QVERIFY(e->CheckBox1->isChecked());
        produto(e, "101"); // the product accepted opens the weighing
        QVERIFY(e->Pesando);
        const int antes = pesagens(7001);
        balanca.envia(quadro(0.2, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(101.25));
        QTRY_COMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select peso from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by numero desc limit 1").toDouble(),
                 97.95);
        QVERIFY(e->Label28->isVisible()); // "Peso Confirmado!"
        // The same load, still on the scale, is not taken again.
        balanca.envia(quadro(101.25));
        balanca.envia(quadro(101.25));
        QTest::qWait(200);
        QCOMPARE(pesagens(7001), antes + 1);
        // The scale is emptied and the next quarter settles: the scale works on.
        balanca.envia(quadro(0.0, false));
        balanca.envia(quadro(88.0));
        QTRY_COMPARE(pesagens(7001), antes + 2);
        QCOMPARE(TestBench::hostScalar("select peso from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by numero desc limit 1").toDouble(),
                 84.7);
        QCOMPARE(e->Edit1->text(), QString::number(antes + 3));
    }

    // A Prix scale weighs by itself: F5 writes its read command to the scale
    // port, and the weighing it sends back is recorded at once.
    void balancaPrix()
    {
        Pty balanca;
        umaBalanca("S", balanca.path, QVariant(), QVariant(), 1);
        exec("update zorva_pcp.parametro_balanca_item set comando_leitura_balanca = 5 where id_parametro_balanca_item = 11");
        permissoes(1, 1, 1, 1);
        Estacao e(7001);
        e->EsperaPrixMs = 100;
        QVERIFY(!e->CheckBox1->isVisible());
        QVERIFY(!e->CheckBox1->isChecked());
        QVERIFY(e->lblAguardandoPesagem->isVisible());
        produto(e, "101"); // the product accepted opens the weighing
        QVERIFY(e->Pesando);
        const int antes = pesagens(7001);
        QVERIFY(e->B_Confirma->isEnabled());
        tecla(e, Qt::Key_F5);
        QCOMPARE(pesagens(7001), antes); // only asked for
        QByteArray pedido;
        QTRY_VERIFY((pedido += balanca.recebe()).contains('\x05'));
        balanca.envia(quadro(95.5));
        QTRY_COMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select peso from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by numero desc limit 1").toDouble(),
                 92.2);
        // Packets that come while the scale is left alone record nothing.
        balanca.envia(quadro(95.5));
        QTest::qWait(50);
        QTRY_VERIFY(e->lblAguardandoPesagem->isVisible());
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(pesagens(7001), antes + 1);
    }

    // A Prix weighing refused (its order concluded meanwhile) leaves no
    // weight behind: packets after it that are no weighing (too long, a
    // letter, no frame at all) confirm and record nothing, and the next
    // weighing records its own weight.
    void balancaPrixSemPesoAntigo()
    {
        Pty balanca;
        umaBalanca("S", balanca.path, QVariant(), QVariant(), 1);
        exec("update zorva_pcp.parametro_balanca_item set comando_leitura_balanca = 5 where id_parametro_balanca_item = 11");
        permissoes(1, 1, 1, 1);
        Estacao e(7001);
        e->EsperaPrixMs = 100;
        produto(e, "101");
        const int antes = pesagens(7001);
        auto pede = [&] {
            tecla(e, Qt::Key_F5);
            QByteArray pedido;
            QTRY_VERIFY((pedido += balanca.recebe()).contains('\x05'));
        };
        pede();
        exec("update zorva_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 5001");
        {
            DialogScript script;
            respondeMensagem(script, "Ordem de Produção já conclúida");
            balanca.envia(quadro(95.5));
            QTRY_VERIFY(script.done());
        }
        exec("update zorva_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 5001");
        QCOMPARE(pesagens(7001), antes);
        QTRY_VERIFY(e->lblAguardandoPesagem->isVisible()); // the moment the scale is left alone is over
        QTRY_VERIFY(e->B_Confirma->isEnabled());

        DialogScript nada; // no message either
        for (const QByteArray &hostil : {QByteArray("\x02" "E0955001\r"), QByteArray("\x02" "E09A500\r")}) {
            const int descartados = e->QuadrosDescartados;
            balanca.envia(hostil);
            QTRY_COMPARE(e->QuadrosDescartados, descartados + 1);
            QCOMPARE(pesagens(7001), antes);
        }
        balanca.envia("\r");
        QTest::qWait(100);
        QCOMPARE(pesagens(7001), antes);
        QVERIFY2(nada.done(), qPrintable(nada.problems().join("; ")));

        pede();
        balanca.envia(quadro(80));
        QTRY_COMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select peso from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by numero desc limit 1").toDouble(),
                 76.7);
    }

    // Two serial scales and a network scale: three chooser rows, each serial
    // one bound to the connection at its INDICE.
    void listaDeBalancasDoTerminal()
    {
        Pty a, b;
        BalancaTcp rede;
        exec("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1");
        exec("insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
             "descricao_balanca, padrao, comunicacao, ip, ip_porta, porta) values "
             "(21, 1, 1, 'REDE', 1, 'I', '127.0.0.1', ?, null), (22, 1, 1, 'SERIAL A', 0, 'S', null, null, ?), "
             "(23, 1, 1, 'SERIAL B', 0, 'S', null, null, ?)",
             {rede.porta(), a.path, b.path});
        Estacao e(7001);
        QCOMPARE(e->cmbBalanca->count(), 3);
        QVERIFY(e->cmbBalanca->isEnabled());
        QCOMPARE(e->cmbBalanca->itemText(0), QStringLiteral("REDE")); // the default first
        const bool aPrimeiro = a.path < b.path;
        QHash<QString, int> indice;
        for (int r = 0; r < e->qryBalanca->RecordCount(); ++r)
            indice.insert(e->qryBalanca->value(r, "DESCRICAO_BALANCA").toString(), e->qryBalanca->value(r, "INDICE").toInt());
        QCOMPARE(indice.value("SERIAL A"), aPrimeiro ? 0 : 1);
        QCOMPARE(indice.value("SERIAL B"), aPrimeiro ? 1 : 0);
        QCOMPARE(indice.value("REDE"), 2); // network scales after the serial ports
        QVERIFY(e->FListaDeBalanca);
        QCOMPARE(e->FListaDeBalanca->size(), 3);
        QVERIFY(qobject_cast<QSerialPort *>(e->FListaDeBalanca->at(0)));
        QVERIFY(qobject_cast<QSerialPort *>(e->FListaDeBalanca->at(1)));
        QVERIFY(qobject_cast<QTcpSocket *>(e->FListaDeBalanca->at(2)));

        // Choosing serial B binds the connection at its position; F1 reads it.
        e->cmbBalanca->setCurrentIndex(e->cmbBalanca->findText("SERIAL B"));
        e->cmbBalancaClick();
        QCOMPARE(e->ComPortBalanca, e->FListaDeBalanca->at(indice.value("SERIAL B")));
        QCOMPARE(e->ComDataPacketBalanca->ComPort(), qobject_cast<QIODevice *>(e->ComPortBalanca));
        QCOMPARE(e->parametroPeriferico.PortaComunicacao, b.path);
        e->ConectaBalanca(e->parametroPeriferico, true);
        tecla(e, Qt::Key_F1);
        b.envia(quadro(12.5));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("12.500"));
    }

    // The scale works on through the screen's life: after another entry
    // form at show, after a recorded weighing and after another scale is
    // chosen, the open weighing (F1) shows live weights again.
    void balancaSegueFuncionando()
    {
        Pty a, b;
        BalancaTcp rede;
        exec("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1");
        exec("insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
             "descricao_balanca, padrao, comunicacao, ip, ip_porta, porta) values "
             "(21, 1, 1, 'SERIAL A', 1, 'S', null, null, ?), (22, 1, 1, 'SERIAL B', 0, 'S', null, null, ?), "
             "(23, 1, 1, 'REDE', 0, 'I', '127.0.0.1', ?, null)",
             {a.path, b.path, rede.porta()});
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M' where id_linha_producao = 1");
        Estacao e(7001);
        auto abre = [&] {
            for (int i = 0; i < 2 && !e->Pesando; ++i)
                tecla(e, Qt::Key_F1);
            QVERIFY(e->Pesando);
        };
        // Shown on the manual form: nothing opened the scale yet.
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaBalanca);
        e->cxRadioGroup1Click();
        produto(e, "101");
        abre();
        a.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        a.envia(quadro(99.0));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("99.000"));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F5);
        QCOMPARE(pesagens(7001), antes + 1);
        // After the recording the same port goes on.
        a.envia(quadro(0.0, false));
        a.envia(quadro(77.0));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("77.000"));

        for (const QString &outra : {QStringLiteral("SERIAL B"), QStringLiteral("REDE")}) {
            e->cmbBalanca->setCurrentIndex(e->cmbBalanca->findText(outra));
            e->cmbBalancaClick();
            abre();
            const double kg = outra == "REDE" ? 55.5 : 66.5;
            if (outra == "REDE") {
                QVERIFY(rede.conectada());
                rede.envia(quadro(kg));
            } else {
                b.envia(quadro(kg));
            }
            QTRY_COMPARE(e->Label8->text(), QString::number(kg, 'f', 3));
        }
    }

    // A network scale that drops, and one that stays connected but silent:
    // the panel says so at once, nothing is offered or recorded, and the
    // station reconnects by itself and goes on when frames come back.
    void balancaDeRedeCaiEVolta_data()
    {
        QTest::addColumn<bool>("cai");
        QTest::newRow("connection closed") << true;
        QTest::newRow("silent") << false;
    }
    void balancaDeRedeCaiEVolta()
    {
        QFETCH(bool, cai);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        e->LimiteSilencioBalancaMs = 300;
        QVERIFY(balanca.conectada());
        produto(e, "101");
        QVERIFY(e->Pesando);
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(99.0));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QPointer<QTcpSocket> antiga = balanca.cliente;
        if (cai)
            balanca.cliente->close();
        QTRY_VERIFY(e->lblEstadoBalanca->isVisible());
        QVERIFY(e->BalancaSemResposta);
        QVERIFY(!e->B_Confirma->isEnabled());
        QCOMPARE(e->Label8->text(), QStringLiteral("0.000"));
        // F5 on what the screen showed before is refused.
        const int antes = pesagens(7001);
        DialogScript script;
        respondeMensagem(script, "A balança não está respondendo!");
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagens(7001), antes);
        // The station connects again by itself (a new connection when the
        // old one was closed) and the weights come back.
        if (cai)
            QTRY_VERIFY_WITH_TIMEOUT(balanca.cliente && balanca.cliente != antiga, 10000);
        QTRY_VERIFY(balanca.cliente && balanca.cliente->state() == QAbstractSocket::ConnectedState);
        for (int i = 0; i < 50 && e->BalancaSemResposta; ++i) {
            balanca.envia(quadro(77.0));
            QTest::qWait(100);
        }
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("77.000"));
        QVERIFY(!e->lblEstadoBalanca->isVisible());
    }

    // A serial scale that goes silent is shown as such; its frames coming
    // back clear it.
    void balancaSerialEmSilencio()
    {
        Pty balanca;
        umaBalanca("S", balanca.path);
        Estacao e(7001);
        e->LimiteSilencioBalancaMs = 300;
        produto(e, "101");
        QVERIFY(e->Pesando);
        balanca.envia(quadro(50.0));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("50.000"));
        QTRY_VERIFY(e->lblEstadoBalanca->isVisible());
        for (int i = 0; i < 50 && e->BalancaSemResposta; ++i) {
            balanca.envia(quadro(60.0));
            QTest::qWait(100);
        }
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("60.000"));
        QVERIFY(!e->lblEstadoBalanca->isVisible());
        // Closed, the weighing is not watched.
        tecla(e, Qt::Key_F1);
        QVERIFY(!e->Pesando);
        QTest::qWait(500);
        QVERIFY(!e->lblEstadoBalanca->isVisible());
    }

    // A serial scale whose device goes away (the terminal's other side
    // closes, as when an adapter is unplugged) and comes back on the same
    // path: the panel says it is not answering, nothing is offered, F5 is
    // refused, the station tries again by itself without a word while the
    // device is away, and reads the scale again once it is back.
    void balancaSerialCaiEVolta()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("balanca"));
        auto dispositivo = std::make_unique<Pty>();
        QVERIFY(QFile::link(dispositivo->path, caminho));
        umaBalanca("S", caminho);
        Estacao e(7001);
        e->LimiteSilencioBalancaMs = 3000;
        produto(e, "101");
        QVERIFY(e->Pesando);
        dispositivo->envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        dispositivo->envia(quadro(99.0));
        QTRY_VERIFY(e->B_Confirma->isEnabled());

        // Told by the port itself when the system reports the hang-up to the
        // reading in time, else by the silence.
        dispositivo->fecha();
        QVERIFY(QFile::remove(caminho));
        QTRY_VERIFY_WITH_TIMEOUT(e->lblEstadoBalanca->isVisible(), 15000);
        QVERIFY(e->BalancaSemResposta);
        QCOMPARE(e->lblSituacaoBalanca->property("situacao").toString(), QStringLiteral("sem_resposta"));
        QVERIFY(!e->B_Confirma->isEnabled());
        QCOMPARE(e->Label8->text(), QStringLiteral("0.000"));
        const int antes = pesagens(7001);
        {
            DialogScript script;
            respondeMensagem(script, "A balança não está respondendo!");
            tecla(e, Qt::Key_F5);
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(pesagens(7001), antes);
        {
            // Away for a while: the attempts to open it again say nothing.
            DialogScript nada;
            QTest::qWait(1500);
            QVERIFY2(nada.done(), qPrintable(nada.problems().join("; ")));
        }
        QVERIFY(e->BalancaSemResposta);

        dispositivo = std::make_unique<Pty>();
        QVERIFY(QFile::link(dispositivo->path, caminho));
        for (int i = 0; i < 150 && e->BalancaSemResposta; ++i) {
            dispositivo->envia(quadro(77.0));
            QTest::qWait(100);
        }
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("77.000"));
        QVERIFY(!e->lblEstadoBalanca->isVisible());
        QCOMPARE(e->lblSituacaoBalanca->property("situacao").toString(), QStringLiteral("estavel"));
        QCOMPARE(pesagens(7001), antes);
    }

    // A flood of frames: the memory stays flat and the newest weight shows.
    void enxurradaDeQuadros()
    {
        QProcess escala;
        escala.setProgram("python3");
        escala.setArguments({"-c", "import socket,time\n"
                                   "s=socket.socket(); s.bind(('127.0.0.1',0)); s.listen(1)\n"
                                   "print(s.getsockname()[1], flush=True)\n"
                                   "c,_=s.accept()\n"
                                   "input()\n"
                                   "f=b'\\x02E030000\\r'*100000\n"
                                   "for i in range(40): c.sendall(f)\n"
                                   "while True:\n"
                                   "    c.sendall(b'\\x02E042000\\r')\n"
                                   "    time.sleep(0.1)\n"});
        escala.start();
        QVERIFY(escala.waitForReadyRead(5000));
        const int porta = escala.readLine().trimmed().toInt();
        umaBalanca("I", QVariant(), "127.0.0.1", porta);
        {
            Estacao e(7001);
            produto(e, "101");
            QVERIFY(e->Pesando);
            const qint64 antes = memoriaKb();
            escala.write("go\n"); // the flood (40 MB) starts on the open weighing
            QTRY_VERIFY2_WITH_TIMEOUT(e->Label8->text() == QStringLiteral("42.000"),
                                      qPrintable(e->Label8->text() + " discarded " + QString::number(e->QuadrosDescartados)), 30000);
            QVERIFY2(memoriaKb() - antes < 25 * 1024, qPrintable(QString::number(memoriaKb() - antes) + " kB more"));
        }
        escala.kill();
        escala.waitForFinished();
    }

    // A scale that sends valid frames as fast as the socket takes them, for
    // seconds on end: the memory stays bounded and, once it sends normally
    // again, its newest weight shows.
    void enxurradaContinua()
    {
        QProcess escala;
        escala.setProgram("python3");
        escala.setArguments({"-c", "import socket,time\n"
                                   "s=socket.socket(); s.bind(('127.0.0.1',0)); s.listen(1)\n"
                                   "print(s.getsockname()[1], flush=True)\n"
                                   "c,_=s.accept()\n"
                                   "input()\n"
                                   "f=b'\\x02E030000\\r'*10000\n"
                                   "fim=time.time()+4\n"
                                   "while time.time()<fim: c.sendall(f)\n"
                                   "while True:\n"
                                   "    c.sendall(b'\\x02E043000\\r')\n"
                                   "    time.sleep(0.1)\n"});
        escala.start();
        QVERIFY(escala.waitForReadyRead(5000));
        const int porta = escala.readLine().trimmed().toInt();
        umaBalanca("I", QVariant(), "127.0.0.1", porta);
        {
            Estacao e(7001);
            produto(e, "101");
            QVERIFY(e->Pesando);
            const qint64 antes = memoriaKb();
            qint64 pico = antes;
            escala.write("go\n");
            QElapsedTimer relogio;
            relogio.start();
            while (relogio.elapsed() < 3500) {
                QTest::qWait(100);
                pico = qMax(pico, memoriaKb());
            }
            QTRY_VERIFY2_WITH_TIMEOUT(e->Label8->text() == QStringLiteral("43.000"), qPrintable(e->Label8->text()), 30000);
            QVERIFY2(pico - antes < 40 * 1024, qPrintable(QString::number(pico - antes) + " kB more at the peak"));
        }
        escala.kill();
        escala.waitForFinished();
    }

    void semBalancasParametrizadas()
    {
        exec("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1");
        DialogScript script;
        script.expectMessage("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.");
        Estacao e(7001);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->cmbBalanca->count(), 0);
    }

    // The fixed decoders of the TOLEDO, LIDER and DIGITRON models: a weight
    // is offered after two settled readings of the same value.
    void decodificacaoFixa_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("fim");
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QByteArray>("estavel");
        QTest::addColumn<QByteArray>("instavel");
        QTest::addColumn<QString>("bruto");
        QTest::newRow("TOLEDO") << "TOLEDO" << 2 << 13 << 3 << QByteArray("\x02" "AEB096400\r") << QByteArray("\x02" "AOB096400\r")
                                << "96.400";
        // Two frames in one text: the last one counts.
        QTest::newRow("LIDER") << "LIDER" << 2 << 3 << 0 << QByteArray("\x02" "11,000E\x03\x02" "96,400E\x03")
                               << QByteArray("\x02" "96,400O\x03") << "96.400";
        // No start character in the text: it is read from its first character.
        QTest::newRow("DIGITRON") << "DIGITRON" << 2 << 13 << 3 << QByteArray("E 096400\r") << QByteArray("O 096400\r") << "96.400";
    }
    void decodificacaoFixa()
    {
        QFETCH(QString, modelo);
        QFETCH(int, inicio);
        QFETCH(int, fim);
        QFETCH(int, decimais);
        QFETCH(QByteArray, estavel);
        QFETCH(QByteArray, instavel);
        QFETCH(QString, bruto);
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        exec("update zorva_pcp.parametro_balanca_item set id_balanca = 3 where id_parametro_balanca_item = 11"); // routine 'F'
        exec("update zorva_pcp.parametro_balanca set balanca = ?, inicio_string = ?, fim_string = ?, numero_decimais = ?, "
             "posicoes_estab = 1, posicoes_peso = 3, tamanho_string = 6 where id_parametro_balanca = 1",
             {modelo, inicio, fim, decimais});
        Estacao e(7001);
        QVERIFY(e->parametroPeriferico.TipoRotinaBalanca != "G");
        tecla(e, Qt::Key_F1);
        e->Nova_Pesagem = true;
        // What the network scale sends reaches the decoder as it arrives.
        QVERIFY(semUso.conectada());
        semUso.cliente->write(instavel);
        QTRY_COMPARE(e->Label8->text(), bruto);
        e->LeituraFixa(QString::fromLatin1(instavel));
        QCOMPARE(e->Label8->text(), bruto);
        QCOMPARE(cor(e->Label22), QStringLiteral("#ffe000"));
        QCOMPARE(e->nPeso1, 1.0); // the settled-reading memory starts again
        e->LeituraFixa(QString::fromLatin1(estavel));
        QCOMPARE(cor(e->Label22), QStringLiteral("#00d000"));
        QVERIFY(!e->B_Confirma->isEnabled()); // one settled reading is not enough
        e->LeituraFixa(QString::fromLatin1(estavel));
        QVERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(e->Edit2->Value(), 93.1);
        QVERIFY(e->Linha.isEmpty());
        // A text without its framing characters is ignored.
        e->LeituraFixa(QStringLiteral("lixo"));
        QCOMPARE(e->Label8->text(), bruto);
    }

    // Frames that do not match the layout, each decoder with its own: after a
    // load in motion (25 kg) none is shown or offered (most are marked
    // settled), each is counted, and the next settled readings make the
    // weight as before. For the fixed decoders a frame in between also
    // breaks the pair of settled readings a weight needs.
    void quadrosHostisNaoSaoPesos_data()
    {
        QTest::addColumn<QString>("modelo"); // "G": the generic decoder on the demo layout
        QTest::addColumn<QByteArray>("hostil");
        const QByteArray stx("\x02"), etx("\x03");
        QTest::newRow("generic, one digit short") << "G" << stx + "E11843\r";
        QTest::newRow("generic, one digit") << "G" << stx + "E1\r";
        QTest::newRow("generic, long") << "G" << stx + "E0217001\r";
        QTest::newRow("generic, letter") << "G" << stx + "E02A700\r";
        QTest::newRow("generic, minus sign") << "G" << stx + "E-21700\r";
        QTest::newRow("generic, unknown stability") << "G" << stx + "X021700\r";
        QTest::newRow("generic, garbage after motion") << "G" << stx + "E2?.7!!\r";
        QTest::newRow("TOLEDO, short") << "TOLEDO" << stx + "AEB02170\r";
        QTest::newRow("TOLEDO, long") << "TOLEDO" << stx + "AEB0217000\r";
        QTest::newRow("TOLEDO, letter") << "TOLEDO" << stx + "AEB02A700\r";
        QTest::newRow("TOLEDO, unknown stability") << "TOLEDO" << stx + "AXB021700\r";
        QTest::newRow("LIDER, short") << "LIDER" << stx + "21,70E" + etx;
        QTest::newRow("LIDER, no stability character") << "LIDER" << stx + "21,700" + etx;
        QTest::newRow("LIDER, letter") << "LIDER" << stx + "21,7x0E" + etx;
        QTest::newRow("LIDER, unknown stability") << "LIDER" << stx + "21,700X" + etx;
        QTest::newRow("DIGITRON, short") << "DIGITRON" << QByteArray("E 21700\r");
        QTest::newRow("DIGITRON, long") << "DIGITRON" << QByteArray("E 0217001\r");
        QTest::newRow("DIGITRON, letter") << "DIGITRON" << QByteArray("E 02A700\r");
        QTest::newRow("DIGITRON, unknown stability") << "DIGITRON" << QByteArray("X 021700\r");
    }
    void quadrosHostisNaoSaoPesos()
    {
        QFETCH(QString, modelo);
        QFETCH(QByteArray, hostil);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        const bool fixo = modelo != "G";
        if (fixo) {
            exec("update zorva_pcp.parametro_balanca_item set id_balanca = 3 where id_parametro_balanca_item = 11");
            exec("update zorva_pcp.parametro_balanca set balanca = ?, inicio_string = 2, fim_string = ?, "
                 "numero_decimais = ?, posicoes_estab = 1, posicoes_peso = 3, tamanho_string = 6 "
                 "where id_parametro_balanca = 1",
                 {modelo, modelo == "LIDER" ? 3 : 13, modelo == "LIDER" ? 0 : 3});
        }
        // A valid frame of the model.
        auto valido = [&](double kg, bool estavel) -> QByteArray {
            const QByteArray e = estavel ? "E" : "O";
            const QByteArray digitos = QByteArray::number(qRound(kg * 1000)).rightJustified(6, '0');
            if (modelo == "TOLEDO")
                return "\x02" "A" + e + "B" + digitos + "\r";
            if (modelo == "LIDER")
                return "\x02" + QByteArray::number(kg, 'f', 3).replace('.', ',').rightJustified(6, ' ') + e + "\x03";
            if (modelo == "DIGITRON")
                return e + " " + digitos + "\r";
            return quadro(kg, estavel);
        };
        Estacao e(7001);
        QCOMPARE(e->parametroPeriferico.TipoRotinaBalanca == "G", !fixo);
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F1);
        QVERIFY(balanca.conectada());
        e->Nova_Pesagem = true;
        balanca.envia(valido(25.0, false));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("25.000"));
        const double editado = e->Edit2->Value();

        for (int i = 1; i <= 3; ++i) {
            balanca.envia(hostil);
            QTRY_COMPARE(e->QuadrosDescartados, i);
        }
        QCOMPARE(e->Label8->text(), QStringLiteral("25.000"));
        QCOMPARE(e->Label22->text(), QStringLiteral("21.700"));
        QCOMPARE(cor(e->Label22), QStringLiteral("#ffe000"));
        QVERIFY(!e->B_Confirma->isEnabled());
        QCOMPARE(e->Edit2->Value(), editado);
        QVERIFY(e->Nova_Pesagem);

        balanca.envia(valido(21.7, true));
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("21.700"));
        if (fixo) {
            QVERIFY(!e->B_Confirma->isEnabled()); // one settled reading
            balanca.envia(hostil);
            QTRY_COMPARE(e->QuadrosDescartados, 4);
            balanca.envia(valido(21.7, true));
            QTRY_COMPARE(e->nPeso1, 21.7);
            QTest::qWait(50);
            QVERIFY(!e->B_Confirma->isEnabled()); // the pair was broken
            balanca.envia(valido(21.7, true));
        }
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        QCOMPARE(e->Edit2->Value(), 18.4); // less the trolley's 3.3
        QCOMPARE(pesagens(7001), antes); // offered, not recorded: the operator confirms
    }

    // The device simulator's network scale shows live gross, tare and net;
    // the pictures of the screen in Portuguese and English are kept.
    void balancaDoSimulador()
    {
        Simulador sim;
        QVERIFY2(sim.inicia({"scale", "--tcp", "127.0.0.1:0", "--format", "generic", "--weight", "96.4", "--interval", "0.05"}),
                 qPrintable(sim.pronto));
        umaBalanca("I", QVariant(), "127.0.0.1", sim.valor("tcp").section(':', 1).toInt());
        Estacao e(7001);
        tecla(e, Qt::Key_F1);
        QTRY_COMPARE(e->Label8->text(), QStringLiteral("96.400"));
        QCOMPARE(e->Label19->text(), QStringLiteral("-3.300"));
        QCOMPARE(e->Label22->text(), QStringLiteral("93.100"));
        e.tela->resize(1280, 860);
        QDir().mkpath("screenshots");
        QVERIFY(e.tela->grab().save("screenshots/pesagem_pt.png"));
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
        QTRY_COMPARE(e->Label21->text(), QStringLiteral("Net"));
        QVERIFY(e.tela->grab().save("screenshots/pesagem_en.png"));
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    // ---- tares --------------------------------------------------------------------

    // A product weighed in an industrial container: trolley and hook-rack
    // tares are 0, the tare is the container plus its rods.
    void recipienteIndustrial()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        // Today's last weighing of the product on the line used container 2
        // with 6 rods. Newer weighings of another day, of another line or of
        // another product, and an older one of another order of the line,
        // suggest nothing.
        exec("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, "
             "data_movimento, id_recipiente_industrial, qtde_vara) values "
             "(880000, 98, 40, 7004, 4, localtimestamp(0), 1, 2), "
             "(880001, 99, 40, 7001, 4, localtimestamp(0), 2, 6), "
             "(880002, 100, 40, 7001, 4, localtimestamp(0) - interval '1 day', 1, 3), "
             "(880003, 101, 40, 7006, 4, localtimestamp(0), 1, 4), "
             "(880004, 102, 40, 7001, 1, localtimestamp(0), 1, 5)");
        Estacao e(7001);
        e->DBGrid1->setFocus(); // typing follows, not leaving the product field
        e->Edit3->setText("104");
        e->habilitaPaineisTara("104");
        QVERIFY(e->pnlRecipienteIndustrial->isVisible());
        QVERIFY(!e->pnlTaraGancheira->isVisible());
        QCOMPARE(e->NumEdit1->Value(), 0.0);
        QCOMPARE(e->edtTaraGancheira->Value(), 0.0);
        QCOMPARE(e->cmbRecipienteIndustrial->count(), 2);
        e->SugereRecipiente();
        QCOMPARE(e->cmbRecipienteIndustrial->currentData().toInt(), 2);
        QCOMPARE(e->edtVaras->Value(), 6.0);
        e->setTaraRecipiente();
        QCOMPARE(e->vTaraTotalRecipiente, 32.0 + 6 * 0.25);
        QCOMPARE(e->Label19->text(), QStringLiteral("-33.500"));
        // The operator takes the other container and 4 rods.
        e->cmbRecipienteIndustrial->setCurrentIndex(0);
        e->cmbRecipienteIndustrialCloseUp();
        e->edtVaras->setValue(4);
        e->edtVarasExit();
        QCOMPARE(e->Label19->text(), QStringLiteral("-19.500"));
        QVERIFY(e->lblTaraTotalRecipiente->text().contains("19.500"));
        // F9 goes to the container list.
        tecla(e, Qt::Key_F9);
        QCOMPARE(QApplication::focusWidget(), e->cmbRecipienteIndustrial);
        // In the reader entry form the container panel is not used.
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
        e->habilitaPaineisTara("104");
        QVERIFY(!e->pnlRecipienteIndustrial->isVisible());
        QCOMPARE(e->vtaraVara, 0.0);
        exec("delete from zorva_pec.pesagem_desossa where id_pesagem_desossa between 880000 and 880004");
    }

    // F8: the hook-rack box, its tare and the piece count.
    void gancheira()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        Estacao e(7002);
        // Without a product: the hook-rack tare is the (still 0) trolley tare of the product step.
        tecla(e, Qt::Key_F8);
        QVERIFY(e->cbGancheira->isChecked());
        QVERIFY(e->edtTaraGancheira->isVisible());
        QCOMPARE(e->edtTaraGancheira->Value(), 0.0);
        QVERIFY(e->SpinGancheira->isEnabled());
        QCOMPARE(e->SpinGancheira->maximum(), 5);
        e->SpinGancheira->setValue(4);
        tecla(e, Qt::Key_F8);
        QVERIFY(!e->cbGancheira->isChecked());
        QVERIFY(!e->edtTaraGancheira->isVisible());
        QCOMPARE(e->SpinGancheira->value(), 1);
        QVERIFY(!e->SpinGancheira->isEnabled());

        // The product fixes its own hook-rack and balance-beam tares.
        e->Edit3->setText("102");
        DialogScript script;
        script.expectMessage("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!");
        tecla(e, Qt::Key_F8);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->edtTaraGancheira->Value(), 2.5);
        QCOMPARE(e->edtTaraBalancim->Value(), 0.8);
        QCOMPARE(e->Label19->text(), QStringLiteral("-6.600")); // 3.3 + 2.5 + 0.8
    }

    void tarasFixadasNosParametros()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        exec("update zorva_pcp.parametros set tara_fixa_desossa = 1, tara_carretilha = 4.2, tara_gancheira = 1.5 "
             "where codigo_empresa = 1");
        std::optional<DialogScript> abertura(std::in_place); // the code's own presses of F8 say nothing
        Estacao e(7001);
        VERIFY_SCRIPT(*abertura);
        abertura.reset();
        QVERIFY(e->tara_fixa);
        QCOMPARE(e->NumEdit1->Value(), 4.2);
        QVERIFY(!e->NumEdit1->isEnabled());
        DialogScript script;
        script.expectMessage("A tara da Carretilha foi fixada nos parâmetros com o valor atual!");
        script.expectMessage("A tara da Gancheira foi fixada nos parâmetros com o valor atual!");
        tecla(e, Qt::Key_F9);
        tecla(e, Qt::Key_F8);
        VERIFY_SCRIPT(script);
        QCOMPARE(e->edtTaraGancheira->Value(), 1.5);
        QCOMPARE(e->Label19->text(), QStringLiteral("-5.700"));
        exec("update zorva_pcp.parametros set tara_fixa_desossa = 0 where codigo_empresa = 1");
    }

    void balancim()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        Estacao e(7002);
        {
            DialogScript script;
            respondeMensagem(script, "É Necessário informar o produto!");
            QTest::mouseClick(e->chkBalancim, Qt::LeftButton);
            VERIFY_SCRIPT(script);
            QVERIFY(!e->chkBalancim->isChecked());
            QVERIFY(!e->edtTaraBalancim->isVisible());
        }
        {
            e->DBGrid1->setFocus();
            e->Edit3->setText("101"); // typed, not accepted: no beam tare known
            DialogScript script;
            respondeMensagem(script, "Produto não possui tara balancim cadastrada!");
            QTest::mouseClick(e->chkBalancim, Qt::LeftButton);
            VERIFY_SCRIPT(script);
            QVERIFY(!e->chkBalancim->isChecked());
        }
        // The order's product, accepted, brings its beam tare.
        e->Edit3->setText("102");
        e->Edit3Exit();
        QCOMPARE(e->vTaraBalancim, 0.8);
        QCOMPARE(e->NumEdit1->Value(), 3.5);
        QTest::mouseClick(e->chkBalancim, Qt::LeftButton);
        QVERIFY(e->chkBalancim->isChecked());
        QVERIFY(e->edtTaraBalancim->isVisible());
        QCOMPARE(e->edtTaraBalancim->Value(), 0.8);
        QCOMPARE(e->Label19->text(), QStringLiteral("-4.300"));
    }

    void tarasNegativasRecusadas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("trolley") << "NumEdit1" << "Valor da tara carretilha não pode ser menor que zero!";
        QTest::newRow("hook rack") << "edtTaraGancheira" << "Valor da tara gancheira não pode ser menor que zero!";
    }
    void tarasNegativasRecusadas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        Estacao e(7001);
        tecla(e, Qt::Key_F8); // shows the hook-rack tare
        auto *edit = e.tela->findChild<TNumEdit *>(campo);
        edit->setValue(-1);
        e->v_erro = false;
        DialogScript script;
        respondeMensagem(script, mensagem);
        if (campo == "NumEdit1")
            e->NumEdit1Exit();
        else
            e->edtTaraGancheiraExit();
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(edit->Value(), -1.0); // the value stays for the operator to mend
    }

    // "Pesagem Manual" with the reader and scale form: the operator types
    // the weight; leaving the field records it.
    void pesagemManualComLeitorEBalanca()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'A' where id_linha_producao = 1");
        // Without label reading the cold-loss rule lets a weight go without a traceability label.
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1");
        Estacao e(7001);
        QVERIFY(e->ChkPesagemManual->isVisible());
        QTest::mouseClick(e->ChkPesagemManual, Qt::LeftButton);
        QVERIFY(!e->Edit2->isReadOnly());
        QVERIFY(e->B_Confirma->isEnabled());
        QVERIFY(!e->Panel9->isVisible());
        QVERIFY(!e->Pesando);
        produto(e, "101");
        // A traceability label as its reading leaves it (a text typed into
        // the label field and never read is no label).
        e->CodBarra = QStringLiteral("R0000000001");
        e->Edit6->setText(e->CodBarra);
        e->LeuEtiquetaRastreabilidade = true;
        const int antes = pesagens(7001);
        e->Edit2->setValue(50);
        e->Edit2Exit();
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select peso::text || forma_entrada from zorva_pec.pesagem_desossa "
                                       "where id_ordem_producao = 7001 order by numero desc limit 1").toString(),
                 QStringLiteral("50.000A"));
        exec("update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 0");
        QTest::mouseClick(e->ChkPesagemManual, Qt::LeftButton);
        QVERIFY(e->Edit2->isReadOnly());
        QVERIFY(!e->B_Confirma->isEnabled());
        QVERIFY(e->Panel9->isVisible());
        QVERIFY(e->Pesando);
    }

    // Leaving the quantity of a manual entry records the pieces.
    void quantidadeManual()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M' where id_linha_producao = 1");
        Estacao e(7001);
        QVERIFY(e->pnlQtdManual->isVisible());
        produto(e, "101");
        const int antes = pesagens(7001);
        e->Edit2->setValue(0);
        e->nEdtQtdManualExit();
        QCOMPARE(pesagens(7001), antes);
        e->Edit2->setValue(100);
        e->nEdtQtdManual->setValue(2);
        e->nEdtQtdManualExit();
        QCOMPARE(pesagens(7001), antes + 2);
    }

    // ---- numbering --------------------------------------------------------------------

    void numeracaoESituacaoDaOrdem()
    {
        BalancaTcp semUso;
        umaBalanca("I", QVariant(), "127.0.0.1", semUso.porta());
        exec("update zorva_pcp.ordem_producao set situacao = 'N' where id_ordem_producao = 7002");
        Estacao e(7002);
        QCOMPARE(e->numero_carcaca, 1.0); // the first weighing of the order
        e->Registros->GravaPesagem({{"ID_PESAGEM_DESOSSA", 880101}, {"NUMERO", 1}, {"PESO", 84.0},
                                    {"ID_ORDEM_PRODUCAO", 7002}, {"sequencial_produto", 2},
                                    {"DATA_MOVIMENTO", QDateTime::currentDateTime()}});
        e->AtualizaNumeroCarcaca();
        QCOMPARE(e->Edit1->text(), QStringLiteral("2"));
        // Nothing left to produce for an unknown product: the situation is left alone.
        e->Edit3->setText("999");
        e->TestaNumeracaoPecas();
        QCOMPARE(TestBench::hostScalar("select situacao from zorva_pcp.ordem_producao where id_ordem_producao = 7002").toString(),
                 QStringLiteral("N"));
        QVERIFY(!e->AtualizouOrdem);
        e->Edit3->setText("102");
        e->TestaNumeracaoPecas();
        QCOMPARE(TestBench::hostScalar("select situacao from zorva_pcp.ordem_producao where id_ordem_producao = 7002").toString(),
                 QStringLiteral("P"));
        QVERIFY(e->AtualizouOrdem);
        // Only once per screen.
        exec("update zorva_pcp.ordem_producao set situacao = 'N' where id_ordem_producao = 7002");
        e->TestaNumeracaoPecas();
        QCOMPARE(TestBench::hostScalar("select situacao from zorva_pcp.ordem_producao where id_ordem_producao = 7002").toString(),
                 QStringLiteral("N"));
    }
};

QTEST_MAIN(TestPesagemBalanca)
#include "test_pesagem_balanca.moc"
