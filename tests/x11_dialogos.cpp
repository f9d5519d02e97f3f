// Dialogs of the weighing screen on a real X server (Xvfb with a window
// manager, started by tests/x11_display.sh): each dialog is opened as the
// operator opens it, and its contents are looked for in the picture of the
// whole display, read from the server's framebuffer with one GetImage of the
// root window, not in the widget's own rendering.
//
// A picture made with "xwd -root" shows these dialogs as black rectangles
// wherever they lie over another window of the station: every Qt window has
// a colormap of its own, so xwd takes the display for a multi-visual one and
// pieces the picture together window by window, and that piecing drops the
// dialog's pixels. The display itself shows them; this suite reads the
// framebuffer directly so it sees what an operator sees.

#include "test_pesagem_comum.h"

#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/C_PesquisaGlobal5.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <functional>

using namespace PesagemTeste;

namespace {

// The display as the X server holds it.
QImage tela()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the dialog's pixels that the display shows as the dialog
// draws them (each channel within a small tolerance).
double semelhanca(const QImage &display, QWidget *dialogo)
{
    const QImage proprio = dialogo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origem = dialogo->mapToGlobal(QPoint(0, 0));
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

// How many distinct colours the display shows over the dialog's area: a
// dialog that did not paint is one flat colour.
int cores(const QImage &display, QWidget *dialogo)
{
    const QRect area(dialogo->mapToGlobal(QPoint(0, 0)), dialogo->size());
    QSet<QRgb> vistas;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            if (display.rect().contains(x, y))
                vistas.insert(display.pixel(x, y));
    return int(vistas.size());
}

} // namespace

class TestX11Dialogos : public QObject
{
    Q_OBJECT

    // Opens a dialog with abre (which runs it modally) and, once the window
    // manager shows it, checks the display against the dialog's own
    // picture, then closes it.
    void confere(const QString &nome, const std::function<void()> &abre, const QString &arquivo)
    {
        bool visto = false;
        double parecido = 0;
        int distintas = 0;
        QTimer::singleShot(0, this, [&] {
            QWidget *d = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                d = QApplication::activeModalWidget();
                return d && d->objectName() == nome && d->isVisible();
            }, 10000));
            QVERIFY(QTest::qWaitForWindowExposed(d));
            d->raise();
            d->activateWindow();
            // The window manager frames and stacks the window; the picture
            // is taken once the dialog is the one on top and painted.
            (void)QTest::qWaitFor([&] { return semelhanca(tela(), d) > 0.95; }, 5000);
            const QImage display = tela();
            parecido = semelhanca(display, d);
            distintas = cores(display, d);
            if (!arquivo.isEmpty())
                display.save(arquivo);
            visto = true;
            static_cast<QDialog *>(d)->reject();
        });
        abre();
        QVERIFY2(visto, qPrintable(nome + QStringLiteral(" did not show")));
        QVERIFY2(distintas > 3, qPrintable(QStringLiteral("%1 is one flat area on the display").arg(nome)));
        QVERIFY2(parecido > 0.9, qPrintable(QStringLiteral("the display shows %1% of %2's own pixels")
                                                .arg(qRound(parecido * 100))
                                                .arg(nome)));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        leitorTeclado();
        semEtiquetas();
    }

    // The product search and the printer choice, opened from the weighing
    // screen over it, show their contents on the display.
    void dialogosDaTelaDePesagem()
    {
        BalancaTcp balanca;
        umaBalanca("I", QVariant(), "127.0.0.1", balanca.porta());
        Estacao e(7001);
        QVERIFY(QTest::qWaitForWindowExposed(e.tela.get()));
        const QString pasta = qEnvironmentVariable("ZORVA_X11_PICTURES");
        confere(QStringLiteral("F_PesquisaGlobal5"), [&] { e->SpeedButton1Click(); },
                pasta.isEmpty() ? QString() : pasta + QStringLiteral("/pesquisa.png"));
        confere(QStringLiteral("F_PesagemQuarteioImpressora"), [&] { e->b_ImpressoraClick(); },
                pasta.isEmpty() ? QString() : pasta + QStringLiteral("/impressora.png"));
    }
};

QTEST_MAIN(TestX11Dialogos)
#include "x11_dialogos.moc"
