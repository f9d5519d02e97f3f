#pragma once
// Text label layouts: how the fields of a layout become one statement over
// the layout's data query, and how that statement's rows become printer
// lines.
//
// A layout (zorva_ven.layout_exp) has records, one printed line each
// (layout_exp_registro, FIXO = 1 pads every field to its size), and fields
// (layout_exp_campo): TIPO 'V' names a column of the data query, 'U' (label
// worker only) a column holding hex UTF-16 text, anything else is fixed text.
// Every field becomes one select item aliased X<record order>, with the
// suffix _DADO for a column's value; the result columns of one record
// therefore share a name up to the first "_", which identifies the line.
// A ZPL layout's column values go to the printer as field data
// (U_DadosZPL), its fixed texts as they are.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Query;

// The kind of a data-query column as the layout formats it.
enum class TipoColunaLayout {
    Numero,   // integer or real: TO_CHAR with the format model, decimal comma
    DataHora, // date-time: TO_CHAR with the format model
    Texto,    // character types
    Outro     // anything else (small integer, date without time, ...): the field adds nothing
};

struct ColunaDadosLayout
{
    QString nome; // as the database names it
    TipoColunaLayout tipo = TipoColunaLayout::Outro;
};

// Which engine builds the statement: the weighing screen's or the label
// worker's (which also knows ELIMINA_ESPACO_VAZIO and unicode fields).
enum class VarianteLayout { Tela, Trabalho };

// One row of the field query.
struct CampoLayout
{
    QVariant ordemRegistro;
    QString tipo;
    QString formato;
    QVariant tamanho;
    QString conteudo;
    QVariant fixo;
    QVariant eliminaEspacoVazio;

    // The current row of a field query (Q_Campos).
    static CampoLayout DaConsulta(const Query &campos);
};

// The field query of a layout (bind id_layout_exp); the worker's adds
// ELIMINA_ESPACO_VAZIO.
QString SqlCamposLayout(VarianteLayout variante);

// Result columns of a statement and their kinds, as the server describes
// them (the statement is prepared, not run).
QList<ColunaDadosLayout> DescreveColunasLayout(const QString &conexao, const QString &sql);
TipoColunaLayout TipoColunaPorOid(unsigned oid);

// A column name or fixed text made safe for the statement.
QString IdentificadorSql(const QString &nome);
QString LiteralSql(const QString &texto);

// The select item of one field ("" when the field adds nothing). A 'V'
// field naming a column the data query does not have raises an error.
// unicode is set for a worker's 'U' field.
QString ItemCampoLayout(const CampoLayout &campo, const QList<ColunaDadosLayout> &colunas, VarianteLayout variante,
                        bool *unicode = nullptr);

// Appends an item to a statement under construction ("SELECT " before the
// first, ", " before the others).
void AcrescentaItemLayout(QString &comando, const QString &item);

// The label worker's step for the field query's current row: appends its
// item to the statement under construction; a unicode field sets
// Impressaodll. A field naming a column the data query does not have raises.
void MontaCampoLayoutEtiqueta(const Query &campos, const QList<ColunaDadosLayout> &colunas, QString &comando,
                              bool &Impressaodll);

// The statement over the data query: the items, or a single null LINHA
// column when no field produced one.
QString MontaComandoLayout(const QString &itens, const QString &sqlDados);

// Whether a result column of the statement holds a column's value (data)
// rather than the layout's fixed text.
bool ColunaDeDadosLayout(const QString &nome);

// The printer lines of an opened statement: for each row, its columns in
// order; a column whose line (its name up to the first "_") differs from the
// previous one's starts a new line. Values are written as field data. Lines
// are trimmed.
QStringList LinhasLayout(const Query &resultado);

// Whether a layout's active flag says inactive: 0, 'N' (the form
// zorva_ven.layout_exp keeps it in), or missing.
bool LayoutInativo(const QVariant &ativo);
