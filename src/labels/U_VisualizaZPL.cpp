#include "U_VisualizaZPL.h"

#include "U_Code128ZPL.h"
#include "U_DadosZPL.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <functional>
#include <memory>
#include <zint.h>

namespace {

// Context of this unit's texts.
struct U_VisualizaZPL
{
    Q_DECLARE_TR_FUNCTIONS(U_VisualizaZPL)
};

// Commands that change nothing on the picture.
const QStringList SemEfeitoNaImagem = {
    QStringLiteral("FX"), QStringLiteral("PQ"), QStringLiteral("PR"), QStringLiteral("MD"), QStringLiteral("SD"),
    QStringLiteral("MM"), QStringLiteral("MN"), QStringLiteral("MT"), QStringLiteral("JM"), QStringLiteral("JU"),
    QStringLiteral("JA"), QStringLiteral("XB"),
};

// What a printer of this kind prints at the most: 168 mm across (the widest
// industrial label printers), 991 mm along the media; and the points a
// picture may hold (about 96 MB), so that no job can freeze the station.
constexpr int LarguraMaximaMm = 168;
constexpr int ComprimentoMaximoMm = 991;
constexpr qint64 PontosMaximos = 24'000'000;
// The data a field holds at the most; the printer drops what comes after.
constexpr qsizetype DadosMaximosCampo = 3072;

QStringList separa(const QByteArray &parametros)
{
    QStringList campos;
    for (const QByteArray &p : parametros.split(','))
        campos << QString::fromLatin1(p).trimmed();
    return campos;
}

int inteiro(const QStringList &p, int i, int padrao)
{
    bool ok = false;
    const int v = p.value(i).toInt(&ok);
    return ok ? v : padrao;
}

double real(const QStringList &p, int i, double padrao)
{
    bool ok = false;
    const double v = p.value(i).toDouble(&ok);
    return ok ? v : padrao;
}

QChar letra(const QStringList &p, int i, QChar padrao)
{
    const QString v = p.value(i);
    return v.isEmpty() ? padrao : v.at(0).toUpper();
}

int graus(QChar orientacao)
{
    switch (orientacao.unicode()) {
    case 'R': return 90;
    case 'I': return 180;
    case 'B': return 270;
    default: return 0;
    }
}

// A graphic's name as it is kept: upper case, without the device.
QString nomeGrafico(QString nome)
{
    nome = nome.trimmed().toUpper();
    if (nome.size() > 2 && nome.at(1) == QLatin1Char(':'))
        nome = nome.mid(2);
    if (!nome.contains(QLatin1Char('.')))
        nome += QStringLiteral(".GRF");
    return nome;
}

// The rows of a graphic's data in the printer's ASCII hex format, with its
// compression: G..Y repeat the next digit 1 to 19 times, g..z 20 to 400
// times (counts add up), "," fills the row with 0, "!" with 1, ":" repeats
// the previous row.
QByteArray hexComprimidoParaBytes(const QByteArray &dados, int total, int porLinha)
{
    const int digitosLinha = porLinha * 2;
    QByteArray hex;
    QByteArray linha;
    QByteArray anterior;
    int repeticao = 0;
    const auto fechaLinha = [&](char preenche) {
        while (linha.size() < digitosLinha)
            linha += preenche;
        hex += linha;
        anterior = linha;
        linha.clear();
    };
    for (const char c : dados) {
        if (c >= 'G' && c <= 'Y')
            repeticao += c - 'G' + 1;
        else if (c >= 'g' && c <= 'z')
            repeticao += (c - 'g' + 1) * 20;
        else if (c == ',')
            fechaLinha('0');
        else if (c == '!')
            fechaLinha('F');
        else if (c == ':') {
            if (!linha.isEmpty())
                fechaLinha('0');
            hex += anterior.isEmpty() ? QByteArray(digitosLinha, '0') : anterior;
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            linha += QByteArray(qMax(1, repeticao), c);
            repeticao = 0;
            while (linha.size() >= digitosLinha && digitosLinha > 0) {
                const QByteArray resto = linha.mid(digitosLinha);
                linha.truncate(digitosLinha);
                fechaLinha('0');
                linha = resto;
            }
        }
        if (hex.size() >= total * 2)
            break;
    }
    if (!linha.isEmpty())
        fechaLinha('0');
    return QByteArray::fromHex(hex.left(total * 2));
}

// The bytes of a graphic in any of the printer's data formats.
QByteArray dadosGrafico(const QByteArray &dados, int total, int porLinha)
{
    const QByteArray d = dados.trimmed();
    if (d.startsWith(":B64:") || d.startsWith(":Z64:")) {
        const QByteArray corpo = d.mid(5).split(':').value(0);
        QByteArray bytes = QByteArray::fromBase64(corpo);
        if (d.startsWith(":Z64:")) {
            QByteArray comTamanho(4, '\0');
            comTamanho[0] = char((total >> 24) & 0xff);
            comTamanho[1] = char((total >> 16) & 0xff);
            comTamanho[2] = char((total >> 8) & 0xff);
            comTamanho[3] = char(total & 0xff);
            bytes = qUncompress(comTamanho + bytes);
        }
        return bytes;
    }
    return hexComprimidoParaBytes(d, total, porLinha);
}

// Whether a graphic of total bytes, porLinha a row, fits what the printer
// prints (checked before its data is decoded).
bool graficoCabe(qint64 total, qint64 porLinha, int pontosPorMm)
{
    return porLinha > 0 && total >= 0 && porLinha * 8 <= qint64(LarguraMaximaMm) * pontosPorMm
           && total / porLinha <= qint64(ComprimentoMaximoMm) * pontosPorMm;
}

QImage imagemGrafico(const QByteArray &bytes, int porLinha)
{
    if (porLinha <= 0 || bytes.isEmpty())
        return QImage();
    const int linhas = int(bytes.size()) / porLinha;
    QImage img(porLinha * 8, linhas, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < linhas; ++y)
        std::memcpy(img.scanLine(y), bytes.constData() + y * porLinha, size_t(porLinha));
    return img;
}

// Field data with the hex escapes of ^FH turned into their bytes.
QByteArray desfazHex(const QByteArray &dados, char indicador)
{
    QByteArray saida;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (dados.at(i) == indicador && i + 2 < dados.size() + 0 && std::isxdigit(uchar(dados.at(i + 1)))
            && std::isxdigit(uchar(dados.at(i + 2)))) {
            saida += char(dados.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            saida += dados.at(i);
        }
    }
    return saida;
}

// One field drawn in its own coordinates: a box from (0, 0) of tamanho, and
// the point of it that a ^FT origin stands for.
struct Desenho
{
    TElementoZPL elemento;
    QSizeF tamanho;
    QPointF ancoraFT;
    std::function<void(QPainter &, const QColor &)> pinta;
    QTransform transformacao;
    bool branco = false;
};

struct Modulos
{
    int linhas = 0;
    int colunas = 0;
    QString texto;
    std::vector<std::vector<bool>> marcados;
};

// The modules of a bar code as libzint encodes it; erro receives its reason.
bool codifica(int simbologia, const QByteArray &dados, int opcao1, int opcao2, Modulos &m, QString &erro,
              int modoEntrada = DATA_MODE, int opcao3 = -1)
{
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    if (!simbolo) {
        erro = QStringLiteral("libzint");
        return false;
    }
    simbolo->symbology = simbologia;
    simbolo->input_mode = modoEntrada;
    if (opcao1 >= 0)
        simbolo->option_1 = opcao1;
    if (opcao2 >= 0)
        simbolo->option_2 = opcao2;
    if (opcao3 >= 0)
        simbolo->option_3 = opcao3;
    const int r = ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char *>(dados.constData()),
                                  int(dados.size()));
    if (r >= ZINT_ERROR) {
        erro = QString::fromLatin1(simbolo->errtxt);
        return false;
    }
    m.linhas = simbolo->rows;
    m.colunas = simbolo->width;
    m.texto = QString::fromUtf8(reinterpret_cast<const char *>(simbolo->text));
    m.marcados.assign(size_t(m.linhas), std::vector<bool>(size_t(m.colunas), false));
    for (int y = 0; y < m.linhas; ++y)
        for (int x = 0; x < m.colunas; ++x)
            m.marcados[size_t(y)][size_t(x)] = (simbolo->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    return true;
}

// A row of a two-width symbology (Code 39, Interleaved 2 of 5) as libzint
// draws it, narrow elements one module wide and wide ones more, redrawn in
// dots as the printer draws it: narrow elements of ^BY's module width, wide
// ones of that width times ^BY's ratio (2.0 to 3.0).
std::vector<bool> duasLargurasEmPontos(const std::vector<bool> &modulos, int modulo, double razao)
{
    const int largo = qMax(modulo + 1, int(std::lround(modulo * qBound(2.0, razao, 3.0))));
    std::vector<bool> pontos;
    size_t i = 0;
    while (i < modulos.size()) {
        size_t j = i;
        while (j < modulos.size() && modulos[j] == modulos[i])
            ++j;
        pontos.insert(pontos.end(), size_t(j - i > 1 ? largo : modulo), modulos[i]);
        i = j;
    }
    return pontos;
}

// Code 93 field data with the printer's substitutes for the full ASCII shift
// characters ("&" for ($), "'" for (%), "(" for (/), ")" for (+)) turned into
// the characters they stand for; false when a pair stands for none.
bool code93ParaAscii(const QByteArray &dados, QByteArray &ascii)
{
    static const char porCento[26] = {0x1b, 0x1c, 0x1d, 0x1e, 0x1f, ';', '<', '=', '>', '?', '[', '\\', ']',
                                      '^',  '_',  '{',  '|',  '}',  '~', 0x7f, 0x00, '@', '`', 0x7f, 0x7f, 0x7f};
    ascii.clear();
    for (qsizetype i = 0; i < dados.size(); ++i) {
        const char c = dados.at(i);
        if (c != '&' && c != '\'' && c != '(' && c != ')') {
            ascii += c;
            continue;
        }
        if (i + 1 >= dados.size())
            return false;
        const char l = char(std::toupper(uchar(dados.at(++i))));
        if (l < 'A' || l > 'Z')
            return false;
        if (c == '&')
            ascii += char(l - 'A' + 1);
        else if (c == ')')
            ascii += char(l - 'A' + 'a');
        else if (c == '\'')
            ascii += porCento[l - 'A'];
        else if (l <= 'O')
            ascii += char('!' + (l - 'A'));
        else if (l == 'Z')
            ascii += ':';
        else
            return false;
    }
    return true;
}

// Data Matrix (quality 200) field data with the printer's escape sequences
// undone: the escape character and a character from @ to _ for a control
// character, "dNNN" for a byte, itself twice for itself. FNC1 to 3 and code
// pages are reported, as the data would not be what the printer encodes.
bool dataMatrixSemEscapes(const QByteArray &dados, char escape, QByteArray &bytes, QString &erro)
{
    bytes.clear();
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (dados.at(i) != escape) {
            bytes += dados.at(i);
            continue;
        }
        const char c = i + 1 < dados.size() ? dados.at(i + 1) : '\0';
        bool decimal = false;
        const int valor = c == 'd' && i + 4 < dados.size() ? dados.mid(i + 2, 3).toInt(&decimal) : 0;
        if (c == escape) {
            bytes += escape;
            ++i;
        } else if (decimal && valor <= 255) {
            bytes += char(valor);
            i += 4;
        } else if (c >= '@' && c <= '_') {
            bytes += char(c - '@');
            ++i;
        } else {
            erro = U_VisualizaZPL::tr("sequência %1%2 (FNC, página de código ou incompleta) não desenhada")
                       .arg(QChar::fromLatin1(escape), QChar::fromLatin1(c));
            return false;
        }
    }
    return true;
}

