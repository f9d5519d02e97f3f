#include "ConfigCheck.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTcpSocket>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Findings = QList<CheckFinding>;

void ok(Findings &f, const QString &text)
{
    f.append({CheckFinding::Ok, text});
}
void warn(Findings &f, const QString &text)
{
    f.append({CheckFinding::Warning, text});
}
void error(Findings &f, const QString &text)
{
    f.append({CheckFinding::Error, text});
}

// One statement with positional values; its rows as records. A failing
// statement is a finding of its own, with the server's message.
struct Rows
{
    QList<QSqlRecord> rows;
    bool ok = false;
    bool isEmpty() const { return rows.isEmpty(); }
    QVariant value(const char *column, int row = 0) const { return rows.value(row).value(QLatin1String(column)); }
};

Rows select(QSqlDatabase &db, Findings &f, const QString &sql, const QVariantList &values = {})
{
    Rows out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error(f, QStringLiteral("the check could not ask the database: %1").arg(q.lastError().databaseText()));
        return out;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error(f, QStringLiteral("the check could not ask the database: %1").arg(q.lastError().databaseText()));
        return out;
    }
    while (q.next())
        out.rows.append(q.record());
    out.ok = true;
    return out;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A port name as the station maps it: a path as it is, COMn and LPTn as
// the serial and parallel devices, any other name under /dev.
QString portPath(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./")) || name.startsWith(QLatin1String("../")))
        return name;
    static const QRegularExpression windows(QStringLiteral("^(LPT|COM)([1-9][0-9]{0,2}):?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = windows.match(name);
    if (m.hasMatch())
        return (m.captured(1).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("/dev/lp%1")
                                                                                         : QStringLiteral("/dev/ttyS%1"))
            .arg(m.captured(2).toInt() - 1);
    return QStringLiteral("/dev/") + name;
}

// A serial port the station would open: it exists, this user may open it
// for reading and writing, and it is a terminal device.
void checkSerialPort(Findings &f, const QString &what, const QString &port)
{
    const QString path = portPath(port.trimmed());
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            error(f, QStringLiteral("%1: the port %2 does not exist on this machine").arg(what, path));
        else if (code == EACCES || code == EPERM)
            error(f, QStringLiteral("%1: the port %2 cannot be opened by this user (%3); on Debian serial ports "
                                    "belong to the group dialout")
                         .arg(what, path, systemError(code)));
        else
            error(f, QStringLiteral("%1: the port %2 cannot be opened: %3").arg(what, path, systemError(code)));
        return;
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    if (!terminal)
        error(f, QStringLiteral("%1: %2 is not a serial port (a plain file or folder)").arg(what, path));
    else
        ok(f, QStringLiteral("%1: the port %2 opens").arg(what, path));
}

void checkTcpScale(Findings &f, const QString &what, const QString &host, int port)
{
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535) {
        error(f, QStringLiteral("%1 is a network scale (comunicacao 'I') without its address: set ip and ip_porta "
                                "(1-65535) of its item")
                     .arg(what));
        return;
    }
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), quint16(port));
    if (!socket.waitForConnected(3000)) {
        error(f, QStringLiteral("%1: nothing answers at %2:%3 (%4)").arg(what, host.trimmed()).arg(port).arg(socket.errorString()));
        return;
    }
    socket.abort();
    ok(f, QStringLiteral("%1 answers at %2:%3").arg(what, host.trimmed()).arg(port));
}

QString defaultPrinter()
{
    cups_dest_t *dests = nullptr;
    const int n = cupsGetDests(&dests);
    const cups_dest_t *dest = cupsGetDest(nullptr, nullptr, n, dests);
    const QString name = dest ? QString::fromUtf8(dest->name) : QString();
    cupsFreeDests(n, dests);
    return name;
}

