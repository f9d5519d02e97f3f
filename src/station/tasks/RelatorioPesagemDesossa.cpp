#include "RelatorioPesagemDesossa.h"

#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

using FormatoNumero::FormatFloat;

namespace {

// Columns of the totals, millimetres from the left margin.
constexpr double xPecas = 112, wPecas = 28, xRotuloPecas = 141;
constexpr double xKg = 153, wKg = 32, xRotuloKg = 186;

// What both report statements share: the weighings of the order, with their
// product, the order's origin, species and quality (both optional), under
// the company and date of the station list. Without the break by quality
// every quality counts as 0.
const QString deOndeVem = QStringLiteral(
    "  FROM ZORVA_PEC.PESAGEM_DESOSSA PESD\n"
    "  JOIN ZORVA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO\n"
    "  JOIN ZORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = PESD.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZORVA_PCP.PROCEDENCIA PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA\n"
    "  LEFT JOIN ZORVA_PEC.ESPECIE_GADO ESPG ON ESPG.ID_ESPECIE_GADO = PESD.ID_ESPECIE_GADO\n"
    "  LEFT JOIN ZORVA_PEC.QUALIDADE_CARCACA QUAL ON QUAL.ID_QUALIDADE_CARCACA = PESD.ID_QUALIDADE_CARCACA\n"
    " CROSS JOIN (SELECT CAST(:QUEBRA_QUALIDADE AS integer) QUEBRA) P\n"
    " WHERE ORDP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ORDP.DATA = :DATA_DESOSSA\n"
    "   AND PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n");

const QString colunasComuns = QStringLiteral(
    "       ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.QUANTIDADE, ORDP.PLACA,\n"
    "       ORDP.NUMERO_CERTIFICADO, PROD.CODIGO_PRODUTO, PROD.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       PROC.DESCRICAO DESCRICAO_PROCEDENCIA, ESPG.DESCRICAO DESCRICAO_ESPECIE_GADO,\n"
    "       CASE WHEN P.QUEBRA = 1 THEN QUAL.ID_QUALIDADE_CARCACA ELSE 0 END ID_QUALIDADE_CARCACA,\n"
    "       CASE WHEN P.QUEBRA = 1 THEN QUAL.DESCRICAO END DESCRICAO_QUALIDADE_CARCACA,\n"
    "       PESD.ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO, CAST(:DATA_DESOSSA AS timestamp) DATA");

// The weighings of an analytic row: the order, its species and product (a
// weighing without a species is of the row without one) and, unless it is 0
// (every quality), its quality.
const QString daLinha = QStringLiteral(
    " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
    "   AND PESD.ID_ESPECIE_GADO IS NOT DISTINCT FROM CAST(:ESPECIE AS integer)\n");

QString pecas(double n, int decimais)
{
    return FormatFloat(n, decimais, true);
}

QString quilos(double kg)
{
    return FormatFloat(kg, 3, true);
}

// A totals line: its title from x 4 mm, then pieces and kilograms in their
// columns.
BandaRelatorio linhaDeTotais(const QString &titulo, const QString &pecasTexto, const QString &kgTexto, double x = 4)
{
    BandaRelatorio b;
    b.texto(x, xPecas - x, titulo, Qt::AlignLeft, true)
        .texto(xPecas, wPecas, pecasTexto, Qt::AlignRight)
        .texto(xRotuloPecas, 12, RelatorioPesagemDesossa::tr("Peças"))
        .texto(xKg, wKg, kgTexto, Qt::AlignRight)
        .texto(xRotuloKg, 10, QStringLiteral("Kg"));
    return b;
}

} // namespace