// The size of a Data Matrix ECC 200 symbol of rows x columns, as libzint
// numbers them (0: the smallest square the data fits).
int tamanhoDataMatrix(int linhas, int colunas)
{
    static const int quadrados[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40,
                                    44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
    const int lado = qMax(linhas, colunas);
    if (lado <= 0)
        return 0;
    for (int i = 0; i < int(std::size(quadrados)); ++i)
        if (quadrados[i] >= lado)
            return i + 1;
    return 0;
}

// A resident bitmap font: its matrix in dots (height, width) and the gap
// the printer leaves after each character, at 8 dots/mm.
struct FonteResidente
{
    char nome;
    int altura;
    int largura;
    int espaco;
};

const FonteResidente *fonteResidente(QChar nome)
{
    static const FonteResidente fontes[] = {
        {'A', 9, 5, 1},   {'B', 11, 7, 2}, {'C', 18, 10, 2}, {'D', 18, 10, 2},
        {'E', 28, 15, 5}, {'F', 26, 13, 3}, {'G', 60, 40, 8}, {'H', 21, 13, 6},
    };
    for (const FonteResidente &f : fontes)
        if (nome == QLatin1Char(f.nome))
            return &f;
    return nullptr;
}

// How many times a bitmap font's base size a field's size in dots asks
// for: the nearest multiple, 1 to 10; 0 when the field gives none.
int ampliacao(double pontos, int base)
{
    return pontos > 0 ? qBound(1, int(std::lround(pontos / base)), 10) : 0;
}

QFont fonteZPL(QChar nome, double altura, double largura)
{
    QFont f;
    if (nome == QLatin1Char('0')) {
        // The printer's scalable font is a bold condensed sans.
        f = QFont(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
    } else if (nome == QLatin1Char('@') || nome.isDigit()) {
        f = QFont(QStringLiteral("DejaVu Sans"));
    } else {
        f = QFont(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::TypeWriter);
    }
    f.setStyleStrategy(QFont::NoAntialias);
    f.setPixelSize(qMax(1, int(std::lround(altura))));
    const double proporcao = altura > 0 ? largura / altura : 1.0;
    f.setStretch(qBound(1, int(std::lround(proporcao * (nome == QLatin1Char('0') ? 80 : 100))), 4000));
    return f;
}

class Interpretador
{
public:
    Interpretador(int pontosPorMm, QHash<QString, QImage> &graficos)
        : m_pontosPorMm(pontosPorMm), m_graficos(graficos)
    {
    }

    QList<TVisualizacaoZPL> executa(const QByteArray &zpl);

private:
    void comando(const QByteArray &nome, const QByteArray &parametros, const QByteArray &original);
    void iniciaEtiqueta();
    void terminaEtiqueta();
    void fimDeCampo();
    void acrescenta(Desenho d);
    void texto(const QString &conteudo);
    void codigoDeBarras(const QByteArray &dados);
    QString decodifica(const QByteArray &bytes) const;
    QString graficoGrande(int total, int porLinha) const;
    void desconhecido(const QByteArray &original);

    int m_pontosPorMm;
    QHash<QString, QImage> &m_graficos;
    QList<TVisualizacaoZPL> m_saida;

    // The label being read.
    bool m_dentro = false;
    QList<Desenho> m_desenhos;
    QStringList m_desconhecidos;
    QStringList m_avisos;
    QPoint m_home;
    int m_largura = 0;
    int m_comprimento = 0;
    bool m_reversoEtiqueta = false;
    CodificacaoZPL m_codificacao = CodificacaoZPL::CP850; // the printer's default until ^CI
    QChar m_fontePadrao = QLatin1Char('A');
    double m_alturaPadrao = 9;
    double m_larguraPadrao = 5;
    QChar m_orientacaoPadrao = QLatin1Char('N');
    bool m_direitaPadrao = false; // ^FW's justification: right
    // Where a ^FT without coordinates puts its field: after the last one.
    QPointF m_seguinte;
    int m_moduloBY = 2;
    double m_razaoBY = 3.0;
    int m_alturaBY = 10;

    // The field being read.
    QPoint m_origem;
    bool m_origemTipografica = false;
    bool m_direita = false; // right justified: the origin is the field's end
    QChar m_fonte;
    double m_altura = 0;
    double m_larguraFonte = 0;
    QChar m_orientacao;
    bool m_reverso = false;
    char m_indicadorHex = 0;
    int m_blocoLargura = 0;
    int m_blocoLinhas = 1;
    int m_blocoEspaco = 0;
    QChar m_blocoAlinhamento = QLatin1Char('L');
    QByteArray m_codigo; // the pending bar code command
    QStringList m_codigoParametros;
    std::optional<Desenho> m_grafico; // a box, line, circle or graphic waiting for ^FS
    bool m_temDados = false;
    QByteArray m_dados;
};

void Interpretador::iniciaEtiqueta()
{
    m_dentro = true;
    // What came before the label (outside any label) is reported with it.
    m_desenhos.clear();
    m_home = QPoint();
    m_largura = 0;
    m_comprimento = 0;
    m_reversoEtiqueta = false;
    m_fontePadrao = QLatin1Char('A');
    m_alturaPadrao = 9;
    m_larguraPadrao = 5;
    m_orientacaoPadrao = QLatin1Char('N');
    m_direitaPadrao = false;
    m_seguinte = QPointF();
    m_moduloBY = 2;
    m_razaoBY = 3.0;
    m_alturaBY = 10;
    fimDeCampo();
}

void Interpretador::fimDeCampo()
{
    m_origem = m_home;
    m_origemTipografica = false;
    m_direita = m_direitaPadrao;
    m_fonte = QChar();
    m_altura = 0;
    m_larguraFonte = 0;
    m_orientacao = QChar();
    m_reverso = false;
    m_indicadorHex = 0;
    m_blocoLargura = 0;
    m_blocoLinhas = 1;
    m_blocoEspaco = 0;
    m_blocoAlinhamento = QLatin1Char('L');
    m_codigo.clear();
    m_codigoParametros.clear();
    m_grafico.reset();
    m_temDados = false;
    m_dados.clear();
}

QString Interpretador::decodifica(const QByteArray &bytes) const
{
    return DecodificaZPL(bytes, m_codificacao);
}

QString Interpretador::graficoGrande(int total, int porLinha) const
{
    return U_VisualizaZPL::tr("Gráfico de %1 bytes, %2 por linha, maior que a impressora imprime (%3 x %4 mm): "
                              "não desenhado.")
        .arg(total)
        .arg(porLinha)
        .arg(LarguraMaximaMm)
        .arg(ComprimentoMaximoMm);
}

void Interpretador::desconhecido(const QByteArray &original)
{
    QString texto = QString::fromUtf8(original).simplified();
    if (texto.size() > 60)
        texto = texto.left(57) + QStringLiteral("...");
    m_desconhecidos << texto;
}

void Interpretador::acrescenta(Desenho d)
{
    const int angulo = graus(d.elemento.tipo == TElementoZPL::Tipo::Texto || d.elemento.tipo == TElementoZPL::Tipo::Codigo
                                 ? (m_orientacao.isNull() ? m_orientacaoPadrao : m_orientacao)
                                 : QLatin1Char('N'));
    QTransform rotacao;
    rotacao.rotate(angulo);
    const QPointF origem(m_origem);
    if (d.elemento.tipo == TElementoZPL::Tipo::Caixa || d.elemento.tipo == TElementoZPL::Tipo::Linha
        || d.elemento.tipo == TElementoZPL::Tipo::Circulo)
        d.ancoraFT = QPointF(0, d.tamanho.height()); // ^FT: a box's bottom left corner
    // Right justified, the origin stands for the field's end instead of
    // its start (along the field's direction).
    const double fim = m_direita ? d.tamanho.width() : 0;
    if (m_origemTipografica) {
        // ^FT: the field's baseline (bottom of a bar code) starts there.
        d.transformacao = QTransform::fromTranslate(-d.ancoraFT.x() - fim, -d.ancoraFT.y()) * rotacao
                          * QTransform::fromTranslate(origem.x(), origem.y());
    } else {
        // ^FO: the field's rotated box has its top left corner there.
        const QRectF girado = rotacao.mapRect(QRectF(QPointF(0, 0), d.tamanho));
        const QPointF recuo = rotacao.map(QPointF(fim, 0));
        d.transformacao = rotacao * QTransform::fromTranslate(origem.x() - girado.left() - recuo.x(),
                                                              origem.y() - girado.top() - recuo.y());
    }
    d.elemento.reverso = m_reverso || m_reversoEtiqueta;
    d.elemento.area = d.transformacao.mapRect(QRectF(QPointF(0, 0), d.tamanho)).toAlignedRect();
    m_seguinte = d.transformacao.map(QPointF(d.tamanho.width(), d.ancoraFT.y()));
    m_desenhos << d;
}

void Interpretador::texto(const QString &conteudo)
{
    // ^A holds for its own field; a field without it takes ^CF's font and
    // size. A height alone sets the width in proportion.
    const QChar nome = m_fonte.isNull() ? m_fontePadrao : m_fonte;
    double altura = m_altura > 0 ? m_altura : m_alturaPadrao;
    const double largura = m_larguraFonte > 0 ? m_larguraFonte : (m_altura > 0 ? 0 : m_larguraPadrao);
    QFont fonte;
    if (const FonteResidente *residente = fonteResidente(nome)) {
        // Bitmap fonts print at whole multiples of their matrix, each
        // character as wide as its matrix and its gap.
        const int vezesAltura = ampliacao(altura, residente->altura);
        const int vezesLargura = ampliacao(largura, residente->largura);
        const int h = qMax(1, vezesAltura > 0 ? vezesAltura : vezesLargura);
        const int w = qMax(1, vezesLargura > 0 ? vezesLargura : vezesAltura);
        altura = residente->altura * h;
        fonte = fonteZPL(nome, altura, altura);
        fonte.setStretch(100);
        const double avanco = QFontMetricsF(fonte).horizontalAdvance(QLatin1Char('M'));
        if (avanco > 0)
            fonte.setStretch(qBound(1, int(std::lround(100.0 * (residente->largura + residente->espaco) * w / avanco)),
                                    4000));
    } else {
        fonte = fonteZPL(nome, altura, largura > 0 ? largura : altura);
    }
    const QFontMetricsF metricas(fonte);

    QStringList linhas;
    double larguraCampo = 0;
    if (m_blocoLargura > 0) {
        // A field block wraps its words within its width; "\&" breaks a line.
        QString t = conteudo;
        t.replace(QLatin1String("\\&"), QLatin1String("\n"));
        for (const QString &paragrafo : t.split(QLatin1Char('\n'))) {
            QString linha;
            for (const QString &palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
                if (!linha.isEmpty() && metricas.horizontalAdvance(tentativa) > m_blocoLargura) {
                    linhas << linha;
                    linha = palavra;
                } else {
                    linha = tentativa;
                }
            }
            linhas << linha;
        }
        larguraCampo = m_blocoLargura;
    } else {
        linhas << conteudo;
        larguraCampo = metricas.horizontalAdvance(conteudo);
    }
    const double passo = altura + m_blocoEspaco;
    const double ascendente = metricas.ascent() * altura / qMax(1.0, metricas.height());
    // A block is as tall as its count of lines; lines past it print over
    // the last one, and ^FT stands for the last line's baseline.
    const bool bloco = m_blocoLargura > 0;
    const int linhasBloco = bloco ? qMax(1, m_blocoLinhas) : 1;
    Desenho d;
    d.elemento.tipo = TElementoZPL::Tipo::Texto;
    d.elemento.dados = conteudo;
    d.tamanho = QSizeF(qMax(1.0, larguraCampo), passo * linhasBloco - m_blocoEspaco);
    d.ancoraFT = QPointF(0, (linhasBloco - 1) * passo + ascendente);
    const QChar alinhamento = m_blocoAlinhamento;
    d.pinta = [=](QPainter &p, const QColor &cor) {
        p.setFont(fonte);
        p.setPen(cor);
        const QFontMetricsF m(fonte);
        for (int i = 0; i < linhas.size(); ++i) {
            double x = 0;
            if (bloco && alinhamento == QLatin1Char('C'))
                x = (larguraCampo - m.horizontalAdvance(linhas.at(i))) / 2;
            else if (bloco && alinhamento == QLatin1Char('R'))
                x = larguraCampo - m.horizontalAdvance(linhas.at(i));
            p.drawText(QPointF(x, qMin(i, linhasBloco - 1) * passo + ascendente), linhas.at(i));
        }
    };
    acrescenta(d);
}

void Interpretador::codigoDeBarras(const QByteArray &dadosBrutos)
{
    const QByteArray tipo = m_codigo;
    const QStringList &p = m_codigoParametros;
    if (!p.value(0).isEmpty())
        m_orientacao = p.value(0).at(0).toUpper();
    Modulos m;
    QString erro;
    QString simbologia;
    QByteArray dados = dadosBrutos;
    int altura = m_alturaBY;
    bool interpretacao = true;
    bool acima = false;
    int modulo = m_moduloBY;
    // Matrix and stacked symbols: their rows, each alturaLinha dots high.
    bool matricial = false;
    double alturaLinha = 0;
    // The text under the bars ends with the check digits only when asked.
    int digitosOcultos = 0;
    // Codes drawn in dots (modulo 1) keep their module's text height.
    int moduloTexto = 0;
    const auto naoDesenhado = [&](const QString &porque) {
        m_avisos << U_VisualizaZPL::tr("Código de barras %1 não desenhado (%2): %3")
                        .arg(simbologia, decodifica(dadosBrutos), porque);
    };
    if (tipo == "BQ") {
        simbologia = QStringLiteral("QRCODE");
        modulo = inteiro(p, 2, m_pontosPorMm >= 12 ? 3 : 2);
        // Field data: error correction, input mode (A automatic, M manual),
        // comma, the data; in the manual mode the data starts with its
        // character mode (N, A, K, or B and the count of bytes in 4 digits).
        int nivel = 3;
        const int virgula = int(dados.indexOf(','));
        if (virgula >= 0 && virgula <= 3) {
            switch (virgula > 0 ? dados.at(0) : 'Q') {
            case 'L': nivel = 1; break;
            case 'M': nivel = 2; break;
            case 'H': nivel = 4; break;
            default: nivel = 3; break;
            }
            const char entrada = virgula > 1 ? char(std::toupper(uchar(dados.at(1)))) : 'A';
            dados = dados.mid(virgula + 1);
            if (entrada == 'M' && !dados.isEmpty()) {
                const char modoCaracteres = char(std::toupper(uchar(dados.at(0))));
                if (modoCaracteres == 'B') {
                    bool ok = false;
                    const int bytes = dados.mid(1, 4).toInt(&ok);
                    dados = ok ? dados.mid(5, bytes) : dados.mid(1);
                } else if (modoCaracteres == 'N' || modoCaracteres == 'A' || modoCaracteres == 'K') {
                    dados = dados.mid(1);
                }
            }
        }
        if (!codifica(BARCODE_QRCODE, dados, nivel, -1, m, erro)) {
            m_avisos << U_VisualizaZPL::tr("QR Code não desenhado (%1): %2").arg(decodifica(dados), erro);
            return;
        }
        interpretacao = false;
        matricial = true;
        alturaLinha = modulo;
    } else if (tipo == "BX") {
        // ^BXo,h,s,c,r,f,g,a: module size, quality, columns, rows, format,
        // escape character, aspect (2 rectangular).
        simbologia = QStringLiteral("DATAMATRIX");
        const int qualidade = inteiro(p, 2, 0);
        if (qualidade != 200) {
            naoDesenhado(U_VisualizaZPL::tr("qualidade %1 (só a 200, ECC 200, é desenhada)").arg(qualidade));
            return;
        }
        const QString escape = p.value(6);
        QByteArray bytes;
        if (!dataMatrixSemEscapes(dados, escape.isEmpty() ? '~' : escape.at(0).toLatin1(), bytes, erro)) {
            naoDesenhado(erro);
            return;
        }
        dados = bytes;
        const int tamanho = tamanhoDataMatrix(inteiro(p, 4, 0), inteiro(p, 3, 0));
        const int forma = inteiro(p, 7, 1) == 2 ? 0 : DM_SQUARE;
        if (!codifica(BARCODE_DATAMATRIX, dados, -1, tamanho > 0 ? tamanho : -1, m, erro, DATA_MODE, forma)) {
            naoDesenhado(erro);
            return;
        }
        // Without a module size, ^BY's height is the symbol's height.
        modulo = inteiro(p, 1, 0);
        if (modulo <= 0)
            modulo = qMax(1, int(std::lround(double(m_alturaBY) / qMax(1, m.linhas))));
        interpretacao = false;
        matricial = true;
        alturaLinha = modulo;
    } else if (tipo == "B7") {
        // ^B7o,h,s,c,r,t: row height in modules, security level, columns,
        // rows, truncated.
        simbologia = QStringLiteral("PDF417");
        const int simbolo = letra(p, 5, QLatin1Char('N')) == QLatin1Char('Y') ? BARCODE_PDF417COMP : BARCODE_PDF417;
        const int colunas = inteiro(p, 3, 0);
        const int linhas = inteiro(p, 4, 0);
        if (!codifica(simbolo, dados, qBound(0, inteiro(p, 2, 0), 8), colunas >= 1 && colunas <= 30 ? colunas : -1, m,
                      erro, DATA_MODE, linhas >= 3 && linhas <= 90 ? linhas : -1)) {
            naoDesenhado(erro);
            return;
        }
        const int alturaModulos = inteiro(p, 1, 0);
        alturaLinha = alturaModulos > 0 ? double(alturaModulos) * modulo
                                        : qMax(1.0, std::floor(double(m_alturaBY) / qMax(1, m.linhas)));
        interpretacao = false;
        matricial = true;
    } else if (tipo == "BO") {
        // ^BOa,b,c,d,e,f,g: orientation, magnification, ECI, error control
        // and size (1-99 a percentage, 101-104 compact layers, 201-232
        // full-range layers, 300 a rune), menu, structured append.
        simbologia = QStringLiteral("AZTEC");
        modulo = qBound(1, inteiro(p, 1, m_pontosPorMm >= 24 ? 6 : m_pontosPorMm >= 12 ? 3 : 2), 10);
        const int controle = inteiro(p, 3, 0);
        int nivel = -1;
        int tamanho = -1;
        if (controle >= 1 && controle <= 99)
            nivel = controle <= 10 ? 1 : controle <= 23 ? 2 : controle <= 36 ? 3 : 4;
        else if (controle >= 101 && controle <= 104)
            tamanho = controle - 100;
        else if (controle >= 201 && controle <= 232)
            tamanho = controle - 200 + 4;
        else if (controle != 0) {
            naoDesenhado(U_VisualizaZPL::tr("controle de erro %1").arg(controle));
            return;
        }
        if (inteiro(p, 5, 1) > 1) {
            naoDesenhado(U_VisualizaZPL::tr("símbolos encadeados"));
            return;
        }
        if (!codifica(BARCODE_AZTEC, dados, nivel, tamanho, m, erro)) {
            naoDesenhado(erro);
            return;
        }
        interpretacao = false;
        matricial = true;
        alturaLinha = modulo;
    } else {
        // Linear codes: ^B3 has its check digit before the height; the
        // others start with the height, the interpretation line and its
        // place.
        const int desloca = tipo == "B3" ? 1 : 0;
        altura = inteiro(p, 1 + desloca, m_alturaBY);
        interpretacao = letra(p, 2 + desloca, QLatin1Char('Y')) == QLatin1Char('Y');
        acima = letra(p, 3 + desloca, QLatin1Char('N')) == QLatin1Char('Y');
        int simbolo = BARCODE_CODE128;
        int opcao2 = -1;
        int modoEntrada = DATA_MODE;
        bool codificado = false;
        bool duasLarguras = false;
        // EAN and UPC take a fixed count of digits (zeros on the left, the
        // rest dropped) and add their own check digit.
        int digitos = 0;
        if (tipo == "BC") {
            simbologia = QStringLiteral("CODE128");
            const QChar modo = letra(p, 5, QLatin1Char('N'));
            if (modo == QLatin1Char('D')) {
                // UCC/EAN mode: (AI) data, FNC1 where the printer puts them.
                simbolo = BARCODE_GS1_128;
                modoEntrada = DATA_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;
            } else if (modo != QLatin1Char('A')) {
                // The subsets the data asks for, as the printer reads them.
                TCode128ZPL c;
                if (!CodificaCode128ZPL(dados, modo == QLatin1Char('U') ? 'U' : 'N', c, erro)) {
                    naoDesenhado(erro);
                    return;
                }
                if (!erro.isEmpty())
                    m_avisos << U_VisualizaZPL::tr("Código de barras %1 (%2): %3").arg(simbologia, decodifica(dados), erro);
                m.linhas = 1;
                m.colunas = int(c.modulos.size());
                m.texto = c.texto;
                m.marcados = {c.modulos};
                codificado = true;
            }
        } else if (tipo == "BE") {
            simbologia = QStringLiteral("EAN13");
            simbolo = BARCODE_EANX;
            digitos = 12;
        } else if (tipo == "B8") {
            simbologia = QStringLiteral("EAN8");
            simbolo = BARCODE_EANX;
            digitos = 7;
        } else if (tipo == "BU") {
            simbologia = QStringLiteral("UPCA");
            simbolo = BARCODE_UPCA;
            digitos = 11;
            if (letra(p, 4, QLatin1Char('Y')) == QLatin1Char('N'))
                digitosOcultos = 1;
        } else if (tipo == "B3") {
            // ^B3o,e,...: e asks for the mod 43 check digit.
            simbologia = QStringLiteral("CODE39");
            simbolo = BARCODE_CODE39;
            duasLarguras = true;
            if (letra(p, 1, QLatin1Char('N')) == QLatin1Char('Y'))
                opcao2 = 1;
        } else if (tipo == "BA") {
            // The two check characters are always encoded; e prints them.
            simbologia = QStringLiteral("CODE93");
            simbolo = BARCODE_CODE93;
            QByteArray ascii;
            if (!code93ParaAscii(dados, ascii)) {
                naoDesenhado(U_VisualizaZPL::tr("substituto de controle sem caractere"));
                return;
            }
            dados = ascii;
            opcao2 = 1;
            if (letra(p, 4, QLatin1Char('N')) != QLatin1Char('Y'))
                digitosOcultos = 2;
        } else {
            simbologia = QStringLiteral("I2OF5");
            simbolo = BARCODE_C25INTER;
            duasLarguras = true;
            if (letra(p, 4, QLatin1Char('N')) == QLatin1Char('Y'))
                opcao2 = 1;
        }
        if (digitos > 0) {
            QByteArray soDigitos;
            for (const char c : dados)
                if (c >= '0' && c <= '9')
                    soDigitos += c;
            if (!soDigitos.isEmpty() && soDigitos.size() == dados.size())
                dados = soDigitos.left(digitos).rightJustified(digitos, '0');
        }
        if (!codificado && !codifica(simbolo, dados, -1, opcao2, m, erro, modoEntrada)) {
            naoDesenhado(erro);
            return;
        }
        if (duasLarguras) {
            m.marcados = {duasLargurasEmPontos(m.marcados.at(0), modulo, m_razaoBY)};
            m.colunas = int(m.marcados.at(0).size());
        }
        if (duasLarguras) {
            moduloTexto = modulo;
            modulo = 1;
        }
    }
    // What a reader finds: the digits with their check digit, or the data.
    const bool soDigitos = simbologia == QLatin1String("EAN13") || simbologia == QLatin1String("EAN8")
                           || simbologia == QLatin1String("UPCA");
    const QString lido = soDigitos ? m.texto : decodifica(dados);
    QString legenda = m.texto;
    legenda.chop(digitosOcultos);
    const double alturaTexto = interpretacao ? qMax(12.0, 9.0 * (moduloTexto > 0 ? moduloTexto : modulo)) : 0;
    const double alturaBarras = matricial ? m.linhas * alturaLinha : altura;
    Desenho d;
    d.elemento.tipo = TElementoZPL::Tipo::Codigo;
    d.elemento.simbologia = simbologia;
    d.elemento.dados = lido;
    d.tamanho = QSizeF(m.colunas * modulo, alturaBarras + (interpretacao ? alturaTexto + 2 : 0));
    d.ancoraFT = QPointF(0, alturaBarras);
    const double topoBarras = acima ? alturaTexto + 2 : 0;
    d.pinta = [=](QPainter &pintor, const QColor &cor) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(cor);
        for (int y = 0; y < m.linhas; ++y) {
            const double topo = matricial ? y * alturaLinha : topoBarras + alturaBarras * y / m.linhas;
            const double alto = matricial ? alturaLinha : alturaBarras / m.linhas;
            int x = 0;
            while (x < m.colunas) {
                if (!m.marcados[size_t(y)][size_t(x)]) {
                    ++x;
                    continue;
                }
                const int inicio = x;
                while (x < m.colunas && m.marcados[size_t(y)][size_t(x)])
                    ++x;
                pintor.drawRect(QRectF(inicio * modulo, topo, (x - inicio) * modulo, alto));
            }
        }
        if (interpretacao) {
            const QFont f = fonteZPL(QLatin1Char('0'), alturaTexto, alturaTexto);
            pintor.setFont(f);
            pintor.setPen(cor);
            const QRectF faixa(0, acima ? 0 : alturaBarras + 2, m.colunas * modulo, alturaTexto);
            pintor.drawText(faixa, Qt::AlignHCenter | Qt::AlignTop, legenda);
        }
    };
    acrescenta(d);
}

// The label's picture with its lists on a grey band under it (a job
// without a label: the band alone).
void desenhaNotas(TVisualizacaoZPL &v)
{
    QStringList notas;
    if (!v.desconhecidos.isEmpty()) {
        notas << U_VisualizaZPL::tr("Comandos não reconhecidos:");
        for (const QString &c : std::as_const(v.desconhecidos))
            notas << QStringLiteral("  ") + c;
    }
    if (!v.avisos.isEmpty()) {
        notas << U_VisualizaZPL::tr("Avisos:");
        for (const QString &a : std::as_const(v.avisos))
            notas << QStringLiteral("  ") + a;
    }
    if (notas.isEmpty()) {
        v.imagem = v.etiqueta;
        return;
    }
    const int largura = v.etiqueta.isNull() ? v.pontosPorMm * 50 : v.etiqueta.width();
    const int altura = v.etiqueta.height();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(12, v.pontosPorMm * 2));
    const QFontMetrics metricas(f);
    const int alturaNotas = metricas.lineSpacing() * int(notas.size()) + 2 * metricas.lineSpacing();
    v.imagem = QImage(largura, altura + alturaNotas, QImage::Format_RGB32);
    v.imagem.fill(QColor(224, 224, 224));
    QPainter p(&v.imagem);
    if (!v.etiqueta.isNull())
        p.drawImage(0, 0, v.etiqueta);
    p.setFont(f);
    p.setPen(Qt::black);
    int y = altura + metricas.lineSpacing() + metricas.ascent();
    for (const QString &n : std::as_const(notas)) {
        p.drawText(metricas.lineSpacing(), y, n);
        y += metricas.lineSpacing();
    }
}

