#pragma once
// The module's shared non-visual container: the connection Database1 on the
// alias Data_Base, the language dispatcher, the toolkit's own translations and
// the grid styles.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSqlDriver;
class QTranslator;
class SessionDriver;

// The connection object: a name, a parameter list and a session, either the
// host's adopted session or one it opens itself from its parameters.
class TDatabase : public QObject
{
    Q_OBJECT
public:
    explicit TDatabase(const QString &databaseName, QObject *parent = nullptr);
    ~TDatabase() override;

    QString DatabaseName() const { return m_name; }
    QStringList Params() const;
    void setParams(const QStringList &lines);
    bool Connected() const;
    // Logs in with the parameter list (then AfterConnect runs).
    void Open();
    void Close();
    // Works on another driver's open session; no login, no AfterConnect.
    void attach(QSqlDriver *hostDriver);
    void detach();

signals:
    void AfterConnect(const QString &connectionName);

private:
    SessionDriver *driver() const;
    QString m_name;
};

// Switches the module's screens between its three languages.
class TsiLangDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject *parent = nullptr);
    ~TsiLangDispatcher() override;
    QStringList Languages() const { return m_languages; }
    int ActiveLanguage() const { return m_active; }
    // 1 = Portuguese (the source texts), 2 = Spanish, 3 = English; other
    // numbers fall back to Portuguese.
    void setActiveLanguage(int language);

private:
    QStringList m_languages{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
};

struct GridStyle
{
    QColor background;
    QColor textColor; // invalid: the window-text colour
    QFont font;
    bool defaultFont = false;
};

struct GridStyleSheet
{
    QString caption;
    QHash<QString, QString> styles; // element -> style name
};

class TcxStyleRepository
{
public:
    TcxStyleRepository();
    const GridStyle &style(const QString &name) const;
    bool hasStyle(const QString &name) const { return m_styles.contains(name); }
    int styleCount() const { return int(m_styles.size()); }
    const GridStyleSheet &sheet(const QString &name) const;
    // The style an element of a sheet uses ("content", "selection", "footer" ...).
    const GridStyle &styleOf(const QString &sheetName, const QString &element) const;

private:
    QHash<QString, GridStyle> m_styles;
    QHash<QString, GridStyleSheet> m_sheets;
};

class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    TDatabase *Database1;
    TsiLangDispatcher *siLangDispatcher_Main;
    QTranslator *cxLocalizer = nullptr; // the toolkit's built-in texts; null when not loaded
    TcxStyleRepository Main_StyleRepository;

    // The connection built into the module until the host's handshake replaces it.
    static QStringList builtInParameters();

    void Database1AfterConnect(const QString &connectionName);
    void DataModuleCreate();
    void SetEmpresa(double codigo_empresa);

    // Folder of the running program (the host), where the toolkit translation file lives.
    static QString hostFolder();
};

extern TDataModule_Library *DataModule_Library;
