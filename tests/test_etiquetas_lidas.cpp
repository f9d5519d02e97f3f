// The hook rack's "Etiquetas Lidas" screen: its counts, the refusals of OK
// and of every way out but its buttons, and a typed label handed to the
// weighing screen (stood in for here by a validator that accepts a label
// once, as the weighing screen's duplicate check does).

#include "TestBench.h"
#include "test_pesagem_comum.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace {

struct Rack
{
    TF_PesagemDesossaLeituraEtiqueta tela;
    QStringList pedidos;    // every text handed to the weighing screen
    bool teclado = false;   // the weighing screen reads with a keyboard-type reader
    bool manual = false;    // its "F12 - Manual " is ticked

    explicit Rack(int pecas)
    {
        TF_PesagemDesossaLeituraEtiqueta::Estacao e;
        e.LerCodigoBarraAcumulado = [this](const QString &texto) {
            pedidos << texto;
            if (tela.Localiza(QStringLiteral("CODBAR_ETIQUETA"), texto) < 0 && tela.RecordCount() < tela.qtd_registros)
                tela.Append({{QStringLiteral("CODBAR_ETIQUETA"), texto}, {QStringLiteral("BANDA"), 1}});
        };
        e.manualLigado = [this] { return manual; };
        e.leitorTeclado = [this] { return teclado; };
        tela.setEstacao(e);
        tela.qtd_registros = pecas;
    }
    QStringList contagens() const
    {
        return {tela.lblGancheira->text(), tela.lblLidas->text(), tela.lblRestantes->text()};
    }
};

} // namespace

class TestEtiquetasLidas : public QObject
{
    Q_OBJECT
private slots:
    void contagensEOkComListaCurta()
    {
        Rack r(3);
        r.tela.show();
        QCOMPARE(r.contagens(), (QStringList{"000", "000", "000"}));
        r.tela.Append({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R0000000001234A1")}});
        r.tela.Append({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R0000000001234B1")}});
        QCOMPARE(r.contagens(), (QStringList{"003", "002", "001"}));
        QCOMPARE(r.tela.Valor(1, QStringLiteral("ID_ETIQUETA")).toInt(), 2);
        QCOMPARE(r.tela.Valor(1, QStringLiteral("codbar_etiqueta")).toString(), QStringLiteral("R0000000001234B1"));

        DialogScript script;
        script.ignore(&r.tela);
        PesagemTeste::respondeMensagem(script, QStringLiteral("Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\r"
                                                       "Cancele a operação ou complete a leitura!"));
        r.tela.SpeedButton2->click();
        VERIFY_SCRIPT(script);
        QVERIFY(r.tela.isVisible());
        QCOMPARE(r.tela.ModalResult, TF_PesagemDesossaLeituraEtiqueta::EmUso);

        r.tela.Append({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R0000000001235A1")}});
        QCOMPARE(r.contagens(), (QStringList{"003", "003", "000"}));
        r.tela.SpeedButton2->click();
        QVERIFY(!r.tela.isVisible());
        QCOMPARE(r.tela.ModalResult, int(mrOk));
    }

    // Esc and the window's close are refused; Cancel always leaves.
    void saiSoPelosBotoes()
    {
        Rack r(2);
        r.tela.show();
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            DialogScript script;
            script.ignore(&r.tela);
            PesagemTeste::respondeMensagem(script, QStringLiteral("Você deve confirmar no botão \"OK\" ou cancelar o processo no "
                                                           "botão \"Cancela\" para sair desse tela!"));
            if (tentativa == 0)
                QTest::keyClick(&r.tela, Qt::Key_Escape);
            else
                r.tela.close();
            VERIFY_SCRIPT(script);
            QVERIFY2(r.tela.isVisible(), tentativa == 0 ? "left by Esc" : "left by the window's close");
        }
        r.tela.SpeedButton1->click();
        QVERIFY(!r.tela.isVisible());
        QCOMPARE(r.tela.ModalResult, int(mrCancel));
    }

    // A typed label goes to the weighing screen; refused, it stays for
    // correction; accepted, the field empties and (keyboard reader) takes
    // the focus again. F12 toggles typing, locked on with a keyboard reader.
    void etiquetaDigitada()
    {
        Rack r(3);
        r.teclado = true;
        r.manual = true;
        r.tela.show();
        QVERIFY(QTest::qWaitForWindowActive(&r.tela));
        QVERIFY(r.tela.cbCodBarManual->isChecked());
        QVERIFY(!r.tela.cbCodBarManual->isEnabled());
        QVERIFY(r.tela.edtCodBarManual->isEnabled());

        QTest::keyClicks(r.tela.edtCodBarManual, QStringLiteral("r0000000001234a1"));
        QCOMPARE(r.tela.edtCodBarManual->text(), QStringLiteral("R0000000001234A1"));
        QTest::keyClick(r.tela.edtCodBarManual, Qt::Key_Tab);
        QCOMPARE(r.pedidos, QStringList{QStringLiteral("R0000000001234A1")});
        QCOMPARE(r.tela.RecordCount(), 1);
        QVERIFY(r.tela.edtCodBarManual->text().isEmpty());
        QTRY_VERIFY(r.tela.edtCodBarManual->hasFocus());

        // The same label again: refused, and it stays in the field.
        QTest::keyClicks(r.tela.edtCodBarManual, QStringLiteral("  R0000000001234A1 "));
        QTest::keyClick(r.tela.edtCodBarManual, Qt::Key_Tab);
        QCOMPARE(r.pedidos.size(), 2);
        QCOMPARE(r.pedidos.last(), QStringLiteral("R0000000001234A1"));
        QCOMPARE(r.tela.RecordCount(), 1);
        QCOMPARE(r.tela.edtCodBarManual->text().trimmed(), QStringLiteral("R0000000001234A1"));

        // F12 unticks (and empties) the field even while the box is locked.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QVERIFY(!r.tela.cbCodBarManual->isChecked());
        QVERIFY(!r.tela.edtCodBarManual->isEnabled());
        QVERIFY(r.tela.edtCodBarManual->text().isEmpty());
        r.tela.SpeedButton1->click();
    }

    // Without a keyboard reader the box is the operator's, and an empty field
    // hands nothing over.
    void semLeitorDeTeclado()
    {
        Rack r(2);
        r.manual = true;
        r.tela.show();
        QVERIFY(r.tela.cbCodBarManual->isEnabled());
        QVERIFY(!r.tela.cbCodBarManual->isChecked());
        r.tela.cbCodBarManual->click();
        QVERIFY(r.tela.edtCodBarManual->isEnabled());
        QTest::keyClicks(r.tela.edtCodBarManual, QStringLiteral("   "));
        r.tela.edtCodBarManualExit();
        QVERIFY(r.pedidos.isEmpty());
        r.tela.SpeedButton1->click();
    }
};

QTEST_MAIN(TestEtiquetasLidas)
#include "test_etiquetas_lidas.moc"
