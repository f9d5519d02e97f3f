// One station of the plant soak (run through tools/soak.sh): the real module
// and weighing screen, offscreen, on one terminal of the plant database the
// libpq variables point at, with its own devices: a network scale (a local
// TCP server sending frames of the generic format), a bar-code reader on a
// pseudo-terminal and a label printer FIFO drained by the process. It does
// what a shift does, at random: box labels read from stock (the boxes the
// other stations are reading too), hook racks, pallets, grouped lots, scale
// loads, manual weighings, F10 and Alt+F10 reversals, returns and their
// reversals. Every message the station shows is answered (a refusal is an
// outcome, counted by its text); every operation has a time limit, and a
// screen that does not come back is reported with what it showed.
//
// One line per outcome on standard output:
//   OP <terminal> <kind> <ok|refused|error|silent|stuck> <ms> w=<weighings +/-> r=<returns +/-> | <texts>
//   REFUSAL / ERROR <terminal> <kind> | <the message, numbers taken out>
//   STUCK <terminal> <kind> <what stayed on the screen>
//   SWITCH <terminal> <kind> <the order the screen moved to>
//   BROKEN <terminal> <n> <the failure every operation ends with>
//   VIOLATION <terminal> <what>
//   END <terminal> ops=<n> <outcomes> ...
// Exit status 0, 1 after a violation, 3 for a blocked event loop, 4 for a
// station that fails every operation.
//
//   soak_estacao TERMINAL ORDER SECONDS MAX_OPS SEED WORKDIR

#include "Pty.h"
#include "entry/Modulo.h"
#include "entry/Query.h"
#include "entry/U_Datamodule_Library.h"
#include "station/ControlesPesagem.h"
#include "station/U_PesagemDesossa.h"
#include "station/U_PesagemDesossaDetalhe.h"
#include "station/tasks/U_PesagemDesossaDetalheEstorno.h"
#include "station/tasks/U_PesagemDesossaRetorno.h"
#include "station/tasks/U_PesagemDesossaRetornoEstorno.h"
#include "station/tasks/U_PesagemQuarteioImpressora.h"
#include "ui/framework/C_Filter5.h"
#include "ui/framework/CaptionPanel.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString terminal;
int ordem = 0;

// Waits while the event loop runs (dialogs are answered meanwhile) until
// pronto holds or ms pass; true when it held.
bool espera(const std::function<bool()> &pronto, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pronto()) {
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::usleep(5000);
    }
    return true;
}

void pausa(int ms)
{
    espera([] { return false; }, ms);
}

QString umaLinha(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return s.trimmed().left(240);
}

// A refusal's kind: its text with numbers, labels and weights taken out.
QString tipo(QString s)
{
    s = umaLinha(s);
    s.replace(QRegularExpression(QStringLiteral("[0-9][0-9.,:/]*")), QStringLiteral("#"));
    return s.left(120);
}

// The plant seen from a connection of the tool's own (not the station's):
// how many weighings and returns the order has, the weighings' ids, the
// labels the operations read. Reconnects after a cut or a restart.
class Monitor
{
public:
    ~Monitor()
    {
        if (m_c)
            PQfinish(m_c);
    }
    // The rows of a query, each row's columns joined by '|'; nullopt when the
    // server cannot be reached just now.
    std::optional<QStringList> linhas(const QString &sql)
    {
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            if (!m_c || PQstatus(m_c) != CONNECTION_OK) {
                if (m_c)
                    PQfinish(m_c);
                // SOAK_MONITOR names the tool's own login (the stations may
                // run as a station login with fewer rights).
                const QByteArray ci = qgetenv("SOAK_MONITOR") + " application_name=soakmon-" + terminal.toUtf8()
                                      + " connect_timeout=3";
                m_c = PQconnectdb(ci.constData());
                if (PQstatus(m_c) != CONNECTION_OK)
                    return std::nullopt;
            }
            PGresult *r = PQexec(m_c, sql.toUtf8().constData());
            const auto st = PQresultStatus(r);
            if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
                QStringList out;
                for (int i = 0; i < PQntuples(r); ++i) {
                    QStringList cols;
                    for (int j = 0; j < PQnfields(r); ++j)
                        cols << QString::fromUtf8(PQgetvalue(r, i, j));
                    out << cols.join(QLatin1Char('|'));
                }
                PQclear(r);
                return out;
            }
            const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            if (PQstatus(m_c) == CONNECTION_OK) {
                std::printf("TOOL %s monitor query failed: %s\n", qPrintable(terminal), qPrintable(umaLinha(erro)));
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
    bool exec(const QString &sql) { return linhas(sql).has_value(); }
    QString valor(const QString &sql)
    {
        const auto l = linhas(sql);
        return l && !l->isEmpty() ? l->first() : QString();
    }

private:
    PGconn *m_c = nullptr;
};

Monitor *monitor = nullptr;

// A network scale: sends the current load to every connected client five
// times a second, settled or in motion, as the generic decoder reads it.
class Balanca : public QObject
{
public:
    Balanca()
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                m_clientes << s;
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        connect(&m_timer, &QTimer::timeout, this, &Balanca::envia);
        m_timer.start(200);
    }
    quint16 porta() const { return m_servidor.serverPort(); }
    void carga(double kg, bool estavel = true)
    {
        m_kg = kg;
        m_estavel = estavel;
        envia();
    }

private:
    void envia()
    {
        const QByteArray q = QByteArray("\x02") + (m_estavel ? "E" : "O")
                             + QByteArray::number(qRound(m_kg * 1000)).rightJustified(6, '0') + "\r";
        m_clientes.removeIf([](const QPointer<QTcpSocket> &s) { return s.isNull(); });
        for (const auto &s : std::as_const(m_clientes))
            if (s->state() == QAbstractSocket::ConnectedState)
                s->write(q);
    }
    QTcpServer m_servidor;
    QList<QPointer<QTcpSocket>> m_clientes;
    QTimer m_timer;
    double m_kg = 0;
    bool m_estavel = false;
};

