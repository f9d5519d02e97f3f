// The station's dialogs on a real X server (Xvfb with a window manager,
// started by tests/x11_display.sh), reached as the operator reaches them:
// the weighing screen opened from the station list's "Iniciar" (a modal
// screen over the list), the scale switched on and streaming, then the
// product search, the printer choice, the "Aviso" box, a refusal message,
// the production-stop screen with its own "Aviso" box and the returns
// screen; and a click that reaches the station through the X server while it
// reads the scale. The test never raises or activates a window itself: what
// is on top is what the window manager put there. Each dialog's contents are looked for in the picture of the
// whole display, read from the server's framebuffer with one GetImage of the
// root window, not in the widget's own rendering.
//
// "xwd -root" is not such a picture: it pieces the display together window
// by window, and it shows these dialogs as black rectangles wherever they lie
// over another window of the station, while the framebuffer (this suite,
// "import -window root", "xwd -id" of the dialog itself) holds their contents.

#include "test_pesagem_comum.h"

#include "station/tasks/U_ControleParadaProducao.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>

using namespace PesagemTeste;

namespace {

// The display as the X server holds it.
QImage tela()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the window's pixels that the display shows as the window
// draws them (each channel within a small tolerance).
double semelhanca(const QImage &display, QWidget *janela)
{
    const QImage proprio = janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origem = janela->mapToGlobal(QPoint(0, 0));
    int iguais = 0, total = 0;
    for (int y = 0; y < proprio.height(); y += 2)
        for (int x = 0; x < proprio.width(); x += 2) {
            const QPoint p = origem + QPoint(x, y);
            if (!display.rect().contains(p))
                continue;
            ++total;
            const QRgb a = proprio.pixel(x, y), b = display.pixel(p);
            if (qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24)
                ++iguais;
        }
    return total ? double(iguais) / total : 0;
}

// How many distinct colours the display shows over the window's area: a
// window that did not paint is one flat colour.
int cores(const QImage &display, QWidget *janela)
{
    const QRect area(janela->mapToGlobal(QPoint(0, 0)), janela->size());
    QSet<QRgb> vistas;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            if (display.rect().contains(x, y))
                vistas.insert(display.pixel(x, y));
    return int(vistas.size());
}

// Closes every modal window above base, innermost first, past any check of
// their own (a stop screen that wants its reason): their modal loops end and
// the test goes on to report what failed instead of waiting for a timeout.
void fechaModaisAcima(QWidget *base)
{
    for (int i = 0; i < 20; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == base)
            return;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->QDialog::done(QDialog::Rejected);
        else
            w->hide();
    }
}

QString nomeDe(QWidget *w)
{
    return w->objectName().isEmpty() ? w->windowTitle() : w->objectName();
}

// A network scale that streams a load in motion, ten frames a second, as a
// scale does while a piece is put on it.
struct BalancaContinua
{
    BalancaTcp balanca;
    QTimer relogio;
    int quadros = 0;

    BalancaContinua()
    {
        QObject::connect(&relogio, &QTimer::timeout, &balanca.servidor, [this] {
            balanca.envia(quadro(40.0 + (quadros++ % 40) * 0.37, false));
        });
        relogio.start(100);
    }
};

} // namespace

class TestX11Dialogos : public QObject
{
    Q_OBJECT

    QString pasta = qEnvironmentVariable("ZORVA_X11_PICTURES");

    // Runs acao on the modal window that eh picks out, once it is shown and
    // exposed; polled, so that acao runs inside that window's own modal
    // loop. A window that does not come within 15 s, or a check that fails
    // inside acao, closes every modal window opened since, so that the
    // modal loops end and the test reports the failure.
    void quandoModal(const QString &oque, std::function<bool(QWidget *)> eh, std::function<void(QWidget *)> acao)
    {
        QPointer<QWidget> base = QApplication::activeModalWidget();
        auto *relogio = new QTimer(this);
        auto desde = std::make_shared<QElapsedTimer>();
        desde->start();
        connect(relogio, &QTimer::timeout, this, [=] {
            QWidget *w = QApplication::activeModalWidget();
            const bool mostrada = w && w != base && eh(w) && w->isVisible() && w->windowHandle()
                                  && w->windowHandle()->isExposed();
            if (!mostrada && desde->elapsed() < 15000)
                return;
            relogio->stop();
            relogio->deleteLater();
            if (!mostrada) {
                const QString aberta = w && w != base ? nomeDe(w) : QStringLiteral("nothing");
                QTest::qFail(qPrintable(QStringLiteral("%1 did not show (on top: %2)").arg(oque, aberta)), __FILE__, __LINE__);
                fechaModaisAcima(base);
                return;
            }
            const bool falhavaAntes = QTest::currentTestFailed();
            acao(w);
            if (QTest::currentTestFailed() && !falhavaAntes)
                fechaModaisAcima(base);
        });
        relogio->start(50);
    }

