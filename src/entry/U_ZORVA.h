#pragma once
// Small session and workstation routines every screen uses. Each database
// routine runs one statement on the shared connection and keeps nothing.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

class Query;
class QWidget;

QString HexParaTexto(const QString &hex);
QString NomeEmpresa(double codigo);
// The session company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
QString UsuarioBanco();
QVariant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &filtro,
                    const QVariant &valor);
QVariant BuscaConfig(const QString &coluna);
QVariant EmpresaSessao();
void SubstituiNasLinhas(Query &query, const QString &antigo, const QString &novo);
double ProximoSequencial(const QString &sequencia);
void HabilitaControles(QWidget *container, bool habilita);
QDateTime DataHoraServidor();
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant &valor);
QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo);
QString NomeTerminal();
void MarcaUsoLayout(const QString &conexao, double idLayout);
QString LeParametrosSessao();

// Text form of a value as the module writes it: dates as dd/mm/yyyy (with the
// time when it is not midnight), numbers with "." as decimal separator (the
// form the database reads), texts unchanged.
QString VariantParaTexto(const QVariant &valor);
