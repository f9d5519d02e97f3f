// The station's message screens with their error sound, and pictures of the
// message and error screens in the three languages with every text fitting.
// The pictures are saved under screenshots/ beside this program.

#include "TestBench.h"
#include "entry/U_Datamodule_Library.h"
#include "ui/framework/C_Login.h"
#include "ui/framework/C_Single_Form5.h"
#include "ui/framework/CaptionPanel.h"
#include "ui/framework/Som.h"
#include "ui/framework/U_Erro.h"
#include "ui/framework/U_Mensagem.h"
#include "ui/framework/U_MensagemPadrao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A short tone as a PCM wave file.
void writeWave(const QString &path)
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
    const int samples = 800;
    d.append("RIFF");
    le32(36 + samples * 2);
    d.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    d.append("data");
    le32(samples * 2);
    for (int i = 0; i < samples; ++i)
        le16(quint16(i % 16 < 8 ? 6000 : -6000));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(d);
}

// Every visible text of the window fits where it is drawn.
QStringList textsCut(QWidget *window)
{
    QStringList cut;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        const int need = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8;
        if (need > b->width())
            cut << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(b->objectName(), b->text()).arg(need).arg(b->width());
    }
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const bool fits = l->wordWrap() ? l->heightForWidth(l->contentsRect().width()) <= l->contentsRect().height()
                                        : l->sizeHint().width() <= l->width();
        if (!fits)
            cut << QStringLiteral("%1 \"%2\" is cut").arg(l->objectName(), l->text());
    }
    return cut;
}

QString screenshotPath(const QString &name)
{
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + '/' + name + ".png";
}

void picture(QWidget *w, const QString &name)
{
    QVERIFY(w->grab().save(screenshotPath(name)));
    const QStringList cut = textsCut(w);
    QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join("; ")));
}

const char *const languageNames[] = {"", "pt", "es", "en"};

} // namespace

