#pragma once
// What the weighing-screen suites share: the terminal DEMO set up for a test,
// the station list and the weighing screen opened on an order of the demo
// plant, a scale on a pseudo-terminal and a scale on a local TCP server, and
// answers to the station's message screens.

#include "Pty.h"
#include "TestBench.h"
#include "entry/Query.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "ui/framework/CaptionPanel.h"
#include "ui/framework/U_Mensagem.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace PesagemTeste {

// A network scale: a local TCP server that sends what the test gives it to
// the station once it has connected.
struct BalancaTcp
{
    QTcpServer servidor;
    QPointer<QTcpSocket> cliente;

    BalancaTcp()
    {
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor,
                         [this] { cliente = servidor.nextPendingConnection(); });
    }
    quint16 porta() const { return servidor.serverPort(); }
    bool conectada() { return QTest::qWaitFor([this] { return !cliente.isNull(); }, 3000); }
    void envia(const QByteArray &dados)
    {
        if (cliente) {
            cliente->write(dados);
            cliente->flush();
        }
    }
};

// A generic frame of the demo terminal: STX, stability ('E' settled, 'O' in
// motion), six digits with three decimals, CR.
inline QByteArray quadro(double kg, bool estavel = true)
{
    return QByteArray("\x02") + (estavel ? "E" : "O") + QByteArray::number(qRound(kg * 1000)).rightJustified(6, '0') + "\r";
}

inline bool exec(const QString &sql, const QVariantList &valores = {})
{
    return TestBench::hostExec(sql, valores);
}

// One value read with the test's own rights.
inline QVariant valor(const QString &sql, const QVariantList &valores = {})
{
    return TestBench::hostScalar(sql, valores);
}

// How many weighings an order has in the database.
inline int pesagens(int ordem)
{
    return TestBench::hostScalar("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = ?", {ordem})
        .toInt();
}

// No label is printed after a confirmation: neither the order's destinations
// nor the line ask for one.
inline void semEtiquetas()
{
    exec("update zorva_pec.destino_abate set imprime_etiqueta = 0");
    exec("update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 0");
}

// The product typed into the weighing screen as the operator does.
template <class Tela> void produto(Tela &tela, const QString &codigo)
{
    tela->Edit3->setText(codigo);
    tela->Edit3Exit();
}

// The terminal DEMO with one scale item (the default one); the others go.
// comunicacao 'S' with a port path (or none), or 'I' with an IP and port.
inline void umaBalanca(const QString &comunicacao, const QVariant &porta, const QVariant &ip = QVariant(),
                       const QVariant &ipPorta = QVariant(), int protocolo = 0)
{
    exec("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1");
    exec("insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
         "descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, detectar_porta_serial, protocolo_captura_peso) "
         "values (11, 1, 1, 'BALANÇA DE TESTE', 1, ?, ?, ?, ?, 0, ?)",
         {comunicacao, ip, ipPorta, porta, protocolo});
}

// A keyboard reader, so that no reader port is opened.
inline void leitorTeclado()
{
    exec("update zorva_pcp.parametro_balanca set tipo_leitor = 'L', porta_leitor = null where id_parametro_balanca = 1");
}

inline void permissoes(int manual, int automatica, int formaManual, int leitor)
{
    exec("update zorva_rh.funcionario set permite_pesagem_desossa_manual = ?, permitir_pesagem_desossa_aut = ?, "
         "pesagem_desossa_manual = ?, pesagem_desossa_leitor = ? where username = upper(current_user)",
         {manual, automatica, formaManual, leitor});
}

// The station list on its default line and today, with the order selected,
// and the weighing screen shown for it.
struct Estacao
{
    std::unique_ptr<TF_PesagemDesossa> lista;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;

    explicit Estacao(int ordem, int linhaProducao = 0)
    {
        lista = std::make_unique<TF_PesagemDesossa>();
        F_PesagemDesossa = lista.get();
        lista->ensureCreated();
        lista->show();
        if (linhaProducao) {
            lista->selecionaLinha(linhaProducao);
            lista->B_LocalizaClick();
        }
        if (!lista->Q_PesagemDesossa->Locate("ID_ORDEM_PRODUCAO", ordem))
            qWarning("order %d is not on the list", ordem);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>();
        tela->show();
        if (!QTest::qWaitForWindowExposed(tela.get()))
            qWarning("the weighing screen was not exposed");
    }
    ~Estacao()
    {
        if (tela)
            tela->hide();
        tela.reset();
        lista.reset();
    }
    TF_PesagemDesossaDetalhe *operator->() const { return tela.get(); }
};

// A key as the operator presses it: to the control that has the focus.
inline void tecla(const Estacao &e, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget *alvo = QApplication::focusWidget();
    QTest::keyClick(alvo ? alvo : static_cast<QWidget *>(e.tela.get()), Qt::Key(key), mod);
}

// Another station: a weighing recorded on the order through a connection of
// its own, which gives up after a second waiting for a lock. Empty when it
// was recorded and committed, else the database's error.
inline QString outraEstacaoGrava(int ordem)
{
    const QString nome = QStringLiteral("outra_estacao_grava");
    QString erro;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(qEnvironmentVariable("PGHOST"));
        db.setPort(qEnvironmentVariableIntValue("PGPORT"));
        db.setUserName(qEnvironmentVariable("PGUSER"));
        db.setDatabaseName(TestBench::hostScalar("select current_database()").toString());
        if (!db.open()) {
            erro = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("set lock_timeout = '1s'")) || !db.transaction()
                || !q.exec(QStringLiteral("insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, peso, "
                                          "id_ordem_producao, sequencial_produto, data_movimento, nome_terminal) "
                                          "values (nextval('zorva_pec.sq_pesagem_desossa'), 50, %1, 1, "
                                          "localtimestamp(0), 'OUTRA')")
                                .arg(ordem))
                || !db.commit())
                erro = q.lastError().text().isEmpty() ? db.lastError().text() : q.lastError().text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return erro;
}