    // Opens a dialog with abre (which runs it modally) and checks that the
    // display shows it as it draws itself, on top and painted, the scale
    // streaming behind it; fecha closes it as the operator does.
    void confere(const QString &oque, std::function<bool(QWidget *)> eh, const std::function<void()> &abre,
                 const QString &arquivo, std::function<void(QWidget *)> fecha = {})
    {
        bool visto = false;
        double parecido = 0;
        int distintas = 0;
        quandoModal(oque, eh, [&](QWidget *d) {
            // The window manager frames and stacks the window; the picture
            // is taken once it is there, or after five seconds all the same.
            (void)QTest::qWaitFor([&] { return semelhanca(tela(), d) > 0.95; }, 5000);
            const QImage display = tela();
            parecido = semelhanca(display, d);
            distintas = cores(display, d);
            if (!pasta.isEmpty())
                display.save(pasta + QLatin1Char('/') + arquivo);
            visto = true;
            if (fecha)
                fecha(d);
            else
                static_cast<QDialog *>(d)->reject();
        });
        abre();
        QVERIFY2(visto, qPrintable(oque + QStringLiteral(" did not show")));
        QVERIFY2(distintas > 3, qPrintable(QStringLiteral("%1 is one flat area on the display").arg(oque)));
        QVERIFY2(parecido > 0.9, qPrintable(QStringLiteral("the display shows %1% of %2's own pixels")
                                                .arg(qRound(parecido * 100))
                                                .arg(oque)));
    }

    static std::function<bool(QWidget *)> chamada(const QString &nome)
    {
        return [nome](QWidget *w) { return w->objectName() == nome; };
    }
    static std::function<bool(QWidget *)> caixa(const QString &titulo)
    {
        return [titulo](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w->windowTitle() == titulo; };
    }

    // The weighing screen shows the streaming scale's loads: its gross
    // weight changes within a second.
    static bool balancaAoVivo(TF_PesagemDesossaDetalhe *t)
    {
        const QString antes = t->Label8->text();
        return QTest::qWaitFor([&] { return t->Label8->text() != antes; }, 1000);
    }

