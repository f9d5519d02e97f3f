#pragma once
// ".\PORT.INI": the printer port files of the station, in the workstation's
// configuration folder (never the current folder, which may be anything).
//
// The graphics port is its first line, "[PORTA] " followed by the port name.
// The printer choice keeps its port as key PORT of its own section in the
// same file. Both are read and written the way the workstation's profile
// files always were: other lines are left as they are.

#include <QString>

// The workstation's configuration folder: ZORVA_CONFIG_DIR when set, else
// the user's configuration folder ($XDG_CONFIG_HOME/zorva, ~/.config/zorva).
// Created when missing.
QString PastaConfiguracaoEstacao();

// The file's path (PORT.INI in the workstation's configuration folder).
QString ArquivoPortaIni();
// The weighing screen's printer port file (PORTIMPRESSORA.INI, same folder).
QString ArquivoPortaImpressora();

// The graphics port: the first line from its 8th character on, trimmed.
// existe tells whether the file is there ("" when it is not).
QString LePortaGrafica(bool *existe = nullptr);
// Replaces the file with the single line "[PORTA] " + porta (no line break).
void GravaPortaGrafica(const QString &porta);

// Value of chave in [secao] of an INI file (sections and keys without case);
// padrao when absent.
QString LePerfilIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao);
// Sets chave in [secao], adding the section or key when missing.
void GravaPerfilIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor);
