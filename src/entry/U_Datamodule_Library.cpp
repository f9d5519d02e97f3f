#include "U_Datamodule_Library.h"

#include "Database.h"
#include "FormatoNumero.h"
#include "Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QTranslator>
#include <libpq-fe.h>

TDataModule_Library *DataModule_Library = nullptr;

// ---------------------------------------------------------------- TDatabase

TDatabase::TDatabase(const QString &databaseName, QObject *parent) : QObject(parent), m_name(databaseName)
{
    Database::ensureConnection(m_name)->setAfterConnect([this](const QString &name) { emit AfterConnect(name); });
}

TDatabase::~TDatabase()
{
    // Closing drops an adopted session without touching it.
    Database::removeConnection(m_name);
}

SessionDriver *TDatabase::driver() const
{
    return Database::ensureConnection(m_name);
}

QStringList TDatabase::Params() const
{
    return driver()->parameters();
}

void TDatabase::setParams(const QStringList &lines)
{
    driver()->setParameters(lines);
}

bool TDatabase::Connected() const
{
    return driver()->isOpen();
}

void TDatabase::Open()
{
    if (Connected())
        return;
    Database::sessionHandle(m_name);
}

void TDatabase::Close()
{
    driver()->detach();
}

void TDatabase::attach(QSqlDriver *hostDriver)
{
    driver()->attach(hostDriver);
}

void TDatabase::detach()
{
    driver()->detach();
}

// -------------------------------------------------------- TsiLangDispatcher

TsiLangDispatcher::TsiLangDispatcher(QObject *parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void TsiLangDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > m_languages.size())
        language = 1;
    if (language == m_active && (language == 1 || m_translator))
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_active = language;
    if (language == 1)
        return; // the source texts are Portuguese
    static const char *const files[] = {nullptr, nullptr, ":/i18n/pesagemdesossa_es.qm", ":/i18n/pesagemdesossa_en.qm"};
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QString::fromLatin1(files[language]))) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    } else {
        qWarning("language %d: translation not available", language);
    }
}

// ------------------------------------------------------- TcxStyleRepository

namespace {

QFont verdana8()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    return f;
}

QFont tahoma10(bool bold = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(bold);
    return f;
}

} // namespace

TcxStyleRepository::TcxStyleRepository()
{
    const QColor white(Qt::white), black(Qt::black), grey(0x80, 0x80, 0x80);
    const QColor face(0xD4, 0xD0, 0xC8), navy(0x0A, 0x24, 0x6A), blue(0x3A, 0x6E, 0xA5);
    auto add = [this](int n, QColor bg, QColor fg, const QFont &font, bool defaultFont = false) {
        m_styles.insert(QStringLiteral("cxStyle%1").arg(n), GridStyle{bg, fg, font, defaultFont});
    };
    add(1, white, black, verdana8());
    add(2, QColor(0xF1, 0xF0, 0xED), black, verdana8());
    add(3, white, black, verdana8());
    add(4, face, black, verdana8());
    add(5, grey, face, verdana8());
    add(6, blue, white, verdana8());
    add(7, QColor(0xDE, 0xDE, 0xBC), QColor(), verdana8());
    add(8, navy, white, verdana8());
    add(9, face, black, verdana8());
    add(10, white, navy, verdana8());
    add(11, navy, white, verdana8());
    add(12, face, black, tahoma10());
    add(13, white, black, tahoma10());
    add(14, face, black, QFont(), true);
    add(15, white, black, QFont(), true);
    add(16, face, black, tahoma10());
    add(17, grey, face, tahoma10());
    add(18, blue, white, tahoma10(true));
    add(19, face, black, tahoma10(true));
    add(20, navy, white, tahoma10());
    add(21, face, black, tahoma10(true));
    add(22, white, navy, tahoma10());
    add(23, navy, white, tahoma10());

    GridStyleSheet plain;
    plain.caption = QStringLiteral("Windows Standard");
    plain.styles = {{QStringLiteral("content"), QStringLiteral("cxStyle1")},
                    {QStringLiteral("contentEven"), QStringLiteral("cxStyle2")},
                    {QStringLiteral("contentOdd"), QStringLiteral("cxStyle3")},
                    {QStringLiteral("inactive"), QStringLiteral("cxStyle8")},
                    {QStringLiteral("selection"), QStringLiteral("cxStyle11")},
                    {QStringLiteral("footer"), QStringLiteral("cxStyle4")},
                    {QStringLiteral("group"), QStringLiteral("cxStyle5")},
                    {QStringLiteral("groupByBox"), QStringLiteral("cxStyle6")},
                    {QStringLiteral("header"), QStringLiteral("cxStyle7")},
                    {QStringLiteral("indicator"), QStringLiteral("cxStyle9")},
                    {QStringLiteral("preview"), QStringLiteral("cxStyle10")}};
    GridStyleSheet banded = plain;
    banded.styles.insert(QStringLiteral("bandHeader"), QStringLiteral("cxStyle12"));
    m_sheets.insert(QStringLiteral("Default"), plain);
    m_sheets.insert(QStringLiteral("Default2"), banded);
}

