#include "U_ZORVA.h"

#include "Database.h"
#include "Query.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QTextEdit>
#include <QWidget>

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString VariantParaTexto(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    switch (valor.metaType().id()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valor.toString();
    }
}

QString HexParaTexto(const QString &hex)
{
    const qsizetype bytes = hex.size() / 2;
    QByteArray buffer(bytes, '\0');
    for (qsizetype i = 0; i < bytes; ++i) {
        const int hi = hexDigit(hex.at(2 * i));
        const int lo = hexDigit(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            break; // the rest of the buffer stays zero
        buffer[i] = char(hi * 16 + lo);
    }
    QString out;
    out.reserve(bytes / 2);
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        out.append(QChar(ushort(uchar(buffer.at(i)) | (uchar(buffer.at(i + 1)) << 8))));
    return out;
}

QString NomeEmpresa(double codigo)
{
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    Query q(Database::DefaultConnection,
            QStringLiteral("select RAZAO_SOCIAL NOME from ZORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.setParam(QStringLiteral("empresa"), codigo);
    q.Open();
    return q.FieldByName(QStringLiteral("NOME")).toString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        Query q(Database::DefaultConnection);
        q.SQL() << QStringLiteral("SELECT LOGOTIPO FROM ZORVA_FIS.EMPRESA")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = PKG_ZORVA.GET_EMPRESA()");
        q.Open();
        const QVariant logo = q.FieldByName(QStringLiteral("LOGOTIPO"));
        if (q.IsEmpty() || logo.isNull())
            return QImage();
        QImage image;
        if (!image.loadFromData(logo.toByteArray()))
            return QImage();
        return image;
    } catch (...) {
        return QImage();
    }
}

QString UsuarioBanco()
{
    // Database user names are kept in upper case throughout the plant's tables.
    // The login, not the role the session works under: records name the
    // person who connected.
    Query q(Database::DefaultConnection, QStringLiteral("select upper(session_user) as \"USER\""));
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).toString();
}

QVariant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &filtro,
                    const QVariant &valor)
{
    Query q(Database::DefaultConnection);
    q.SQL() << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + chave
                   + QStringLiteral(" = :1");
    if (!filtro.isEmpty())
        q.SQL() << QStringLiteral("AND (") + filtro + QStringLiteral(")");
    q.setParam(QStringLiteral("1"), VariantParaTexto(valor));
    q.Open();
    if (q.IsEmpty())
        return QVariant();
    return q.value(0, 0);
}

QVariant BuscaConfig(const QString &coluna)
{
    Query q(Database::DefaultConnection, QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZORVA.CONFIG_ZORVA"));
    q.Open();
    if (q.IsEmpty())
        return QVariant();
    return q.FieldByName(coluna);
}

QVariant EmpresaSessao()
{
    Query q(Database::DefaultConnection, QStringLiteral("select PKG_ZORVA.Get_Empresa() EMPRESA"));
    q.Open();
    return QVariant(q.FieldByName(QStringLiteral("EMPRESA")).toInt());
}

void SubstituiNasLinhas(Query &query, const QString &antigo, const QString &novo)
{
    for (QString &line : query.SQL())
        line = SubstituiTexto(line, antigo, novo);
}

QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo)
{
    if (antigo.isEmpty())
        return texto;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = texto.indexOf(antigo, from, Qt::CaseSensitive);
        if (at < 0) {
            result += QStringView(texto).mid(from);
            return result;
        }
        result += QStringView(texto).mid(from, at - from);
        result += novo;
        from = at + antigo.size();
    }
}

double ProximoSequencial(const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    // The name is looked up rather than spliced into the text, so a missing
    // sequence is reported without breaking an open transaction.
    try {
        Query q(Database::DefaultConnection,
                QStringLiteral("SELECT nextval(c.oid) SEQUENCIAL FROM pg_class c "
                               "WHERE c.oid = to_regclass(:sequencia) AND c.relkind = 'S'"));
        q.setParam(QStringLiteral("sequencia"), nome);
        q.Open();
        if (!q.IsEmpty())
            return q.FieldByName(QStringLiteral("SEQUENCIAL")).toDouble();
    } catch (const std::exception &) {
    }
    throw std::runtime_error(QCoreApplication::translate("U_ZORVA", "Sequence %1 não existe!").arg(nome).toStdString());
}

void HabilitaControles(QWidget *container, bool habilita)
{
    if (!container)
        return;
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        if (!child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, habilita);
        if (child->inherits("TNumEdit"))
            child->setEnabled(habilita);
        else if (auto *edit = qobject_cast<QLineEdit *>(child))
            edit->setReadOnly(!habilita);
        else if (qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QTextEdit *>(child)
                 || qobject_cast<QPlainTextEdit *>(child) || qobject_cast<QAbstractButton *>(child)
                 || qobject_cast<QComboBox *>(child) || qobject_cast<QAbstractItemView *>(child)
                 || child->inherits("TRadioGroup"))
            child->setEnabled(habilita);
    }
}

QDateTime DataHoraServidor()
{
    Query q(Database::DefaultConnection, QStringLiteral("select localtimestamp(0) as \"Data\""));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).toDateTime();
}

void LimpaClausulaIn(int chave)
{
    Query q(Database::DefaultConnection, QStringLiteral("DELETE FROM ZORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.setParam(QStringLiteral("Chave"), chave);
    q.ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    Query q(Database::DefaultConnection);
    q.SQL() << QStringLiteral("INSERT INTO ZORVA.CLAUSULA_IN ( CHAVE , ");
    switch (valor.isNull() ? QMetaType::UnknownType : valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::SChar:
        q.SQL() << QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        q.SQL() << QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        q.SQL() << QStringLiteral("CARACTER ) ");
        break;
    default:
        throw std::runtime_error(QCoreApplication::translate("U_ZORVA", "Tipo de dado inválido!").toStdString());
    }
    q.SQL() << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.setParam(QStringLiteral("CHAVE"), chave);
    q.setParam(QStringLiteral("DADOS"), VariantParaTexto(valor));
    q.ExecSQL();
}

QString NomeTerminal()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString aparado = cliente.trimmed();
    QString nome = cliente;
    if (aparado.isEmpty() || aparado == QLatin1String("Console") || aparado == QLatin1String("MS Sans Serif")
        || aparado.size() < 4 || cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF)))
        nome = QSysInfo::machineHostName().left(15);
    return nome.toUpper();
}

void MarcaUsoLayout(const QString &conexao, double idLayout)
{
    Query q(conexao, QStringLiteral("select pkg_layout_exp.setar_data_utilizacao(:id_layout_exp)"));
    q.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    q.Open();
}

QString LeParametrosSessao()
{
    Query q(Database::DefaultConnection,
            QStringLiteral("select * from zorva.zorva_session where name like '*BDE*%' order by n_value"));
    q.Open();
    QStringList lines;
    for (int r = 0; r < q.RecordCount(); ++r)
        lines << SubstituiTexto(q.value(r, QStringLiteral("name")).toString(), QStringLiteral("*BDE*"), QString())
                     + QLatin1Char('=') + q.value(r, QStringLiteral("c_value")).toString();
    Query::exec(QStringLiteral("delete from zorva.zorva_session where name like '*BDE*%'"));
    return lines.join(QLatin1Char('\n'));
}
