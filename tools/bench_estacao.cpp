/*
 * Prepares a station session for benchmarks, times work on it and prints the query plans of
 * captured statements. The calls build on each other: preparaAmbiente sets the environment,
 * Estacao::abre opens the session and attaches the data module to it, semImpressao checks and
 * adjusts the order's line, and abreTelaPesagem opens the screen that mede can then time. Closed
 * messages and reported failures share one counter. Plan capture works on a raw libpq connection:
 * liga, grava around the statements, desliga, then the texts go to imprimePlanos with the row
 * counts from linhasPorTabela.
 */
#include "bench_estacao.h"

#include "entry/Database.h"
#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "ui/framework/EventGuard.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSqlError>
#include <QRegularExpression>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>

namespace bancada {

namespace {

// Raised by fechaMensagens and by the failure handler set in Estacao::abre. It is never reset, so
// judging a single run means comparing the value before and after it.
int contagem = 0;

// Runs on each tick of Estacao::vigia, also inside the nested event loop of a modal dialog. One
// tick closes one modal widget; a message stacked under another waits for a later tick.
void fechaMensagens()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        return;
    QStringList textos;
    if (auto *m = qobject_cast<QMessageBox *>(w))
        textos << m->text();
    else
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                textos << l->text();
    std::fprintf(stderr, "message shown (%s): %s\n", qPrintable(w->objectName()), qPrintable(textos.join(" | ")));
    ++contagem;
    // A QMessageBox is a QDialog too and takes this branch: reject() ends its exec() loop, so the
    // code waiting on it continues.
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

QtMessageHandler avisoPadrao = nullptr;

void filtraAvisos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    // The match is on the text alone, whatever the message type; everything else goes on to the
    // handler that was installed before.
    if (texto.contains(QLatin1String("propagateSizeHints")))
        return;
    avisoPadrao(tipo, contexto, texto);
}

} // namespace

int mensagens()
{
    return contagem;
}

void preparaAmbiente()
{
    // Qt reads this variable while the QApplication is being constructed, so setting it later
    // would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DEMO");
    avisoPadrao = qInstallMessageHandler(filtraAvisos);
}

// The order of steps matters: the connection must be open before its driver is attached, and the
// scale server must be listening before its port is written to the terminal's settings. The
// connection handler captures this, so the Estacao has to outlive the server's use.
bool Estacao::abre(int ordem)
{
    // The connection has its own name, so it does not become Qt's default connection. No host or
    // database is set, which leaves libpq to take them from its environment variables.
    host = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_host"));
    if (!host.open()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(host.lastError().text()));
        return false;
    }
    Modulo::carregar();
    DataModule_Library->Database1->attach(host.driver());
    Query::exec(QStringLiteral("select zorva.set_nls_parameters()"));
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(1)"));
    setFailureHandler([](const std::exception &e) {
        std::fprintf(stderr, "failure: %s\n", e.what());
        ++contagem;
    });
    QObject::connect(&vigia, &QTimer::timeout, &vigia, fechaMensagens);
    // A message can stay open for about 20 ms before a tick closes it, and that wait would fall
    // inside a timed run.
    vigia.start(20);

    // Port 0 lets the system pick a free port; serverPort() gives the real number only once
    // listen() has succeeded.
    if (!balanca.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen for the scale: %s\n", qPrintable(balanca.errorString()));
        return false;
    }
    // Accepted sockets are never read. Each one deletes itself on disconnection, so repeated
    // connections do not pile up under the server.
    QObject::connect(&balanca, &QTcpServer::newConnection, &balanca, [this] {
        while (QTcpSocket *s = balanca.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    });
    // The old rows go first: the port changes from run to run, and the insert below uses the fixed
    // id 11.
    Query::exec(QStringLiteral("delete from zorva_pcp.parametro_balanca_item where id_parametro_balanca = 1"));
    Query::exec(QStringLiteral(
                    "insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
                    "id_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, detectar_porta_serial, "
                    "protocolo_captura_peso) values (11, 1, 1, 'BALANÇA DE TESTE', 1, 'I', '127.0.0.1', :porta, null, 0, 0)"),
                {{QStringLiteral("porta"), balanca.serverPort()}});
    Query::exec(QStringLiteral(
        "update zorva_pcp.parametro_balanca set tipo_leitor = 'L', porta_leitor = null where id_parametro_balanca = 1"));
    Query::exec(QStringLiteral("update zorva_rh.funcionario set permite_pesagem_desossa_manual = 1, "
                               "permitir_pesagem_desossa_aut = 0, pesagem_desossa_manual = 1, pesagem_desossa_leitor = 1 "
                               "where username = upper(current_user)"));
    Query::exec(QStringLiteral("update zorva_pcp.parametros set utiliza_controle_paradas = 0"));
    Query::exec(QStringLiteral("update zorva_pcp.ordem_producao set situacao = 'P' where id_ordem_producao = :ordem"),
                {{QStringLiteral("ordem"), ordem}});
    return true;
}

