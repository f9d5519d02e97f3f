#pragma once
// Sounds of the station: a player for a sound file whose path is a setting,
// falling back to the system beep when the file is missing. A sound never
// stops what the operator is shown: failures while playing are ignored.
//
// Settings (see README, "Deployment settings"): ZORVA_SOM_<NAME> in the
// environment, else key <name> of group [sons] in the module's INI file
// (ZORVA_CONFIG), else <Name>.wav beside the program.

#include <QObject>
#include <QPointer>
#include <QString>

class QSoundEffect;

// The sound file configured under a name ("erro", "sucesso").
QString soundFile(const QString &name);

// The system's default beep. beepCount() counts them for the process, so a
// test can tell that one sounded.
void systemBeep();
int beepCount();

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // Plays the file when it exists, else beeps. Returns whether the file was
    // started (false: it beeped).
    bool Play();

    // How many times this process started a sound file.
    static int playCount();

private:
    QString m_fileName;
    QPointer<QSoundEffect> m_effect;
};
