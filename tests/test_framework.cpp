// The base screens through their real widgets: Enter-to-next, Esc, the
// OK/Cancel dialog, the detail dialog's first field, the hooks, the event
// guard, and their texts in the three languages.

#include "TestBench.h"
#include "entry/Database.h"
#include "entry/Modulo.h"
#include "entry/U_Datamodule_Library.h"
#include "ui/framework/C_Consult_Form5.h"
#include "ui/framework/C_DetailGrid5.h"
#include "ui/framework/C_Filter5.h"
#include "ui/framework/C_Login.h"
#include "ui/framework/C_Single_Form5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The controls every form of these tests holds, in tab order.
struct Controls
{
    QLineEdit *edtA;
    QLineEdit *edtB;
    QPlainTextEdit *memo;
    QTableView *grid;
    QLineEdit *edtC;
};

Controls addControls(BaseScreen *form)
{
    auto *layout = new QVBoxLayout(form->body());
    Controls c;
    c.edtA = new QLineEdit(form->body());
    c.edtA->setObjectName("edtA");
    c.edtB = new QLineEdit(form->body());
    c.edtB->setObjectName("edtB");
    c.memo = new QPlainTextEdit(form->body());
    c.memo->setObjectName("memo");
    c.grid = new QTableView(form->body());
    c.grid->setObjectName("grid");
    auto *model = new QStandardItemModel(2, 4, c.grid);
    c.grid->setModel(model);
    c.grid->setColumnHidden(2, true);
    c.edtC = new QLineEdit(form->body());
    c.edtC->setObjectName("edtC");
    for (QWidget *w : {static_cast<QWidget *>(c.edtA), static_cast<QWidget *>(c.edtB), static_cast<QWidget *>(c.memo),
                       static_cast<QWidget *>(c.grid), static_cast<QWidget *>(c.edtC)})
        layout->addWidget(w);
    return c;
}

bool showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Counts the failures that reach the module's handler.
struct FailureLog
{
    QStringList messages;
    FailureLog()
    {
        setFailureHandler([this](const std::exception &e) { messages << QString::fromUtf8(e.what()); });
    }
    ~FailureLog() { setFailureHandler({}); }
};

// A numeric edit whose entry fails, as a control with a faulty enter step would.
class FailingEdit : public TNumEdit
{
public:
    using TNumEdit::TNumEdit;

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        TNumEdit::focusInEvent(e);
        throw std::runtime_error("falha ao entrar");
    }
};

class ScreenWithHooks : public TF_Single_Form5
{
public:
    QStringList calls;
    QPushButton *falha;
    QPushButton *aborta;
    ScreenWithHooks()
    {
        auto *layout = new QVBoxLayout(body());
        falha = new QPushButton("falha", body());
        aborta = new QPushButton("aborta", body());
        layout->addWidget(falha);
        layout->addWidget(aborta);
        connectGuarded(falha, &QPushButton::clicked, this, [] { throw std::runtime_error("botão falhou"); });
        connectGuarded(aborta, &QPushButton::clicked, this, [this] {
            calls << "aborta";
            SilentAbort();
        });
    }

protected:
    void FormCreate() override
    {
        TF_Single_Form5::FormCreate();
        calls << "create";
    }
    void FormShow() override
    {
        TF_Single_Form5::FormShow();
        calls << "show";
    }
    bool FormKeyPress(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F9)
            throw std::runtime_error("F9 falhou");
        return TF_Single_Form5::FormKeyPress(event);
    }
};

} // namespace

class TestFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Modulo::carregar(); }

    void enterToNext_data()
    {
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<QString>("memoText");
        QTest::newRow("single: edit to next edit") << false << "edtA" << -1 << "edtB" << -1 << "";
        QTest::newRow("single: memo keeps Enter as a line break") << false << "memo" << -1 << "memo" << -1 << "\n";
        QTest::newRow("single: grid next column") << false << "grid" << 0 << "grid" << 1 << "";
        QTest::newRow("single: grid skips hidden column") << false << "grid" << 1 << "grid" << 3 << "";
        QTest::newRow("single: grid last column wraps to first") << false << "grid" << 3 << "grid" << 0 << "";
        QTest::newRow("single: last edit wraps to the first control") << false << "edtC" << -1 << "edtA" << -1 << "";
        QTest::newRow("filter: edit to next edit") << true << "edtA" << -1 << "edtB" << -1 << "";
        QTest::newRow("filter: memo moves on") << true << "memo" << -1 << "grid" << -1 << "";
        QTest::newRow("filter: grid last column wraps to first") << true << "grid" << 3 << "grid" << 0 << "";
    }
    void enterToNext()
    {
        QFETCH(bool, filter);
        QFETCH(QString, from);
        QFETCH(int, fromColumn);
        QFETCH(QString, to);
        QFETCH(int, toColumn);
        QFETCH(QString, memoText);
        std::unique_ptr<BaseScreen> form;
        if (filter)
            form = std::make_unique<TFilter5>();
        else
            form = std::make_unique<TF_Single_Form5>();
        const Controls c = addControls(form.get());
        QVERIFY(showActive(form.get()));
        auto *start = form->findChild<QWidget *>(from);
        start->setFocus();
        if (fromColumn >= 0)
            c.grid->setCurrentIndex(c.grid->model()->index(1, fromColumn));
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), to);
        if (toColumn >= 0) {
            QCOMPARE(c.grid->currentIndex().column(), toColumn);
            QCOMPARE(c.grid->currentIndex().row(), 1);
        }
        QCOMPARE(c.memo->toPlainText(), memoText);
        QVERIFY(form->isVisible()); // Enter never closes the screen
    }

    // Enter on a filter dialog without a focused control does nothing.
    void filterEnterWithoutFocus()
    {
        TFilter5 form;
        const Controls c = addControls(&form);
        for (QWidget *w : form.body()->findChildren<QWidget *>())
            w->setFocusPolicy(Qt::NoFocus);
        QVERIFY(showActive(&form));
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::focusWidget(), nullptr);
        Q_UNUSED(c)
    }

    // A failure while moving the focus is dropped in a filter dialog and
    // reaches the handler on other screens.
    void failureWhileMovingFocus()
    {
        FailureLog log;
        for (bool filter : {true, false}) {
            log.messages.clear();
            std::unique_ptr<BaseScreen> form;
            if (filter)
                form = std::make_unique<TFilter5>();
            else
                form = std::make_unique<TF_Single_Form5>();
            auto *layout = new QVBoxLayout(form->body());
            auto *edt = new QLineEdit(form->body());
            auto *failing = new FailingEdit(form->body());
            layout->addWidget(edt);
            layout->addWidget(failing);
            QVERIFY(showActive(form.get()));
            edt->setFocus();
            QTRY_VERIFY(edt->hasFocus());
            QTest::keyClick(edt, Qt::Key_Return);
            QTRY_VERIFY(failing->hasFocus());
            QCOMPARE(log.messages, filter ? QStringList() : QStringList{"falha ao entrar"});
        }
    }

    void escCloses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("single") << "single";
        QTest::newRow("consult") << "consult";
        QTest::newRow("detail") << "detail";
    }
    void escCloses()
    {
        QFETCH(QString, kind);
        std::unique_ptr<BaseScreen> form;
        if (kind == "single")
            form = std::make_unique<TF_Single_Form5>();
        else if (kind == "consult")
            form = std::make_unique<TF_Consult_Form5>();
        else
            form = std::make_unique<TF_DetailGrid5>();
        const Controls c = addControls(form.get());
        int result = -1;
        QTimer::singleShot(0, form.get(), [&] {
            c.edtB->setFocus();
            QTest::keyClick(c.edtB, Qt::Key_Escape);
        });
        QTimer::singleShot(3000, form.get(), [&] { form->done(99); }); // a failing test must not hang
        result = form->exec();
        QCOMPARE(result, int(mrCancel));
        QVERIFY(!form->isVisible());
    }

    void filterResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "SpeedButton2" << int(mrOk);
        QTest::newRow("Cancela") << "SpeedButton1" << int(mrCancel);
    }
    // Both buttons let the focused control run its exit step while the
    // dialog is still open, then close with their result.
    void filterResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TFilter5 form;
        const Controls c = addControls(&form);
        bool exitedWhileOpen = false;
        connect(c.edtB, &QLineEdit::editingFinished, &form, [&] { exitedWhileOpen = form.isVisible(); });
        QTimer::singleShot(0, &form, [&] {
            c.edtB->setFocus();
            c.edtB->setText("abc");
            QTimer::singleShot(0, &form, [&] { form.findChild<QToolButton *>(button)->click(); });
        });
        QTimer::singleShot(3000, &form, [&] { form.done(99); });
        QCOMPARE(form.exec(), result);
        QVERIFY(exitedWhileOpen);
    }

    // A value out of range keeps the dialog open on OK: the field refuses to
    // be left; Cancel still closes.
    void filterOkWithValueOutOfRange()
    {
        TFilter5 form;
        auto *layout = new QVBoxLayout(form.body());
        auto *num = new TNumEdit(form.body());
        num->setMinValue(1);
        num->setMaxValue(10);
        layout->addWidget(num);
        int outOfRange = 0;
        connect(num, &TNumEdit::OutOfRange, &form, [&] { ++outOfRange; });
        QTimer::singleShot(0, &form, [&] {
            num->setFocus();
            num->setValue(50);
            QTimer::singleShot(0, &form, [&] {
                form.SpeedButton2->click();
                QTimer::singleShot(50, &form, [&] {
                    QVERIFY(form.isVisible());
                    QVERIFY(num->hasFocus());
                    num->setValue(5);
                    form.SpeedButton2->click();
                });
            });
        });
        QTimer::singleShot(3000, &form, [&] { form.done(99); });
        QCOMPARE(form.exec(), int(mrOk));
        QCOMPARE(outOfRange, 1);
        QCOMPARE(num->Value(), 5.0);
    }

    // The detail dialog gives the focus back to the control that had it when
    // the dialog was created, or to the first one in tab order.
    void detailFirstTabField()
    {
        for (bool chosen : {true, false}) {
            TF_DetailGrid5 form;
            const Controls c = addControls(&form);
            if (chosen)
                c.edtB->setFocus();
            QVERIFY(showActive(&form));
            QWidget *expected = chosen ? static_cast<QWidget *>(c.edtB) : static_cast<QWidget *>(c.edtA);
            QCOMPARE(form.FirstTabField.data(), expected);
            QTRY_COMPARE(QApplication::focusWidget(), expected);
            // Shown again later: the same field gets the focus.
            c.edtC->setFocus();
            form.hide();
            QVERIFY(showActive(&form));
            QTRY_COMPARE(QApplication::focusWidget(), expected);
        }
    }

    void toolBarByName()
    {
        TF_Consult_Form5 consult;
        QVERIFY(consult.findChild<QToolButton *>("B_Sair"));
        for (const char *name : {"B_Localiza", "b_detalhe", "b_imprime", "b_grafico"})
            QVERIFY2(consult.ToolBar1->findChild<QToolButton *>(name), name);
        QVERIFY(!consult.b_grafico->isVisibleTo(&consult));
        QVERIFY(consult.Panel_ToolBar->findChild<QWidget *>("Bevel_Panel"));
        QVERIFY(consult.Panel_ToolBar->findChild<QWidget *>("Panel_TopToolBar"));
        QCOMPARE(consult.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
        QCOMPARE(consult.findChild<QAction *>("Sair1")->shortcut(), QKeySequence(Qt::Key_Escape));
        // The exit button stays at the right of the buttons a screen adds.
        auto *layout = consult.ToolBar1->layout();
        QCOMPARE(layout->indexOf(consult.B_Sair), layout->count() - 2);

        TF_DetailGrid5 detail;
        for (const char *name : {"B_Novo", "B_Grava", "B_Sair"})
            QVERIFY2(detail.findChild<QToolButton *>(name), name);
        for (const char *name : {"Novo1", "Grava1", "Sair1"})
            QVERIFY2(detail.PopupMenu1->findChild<QAction *>(name) || detail.findChild<QAction *>(name), name);
        QCOMPARE(detail.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));

        TCF_Login login;
        QCOMPARE(login.Edit2->echoMode(), QLineEdit::Password);
        QVERIFY(login.Database_Login && !login.Database_Login->isOpen());
        // The password keeps its case and its characters.
        QTest::keyClicks(login.Edit2, "SeN;hA '1\"");
        QCOMPARE(login.Edit2->text(), QStringLiteral("SeN;hA '1\""));
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("pt") << 1 << QStringList{"&Sair", "&Localizar", "&OK", "&Cancela", "Digite o nome e a Senha do Usuário", "&Grava"};
        QTest::newRow("es") << 2 << QStringList{"&Salir", "&Buscar", "&Aceptar", "&Cancelar", "Escriba el nombre y la contraseña del usuario", "&Grabar"};
        QTest::newRow("en") << 3 << QStringList{"E&xit", "&Find", "&OK", "&Cancel", "Enter the user name and password", "&Save"};
    }
    // An open screen follows a language switch; a new one starts in it.
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        TF_Consult_Form5 open;
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        TF_Consult_Form5 consult;
        TFilter5 filter;
        TCF_Login login;
        TF_DetailGrid5 detail;
        QTRY_COMPARE(open.B_Sair->text(), texts[0]);
        QCOMPARE(consult.B_Sair->text(), texts[0]);
        QCOMPARE(consult.B_Localiza->text(), texts[1]);
        QCOMPARE(filter.SpeedButton2->text(), texts[2]);
        QCOMPARE(filter.SpeedButton1->text(), texts[3]);
        QCOMPARE(login.Label3->text(), texts[4]);
        QCOMPARE(detail.B_Grava->text(), texts[5]);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    void hooks()
    {
        ScreenWithHooks form;
        QVERIFY(showActive(&form));
        form.hide();
        QVERIFY(showActive(&form));
        QCOMPARE(form.calls, (QStringList{"create", "show", "show"}));
    }

    // Failures of handlers, key previews and silent stops never cross the
    // event loop: the first reach the handler, the stop shows nothing.
    void eventGuard()
    {
        FailureLog log;
        ScreenWithHooks form;
        QVERIFY(showActive(&form));
        form.falha->click();
        form.aborta->click();
        QTest::keyClick(form.falha, Qt::Key_F9);
        QCOMPARE(log.messages, (QStringList{"botão falhou", "F9 falhou"}));
        QVERIFY(form.calls.contains("aborta"));
        QVERIFY(form.isVisible());
    }

    // The search button stops silently while the focused field refuses to
    // be left, so that a derived search never runs on a value out of range.
    void localizaStopsOnRefusedExit()
    {
        FailureLog log;
        class Lista : public TF_Consult_Form5
        {
        public:
            int searches = 0;
            void B_LocalizaClick() override
            {
                TF_Consult_Form5::B_LocalizaClick();
                ++searches;
            }
        } lista;
        auto *layout = new QVBoxLayout(lista.body());
        auto *num = new TNumEdit(lista.body());
        num->setMinValue(1);
        num->setMaxValue(2);
        layout->addWidget(num);
        QVERIFY(showActive(&lista));
        num->setFocus();
        QTRY_VERIFY(num->hasFocus());
        num->setValue(5);
        lista.B_Localiza->click();
        QCOMPARE(lista.searches, 0);
        num->setValue(2);
        QTRY_VERIFY(num->hasFocus());
        lista.B_Localiza->click();
        QCOMPARE(lista.searches, 1);
        QVERIFY(log.messages.isEmpty());
    }
};

QTEST_MAIN(TestFramework)
#include "test_framework.moc"