// Follows the order to its table, the table's items, their sale orders and the destinations. One
// printing destination is enough to refuse, and the check comes before the update so that a
// refused order leaves its line unchanged.
bool semImpressao(int ordem)
{
    const int destinosImpressao = Query::scalar(QStringLiteral(
        "select count(*) from zorva_pcp.ordem_producao o "
        "join zorva_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp "
        "join zorva_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda "
        "join zorva_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate "
        "where o.id_ordem_producao = :ordem and d.imprime_etiqueta = 1"), {{QStringLiteral("ordem"), ordem}}).toInt();
    if (destinosImpressao > 0) {
        std::fprintf(stderr, "order %d has a destination that prints labels\n", ordem);
        return false;
    }
    // The flag belongs to the production line, so the change affects every order on that line.
    Query::exec(QStringLiteral("update zorva_pcp.linha_producao l set localiza_op_said_prod_codbarra = 0 "
                               "from zorva_pcp.tabela_pcp t join zorva_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp "
                               "where o.id_ordem_producao = :ordem and l.id_linha_producao = t.id_linha_producao"),
                {{QStringLiteral("ordem"), ordem}});
    return true;
}

// The global F_PesagemDesossa keeps pointing at lista after the return, so lista must outlive the
// screen. Locate puts the list on the order before the screen is created, and the screen's own
// order is then compared with the one asked for.
std::unique_ptr<TF_PesagemDesossaDetalhe> abreTelaPesagem(TF_PesagemDesossa &lista, int ordem)
{
    F_PesagemDesossa = &lista;
    lista.ensureCreated();
    lista.show();
    QApplication::processEvents();
    if (!lista.Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) {
        std::fprintf(stderr, "order %d is not on the station list\n", ordem);
        return nullptr;
    }
    auto tela = std::make_unique<TF_PesagemDesossaDetalhe>();
    tela->show();
    QApplication::processEvents();
    if (tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt() != ordem) {
        std::fprintf(stderr, "the weighing screen did not open order %d\n", ordem);
        return nullptr;
    }
    return tela;
}

int contaPesagens(int ordem)
{
    return Query::scalar(QStringLiteral("select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = :ordem"),
                         {{QStringLiteral("ordem"), ordem}})
        .toInt();
}

// Keeps the first three fields, the 1, 5 and 15 minute averages: "0.52 0.58 0.59 1/597 12345"
// gives "0.52 0.58 0.59".
QString cargaMaquina()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 2)
                                       : QStringLiteral("unknown");
}

// Sorts its own copy of the list. An empty series gives all zeros.
Resultado resume(QList<double> ms)
{
    Resultado r;
    if (ms.isEmpty())
        return r;
    std::sort(ms.begin(), ms.end());
    // Truncates size * q to an index, without interpolating. With 50 runs p95 is index 47 and p99
    // index 49, already the maximum; the median is index 25, the upper of the two middle values.
    const auto quantil = [&ms](double q) {
        return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(ms.size() * q)));
    };
    r.mediana = ms.at(ms.size() / 2);
    r.p95 = quantil(0.95);
    r.p99 = quantil(0.99);
    r.maximo = ms.last();
    return r;
}

Resultado mede(int runs, const std::function<void()> &antes, const std::function<void()> &medido,
               const std::function<void()> &depois)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        antes();
        QElapsedTimer t;
        t.start();
        medido();
        ms << t.nsecsElapsed() / 1e6;
        depois();
    }
    return resume(ms);
}

