// The numeric edit: reading the value, typing, focus, range and the
// process-wide number format, through a real widget.

#include "entry/FormatoNumero.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/Som.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

struct Separators
{
    QChar decimal, thousands;
    Separators(QChar d, QChar t) : decimal(FormatoNumero::DecimalSeparator()), thousands(FormatoNumero::ThousandSeparator())
    {
        FormatoNumero::setSeparators(d, t);
    }
    ~Separators() { FormatoNumero::setSeparators(decimal, thousands); }
};

// The darkest grey level of an image (0 black ... 255 white).
int darkest(const QImage &image)
{
    int d = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            d = qMin(d, qGray(image.pixel(x, y)));
    return d;
}

} // namespace

class TestNumEdit : public QObject
{
    Q_OBJECT

    QWidget window;
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;

    void focusEdit()
    {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }

private slots:
    void initTestCase()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        edit->setObjectName("edit");
        other = new QLineEdit(&window);
        other->setObjectName("other");
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void init()
    {
        FormatoNumero::setSeparators(',', '.');
        edit->setDecimals(2);
        edit->setShowSeparator(true);
        edit->setMinValue(0);
        edit->setMaxValue(0);
        edit->setEnabled(true);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
    }

    void value_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("negative with comma") << "," << "-12,50" << -12.5;
        QTest::newRow("empty") << "," << "" << 0.0;
        QTest::newRow("thousands ignored") << "," << "1.234,56" << 1234.56;
        QTest::newRow("first separator only") << "," << "12,3,4" << 12.34;
        QTest::newRow("other characters dropped") << "," << " 7kg " << 7.0;
        QTest::newRow("minus alone") << "," << "-" << 0.0;
        QTest::newRow("minus zero is zero") << "," << "-0,00" << 0.0;
        QTest::newRow("point decimal") << "." << "1,234.56" << 1234.56;
        QTest::newRow("comma text under point decimal") << "." << "-12,50" << -1250.0;
    }
    void value()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, text);
        QFETCH(double, value);
        Separators s(decimal.at(0), decimal == "," ? '.' : ',');
        edit->setText(text);
        QCOMPARE(edit->Value(), value);
        QVERIFY(!std::signbit(edit->Value()) || value < 0);
    }

    void typing_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selLength"); // selection from the cursor; -1 = whole text
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits") << 2 << "" << 0 << 0 << "12" << "12" << 2 << 0;
        QTest::newRow("letter refused") << 2 << "12" << 2 << 0 << "a" << "12" << 2 << 1;
        QTest::newRow("separator with no decimals") << 0 << "12" << 2 << 0 << "," << "12" << 2 << 1;
        QTest::newRow("point is the decimal separator") << 2 << "12" << 2 << 0 << ".5" << "12,5" << 4 << 0;
        QTest::newRow("second separator moves the caret") << 2 << "12,34" << 1 << 0 << "," << "12,34" << 3 << 0;
        QTest::newRow("separator cuts to the decimals") << 2 << "12345" << 2 << 0 << "," << "12,34" << 3 << 0;
        QTest::newRow("separator over a whole selection") << 2 << "12,34" << 0 << -1 << "," << "," << 1 << 0;
        QTest::newRow("full decimals: end refused") << 2 << "12,34" << 5 << 0 << "5" << "12,34" << 5 << 1;
        QTest::newRow("full decimals: inside replaces the last") << 2 << "12,34" << 3 << 0 << "9" << "12,93" << 4 << 0;
        QTest::newRow("full decimals: before the separator") << 2 << "12,34" << 2 << 0 << "9" << "129,34" << 3 << 0;
        QTest::newRow("backspace at full decimals") << 2 << "12,34" << 5 << 0 << "\b" << "12,3" << 4 << 0;
        QTest::newRow("minus keeps the caret") << 2 << "12,50" << 2 << 0 << "-" << "-12,50" << 3 << 0;
        QTest::newRow("minus twice") << 2 << "12,50" << 2 << 0 << "--" << "12,50" << 2 << 0;
        QTest::newRow("minus at the end") << 2 << "12,50" << 5 << 0 << "-" << "-12,50" << 6 << 0;
        QTest::newRow("minus replaces a whole selection") << 2 << "12,50" << 0 << -1 << "-" << "-" << 1 << 0;
        QTest::newRow("nothing before the minus") << 2 << "-12" << 0 << 0 << "5" << "-12" << 0 << 1;
        QTest::newRow("minus works before the minus") << 2 << "-12" << 0 << 0 << "-" << "12" << 0 << 0;
        QTest::newRow("digit replaces a whole selection") << 2 << "12,34" << 0 << -1 << "7" << "7" << 1 << 0;
        QTest::newRow("three decimals") << 3 << "1,23" << 4 << 0 << "45" << "1,234" << 5 << 1;
        QTest::newRow("fifteen digits at most") << 0 << "12345678901234" << 14 << 0 << "56" << "123456789012345" << 15 << 1;
        QTest::newRow("fifteen digits count the decimals") << 2 << "1234567890123,4" << 15 << 0 << "5" << "1234567890123,45"
                                                            << 16 << 0;
        QTest::newRow("sixteenth digit before the decimals") << 2 << "1234567890123,45" << 13 << 0 << "9"
                                                              << "1234567890123,45" << 13 << 1;
    }
    void typing()
    {
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, cursorAfter);
        QFETCH(int, beeps);
        edit->setDecimals(decimals);
        focusEdit();
        edit->setText(start);
        if (selLength < 0)
            edit->selectAll();
        else if (selLength > 0)
            edit->setSelection(cursor, selLength);
        else
            edit->setCursorPosition(cursor);
        const int before = beepCount();
        for (const QChar c : keys) {
            if (c == '\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, c.toLatin1());
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), cursorAfter);
        QCOMPARE(beepCount() - before, beeps);
    }

    // Pasted text goes through the typing rules as a whole: what typing
    // could not have made is refused, with a beep and a tip naming it, and
    // the field keeps its text.
    void paste_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selLength"); // -1 = whole text
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text"); // empty: refused, the start text stays
        QTest::newRow("over the whole text") << 2 << "12,34" << 0 << -1 << "56,78" << "56,78";
        QTest::newRow("point is the separator") << 2 << "" << 0 << 0 << "7.25" << "7,25";
        QTest::newRow("at the caret") << 2 << "12" << 2 << 0 << "3" << "123";
        QTest::newRow("negative") << 2 << "" << 0 << 0 << "-3,5" << "-3,5";
        QTest::newRow("blanks around") << 2 << "" << 0 << 0 << " 42 " << "42";
        QTest::newRow("fifteen digits") << 0 << "" << 0 << 0 << "123456789012345" << "123456789012345";
        QTest::newRow("thousands separators") << 2 << "5" << 0 << -1 << "1,234,567.89" << "";
        QTest::newRow("exponent") << 2 << "5" << 0 << -1 << "1e308" << "";
        QTest::newRow("forty digits") << 2 << "5" << 0 << -1 << QString(40, '9') << "";
        QTest::newRow("sixteen digits") << 0 << "5" << 0 << -1 << "1234567890123456" << "";
        QTest::newRow("more decimals than the field") << 2 << "5" << 0 << -1 << "12,345" << "";
        QTest::newRow("separator with no decimals") << 0 << "5" << 0 << -1 << "12,5" << "";
        QTest::newRow("second separator") << 2 << "12,3" << 4 << 0 << ",5" << "";
        QTest::newRow("before the minus sign") << 2 << "-12" << 0 << 0 << "5" << "";
        QTest::newRow("minus inside") << 2 << "12" << 1 << 0 << "-" << "";
        QTest::newRow("inner blank") << 2 << "5" << 0 << -1 << "4 2" << "";
        QTest::newRow("unit") << 2 << "5" << 0 << -1 << "12kg" << "";
    }
    void paste()
    {
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, selLength);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        const bool refused = text.isEmpty();
        edit->setDecimals(decimals);
        focusEdit();
        edit->setText(start);
        if (selLength < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(cursor);
        QToolTip::hideText();
        QApplication::clipboard()->setText(pasted);
        const int before = beepCount();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), refused ? start : text);
        QCOMPARE(beepCount() - before, refused ? 1 : 0);
        QCOMPARE(QToolTip::isVisible(), refused);
        if (refused)
            QVERIFY2(QToolTip::text().contains(pasted.simplified().left(40)), qPrintable(QToolTip::text()));
    }

    // Every way text comes from outside takes the same rules.
    void pasteRoutes_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *r : {"Shift+Insert", "context menu", "drop", "input method"})
            QTest::newRow(r) << QString::fromLatin1(r);
    }
    void pasteRoutes()
    {
        QFETCH(QString, route);
        focusEdit();
        auto put = [&](const QString &value) {
            edit->selectAll();
            if (route == "Shift+Insert") {
                QApplication::clipboard()->setText(value);
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (route == "context menu") {
                QApplication::clipboard()->setText(value);
                QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(edit, &menuEvent);
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                auto *pasteAction = menu->findChild<QAction *>("edit-paste");
                QVERIFY(pasteAction);
                pasteAction->trigger();
                menu->close();
                // The popup took the window's activation; give it back once
                // the platform has seen the menu go.
                QTest::qWait(50);
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                focusEdit();
            } else if (route == "drop") {
                QMimeData data;
                data.setText(value);
                const QPointF at(edit->width() - 5, edit->height() / 2);
                QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &enter);
                QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &drop);
            } else {
                QInputMethodEvent im;
                im.setCommitString(value);
                QApplication::sendEvent(edit, &im);
            }
        };
        edit->clear();
        put("23,5");
        QCOMPARE(edit->Value(), 23.5);
        const int before = beepCount();
        for (const QString &bad : {QStringLiteral("1,234,567.89"), QStringLiteral("1e308"), QString(40, '9')}) {
            put(bad);
            QCOMPARE(edit->Value(), 23.5);
        }
        QCOMPARE(beepCount() - before, 3);
    }

    // A read-only field takes neither keys nor pasted text.
    void readOnlyTakesNothing()
    {
        edit->setValue(15.13);
        edit->setReadOnly(true);
        focusEdit();
        edit->setCursorPosition(edit->text().size());
        QApplication::clipboard()->setText("99");
        QTest::keyClicks(edit, "99-,");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QInputMethodEvent im;
        im.setCommitString("-");
        QApplication::sendEvent(edit, &im);
        edit->setReadOnly(false);
        QCOMPARE(edit->Value(), 15.13);
    }

    // Shown with thousands separators while the field is left; rewritten
    // without them and selected on entering; a click that enters selects all.
    void focusFormatting()
    {
        edit->setValue(1234.5);
        QCOMPARE(edit->text(), QStringLiteral("1.234,50"));
        edit->setShowSeparator(false);
        QCOMPARE(edit->text(), QStringLiteral("1234,50"));
        edit->setShowSeparator(true);
        focusEdit();
        QCOMPARE(edit->text(), QStringLiteral("1234,50"));
        QCOMPARE(edit->selectedText(), edit->text());
        other->setFocus();
        QTRY_COMPARE(edit->text(), QStringLiteral("1.234,50"));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("1234,50"));
        QCOMPARE(edit->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void range_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("stays");
        QTest::newRow("above, with handler") << 1.0 << 10.0 << 20.0 << true << true;
        QTest::newRow("below, without handler beeps") << 1.0 << 10.0 << 0.5 << false << true;
        QTest::newRow("on the bound") << 1.0 << 10.0 << 10.0 << true << false;
        QTest::newRow("only an upper bound") << 0.0 << 10.0 << -3.0 << true << true;
        QTest::newRow("both bounds 0 accept anything") << 0.0 << 0.0 << -99999.0 << true << false;
    }
    void range()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, value);
        QFETCH(bool, handler);
        QFETCH(bool, stays);
        edit->setMinValue(low);
        edit->setMaxValue(high);
        QList<double> raised;
        QMetaObject::Connection c;
        if (handler)
            c = connect(edit, &TNumEdit::OutOfRange, this, [&](double v) { raised << v; });
        focusEdit();
        edit->setValue(value);
        const int before = beepCount();
        QTest::keyClick(edit, Qt::Key_Tab);
        if (stays) {
            QTRY_VERIFY(edit->hasFocus());
            QTest::qWait(50);
            QVERIFY(edit->hasFocus());
            QCOMPARE(edit->selectedText(), edit->text());
            QCOMPARE(raised, handler ? QList<double>{value} : QList<double>{});
            QCOMPARE(beepCount() - before, handler ? 0 : 1);
            edit->setValue(low); // let it go
        } else {
            QTRY_VERIFY(other->hasFocus());
            QTest::qWait(50);
            QVERIFY(other->hasFocus());
            QVERIFY(raised.isEmpty());
            QCOMPARE(beepCount() - before, 0);
            QCOMPARE(edit->Value(), value);
        }
        disconnect(c);
        edit->setMinValue(0);
        edit->setMaxValue(0);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
    }

    // Disabled, the number is drawn in grey, not in the text colour.
    void greyWhenDisabled()
    {
        edit->setValue(888888.88);
        const int enabled = darkest(edit->grab().toImage());
        edit->setEnabled(false);
        const int disabled = darkest(edit->grab().toImage());
        edit->setEnabled(true);
        QVERIFY2(enabled < 80, qPrintable(QString::number(enabled)));
        QVERIFY2(disabled > enabled + 40, qPrintable(QString("%1 vs %2").arg(disabled).arg(enabled)));
    }

    // When the process switches to "." decimal and "," thousands (the weighing
    // screens do), a field keeps its value and shows it the new way.
    void processFormatSwitch()
    {
        edit->setValue(1234.5);
        QCOMPARE(edit->text(), QStringLiteral("1.234,50"));
        {
            Separators s('.', ',');
            QTRY_COMPARE(edit->text(), QStringLiteral("1,234.50"));
            QCOMPARE(edit->Value(), 1234.5);
            focusEdit();
            QTest::keyClicks(edit, "7,25");
            QCOMPARE(edit->text(), QStringLiteral("7.25"));
            QCOMPARE(edit->Value(), 7.25);
            other->setFocus();
        }
        QTRY_COMPARE(edit->text(), QStringLiteral("7,25"));
        QCOMPARE(edit->Value(), 7.25);
    }
};

QTEST_MAIN(TestNumEdit)
#include "test_framework_numedit.moc"
