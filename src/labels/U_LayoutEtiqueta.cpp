#include "U_LayoutEtiqueta.h"

#include "U_DadosZPL.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace {

// Context of this unit's texts.
struct U_LayoutEtiqueta
{
    Q_DECLARE_TR_FUNCTIONS(U_LayoutEtiqueta)
};

// Numbers are printed with a decimal comma and a dot for thousands on
// every workstation, whatever the session's settings.
const QString NLS = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

const ColunaDadosLayout *procuraColuna(const QList<ColunaDadosLayout> &colunas, const QString &nome)
{
    for (const ColunaDadosLayout &c : colunas)
        if (c.nome == nome)
            return &c;
    // Layouts name columns the way the plant's database folded them (upper
    // case); PostgreSQL folds unquoted names to lower case.
    for (const ColunaDadosLayout &c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// After the line's name (the part before the first "_"), so lines group as
// before.
const QString SufixoColunaDados = QStringLiteral("_DADO");

} // namespace

bool ColunaDeDadosLayout(const QString &nome)
{
    return nome.endsWith(SufixoColunaDados, Qt::CaseInsensitive);
}

CampoLayout CampoLayout::DaConsulta(const Query &campos)
{
    CampoLayout c;
    c.ordemRegistro = campos.FieldByName(QStringLiteral("ordem_registro"));
    c.tipo = campos.FieldByName(QStringLiteral("TIPO")).toString();
    c.formato = campos.FieldByName(QStringLiteral("FORMATO")).toString();
    c.tamanho = campos.FieldByName(QStringLiteral("TAMANHO"));
    c.conteudo = campos.FieldByName(QStringLiteral("CONTEUDO")).toString();
    c.fixo = campos.FieldByName(QStringLiteral("FIXO"));
    if (campos.hasField(QStringLiteral("ELIMINA_ESPACO_VAZIO")))
        c.eliminaEspacoVazio = campos.FieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO"));
    return c;
}

QString SqlCamposLayout(VarianteLayout variante)
{
    const bool trabalho = variante == VarianteLayout::Trabalho;
    return QStringLiteral(
               "%1select r.ordem ordem_registro, l.id_layout_exp_campo, l.id_layout_exp_registro, l.ordem,"
               " l.tipo, l.formato, l.tamanho, l.conteudo, l.nome, r.fixo%2\n"
               "  from zorva_ven.layout_exp_campo l\n"
               "  join zorva_ven.layout_exp_registro r on r.id_layout_exp_registro = l.id_layout_exp_registro\n"
               " where r.id_layout_exp = :id_layout_exp\n"
               " order by r.ordem, l.ordem")
        .arg(trabalho ? QStringLiteral("/*PRG #8214*/ ") : QString(),
             trabalho ? QStringLiteral(", l.elimina_espaco_vazio") : QString());
}

TipoColunaLayout TipoColunaPorOid(unsigned oid)
{
    switch (oid) {
    case 20:   // bigint
    case 23:   // integer
    case 26:   // oid
    case 700:  // real
    case 701:  // double precision
    case 1700: // numeric
        return TipoColunaLayout::Numero;
    case 1114: // timestamp
    case 1184: // timestamp with time zone
        return TipoColunaLayout::DataHora;
    case 18:   // "char"
    case 19:   // name
    case 25:   // text
    case 1042: // character
    case 1043: // character varying
        return TipoColunaLayout::Texto;
    default:   // smallint, date, boolean, ...
        return TipoColunaLayout::Outro;
    }
}

QList<ColunaDadosLayout> DescreveColunasLayout(const QString &conexao, const QString &sql)
{
    const ParsedStatement st = parseNamedParameters(sql);
    const QByteArray texto = st.text.toUtf8();
    PGconn *conn = Database::sessionHandle(conexao);
    std::lock_guard lock(Database::sessionMutex(conn));
    PGresult *res = PQprepare(conn, "", texto.constData(), 0, nullptr);
    if (PQresultStatus(res) != PGRES_COMMAND_OK)
        throwResultError(conn, res);
    PQclear(res);
    res = PQdescribePrepared(conn, "");
    if (PQresultStatus(res) != PGRES_COMMAND_OK)
        throwResultError(conn, res);
    QList<ColunaDadosLayout> colunas;
    for (int c = 0; c < PQnfields(res); ++c)
        colunas.append({QString::fromUtf8(PQfname(res, c)), TipoColunaPorOid(PQftype(res, c))});
    PQclear(res);
    return colunas;
}

QString IdentificadorSql(const QString &nome)
{
    QString s = nome;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString LiteralSql(const QString &texto)
{
    // An empty text is Null, as on the plant's original database.
    if (texto.isEmpty())
        return QStringLiteral("NULL");
    QString s = texto;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString ItemCampoLayout(const CampoLayout &campo, const QList<ColunaDadosLayout> &colunas, VarianteLayout variante,
                        bool *unicode)
{
    const bool trabalho = variante == VarianteLayout::Trabalho;
    const bool fixo = campo.fixo.toInt() == 1;
    const bool elimina = trabalho && campo.eliminaEspacoVazio.toInt() == 1;
    const bool ehUnicode = trabalho && campo.tipo == QLatin1String("U");
    const bool ehColuna = campo.tipo == QLatin1String("V") || ehUnicode;
    const QString tamanho = VariantParaTexto(campo.tamanho);
    QString alias = QStringLiteral("X") + VariantParaTexto(campo.ordemRegistro);
    if (ehUnicode) {
        alias += QStringLiteral("UNICODE");
        if (unicode)
            *unicode = true;
    }
    // The result column says that it holds data, not the layout's commands.
    if (ehColuna)
        alias += SufixoColunaDados;

    // plain: the field's value as text; fixed lines pad it, the worker's
    // ELIMINA_ESPACO_VAZIO trims it instead.
    QString plain;
    QString padded;
    if (!ehColuna) {
        plain = LiteralSql(campo.conteudo);
        padded = QStringLiteral("RPAD(%1, %2)").arg(plain, tamanho);
    } else {
        const ColunaDadosLayout *coluna = procuraColuna(colunas, campo.conteudo);
        if (!coluna)
            throw DatabaseError(U_LayoutEtiqueta::tr("Campo '%1' não encontrado.").arg(campo.conteudo));
        const QString col = IdentificadorSql(coluna->nome);
        const QString fmt = LiteralSql(campo.formato);
        switch (coluna->tipo) {
        case TipoColunaLayout::Numero:
            plain = QStringLiteral("pkg_layout_exp.to_char_numero((%1)::numeric, %2, %3)").arg(col, fmt, NLS);
            padded = QStringLiteral("RPAD(TRIM(%1), %2)").arg(plain, tamanho);
            break;
        case TipoColunaLayout::DataHora:
            plain = QStringLiteral("TO_CHAR(%1, %2)").arg(col, fmt);
            padded = QStringLiteral("RPAD(%1, %2)").arg(plain, tamanho);
            break;
        case TipoColunaLayout::Texto:
            plain = col;
            padded = QStringLiteral("RPAD(%1, %2)").arg(col, tamanho);
            break;
        case TipoColunaLayout::Outro:
            return QString();
        }
    }
    QString expressao;
    if (elimina)
        expressao = QStringLiteral("TRIM(%1)").arg(plain);
    else
        expressao = fixo ? padded : plain;
    return expressao + QStringLiteral(" AS ") + alias;
}

void AcrescentaItemLayout(QString &comando, const QString &item)
{
    if (item.isEmpty())
        return;
    comando += comando.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(",\n       ");
    comando += item;
}

void MontaCampoLayoutEtiqueta(const Query &campos, const QList<ColunaDadosLayout> &colunas, QString &comando,
                              bool &Impressaodll)
{
    AcrescentaItemLayout(comando,
                         ItemCampoLayout(CampoLayout::DaConsulta(campos), colunas, VarianteLayout::Trabalho, &Impressaodll));
}

QString MontaComandoLayout(const QString &itens, const QString &sqlDados)
{
    // The data query may end in a line comment: the closing parenthesis
    // goes on a line of its own.
    if (itens.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (\n") + sqlDados + QStringLiteral("\n) dados_layout");
    return itens + QStringLiteral("\n   FROM (\n") + sqlDados + QStringLiteral("\n) dados_layout");
}

QStringList LinhasLayout(const Query &resultado)
{
    const QStringList campos = resultado.FieldNames();
    QStringList nomesLinha;
    for (const QString &c : campos)
        nomesLinha << c.section(QLatin1Char('_'), 0, 0);
    QStringList linhas;
    if (campos.isEmpty())
        return linhas;
    // Each row starts afresh, so a query returning several rows prints
    // each row's lines once.
    for (int r = 0; r < resultado.RecordCount(); ++r) {
        TMontadorZPL linha(false);
        QString nome = nomesLinha.first();
        for (int c = 0; c < campos.size(); ++c) {
            if (nomesLinha.at(c) != nome) {
                linha.QuebraLinha();
                nome = nomesLinha.at(c);
            }
            const QString texto = resultado.value(r, c).toString();
            if (ColunaDeDadosLayout(campos.at(c)))
                linha.Dados(texto);
            else
                linha.Comandos(texto);
        }
        for (const QString &l : linha.Linhas())
            linhas << l.trimmed();
    }
    return linhas;
}

bool LayoutInativo(const QVariant &ativo)
{
    // A missing flag (a layout number without its row) reads as 0.
    if (ativo.isNull())
        return true;
    const QString t = ativo.toString().trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
}