bool Planos::exec(const char *sql)
{
    PGresult *r = PQexec(m_conn, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok)
        std::fprintf(stderr, "%s: %s", sql, PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

// Notice level is what brings the plans to this client. The receiver is registered with this, so
// the object must stay alive and in place until desliga.
bool Planos::liga()
{
    if (!exec("load 'auto_explain'")) {
        std::fprintf(stderr, "no plans: auto_explain cannot be loaded\n");
        return false;
    }
    for (const char *s : {"set auto_explain.log_level = notice", "set auto_explain.log_analyze = on",
                          "set auto_explain.log_buffers = on", "set auto_explain.log_timing = on",
                          "set auto_explain.log_nested_statements = on", "set auto_explain.log_format = text"})
        exec(s);
    m_anterior = PQsetNoticeReceiver(m_conn, &Planos::recebe, this);
    return true;
}

void Planos::grava(bool sim)
{
    // A threshold of 0 logs every statement however short; -1 turns logging off.
    exec(sim ? "set auto_explain.log_min_duration = 0" : "set auto_explain.log_min_duration = -1");
}

void Planos::desliga()
{
    PQsetNoticeReceiver(m_conn, m_anterior, nullptr);
}

// Called by libpq for each notice, with arg being the Planos given in liga. Notices that do not
// start with "duration:" are dropped, and the text is copied because libpq owns res.
void Planos::recebe(void *arg, const PGresult *res)
{
    const QString texto = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
    if (texto.startsWith(QLatin1String("duration:")))
        static_cast<Planos *>(arg)->m_textos << texto;
}

QHash<QString, double> linhasPorTabela(PGconn *conn)
{
    QHash<QString, double> linhas;
    PGresult *r = PQexec(conn, "select c.relname, c.reltuples from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                               "where c.relkind = 'r' and n.nspname like 'zorva%'");
    for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) {
        const QString nome = QString::fromUtf8(PQgetvalue(r, i, 0));
        // The key has no schema, so tables sharing a name keep the larger estimate. A reltuples of
        // -1, meaning never analysed, becomes 0. A failed query leaves the hash empty.
        linhas[nome] = std::max(linhas.value(nome), QByteArray(PQgetvalue(r, i, 1)).toDouble());
    }
    PQclear(r);
    return linhas;
}

QString umaLinha(const QString &sql)
{
    QString linha = sql.simplified();
    // 157 characters plus the three dots make exactly 160.
    if (linha.size() > 160)
        linha = linha.left(157) + QStringLiteral("...");
    return linha;
}

QStringList imprimePlanos(const QStringList &planos, const QHash<QString, double> &linhasPorTabela,
                          double linhasCrescente)
{
    // Plan text names the table without its schema, as the hash keys do: "Seq Scan on lote_entrada
    // l" captures "lote_entrada". Parallel sequential scans match too.
    static const QRegularExpression varredura(QStringLiteral("Seq Scan on (\\w+)"));
    QStringList achados;
    int n = 0;
    for (const QString &plano : planos) {
        QStringList linhas = plano.split(QLatin1Char('\n'));
        // The first line reads like "duration: 1.234 ms  plan:"; cutting at the double space keeps
        // "duration: 1.234 ms".
        const QString duracao = linhas.takeFirst().section(QLatin1String("  "), 0, 0);
        // The statement runs from "Query Text:" up to the plan's first node.
        qsizetype raiz = 0;
        while (raiz < linhas.size() && !linhas.at(raiz).contains(QLatin1String("(cost=")))
            ++raiz;
        QString sql = linhas.mid(0, raiz).join(QLatin1Char(' '));
        // Drops the "Query Text:" label. Without a colon indexOf gives -1, so mid(0) keeps the
        // whole text.
        sql = umaLinha(sql.mid(sql.indexOf(QLatin1Char(':')) + 1));
        std::printf("\n[%d] %s: %s\n", ++n, qPrintable(duracao), qPrintable(sql));
        for (qsizetype i = raiz; i < linhas.size(); ++i) {
            const QString &l = linhas.at(i);
            QString marca;
            const QRegularExpressionMatch m = varredura.match(l);
            if (m.hasMatch()) {
                // A table missing from the hash counts as 0 rows and stays unmarked under any
                // positive threshold.
                const double total = linhasPorTabela.value(m.captured(1), 0);
                if (total >= linhasCrescente) {
                    marca = QStringLiteral("   <-- sequential scan of a growing table (%1 rows)").arg(total, 0, 'f', 0);
                    // The number ties the finding to the plan printed above it; a table scanned
                    // twice in one plan is listed twice.
                    achados << QStringLiteral("[%1] %2").arg(n).arg(m.captured(1));
                }
            }
            std::printf("    %s%s\n", qPrintable(l), qPrintable(marca));
        }
    }
    return achados;
}

} // namespace bancada