void Interpretador::terminaEtiqueta()
{
    m_dentro = false;
    // Beyond what the printer prints nothing is drawn, and a field placed
    // there prints nothing.
    const int larguraMaxima = LarguraMaximaMm * m_pontosPorMm;
    const int comprimentoMaximo = ComprimentoMaximoMm * m_pontosPorMm;
    const QRect imprimivel(0, 0, larguraMaxima, comprimentoMaximo);
    const auto mm = [this](int pontos) { return QString::number(double(pontos) / m_pontosPorMm, 'f', 0); };
    if (m_largura > larguraMaxima || m_comprimento > comprimentoMaximo
        || qint64(m_largura) * m_comprimento > PontosMaximos) {
        m_avisos << U_VisualizaZPL::tr("Etiqueta de %1 x %2 mm maior que a impressora imprime (%3 x %4 mm, "
                                       "%5 milhões de pontos): não desenhada.")
                        .arg(mm(m_largura), mm(m_comprimento))
                        .arg(LarguraMaximaMm)
                        .arg(ComprimentoMaximoMm)
                        .arg(PontosMaximos / 1'000'000);
        m_desenhos.clear();
        m_largura = m_comprimento = 0;
    }
    QRect extensao;
    int fora = 0;
    for (const Desenho &d : std::as_const(m_desenhos)) {
        if (d.elemento.area.intersects(imprimivel))
            extensao = extensao.united(d.elemento.area.intersected(imprimivel));
        else if (++fora <= 3)
            m_avisos << U_VisualizaZPL::tr("Campo em %1,%2 fora do que a impressora imprime: não impresso.")
                            .arg(d.elemento.area.left())
                            .arg(d.elemento.area.top());
    }
    const int largura = qMin(larguraMaxima, m_largura > 0 ? m_largura
                                                          : qMax(extensao.right() + 1 + m_pontosPorMm * 2, m_pontosPorMm * 50));
    const int altura = int(qMin<qint64>(m_comprimento > 0 ? m_comprimento
                                                          : qMax(extensao.bottom() + 1 + m_pontosPorMm * 2, m_pontosPorMm * 25),
                                        qMin<qint64>(comprimentoMaximo, PontosMaximos / qMax(1, largura))));

    TVisualizacaoZPL v;
    v.pontosPorMm = m_pontosPorMm;
    v.etiqueta = QImage(largura, altura, QImage::Format_RGB32);
    v.etiqueta.fill(Qt::white);
    {
        QPainter p(&v.etiqueta);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        for (const Desenho &d : std::as_const(m_desenhos)) {
            p.save();
            p.setTransform(d.transformacao);
            if (d.elemento.reverso) {
                // Reversed fields invert what lies under them.
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                d.pinta(p, Qt::white);
            } else {
                d.pinta(p, d.branco ? Qt::white : Qt::black);
            }
            p.restore();
            v.elementos << d.elemento;
        }
    }
    v.desconhecidos = m_desconhecidos;
    v.avisos = m_avisos;
    m_desconhecidos.clear();
    m_avisos.clear();
    desenhaNotas(v);
    m_saida << v;
}

