#include "bench_estacao.h"

#include "entry/Database.h"
#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "ui/framework/EventGuard.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSqlError>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>

namespace bancada {

namespace {

int contagem = 0;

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
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

QtMessageHandler avisoPadrao = nullptr;

void filtraAvisos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DEMO");
    avisoPadrao = qInstallMessageHandler(filtraAvisos);
}

bool Estacao::abre(int ordem)
{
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
    vigia.start(20);

    if (!balanca.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen for the scale: %s\n", qPrintable(balanca.errorString()));
        return false;
    }
    QObject::connect(&balanca, &QTcpServer::newConnection, &balanca, [this] {
        while (QTcpSocket *s = balanca.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    });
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

Resultado resume(QList<double> ms)
{
    Resultado r;
    if (ms.isEmpty())
        return r;
    std::sort(ms.begin(), ms.end());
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

} // namespace bancada
