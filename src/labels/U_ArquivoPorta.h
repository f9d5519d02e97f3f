#pragma once
// ".\PORT.INI": the printer port files of the station, in the working folder.
//
// The graphics port is its first line, "[PORTA] " followed by the port name.
// The printer choice keeps its port as key PORT of its own section in the
// same file. Both are read and written the way the workstation's profile
// files always were: other lines are left as they are.

#include <QString>

// The file's path (PORT.INI in the current folder).
QString ArquivoPortaIni();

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