// The bar-code reader: the station opens the pseudo-terminal's path; what
// it writes there is dropped.
void le(Pty &leitor, const QString &codigo)
{
    if (!leitor.envia(codigo.toLatin1() + "\r"))
        std::printf("TOOL %s reader write failed\n", qPrintable(terminal));
    leitor.recebe();
}

// The label printer: a FIFO read to the end by the process itself (opened
// for reading and writing, so it never sees an end of file).
struct Impressora
{
    QString path;
    int fd = -1;
    qint64 bytes = 0;
    std::unique_ptr<QSocketNotifier> aviso;
    explicit Impressora(const QString &p) : path(p)
    {
        ::unlink(p.toLocal8Bit().constData());
        if (::mkfifo(p.toLocal8Bit().constData(), 0600) != 0)
            return;
        fd = ::open(p.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
        aviso = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(aviso.get(), &QSocketNotifier::activated, aviso.get(), [this] {
            char b[4096];
            ssize_t n;
            while ((n = ::read(fd, b, sizeof b)) > 0)
                bytes += n;
        });
    }
};

// What the answering of dialogs saw during one operation.
struct Vistos
{
    QStringList recusas, erros, perguntas, outros;
    bool sucesso = false; // a message that tells of success
    void limpa() { *this = Vistos(); }
    bool algum() const { return !perguntas.isEmpty() || fim(); }
    // An answer that ends the operation (a question leads on to one).
    bool fim() const { return !recusas.isEmpty() || !erros.isEmpty() || !outros.isEmpty() || sucesso; }
};

Vistos vistos;
std::atomic<qint64> pulso{0};
QString operacaoAtual = QStringLiteral("start");
std::mt19937 sorte;

// Texts a dialog shows, for the report.
QString textos(QWidget *w)
{
    QStringList t;
    if (auto *m = qobject_cast<TF_Mensagem *>(w))
        return m->lblPnlMsg->isVisible() ? m->lblPnlMsg->text() : m->Panel1->Caption();
    if (auto *b = qobject_cast<QMessageBox *>(w))
        return b->text();
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            t << l->text();
    for (CaptionPanel *p : w->findChildren<CaptionPanel *>())
        if (p->isVisible() && !p->Caption().trimmed().isEmpty())
            t << p->Caption();
    for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
        if (!e->toPlainText().isEmpty())
            t << e->toPlainText();
    return t.join(QStringLiteral(" | "));
}

void teclaEm(QWidget *janela, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget *alvo = QApplication::focusWidget();
    if (!alvo || alvo->window() != janela)
        alvo = janela;
    QKeyEvent press(QEvent::KeyPress, key, mod);
    QKeyEvent release(QEvent::KeyRelease, key, mod);
    QApplication::sendEvent(alvo, &press);
    QApplication::sendEvent(alvo, &release);
}

Balanca *balanca = nullptr;
Pty *leitor = nullptr;

// What a returns screen opened from the weighing screen is asked to do.
enum class NoRetorno { Retorna, Estorna };
NoRetorno pedidoRetorno = NoRetorno::Retorna;
QString caixaRetorno;

void conduzRetorno(TF_PesagemDesossaRetorno *r)
{
    QPointer<TF_PesagemDesossaRetorno> tela(r);
    if (pedidoRetorno == NoRetorno::Estorna) {
        teclaEm(r, Qt::Key_F2, Qt::ControlModifier);
    } else {
        if (!r->PesagemAberta())
            teclaEm(r, Qt::Key_F1);
        if (tela && espera([&] { return !tela || tela->PesagemAberta(); }, 3000) && tela) {
            if (!r->chkManual->isChecked())
                r->chkManual->click();
            r->edtManualID->setText(caixaRetorno);
            guardEvent([r] { r->edtManualIDExit(); });
            if (tela && tela->Pesando) {
                r->edtTara->setValue(0);
                balanca->carga(3 + int(sorte() % 120) / 10.0);
                if (espera([&] { return !tela || tela->btnConfirma->isEnabled(); }, 5000) && tela)
                    tela->btnConfirma->click();
                balanca->carga(0, false);
            }
        }
    }
    if (tela)
        espera([&] { return !tela || QApplication::activeModalWidget() == tela; }, 3000);
    if (tela)
        tela->B_Sair->click();
}

// Answers the dialog on top; a dialog already being answered is left to its
// answer. A dialog that stays longer than its limit is closed and reported.
class Respostas : public QObject
{
public:
    Respostas()
    {
        connect(&m_timer, &QTimer::timeout, this, &Respostas::olha);
        m_timer.start(30);
    }

private:
    void olha()
    {
        pulso = QDateTime::currentMSecsSinceEpoch();
        m_em.removeIf([](const auto &p) { return p.first.isNull() || !p.first->isVisible(); });
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        for (const auto &p : std::as_const(m_em))
            if (p.first == w) {
                const int limite = w->objectName() == QLatin1String("F_PesagemDesossaRetorno") ? 40000 : 15000;
                if (p.second.elapsed() > limite) {
                    std::printf("STUCK %s %s dialog %s stays open: %s\n", qPrintable(terminal), qPrintable(operacaoAtual),
                                qPrintable(w->objectName()), qPrintable(umaLinha(textos(w))));
                    vistos.outros << QStringLiteral("stuck dialog ") + w->objectName();
                    m_em.removeIf([w](const auto &q) { return q.first == w; });
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                }
                return;
            }
        QElapsedTimer desde;
        desde.start();
        m_em.append({QPointer<QWidget>(w), desde});
        QPointer<QWidget> alvo(w);
        // Answered from the event loop, not from this timer: the answer may
        // open dialogs of its own, which this same watch must see.
        QTimer::singleShot(0, this, [alvo] {
            if (alvo)
                guardEvent([alvo] { responde(alvo); });
        });
    }

