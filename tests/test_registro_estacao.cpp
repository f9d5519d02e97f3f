// The station's log as the plant's IT people read it: the file under the
// state folder after a recorded weighing, a refused one, a scale that drops
// and comes back and a database session that is lost and opened again; no
// password or connection secret in it; the file rotates.

#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include "entry/StationLog.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/NumEdit.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

QTemporaryDir &pasta()
{
    static QTemporaryDir d;
    return d;
}

QString registro()
{
    QFile f(StationLog::filePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestRegistroEstacao : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        QVERIFY(pasta().isValid());
        qputenv("ZORVA_LOG_DIR", QFile::encodeName(pasta().path()));
        qputenv("ClientName", "DEMO");
        TestBench::synchronise(); // the module starts its log
        QCOMPARE(StationLog::filePath(), pasta().filePath("estacao.log"));
        QVERIFY(QFile::exists(StationLog::filePath()));
        QCOMPARE(QFile::permissions(StationLog::filePath()) & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
        exec("update zorva_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 5001");
    }

    // A weighing recorded, one refused and a scale that drops and comes back,
    // each with its order, product, weight or scale.
    void confirmacaoRecusaEQuedaDaBalanca()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        e->LimiteSilencioBalancaMs = 300;
        QVERIFY(balanca.conectada());
        produto(e, "101");
        QVERIFY(e->Pesando);
        balanca.envia(quadro(0.0, false));
        QTRY_VERIFY(e->Nova_Pesagem);
        balanca.envia(quadro(96.4));
        QTRY_VERIFY(e->B_Confirma->isEnabled());
        const int antes = pesagens(7001);
        tecla(e, Qt::Key_F5);
        QTRY_COMPARE(pesagens(7001), antes + 1);
        QVERIFY(registro().contains(
            QStringLiteral("info zorva.confirmation: weighing recorded: order 7001, product 101, 1 piece(s) of 93.100 kg")));

        // The scale goes silent: dropped, then back.
        QTRY_VERIFY(e->BalancaSemResposta);
        QTRY_VERIFY(registro().contains(QStringLiteral("warning zorva.devices: scale \"BALANÇA DE TESTE\" (127.0.0.1:%1) "
                                                       "not answering for 300 ms")
                                            .arg(balanca.porta())));
        // F5 meanwhile is refused, and the refusal says what was refused.
        DialogScript script;
        respondeMensagem(script, "A balança não está respondendo!");
        tecla(e, Qt::Key_F5);
        VERIFY_SCRIPT(script);
        QVERIFY2(registro().contains(QRegularExpression(QStringLiteral(
                     "info zorva.confirmation: weighing refused: order 7001, product 101, weight -?[0-9]+\\.[0-9]{3} kg: "
                     "A balança não está respondendo!"))),
                 qPrintable(registro().right(1500)));
        for (int i = 0; i < 50 && e->BalancaSemResposta; ++i) {
            balanca.envia(quadro(0.0, false));
            QTest::qWait(100);
        }
        QVERIFY(!e->BalancaSemResposta);
        QVERIFY(registro().contains(QStringLiteral("info zorva.devices: scale \"BALANÇA DE TESTE\" (127.0.0.1:%1) answers again")
                                        .arg(balanca.porta())));
        QVERIFY(registro().contains(QStringLiteral("info zorva.devices: connecting to the network scale 127.0.0.1:%1")
                                        .arg(balanca.porta())));
        // Frames are detail for those who ask for it.
        QVERIFY(!registro().contains(QStringLiteral("scale frame:")));
    }

    // A weighing reversed with F10 says which weighing went, and the screen
    // no longer shows its number as recorded.
    void estorno()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        Estacao e(7001);
        produto(e, "101");
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        const QString id = TestBench::hostScalar("select max(id_pesagem_desossa) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")
                               .toString();
        QVERIFY(e->lblNumeroGravado->isVisible());
        DialogScript script;
        script.ignore(e.tela.get());
        script.expectMessage("Deseja estornar a ultima pesagem?", "Yes");
        tecla(e, Qt::Key_F10);
        VERIFY_SCRIPT(script);
        // The number shown as recorded went with it.
        QVERIFY(!e->lblNumeroGravado->isVisible());
        QVERIFY2(registro().contains(QStringLiteral("info zorva.confirmation: weighing reversed: order 7001, weighing id %1, "
                                                    "box -, 1 row(s) removed")
                                         .arg(id)),
                 qPrintable(registro().right(1500)));
    }

    // A label printed after a weighing, with its layout and port, and a port
    // the station cannot open.
    void etiquetasEImpressao()
    {
        QTemporaryDir impressoras;
        const QString porta = impressoras.filePath("impressora");
        const QString semPasta = impressoras.filePath("nao-existe/impressora");
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'M'");
        Estacao e(7001);
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(porta);
        produto(e, "101");
        e->Edit2->setValue(61.5);
        e->nEdtQtdManual->setValue(1);
        e->nEdtQtdManualExit();
        QVERIFY(QFileInfo(porta).size() > 0);
        QVERIFY2(registro().contains(QRegularExpression(QStringLiteral(
                     "info zorva.labels: label of layout [0-9]+ printed to %1 \\([0-9]+ line\\(s\\)\\)")
                                                            .arg(QRegularExpression::escape(porta)))),
                 qPrintable(registro().right(1500)));
        e->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(semPasta);
        const int antes = pesagens(7001);
        DialogScript script;
        script.expectMessage(QStringLiteral("Problemas ao abrir a porta %1 da impressora").arg(semPasta));
        e->Edit2->setValue(61.5);
        e->nEdtQtdManualExit();
        VERIFY_SCRIPT(script);
        QCOMPARE(pesagens(7001), antes);
        // The port is opened before the weighing is written: none is recorded, and the log says why.
        QVERIFY2(registro().contains(QStringLiteral("warning zorva.confirmation: weighing not recorded: order 7001, product 101: "
                                                    "Problemas ao abrir a porta %1 da impressora")
                                         .arg(semPasta)),
                 qPrintable(registro().right(1500)));
        exec("update zorva_pec.destino_abate set imprime_etiqueta = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
    }

    // The module's session ended by the server: lost and opened again.
    void sessaoPerdidaEReaberta()
    {
        const QString pid = TestBench::hostScalar("select pg_backend_pid()").toString();
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("outra"));
            outra.setConnectOptions(TestBench::conninfo());
            QVERIFY(outra.open());
            QSqlQuery q(outra);
            QVERIFY(q.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid)));
            outra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outra"));
        QTest::qWait(200);
        // The first statement finds the session gone; the next one opens it again.
        try {
            Query::scalar(QStringLiteral("select 1"));
        } catch (const std::exception &) {
        }
        QCOMPARE(Query::scalar(QStringLiteral("select 1")).toInt(), 1);
        const QString texto = registro();
        QVERIFY2(texto.contains(QStringLiteral("warning zorva.database: database session")) && texto.contains("lost"),
                 qPrintable(texto.right(2000)));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("info zorva.database: database session \"[^\"]*\" open again"))));
    }

    // No password or connection secret reaches the file (nor standard error).
    void semSegredos()
    {
        qCWarning(lcDatabase) << "cannot connect with host=db1 dbname=zorva user=op password=S3nha-Secreta";
        qCWarning(lcDatabase) << "cannot connect with host=db1 password='S3nha com espaço' dbname=zorva";
        qCWarning(lcDatabase) << "cannot connect to postgresql://op:S3nha-Na-URI@db1/zorva?sslmode=require";
        qCWarning(lcDatabase) << "cannot connect to postgresql://db1/zorva?user=op&password=S3nha-Parametro";
        const QString texto = registro();
        for (const char *segredo : {"S3nha-Secreta", "S3nha com", "S3nha-Na-URI", "S3nha-Parametro"})
            QVERIFY2(!texto.contains(QLatin1String(segredo)), segredo);
        QVERIFY(texto.contains(QStringLiteral("user=op password=***")));
        QVERIFY(texto.contains(QStringLiteral("postgresql://op:***@db1/zorva")));
        QCOMPARE(StationLog::masked("password=''"), QStringLiteral("password=***"));
        QCOMPARE(StationLog::masked("nothing secret here"), QStringLiteral("nothing secret here"));
    }

    // Past its size the file moves to .1, .1 to .2, and the oldest goes.
    void rotacao()
    {
        StationLog::setRotation(4096, 2);
        for (int i = 0; i < 200; ++i)
            qCInfo(lcPrinting) << "job" << i << QString(40, QLatin1Char('x'));
        const QString arquivo = StationLog::filePath();
        QVERIFY(QFileInfo(arquivo).size() <= 4096);
        QVERIFY(QFile::exists(arquivo + ".1"));
        QVERIFY(QFile::exists(arquivo + ".2"));
        QVERIFY(!QFile::exists(arquivo + ".3"));
        QVERIFY(registro().contains(QStringLiteral("job 199")));
        // The file opened anew after a rotation is its owner's only, as the first one was.
        const QFileDevice::Permissions soDoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        for (const QString &f : {arquivo, arquivo + ".1", arquivo + ".2"})
            QCOMPARE(QFile::permissions(f) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), soDoDono);
        StationLog::setRotation(2 * 1024 * 1024, 5);
    }

    // A refused label leaves the screen with one product: the field and its
    // description go back to the product chosen before the label (a
    // hindquarter, 102, read on an order of forequarters, 101), and the next
    // F5's refusal names that product.
    void produtoDaEtiquetaRecusada()
    {
        plantaDeLeitura();
        Estacao e(7001);
        for (const QString &antes : {QString(), QStringLiteral("101")}) {
            e->Edit3->setText(antes);
            e->Edit3Exit();
            const QString descricao = e->Label13->text();
            QCOMPARE(descricao.isEmpty(), antes.isEmpty());
            DialogScript script;
            script.ignore(e.tela.get());
            respondeMensagem(script, "O Produto 102 não está cadastrado como Matéria-Prima na OP 5001!");
            e->Edit6->setText("00012007");
            e->Edit6Exit();
            VERIFY_SCRIPT(script);
            QCOMPARE(e->Edit3->text(), antes);
            QCOMPARE(e->Label13->text(), descricao);
            DialogScript f5;
            f5.ignore(e.tela.get());
            QString mostrado;
            respondeMensagem(f5, QString(), &mostrado);
            const qsizetype registrado = registro().size();
            e->B_Confirma->setEnabled(true);
            tecla(e, Qt::Key_F5);
            VERIFY_SCRIPT(f5);
            const QString novo = registro().mid(registrado);
            QVERIFY2(!mostrado.contains(QStringLiteral("102")) && !novo.contains(QStringLiteral("product 102")),
                     qPrintable(mostrado + QLatin1Char('\n') + novo));
            if (!antes.isEmpty())
                QVERIFY2(novo.contains(QStringLiteral("weighing refused: order 7001, product 101,")), qPrintable(novo));
        }
    }
};

QTEST_MAIN(TestRegistroEstacao)
#include "test_registro_estacao.moc"
