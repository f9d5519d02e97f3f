#include "U_ArquivoPorta.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

QStringList linhasDe(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromLocal8Bit(f.readAll());
    texto.remove(QLatin1Char('\r'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The section named on a line "[name]..." ("" when the line is no header).
QString secaoDaLinha(const QString &linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    const qsizetype fim = t.indexOf(QLatin1Char(']'));
    return fim < 0 ? QString() : t.mid(1, fim - 1).trimmed();
}

bool ehCabecalho(const QString &linha)
{
    return linha.trimmed().startsWith(QLatin1Char('[')) && linha.contains(QLatin1Char(']'));
}

} // namespace

QString PastaConfiguracaoEstacao()
{
    QString pasta = qEnvironmentVariable("ZORVA_CONFIG_DIR");
    if (pasta.isEmpty())
        pasta = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                    .filePath(QStringLiteral("zorva"));
    QDir().mkpath(pasta);
    return QDir(pasta).absolutePath();
}

QString ArquivoPortaIni()
{
    return QDir(PastaConfiguracaoEstacao()).filePath(QStringLiteral("PORT.INI"));
}

QString ArquivoPortaImpressora()
{
    return QDir(PastaConfiguracaoEstacao()).filePath(QStringLiteral("PORTIMPRESSORA.INI"));
}

QString LePortaGrafica(bool *existe)
{
    const QString arquivo = ArquivoPortaIni();
    const bool ha = QFile::exists(arquivo);
    if (existe)
        *existe = ha;
    if (!ha)
        return QString();
    const QStringList linhas = linhasDe(arquivo);
    return linhas.isEmpty() ? QString() : linhas.first().mid(7).trimmed();
}

void GravaPortaGrafica(const QString &porta)
{
    const QString arquivo = ArquivoPortaIni();
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw std::runtime_error(QStringLiteral("%1: cannot replace").arg(arquivo).toStdString());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write((QStringLiteral("[PORTA] ") + porta).toLocal8Bit()) < 0)
        throw std::runtime_error(f.errorString().toStdString());
}

QString LePerfilIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao)
{
    bool dentro = false;
    for (const QString &linha : linhasDe(arquivo)) {
        if (ehCabecalho(linha)) {
            dentro = secaoDaLinha(linha).compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!dentro)
            continue;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return padrao;
}

void GravaPerfilIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor)
{
    QStringList linhas = linhasDe(arquivo);
    const QString nova = chave + QLatin1Char('=') + valor;
    int inicio = -1;
    int fim = int(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        if (!ehCabecalho(linhas.at(i)))
            continue;
        if (inicio >= 0) {
            fim = i;
            break;
        }
        if (secaoDaLinha(linhas.at(i)).compare(secao, Qt::CaseInsensitive) == 0)
            inicio = i;
    }
    if (inicio < 0) {
        linhas << QLatin1Char('[') + secao + QLatin1Char(']') << nova;
    } else {
        bool gravada = false;
        for (int i = inicio + 1; i < fim && !gravada; ++i) {
            const qsizetype igual = linhas.at(i).indexOf(QLatin1Char('='));
            if (igual > 0 && linhas.at(i).left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
                linhas[i] = nova;
                gravada = true;
            }
        }
        if (!gravada) {
            int onde = fim;
            while (onde > inicio + 1 && linhas.at(onde - 1).trimmed().isEmpty())
                --onde;
            linhas.insert(onde, nova);
        }
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit()) < 0)
        throw std::runtime_error(f.errorString().toStdString());
}
