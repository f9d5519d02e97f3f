#pragma once
// Field data that reaches a ZPL printer as data.
//
// A label is put together from the layout's own text (its commands) and
// the values of its data query. A value that holds the printer's command
// characters (^ and ~) would end its field and run as commands: a product
// description could print labels of its own or cancel the printer's queue.
// TMontadorZPL follows the layout's commands as the printer reads them and
// writes each value so that it prints the characters it holds:
//  - inside field data (^FD, ^FV) the value's ^, ~ and the field's hex
//    indicator, and characters outside ASCII when the label's encoding (^CI)
//    is a single-byte code page, go as hex escapes of the field (^FH); a
//    field that needs them and has no ^FH of its own gets one before its ^FD,
//    and the layout's own underscores in that field are escaped in turn so
//    they still print;
//  - anywhere else in a label (a command's parameters) a value cannot be
//    written as data: its ^ and ~ are left out, so it never starts a command;
//  - before the first command of a layout that is not ZPL (a text printer's
//    lines) values go as they are.
// A value that needs no escape goes unchanged, so the printer receives what
// it always did for ordinary data.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The character encodings a label selects with ^CI, as far as field data is
// concerned: the code page 850 of the printer's default, Windows-1252 (^CI27)
// and UTF-8 (^CI28).
enum class CodificacaoZPL { CP850, CP1252, Utf8 };

CodificacaoZPL CodificacaoPorCI(int ci);
// The bytes of a text in an encoding; a character it lacks becomes '?'.
QByteArray CodificaZPL(const QString &texto, CodificacaoZPL codificacao);
QString DecodificaZPL(const QByteArray &bytes, CodificacaoZPL codificacao);

class TMontadorZPL
{
public:
    // zpl: the text is known to be ZPL from its start (a ZPL layout);
    // otherwise it is taken as ZPL from its first command on.
    explicit TMontadorZPL(bool zpl);

    // The layout's own text: commands, and the fixed text of its fields.
    void Comandos(const QString &texto);
    // A value of the data query.
    void Dados(const QString &texto);
    // Starts a new printer line (text layouts write one per record).
    void QuebraLinha();

    QStringList Linhas() const { return m_linhas; }
    QString Texto() const { return m_linhas.join(QLatin1Char('\n')); }

private:
    enum class Lugar { Fora, Nome, Parametros, Dados };
    struct Posicao
    {
        qsizetype linha = -1;
        qsizetype coluna = 0;
    };

    void iniciaComando(QChar prefixo);
    void nomeCompleto();
    void terminaComando();
    void fimDeCampo();
    void acrescenta(const QString &texto);
    void poeFH();
    QString escapa(const QString &texto) const;

    QStringList m_linhas{QString()};
    Lugar m_lugar = Lugar::Fora;
    QChar m_circunflexo = QLatin1Char('^');
    QChar m_til = QLatin1Char('~');
    CodificacaoZPL m_codificacao = CodificacaoZPL::CP850;

    // The command being read.
    QChar m_prefixo;
    Posicao m_inicioComando;
    QString m_nome;
    QString m_parametros;
    bool m_esperaIndicador = false;
    bool m_esperaCircunflexo = false;
    bool m_esperaTil = false;

    // The field being read.
    QChar m_indicador; // its ^FH indicator, null without ^FH
    bool m_fhNosso = false;
    Posicao m_inicioFD;
};