RelatorioPesagemDesossa::RelatorioPesagemDesossa(QObject *parent) : QObject(parent)
{
    const QString conexao(Database::DefaultConnection);
    Q_Relatorio = new Query(conexao, this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    // One row per species, product and quality: the weights a row lists are
    // all of those, whatever tares they were weighed with.
    Q_Relatorio->setSQL(QStringLiteral("SELECT /*PRG# 5108*/ DISTINCT\n") + colunasComuns + QLatin1Char('\n')
                        + deOndeVem + QStringLiteral(" ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO, ID_QUALIDADE_CARCACA"));

    Q_RelatorioSintetico = new Query(conexao, this);
    Q_RelatorioSintetico->setObjectName(QStringLiteral("Q_RelatorioSintetico"));
    Q_RelatorioSintetico->setSQL(QStringLiteral("SELECT /*PRG# 5108*/\n") + colunasComuns
                                 + QStringLiteral(",\n       ORDP.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO_ORDEM,\n"
                                                  "       COUNT(PESD.PESO) TOTAL_PECAS, SUM(PESD.PESO) TOTAL_PESO\n")
                                 + deOndeVem
                                 + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
                                                  " ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO, ID_QUALIDADE_CARCACA"));

    Q_Peso = new Query(conexao, this);
    Q_Peso->setObjectName(QStringLiteral("Q_Peso"));
    Q_Peso->setSQL(QStringLiteral("SELECT /*PRG# 5108*/ PESD.PESO\n  FROM ZORVA_PEC.PESAGEM_DESOSSA PESD\n") + daLinha
                   + QStringLiteral("   AND PESD.SEQUENCIAL_PRODUTO = :SEQ_PRODUTO\n"
                                    "   AND (CAST(:QUALIDADE AS integer) = 0\n"
                                    "        OR PESD.ID_QUALIDADE_CARCACA IS NOT DISTINCT FROM CAST(:QUALIDADE AS integer))\n"
                                    " ORDER BY PESD.NUMERO"));

    Q_SomaProduto = new Query(conexao, this);
    Q_SomaProduto->setObjectName(QStringLiteral("Q_SomaProduto"));
    Q_SomaProduto->setSQL(
        QStringLiteral("SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE,\n"
                       "       ROUND(SUM(COALESCE(PESD.TARA_GANCHEIRA, 0) + COALESCE(PESD.TARA_CARRETILHA, 0)\n"
                       "                 + COALESCE(PESD.TARA_BALANCIM, 0)) / NULLIF(COUNT(*), 0), 3) TARA_MEDIA\n"
                       "  FROM ZORVA_PEC.PESAGEM_DESOSSA PESD\n")
        + daLinha + QStringLiteral("   AND PESD.SEQUENCIAL_PRODUTO = :SEQ_PRODUTO"));

    Q_SomaEspecie = new Query(conexao, this);
    Q_SomaEspecie->setObjectName(QStringLiteral("Q_SomaEspecie"));
    Q_SomaEspecie->setSQL(QStringLiteral("SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE\n"
                                         "  FROM ZORVA_PEC.PESAGEM_DESOSSA PESD\n")
                          + daLinha);

    Q_SomaTotal = new Query(conexao, this);
    Q_SomaTotal->setObjectName(QStringLiteral("Q_SomaTotal"));
    Q_SomaTotal->setSQL(QStringLiteral("SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE\n"
                                       "  FROM ZORVA_PEC.PESAGEM_DESOSSA PESD\n"
                                       " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"));
}

RelatorioPesagemDesossa::~RelatorioPesagemDesossa() = default;

bool RelatorioPesagemDesossa::Abre(Tipo tipo, const Parametros &parametros)
{
    m_parametros = parametros;
    Query *q = tipo == Sintetico ? Q_RelatorioSintetico : Q_Relatorio;
    q->Close();
    q->setParam(QStringLiteral("CODIGO_EMPRESA"), parametros.codigoEmpresa);
    q->setParam(QStringLiteral("ORDEM_PRODUCAO"), parametros.ordemProducao);
    q->setParam(QStringLiteral("DATA_DESOSSA"), parametros.dataDesossa);
    q->setParam(QStringLiteral("QUEBRA_QUALIDADE"), parametros.quebraQualidade ? 1 : 0);
    q->Open();
    return !q->IsEmpty();
}

