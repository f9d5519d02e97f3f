/*
 * Turns a list of bands into pages and paints them with QPainter. Work goes in two passes over one
 * private Dados: paginas() measures for a device, breaks the flowing texts into lines and records
 * which piece of which band goes where, then imprime() runs that pass itself and paints the
 * recorded pieces between a repeated header and footer. Bands and kept-together runs are held by
 * index, so the order of adiciona, iniciaJunto and terminaJunto calls defines the report.
 * Positions are given in millimetres and become device pixels through a single factor, so a layout
 * holds only for the device it was measured on.
 */
#include "RelatorioBandas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <stdexcept>
#include <vector>

namespace {

// Header geometry, millimetres.
constexpr double logoLargura = 28, logoAltura = 14;
constexpr double linhaCabecalho = 4.5;
constexpr double alturaRodape = 6;

QFont fonte(double pontos, bool negrito = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    // No ligatures: the PDF's text is searched and copied ("fi" stays two
    // letters); a letter spacing turns them off.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return f;
}

// Translated at the moment of the failure, so the text follows the language active then;
// std::string because runtime_error takes no QString.
std::string naoImprime()
{
    return QCoreApplication::translate("RelatorioBandas", "Não foi possível iniciar a impressão do relatório.").toStdString();
}

// One piece of a band on a page: its line and/or a run of its flowing lines.
struct Pedaco
{
    // Index into both Dados::bandas and Dados::fluidos. A band with a line and a flowing text
    // gives separate pieces, one for the line and one for each page its text touches.
    int banda;
    bool linha;
    int de, ate; // flowing lines [de, ate)
    double y;    // top on the page, device pixels
};

} // namespace

// ---- BandaRelatorio ---------------------------------------------------------

BandaRelatorio &BandaRelatorio::texto(double xMm, double larguraMm, const QString &texto, Qt::Alignment alinhamento,
                                      bool negrito)
{
    // The setters return the band itself so that calls can be chained; texts are painted in the
    // order they were added.
    m_textos.append({xMm, larguraMm, texto, alinhamento, negrito});
    return *this;
}

BandaRelatorio &BandaRelatorio::moldura()
{
    m_moldura = true;
    return *this;
}

BandaRelatorio &BandaRelatorio::regua()
{
    m_regua = true;
    return *this;
}

BandaRelatorio &BandaRelatorio::altura(double mm)
{
    m_altura = mm;
    return *this;
}

BandaRelatorio &BandaRelatorio::fluido(const QString &texto, double xMm)
{
    m_fluido = texto;
    m_xFluido = xMm;
    return *this;
}

BandaRelatorio &BandaRelatorio::comProxima()
{
    m_comProxima = true;
    return *this;
}

// ---- RelatorioBandas --------------------------------------------------------

struct RelatorioBandas::Dados
{
    QList<BandaRelatorio> bandas;
    QList<QPair<int, int>> juntos; // [first, last] bands kept together
    // A stack: terminaJunto closes the run opened last, which is what lets runs nest. A run still
    // open at layout time is not in juntos and has no effect.
    QList<int> abertos; // starts of the runs not ended yet

    // The layout for one device.
    QPagedPaintDevice *device = nullptr;
    double pxMm = 1;
    double largura = 0, altura = 0; // paint area, pixels
    double topo = 0, fundo = 0;     // body, pixels
    // One slot per band, null for a band without flowing text; ask linhas() before alturaLinha(),
    // which dereferences the slot unchecked.
    std::vector<std::unique_ptr<QTextLayout>> fluidos;
    QList<QList<Pedaco>> paginas;

    double px(double mm) const { return mm * pxMm; }
    int linhas(int banda) const { return fluidos[banda] ? fluidos[banda]->lineCount() : 0; }
    double alturaLinha(int banda, int linha) const { return fluidos[banda]->lineAt(linha).height(); }
    double alturaTotal(int banda) const
    {
        double h = px(bandas.at(banda).alturaMm());
        for (int l = 0; l < linhas(banda); ++l)
            h += alturaLinha(banda, l);
        return h;
    }
    // What must fit for the band to start on a page: its line and its first
    // flowing line, and the start of the next band when it goes with it.
    double alturaInicio(int banda) const
    {
        // Recurses along a chain of bands kept with the next. A 5 mm group header before a 5 mm
        // detail line asks for 10 mm, so with 8 mm left both move to the next page.
        double h = px(bandas.at(banda).alturaMm()) + (linhas(banda) ? alturaLinha(banda, 0) : 0);
        if (bandas.at(banda).juntoComProxima() && banda + 1 < bandas.size())
            h += alturaInicio(banda + 1);
        return h;
    }
};