// A printer port the station would write a label to, as it would open it:
// a symbolic link is refused, a FIFO needs a reader, a device or file must
// be writable by this user (a file that is not there yet, its folder).
void checkPrinterPort(Findings &f, const QString &what, const QString &port)
{
    const QString name = port.trimmed();
    if (name.compare(QLatin1String("TSPRN"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
        const QString printer = defaultPrinter();
        if (printer.isEmpty())
            error(f, QStringLiteral("%1 is %2, the system's default printer, but this machine has no default printer "
                                    "(lpoptions -d QUEUE sets one)")
                         .arg(what, name));
        else
            ok(f, QStringLiteral("%1 is %2: the default printer %3").arg(what, name, printer));
        return;
    }
    const QString path = name.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("/dev/lp0")
                                                                                         : portPath(name);
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT && !path.startsWith(QLatin1String("/dev/"))) {
            const QString folder = QFileInfo(path).absolutePath();
            if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
                ok(f, QStringLiteral("%1: the file %2 will be created").arg(what, path));
            else
                error(f, QStringLiteral("%1: the file %2 cannot be created: its folder %3 is missing or not writable")
                             .arg(what, path, folder));
        } else {
            error(f, QStringLiteral("%1: the printer port %2 does not exist on this machine (%3)")
                         .arg(what, path, systemError(code)));
        }
        return;
    }
    if (S_ISLNK(info.st_mode)) {
        error(f, QStringLiteral("%1: the printer port %2 is a symbolic link, which the station refuses: name the device "
                                "or file itself")
                     .arg(what, path));
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        error(f, QStringLiteral("%1: the printer port %2 is a folder").arg(what, path));
        return;
    }
    if (S_ISFIFO(info.st_mode)) {
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            const int code = errno;
            error(f, code == ENXIO ? QStringLiteral("%1: nobody reads the printer FIFO %2").arg(what, path)
                                   : QStringLiteral("%1: the printer FIFO %2 cannot be written: %3")
                                         .arg(what, path, systemError(code)));
            return;
        }
        ::close(fd);
        ok(f, QStringLiteral("%1: the printer FIFO %2 is read").arg(what, path));
        return;
    }
    if (::access(native.constData(), W_OK) != 0) {
        const int code = errno;
        error(f, QStringLiteral("%1: the printer port %2 is not writable by this user (%3)%4")
                     .arg(what, path, systemError(code),
                          S_ISCHR(info.st_mode) ? QStringLiteral("; on Debian printers belong to the group lp") : QString()));
        return;
    }
    ok(f, QStringLiteral("%1: the printer port %2 is writable").arg(what, path));
}

// The graphics port: the first line of PORT.INI from its 8th character on.
QString graphicsPort(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(in.readLine()).mid(8).trimmed();
}

void checkRights(QSqlDatabase &db, Findings &f, const QString &login)
{
    // What the station reads, runs and writes with the login's rights.
    const Rows tables = select(db, f, QStringLiteral(
        "select format('%I.%I', esquema, tabela) nome from ("
        "  select esquema, tabela from zorva.tabela_configuracao"
        "  union select esquema, tabela from zorva.tabela_registro) t"
        " where to_regclass(format('%I.%I', esquema, tabela)) is not null"
        "   and not has_table_privilege(session_user, format('%I.%I', esquema, tabela), 'select')"
        " order by 1"));
    const Rows functions = select(db, f, QStringLiteral(
        "select distinct n.nspname || '.' || p.proname nome from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
        " where (n.nspname, p.proname) in (('zorva', 'set_nls_parameters'), ('pkg_zorva', 'set_empresa'),"
        "                                  ('zorva_pec', 'grava_pesagem_desossa'), ('pkg_lote_entrada', 'consumir_caixa'),"
        "                                  ('pkg_pesagem_desossa', 'grava_log'), ('zorva_pec', 'estornar_pesagem_desossa'),"
        "                                  ('pkg_layout_exp', 'setar_data_utilizacao'))"
        "   and not has_function_privilege(session_user, p.oid, 'execute')"
        " order by 1"));
    const Rows session = select(db, f, QStringLiteral(
        "select has_table_privilege(session_user, 'zorva.zorva_session', 'insert')"
        "   and has_table_privilege(session_user, 'zorva.zorva_session', 'delete') ok"));
    if (!tables.ok || !functions.ok || !session.ok)
        return;
    QStringList missing;
    for (const QSqlRecord &r : tables.rows)
        missing << QStringLiteral("reading ") + r.value(0).toString();
    for (const QSqlRecord &r : functions.rows)
        missing << QStringLiteral("running ") + r.value(0).toString();
    if (!session.value("ok").toBool())
        missing << QStringLiteral("writing its session rows (zorva.zorva_session)");
    if (missing.isEmpty()) {
        ok(f, QStringLiteral("the login has the rights the station needs"));
        return;
    }
    const int shown = 8;
    QString list = QStringList(missing.mid(0, shown)).join(QStringLiteral(", "));
    if (missing.size() > shown)
        list += QStringLiteral(" and %1 more").arg(missing.size() - shown);
    error(f, QStringLiteral("the login %1 lacks rights the station needs: %2 (db/setup.sh grants them to zorva_user)")
                 .arg(login, list));
}