const GridStyle &TcxStyleRepository::style(const QString &name) const
{
    static const GridStyle none{};
    auto it = m_styles.constFind(name);
    return it == m_styles.constEnd() ? none : *it;
}

const GridStyleSheet &TcxStyleRepository::sheet(const QString &name) const
{
    static const GridStyleSheet none{};
    auto it = m_sheets.constFind(name);
    return it == m_sheets.constEnd() ? none : *it;
}

const GridStyle &TcxStyleRepository::styleOf(const QString &sheetName, const QString &element) const
{
    return style(sheet(sheetName).styles.value(element));
}

// ------------------------------------------------------ TDataModule_Library

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new TDatabase(Database::DefaultConnection, this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setParams(builtInParameters());
    connect(Database1, &TDatabase::AfterConnect, this, &TDataModule_Library::Database1AfterConnect,
            Qt::DirectConnection);
    siLangDispatcher_Main = new TsiLangDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    if (cxLocalizer) {
        QCoreApplication::removeTranslator(cxLocalizer);
        delete cxLocalizer;
    }
}

QStringList TDataModule_Library::builtInParameters()
{
    return {QStringLiteral("SERVER NAME=") + Database::deploymentSetting(QStringLiteral("server name")),
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + Database::deploymentSetting(QStringLiteral("user name")),
            QStringLiteral("PASSWORD=") + Database::deploymentSetting(QStringLiteral("password")),
            QStringLiteral("DEFAULT COMPANY=1")};
}

void TDataModule_Library::Database1AfterConnect(const QString &connectionName)
{
    // PostgreSQL roles carry no password of their own: the login's membership
    // in the role is what grants it, so only the role name is used here.
    QString papel = Database::deploymentSetting(QStringLiteral("role"));
    if (papel.isEmpty())
        papel = QStringLiteral("ZORVA_USER");
    {
        PGconn *conn = Database::sessionHandle(connectionName);
        const QByteArray raw = papel.toLower().toUtf8();
        char *quoted = nullptr;
        {
            std::lock_guard lock(Database::sessionMutex(conn));
            quoted = PQescapeIdentifier(conn, raw.constData(), size_t(raw.size()));
        }
        if (!quoted)
            throw DatabaseError(QStringLiteral("invalid role name"));
        const QString sql = QStringLiteral("SET ROLE ") + QString::fromUtf8(quoted);
        PQfreemem(quoted);
        Query::exec(sql, {}, connectionName);
    }
    Query::exec(QStringLiteral("select zorva.set_nls_parameters()"), {}, connectionName);

    bool ok = false;
    double empresa = 1;
    SessionDriver *driver = Database::sessionDriver(connectionName);
    const QString valor = driver ? Database::parameterValue(driver->parameters(), QStringLiteral("DEFAULT COMPANY")) : QString();
    if (!valor.isNull()) {
        empresa = FormatoNumero::StrToFloat(valor, &ok);
        if (!ok)
            empresa = 1;
    }
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(:empresa)"), {{QStringLiteral("empresa"), empresa}},
                connectionName);
}

QString TDataModule_Library::hostFolder()
{
    return QCoreApplication::applicationDirPath();
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = hostFolder() + QStringLiteral("/traducaodevexpress.ini");
    if (!QFileInfo::exists(path))
        return;
    // The file lists the toolkit's languages as INI groups, in order; each
    // names the Qt translation file of that language ("qm="), looked up beside
    // the file and then in Qt's translation folder.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    QStringList qmFiles;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            qmFiles.append(QString());
        else if (!qmFiles.isEmpty() && line.startsWith(QLatin1String("qm="), Qt::CaseInsensitive))
            qmFiles.last() = line.mid(3).trimmed();
    }
    const int index = qMin(1, int(qmFiles.size()) - 1);
    if (index < 0 || qmFiles.at(index).isEmpty())
        return;
    auto *translator = new QTranslator(this);
    const QString name = qmFiles.at(index);
    if (translator->load(name, QFileInfo(path).absolutePath())
        || translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        cxLocalizer = translator;
    } else {
        delete translator;
    }
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Query::exec(QStringLiteral("select pkg_zorva.set_empresa(:empresa)"), {{QStringLiteral("empresa"), codigo_empresa}});
}
