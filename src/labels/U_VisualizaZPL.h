#pragma once
// Label preview: draws the ZPL this station sends to a label printer as a
// picture at the printer's resolution, so a person can see a label before
// wasting one.
//
// Understood: label start and end, label home, print width and length,
// field origins and typesets, the scalable font and the resident fonts by
// name (drawn with the machine's fonts), default font and orientation, field
// data, hex escapes, field blocks, field reverse and label reverse, graphic
// boxes, lines, diagonals and circles, the bar codes Code 128, Code 39,
// Code 93, EAN-13, EAN-8, UPC-A, Interleaved 2 of 5, QR, Data Matrix (ECC
// 200), PDF417 and Aztec (encoded by libzint), downloaded graphics (~DG, ^GF, ^XG, in
// hex, compressed hex, B64 and Z64) and UTF-8 text. Commands that change
// nothing on the picture (print quantity, speed, darkness, media) are taken
// as they are. Any other command is listed under the picture, never
// dropped in silence.

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// One thing drawn on a label, where it landed (in dots).
struct TElementoZPL
{
    enum class Tipo { Texto, Caixa, Linha, Circulo, Codigo, Grafico };
    Tipo tipo = Tipo::Texto;
    QRect area;
    QString dados;       // text, bar-code data or graphic name
    QString simbologia;  // "CODE128", "CODE39", "CODE93", "EAN13", "EAN8", "UPCA", "I2OF5", "QRCODE",
                         // "DATAMATRIX", "PDF417", "AZTEC"
    bool reverso = false;
};

struct TVisualizacaoZPL
{
    QImage etiqueta;             // the label alone
    QImage imagem;               // the label with the lists below it
    QList<TElementoZPL> elementos;
    QStringList desconhecidos;   // commands not understood, as they came
    QStringList avisos;          // what could not be drawn and why
    int pontosPorMm = 8;
};

class TVisualizadorZPL
{
public:
    // pontosPorMm: 8 (203 dpi), 12 (300 dpi) or 24 (600 dpi).
    explicit TVisualizadorZPL(int pontosPorMm = 8);

    // One picture per label (^XA ... ^XZ) of a job. Graphics downloaded by
    // the job stay known for later jobs of the same previewer, as they stay
    // in a printer's memory.
    QList<TVisualizacaoZPL> Renderiza(const QByteArray &zpl);

    // Graphics known so far, by name (upper case, without the device).
    QHash<QString, QImage> graficos;

private:
    int m_pontosPorMm;
};

// Saves every label of a job as a PNG: base + ".png" for a single label,
// base + "-N.png" (N from 1) for several. Returns the files written.
QStringList SalvaVisualizacoesPNG(const QList<TVisualizacaoZPL> &visualizacoes, const QString &base);