void checkCompanyAndLines(QSqlDatabase &db, Findings &f, const QString &login, int company, bool *companyOk)
{
    *companyOk = false;
    const Rows empresa = select(db, f, QStringLiteral(
        "select e.razao_social, zorva.permissao_empresa(e.codigo_empresa) permitida"
        "  from zorva_fis.empresa e where e.codigo_empresa = ?"), {company});
    if (!empresa.ok)
        return;
    if (empresa.isEmpty()) {
        error(f, QStringLiteral("the plant has no company %1 (zorva_fis.empresa); --company names another").arg(company));
        return;
    }
    *companyOk = true;
    if (empresa.value("permitida").toInt() != 1)
        error(f, QStringLiteral("the login %1 may not see company %2: add (usuario, codigo_empresa) = ('%1', %2) to "
                                "zorva.usuario_empresa")
                     .arg(login).arg(company));
    else
        ok(f, QStringLiteral("the login %1 sees company %2 (%3)").arg(login).arg(company).arg(empresa.value("razao_social").toString()));

    const Rows parametros = select(db, f, QStringLiteral(
        "select producao_por_local, id_parametros from zorva_pcp.parametros where codigo_empresa = ?"), {company});
    if (!parametros.ok)
        return;
    if (parametros.isEmpty()) {
        error(f, QStringLiteral("company %1 has no production parameters (a row of zorva_pcp.parametros): the station "
                                "list shows no orders")
                     .arg(company));
    } else {
        ok(f, QStringLiteral("company %1 has its production parameters").arg(company));
        if (parametros.value("producao_por_local").toInt() == 1) {
            const Rows local = select(db, f, QStringLiteral(
                "select count(*) n from zorva_pcp.local_producao_usuario where id_parametros = ? and usuario = upper(session_user)"),
                {parametros.value("id_parametros")});
            if (local.ok && local.value("n").toInt() == 0)
                error(f, QStringLiteral("company %1 records production by room and the login %2 has none "
                                        "(zorva_pcp.local_producao_usuario)")
                             .arg(company)
                             .arg(login));
        }
    }

    // The lines the station list offers, and why a line of the company is not among them.
    const Rows linhas = select(db, f, QStringLiteral(
        "select l.id_linha_producao, l.descricao,"
        "       l.ativa = 1 ativa, l.tipo_processo in ('D', 'T', 'I', 'M') tipo,"
        "       (c.versao = 1 or (c.versao = 2 and coalesce(l.forma_entrada_padrao, 'X') <> 'M')) forma,"
        "       exists (select from zorva_pcp.usuario_linha_producao u"
        "                where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(upper(session_user))) usuario"
        "  from zorva_pcp.linha_producao l"
        "  cross join (select coalesce((select versao_controle_estoque from zorva.config_zorva limit 1), 1) versao) c"
        " where l.codigo_empresa = ?"
        " order by l.id_linha_producao"), {company});
    if (!linhas.ok)
        return;
    if (linhas.isEmpty()) {
        error(f, QStringLiteral("company %1 has no production line (zorva_pcp.linha_producao)").arg(company));
        return;
    }
    QStringList usable, why;
    for (const QSqlRecord &r : linhas.rows) {
        const QString name = QStringLiteral("%1 %2").arg(r.value(0).toString(), r.value(1).toString());
        if (!r.value(QStringLiteral("ativa")).toBool())
            why << QStringLiteral("%1 is not active").arg(name);
        else if (!r.value(QStringLiteral("tipo")).toBool())
            why << QStringLiteral("%1 is not of a kind the station serves").arg(name);
        else if (!r.value(QStringLiteral("forma")).toBool())
            why << QStringLiteral("%1 is entered by hand, which stock-control version 2 leaves out").arg(name);
        else if (!r.value(QStringLiteral("usuario")).toBool())
            why << QStringLiteral("%1 is not given to %2 in zorva_pcp.usuario_linha_producao").arg(name, login);
        else
            usable << name;
    }
    if (usable.isEmpty())
        error(f, QStringLiteral("no line of company %1 may be used by %2, so the station's \"Linha\" is empty: %3")
                     .arg(QString::number(company), login, why.join(QStringLiteral("; "))));
    else
        ok(f, QStringLiteral("the login %1 works on line(s) %2").arg(login, usable.join(QStringLiteral(", "))));
}