    // The operator's way in: the station list, "Iniciar" on the order (the
    // weighing screen runs modally over the list), the product typed, which
    // switches the scale on; then passos on the weighing screen, with the
    // scale streaming, and "Sair".
    void pelaLista(BalancaContinua &continua, const std::function<void(TF_PesagemDesossaDetalhe *)> &passos)
    {
        umaBalanca("I", QVariant(), "127.0.0.1", continua.balanca.porta());
        auto lista = std::make_unique<TF_PesagemDesossa>();
        F_PesagemDesossa = lista.get();
        lista->show();
        QVERIFY(QTest::qWaitForWindowExposed(lista.get()));
        QVERIFY(lista->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", 7001));
        bool percorrida = false;
        quandoModal(QStringLiteral("the weighing screen"), chamada(QStringLiteral("F_PesagemDesossaDetalhe")),
                    [&](QWidget *w) {
            auto *t = static_cast<TF_PesagemDesossaDetalhe *>(w);
            QVERIFY(continua.balanca.conectada());
            produto(t, QStringLiteral("101"));
            QVERIFY(t->Pesando);
            QVERIFY2(balancaAoVivo(t), "the scale's loads do not show");
            passos(t);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(t->isVisible());
            percorrida = true;
            t->B_Sair->click();
        });
        lista->btnIniciar->click();
        F_PesagemDesossa = nullptr;
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(percorrida, "the walk did not end");
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        leitorTeclado();
        semEtiquetas();
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 1");
    }

    // Each dialog of the weighing screen and of the production-stop screen
    // it opens, on top and painted, the scale streaming behind them.
    void dialogosDoOperador()
    {
        BalancaContinua continua;
        pelaLista(continua, [&](TF_PesagemDesossaDetalhe *t) {
            confere(QStringLiteral("the product search"), chamada(QStringLiteral("F_PesquisaGlobal5")),
                    [&] { t->SpeedButton1->click(); }, QStringLiteral("pesquisa.png"));
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(balancaAoVivo(t), "the scale stopped after the product search");
            confere(QStringLiteral("the printer choice"), chamada(QStringLiteral("F_PesagemQuarteioImpressora")),
                    [&] { t->b_Impressora->click(); }, QStringLiteral("impressora.png"));
            if (QTest::currentTestFailed())
                return;
            // The lot search asks for the product first.
            const QString produtoDigitado = t->Edit3->text();
            t->Edit3->clear();
            confere(QStringLiteral("the Aviso box"), caixa(QStringLiteral("Aviso")),
                    [&] { t->btnOp->click(); }, QStringLiteral("aviso.png"));
            t->Edit3->setText(produtoDigitado);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(balancaAoVivo(t), "the scale stopped after the message boxes");

            // A product that is not the order's raw material is refused
            // with the station's big message.
            QString recusa;
            confere(QStringLiteral("the refusal message"), chamada(QStringLiteral("F_Mensagem")),
                    [&] { produto(t, QStringLiteral("102")); }, QStringLiteral("recusa.png"), [&](QWidget *d) {
                auto *m = static_cast<TF_Mensagem *>(d);
                recusa = m->lblPnlMsg->isVisible() ? m->lblPnlMsg->text() : m->Panel1->Caption();
                m->accept();
            });
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(recusa.contains(QStringLiteral("não está cadastrado como Matéria-Prima")), qPrintable(recusa));

            // The production stop: a full screen over the weighing screen,
            // whose "Voltar" without a reason says one is needed.
            produto(t, QStringLiteral("101"));
            QVERIFY(t->b_parar->isVisible());
            confere(QStringLiteral("the production-stop screen"), chamada(QStringLiteral("F_ControleParadaProducao")),
                    [&] { t->b_parar->click(); }, QStringLiteral("parada.png"), [&](QWidget *d) {
                auto *parada = static_cast<TF_ControleParadaProducao *>(d);
                confere(QStringLiteral("the stop screen's Aviso box"), caixa(QStringLiteral("Aviso")),
                        [&] { parada->B_Voltar->click(); }, QStringLiteral("parada_aviso.png"),
                        [](QWidget *m) { static_cast<QMessageBox *>(m)->accept(); });
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(parada->isVisible());
                parada->escolheCategoria(0);
                parada->escolheMotivo(0);
                parada->B_Voltar->click();
                QVERIFY(!parada->isVisible());
            });
            if (QTest::currentTestFailed())
                return;

            // The returns screen, which takes the scale over while it is open.
            confere(QStringLiteral("the returns screen"), chamada(QStringLiteral("F_PesagemDesossaRetorno")),
                    [&] { t->btnRetornarMateriaPrima->click(); }, QStringLiteral("retorno.png"));
        });
    }

    // An operator's click that the X server delivers while the station is
    // reading a frame of the scale is handled after that reading: the
    // dialog it opens does not run inside the reading, so the scale goes on
    // showing its loads behind it (inside the reading, no further frame is
    // read until the dialog closes, and the reading then goes on with a load
    // that may have left the scale).
    void cliqueDuranteALeitura()
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed (tools/install-deps.sh installs it)");
        BalancaContinua continua;
        pelaLista(continua, [&](TF_PesagemDesossaDetalhe *t) {
            continua.relogio.stop();
            QTest::qWait(300);
            bool aoVivo = false, atendido = false;
            confere(QStringLiteral("the printer choice"), chamada(QStringLiteral("F_PesagemQuarteioImpressora")), [&] {
                // A frame and the click both wait for the station, with no
                // event handled in between; the click goes through the X
                // server to whatever window is there, as the operator's does.
                const QPoint alvo = t->b_Impressora->mapToGlobal(t->b_Impressora->rect().center());
                continua.balanca.envia(quadro(55.0, false));
                QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(alvo.x()),
                                                     QString::number(alvo.y()), QStringLiteral("click"), QStringLiteral("1")}),
                         0);
                QThread::msleep(200);
                continua.relogio.start(100);
                // Events are handled again from here on: the reading, the click, the dialog.
                (void)QTest::qWaitFor([&] { return atendido; }, 20000);
            }, QStringLiteral("clique.png"), [&](QWidget *d) {
                aoVivo = balancaAoVivo(t);
                atendido = true;
                static_cast<QDialog *>(d)->reject();
            });
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(aoVivo, "the scale's loads stopped behind the dialog opened during a reading");
        });
    }
};

QTEST_MAIN(TestX11Dialogos)
#include "x11_dialogos.moc"
