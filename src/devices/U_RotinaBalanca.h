#pragma once
// Decoding of scale texts into a weight and a stability verdict.
//
// TBalanca reads a text by positions (the generic decoding); the weighing
// screens feed it each packet and read Peso, PesoEstavel and StringProcessada.
// A text that does not match the configured layout (wrong length, anything
// but digits in the weight field, an unknown stability character) is not a
// weight: it is discarded and counted, Peso keeps the last readable weight,
// the text is never stable and it breaks any run of repeated readings.
//
// The length a text must have: TamanhoBuffer when it is set; otherwise the
// layout's own, the frame's start character (when set) through the later of
// the weight field's end and the stability character, then the end character
// (when set), or that and one more field of the weight's width (the tare a
// scale sends after the weight). Carriage returns and line feeds do not
// count, as they do not for the weight's positions. A layout whose frames
// carry anything else after its last field (a unit, a status word) sets
// TamanhoBuffer to the whole frame's length.
//
// LeQuadroFixo reads the texts of the three scale models the fixed decoding
// knows by name, with the same refusal of what does not match the model.

#include <QDateTime>
#include <QString>
#include <QVariant>

struct TParametrizacaoPeriferico;

class TBalanca
{
public:
    TBalanca();

    // The parsing settings the weighing screens copy from the device record
    // (position and character of stability, position, length and decimals of
    // the weight, stability mode and checks, and every reading stable for a
    // scale that sends finished weighings).
    void configurar(const TParametrizacaoPeriferico &registro);

    qint16 PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(qint16 v) { FPosicaoCaracterEstabilizacao = v; }
    QString CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString &v) { FCaracterPesoEstavel = v; }
    qint16 PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(qint16 v) { FPosicaoInicioPeso = v; }
    qint16 TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(qint16 v) { FTamanhoPeso = v; }
    qint16 CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(qint16 v) { FCasasDecimaisPeso = v; }
    qint16 UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(qint16 v) { FUtilizaEstabilizacaoBalanca = v; }
    qint16 QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(qint16 v) { FQuantidadeVerificacoesPeso = v; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool v) { FUtilizaProtocoloPrt1 = v; }
    // The character of a reading in motion. When set, a stability character
    // that is neither this one nor CaracterPesoEstavel is unknown and the text
    // is discarded; when empty, any printable character means motion.
    QString CaracterPesoOscilando() const { return FCaracterPesoOscilando; }
    void setCaracterPesoOscilando(const QString &v) { FCaracterPesoOscilando = v; }

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    void setStringProcessada(bool v) { FStringProcessada = v; }

    qint16 ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(qint16 v) { FProtocoloCapturaPeso = v; }
    int CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(int v) { FCaracterInicioString = v; }
    QDateTime UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime &v) { FUltimaLeituraBalanca = v; }
    qint16 TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(qint16 v) { FTamanhoBuffer = v; }
    // The codes of the characters that start and end a frame (0: none), the
    // ones the scale's packets are cut with; part of the layout's length.
    int CaracterInicioQuadro() const { return FCaracterInicioQuadro; }
    void setCaracterInicioQuadro(int v) { FCaracterInicioQuadro = v; }
    int CaracterFimQuadro() const { return FCaracterFimQuadro; }
    void setCaracterFimQuadro(int v) { FCaracterFimQuadro = v; }
    qint16 FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(qint16 v) { FFormaEnvioPeso = v; }
    qint16 PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(qint16 v) { FPosicaoInicioIndicadorPesagem = v; }
    qint16 TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(qint16 v) { FTamanhoIndicadorPesagem = v; }

    // Decodes one scale text; Peso, PesoEstavel and StringProcessada hold the
    // result.
    void processarString(const QVariant &stringBalanca);
    // Accumulates received pieces and hands out one reading of TamanhoBuffer
    // characters (25 when 0) following the start character, when complete;
    // leitura is left alone while too little has arrived.
    void geraStringLeitura(const QString &str, QString &leitura);

    // Text accumulated by geraStringLeitura.
    QString textoAcumulado() const { return FStringSerial; }
    // Texts discarded since the parser was created.
    int QuadrosDescartados() const { return FQuadrosDescartados; }