void checkDevices(QSqlDatabase &db, Findings &f, const CheckTarget &t)
{
    const Rows geral = select(db, f, QStringLiteral(
        "select id_parametro_balanca, nome_alias, balanca, porta, tipo_leitor, porta_leitor, ativa_leitor_2,"
        "       tipo_leitor_2, porta_leitor_2, utiliza_leitor_ph, porta_leitor_ph"
        "  from zorva_pcp.parametro_balanca where codigo_empresa = ? and estacao = ?"), {t.company, t.terminal});
    if (!geral.ok)
        return;
    if (geral.isEmpty()) {
        const Rows others = select(db, f, QStringLiteral(
            "select string_agg(estacao, ', ' order by estacao) nomes from zorva_pcp.parametro_balanca where codigo_empresa = ?"),
            {t.company});
        const QString known = others.value("nomes").toString();
        error(f, QStringLiteral("no device row for terminal %1 of company %2 (zorva_pcp.parametro_balanca): the weighing "
                                "screen has no scale and no reader%3")
                     .arg(t.terminal)
                     .arg(t.company)
                     .arg(known.isEmpty() ? QString() : QStringLiteral("; the company's terminals are ") + known));
        return;
    }
    ok(f, QStringLiteral("terminal %1 has its device row (%2)").arg(t.terminal, geral.value("nome_alias").toString()));

    // The default scale, as the station chooses it.
    const Rows item = select(db, f, QStringLiteral(
        "select i.id_parametro_balanca_item, i.descricao_balanca, i.comunicacao, i.ip, i.ip_porta,"
        "       coalesce(i.porta, p.porta) porta, i.detectar_porta_serial,"
        "       coalesce(b.nome_modelo_balanca, p.balanca) nome_modelo"
        "  from zorva_pcp.parametro_balanca p"
        "  left join zorva_pcp.parametro_balanca_item i on i.id_parametro_balanca = p.id_parametro_balanca"
        "  left join zorva_pcp.balanca b on b.id_balanca = i.id_balanca"
        " where p.id_parametro_balanca = ? and coalesce(i.padrao, 1) = 1"
        " order by i.id_parametro_balanca_item limit 1"), {geral.value("id_parametro_balanca")});
    if (!item.ok)
        return;
    const QString scale = item.isEmpty() || item.value("id_parametro_balanca_item").isNull()
                              ? QStringLiteral("the scale")
                              : QStringLiteral("the scale %1").arg(item.value("descricao_balanca").toString());
    if (item.isEmpty()) {
        error(f, QStringLiteral("terminal %1 has no default scale: give one of its items padrao = 1").arg(t.terminal));
    } else {
        if (item.value("nome_modelo").toString().isEmpty())
            warn(f, QStringLiteral("%1 names no scale model (its id_balanca or the device row's balanca)").arg(scale));
        if (item.value("comunicacao").toString() == QLatin1String("I"))
            checkTcpScale(f, scale, item.value("ip").toString(), item.value("ip_porta").toInt());
        else if (item.value("detectar_porta_serial").toInt() == 1)
            ok(f, QStringLiteral("%1 is looked for among the machine's serial ports").arg(scale));
        else if (item.value("porta").toString().trimmed().isEmpty())
            error(f, QStringLiteral("%1 has no port: set porta of its item or of the device row").arg(scale));
        else
            checkSerialPort(f, scale, item.value("porta").toString());
    }

    struct Reader { const char *tipo, *porta, *what; bool active; };
    const Reader readers[] = {
        {"tipo_leitor", "porta_leitor", "the bar-code reader", true},
        {"tipo_leitor_2", "porta_leitor_2", "the second bar-code reader", geral.value("ativa_leitor_2").toInt() == 1},
        {nullptr, "porta_leitor_ph", "the PH meter", geral.value("utiliza_leitor_ph").toInt() == 1},
    };
    for (const Reader &r : readers) {
        if (!r.active)
            continue;
        const QString tipo = r.tipo ? geral.value(r.tipo).toString().trimmed().toUpper() : QStringLiteral("S");
        const QString porta = geral.value(r.porta).toString().trimmed();
        if (tipo == QLatin1String("L"))
            ok(f, QStringLiteral("%1 types into the screen (no port)").arg(QLatin1String(r.what)));
        else if (tipo == QLatin1String("S") && porta.isEmpty())
            error(f, QStringLiteral("%1 is serial but has no port (%2)").arg(QLatin1String(r.what), QLatin1String(r.porta)));
        else if (tipo == QLatin1String("S"))
            checkSerialPort(f, QLatin1String(r.what), porta);
        else if (r.tipo == readers[0].tipo && tipo.isEmpty() && porta.isEmpty())
            warn(f, QStringLiteral("terminal %1 has no bar-code reader (tipo_leitor 'S' serial or 'L' keyboard)").arg(t.terminal));
        else
            warn(f, QStringLiteral("%1 has the kind '%2', neither 'S' (serial) nor 'L' (keyboard)").arg(QLatin1String(r.what), tipo));
    }
}