void Interpretador::comando(const QByteArray &nome, const QByteArray &parametros, const QByteArray &original)
{
    const QStringList p = separa(parametros);
    if (nome == "XA") {
        iniciaEtiqueta();
        return;
    }
    if (nome == "DG") {
        // ~DGd:name.GRF,total bytes,bytes per row,data
        const QList<QByteArray> partes = parametros.split(',');
        if (partes.size() < 4) {
            desconhecido(original);
            return;
        }
        const int total = partes.at(1).trimmed().toInt();
        const int porLinha = partes.at(2).trimmed().toInt();
        if (!graficoCabe(total, porLinha, m_pontosPorMm)) {
            m_avisos << graficoGrande(total, porLinha);
            return;
        }
        const QByteArray dados = parametros.mid(partes.at(0).size() + partes.at(1).size() + partes.at(2).size() + 3);
        const QImage img = imagemGrafico(dadosGrafico(dados, total, porLinha), porLinha);
        if (img.isNull())
            m_avisos << U_VisualizaZPL::tr("Gráfico %1 sem dados.").arg(QString::fromLatin1(partes.at(0)));
        else
            m_graficos.insert(nomeGrafico(QString::fromLatin1(partes.at(0))), img);
        return;
    }
    if (nome == "CI") {
        m_codificacao = CodificacaoPorCI(inteiro(p, 0, 0));
        return;
    }
    if (!m_dentro) {
        // Outside a label only downloads and settings count.
        if (!SemEfeitoNaImagem.contains(QString::fromLatin1(nome)))
            desconhecido(original);
        return;
    }
    if (nome == "XZ") {
        terminaEtiqueta();
        return;
    }
    if (SemEfeitoNaImagem.contains(QString::fromLatin1(nome)))
        return;
    if (nome == "LH") {
        m_home = QPoint(inteiro(p, 0, 0), inteiro(p, 1, 0));
        m_origem = m_home;
    } else if (nome == "PW") {
        m_largura = inteiro(p, 0, 0);
    } else if (nome == "LL") {
        m_comprimento = inteiro(p, 0, 0);
    } else if (nome == "LR") {
        m_reversoEtiqueta = letra(p, 0, QLatin1Char('N')) == QLatin1Char('Y');
    } else if (nome == "PO") {
        if (letra(p, 0, QLatin1Char('N')) != QLatin1Char('N'))
            desconhecido(original);
    } else if (nome == "FO" || nome == "FT") {
        m_origem = m_home + QPoint(inteiro(p, 0, 0), inteiro(p, 1, 0));
        m_origemTipografica = nome == "FT";
        // ^FT without a coordinate takes it from the end of the last field.
        if (m_origemTipografica && p.value(0).isEmpty())
            m_origem.setX(qRound(m_seguinte.x()));
        if (m_origemTipografica && p.value(1).isEmpty())
            m_origem.setY(qRound(m_seguinte.y()));
        // z: 0 left, 1 right, 2 as the script goes (left here).
        if (!p.value(2).isEmpty())
            m_direita = inteiro(p, 2, 0) == 1;
    } else if (nome == "A") {
        // ^Afo,h,w: the font's name is the first character, then its orientation.
        const QString t = QString::fromLatin1(parametros);
        m_fonte = t.isEmpty() ? QLatin1Char('0') : t.at(0).toUpper();
        const QStringList resto = separa(parametros.mid(1));
        if (!resto.value(0).isEmpty())
            m_orientacao = resto.value(0).at(0).toUpper();
        m_altura = real(resto, 1, 0);
        m_larguraFonte = real(resto, 2, 0);
    } else if (nome == "CF") {
        // A height without a width sets the width in proportion (0).
        if (!p.value(0).isEmpty())
            m_fontePadrao = p.value(0).at(0).toUpper();
        if (real(p, 1, 0) > 0) {
            m_alturaPadrao = real(p, 1, 0);
            m_larguraPadrao = real(p, 2, 0);
        } else if (real(p, 2, 0) > 0) {
            m_larguraPadrao = real(p, 2, 0);
        }
    } else if (nome == "FW") {
        if (!p.value(0).isEmpty())
            m_orientacaoPadrao = p.value(0).at(0).toUpper();
        if (!p.value(1).isEmpty())
            m_direita = m_direitaPadrao = inteiro(p, 1, 0) == 1;
    } else if (nome == "BY") {
        m_moduloBY = qBound(1, inteiro(p, 0, m_moduloBY), 10);
        m_razaoBY = real(p, 1, m_razaoBY);
        m_alturaBY = inteiro(p, 2, m_alturaBY);
    } else if (nome == "FR") {
        m_reverso = true;
    } else if (nome == "FH") {
        m_indicadorHex = parametros.isEmpty() ? '_' : parametros.at(0);
    } else if (nome == "FB") {
        m_blocoLargura = inteiro(p, 0, 0);
        m_blocoLinhas = inteiro(p, 1, 1);
        m_blocoEspaco = inteiro(p, 2, 0);
        m_blocoAlinhamento = letra(p, 3, QLatin1Char('L'));
    } else if (nome == "BC" || nome == "BE" || nome == "B2" || nome == "BQ" || nome == "B3" || nome == "BU"
               || nome == "B8" || nome == "BA" || nome == "BX" || nome == "B7" || nome == "BO") {
        m_codigo = nome;
        m_codigoParametros = p;
    } else if (nome == "FD" || nome == "FV") {
        m_dados += m_indicadorHex ? desfazHex(parametros, m_indicadorHex) : parametros;
        if (m_dados.size() > DadosMaximosCampo) {
            m_avisos << U_VisualizaZPL::tr("Campo com mais de %1 bytes de dados: o resto não é impresso.")
                            .arg(DadosMaximosCampo);
            m_dados.truncate(DadosMaximosCampo);
        }
        m_temDados = true;
    } else if (nome == "GB") {
        const int t = qMax(1, inteiro(p, 2, 1));
        const int w = qMax(t, inteiro(p, 0, t));
        const int h = qMax(t, inteiro(p, 1, t));
        Desenho d;
        d.elemento.tipo = (w == t || h == t) ? TElementoZPL::Tipo::Linha : TElementoZPL::Tipo::Caixa;
        d.tamanho = QSizeF(w, h);
        d.branco = letra(p, 3, QLatin1Char('B')) == QLatin1Char('W');
        const int arredonda = qBound(0, inteiro(p, 4, 0), 8);
        d.pinta = [w, h, t, arredonda](QPainter &pintor, const QColor &cor) {
            pintor.setPen(Qt::NoPen);
            pintor.setBrush(cor);
            if (arredonda > 0) {
                const double raio = arredonda * qMin(w, h) / 16.0;
                QPainterPath fora;
                fora.addRoundedRect(QRectF(0, 0, w, h), raio, raio);
                QPainterPath dentro;
                if (w > 2 * t && h > 2 * t)
                    dentro.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), qMax(0.0, raio - t), qMax(0.0, raio - t));
                pintor.drawPath(fora.subtracted(dentro));
                return;
            }
            // The four sides without overlaps, so a reversed box inverts once.
            if (w <= 2 * t || h <= 2 * t) {
                pintor.drawRect(0, 0, w, h);
                return;
            }
            pintor.drawRect(0, 0, w, t);
            pintor.drawRect(0, h - t, w, t);
            pintor.drawRect(0, t, t, h - 2 * t);
            pintor.drawRect(w - t, t, t, h - 2 * t);
        };
        m_grafico = d;
    } else if (nome == "GD") {
        const int t = qMax(1, inteiro(p, 2, 1));
        const int w = qMax(t, inteiro(p, 0, t));
        const int h = qMax(t, inteiro(p, 1, t));
        const bool esquerda = letra(p, 4, QLatin1Char('R')) == QLatin1Char('L');
        Desenho d;
        d.elemento.tipo = TElementoZPL::Tipo::Linha;
        d.tamanho = QSizeF(w, h);
        d.branco = letra(p, 3, QLatin1Char('B')) == QLatin1Char('W');
        d.pinta = [w, h, t, esquerda](QPainter &pintor, const QColor &cor) {
            // A stroke of the line's thickness from corner to corner, kept
            // inside the field's box.
            pintor.save();
            pintor.setClipRect(QRectF(0, 0, w, h));
            QPen caneta(cor, t, Qt::SolidLine, Qt::FlatCap);
            pintor.setPen(caneta);
            const double meio = t / 2.0;
            if (esquerda)
                pintor.drawLine(QPointF(meio, meio), QPointF(w - meio, h - meio));
            else
                pintor.drawLine(QPointF(meio, h - meio), QPointF(w - meio, meio));
            pintor.restore();
        };
        m_grafico = d;
    } else if (nome == "GC") {
        const int diametro = qMax(3, inteiro(p, 0, 3));
        const int t = qMax(1, inteiro(p, 1, 1));
        Desenho d;
        d.elemento.tipo = TElementoZPL::Tipo::Circulo;
        d.tamanho = QSizeF(diametro, diametro);
        d.branco = letra(p, 2, QLatin1Char('B')) == QLatin1Char('W');
        d.pinta = [diametro, t](QPainter &pintor, const QColor &cor) {
            QPainterPath fora;
            fora.addEllipse(QRectF(0, 0, diametro, diametro));
            QPainterPath dentro;
            if (diametro > 2 * t)
                dentro.addEllipse(QRectF(t, t, diametro - 2 * t, diametro - 2 * t));
            pintor.setPen(Qt::NoPen);
            pintor.setBrush(cor);
            pintor.drawPath(fora.subtracted(dentro));
        };
        m_grafico = d;
    } else if (nome == "GF" || nome == "XG") {
        QImage img;
        QString nomeImagem;
        int mx = 1;
        int my = 1;
        if (nome == "GF") {
            // ^GFa,b,c,d,data: format, bytes sent, bytes of the graphic, bytes per row.
            const QList<QByteArray> partes = parametros.split(',');
            if (partes.size() < 5 || partes.at(0).trimmed().toUpper() != "A") {
                desconhecido(original);
                return;
            }
            qsizetype inicio = 0;
            for (int i = 0; i < 4; ++i)
                inicio += partes.at(i).size() + 1;
            const int total = partes.at(2).trimmed().toInt();
            const int porLinha = partes.at(3).trimmed().toInt();
            if (!graficoCabe(total, porLinha, m_pontosPorMm)) {
                m_avisos << graficoGrande(total, porLinha);
                return;
            }
            img = imagemGrafico(dadosGrafico(parametros.mid(inicio), total, porLinha), porLinha);
            nomeImagem = QStringLiteral("^GF");
        } else {
            nomeImagem = nomeGrafico(p.value(0));
            img = m_graficos.value(nomeImagem);
            mx = qBound(1, inteiro(p, 1, 1), 10);
            my = qBound(1, inteiro(p, 2, 1), 10);
            if (img.isNull()) {
                m_avisos << U_VisualizaZPL::tr("Gráfico %1 não foi carregado na impressora.").arg(nomeImagem);
                return;
            }
        }
        if (img.isNull()) {
            m_avisos << U_VisualizaZPL::tr("Gráfico sem dados: %1").arg(QString::fromLatin1(original.left(40)));
            return;
        }
        Desenho d;
        d.elemento.tipo = TElementoZPL::Tipo::Grafico;
        d.elemento.dados = nomeImagem;
        d.tamanho = QSizeF(img.width() * mx, img.height() * my);
        d.ancoraFT = QPointF(0, img.height() * my);
        d.pinta = [img, mx, my](QPainter &pintor, const QColor &cor) {
            // One picture, its blank dots clear (they leave a reversed
            // field's background as it is).
            QImage pontos = img;
            pontos.setColor(0, qRgba(0, 0, 0, 0));
            pontos.setColor(1, cor.rgb());
            pintor.drawImage(QRectF(0, 0, img.width() * mx, img.height() * my), pontos);
        };
        m_grafico = d;
    } else if (nome == "FS") {
        if (m_grafico)
            acrescenta(*m_grafico);
        if (m_temDados) {
            if (!m_codigo.isEmpty())
                codigoDeBarras(m_dados);
            else
                texto(decodifica(m_dados));
        }
        fimDeCampo();
    } else {
        desconhecido(original);
    }
}

