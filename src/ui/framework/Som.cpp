/*
 * Turns a sound name into a file path and plays that file, sounding the system beep when it cannot
 * be read. soundFile looks the path up, a SoundPlayer holds it, and Play checks the file again on
 * each call. Two atomic counters, shared by the whole process, record the beeps and the files
 * started.
 */
#include "Som.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>
#include <atomic>

namespace {
std::atomic<int> beeps{0};
std::atomic<int> plays{0};
} // namespace

QString soundFile(const QString &name)
{
    const QString key = name.trimmed().toLower();
    const QByteArray env = qgetenv(("ZORVA_SOM_" + key.toUpper()).toLatin1().constData());
    // Tests for null, not empty: a variable set to empty text ends the search with an empty path,
    // which Play answers with a beep.
    if (!env.isNull())
        return QString::fromUtf8(env);
    QString ini = qEnvironmentVariable("ZORVA_CONFIG");
    if (ini.isEmpty())
        ini = QDir::homePath() + QStringLiteral("/.config/zorva/pesagemdesossa.ini");
    const QSettings settings(ini, QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("sons/") + key).toString();
    if (!value.isEmpty())
        return value;
    // With nothing configured, "erro" becomes Erro.wav in the program's directory.
    QString base = key;
    if (!base.isEmpty())
        base[0] = base.at(0).toUpper();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + base + QStringLiteral(".wav");
}

void systemBeep()
{
    ++beeps;
    QApplication::beep();
}

int beepCount()
{
    return beeps.load();
}

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

int SoundPlayer::playCount()
{
    return plays.load();
}

bool SoundPlayer::Play()
{
    const QFileInfo file(m_fileName);
    if (m_fileName.isEmpty() || !file.isFile() || !file.isReadable()) {
        systemBeep();
        return false;
    }
    try {
        if (!m_effect) {
            m_effect = new QSoundEffect(this);
            m_effect->setObjectName(QStringLiteral("effect"));
        }
        const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
        if (m_effect->source() != source)
            m_effect->setSource(source);
        // Stopping first makes a repeated call start the sound from its beginning.
        m_effect->stop();
        m_effect->play();
        ++plays;
    } catch (...) {
        // The message matters, not its sound.
    }
    return true;
}