void checkPrinters(Findings &f, const CheckTarget &t)
{
    const QString file = QDir(t.configFolder).filePath(QStringLiteral("PORTIMPRESSORA.INI"));
    QString port;
    if (QFile::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        for (const QString &group : ini.childGroups())
            if (group.compare(QLatin1String("F_PesagemDesossaDetalhe"), Qt::CaseInsensitive) == 0)
                for (const QString &key : [&] { ini.beginGroup(group); const QStringList k = ini.childKeys(); ini.endGroup(); return k; }())
                    if (key.compare(QLatin1String("PORTIMPRESSORA"), Qt::CaseInsensitive) == 0)
                        port = ini.value(group + QLatin1Char('/') + key).toString().trimmed();
    }
    if (port.isEmpty()) {
        warn(f, QStringLiteral("%1 names no label printer port: the weighing screen's labels go to PRN (/dev/lp0) until "
                               "one is chosen at the station")
                    .arg(file));
        port = QStringLiteral("PRN");
    }
    checkPrinterPort(f, QStringLiteral("the label printer"), port);
    const QString graphics = graphicsPort(QDir(t.configFolder).filePath(QStringLiteral("PORT.INI")));
    if (!graphics.isEmpty() && graphics != port)
        checkPrinterPort(f, QStringLiteral("the graphics port of PORT.INI"), graphics);
}

