// The printing screens driven through their widgets: the graphics port, the
// printer choice, the graphic packages and their sending, the label message
// screen and the second-copy dialog.

#include "TestBench.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_ArquivoPorta.h"
#include "station/tasks/U_Impressao2Via.h"
#include "station/tasks/U_ImpressaoEtiquetaInternaGRF.h"
#include "station/tasks/U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "station/tasks/U_ImpressaoEtiquetasMensagem.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "station/tasks/U_PortaImpressao.h"
#include "ui/framework/C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void grava(const QString &arquivo, const QByteArray &dados)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// Answers the label message screen with OK after checking its text.
std::function<void(QWidget *)> respondeMensagem(const QString &esperado, QStringList *vistos = nullptr)
{
    return [esperado, vistos](QWidget *w) {
        auto *m = qobject_cast<TF_ImpressaoEtiquetasMensagem *>(w);
        if (vistos)
            *vistos << (m ? m->Label1->text() : QStringLiteral("<other window>"));
        if (m && m->Label1->text() == esperado && m->btnOK->isVisible() && !m->btnSim->isVisible())
            m->btnOK->click();
        else if (auto *d = qobject_cast<QDialog *>(w))
            d->done(-1);
    };
}

} // namespace

class TestImpressao : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_anterior;

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        QVERIFY(m_dir.isValid());
        m_anterior = QDir::currentPath();
        // The port files live in the workstation's configuration folder;
        // working in the same folder lets the cases name them plainly.
        qputenv("ZORVA_CONFIG_DIR", QFile::encodeName(m_dir.path()));
        QDir::setCurrent(m_dir.path());
    }
    void cleanupTestCase() { QDir::setCurrent(m_anterior); }
    void init() { QFile::remove(ArquivoPortaIni()); }

    // -- ports -----------------------------------------------------------------

    void portaImpressao()
    {
        grava("PORT.INI", "[PORTA] LPT2");
        TF_PortaImpressao tela;
        tela.show();
        QCOMPARE(tela.ComboBox1->currentText(), QString("LPT2"));

        tela.ComboBox1->setCurrentText(QString());
        DialogScript script;
        script.expectMessage("A porta de impressão não foi selecionada!");
        tela.b_OK->click();
        VERIFY_SCRIPT(script);
        QVERIFY(tela.isVisible());
        QCOMPARE(conteudo("PORT.INI"), QByteArray("[PORTA] LPT2"));

        tela.ComboBox1->setCurrentText("/dev/usb/lp0");
        tela.b_OK->click();
        QVERIFY(!tela.isVisible());
        QCOMPARE(conteudo("PORT.INI"), QByteArray("[PORTA] /dev/usb/lp0"));
    }

    void escolhaDaImpressora()
    {
        {
            TF_PesagemQuarteioImpressora tela;
            QCOMPARE(tela.ComboBox1->currentText(), QString("PRN"));
            QVERIFY(!QFile::exists("PORT.INI"));
            tela.show();
            tela.ComboBox1->setCurrentText("TSPRN");
            tela.B_Sair->click();
        }
        QVERIFY(conteudo("PORT.INI").contains("[F_PesagemQuarteioImpressora]\r\nPORT=TSPRN"));
        TF_PesagemQuarteioImpressora outra;
        QCOMPARE(outra.ComboBox1->currentText(), QString("TSPRN"));

        // The graphics port on the first line and the printer choice share the file.
        grava("PORT.INI", "[PORTA] LPT2");
        TF_PesagemQuarteioImpressora terceira;
        QCOMPARE(terceira.ComboBox1->currentText(), QString("PRN"));
        terceira.show();
        terceira.ComboBox1->setCurrentText("/tmp/etiquetas.prn");
        terceira.close();
        QCOMPARE(LePortaGrafica(), QString("LPT2"));
        QCOMPARE(LePerfilIni(ArquivoPortaIni(), "f_pesagemquarteioimpressora", "port", ""),
                 QString("/tmp/etiquetas.prn"));
    }

    // -- graphic packages ---------------------------------------------------------------

    void pacotesGrf()
    {
        TestBench::hostExec("insert into zorva_pcp.pacote_grf (id_pacote_grf, descricao) values (901, 'PACOTE TESTE')");
        TestBench::hostExec(
            "insert into zorva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) "
            "values (9011, 901, 'TESTE.GRF', '~DGR:TESTE.GRF,00002,001,FFFF')");
        LimpaClausulaIn(99);
        InsereClausulaIn(99, 2.0); // the box label uses packages 1 and 2
        TF_ImpressaoEtiquetaInternaGRF tela;
        tela.show();
        using Sel = QList<QPair<double, bool>>;
        QCOMPARE(tela.selecao(), (Sel{{1, true}, {2, true}, {901, false}}));
        QCOMPARE(tela.grdLayout->rowCount(), 1);
        QVERIFY(tela.btnConfirmar->isEnabled());
        tela.b_InverterSelecao->click();
        QCOMPARE(tela.selecao(), (Sel{{1, false}, {2, false}, {901, true}}));
        tela.b_DesmarcarTodos->click();
        QCOMPARE(tela.selecao(), (Sel{{1, false}, {2, false}, {901, false}}));

        {
            DialogScript semPorta;
            semPorta.expectMessage("A porta de impressão não foi selecionada!");
            tela.btnConfirmar->click();
            VERIFY_SCRIPT(semPorta);
        }

        grava("PORT.INI", "[PORTA] " + m_dir.filePath("grf.prn").toUtf8());
        {
            DialogScript semArquivo;
            semArquivo.expectMessage("É Necessário selecionar ao menos um pacote com arquivo!");
            tela.btnConfirmar->click();
            VERIFY_SCRIPT(semArquivo);
        }

        tela.setSelecionado(0, true);
        tela.setSelecionado(2, true);
        QString porta;
        QStringList nomes;
        DialogScript envio;
        envio.expectWindow("F_ImpressaoEtiquetaInternaGRF_Enviar", [&](QWidget *w) {
            auto *enviar = static_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(w);
            porta = enviar->porta();
            for (const TArquivoGRF &a : enviar->arquivos())
                nomes << a.nomeArquivo + (a.selecionado ? "+" : "-") + a.descricaoPacote;
            enviar->reject();
        });
        tela.btnConfirmar->click();
        VERIFY_SCRIPT(envio);
        QCOMPARE(porta, m_dir.filePath("grf.prn"));
        QCOMPARE(nomes, (QStringList{"LOGO.GRF+LOGOTIPOS", "LOGO2.GRF+LOGOTIPOS", "TESTE.GRF+PACOTE TESTE"}));

        tela.B_Sair->click();
        QCOMPARE(Query::scalar("select count(*) from zorva.clausula_in where chave = 99").toInt(), 0);
    }

    void envioGrf()
    {
        const QList<TArquivoGRF> arquivos = {{true, 1, "LOGO.GRF", "LOGOTIPOS", ""},
                                             {false, 2, "LOGO2.GRF", "LOGOTIPOS", ""},
                                             {true, 3, "SIF.GRF", "SELOS DE INSPEÇÃO", ""}};
        const int antes = Query::scalar("select count(*) from zorva_pcp.arquivos_grf_impressao").toInt();
        TF_ImpressaoEtiquetaInternaGRF_Enviar tela;
        tela.setArquivos(m_dir.filePath("envio.prn"), arquivos);
        tela.show();
        {
            DialogScript script;
            script.expectMessage("Procedimento de Envio concluído!");
            tela.btnConfirmar->click();
            VERIFY_SCRIPT(script);
        }
        QCOMPARE(tela.Memo1->toPlainText(), QString("SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo SIF.GRF OK!"));
        // Each file rewrites the port unchanged; the last one is there.
        QCOMPARE(conteudo(m_dir.filePath("envio.prn")),
                 QByteArray("~DGR:SIF.GRF,00016,002,3C3C42428181A5A58181A5A599994242"));
        QCOMPARE(tela.arquivos().at(0).status, QString("Enviado com sucesso!"));
        QVERIFY(!tela.arquivos().at(0).selecionado);
        QCOMPARE(tela.arquivos().at(1).status, QString());
        // Recorded and committed per file.
        QCOMPARE(TestBench::hostScalar("select count(*) from zorva_pcp.arquivos_grf_impressao").toInt(), antes + 2);
        QCOMPARE(TestBench::hostScalar(
                     "select string_agg(nome_arquivo || '@' || porta_impressao || '@' || estacao_trabalho, ',' "
                     "order by id_arquivos_grf_impressao) from zorva_pcp.arquivos_grf_impressao "
                     "where id_arquivos_grf_impressao > ?",
                     {antes})
                     .toString(),
                 QString("LOGO.GRF@%1@%2,SIF.GRF@%1@%2").arg(m_dir.filePath("envio.prn"), NomeTerminal()));

        // Nothing selected any more.
        DialogScript nada;
        nada.expectMessage("É Necessário selecionar ao menos um arquivo!");
        tela.btnConfirmar->click();
        VERIFY_SCRIPT(nada);
    }

    void envioGrfComFalhas_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("falha");
        QTest::newRow("GENERIC") << "GENERIC" << "FALHA: Porta inválida! (GENERIC). Arquivo %1";
        QTest::newRow("generic in lower case") << "generic" << "FALHA: Porta inválida! (generic). Arquivo %1";
        QTest::newRow("port that does not open")
            << m_dir.filePath("sem-pasta/x.prn") << "FALHA: Acesso Negado. Arquivo %1";
    }
    void envioGrfComFalhas()
    {
        QFETCH(QString, porta);
        QFETCH(QString, falha);
        const int antes = Query::scalar("select count(*) from zorva_pcp.arquivos_grf_impressao").toInt();
        TF_ImpressaoEtiquetaInternaGRF_Enviar tela;
        tela.setArquivos(porta, {{true, 1, "LOGO.GRF", "LOGOTIPOS", ""},
                                 {true, 2, "LOGO2.GRF", "LOGOTIPOS", ""},
                                 {true, 3, "SIF.GRF", "SELOS", ""}});
        tela.show();
        DialogScript script;
        if (PortaGenericTeste(porta))
            for (int i = 0; i < 3; ++i)
                script.expectMessage("Porta inválida! (" + porta + ")");
        script.expectMessage("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        tela.btnConfirmar->click();
        VERIFY_SCRIPT(script);
        QCOMPARE(tela.Memo1->toPlainText(),
                 QStringList({falha.arg("LOGO.GRF"), falha.arg("LOGO2.GRF"), falha.arg("SIF.GRF")}).join('\n'));
        for (const TArquivoGRF &a : tela.arquivos()) {
            QCOMPARE(a.status, QString("Falhou"));
            QVERIFY(a.selecionado);
        }
        QCOMPARE(Query::scalar("select count(*) from zorva_pcp.arquivos_grf_impressao").toInt(), antes);
    }

    // -- label message screen -----------------------------------------------------------

    void mensagemEtiqueta()
    {
        TF_ImpressaoEtiquetasMensagem tela;
        tela.Label1->setText("Confirma?");
        tela.btnOK->hide();
        QTimer::singleShot(0, &tela, [&] { tela.btnNao->click(); });
        QCOMPARE(tela.exec(), 7);
        QTimer::singleShot(0, &tela, [&] { QTest::keyClick(&tela, Qt::Key_Escape); });
        QCOMPARE(tela.exec(), 7);
        QTimer::singleShot(0, &tela, [&] { tela.btnSim->click(); });
        QCOMPARE(tela.exec(), 6);
        QTimer::singleShot(0, &tela, [&] { tela.btnOK->click(); });
        QCOMPARE(tela.Mostra("Aviso"), 1);
    }

    // -- second copy --------------------------------------------------------------------

    void segundaViaCaixaExpedidaOuInexistente_data()
    {
        QTest::addColumn<int>("caixa");
        QTest::newRow("shipped") << 990202;
        QTest::newRow("tied to an order item") << 990203;
        QTest::newRow("unknown") << 999999;
    }
    void segundaViaCaixaExpedidaOuInexistente()
    {
        QFETCH(int, caixa);
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "expedido, id_item_pedido_lote) values (990202, '00990202', 1, 10, 1, null), "
            "(990203, '00990203', 1, 10, 0, 55) on conflict do nothing");
        TF_Impressao2Via tela;
        tela.idLoteEntrada = caixa;
        DialogScript script;
        script.ignore(&tela);
        script.expectWindow("F_ImpressaoEtiquetasMensagem",
                            respondeMensagem("Número de Etiqueta inexistente ou já expedida!\n"
                                             "Caso a etiqueta for expedida, utilize a reimpressão."));
        QCOMPARE(tela.exec(), int(mrCancel));
        VERIFY_SCRIPT(script);
    }

    void segundaViaMotivo()
    {
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "quantidade, tara_total, segunda_via, id_parametro_lote, usuario_criacao) "
            "values (990201, '00990201', 2, 1234.5, 3, 2.25, 1, 1, 'OPERADOR')");
        TF_Impressao2Via tela;
        tela.idLoteEntrada = 990201;
        tela.show();
        QCOMPARE(tela.Q_Etiqueta->FieldByName("SEGUNDA_VIA").toString(), QString("2ª VIA"));
        QCOMPARE(tela.detalhe("DESCRICAO_PRODUTO")->text(), QString(" 00102 - QUARTO TRASEIRO BOVINO"));
        QCOMPARE(tela.detalhe("PESO_LIQUIDO")->text().remove(QRegularExpression("[.,]")), QString("1234500"));
        QCOMPARE(tela.detalhe("NUMERO_CAIXA")->text(), QString("00990201"));
        QCOMPARE(tela.detalhe("USUARIO_CRIACAO")->text(), QString("OPERADOR"));

        // "0" counts as no reason.
        tela.edtMotivo->setText("0");
        tela.edtMotivoExit();
        QCOMPARE(tela.edtMotivo->text(), QString());
        QCOMPARE(tela.txtMotivo->text(), QString());
        {
            DialogScript semMotivo;
            semMotivo.expectWindow("F_ImpressaoEtiquetasMensagem",
                                   respondeMensagem("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
            tela.SpeedButton2->click();
            VERIFY_SCRIPT(semMotivo);
        }
        QVERIFY(tela.isVisible());

        // Unknown codes (also ones that are no number) keep the code in the field.
        for (const QString codigo : {"99", "A1"}) {
            tela.edtMotivo->setText(codigo);
            tela.edtMotivo->setFocus();
            DialogScript desconhecido;
            desconhecido.expectWindow("F_ImpressaoEtiquetasMensagem",
                                      respondeMensagem("Motivo Impressão 2ª Via não Localizado!"));
            QTest::keyClick(tela.edtMotivo, Qt::Key_Return);
            VERIFY_SCRIPT(desconhecido);
            QCOMPARE(tela.edtMotivo->text(), codigo);
            QCOMPARE(tela.txtMotivo->text(), QString());
        }

        // The search (F3) finds the reason by its description.
        {
            DialogScript pesquisa;
            pesquisa.expectWindow("F_PesquisaGlobal5", [](QWidget *w) {
                auto *p = static_cast<TF_PesquisaGlobal5 *>(w);
                p->ComboBox1->setCurrentIndex(1);
                p->ComboBox2->setCurrentIndex(2); // "Contendo"
                p->Word_Search->setText("falha");
                p->B_LocalizaClick(); // one row: confirms itself
            });
            QTest::keyClick(tela.edtMotivo, Qt::Key_F3);
            VERIFY_SCRIPT(pesquisa);
        }
        QCOMPARE(tela.edtMotivo->text(), QString("3"));
        QCOMPARE(tela.txtMotivo->text(), QString("FALHA NA IMPRESSÃO"));

        tela.edtMotivo->setText("2");
        tela.SpeedButton2->click();
        QCOMPARE(tela.result(), int(mrOk));
        QCOMPARE(tela.txtMotivo->text(), QString("ETIQUETA ILEGÍVEL"));
        QCOMPARE(tela.edtMotivo->text(), QString("2"));
    }

private:
    static bool PortaGenericTeste(const QString &porta) { return porta.compare("GENERIC", Qt::CaseInsensitive) == 0; }
};

QTEST_MAIN(TestImpressao)
#include "test_impressao.moc"