class TestMensagem : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { TestBench::synchronise(); }
    void cleanup()
    {
        qunsetenv("ZORVA_SOM_ERRO");
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    void sound_data()
    {
        QTest::addColumn<QString>("file"); // "" missing, "wave", "garbage"
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("plays");
        QTest::newRow("no sound file: beep") << "" << 1 << 0;
        QTest::newRow("sound file played") << "wave" << 0 << 1;
        QTest::newRow("not a sound: the message still shows") << "garbage" << 0 << 1;
    }
    // MostraMensagem shows its text in the "lines" use, with the sound or
    // the beep, and waits for OK.
    void sound()
    {
        QFETCH(QString, file);
        QFETCH(int, beeps);
        QFETCH(int, plays);
        QString path = dir.filePath("nao_existe.wav");
        if (file == "wave") {
            path = dir.filePath("Erro.wav");
            writeWave(path);
        } else if (file == "garbage") {
            path = dir.filePath("lixo.wav");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é som");
        }
        qputenv("ZORVA_SOM_ERRO", path.toUtf8());
        const int beepsBefore = beepCount();
        const int playsBefore = SoundPlayer::playCount();
        QString text;
        bool linesOnly = false, onTop = false, escapeIgnored = false;
        int fontSize = 0;
        DialogScript script;
        script.expectWindow("F_Mensagem", [&](QWidget *w) {
            auto *m = static_cast<TF_Mensagem *>(w);
            text = m->lblPnlMsg->text();
            linesOnly = m->pnlMsgLinhas->isVisible() && !m->Panel1->isVisible() && m->btnOkMsg->isVisible();
            fontSize = m->lblPnlMsg->font().pointSize();
            onTop = m->windowFlags() & Qt::WindowStaysOnTopHint;
            QTest::keyClick(m, Qt::Key_Escape); // not an answer
            escapeIgnored = m->isVisible();
            m->btnOkMsg->click();
        });
        QCOMPARE(MostraMensagem("Produto não pertence à ordem!", 22), int(QDialog::Accepted));
        VERIFY_SCRIPT(script);
        QCOMPARE(text, QStringLiteral("Produto não pertence à ordem!"));
        QVERIFY(linesOnly);
        QVERIFY(onTop);
        QVERIFY(escapeIgnored);
        QCOMPARE(fontSize, 22);
        QCOMPARE(beepCount() - beepsBefore, beeps);
        QCOMPARE(SoundPlayer::playCount() - playsBefore, plays);
    }

    void mensagemPadrao_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<int>("beeps");
        QTest::newRow("with sound") << true << 1;
        QTest::newRow("without sound") << false << 0;
    }
    void mensagemPadrao()
    {
        QFETCH(bool, playSound);
        QFETCH(int, beeps);
        qputenv("ZORVA_SOM_ERRO", dir.filePath("nao_existe.wav").toUtf8());
        const int before = beepCount();
        QString text;
        QStringList visible;
        DialogScript script;
        script.expectWindow("F_MensagemPadrao", [&](QWidget *w) {
            auto *m = static_cast<TF_MensagemPadrao *>(w);
            text = m->lblMsg->text();
            for (QPushButton *b : {m->btnOk, m->btnSim, m->btnNao})
                if (b->isVisible())
                    visible << b->objectName();
            QTest::keyClick(m, Qt::Key_Return); // the default button
        });
        QCOMPARE(MostraMensagemPadrao("  Lote sem etiqueta.  ", 14, playSound), int(mrOk));
        VERIFY_SCRIPT(script);
        QCOMPARE(text, QStringLiteral("Lote sem etiqueta."));
        QCOMPARE(visible, QStringList{"btnOk"});
        QCOMPARE(beepCount() - before, beeps);
    }

    // The "panel" use: the caption alone is the message; F5 answers only
    // through the button that shows it.
    void panelUse()
    {
        for (bool question : {true, false}) {
            TF_Mensagem m;
            m.Panel1->setCaption("Deseja continuar?");
            m.Label1->setText("escondido");
            m.Label1->show();
            m.Label5->show();
            if (question) {
                m.SpeedButton2->show();
                m.SpeedButton3->show();
            } else {
                m.SpeedButton1->show();
            }
            bool detailsHidden = false, openAfterF5 = false;
            DialogScript script;
            script.expectWindow("F_Mensagem", [&](QWidget *) {
                detailsHidden = !m.pnlMsgLinhas->isVisible() && !m.Label1->isVisible() && !m.Label5->isVisible();
                QTest::keyClick(&m, Qt::Key_F5);
                openAfterF5 = m.isVisible();
                if (question)
                    m.SpeedButton3->click(); // F5 is no "yes"
            });
            const int result = m.exec();
            VERIFY_SCRIPT(script);
            QVERIFY(detailsHidden);
            QCOMPARE(openAfterF5, question);
            QCOMPARE(result, question ? int(QDialog::Rejected) : int(QDialog::Accepted));
        }
    }

    void fittedAndCentred_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("words");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("message, short text") << "lines" << 2 << QSize(720, 360);
        QTest::newRow("message, text longer than the screen") << "lines" << 600 << QSize(720, 360);
        QTest::newRow("standard message, short text") << "padrao" << 2 << QSize(480, 200);
        QTest::newRow("standard message, text longer than the screen") << "padrao" << 600 << QSize(480, 200);
        QTest::newRow("usual screen") << "single" << 0 << QSize(0, 0);
    }
    // Message screens take their minimum size or their contents' size, never
    // more than the screen, and come up in its middle, as centred screens do.
    void fittedAndCentred()
    {
        QFETCH(QString, kind);
        QFETCH(int, words);
        QFETCH(QSize, minimum);
        qputenv("ZORVA_SOM_ERRO", dir.filePath("nao_existe.wav").toUtf8());
        QStringList text;
        for (int i = 0; i < words; ++i)
            text << QStringLiteral("pesagem");
        std::unique_ptr<QWidget> w;
        if (kind == "lines") {
            auto m = std::make_unique<TF_Mensagem>();
            m->Panel1->hide();
            m->pnlMsgLinhas->show();
            m->lblPnlMsg->setText(text.join(' '));
            w = std::move(m);
        } else if (kind == "padrao") {
            auto m = std::make_unique<TF_MensagemPadrao>();
            m->lblMsg->setText(text.join(' '));
            w = std::move(m);
        } else {
            w = std::make_unique<TF_Single_Form5>();
            w->resize(300, 200);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect available = w->screen()->availableGeometry();
        const QRect shown = w->geometry();
        QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                           .arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.width() >= minimum.width() && shown.height() >= minimum.height());
        if (words > 100)
            QCOMPARE(shown.height(), available.height() * 9 / 10);
        else if (words > 0)
            QCOMPARE(shown.size(), minimum);
        // Centred to a few pixels: the frame and odd sizes round.
        const QRect frame = w->frameGeometry();
        QVERIFY(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 4);
        QVERIFY(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 4);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("pt") << 1;
        QTest::newRow("es") << 2;
        QTest::newRow("en") << 3;
    }
    void screenshots()
    {
        QFETCH(int, language);
        qputenv("ZORVA_SOM_ERRO", dir.filePath("nao_existe.wav").toUtf8());
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        const QString lang = languageNames[language];

        {
            TF_Mensagem m;
            m.Panel1->hide();
            m.pnlMsgLinhas->show();
            QFont f = m.lblPnlMsg->font();
            f.setPointSize(20);
            m.lblPnlMsg->setFont(f);
            m.lblPnlMsg->setText("Etiqueta já utilizada em outra pesagem!\nCaixa 000123456 - Lote 4567");
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            picture(&m, "F_Mensagem_linhas_" + lang);
        }
        {
            TF_Mensagem m;
            m.Label1->setText("Peso fora da faixa da etiqueta");
            for (QLabel *l : m.labels())
                l->show();
            m.Label5->setText("101 - QUARTO DIANTEIRO BOVINO");
            m.Label6->setText("000123456");
            m.Label7->setText("98,450");
            m.Label9->setText("2,000");
            m.Label11->setText("96,450");
            m.SpeedButton2->show();
            m.SpeedButton3->show();
            m.SpeedButton1->show();
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            picture(&m, "F_Mensagem_painel_" + lang);
        }
        {
            TF_MensagemPadrao m;
            m.lblMsg->setText("Não existe ordem de produção iniciada para esta linha.");
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            picture(&m, "F_MensagemPadrao_" + lang);
        }
        {
            // The operator's text the database gives in this language.
            TF_Erro erro;
            erro.Memo1->setPlainText(TF_Erro::textoOperador(
                "update or delete on table \"empresa\" violates foreign key constraint \"x\" on table \"y\"", "23503"));
            erro.show();
            QVERIFY(QTest::qWaitForWindowExposed(&erro));
            QVERIFY(erro.Memo1->toPlainText().size() > 40);
            QVERIFY(erro.Memo1->verticalScrollBar()->maximum() == 0);
            picture(&erro, "F_Erro_" + lang);
            QVERIFY(!erro.Copiarinformaestcnicas1->text().isEmpty());
        }
        {
            TCF_Login login;
            login.show();
            QVERIFY(QTest::qWaitForWindowExposed(&login));
            picture(&login, "CF_Login_" + lang);
        }
    }
};

QTEST_MAIN(TestMensagem)
#include "test_framework_mensagem.moc"
