#pragma once
// ZPL label layouts with named parameters.
//
// A layout marked NOVO_LAYOUT = 1 carries ready ZPL code for each printer
// resolution (LAYOUT_ETIQUETA for 203 dpi, LAYOUT_ETIQUETA_300dpi,
// LAYOUT_ETIQUETA_600dpi) and a data query with named parameters. The caller
// declares every value the layout may ask for in a TParametrosEtiquetaList;
// ImprimirZPL checks the data query against the list, binds the values in
// their declared types, and for every row of the query fills the placeholders
// "<<COLUMN>>" and "<<UNICODE COLUMN>>" (a column holding a hex dump of
// UTF-16 text) and sends one label to the printer.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct TEtiquetaLayout;

// The database type a parameter is bound as; the numbers are the ones the
// plant's tools show in the binding error.
enum class TTipoDadosEtiqueta { Texto = 1, Inteiro = 3, Real = 6, DataHora = 11 };

struct TParametrosEtiqueta
{
    QString nome;
    QVariant valor;
    TTipoDadosEtiqueta tipoDados = TTipoDadosEtiqueta::Texto;
};

// The rendered labels of a layout before they are sent.
struct TEtiquetasZPL
{
    QString resolucao;   // "1", "2" or "3"
    QStringList etiquetas; // one ZPL text per row of the data query
};

class TParametrosEtiquetaList
{
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList &) = delete;
    TParametrosEtiquetaList &operator=(const TParametrosEtiquetaList &) = delete;

    // Appends a copy owned by the list; its index.
    int Add(const TParametrosEtiqueta &parametro);
    int Add(const QString &nome, TTipoDadosEtiqueta tipoDados, const QVariant &valor);
    TParametrosEtiqueta *Get(int indice) const;
    // The first entry of that name, ignoring case; null when absent.
    TParametrosEtiqueta *GetParam(const QString &nome) const;
    int Count() const { return int(m_itens.size()); }

    // Statements run on this connection (the shared one by default).
    QString conexao;

    // Renders layout idLayout with the list's values and sends each label to
    // porta, recording the layout's use once per label. sqlFixa, when not
    // empty, replaces the layout's data query; resolucao ("1", "2", "3"),
    // when not empty, the terminal's. Every failure is raised with the
    // operator's text; nothing is sent when the layout, its query or a
    // placeholder is wrong.
    bool ImprimirZPL(const QString &porta, const QString &sqlFixa, const QString &resolucao, double idLayout);

    // The labels ImprimirZPL would send, without sending or recording them.
    TEtiquetasZPL MontaEtiquetasZPL(const QString &sqlFixa, const QString &resolucao, double idLayout);

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_itens;
};

// The terminal's printer resolution: RESOLUCAO_IMPRESSORA_ZEBRA of its device
// row for the session company, "1" (203 dpi) without a row or a value.
QString ResolucaoImpressoraTerminal(const QString &conexao);

// Dots per millimetre of a resolution code (8, 12 or 24).
int PontosPorMilimetro(const QString &resolucao);

// Fills the placeholders of a template with one row: columns are matched by
// name ignoring case; a value is inserted as field data (U_DadosZPL: it
// prints its characters and never acts as a command) and never read again
// as a placeholder. faltando receives the placeholders no column fills.
QString PreencheEtiquetaZPL(const QString &modelo, const QStringList &colunas, const QVariantList &valores,
                            QStringList *faltando = nullptr);

// Values looked up once per worker run (the terminal's device row).
struct TConsultasEtiqueta
{
    std::optional<QString> maquina;
};

// The value of parameter nome of a text layout's data query for a label
// record; false when the worker does not bind that name.
bool ValorParametroLayoutTexto(const TEtiquetaLayout &etiqueta, const QString &nome, TConsultasEtiqueta &consultas,
                               QVariant &valor);

// Declares, in the worker's order, the parameters of a label record that
// the data query uses (parametrosSql: its parameter names).
void DeclaraParametrosEtiqueta(const TEtiquetaLayout &etiqueta, const QStringList &parametrosSql,
                               TParametrosEtiquetaList &lista, TConsultasEtiqueta &consultas);