void RelatorioPesagemDesossa::Fecha()
{
    Q_Relatorio->Close();
    Q_RelatorioSintetico->Close();
}

RelatorioBandas RelatorioPesagemDesossa::Monta(Tipo tipo)
{
    if (!LogotipoLido) {
        Logotipo = LogotipoEmpresa();
        LogotipoLido = true;
    }
    RelatorioBandas r;
    if (tipo == Sintetico)
        sintetico(r);
    else
        analitico(r);
    return r;
}

void RelatorioPesagemDesossa::cabecalho(RelatorioBandas &r, const Query &q, const QString &titulo)
{
    r.titulo = titulo;
    r.logotipo = Logotipo;
    r.empresa = NomeEmpresa(q.value(0, QStringLiteral("CODIGO_EMPRESA")).toDouble());
    const QVariant placa = q.value(0, QStringLiteral("PLACA"));
    r.cabecalho = {
        {tr("Ordem de Produção:"), q.value(0, QStringLiteral("ID_ORDEM_PRODUCAO")).toString()},
        {tr("Procedência:"), q.value(0, QStringLiteral("DESCRICAO_PROCEDENCIA")).toString()},
        {tr("Data:"), q.value(0, QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd/MM/yyyy"))},
        {tr("Placa:"), placa.toString()},
        {tr("Total Estimado:"), FormatFloat(q.value(0, QStringLiteral("QUANTIDADE")).toDouble(), 3, true)},
        {tr("N. Certificado:"), q.value(0, QStringLiteral("NUMERO_CERTIFICADO")).toString()},
    };
    // The column titles of the totals, repeated on every page.
    r.temTitulosColunas = true;
    r.titulosColunas = BandaRelatorio()
                           .texto(0, xPecas, tr("Espécie / Produto / Qualidade"), Qt::AlignLeft, true)
                           .texto(xPecas, wPecas + 12, tr("Peças"), Qt::AlignRight, true)
                           .texto(xKg, wKg + 10, tr("Kg"), Qt::AlignRight, true)
                           .regua();
    r.rodape = tr("Zorva - Sistemas Corporativos");
    r.impressoEm = QDateTime::currentDateTime();
    r.formatoPagina = tr("Página %1 de %2");
}

BandaRelatorio RelatorioPesagemDesossa::cabecalhoEspecie(const Query &q)
{
    return BandaRelatorio()
        .altura(6)
        .moldura()
        .texto(2, 18, tr("Espécie:"), Qt::AlignLeft, true)
        .texto(20, 170, q.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_GADO")).toString(), Qt::AlignLeft, true)
        .comProxima();
}

BandaRelatorio RelatorioPesagemDesossa::cabecalhoProduto(const Query &q)
{
    return BandaRelatorio()
        .texto(4, 16, tr("Produto:"), Qt::AlignLeft, true)
        .texto(20, 20, q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).toString())
        .texto(40, 150, q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).toString())
        .comProxima();
}

void RelatorioPesagemDesossa::parametrosAuxiliares(Query *q)
{
    q->Close();
    q->setParam(QStringLiteral("ORDEM_PRODUCAO"), Q_Relatorio->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
    q->setParam(QStringLiteral("ESPECIE"), Q_Relatorio->FieldByName(QStringLiteral("ID_ESPECIE_GADO")));
    q->setParam(QStringLiteral("SEQ_PRODUTO"), Q_Relatorio->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")));
    q->setParam(QStringLiteral("QUALIDADE"), Q_Relatorio->FieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")));
    q->Open();
}

QString RelatorioPesagemDesossa::PesosDaLinha()
{
    SubTotalPeso = 0;
    SubTotalPeca = 0;
    parametrosAuxiliares(Q_Peso);
    SubTotalPeca = Q_Peso->RecordCount();
    QString texto;
    texto.reserve(Q_Peso->RecordCount() * 12);
    for (int i = 0; i < Q_Peso->RecordCount(); ++i) {
        const double peso = Q_Peso->value(i, 0).toDouble();
        // A weight and its dash stay on one line (a no-break space).
        texto += QLatin1Char(' ') + quilos(peso) + QChar(0x00A0) + QLatin1Char('-');
        SubTotalPeso += peso;
    }
    Q_Peso->Close();
    return texto;
}

void RelatorioPesagemDesossa::analitico(RelatorioBandas &r)
{
    Query &q = *Q_Relatorio;
    cabecalho(r, q, tr("Resumo de Pesagem para Desossa - Analítico"));
    const QString especie = QStringLiteral("ID_ESPECIE_GADO"), produto = QStringLiteral("CODIGO_PRODUTO"),
                  qualidade = QStringLiteral("ID_QUALIDADE_CARCACA");
    const int n = q.RecordCount();
    for (int i = 0; i < n; ++i) {
        q.setRecNo(i);
        auto mudou = [&](int outra, const QString &campo) {
            return outra < 0 || outra >= n || q.value(outra, campo) != q.value(i, campo);
        };
        const bool novaEspecie = mudou(i - 1, especie);
        const bool novoProduto = novaEspecie || mudou(i - 1, produto);
        const bool fimEspecie = mudou(i + 1, especie);
        const bool fimProduto = fimEspecie || mudou(i + 1, produto);
        const bool fimQualidade = fimProduto || mudou(i + 1, qualidade);

        if (novaEspecie)
            r.adiciona(cabecalhoEspecie(q));
        if (novoProduto)
            r.adiciona(cabecalhoProduto(q));

        r.adiciona(BandaRelatorio().altura(0).fluido(PesosDaLinha(), 8));

        if (fimQualidade && m_parametros.quebraQualidade) {
            r.adiciona(BandaRelatorio()
                           .texto(8, 18, tr("Subtotal"), Qt::AlignLeft, true)
                           .texto(28, 18, tr("Qualidade:"), Qt::AlignLeft, true)
                           .texto(46, xPecas - 46, q.FieldByName(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA")).toString())
                           .texto(xPecas, wPecas, pecas(SubTotalPeca, 2), Qt::AlignRight)
                           .texto(xRotuloPecas, 12, tr("Peças"))
                           .texto(xKg, wKg, quilos(SubTotalPeso), Qt::AlignRight)
                           .texto(xRotuloKg, 10, QStringLiteral("Kg")));
            SubTotalPeso = 0;
            SubTotalPeca = 0;
        }
        if (fimProduto) {
            parametrosAuxiliares(Q_SomaProduto);
            BandaRelatorio b = linhaDeTotais(tr("Total do Produto: "),
                                             pecas(Q_SomaProduto->FieldByName(QStringLiteral("QUANTIDADE")).toDouble(), 2),
                                             quilos(Q_SomaProduto->FieldByName(QStringLiteral("PESO")).toDouble()));
            b.texto(56, 20, tr("Tara Média"), Qt::AlignLeft, true)
                .texto(76, 26, quilos(Q_SomaProduto->FieldByName(QStringLiteral("TARA_MEDIA")).toDouble()), Qt::AlignRight)
                .texto(103, 8, QStringLiteral("Kg"))
                .regua();
            r.adiciona(b);
            Q_SomaProduto->Close();
        }
        if (fimEspecie) {
            parametrosAuxiliares(Q_SomaEspecie);
            r.adiciona(linhaDeTotais(tr("Total da Espécie: "),
                                     pecas(Q_SomaEspecie->FieldByName(QStringLiteral("QUANTIDADE")).toDouble(), 2),
                                     quilos(Q_SomaEspecie->FieldByName(QStringLiteral("PESO")).toDouble()), 2)
                           .regua());
            Q_SomaEspecie->Close();
            r.adiciona(BandaRelatorio().altura(3));
        }
    }
    Q_SomaTotal->Close();
    Q_SomaTotal->setParam(QStringLiteral("ORDEM_PRODUCAO"), m_parametros.ordemProducao);
    Q_SomaTotal->Open();
    r.adiciona(linhaDeTotais(tr("Total Geral"), pecas(Q_SomaTotal->FieldByName(QStringLiteral("QUANTIDADE")).toDouble(), 2),
                             quilos(Q_SomaTotal->FieldByName(QStringLiteral("PESO")).toDouble()), 2)
                   .altura(6)
                   .moldura());
    Q_SomaTotal->Close();
}

void RelatorioPesagemDesossa::sintetico(RelatorioBandas &r)
{
    Query &q = *Q_RelatorioSintetico;
    cabecalho(r, q, tr("Resumo de Pesagem para Desossa - Sintético"));
    const QString especie = QStringLiteral("ID_ESPECIE_GADO"), produto = QStringLiteral("CODIGO_PRODUTO");
    const int n = q.RecordCount();
    double pecasEspecie = 0, pesoEspecie = 0, pecasProduto = 0, pesoProduto = 0, pecasGeral = 0, pesoGeral = 0;
    for (int i = 0; i < n; ++i) {
        q.setRecNo(i);
        auto mudou = [&](int outra, const QString &campo) {
            return outra < 0 || outra >= n || q.value(outra, campo) != q.value(i, campo);
        };
        const bool novaEspecie = mudou(i - 1, especie);
        const bool novoProduto = novaEspecie || mudou(i - 1, produto);
        const bool fimEspecie = mudou(i + 1, especie);
        const bool fimProduto = fimEspecie || mudou(i + 1, produto);

        if (novaEspecie) {
            r.iniciaJunto();
            r.adiciona(cabecalhoEspecie(q));
            pecasEspecie = pesoEspecie = 0;
        }
        if (novoProduto) {
            r.iniciaJunto();
            r.adiciona(cabecalhoProduto(q));
            pecasProduto = pesoProduto = 0;
        }
        const double totalPecas = q.FieldByName(QStringLiteral("TOTAL_PECAS")).toDouble();
        const double totalPeso = q.FieldByName(QStringLiteral("TOTAL_PESO")).toDouble();
        pecasProduto += totalPecas;
        pesoProduto += totalPeso;
        pecasEspecie += totalPecas;
        pesoEspecie += totalPeso;
        pecasGeral += totalPecas;
        pesoGeral += totalPeso;
        if (m_parametros.quebraQualidade)
            r.adiciona(BandaRelatorio()
                           .texto(8, 18, tr("Qualidade:"), Qt::AlignLeft, true)
                           .texto(26, xPecas - 26, q.FieldByName(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA")).toString())
                           .texto(xPecas, wPecas, pecas(totalPecas, 0), Qt::AlignRight)
                           .texto(xRotuloPecas, 12, tr("Peças"))
                           .texto(xKg, wKg, quilos(totalPeso), Qt::AlignRight)
                           .texto(xRotuloKg, 10, QStringLiteral("Kg")));
        if (fimProduto) {
            r.adiciona(linhaDeTotais(tr("Total Produto:"), pecas(pecasProduto, 0), quilos(pesoProduto)).regua());
            r.terminaJunto();
        }
        if (fimEspecie) {
            r.adiciona(linhaDeTotais(tr("Total Espécie:"), pecas(pecasEspecie, 0), quilos(pesoEspecie), 2).regua());
            r.adiciona(BandaRelatorio().altura(3));
            r.terminaJunto();
        }
    }
    r.adiciona(linhaDeTotais(tr("Total Geral:"), pecas(pecasGeral, 0), quilos(pesoGeral), 2).altura(6).moldura());
}