// These members are defined here because unique_ptr needs the complete Dados to destroy it. A
// report that was moved from has a null d and can only be destroyed or assigned to.
RelatorioBandas::RelatorioBandas() : d(std::make_unique<Dados>()) {}
RelatorioBandas::~RelatorioBandas() = default;
RelatorioBandas::RelatorioBandas(RelatorioBandas &&) noexcept = default;
RelatorioBandas &RelatorioBandas::operator=(RelatorioBandas &&) noexcept = default;

void RelatorioBandas::adiciona(const BandaRelatorio &banda)
{
    d->bandas.append(banda);
}

void RelatorioBandas::iniciaJunto()
{
    // The index the next added band will get, so the run starts with that band.
    d->abertos.append(int(d->bandas.size()));
}

void RelatorioBandas::terminaJunto()
{
    if (d->abertos.isEmpty())
        return;
    // An unmatched call is ignored above, and a run that got no band is dropped here, since its
    // start still equals the band count.
    const int inicio = d->abertos.takeLast();
    if (inicio < d->bandas.size())
        d->juntos.append({inicio, int(d->bandas.size()) - 1});
}

int RelatorioBandas::bandas() const
{
    return int(d->bandas.size());
}

void RelatorioBandas::preparaPagina(QPagedPaintDevice *device)
{
    // Must come before paginas() or imprime(), which measure the paint area as they find it and do
    // not set the page themselves.
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

namespace {

double alturaCabecalhoMm(const RelatorioBandas &r, int linhasLegenda)
{
    // Must add up to the vertical steps imprime() takes while painting the header, or the body
    // overlaps it. With 5 captions (3 rows) and no column titles: 14 + 1 + 13.5 + 2 = 30.5 mm. The
    // last 2 mm hold the rule above the body.
    return logoAltura + 1 + linhasLegenda * linhaCabecalho + (r.temTitulosColunas ? r.titulosColunas.alturaMm() : 0) + 2;
}

void desenhaTextos(QPainter &p, const BandaRelatorio &b, double pxMm, double y, double largura)
{
    const double h = b.alturaMm() * pxMm;
    for (const BandaRelatorio::Texto &t : b.textos()) {
        const QFont f = fonte(8, t.negrito);
        p.setFont(f);
        // A width of 0 or less means up to the right margin.
        const double w = t.largura > 0 ? t.largura * pxMm : largura - t.x * pxMm;
        const QRectF area(t.x * pxMm, y, w, h);
        // Measured with the painter's device, so the cut matches what is printed; a text too wide
        // ends in an ellipsis instead of running into the next column.
        const QString texto = QFontMetricsF(f, p.device()).elidedText(t.texto, Qt::ElideRight, w);
        p.drawText(area, int(t.alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, texto);
    }
    if (b.temMoldura())
        p.drawRect(QRectF(0, y, largura, h));
    if (b.temRegua())
        p.drawLine(QPointF(0, y), QPointF(largura, y));
}

} // namespace

int RelatorioBandas::paginas(QPagedPaintDevice *device)
{
    Dados &x = *d;
    x.device = device;
    // Pixels per millimetre, used for both directions: at 300 dpi, 300 / 25.4 is about 11.8.
    x.pxMm = device->logicalDpiY() / 25.4;
    x.largura = device->width();
    x.altura = device->height();
    // Captions fill two columns, rounded up: 5 captions take 3 rows.
    const int linhasLegenda = int((cabecalho.size() + 1) / 2);
    x.topo = x.px(alturaCabecalhoMm(*this, linhasLegenda));
    x.fundo = x.altura - x.px(alturaRodape);
    // Captions and column titles eat into the body, so a long header can also end here, not just
    // small paper.
    if (x.fundo - x.topo < x.px(20))
        throw std::runtime_error("page too small for the report");

    // The flowing texts, broken into lines at words for the width they get.
    x.fluidos.clear();
    x.fluidos.resize(size_t(x.bandas.size()));
    const QFont f = fonte(8);
    for (int i = 0; i < x.bandas.size(); ++i) {
        const BandaRelatorio &b = x.bandas.at(i);
        if (b.textoFluido().isEmpty())
            continue;
        // Built for the target device and with the same font size the body is painted in, so line
        // breaks and heights hold when imprime() draws these very layouts.
        auto layout = std::make_unique<QTextLayout>(b.textoFluido(), f, device);
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(opcao);
        layout->setCacheEnabled(true);
        const double w = x.largura - x.px(b.xFluido());
        double y = 0;
        layout->beginLayout();
        for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
            l.setLineWidth(w);
            l.setPosition(QPointF(0, y));
            y += l.height();
        }
        layout->endLayout();
        x.fluidos[size_t(i)] = std::move(layout);
    }

    x.paginas.clear();
    // The first page exists before any band, so an empty report still counts and prints one page.
    x.paginas.append(QList<Pedaco>());
    double y = x.topo;
    auto novaPagina = [&] {
        x.paginas.append(QList<Pedaco>());
        y = x.topo;
    };
    const double corpo = x.fundo - x.topo;
    for (int i = 0; i < x.bandas.size(); ++i) {
        for (const auto &[de, ate] : std::as_const(x.juntos))
            if (de == i) {
                double total = 0;
                for (int j = de; j <= ate; ++j)
                    total += x.alturaTotal(j);
                // Break before a run only when it fits on an empty page but not on the rest of
                // this one. With a 200 mm body and 150 mm used, a run of 80 mm moves on, while one
                // of 250 mm starts where it is. The y > topo test avoids a blank page when nested
                // runs start at the same band.
                if (total <= corpo && y + total > x.fundo && y > x.topo)
                    novaPagina();
            }
        // At the top of a page the band starts whatever its height, as another page would give it
        // no more room.
        if (y + x.alturaInicio(i) > x.fundo && y > x.topo)
            novaPagina();
        const double hLinha = x.px(x.bandas.at(i).alturaMm());
        if (hLinha > 0) {
            x.paginas.last().append({i, true, 0, 0, y});
            y += hLinha;
        }
        const int n = x.linhas(i);
        int k = 0;
        while (k < n) {
            const int de = k;
            double h = 0;
            // Takes as many lines as fit above the footer. With 35 px left and ten lines of 10 px,
            // this page gets [0, 3) and the next [3, 10).
            while (k < n && y + h + x.alturaLinha(i, k) <= x.fundo)
                h += x.alturaLinha(i, k++);
            // Not one line fitted: retry the same line on a new page, or, when already at the top,
            // take it anyway so that the loop always advances.
            if (k == de) {
                if (y > x.topo) {
                    novaPagina();
                    continue;
                }
                h += x.alturaLinha(i, k++); // taller than a page: it prints cut
            }
            x.paginas.last().append({i, false, de, k, y});
            y += h;
            if (k < n)
                novaPagina();
        }
    }
    return int(x.paginas.size());
}

int RelatorioBandas::imprime(QPagedPaintDevice *device)
{
    return imprime(device, 1, 0);
}

int RelatorioBandas::imprime(QPrinter *printer)
{
    // A last page of 0 is passed on and means up to the end.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0)
        return imprime(printer, printer->fromPage(), printer->toPage());
    return imprime(printer, 1, 0);
}

int RelatorioBandas::imprime(QPagedPaintDevice *device, int primeira, int ultima)
{
    // Laid out afresh on each call, as bands, header or device may have changed since an earlier
    // paginas(). It comes before the painter starts, so a page too small throws with nothing
    // painted.
    const int total = paginas(device);
    const Dados &x = *d;
    if (ultima <= 0 || ultima > total)
        ultima = total;
    QPainter p;
    if (!p.begin(device))
        throw std::runtime_error(naoImprime());
    p.setRenderHint(QPainter::Antialiasing);
    QPen pena(Qt::black);
    pena.setWidthF(x.px(0.2));
    p.setPen(pena);
    const int linhasLegenda = int((cabecalho.size() + 1) / 2);
    const QString quando = impressoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    bool primeiraPintada = false;
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // begin() already opened the first page. The flag, not the page number, decides, because a
        // range may start at page 3.
        if (primeiraPintada && !device->newPage())
            throw std::runtime_error(naoImprime());
        primeiraPintada = true;

        // Header: logo, company, title, captions, column titles.
        const QRectF caixaLogo(0, 0, x.px(logoLargura), x.px(logoAltura));
        if (!logotipo.isNull()) {
            QSizeF s = logotipo.size();
            // The logo keeps its proportions inside the 28 x 14 mm box: an image of 400 x 100 is
            // drawn 28 x 7 mm, at the top left.
            s.scale(caixaLogo.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(caixaLogo.topLeft(), s), logotipo);
        }
        const double xTitulo = x.px(logoLargura + 3);
        p.setFont(fonte(12, true));
        p.drawText(QRectF(xTitulo, 0, x.largura - xTitulo, x.px(7)), Qt::AlignLeft | Qt::AlignVCenter, empresa);
        p.setFont(fonte(11, true));
        p.drawText(QRectF(xTitulo, x.px(7), x.largura - xTitulo, x.px(7)), Qt::AlignLeft | Qt::AlignVCenter, titulo);
        double y = x.px(logoAltura + 1);
        for (int i = 0; i < cabecalho.size(); ++i) {
            // Filled down the left column first: of 5 captions, 0 to 2 go left and 3 and 4 go
            // right, on rows 0 and 1. The modulo cannot divide by zero, since one caption already
            // makes a row.
            const double xc = i < linhasLegenda ? 0 : x.largura / 2;
            const double yc = y + x.px(linhaCabecalho) * (i % linhasLegenda);
            const QFont negrito = fonte(8, true);
            p.setFont(negrito);
            const QString legenda = cabecalho.at(i).first + QLatin1Char(' ');
            p.drawText(QRectF(xc, yc, x.largura / 2, x.px(linhaCabecalho)), Qt::AlignLeft | Qt::AlignVCenter, legenda);
            const double w = QFontMetricsF(negrito, device).horizontalAdvance(legenda);
            p.setFont(fonte(8));
            p.drawText(QRectF(xc + w, yc, x.largura / 2 - w, x.px(linhaCabecalho)), Qt::AlignLeft | Qt::AlignVCenter,
                       cabecalho.at(i).second);
        }
        y += x.px(linhaCabecalho) * linhasLegenda;
        if (temTitulosColunas) {
            desenhaTextos(p, titulosColunas, x.pxMm, y, x.largura);
            y += x.px(titulosColunas.alturaMm());
        }
        p.drawLine(QPointF(0, x.topo - x.px(1)), QPointF(x.largura, x.topo - x.px(1)));

        // Body.
        for (const Pedaco &pedaco : x.paginas.at(pagina - 1)) {
            const BandaRelatorio &b = x.bandas.at(pedaco.banda);
            if (pedaco.linha) {
                desenhaTextos(p, b, x.pxMm, pedaco.y, x.largura);
                continue;
            }
            p.setFont(fonte(8));
            const QTextLayout &layout = *x.fluidos[size_t(pedaco.banda)];
            // Lines keep their y within the whole text, so the offset of the piece's first line is
            // taken off. If that line lies at 70 and the piece starts at 300, the origin is 230
            // and the line lands on 300.
            const double origem = pedaco.y - layout.lineAt(pedaco.de).y();
            for (int l = pedaco.de; l < pedaco.ate; ++l)
                layout.lineAt(l).draw(&p, QPointF(x.px(b.xFluido()), origem));
        }

        // Footer.
        const double yRodape = x.altura - x.px(alturaRodape);
        p.drawLine(QPointF(0, yRodape + x.px(0.5)), QPointF(x.largura, yRodape + x.px(0.5)));
        p.setFont(fonte(7));
        const QRectF linhaRodape(0, yRodape + x.px(1), x.largura, x.px(alturaRodape - 1));
        p.drawText(linhaRodape, Qt::AlignLeft | Qt::AlignVCenter, rodape);
        p.drawText(linhaRodape, Qt::AlignHCenter | Qt::AlignVCenter, quando);
        // Numbers refer to the whole report, even for a range: printing pages 3 to 4 of 9 shows 3
        // and 9 on the first sheet.
        p.drawText(linhaRodape, Qt::AlignRight | Qt::AlignVCenter, formatoPagina.arg(pagina).arg(total));
    }
    p.end();
    return total;
}