void checkLayouts(QSqlDatabase &db, Findings &f, int company)
{
    const Rows refs = select(db, f, QStringLiteral(
        "with ref(quem, id) as ("
        "  select 'line ' || l.id_linha_producao || ' ' || l.descricao, l.id_layout_etq_entrada_desossa"
        "    from zorva_pcp.linha_producao l where l.codigo_empresa = ? and l.ativa = 1 and l.id_layout_etq_entrada_desossa is not null"
        "  union all"
        "  select 'material ' || m.codigo_material || ' ' || m.descricao, m.id_layout_exp"
        "    from zorva_mat.material m where m.id_layout_exp is not null"
        "  union all"
        "  select 'destination ' || d.id_destino_abate || ' ' || d.descricao, d.layout_etiqueta"
        "    from zorva_pec.destino_abate d where d.imprime_etiqueta = 1 and d.layout_etiqueta is not null)"
        " select r.quem, r.id, le.id_layout_exp is not null existe, coalesce(le.ativo, 'N') = 'S' ativo"
        "   from ref r left join zorva_ven.layout_exp le on le.id_layout_exp = r.id"
        "  where le.id_layout_exp is null or coalesce(le.ativo, 'N') <> 'S'"
        "  order by 1"), {company});
    if (!refs.ok)
        return;
    for (const QSqlRecord &r : refs.rows)
        error(f, QStringLiteral("%1 names the label layout %2, which %3")
                     .arg(r.value(0).toString(), r.value(1).toString(),
                          r.value(2).toBool() ? QStringLiteral("is not active (zorva_ven.layout_exp.ativo)")
                                              : QStringLiteral("zorva_ven.layout_exp lacks")));
    if (refs.isEmpty())
        ok(f, QStringLiteral("every label layout the lines, products and destinations name is there"));
}

} // namespace

QString stationTerminalName()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    QString name = client;
    if (trimmed.isEmpty() || trimmed == QLatin1String("Console") || trimmed == QLatin1String("MS Sans Serif")
        || trimmed.size() < 4 || client.contains(QLatin1Char('?')) || client.contains(QChar(0x00FF)))
        name = QSysInfo::machineHostName().left(15);
    return name.toUpper();
}

QString stationConfigFolder()
{
    const QString folder = qEnvironmentVariable("ZORVA_CONFIG_DIR");
    if (!folder.isEmpty())
        return folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("zorva"));
}

QList<CheckFinding> checkConfiguration(QSqlDatabase &db, const CheckTarget &target)
{
    Findings f;
    const Rows who = select(db, f, QStringLiteral(
        "select upper(session_user) login, exists (select from pg_namespace where nspname = 'zorva') plant,"
        "       exists (select from pg_roles where rolname = 'zorva_user') role_exists,"
        "       coalesce((select pg_has_role(session_user, oid, 'member') from pg_roles where rolname = 'zorva_user'),"
        "                false) is_member"));
    if (!who.ok)
        return f;
    const QString login = who.value("login").toString();
    if (!who.value("plant").toBool() || !who.value("role_exists").toBool()) {
        error(f, QStringLiteral("this database has no plant schema: create it with db/setup.sh"));
        return f;
    }
    if (!who.value("is_member").toBool()) {
        error(f, QStringLiteral("the login %1 is not a station login: grant it the role zorva_user (grant zorva_user to "
                                "%2), then check again")
                     .arg(login, login.toLower()));
        return f;
    }
    ok(f, QStringLiteral("the login %1 is a station login (member of zorva_user)").arg(login));
    const Rows schema = select(db, f, QStringLiteral(
        "select to_regclass('zorva.versao_esquema') is not null plant,"
        "       to_regclass('zorva.tabela_registro') is not null current_schema"));
    if (!schema.ok)
        return f;
    if (!schema.value("plant").toBool()) {
        error(f, QStringLiteral("this database has no plant schema: create it with db/setup.sh"));
        return f;
    }
    if (!schema.value("current_schema").toBool()) {
        error(f, QStringLiteral("the plant schema is older than this station: upgrade it with db/setup.sh"));
        return f;
    }
    checkRights(db, f, login);
    bool companyOk = false;
    checkCompanyAndLines(db, f, login, target.company, &companyOk);
    if (companyOk) {
        checkDevices(db, f, target);
        checkLayouts(db, f, target.company);
    }
    checkPrinters(f, target);
    return f;
}
