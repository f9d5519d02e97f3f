#include "U_DadosZPL.h"

namespace {

// The characters of bytes 0x80 to 0xFF of the two code pages.
const char16_t CP850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char16_t cp1252(int indice)
{
    static const char16_t Controle[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // From 0xA0 on, Windows-1252 is Latin-1.
    return indice < 32 ? Controle[indice] : char16_t(0x80 + indice);
}

char16_t caractereDoByte(uchar b, CodificacaoZPL codificacao)
{
    if (b < 0x80)
        return b;
    return codificacao == CodificacaoZPL::CP850 ? CP850[b - 0x80] : cp1252(b - 0x80);
}

QString hex(const QByteArray &bytes, QChar indicador)
{
    QString s;
    for (const char b : bytes)
        s += indicador + QStringLiteral("%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

} // namespace

CodificacaoZPL CodificacaoPorCI(int ci)
{
    if (ci == 27)
        return CodificacaoZPL::CP1252;
    if (ci == 28)
        return CodificacaoZPL::Utf8;
    return CodificacaoZPL::CP850;
}

QByteArray CodificaZPL(const QString &texto, CodificacaoZPL codificacao)
{
    if (codificacao == CodificacaoZPL::Utf8)
        return texto.toUtf8();
    QByteArray bytes;
    for (const char32_t c : texto.toUcs4()) {
        char byte = '?';
        if (c < 0x80) {
            byte = char(c);
        } else {
            for (int b = 0x80; b < 0x100; ++b)
                if (caractereDoByte(uchar(b), codificacao) == c) {
                    byte = char(b);
                    break;
                }
        }
        bytes += byte;
    }
    return bytes;
}

QString DecodificaZPL(const QByteArray &bytes, CodificacaoZPL codificacao)
{
    if (codificacao == CodificacaoZPL::Utf8)
        return QString::fromUtf8(bytes);
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes)
        texto += QChar(caractereDoByte(uchar(b), codificacao));
    return texto;
}

TMontadorZPL::TMontadorZPL(bool zpl) : m_lugar(zpl ? Lugar::Parametros : Lugar::Fora) {}

void TMontadorZPL::acrescenta(const QString &texto)
{
    m_linhas.last() += texto;
}

void TMontadorZPL::QuebraLinha()
{
    m_linhas.append(QString());
}

void TMontadorZPL::fimDeCampo()
{
    m_indicador = QChar();
    m_fhNosso = false;
    m_inicioFD = Posicao();
}

void TMontadorZPL::terminaComando()
{
    if (m_nome == QLatin1String("CI")) {
        bool ok = false;
        const int ci = m_parametros.section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
        if (ok)
            m_codificacao = CodificacaoPorCI(ci);
    }
    m_esperaIndicador = m_esperaCircunflexo = m_esperaTil = false;
    m_nome.clear();
    m_parametros.clear();
}

void TMontadorZPL::iniciaComando(QChar prefixo)
{
    terminaComando();
    m_lugar = Lugar::Nome;
    m_prefixo = prefixo;
    m_inicioComando = {m_linhas.size() - 1, m_linhas.last().size()};
    acrescenta(prefixo);
}

void TMontadorZPL::nomeCompleto()
{
    m_lugar = Lugar::Parametros;
    if (m_nome == QLatin1String("FD") || m_nome == QLatin1String("FV")) {
        m_lugar = Lugar::Dados;
        m_inicioFD = m_inicioComando;
    } else if (m_nome == QLatin1String("FS") || m_nome == QLatin1String("XA") || m_nome == QLatin1String("XZ")) {
        fimDeCampo();
    } else if (m_nome == QLatin1String("FH")) {
        m_indicador = QLatin1Char('_');
        m_fhNosso = false;
        m_esperaIndicador = true;
    } else if (m_nome == QLatin1String("CC")) {
        m_esperaCircunflexo = true;
    } else if (m_nome == QLatin1String("CT")) {
        m_esperaTil = true;
    }
}

void TMontadorZPL::Comandos(const QString &texto)
{
    for (const QChar c : texto) {
        // The printer takes either prefix as a command wherever it stands.
        if (c == m_circunflexo || c == m_til) {
            iniciaComando(c);
            continue;
        }
        switch (m_lugar) {
        case Lugar::Fora:
            acrescenta(c);
            break;
        case Lugar::Nome:
            acrescenta(c);
            m_nome += c.toUpper();
            // ^A takes its font's name right after it.
            if ((m_prefixo == m_circunflexo && m_nome == QLatin1String("A")) || m_nome.size() == 2)
                nomeCompleto();
            break;
        case Lugar::Parametros:
            acrescenta(c);
            m_parametros += c;
            if (m_esperaIndicador)
                m_indicador = c;
            else if (m_esperaCircunflexo)
                m_circunflexo = c;
            else if (m_esperaTil)
                m_til = c;
            m_esperaIndicador = m_esperaCircunflexo = m_esperaTil = false;
            break;
        case Lugar::Dados:
            // The layout's own underscore in a field we gave a ^FH.
            acrescenta(m_fhNosso && c == QLatin1Char('_') ? QStringLiteral("_5F") : QString(c));
            break;
        }
    }
}

QString TMontadorZPL::escapa(const QString &texto) const
{
    QString saida;
    for (const char32_t c : texto.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        const bool comando = c == m_circunflexo.unicode() || c == m_til.unicode() || c == m_indicador.unicode();
        const bool foraDaPagina = c > 0x7E && m_codificacao != CodificacaoZPL::Utf8;
        saida += comando || foraDaPagina ? hex(CodificaZPL(caractere, m_codificacao), m_indicador) : caractere;
    }
    return saida;
}

void TMontadorZPL::poeFH()
{
    QString &linha = m_linhas[m_inicioFD.linha];
    linha.insert(m_inicioFD.coluna, m_circunflexo + QStringLiteral("FH"));
    // What the layout already wrote as this field's data was not escaped.
    const qsizetype depoisDoFD = m_inicioFD.coluna + 6;
    for (qsizetype l = m_inicioFD.linha; l < m_linhas.size(); ++l) {
        QString &t = m_linhas[l];
        const qsizetype inicio = l == m_inicioFD.linha ? depoisDoFD : 0;
        t = t.left(inicio) + t.mid(inicio).replace(QLatin1Char('_'), QStringLiteral("_5F"));
    }
    m_indicador = QLatin1Char('_');
    m_fhNosso = true;
}

void TMontadorZPL::Dados(const QString &texto)
{
    switch (m_lugar) {
    case Lugar::Fora:
        acrescenta(texto);
        return;
    case Lugar::Nome:
    case Lugar::Parametros: {
        QString semComandos = texto;
        semComandos.remove(m_circunflexo).remove(m_til);
        acrescenta(semComandos);
        return;
    }
    case Lugar::Dados:
        break;
    }
    if (m_indicador.isNull()) {
        bool precisa = false;
        for (const QChar c : texto)
            precisa = precisa || c == m_circunflexo || c == m_til
                      || (c.unicode() > 0x7E && m_codificacao != CodificacaoZPL::Utf8);
        if (!precisa) {
            acrescenta(texto);
            return;
        }
        poeFH();
    }
    acrescenta(escapa(texto));
}