QList<TVisualizacaoZPL> Interpretador::executa(const QByteArray &zplBruto)
{
    // The printer ignores line breaks between and inside commands.
    QByteArray zpl = zplBruto;
    zpl.replace('\r', QByteArray()).replace('\n', QByteArray());
    qsizetype i = 0;
    const qsizetype n = zpl.size();
    while (i < n) {
        const char prefixo = zpl.at(i);
        if (prefixo != '^' && prefixo != '~') {
            // Text outside a command: the printer skips it.
            const qsizetype proximo = zpl.indexOf(QByteArrayView("^"), i);
            const qsizetype til = zpl.indexOf('~', i);
            qsizetype fim = proximo < 0 ? n : proximo;
            if (til >= 0 && til < fim)
                fim = til;
            const QByteArray solto = zpl.mid(i, fim - i).trimmed();
            if (!solto.isEmpty() && m_dentro)
                desconhecido(solto);
            i = fim;
            continue;
        }
        qsizetype j = i + 1;
        QByteArray nome;
        if (j < n && std::toupper(uchar(zpl.at(j))) == 'A' && prefixo == '^') {
            nome = "A";
            ++j;
        } else {
            nome = zpl.mid(j, 2).toUpper();
            j += 2;
        }
        // Field data ends only at the next caret: it may hold tildes.
        qsizetype fim = j;
        const bool dados = nome == "FD" || nome == "FV";
        while (fim < n && zpl.at(fim) != '^' && (dados || zpl.at(fim) != '~'))
            ++fim;
        comando(nome, zpl.mid(j, fim - j), zpl.mid(i, fim - i));
        i = fim;
    }
    if (m_dentro) {
        m_avisos << U_VisualizaZPL::tr("Etiqueta sem ^XZ no fim.");
        terminaEtiqueta();
    }
    // What came after the last label goes with it; a job without a label
    // still tells what it held that did not work.
    if (!m_desconhecidos.isEmpty() || !m_avisos.isEmpty()) {
        if (m_saida.isEmpty()) {
            TVisualizacaoZPL v;
            v.pontosPorMm = m_pontosPorMm;
            m_saida << v;
        }
        TVisualizacaoZPL &ultima = m_saida.last();
        ultima.desconhecidos += m_desconhecidos;
        ultima.avisos += m_avisos;
        desenhaNotas(ultima);
    }
    return m_saida;
}

} // namespace

TVisualizadorZPL::TVisualizadorZPL(int pontosPorMm)
    : m_pontosPorMm(pontosPorMm == 12 || pontosPorMm == 24 ? pontosPorMm : 8)
{
}

QList<TVisualizacaoZPL> TVisualizadorZPL::Renderiza(const QByteArray &zpl)
{
    Interpretador interpretador(m_pontosPorMm, graficos);
    return interpretador.executa(zpl);
}

QStringList SalvaVisualizacoesPNG(const QList<TVisualizacaoZPL> &visualizacoes, const QString &base)
{
    QStringList arquivos;
    for (int i = 0; i < visualizacoes.size(); ++i) {
        const QString nome = visualizacoes.size() == 1 ? base + QStringLiteral(".png")
                                                       : base + QStringLiteral("-%1.png").arg(i + 1);
        QImage imagem = visualizacoes.at(i).imagem;
        // The printer's resolution travels with the picture.
        const int pontosPorMetro = visualizacoes.at(i).pontosPorMm * 1000;
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        if (imagem.save(nome, "PNG"))
            arquivos << nome;
    }
    return arquivos;
}
