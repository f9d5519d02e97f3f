#pragma once
// The module's report engine: a banded report painted with QPainter page by
// page on any paged device (a printer, a PDF file, the preview).
//
// A report is a page header (the company's logo and name, the title, the
// captions of what is reported, the column titles), a list of bands in print
// order and a page footer (the system's name, the print date and time, "page
// n of m"). The header and the footer repeat on every page. A band is one line
// of texts placed in millimetres, optionally framed or ruled, followed by an
// optional flowing text that wraps at words, makes the band grow and goes on
// to the next page when it does not fit. A band may be kept with the next one
// (group headers never end a page), and a run of bands may be kept together
// on one page when it fits on one.

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

class BandaRelatorio
{
public:
    // A text from xMm, larguraMm wide, on the band's line.
    BandaRelatorio &texto(double xMm, double larguraMm, const QString &texto, Qt::Alignment alinhamento = Qt::AlignLeft,
                          bool negrito = false);
    // A frame around the band's line.
    BandaRelatorio &moldura();
    // A rule above the band's line.
    BandaRelatorio &regua();
    // Height of the band's line (0: no line, only the flowing text).
    BandaRelatorio &altura(double mm);
    // The flowing text under the line, from xMm to the right margin.
    BandaRelatorio &fluido(const QString &texto, double xMm = 0);
    // The band never ends a page: it goes on the page of the next band.
    BandaRelatorio &comProxima();

    struct Texto
    {
        double x, largura;
        QString texto;
        Qt::Alignment alinhamento;
        bool negrito;
    };
    const QList<Texto> &textos() const { return m_textos; }
    double alturaMm() const { return m_altura; }
    const QString &textoFluido() const { return m_fluido; }
    double xFluido() const { return m_xFluido; }
    bool temMoldura() const { return m_moldura; }
    bool temRegua() const { return m_regua; }
    bool juntoComProxima() const { return m_comProxima; }

private:
    QList<Texto> m_textos;
    double m_altura = 5;
    QString m_fluido;
    double m_xFluido = 0;
    bool m_moldura = false;
    bool m_regua = false;
    bool m_comProxima = false;
};

class RelatorioBandas
{
public:
    RelatorioBandas();
    ~RelatorioBandas();
    RelatorioBandas(RelatorioBandas &&) noexcept;
    RelatorioBandas &operator=(RelatorioBandas &&) noexcept;

    // The page header.
    QString titulo;
    QString empresa;
    QImage logotipo;
    // Caption and value pairs under the title, in two columns.
    QList<QPair<QString, QString>> cabecalho;
    // The column titles under the captions (none when empty).
    BandaRelatorio titulosColunas;
    bool temTitulosColunas = false;
    // The page footer.
    QString rodape;
    QDateTime impressoEm;
    // "Página %1 de %2".
    QString formatoPagina;

    void adiciona(const BandaRelatorio &banda);
    // The bands added between the two calls stay together on one page when
    // they fit on one. Runs may nest.
    void iniciaJunto();
    void terminaJunto();
    int bandas() const;

    // Page set-up the report asks for (A4 portrait, 6.35 mm margins).
    static void preparaPagina(QPagedPaintDevice *device);

    // Lays the report out for the device and paints it; on a printer only the
    // pages of its range. Returns the number of pages of the report.
    int imprime(QPagedPaintDevice *device);
    int imprime(QPrinter *printer);
    // The number of pages the report takes on the device (laid out, not painted).
    int paginas(QPagedPaintDevice *device);

private:
    struct Dados;
    std::unique_ptr<Dados> d;
    int imprime(QPagedPaintDevice *device, int primeira, int ultima);
};