    // OK when the dialog offers it, else Cancel (unless it closed already).
    static void okOuCancela(TFilter5 *d, const QPointer<QWidget> &vivo)
    {
        if (vivo && d->SpeedButton2->isEnabled())
            d->SpeedButton2->click();
        if (vivo && d->isVisible())
            d->SpeedButton1->click();
    }

    static void responde(QWidget *w)
    {
        const QString nome = w->objectName();
        const QString texto = umaLinha(textos(w));
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            // A question is answered Yes, as the operator who asked for the
            // operation does; a message with OK only is a refusal or notice.
            for (QAbstractButton *bt : b->buttons())
                if (b->standardButton(bt) == QMessageBox::Yes) {
                    vistos.perguntas << texto;
                    bt->click();
                    return;
                }
            vistos.recusas << texto;
            b->accept();
            return;
        }
        if (auto *m = qobject_cast<TF_Mensagem *>(w)) {
            if (texto.contains(QLatin1String("sucesso"), Qt::CaseInsensitive))
                vistos.sucesso = true;
            else
                vistos.recusas << texto;
            m->accept();
            return;
        }
        if (nome == QLatin1String("F_Erro")) {
            vistos.erros << texto;
            static_cast<QDialog *>(w)->reject();
            return;
        }
        if (nome == QLatin1String("F_PesagemDesossaDetalheEstorno")) {
            auto *d = static_cast<TF_PesagemDesossaDetalheEstorno *>(w);
            QPointer<QWidget> vivo(w);
            if (d->chkLeitor->isChecked())
                d->chkManual->click();
            d->edtEtiqueta->setText(caixaRetorno);
            guardEvent([d] { d->edtEtiquetaExit(); });
            okOuCancela(d, vivo);
            return;
        }
        if (nome == QLatin1String("F_PesagemDesossaRetornoEstorno")) {
            auto *d = static_cast<TF_PesagemDesossaRetornoEstorno *>(w);
            QPointer<QWidget> vivo(w);
            if (!d->rdbUltimaPesagem->isChecked())
                d->rdbUltimaPesagem->click();
            okOuCancela(d, vivo);
            return;
        }
        if (nome == QLatin1String("F_PesagemDesossaRetorno")) {
            conduzRetorno(static_cast<TF_PesagemDesossaRetorno *>(w));
            return;
        }
        if (nome == QLatin1String("F_ImpressaoEtiquetasMensagem") || nome == QLatin1String("F_MensagemPadrao")) {
            vistos.recusas << texto;
            static_cast<QDialog *>(w)->accept();
            return;
        }
        vistos.outros << nome + QStringLiteral(": ") + texto;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }

    QTimer m_timer;
    QList<QPair<QPointer<QWidget>, QElapsedTimer>> m_em;
};

TF_PesagemDesossaDetalhe *tela = nullptr;

void forma(int f)
{
    // As the operator does: a click on the form's button.
    if (tela->cxRadioGroup1->ItemIndex() != f)
        tela->cxRadioGroup1->item(f)->click();
}

void produto101()
{
    if (tela->Edit3->text().trimmed() != QLatin1String("101")) {
        tela->Edit3->setText(QStringLiteral("101"));
        tela->Edit3Exit();
    }
}

// The station's session as libpq sees it, read without touching the
// connection layer (whose own checks may reconnect a lost session).
PGconn *sessaoEstacao = nullptr;
QString transacaoNoServidor()
{
    switch (sessaoEstacao ? PQtransactionStatus(sessaoEstacao) : PQTRANS_UNKNOWN) {
    case PQTRANS_IDLE:
        return QStringLiteral("none");
    case PQTRANS_ACTIVE:
        return QStringLiteral("statement running");
    case PQTRANS_INTRANS:
        return QStringLiteral("open");
    case PQTRANS_INERROR:
        return QStringLiteral("failed, not ended");
    default:
        return QStringLiteral("session lost");
    }
}

// What the screen shows, for a report of a screen that did not come back.
QString naTela()
{
    QStringList t;
    t << QStringLiteral("server transaction: ") + transacaoNoServidor();
    QWidget *w = QApplication::activeModalWidget();
    if (w)
        t << QStringLiteral("on top: ") + w->objectName() + QStringLiteral(" ") + umaLinha(textos(w));
    for (QLabel *l : tela->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().trimmed().isEmpty() && l->text().size() < 60)
            t << l->objectName() + QLatin1Char('=') + l->text();
    t.insert(w ? 2 : 1, QStringLiteral("Edit6=") + tela->Edit6->text() + QStringLiteral(" Edit3=") + tela->Edit3->text());
    return umaLinha(t.join(QLatin1Char(' ')).left(600));
}

QSet<QString> pesagensDaOrdem()
{
    const auto l = monitor->linhas(
        QStringLiteral("select id_pesagem_desossa from zorva_pec.pesagem_desossa where nome_terminal = '%1'").arg(terminal));
    return l ? QSet<QString>(l->cbegin(), l->cend()) : QSet<QString>{QStringLiteral("?")};
}

int retornosDaOrdem()
{
    const QString v = monitor->valor(
        QStringLiteral("select count(*) from zorva_pec.entrada_desossa_retorno where id_ordem_producao = %1").arg(ordem));
    return v.isEmpty() ? -1 : v.toInt();
}

// Whether the station's log tells of the weighing's reversal.
bool estornadaNoLog(const QString &pasta, const QString &id)
{
    const QByteArray marca = "weighing reversed: ";
    const QByteArray daPesagem = "weighing id " + id.toLatin1() + ",";
    for (const QString &nome : {QStringLiteral("/log/estacao.log"), QStringLiteral("/log/estacao.log.1")}) {
        QFile f(pasta + nome);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QByteArray linha = f.readLine();
            if (linha.contains(marca) && linha.contains(daPesagem))
                return true;
        }
    }
    return false;
}

QSet<QString> conhecidas; // the terminal's weighings the tool has seen committed
bool conhecidasValidas = false;
int violacoes = 0;

struct Operacao
{
    const char *nome;
    int peso;
    bool estorna; // may remove weighings
    std::function<void()> faz;
};

// A label chosen among the first boxes in stock of a kind, so that the
// stations often read the same box at once. Empty when there is none.
QString daPilha(const QString &filtro)
{
    const auto l = monitor->linhas(QStringLiteral("select numero_caixa from zorva_pcp.lote_entrada where cancelado = 0 and "
                                                  "expedido = 0 and %1 order by id_lote_entrada limit 12")
                                       .arg(filtro));
    if (!l || l->isEmpty())
        return QString();
    return l->at(int(sorte() % l->size()));
}

