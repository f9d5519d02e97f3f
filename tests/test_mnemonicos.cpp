// Every Alt+letter of a screen names one control, in every language: a
// letter shared by two controls does nothing or reaches the wrong one (a
// disabled button's letter falls through to the other). Each station screen
// is walked in Portuguese, Spanish and English.

#include "test_pesagem_comum.h"

#include "entry/U_Datamodule_Library.h"
#include "station/tasks/U_ControleParadaProducao.h"
#include "station/tasks/U_PesagemDesossaDetalheEstorno.h"
#include "station/tasks/U_PesagemDesossaRetorno.h"
#include "station/tasks/U_PesagemDesossaRetornoEstorno.h"
#include "ui/framework/U_Mensagem.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QComboBox>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace PesagemTeste;

namespace {

// The mnemonic letters a window's controls take (those it shows), each with
// the controls that take it; a letter with more than one is a clash.
QStringList conflitos(QWidget *janela)
{
    QMap<QString, QStringList> donos;
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (w->window() != janela || !w->isVisibleTo(janela))
            continue;
        QString texto;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texto = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            texto = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texto = g->title();
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        if (!tecla.isEmpty())
            donos[tecla.toString(QKeySequence::PortableText)] << QStringLiteral("%1 \"%2\"").arg(w->objectName(), texto);
    }
    QStringList r;
    for (auto it = donos.cbegin(); it != donos.cend(); ++it)
        if (it.value().size() > 1)
            r << QStringLiteral("%1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return r;
}

} // namespace

class TestMnemonicos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        plantaDaBalanca(1);
    }
    void cleanup() { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); }

    void semConflitos_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("pt") << 1;
        QTest::newRow("es") << 2;
        QTest::newRow("en") << 3;
    }
    void semConflitos()
    {
        QFETCH(int, idioma);
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        TF_PesagemDesossaRetorno retorno(e.tela.get());
        TF_PesagemDesossaDetalheEstorno estorno(e.tela.get());
        TF_PesagemDesossaRetornoEstorno estornoRetorno(&retorno);
        TF_ControleParadaProducao parada;
        TF_Mensagem mensagem;
        for (QPushButton *b : {mensagem.SpeedButton1, mensagem.SpeedButton2, mensagem.SpeedButton3})
            b->show();
        TF_MensagemPadrao padrao;
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        QStringList achados;
        const QList<QWidget *> telas{e.lista.get(), &retorno, &estorno, &estornoRetorno, &parada, &mensagem, &padrao};
        for (QWidget *tela : telas)
            for (const QString &c : conflitos(tela))
                achados << QStringLiteral("%1: %2").arg(tela->objectName(), c);
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
        // The weighing screen's function-key captions still share letters
        // with its other buttons (their F-keys work; the letters do not).
        const QStringList pesagem = conflitos(e.tela.get());
        if (idioma == 1) // Alt+R is "Retornar Matéria-Prima" alone
            QVERIFY2(!pesagem.join(QLatin1Char('\n')).contains(QLatin1String("Alt+R:")), qPrintable(pesagem.join(QLatin1Char('\n'))));
        QEXPECT_FAIL("", "the weighing screen's captions still share mnemonic letters", Continue);
        QVERIFY2(pesagem.isEmpty(), qPrintable(pesagem.join(QLatin1Char('\n'))));
    }

    // A letter no enabled control takes (here the disabled "Imprime") does
    // not reach the focused line combo as a search that switches the line.
    void letraSemDonoNaoMudaALinha()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        TF_PesagemDesossa *lista = e.lista.get();
        e.tela->hide();
        lista->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lista));
        lista->b_imprime->setEnabled(false);
        QComboBox *linha = lista->DBLookupComboBox2;
        QVERIFY(linha->count() > 1);
        linha->setFocus();
        QTRY_VERIFY(linha->hasFocus());
        const int antes = linha->currentIndex();
        for (const Qt::Key k : {Qt::Key_I, Qt::Key_L, Qt::Key_Z}) {
            QTest::keyClick(linha, k, Qt::AltModifier);
            QCOMPARE(linha->currentIndex(), antes);
        }
    }
};

QTEST_MAIN(TestMnemonicos)
#include "test_mnemonicos.moc"
