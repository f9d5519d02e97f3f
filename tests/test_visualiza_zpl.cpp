// The label preview: the demo ZPL layouts rendered from the plant database
// at every resolution, their bar codes read back by a bar-code reader
// (zbarimg), their texts where the layout puts them, and the parts of the
// language drawn case by case; unknown commands are listed.

#include "TestBench.h"
#include "entry/Query.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_VisualizaZPL.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <zint.h>

namespace {

// What a bar-code reader finds in a picture, as "TYPE:data" lines, sorted.
QStringList lidos(const QString &png)
{
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "-Si25.enable", png});
    if (!zbar.waitForFinished(30000))
        return {"<zbarimg did not finish>"};
    QStringList linhas = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    linhas.sort();
    return linhas;
}

QString ean13(const QString &doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += doze.at(i).digitValue() * (i % 2 ? 3 : 1);
    return doze + QString::number((10 - soma % 10) % 10);
}

const TElementoZPL *elemento(const TVisualizacaoZPL &v, const QString &dados)
{
    for (const TElementoZPL &e : v.elementos)
        if (e.dados == dados)
            return &e;
    return nullptr;
}

// Dark pixels in a part of the picture.
int escuros(const QImage &img, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

} // namespace

class TestVisualizaZPL : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        TestBench::synchronise();
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable("zbarimg").isEmpty(), "zbarimg (zbar-tools) is missing");
        TestBench::hostExec(
            "insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
            "data_producao, data_validade) values (995001, '00995001', 2, 85.5, '2024-03-05', '2024-03-10')");
    }

    void demonstracao_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("resolucao");
        for (const QString r : {"1", "2", "3"}) {
            QTest::newRow(qPrintable("caixa " + r)) << 5 << r;
            QTest::newRow(qPrintable("interna " + r)) << 6 << r;
            QTest::newRow(qPrintable("gs1 " + r)) << 7 << r;
        }
    }

    // The demo layouts as the station would print them for a box: every
    // bar code reads back as the data it carries, the texts land where the
    // layout puts them, nothing is unknown. The pictures go to
    // docs/screenshots when ZORVA_SCREENSHOTS names that folder.
    void demonstracao()
    {
        QFETCH(int, layout);
        QFETCH(QString, resolucao);
        TParametrosEtiquetaList lista;
        lista.Add("NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, "00995001");
        lista.Add("EMPRESA_CONECTADA", TTipoDadosEtiqueta::Real, 1.0);
        lista.Add("DATA_IMPRESSA", TTipoDadosEtiqueta::DataHora, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
        const TEtiquetasZPL zpl = lista.MontaEtiquetasZPL(QString(), resolucao, layout);
        QCOMPARE(zpl.etiquetas.size(), 1);

        // The printer holds the graphics of the layout's packages.
        Query grf(Database::DefaultConnection,
                  "select a.arquivo from zorva_pcp.arquivos_grf a join zorva_ven.layout_exp_grf l "
                  "on l.id_pacote_grf = a.id_pacote_grf where l.id_layout_exp = :id order by a.id_arquivos_grf");
        grf.setParam("id", layout);
        grf.Open();
        TVisualizadorZPL visualizador(PontosPorMilimetro(resolucao));
        for (int r = 0; r < grf.RecordCount(); ++r)
            QVERIFY(visualizador.Renderiza(grf.value(r, 0).toByteArray()).isEmpty());
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza(zpl.etiquetas.first().toUtf8());
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().desconhecidos, QStringList());
        QCOMPARE(v.first().avisos, QStringList());

        const QString nome = QString("etiqueta-zpl-%1-%2dpi").arg(layout == 5 ? "caixa" : layout == 6 ? "interna" : "gs1",
                                                                    resolucao == "1"   ? "203"
                                                                    : resolucao == "2" ? "300"
                                                                                       : "600");
        const QStringList png = SalvaVisualizacoesPNG(v, m_dir.filePath(nome));
        QCOMPARE(png.size(), 1);
        const QString destino = qEnvironmentVariable("ZORVA_SCREENSHOTS");
        if (!destino.isEmpty())
            SalvaVisualizacoesPNG(v, destino + "/" + nome);

        const double f = PontosPorMilimetro(resolucao) / 8.0;
        if (layout == 5) {
            QCOMPARE(lidos(png.first()), (QStringList{"CODE-128:00995001", "EAN-13:" + ean13("789000000102"),
                                                      "QR-Code:CX=00995001;PROD=102;PESO=85.500"}));
            const TElementoZPL *titulo = elemento(v.first(), "ZORVA CARNES - SIF 1234");
            QVERIFY(titulo);
            QVERIFY2((titulo->area.topLeft() - QPoint(qRound(150 * f), qRound(32 * f))).manhattanLength() <= 1,
                     qPrintable(QString("%1,%2").arg(titulo->area.left()).arg(titulo->area.top())));
            QVERIFY(escuros(v.first().etiqueta, titulo->area) > 0);
            QVERIFY(elemento(v.first(), QString::fromUtf8("牛肉 QUARTO TRASEIRO BOVINO")));
            // The net weight is knocked out of its black band: light pixels
            // inside the band where the text stands.
            const TElementoZPL *peso = elemento(v.first(), "PESO LIQ. 85,500 KG");
            QVERIFY(peso && peso->reverso);
            const int area = peso->area.width() * peso->area.height();
            const int pretos = escuros(v.first().etiqueta, peso->area);
            QVERIFY2(pretos > area / 2 && pretos < area, qPrintable(QString("%1 of %2").arg(pretos).arg(area)));
        } else if (layout == 7) {
            // A meat box label as plants print it: GTIN-14 of a variable
            // measure item, net weight, packing date; batch and serial (the
            // reader gives FNC1 after the variable batch as GS).
            QCOMPARE(lidos(png.first()), (QStringList{"CODE-128:0197890000001024310200855013240305",
                                                      "CODE-128:10L240305\x1d" "2100995001"}));
            QVERIFY(elemento(v.first(), "GTIN 97890000001024"));
            QVERIFY(elemento(v.first(), "LOTE L240305   CAIXA 00995001"));
            // The logo is the downloaded picture, magnified.
            const TElementoZPL *logo = elemento(v.first(), "LOGO.GRF");
            QVERIFY(logo && logo->tipo == TElementoZPL::Tipo::Grafico);
            QCOMPARE(logo->area.width(), 32 * (resolucao == "1" ? 3 : resolucao == "2" ? 4 : 9));
        } else {
            QCOMPARE(lidos(png.first()), QStringList{"I2/5:00995001"});
            const TElementoZPL *descricao = elemento(v.first(), "QUARTO TRASEIRO BOVINO");
            QVERIFY(descricao);
            QVERIFY((descricao->area.topLeft() - QPoint(qRound(24 * f), qRound(96 * f))).manhattanLength() <= 1);
        }
        QCOMPARE(v.first().etiqueta.width(), qRound((layout == 6 ? 480 : 800) * f));
    }

    // The commands of the demo's text layout (the box label returned boxes
    // print) are valid ZPL: the logo is recalled from the graphics of its
    // package, nothing is unknown.
    void layoutTexto()
    {
        const QByteArray comandos =
            TestBench::hostScalar("select string_agg(c.conteudo, '' order by r.ordem, c.ordem) from "
                                  "zorva_ven.layout_exp_campo c join zorva_ven.layout_exp_registro r on "
                                  "r.id_layout_exp_registro = c.id_layout_exp_registro where r.id_layout_exp = 2 "
                                  "and c.tipo = 'F'")
                .toByteArray();
        QVERIFY(comandos.startsWith("^XA"));
        Query grf(Database::DefaultConnection,
                  "select a.arquivo from zorva_pcp.arquivos_grf a join zorva_ven.layout_exp_grf l "
                  "on l.id_pacote_grf = a.id_pacote_grf where l.id_layout_exp = 2 order by a.id_arquivos_grf");
        grf.Open();
        TVisualizadorZPL visualizador;
        for (int r = 0; r < grf.RecordCount(); ++r)
            QVERIFY(visualizador.Renderiza(grf.value(r, 0).toByteArray()).isEmpty());
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza(comandos);
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().desconhecidos + v.first().avisos, QStringList());
        const TElementoZPL *logo = elemento(v.first(), "LOGO.GRF");
        QVERIFY(logo);
        QCOMPARE(logo->area, QRect(40, 30, 64, 48));
        QVERIFY(escuros(v.first().etiqueta, logo->area) > 200);
    }

    // Commands the preview does not know are listed, on the picture too;
    // a bar code that cannot be encoded is reported, not left out.
    void desconhecidos()
    {
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza(
            "^XA^PW400^LL200^FO10,10^A0N,30,30^FDABC^FS^ZZ1,2^XYfoo\n^FO10,60^BEN,40^FDNAO NUMERO^FS^XZ");
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().desconhecidos, (QStringList{"^ZZ1,2", "^XYfoo"}));
        QCOMPARE(v.first().avisos.size(), 1);
        QVERIFY(v.first().avisos.first().startsWith("Código de barras EAN13 não desenhado (NAO NUMERO)"));
        QCOMPARE(v.first().etiqueta.size(), QSize(400, 200));
        QVERIFY(v.first().imagem.height() > 200);
        // The list is written on the band under the label.
        const QImage &img = v.first().imagem;
        QVERIFY(escuros(img, QRect(0, 200, 400, img.height() - 200)) > 0);
    }

    // Bar codes as the printer encodes them, read back by a bar-code reader:
    // Code 128 in its default subset B, the subsets and FNC1 the data asks
    // for with its invocation codes, the UCC case mode with its check digit,
    // GS1-128 from (AI) data, the automatic mode; EAN-13 from 12 digits, from
    // 13 with a wrong check digit (the printer computes its own) and from 7
    // (padded with zeros). The width follows from the modules the printer
    // draws (11 a character, 13 the stop) at the module width of ^BY.
    void codigosDeBarras_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("lido");
        QTest::addColumn<int>("largura"); // in dots, 0: not checked
        QTest::newRow("numeric, subset B") << QByteArray("^BY2^BCN,80,Y,N,N^FD00012001") << "CODE-128:00012001"
                                           << 2 * (11 * 10 + 13);
        QTest::newRow("subset C") << QByteArray("^BY2^BCN,80,Y,N,N^FD>;00012001") << "CODE-128:00012001"
                                  << 2 * (11 * 6 + 13);
        QTest::newRow("GS1 by invocation codes")
            << QByteArray("^BY2^BCN,80,Y,N,N^FD>;>8011789123456789031020012341324030510>6LOTE42")
            << "CODE-128:0117891234567890310200123413240305" "10LOTE42" << 2 * (11 * (1 + 1 + 18 + 1 + 6 + 1) + 13);
        QTest::newRow("GS1-128, mode D")
            << QByteArray("^BY2^BCN,80,Y,N,N,D^FD(01)17891234567890(3102)001234(13)240305(10)LOTE42")
            << "CODE-128:0117891234567890310200123413240305" "10LOTE42" << 0;
        QTest::newRow("UCC case mode") << QByteArray("^BY2^BCN,80,Y,N,N,U^FD0012345678901234567")
                                       << "CODE-128:00123456789012345675" << 2 * (11 * (1 + 1 + 10 + 1) + 13);
        QTest::newRow("automatic mode") << QByteArray("^BY2^BCN,80,Y,N,N,A^FD123456ABC") << "CODE-128:123456ABC" << 0;
        QTest::newRow("escaped characters") << QByteArray("^BY2^BCN,80,Y,N,N^FDA>0B><C>=D") << "CODE-128:A>B^C~D"
                                            << 2 * (11 * (1 + 7 + 1) + 13);
        QTest::newRow("EAN-13, 12 digits") << QByteArray("^BY2^BEN,80,Y,N^FD789000000012")
                                           << "EAN-13:" + ean13("789000000012") << 2 * 95;
        QTest::newRow("EAN-13, wrong check digit") << QByteArray("^BY2^BEN,80,Y,N^FD7890000000120")
                                                   << "EAN-13:" + ean13("789000000012") << 2 * 95;
        QTest::newRow("EAN-13, 7 digits") << QByteArray("^BY2^BEN,80,Y,N^FD1234567")
                                          << "EAN-13:" + ean13("000001234567") << 2 * 95;
        // Code 39: 9 elements a character, 3 of them wide (^BY's ratio
        // times the module), a narrow gap between characters, the start
        // and stop character "*" around the data; its mod 43 check digit
        // when asked (A B 1 2 add up to 24, "O").
        QTest::newRow("Code 39, ratio 3") << QByteArray("^BY2,3^B3N,N,80,Y,N^FDCODE39-1") << "CODE-39:CODE39-1"
                                          << 10 * (6 * 2 + 3 * 6) + 9 * 2;
        QTest::newRow("Code 39, ratio 2.5, check digit") << QByteArray("^BY2,2.5^B3N,Y,80,Y,N^FDAB12")
                                                         << "CODE-39:AB12O" << 7 * (6 * 2 + 3 * 5) + 6 * 2;
        // UPC-A from 11 digits, EAN-8 from 7, each with its check digit,
        // fewer padded with zeros on the left; 95 and 67 modules (the
        // reader gives a UPC-A as the EAN-13 of the same bars, a 0 first).
        QTest::newRow("UPC-A") << QByteArray("^BY2^BUN,80,Y,N^FD01234567890") << "EAN-13:0012345678905" << 2 * 95;
        QTest::newRow("UPC-A, 5 digits") << QByteArray("^BY2^BUN,80,Y,N,N^FD12345") << "EAN-13:0000000123457" << 2 * 95;
        QTest::newRow("EAN-8") << QByteArray("^BY2^B8N,80,Y,N^FD1234567") << "EAN-8:12345670" << 2 * 67;
        QTest::newRow("EAN-8, 8 digits") << QByteArray("^BY2^B8N,80,Y,N^FD12345679") << "EAN-8:12345670" << 2 * 67;
        // Code 93: 9 modules a character, start, data, two check
        // characters, stop and a last bar; the printer's substitutes for
        // the shift characters (")" for (+): lower case) encode full ASCII.
        QTest::newRow("Code 93") << QByteArray("^BY2^BAN,80,Y,N,N^FDCODE93") << "CODE-93:CODE93"
                                 << 2 * ((1 + 6 + 2 + 1) * 9 + 1);
        QTest::newRow("Code 93, full ASCII") << QByteArray("^BY2^BAN,80,Y,N,N^FD)Z)O)R)V)A 93") << "CODE-93:zorva 93"
                                             << 2 * ((1 + 13 + 2 + 1) * 9 + 1);
        // QR: the manual input mode's first character names the character
        // mode (alphanumeric; bytes with their count), it is not data.
        QTest::newRow("QR, manual alphanumeric") << QByteArray("^BQN,2,5^FDMM,AAC-42") << "QR-Code:AC-42" << 0;
        QTest::newRow("QR, manual bytes") << QByteArray("^BQN,2,5^FDHM,B0006qrcode") << "QR-Code:qrcode" << 0;
        QTest::newRow("QR, manual numeric") << QByteArray("^BQN,2,5^FDLM,N0123456789") << "QR-Code:0123456789" << 0;
    }
    void codigosDeBarras()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, lido);
        QFETCH(int, largura);
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza("^XA^PW1000^LL240^FO60,40" + campo + "^FS^XZ");
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().avisos + v.first().desconhecidos, QStringList());
        QCOMPARE(v.first().elementos.size(), 1);
        if (largura > 0)
            QCOMPARE(v.first().elementos.first().area.width(), largura);
        const QStringList png = SalvaVisualizacoesPNG(v, m_dir.filePath(QTest::currentDataTag()));
        QCOMPARE(png.size(), 1);
        QCOMPARE(lidos(png.first()), QStringList{lido});
    }

    // Matrix and stacked symbols a reader here may not decode: the picture
    // holds, module by module, what libzint encodes for the data and the
    // options the printer's parameters stand for, at the module size and
    // row height the printer draws them (Data Matrix: h dots a module, or
    // ^BY's height shared by its rows; PDF417: ^BY's module, rows h modules
    // high, or ^BY's height shared by its rows; Aztec: the magnification).
    void simbolos2D_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<int>("simbolo");
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QList<int>>("opcoes"); // option_1..3, -1 for libzint's default
        QTest::addColumn<int>("moduloX");
        QTest::addColumn<int>("moduloY");       // 0: ^BY's height over the rows
        QTest::newRow("Data Matrix") << QByteArray("^BXN,6,200^FDZORVA 12345") << BARCODE_DATAMATRIX
                                     << QByteArray("ZORVA 12345") << QList<int>{-1, -1, DM_SQUARE} << 6 << 6;
        QTest::newRow("Data Matrix, escapes") << QByteArray("^BXN,4,200^FDLOTE~d065~~~M") << BARCODE_DATAMATRIX
                                              << QByteArray("LOTEA~\r") << QList<int>{-1, -1, DM_SQUARE} << 4 << 4;
        QTest::newRow("Data Matrix, 20 x 20") << QByteArray("^BXN,5,200,20,20^FD12") << BARCODE_DATAMATRIX
                                              << QByteArray("12") << QList<int>{-1, 6, DM_SQUARE} << 5 << 5;
        QTest::newRow("Data Matrix, size from ^BY") << QByteArray("^BY2,3,100^BXN,,200^FDAB") << BARCODE_DATAMATRIX
                                                    << QByteArray("AB") << QList<int>{-1, -1, DM_SQUARE} << 10 << 10;
        QTest::newRow("PDF417") << QByteArray("^BY2^B7N,4,2,3,,N^FDPDF417 ZORVA") << BARCODE_PDF417
                                << QByteArray("PDF417 ZORVA") << QList<int>{2, 3, -1} << 2 << 8;
        QTest::newRow("PDF417, truncated, 10 rows") << QByteArray("^BY3^B7N,3,0,2,10,Y^FDLOTE 42") << BARCODE_PDF417COMP
                                                    << QByteArray("LOTE 42") << QList<int>{0, 2, 10} << 3 << 9;
        QTest::newRow("PDF417, rows from ^BY") << QByteArray("^BY2,3,60^B7N,,,3^FDCAIXA 00012001") << BARCODE_PDF417
                                               << QByteArray("CAIXA 00012001") << QList<int>{0, 3, -1} << 2 << 0;
        QTest::newRow("Aztec") << QByteArray("^BON,4,N,0^FDAZTEC 1234") << BARCODE_AZTEC << QByteArray("AZTEC 1234")
                               << QList<int>{-1, -1, -1} << 4 << 4;
        QTest::newRow("Aztec, compact, 2 layers") << QByteArray("^BON,3,N,102^FD42") << BARCODE_AZTEC << QByteArray("42")
                                                  << QList<int>{-1, 2, -1} << 3 << 3;
        QTest::newRow("Aztec, 50% correction, default magnification") << QByteArray("^BON,,N,50^FDLOTE")
                                                                      << BARCODE_AZTEC << QByteArray("LOTE")
                                                                      << QList<int>{4, -1, -1} << 2 << 2;
    }
    void simbolos2D()
    {
        QFETCH(QByteArray, campo);
        QFETCH(int, simbolo);
        QFETCH(QByteArray, dados);
        QFETCH(QList<int>, opcoes);
        QFETCH(int, moduloX);
        QFETCH(int, moduloY);
        std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> z(ZBarcode_Create(), ZBarcode_Delete);
        z->symbology = simbolo;
        if (opcoes.at(0) >= 0)
            z->option_1 = opcoes.at(0);
        if (opcoes.at(1) >= 0)
            z->option_2 = opcoes.at(1);
        if (opcoes.at(2) >= 0)
            z->option_3 = opcoes.at(2);
        QVERIFY(ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char *>(dados.constData()), int(dados.size()))
                < ZINT_ERROR);
        if (moduloY == 0)
            moduloY = 60 / z->rows;

        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza("^XA^PW1000^LL900^FO40,30" + campo + "^FS^XZ");
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().avisos + v.first().desconhecidos, QStringList());
        QCOMPARE(v.first().elementos.size(), 1);
        const TElementoZPL &e = v.first().elementos.first();
        QCOMPARE(e.dados, QString::fromLatin1(dados));
        QCOMPARE(e.area, QRect(40, 30, z->width * moduloX, z->rows * moduloY));
        const QImage &img = v.first().etiqueta;
        for (int y = 0; y < z->rows; ++y)
            for (int x = 0; x < z->width; ++x) {
                const bool marcado = (z->encoded_data[y][x >> 3] >> (x & 7)) & 1;
                const QPoint centro(40 + x * moduloX + moduloX / 2, 30 + y * moduloY + moduloY / 2);
                QVERIFY2((qGray(img.pixel(centro)) < 128) == marcado,
                         qPrintable(QString("module %1,%2").arg(x).arg(y)));
            }
    }

    // What the printer would not print as the preview would draw it is
    // reported, never drawn differently: Data Matrix below quality 200 (the
    // printer's default), an FNC1 escape (GS1 Data Matrix), a Code 93
    // substitute that stands for no character, an Aztec rune.
    void simbolosNaoDesenhados_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("Data Matrix, quality 0") << QByteArray("^BXN,6^FDABC")
                                                << "Código de barras DATAMATRIX não desenhado (ABC): qualidade 0";
        QTest::newRow("Data Matrix, FNC1") << QByteArray("^BXN,6,200^FD~10107891234567890")
                                           << "Código de barras DATAMATRIX não desenhado (~10107891234567890): sequência ~1";
        QTest::newRow("Data Matrix, byte past 255") << QByteArray("^BXN,6,200^FDA~d999")
                                                    << "Código de barras DATAMATRIX não desenhado (A~d999): sequência ~d";
        QTest::newRow("Code 93, bad substitute") << QByteArray("^BAN,80^FDAB&1")
                                                 << "Código de barras CODE93 não desenhado (AB&1): substituto";
        QTest::newRow("Aztec rune") << QByteArray("^BON,4,N,300^FD12")
                                    << "Código de barras AZTEC não desenhado (12): controle de erro 300";
    }
    void simbolosNaoDesenhados()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, aviso);
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza("^XA^PW400^LL200^FO10,10" + campo + "^FS^XZ");
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().elementos.size(), 0);
        QCOMPARE(v.first().avisos.size(), 1);
        QVERIFY2(v.first().avisos.first().startsWith(aviso), qPrintable(v.first().avisos.first()));
    }

    // Fonts as the printer sizes them: ^A holds for its own field, a field
    // without it takes ^CF's font and size; the resident bitmap fonts print
    // at whole multiples (the nearest, a height alone sets the width too)
    // of their matrix, each character as wide as its matrix and its gap (A
    // 5+1, B 7+2, C and D 10+2, E 15+5, F 13+3, G 40+8, H 13+6 dots).
    void fontes_data()
    {
        QTest::addColumn<QByteArray>("zpl");
        QTest::addColumn<int>("altura");
        QTest::addColumn<int>("largura"); // of ten characters; 0: not checked
        QTest::newRow("A") << QByteArray("^FO10,10^AAN^FDABCDEFGHIJ^FS") << 9 << 60;
        QTest::newRow("A twice") << QByteArray("^FO10,10^AAN,18,10^FDABCDEFGHIJ^FS") << 18 << 120;
        QTest::newRow("B, height alone") << QByteArray("^FO10,10^ABN,22^FDABCDEFGHIJ^FS") << 22 << 180;
        QTest::newRow("C, nearest multiple") << QByteArray("^FO10,10^ACN,27^FDABCDEFGHIJ^FS") << 36 << 240;
        QTest::newRow("D, height twice, width once") << QByteArray("^FO10,10^ADN,36,10^FDABCDEFGHIJ^FS") << 36 << 120;
        QTest::newRow("E") << QByteArray("^FO10,10^AEN^FDABCDEFGHIJ^FS") << 28 << 200;
        QTest::newRow("F") << QByteArray("^FO10,10^AFN,52^FDABCDEFGHIJ^FS") << 52 << 320;
        QTest::newRow("G") << QByteArray("^FO10,10^AGN^FDABCDEFGHIJ^FS") << 60 << 480;
        QTest::newRow("H") << QByteArray("^FO10,10^AHN,21^FDABCDEFGHIJ^FS") << 21 << 190;
        QTest::newRow("^CF bitmap default") << QByteArray("^CFD,36^FO10,10^FDABCDEFGHIJ^FS") << 36 << 240;
        QTest::newRow("^A for its field only")
            << QByteArray("^CF0,40^FO10,300^A0N,80,80^FDGRANDE^FS^FO10,10^FDABCDEFGHIJ^FS") << 40 << 0;
        QTest::newRow("^A bitmap, then the default")
            << QByteArray("^FO10,300^AGN^FDG^FS^FO10,10^FDABCDEFGHIJ^FS") << 9 << 60;
    }
    void fontes()
    {
        QFETCH(QByteArray, zpl);
        QFETCH(int, altura);
        QFETCH(int, largura);
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza("^XA^PW800^LL400" + zpl + "^XZ");
        QCOMPARE(v.size(), 1);
        const TElementoZPL *e = elemento(v.first(), "ABCDEFGHIJ");
        QVERIFY(e);
        QCOMPARE(e->area.topLeft(), QPoint(10, 10));
        QCOMPARE(e->area.height(), altura);
        if (largura > 0)
            QVERIFY2(qAbs(e->area.width() - largura) <= 2, qPrintable(QString::number(e->area.width())));
        // The ink stays within the field.
        const QRect campo = e->area.adjusted(-1, -1, 1, 1);
        QVERIFY(escuros(v.first().etiqueta, campo) > 0);
        QCOMPARE(escuros(v.first().etiqueta, QRect(0, 0, 800, 290)) - escuros(v.first().etiqueta, campo), 0);
    }

    // Where a field lands: the justification of ^FO and ^FT (1: the origin
    // is the field's end) and ^FW's default for it, ^FT at a box's bottom
    // left corner, ^FT without coordinates after the last field (the
    // missing one only), a block placed by ^FT at its last line's baseline.
    // Font D (12 dots a character, 18 high, its baseline 15 dots under its
    // top) keeps the text's size known.
    void colocacao_data()
    {
        QTest::addColumn<QByteArray>("zpl");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QRect>("area");
        QTest::newRow("^FO right justified") << QByteArray("^FO300,50,1^GB100,40,40^FS") << 0 << QRect(200, 50, 100, 40);
        QTest::newRow("^FT box") << QByteArray("^FT300,100^GB100,40,40^FS") << 0 << QRect(300, 60, 100, 40);
        QTest::newRow("^FT right justified") << QByteArray("^FT300,100,1^GB100,40,40^FS") << 0 << QRect(200, 60, 100, 40);
        QTest::newRow("^FW justification") << QByteArray("^FWN,1^FO300,50^GB100,40,40^FS") << 0
                                           << QRect(200, 50, 100, 40);
        QTest::newRow("^FO left after ^FW right") << QByteArray("^FWN,1^FO300,50,0^GB100,40,40^FS") << 0
                                                  << QRect(300, 50, 100, 40);
        QTest::newRow("text right justified") << QByteArray("^FO400,50,1^ADN,18,10^FDABCDE^FS") << 0
                                              << QRect(340, 50, 60, 18);
        QTest::newRow("^FT without coordinates")
            << QByteArray("^FO50,50^ADN,18,10^FDABC^FS^FT^ADN,18,10^FDDEF^FS") << 1 << QRect(86, 50, 36, 18);
        QTest::newRow("^FT without x") << QByteArray("^FO50,50^ADN,18,10^FDABC^FS^FT,150^ADN,18,10^FDDEF^FS") << 1
                                       << QRect(86, 150 - 15, 36, 18);
        QTest::newRow("^FT block, one line used") << QByteArray("^FT50,168^ADN,18,10^FB240,3,0,L^FDUM DOIS^FS") << 0
                                                  << QRect(50, 168 - 2 * 18 - 15, 240, 54);
    }
    void colocacao()
    {
        QFETCH(QByteArray, zpl);
        QFETCH(int, indice);
        QFETCH(QRect, area);
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza("^XA^PW800^LL400" + zpl + "^XZ");
        QCOMPARE(v.size(), 1);
        QVERIFY(v.first().elementos.size() > indice);
        const QRect r = v.first().elementos.at(indice).area;
        const auto perto = [](int a, int b) { return qAbs(a - b) <= 2; };
        QVERIFY2(perto(r.left(), area.left()) && perto(r.top(), area.top()) && perto(r.right(), area.right())
                     && perto(r.bottom(), area.bottom()),
                 qPrintable(QString("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
    }

    // A block's text: its last line on the ^FT baseline, what is past its
    // count of lines printed over the last line, never outside the block.
    void blocos()
    {
        TVisualizadorZPL visualizador;
        // One line used of three: it prints two lines above the baseline.
        QList<TVisualizacaoZPL> v =
            visualizador.Renderiza("^XA^PW800^LL400^FT100,200^ADN,18,10^FB240,3,0,L^FDUM DOIS^FS^XZ");
        const QImage *img = &v.first().etiqueta;
        QVERIFY(escuros(*img, QRect(100, 200 - 36 - 18, 240, 18)) > 0);
        QCOMPARE(escuros(*img, QRect(0, 200 - 36 + 4, 800, 100)), 0);

        // Five words of 4 characters in a block of 10 characters and 2
        // lines: the third line goes over the second.
        v = visualizador.Renderiza("^XA^PW800^LL400^FO50,50^ADN,18,10^FB120,2,0,L^FDAAAA BBBB CCCC DDDD EEEE^FS^XZ");
        img = &v.first().etiqueta;
        const QRect bloco = v.first().elementos.first().area;
        QCOMPARE(bloco, QRect(50, 50, 120, 36));
        QVERIFY(escuros(*img, bloco) > 0);
        QCOMPARE(escuros(*img, img->rect()), escuros(*img, bloco));
    }

    // Jobs far beyond what a printer prints are refused (or the part that
    // lies beyond it left out) quickly, with their reason, and the picture
    // stays within the printer's size.
    void limites_data()
    {
        QTest::addColumn<QByteArray>("zpl");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QSize>("tamanho"); // of the picture, at 8 dots/mm
        QTest::newRow("field far away") << QByteArray("^XA^FO30000,30000^A0N,50,50^FDLONGE^FS^XZ")
                                        << "Campo em 30000,30000 fora do que a impressora imprime: não impresso."
                                        << QSize(400, 200);
        QTest::newRow("huge label") << QByteArray("^XA^PW32000^LL32000^FO10,10^A0N,50,50^FDX^FS^XZ")
                                    << "Etiqueta de 4000 x 4000 mm maior que a impressora imprime (168 x 991 mm, 24 "
                                       "milhões de pontos): não desenhada."
                                    << QSize(400, 200);
        QTest::newRow("long label") << QByteArray("^XA^PW800^LL9000^FO10,10^GB780,8900,4^FS^XZ")
                                    << "Etiqueta de 100 x 1125 mm maior que a impressora imprime (168 x 991 mm, 24 "
                                       "milhões de pontos): não desenhada."
                                    << QSize(400, 200);
        QTest::newRow("huge graphic") << QByteArray("~DGR:G.GRF,2000000000,20000,:^XA^FO0,0^XGR:G.GRF,10,10^FS^XZ")
                                      << "Gráfico de 2000000000 bytes, 20000 por linha, maior que a impressora "
                                         "imprime (168 x 991 mm): não desenhado."
                                      << QSize(400, 200);
        QTest::newRow("huge field graphic") << QByteArray("^XA^FO0,0^GFA,900000000,900000000,30000,:^FS^XZ")
                                            << "Gráfico de 900000000 bytes, 30000 por linha, maior que a impressora "
                                               "imprime (168 x 991 mm): não desenhado."
                                            << QSize(400, 200);
        QTest::newRow("largest graphic, magnified")
            << "~DGR:M.GRF,1331904,168,!" + QByteArray(7927, ':') + "^XA^FO0,0^XGR:M.GRF,10,10^FS^XZ" << QString()
            << QSize(1344, 7928);
        QTest::newRow("huge font and box") << QByteArray("^XA^FO0,0^A0N,32000,32000^FDW^FS^FO0,0^GB32000,32000,32000^FS"
                                                         "^FO0,0^GC4095,4095^FS^FO0,0^BY100^BCN,32000^FD12345^FS^XZ")
                                           << QString() << QSize(1344, 7928);
        QTest::newRow("too much field data") << "^XA^FO0,0^A0N,20,20^FD" + QByteArray(200000, 'A') + "^FS^XZ"
                                             << "Campo com mais de 3072 bytes de dados: o resto não é impresso."
                                             << QSize(1344, 200);
    }
    void limites()
    {
        QFETCH(QByteArray, zpl);
        QFETCH(QString, aviso);
        QFETCH(QSize, tamanho);
        rusage antes {};
        getrusage(RUSAGE_SELF, &antes);
        QElapsedTimer relogio;
        relogio.start();
        TVisualizadorZPL visualizador;
        const QList<TVisualizacaoZPL> v = visualizador.Renderiza(zpl);
        const qint64 ms = relogio.elapsed();
        rusage depois {};
        getrusage(RUSAGE_SELF, &depois);
        QVERIFY2(ms < 700, qPrintable(QString::number(ms) + " ms"));
        // The peak of the process grew by no more than a few pictures.
        QVERIFY2(depois.ru_maxrss - antes.ru_maxrss < 300 * 1024,
                 qPrintable(QString::number((depois.ru_maxrss - antes.ru_maxrss) / 1024) + " MB"));
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().etiqueta.size(), tamanho);
        if (aviso.isEmpty())
            QCOMPARE(v.first().avisos, QStringList());
        else
            QCOMPARE(v.first().avisos.value(0), aviso);
    }

    // What a job holds outside its labels is reported: a command before the
    // first label and a graphic download that fails there with that label,
    // a command after the last label with the last one, and a job without a
    // label still tells it.
    void foraDaEtiqueta()
    {
        TVisualizadorZPL visualizador;
        QList<TVisualizacaoZPL> v = visualizador.Renderiza(
            "^ZZ1~DGR:X.GRF,4,1^XA^FDA^FS^XZ^XA^FDB^FS^XZ^YY2~DGR:Y.GRF,999999999,99999,0");
        QCOMPARE(v.size(), 2);
        QCOMPARE(v.at(0).desconhecidos, (QStringList{"^ZZ1", "~DGR:X.GRF,4,1"}));
        QCOMPARE(v.at(0).avisos, QStringList());
        QCOMPARE(v.at(1).desconhecidos, QStringList{"^YY2"});
        QCOMPARE(v.at(1).avisos, QStringList{"Gráfico de 999999999 bytes, 99999 por linha, maior que a impressora "
                                             "imprime (168 x 991 mm): não desenhado."});
        QVERIFY(v.at(1).imagem.height() > v.at(1).etiqueta.height());
        v = visualizador.Renderiza("~DGR:Z.GRF,2,1,");
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first().avisos, QStringList{"Gráfico R:Z.GRF sem dados."});
        QVERIFY(v.first().etiqueta.isNull());
        QVERIFY(!v.first().imagem.isNull());
    }

    void pecasDaLinguagem()
    {
        TVisualizadorZPL visualizador;
        // Label home moves every origin; a reversed box inverts what lies
        // under it.
        QList<TVisualizacaoZPL> v = visualizador.Renderiza(
            "^XA^PW200^LL100^LH20,10^FO0,0^GB100,50,50^FS^FO50,0^FR^GB100,50,50^FS^XZ");
        QImage img = v.first().etiqueta;
        QCOMPARE(v.first().elementos.first().area, QRect(20, 10, 100, 50));
        QCOMPARE(qGray(img.pixel(40, 30)), 0);
        QCOMPARE(qGray(img.pixel(100, 30)), 255);
        QCOMPARE(qGray(img.pixel(140, 30)), 0);
        QCOMPARE(qGray(img.pixel(10, 5)), 255);

        // A rotated text stands on its origin, taller than wide; ^FT puts
        // the baseline on the origin.
        v = visualizador.Renderiza("^XA^FO100,100^A0R,30,30^FDABCDEF^FS^FT300,100^A0N,30,30^FDXYZ^FS^XZ");
        const QRect girado = v.first().elementos.at(0).area;
        QCOMPARE(girado.topLeft(), QPoint(100, 100));
        QVERIFY(girado.height() > girado.width());
        const QRect base = v.first().elementos.at(1).area;
        QVERIFY(base.top() < 100 && base.bottom() >= 100 && base.bottom() < 110);

        // Downloaded graphics: plain hex, compressed hex and Z64 give the
        // same picture; ^FH escapes and UTF-8 text.
        const QByteArray linhas = QByteArray::fromHex("F00F" "FFFF" "0000" "0000" "F00F" "F00F");
        const QByteArray z = qCompress(linhas).mid(4).toBase64();
        v = visualizador.Renderiza("~DGR:A.GRF,12,2,F00FFFFF00000000F00FF00F"
                                   "~DGR:B.GRF,12,2,F00FJF,,F00F:"
                                   "~DGR:C.GRF,12,2,:Z64:" + z + ":0000"
                                   "^XA^CI28^FO0,0^XGR:A.GRF^FS^FO20,0^XGB.GRF^FS^FO40,0^XGC.GRF,2,2^FS"
                                   "^FO0,40^FH^A0N,20,20^FD_C3_87_41^FS^FO0,80^A0N,20,20^FDção^FS^XZ");
        QCOMPARE(v.first().desconhecidos, QStringList());
        QCOMPARE(v.first().avisos, QStringList());
        img = v.first().etiqueta;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool marcado = linhas.at(y * 2 + x / 8) & (0x80 >> (x % 8));
                QCOMPARE(qGray(img.pixel(x, y)) == 0, marcado);
                QCOMPARE(qGray(img.pixel(20 + x, y)) == 0, marcado);
                QCOMPARE(qGray(img.pixel(40 + 2 * x + 1, 2 * y + 1)) == 0, marcado);
            }
        QCOMPARE(v.first().elementos.at(3).dados, QString::fromUtf8("ÇA"));
        QCOMPARE(v.first().elementos.at(4).dados, QString::fromUtf8("ção"));

        // A graphic the printer does not hold is reported.
        v = visualizador.Renderiza("^XA^FO0,0^XGR:NAO.GRF,1,1^FS^XZ");
        QCOMPARE(v.first().avisos, QStringList{"Gráfico NAO.GRF não foi carregado na impressora."});
    }
};

QTEST_MAIN(TestVisualizaZPL)
#include "test_visualiza_zpl.moc"