// Answers the station's big message (MostraMensagem) with the given text
// (a part of it) and remembers the whole text; enquantoMostra runs while
// the message is on the screen.
inline void respondeMensagem(DialogScript &script, const QString &texto, QString *lido = nullptr,
                             std::function<void()> enquantoMostra = {})
{
    script.expectWindow("F_Mensagem", [texto, lido, enquantoMostra](QWidget *w) {
        auto *m = static_cast<TF_Mensagem *>(w);
        const QString mostrado = m->lblPnlMsg->isVisible() ? m->lblPnlMsg->text() : m->Panel1->Caption();
        if (lido)
            *lido = mostrado;
        if (enquantoMostra)
            enquantoMostra();
        m->accept();
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
    });
}

// The demo plant as the label-reading suites start each case: a keyboard
// reader, an operator who may read labels, no labels printed, "Leitor" on
// line 1 refusing expired raw material, stock-control version 1, no
// quartering done by the station.
// The plant of a scale weighing in "Balança", the stop control as given.
inline void plantaDaBalanca(int controleParadas)
{
    leitorTeclado();
    permissoes(1, 0, 1, 1);
    semEtiquetas();
    exec("update zorva_pcp.parametros set utiliza_controle_paradas = ?, tara_fixa_desossa = 0", {controleParadas});
    exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'B'");
    exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
}

inline void plantaDeLeitura()
{
    leitorTeclado();
    permissoes(1, 0, 1, 1);
    semEtiquetas();
    exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
         "exige_produto_materia_prima_op = 1, utiliza_quebra_frio_desossa = 0");
    exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L', bloqueia_materia_prima_vencida = 1");
    exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0, gerar_estoque_abate = null");
    exec("update zorva_pcp.parametro_numero_etiqueta set imprime_empresa = 0 where codigo_empresa = 1");
    exec("delete from zorva_pcp.regra_quarteio_automatico");
}

// The weighings of a box, whether the box was consumed (cancelled), and all
// weighings of the plant.
inline int pesagensDaCaixa(int idLoteEntrada)
{
    return valor("select count(*) from zorva_pec.pesagem_desossa where id_lote_entrada = ?", {idLoteEntrada}).toInt();
}

inline int cancelada(int idLoteEntrada)
{
    return valor("select cancelado from zorva_pcp.lote_entrada where id_lote_entrada = ?", {idLoteEntrada}).toInt();
}

inline int totalPesagens()
{
    return valor("select count(*) from zorva_pec.pesagem_desossa").toInt();
}

// The answer to a label refusal's message: a part of its text, whether it
// came on the message screen with only OK (painel) or as the big message,
// and its font size; enquantoMostra runs while it is on the screen.
inline void responde(DialogScript &script, const QString &texto, bool painel, int tamanho,
                     std::function<void()> enquantoMostra = {})
{
    script.expectWindow("F_Mensagem", [=](QWidget *w) {
        auto *m = static_cast<TF_Mensagem *>(w);
        const bool grande = m->lblPnlMsg->isVisible();
        const QString mostrado = grande ? m->lblPnlMsg->text() : m->Panel1->Caption();
        const int fonte = grande ? m->lblPnlMsg->font().pointSize() : m->Panel1->font().pointSize();
        if (enquantoMostra)
            enquantoMostra();
        m->accept();
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
        QCOMPARE(!grande, painel);
        QCOMPARE(fonte, tamanho);
    });
}

// A one-line label layout: its text, then the number of the last weighing
// its filter finds (or the column named, to make the layout fail when it is
// read). A line's label is given the order, a destination's the date.
inline const QString DaOrdem = QStringLiteral("p.id_ordem_producao = :ID_ORDEM_PRODUCAO");
inline const QString DoDia = QStringLiteral("p.data_movimento >= :DATA_PRODUCAO");
inline void layoutDaUltimaPeca(int id, const QString &texto, const QString &filtro, const QString &coluna = QStringLiteral("numero"))
{
    exec("delete from zorva_ven.layout_exp_campo where id_layout_exp_registro = ?", {id});
    exec("delete from zorva_ven.layout_exp_registro where id_layout_exp = ?", {id});
    exec("delete from zorva_ven.layout_exp where id_layout_exp = ?", {id});
    exec("insert into zorva_ven.layout_exp (id_layout_exp, descricao, sql, ativo) values (?, 'ULTIMA PECA', ?, 1)",
         {id, QStringLiteral("select p.numero from zorva_pec.pesagem_desossa p where %1 "
                             "order by p.id_pesagem_desossa desc limit 1")
                  .arg(filtro)});
    exec("insert into zorva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (?, ?, 1, 0)",
         {id, id});
    exec("insert into zorva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, "
         "tamanho, conteudo) values (?, ?, 1, 'T', null, ?, ?), (?, ?, 2, 'V', 'FM0000', 4, ?)",
         {id * 10 + 1, id, texto.size(), texto, id * 10 + 2, id, coluna});
}

} // namespace PesagemTeste