private:
    QString extrairCaracterEstabilizacao(const QString &texto) const;
    double fatorCasasDecimais() const;
    // The weight field's value; lido is false when the field does not match
    // the layout (and the current weight is returned).
    double extrairPeso(const QString &texto, bool &lido);
    double extrairSequenciaPesagem(const QString &texto, bool &lido);
    double extrairPesoProtocolo(const QString &texto, bool &lido);
    bool caracterEstabilizacaoConhecido(const QString &texto) const;
    // Whether the text has the length the layout gives a frame (see above).
    bool tamanhoDoLayout(const QString &texto) const;
    void descartar();

    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    bool FUtilizaProtocoloPrt1 = false;
    QString FCaracterPesoOscilando;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    qint16 FProtocoloCapturaPeso = 0;
    int FCaracterInicioString = 0;
    QDateTime FUltimaLeituraBalanca;
    qint16 FTamanhoBuffer = 0;
    int FCaracterInicioQuadro = 0;
    int FCaracterFimQuadro = 0;
    qint16 FFormaEnvioPeso = 0;
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;

    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    bool FPesoEstavelAnterior = false;
    QString FStringSerial;
    int QuantidadeVezesPesoVerificado = 0;
    int QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    bool FDescartadoAnterior = false; // the last text was discarded
    int FQuadrosDescartados = 0;
};

// The terminal's general scale row as the fixed per-model decoding reads it.
struct TLayoutBalancaFixa
{
    QString modelo; // "TOLEDO", "LIDER" or "DIGITRON"
    QString inicio; // start character (empty: none)
    QString fim;    // end character (empty: none)
    int posicaoEstab = 0; // DIGITRON: 1-based position of the stability character
    int posicaoPeso = 0;  // DIGITRON: 1-based position of the weight in the frame
    int tamanho = 0;      // DIGITRON: characters of the weight; LIDER: of the weight text, when set
    QString estavel;      // stability character of a settled reading
    QString oscilando;    // stability character of a reading in motion (empty: any printable one)
};

// One text as the fixed decoding reads it.
struct TLeituraBalancaFixa
{
    enum Situacao {
        SemQuadro,  // no frame in the text (no framing characters): ignored
        Descartado, // a frame that does not match the model: not a weight
        Lido        // a reading: estab and valor hold it
    };
    Situacao situacao = SemQuadro;
    QString estab; // the stability character found
    QString valor; // the weight's digits, with "." before any decimals the scale writes
};

// Reads one text of a TOLEDO, LIDER or DIGITRON scale:
//  - TOLEDO: start character, status words A, B (the stability character)
//    and C, six weight digits, then the end character or six tare digits and
//    the end character;
//  - LIDER: the last complete frame between start and end characters: the
//    weight (digits, one decimal comma or point, blanks before it) and the
//    stability character;
//  - DIGITRON: from the start character, or the first character when there is
//    none, to the end character; the stability character and the weight (all
//    digits, blanks around it) at the configured positions, and no digit
//    right after the weight.
// The stability character must be a known one (see TLayoutBalancaFixa).
TLeituraBalancaFixa LeQuadroFixo(const TLayoutBalancaFixa &layout, const QString &texto);

// Whether texto reads as a number with the current decimal separator (no
// thousands separators, blanks around allowed).
bool TestaReal(const QString &Linha);
// Reads texto as a number the way TestaReal accepts it.
double TextoParaReal(const QString &texto, bool *ok = nullptr);
// The content of the last complete frame between inicio and fim in texto
// (empty when there is none).
void ExtraiPacote(const QString &inicio, const QString &fim, const QString &texto, QString &pacote);
// The characters from the 1-based position indice on, at most quantidade of
// them; positions before the first count from the first.
QString Copia(const QString &texto, int indice, int quantidade);