QString umDe(const QString &sql)
{
    const auto l = monitor->linhas(sql);
    if (!l || l->isEmpty())
        return QString();
    return l->at(int(sorte() % l->size()));
}

// A label read at the reader, then the screen left to answer it.
bool leitura(const QString &codigo, int f)
{
    if (codigo.isEmpty())
        return false;
    forma(f);
    le(*leitor, codigo);
    return true;
}

QSet<QString> pesagensDaOrdem();

// A settled load on the scale; F5 when the screen offers to record it and has
// not recorded it by itself.
void pesaNaBalanca(double kg)
{
    const QSet<QString> antes = pesagensDaOrdem();
    balanca->carga(kg);
    if (espera([] { return vistos.algum() || tela->B_Confirma->isEnabled(); }, 4000) && !vistos.algum()
        && !espera([&] { return vistos.algum() || pesagensDaOrdem() != antes; }, 1500) && tela->B_Confirma->isEnabled())
        teclaEm(tela, Qt::Key_F5);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: soak_estacao TERMINAL ORDER SECONDS MAX_OPS SEED WORKDIR\n");
        return 2;
    }
    terminal = QString::fromLocal8Bit(argv[1]);
    ordem = std::atoi(argv[2]);
    const int segundos = std::atoi(argv[3]);
    const int maxOps = std::atoi(argv[4]);
    sorte.seed(unsigned(std::atoi(argv[5])));
    const QString pasta = QString::fromLocal8Bit(argv[6]);
    QDir().mkpath(pasta + QStringLiteral("/station"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", terminal.toUtf8());
    qputenv("ZORVA_CONFIG_DIR", (pasta + QStringLiteral("/station")).toLocal8Bit());
    qputenv("ZORVA_LOG_DIR", (pasta + QStringLiteral("/log")).toLocal8Bit());
    qputenv("PGAPPNAME", ("soak-est-" + terminal).toUtf8());
    qputenv("PGCONNECT_TIMEOUT", "3");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);

    Monitor mon;
    monitor = &mon;
    Balanca scale;
    balanca = &scale;
    Pty reader;
    leitor = &reader;
    Impressora printer(pasta + QStringLiteral("/impressora"));
    if (reader.path.isEmpty() || printer.fd < 0 || !scale.porta()) {
        std::fprintf(stderr, "%s: devices could not be made\n", qPrintable(terminal));
        return 2;
    }
    // The terminal's rows point at this process's devices.
    const QString id = mon.valor(QStringLiteral("select id_parametro_balanca from zorva_pcp.parametro_balanca where estacao = '%1'")
                                     .arg(terminal));
    if (id.isEmpty()
        || !mon.exec(QStringLiteral("update zorva_pcp.parametro_balanca set tipo_leitor = 'S', porta_leitor = '%1', "
                                    "string_fim_leitor = E'\\r', porta_impressora_1 = '%2' where id_parametro_balanca = %3")
                         .arg(reader.path, printer.path, id))
        || !mon.exec(QStringLiteral("update zorva_pcp.parametro_balanca_item set ip = '127.0.0.1', ip_porta = %1 "
                                    "where id_parametro_balanca = %2 and comunicacao = 'I'")
                         .arg(scale.porta())
                         .arg(id))) {
        std::fprintf(stderr, "%s: the terminal's rows cannot be set\n", qPrintable(terminal));
        return 2;
    }
    QFile porta(pasta + QStringLiteral("/station/PORTIMPRESSORA.INI"));
    if (porta.open(QIODevice::WriteOnly))
        porta.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=" + printer.path.toLocal8Bit() + "\r\n");
    porta.close();

    // A screen that never returns to its event loop: said, and the process
    // ends so that the soak starts the station again.
    pulso = QDateTime::currentMSecsSinceEpoch();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            if (QDateTime::currentMSecsSinceEpoch() - pulso > 60000) {
                std::printf("STUCK %s %s event loop blocked for 60 s\n", qPrintable(terminal), qPrintable(operacaoAtual));
                std::fflush(stdout);
                ::_exit(3);
            }
        }
    }).detach();

    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("soak_host"));
    if (!espera([&] { return host.open(); }, 30000)) {
        std::fprintf(stderr, "%s: cannot connect: %s\n", qPrintable(terminal), qPrintable(host.lastError().text()));
        return 2;
    }
    sessaoEstacao = *static_cast<PGconn *const *>(host.driver()->handle().data());
    Modulo::carregar();
    DataModule_Library->Database1->attach(host.driver());
    Query::exec(QStringLiteral("select zorva.set_nls_parameters()"));
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(1)"));
    setFailureHandler([](const std::exception &e) { vistos.erros << QStringLiteral("failure: ") + umaLinha(e.what()); });
    Respostas respostas;

    TF_PesagemDesossa lista;
    F_PesagemDesossa = &lista;
    lista.ensureCreated();
    lista.show();
    QCoreApplication::processEvents();
    if (!lista.Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) {
        std::fprintf(stderr, "%s: order %d is not on the station list\n", qPrintable(terminal), ordem);
        return 2;
    }
    auto detalhe = std::make_unique<TF_PesagemDesossaDetalhe>();
    tela = detalhe.get();
    tela->show();
    QCoreApplication::processEvents();
    if (tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt() != ordem) {
        std::fprintf(stderr, "%s: the weighing screen did not open order %d\n", qPrintable(terminal), ordem);
        return 2;
    }
    if (tela->F_PesagemQuarteioImpressora)
        tela->F_PesagemQuarteioImpressora->ComboBox1->setCurrentText(printer.path);

    // The order's boxes this station can return from, and the labels it can
    // reverse (a hook rack's box by the rack's label).
    const QString daOrdem = QStringLiteral(
        "select l.numero_caixa from zorva_pec.pesagem_desossa p join zorva_pcp.lote_entrada l on l.id_lote_entrada = "
        "p.id_lote_entrada where p.id_ordem_producao = %1 and l.numero_caixa ~ '^[0-9]{8}$' "
        "order by p.id_pesagem_desossa desc limit 10").arg(ordem);
    const QString aEstornar = QStringLiteral(
        "select coalesce('G' || l.id_gancheira, l.numero_caixa) from zorva_pec.pesagem_desossa p join zorva_pcp.lote_entrada l "
        "on l.id_lote_entrada = p.id_lote_entrada where p.id_ordem_producao = %1 and l.numero_caixa ~ '^[0-9]{8}$' "
        "order by p.id_pesagem_desossa desc limit 10").arg(ordem);

    QList<Operacao> operacoes{
        {"box", 30, false, [] { leitura(daPilha(QStringLiteral("numero_caixa like '3%' and sequencial_produto = 1")), TF_PesagemDesossaDetalhe::FormaLeitor); }},
        {"rack", 6, false, [] {
             leitura(umDe(QStringLiteral("select 'G' || g.id_gancheira from zorva_pcp.gancheira g where g.id_gancheira >= 10000 "
                                         "and exists (select from zorva_pcp.lote_entrada l where l.id_gancheira = g.id_gancheira "
                                         "and l.cancelado = 0) order by g.id_gancheira limit 8")),
                     TF_PesagemDesossaDetalhe::FormaLeitor);
         }},
        {"pallet", 6, false, [] {
             leitura(umDe(QStringLiteral("select p.numero_pallet from zorva_pcp.pallet p where p.id_pallet >= 20000 and exists "
                                         "(select from zorva_pcp.lote_entrada l where l.id_pallet = p.id_pallet and l.cancelado = 0) "
                                         "order by p.id_pallet limit 8")),
                     TF_PesagemDesossaDetalhe::FormaLeitor);
         }},
        {"lot_op", 4, false, [] {
             if (leitura(QStringLiteral("OP00000500100000101"), TF_PesagemDesossaDetalhe::FormaLeitorBalanca)
                 && espera([] { return vistos.algum() || tela->Pesando; }, 3000) && !vistos.algum())
                 pesaNaBalanca(20 + int(sorte() % 150) / 10.0);
             balanca->carga(0, false);
         }},
        {"lot_rp", 3, false, [] {
             const QString r = umDe(QStringLiteral("select 'RP' || lpad(r.id_recepcao_produto::text, 9, '0') || '00000101' from "
                                                   "zorva_ven.recepcao_produto r where r.id_recepcao_produto >= 30000 and exists "
                                                   "(select from zorva_ven.item_recepcao_produto i join zorva_pcp.lote_entrada l on "
                                                   "l.numero_caixa = i.numero_caixa where i.id_recepcao_produto = r.id_recepcao_produto "
                                                   "and l.cancelado = 0) order by 1 limit 8"));
             if (leitura(r, TF_PesagemDesossaDetalhe::FormaLeitorBalanca)
                 && espera([] { return vistos.algum() || tela->Pesando; }, 3000) && !vistos.algum())
                 pesaNaBalanca(30 + int(sorte() % 500) / 10.0);
             balanca->carga(0, false);
         }},
        {"scale", 12, false, [] {
             forma(TF_PesagemDesossaDetalhe::FormaBalanca);
             produto101();
             for (int i = 0; i < 2 && !tela->Pesando && !vistos.algum(); ++i)
                 teclaEm(tela, Qt::Key_F1);
             balanca->carga(0, false);
             if (espera([] { return vistos.algum() || tela->Nova_Pesagem; }, 3000) && !vistos.algum())
                 pesaNaBalanca(60 + int(sorte() % 800) / 10.0);
             balanca->carga(0, false);
         }},
        {"manual", 12, false, [] {
             forma(TF_PesagemDesossaDetalhe::FormaManual);
             produto101();
             if (vistos.algum())
                 return;
             const int pecas = 1 + int(sorte() % 3);
             tela->Edit2->setValue(pecas * (60 + int(sorte() % 800) / 10.0));
             tela->Edit2Exit();
             if (vistos.algum())
                 return;
             tela->nEdtQtdManual->setValue(pecas);
             tela->nEdtQtdManualExit();
         }},
        {"f10", 8, true, [] { teclaEm(tela, Qt::Key_F10); }},
        {"alt_f10", 8, true, [aEstornar] {
             caixaRetorno = umDe(aEstornar);
             if (!caixaRetorno.isEmpty())
                 teclaEm(tela, Qt::Key_F10, Qt::AltModifier);
         }},
        {"return", 6, false, [daOrdem] {
             caixaRetorno = umDe(daOrdem);
             pedidoRetorno = NoRetorno::Retorna;
             if (!caixaRetorno.isEmpty())
                 tela->btnRetornarMateriaPrima->click();
         }},
        {"return_reversal", 4, false, [] {
             pedidoRetorno = NoRetorno::Estorna;
             if (retornosDaOrdem() > 0)
                 tela->btnRetornarMateriaPrima->click();
         }},
    };
    // SOAK_OPS=kind,kind... keeps only those kinds (to repeat one finding).
    const QStringList soAs = qEnvironmentVariable("SOAK_OPS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    int somaPesos = 0;
    for (Operacao &o : operacoes) {
        if (!soAs.isEmpty() && !soAs.contains(QLatin1String(o.nome)))
            o.peso = 0;
        somaPesos += o.peso;
    }

    conhecidas = pesagensDaOrdem();
    conhecidasValidas = !conhecidas.contains(QStringLiteral("?"));
    QHash<QString, int> porResultado;
    QElapsedTimer relogio;
    relogio.start();
    int feitas = 0, paradas = 0, seguidas = 0;
    QString ultimaFalha;
    while (relogio.elapsed() < qint64(segundos) * 1000 && (maxOps <= 0 || feitas < maxOps)) {
        int n = int(sorte() % unsigned(somaPesos));
        const Operacao *op = &operacoes.first();
        for (const Operacao &o : operacoes) {
            if (n < o.peso) {
                op = &o;
                break;
            }
            n -= o.peso;
        }
        operacaoAtual = QString::fromLatin1(op->nome);
        vistos.limpa();
        const int retornosAntes = retornosDaOrdem();
        const QSet<QString> antes = pesagensDaOrdem();
        QElapsedTimer t;
        t.start();
        // Under the guard every event of the module runs under: a failure is
        // the station's error, not the tool's end.
        guardEvent([op] { op->faz(); });
        // The outcome: a message, a change in the order's weighings or
        // returns, or silence; then the screen quiet (nothing on top) for a
        // moment before the next operation.
        auto mudou = [&] {
            const QSet<QString> agora = pesagensDaOrdem();
            return (!agora.contains(QStringLiteral("?")) && agora != antes) || retornosDaOrdem() != retornosAntes;
        };
        espera([&] { return vistos.fim() || mudou(); }, 6000);
        bool quieta = false;
        QElapsedTimer calma;
        calma.start();
        quieta = espera([&] {
            if (QApplication::activeModalWidget() || (sessaoEstacao && PQtransactionStatus(sessaoEstacao) != PQTRANS_IDLE
                                                      && PQstatus(sessaoEstacao) == CONNECTION_OK))
                calma.restart();
            return calma.elapsed() >= 400;
        }, 25000);
        const qint64 ms = t.elapsed();
        const QSet<QString> depois = pesagensDaOrdem();
        const int retornosDepois = retornosDaOrdem();
        const bool validas = !antes.contains(QStringLiteral("?")) && !depois.contains(QStringLiteral("?"));
        const int dw = validas ? int(depois.size()) - int(antes.size()) : 0;
        const int dr = retornosAntes >= 0 && retornosDepois >= 0 ? retornosDepois - retornosAntes : 0;
        QString resultado;
        QStringList ditos = vistos.erros + vistos.recusas + vistos.outros;
        if (!quieta) {
            resultado = QStringLiteral("stuck");
            ditos.prepend(naTela());
            ++paradas;
        } else if (!vistos.erros.isEmpty() || !vistos.outros.isEmpty()) {
            resultado = QStringLiteral("error");
        } else if (dw != 0 || dr != 0 || vistos.sucesso) {
            resultado = QStringLiteral("ok");
        } else if (!vistos.recusas.isEmpty()) {
            resultado = QStringLiteral("refused");
        } else {
            resultado = QStringLiteral("silent");
        }
        ++porResultado[resultado];
        // A station that fails every operation the same way is what an
        // operator closes and opens again: said, and the process ends so
        // that the soak starts it again.
        const QString falha = vistos.erros.isEmpty() ? QString() : tipo(vistos.erros.first());
        seguidas = !falha.isEmpty() && falha == ultimaFalha ? seguidas + 1 : (falha.isEmpty() ? 0 : 1);
        ultimaFalha = falha;
        std::printf("OP %s %s %s %lld w=%+d r=%+d | %s\n", qPrintable(terminal), op->nome, qPrintable(resultado), ms, dw, dr,
                    qPrintable(ditos.join(QStringLiteral(" || ")).left(400)));
        for (const QString &r : std::as_const(vistos.recusas))
            std::printf("REFUSAL %s %s | %s\n", qPrintable(terminal), op->nome, qPrintable(tipo(r)));
        for (const QString &e : std::as_const(vistos.erros) + vistos.outros)
            std::printf("ERROR %s %s | %s\n", qPrintable(terminal), op->nome, qPrintable(tipo(e)));
        // A weighing once seen committed leaves only by a reversal.
        if (validas && conhecidasValidas) {
            QSet<QString> sumidas = conhecidas;
            sumidas.subtract(depois);
            if (!sumidas.isEmpty() && !op->estorna)
                for (const QString &s : std::as_const(sumidas)) {
                    // A reversal whose end the tool saw late (its session
                    // cut, the monitor away during a restart) is in the
                    // station's own log.
                    if (estornadaNoLog(pasta, s))
                        continue;
                    ++violacoes;
                    std::printf("VIOLATION %s weighing %s of the terminal, seen committed, vanished during %s\n",
                                qPrintable(terminal), qPrintable(s), op->nome);
                }
        }
        if (validas) {
            conhecidas = depois;
            conhecidasValidas = true;
        }
        // The screen's order changed under the operator (a station fault):
        // said, and the station's own order chosen again in the screen's
        // order list, as the operator would, so that the soak goes on.
        const int naTelaOrdem = tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt();
        if (naTelaOrdem != ordem) {
            std::printf("SWITCH %s %s the screen's order became %d\n", qPrintable(terminal), op->nome, naTelaOrdem);
            guardEvent([] {
                const int i = tela->cmbOrdemProducao->findData(ordem);
                if (i >= 0) {
                    tela->cmbOrdemProducao->setCurrentIndex(i);
                    tela->cmbOrdemProducaoClick();
                }
                F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
            });
            if (tela->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt() != ordem)
                std::printf("TOOL %s the order %d could not be chosen again\n", qPrintable(terminal), ordem);
        }
        ++feitas;
        if (seguidas >= 5) {
            std::printf("BROKEN %s %d operations in a row failed with: %s\n", qPrintable(terminal), seguidas,
                        qPrintable(ultimaFalha));
            std::fflush(stdout);
            ::_exit(4);
        }
        if (!quieta) {
            // Whatever is still on top goes, so that the next operation starts
            // from the screen itself.
            for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    d->reject();
                pausa(200);
            }
        }
    }
    QStringList resumo;
    for (auto it = porResultado.cbegin(); it != porResultado.cend(); ++it)
        resumo << it.key() + QLatin1Char('=') + QString::number(it.value());
    resumo.sort();
    std::printf("END %s ops=%d %s violations=%d printed_bytes=%lld seconds=%.0f\n", qPrintable(terminal), feitas,
                qPrintable(resumo.join(QLatin1Char(' '))), violacoes, printer.bytes, relogio.elapsed() / 1000.0);
    tela->hide();
    detalhe.reset();
    std::fflush(stdout);
    // The module's own shutdown is the host's; the process ends here.
    ::_exit(violacoes ? 1 : 0);
}
