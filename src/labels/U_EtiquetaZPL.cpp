#include "U_EtiquetaZPL.h"

#include "U_DadosZPL.h"
#include "U_Impressora.h"
#include "U_ImprimirLayout.h"
#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// Context of this unit's texts.
struct U_EtiquetaZPL
{
    Q_DECLARE_TR_FUNCTIONS(U_EtiquetaZPL)
};

// Where a parameter of the worker applies.
enum class Uso {
    Todos,      // text and ZPL layouts
    SoZPL,      // ZPL layouts only
    SoInterna   // ZPL layouts of internal labels only
};

struct DefinicaoParametro
{
    const char *nome;
    TTipoDadosEtiqueta tipo;
    Uso uso;
};

// The worker's parameters in the order they are declared.
const DefinicaoParametro Parametros[] = {
    {"ID_LOTE_ENTRADA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"NUMERO_CAIXA", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"ID_IDIOMA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"MAQUINA", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"DATA_IMPRESSA", TTipoDadosEtiqueta::DataHora, Uso::Todos},
    {"DATA_PRODUCAO", TTipoDadosEtiqueta::DataHora, Uso::Todos},
    {"DATA", TTipoDadosEtiqueta::DataHora, Uso::SoZPL},
    {"PESO", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"NUMERO_LOTE", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"DATA_VALIDADE", TTipoDadosEtiqueta::DataHora, Uso::Todos},
    {"QUANTIDADE", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"CODIGO_PRODUTO", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"TARA_CAIXA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"TARA_EMBALAGEM", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"PESO_BRUTO", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"PESO_LIQUIDO", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"SEQUENCIAL_PRODUTO", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"CODIGO_EMPRESA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"EMPRESA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"CLIENTE", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"CODIGO_FABRICA", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"PRODUTO_SIMILAR", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"SEQUENCIAL_PRODUTO_SIMILAR", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"ID_CARCACA_PESAGEM", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"CRACHA", TTipoDadosEtiqueta::Texto, Uso::Todos},
    {"DATA_ABATE", TTipoDadosEtiqueta::DataHora, Uso::Todos},
    {"EMPRESA_CONECTADA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"ID_PALLET", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"ID_GANCHEIRA", TTipoDadosEtiqueta::Real, Uso::Todos},
    {"BANDA", TTipoDadosEtiqueta::Inteiro, Uso::Todos},
    {"RASTREABILIDADE", TTipoDadosEtiqueta::Texto, Uso::SoZPL},
    {"ID_TABELA_PCP", TTipoDadosEtiqueta::Real, Uso::SoZPL},
    {"ID_ITEM_TABELA_PCP", TTipoDadosEtiqueta::Real, Uso::SoZPL},
    {"REPRESENTANTE", TTipoDadosEtiqueta::Inteiro, Uso::SoInterna},
    {"QUANTIDADE_ETIQUETAS", TTipoDadosEtiqueta::Inteiro, Uso::SoInterna},
    {"CODIGO_BARRA", TTipoDadosEtiqueta::Texto, Uso::SoInterna},
};

const DefinicaoParametro *definicao(const QString &nome)
{
    for (const DefinicaoParametro &d : Parametros)
        if (nome.compare(QLatin1String(d.nome), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QVariant real(const QVariant &v)
{
    return v.isNull() || !v.isValid() ? QVariant() : QVariant(v.toDouble());
}

QVariant dataHora(const QDateTime &v)
{
    return v.isValid() ? QVariant(v) : QVariant();
}

// The value of a declared parameter from the label record.
QVariant valorDoRegistro(const TEtiquetaLayout &e, const QString &p, TConsultasEtiqueta &consultas)
{
    if (p == QLatin1String("ID_LOTE_ENTRADA"))
        return real(e.idLoteEntrada);
    if (p == QLatin1String("NUMERO_CAIXA"))
        return e.numeroCaixa;
    if (p == QLatin1String("ID_IDIOMA"))
        return real(e.idIdioma);
    if (p == QLatin1String("MAQUINA")) {
        // The terminal does not change while the worker runs.
        if (!consultas.maquina)
            consultas.maquina = BuscaValor(QStringLiteral("ZORVA_PCP.PARAMETRO_BALANCA"),
                                           QStringLiteral("ID_PARAMETRO_BALANCA"), QStringLiteral("UPPER(ESTACAO)"),
                                           QString(), NomeTerminal().toUpper())
                                    .toString();
        return *consultas.maquina;
    }
    if (p == QLatin1String("DATA_IMPRESSA"))
        return dataHora(e.dataImpressa);
    if (p == QLatin1String("DATA_PRODUCAO") || p == QLatin1String("DATA"))
        return dataHora(e.dataProducao);
    if (p == QLatin1String("PESO") || p == QLatin1String("PESO_LIQUIDO"))
        return e.pesoLiquido;
    if (p == QLatin1String("NUMERO_LOTE"))
        return e.numeroLote;
    if (p == QLatin1String("DATA_VALIDADE"))
        return dataHora(e.dataValidade);
    if (p == QLatin1String("QUANTIDADE"))
        return double(e.qtdPC);
    if (p == QLatin1String("CODIGO_PRODUTO"))
        return e.codigoProduto;
    if (p == QLatin1String("TARA_CAIXA"))
        return e.taraCaixa;
    if (p == QLatin1String("TARA_EMBALAGEM"))
        return e.taraEmbalagem;
    if (p == QLatin1String("PESO_BRUTO"))
        return e.pesoBruto;
    if (p == QLatin1String("SEQUENCIAL_PRODUTO"))
        return e.sequencialProduto;
    if (p == QLatin1String("CODIGO_EMPRESA") || p == QLatin1String("EMPRESA")) {
        QVariant empresa;
        if (e.idLinhaProducao != 0)
            empresa = BuscaValor(QStringLiteral("ZORVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                 QStringLiteral("ID_LINHA_PRODUCAO"), QString(), e.idLinhaProducao);
        return real(empresa.toString().trimmed().isEmpty() ? e.codigoEmpresa : empresa);
    }
    if (p == QLatin1String("CLIENTE"))
        return real(e.codigoCliente);
    if (p == QLatin1String("CODIGO_FABRICA"))
        return e.codigoFabricaCodBar;
    if (p == QLatin1String("PRODUTO_SIMILAR"))
        return VariantParaTexto(e.codigoProdutoSimilar);
    if (p == QLatin1String("SEQUENCIAL_PRODUTO_SIMILAR"))
        return real(e.sequencialProdutoSimilar);
    if (p == QLatin1String("ID_CARCACA_PESAGEM"))
        return real(e.idCarcacaPesagem);
    if (p == QLatin1String("CRACHA"))
        return e.cracha;
    if (p == QLatin1String("DATA_ABATE"))
        return e.dataAbate.isNull() ? QVariant() : QVariant(e.dataAbate.toDateTime());
    if (p == QLatin1String("EMPRESA_CONECTADA"))
        return EmpresaSessao().toDouble();
    if (p == QLatin1String("ID_PALLET"))
        return real(e.idPallet);
    if (p == QLatin1String("ID_GANCHEIRA"))
        return real(e.idGancheira);
    if (p == QLatin1String("BANDA"))
        return e.banda;
    if (p == QLatin1String("RASTREABILIDADE"))
        return e.rastreabilidade;
    if (p == QLatin1String("ID_TABELA_PCP"))
        return real(e.idTabelaPcp);
    if (p == QLatin1String("ID_ITEM_TABELA_PCP"))
        return real(e.idItemTabelaPcp);
    if (p == QLatin1String("REPRESENTANTE") || p == QLatin1String("QUANTIDADE_ETIQUETAS"))
        return e.quantidadeEtiquetasInternas;
    if (p == QLatin1String("CODIGO_BARRA"))
        return e.codigoBarrasEtiquetaInterna;
    return QVariant();
}

QDateTime textoParaDataHora(const QString &texto)
{
    const QString t = texto.trimmed();
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

// The value as its declared type; false when it cannot be taken as one.
bool converte(const QVariant &valor, TTipoDadosEtiqueta tipo, QVariant &saida)
{
    if (!valor.isValid() || valor.isNull()) {
        saida = QVariant();
        return true;
    }
    bool ok = true;
    switch (tipo) {
    case TTipoDadosEtiqueta::Texto:
        saida = VariantParaTexto(valor);
        return true;
    case TTipoDadosEtiqueta::Inteiro: {
        if (valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Float) {
            const double d = valor.toDouble();
            ok = std::isfinite(d) && std::trunc(d) == d;
            saida = qlonglong(d);
            return ok;
        }
        const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
        saida = n;
        return ok;
    }
    case TTipoDadosEtiqueta::Real: {
        double d = valor.toDouble(&ok);
        if (!ok && valor.metaType().id() == QMetaType::QString)
            d = valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        ok = ok && std::isfinite(d);
        saida = d;
        return ok;
    }
    case TTipoDadosEtiqueta::DataHora: {
        QDateTime d;
        if (valor.metaType().id() == QMetaType::QDateTime)
            d = valor.toDateTime();
        else if (valor.metaType().id() == QMetaType::QDate)
            d = valor.toDate().startOfDay();
        else
            d = textoParaDataHora(valor.toString());
        saida = d;
        return d.isValid();
    }
    }
    return false;
}

const QRegularExpression &expressaoMarcador()
{
    static const QRegularExpression re(QStringLiteral("<<(UNICODE )?([A-Za-z0-9_$#]+)>>"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString numeroLayout(double idLayout)
{
    return VariantParaTexto(idLayout);
}

} // namespace

int TParametrosEtiquetaList::Add(const TParametrosEtiqueta &parametro)
{
    m_itens.push_back(std::make_unique<TParametrosEtiqueta>(parametro));
    return int(m_itens.size()) - 1;
}

int TParametrosEtiquetaList::Add(const QString &nome, TTipoDadosEtiqueta tipoDados, const QVariant &valor)
{
    return Add(TParametrosEtiqueta{nome, valor, tipoDados});
}

TParametrosEtiqueta *TParametrosEtiquetaList::Get(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw std::out_of_range(QStringLiteral("TParametrosEtiquetaList: %1").arg(indice).toStdString());
    return m_itens.at(size_t(indice)).get();
}

TParametrosEtiqueta *TParametrosEtiquetaList::GetParam(const QString &nome) const
{
    const QString procurado = nome.toUpper();
    for (const auto &p : m_itens)
        if (p->nome.toUpper() == procurado)
            return p.get();
    return nullptr;
}

QString ResolucaoImpressoraTerminal(const QString &conexao)
{
    Query q(conexao, QStringLiteral("select resolucao_impressora_zebra from zorva_pcp.parametro_balanca"
                                    " where codigo_empresa = :codigo_empresa and estacao = :estacao"));
    q.setParam(QStringLiteral("codigo_empresa"), EmpresaSessao().toLongLong());
    q.setParam(QStringLiteral("estacao"), NomeTerminal());
    q.Open();
    const QString resolucao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("resolucao_impressora_zebra"))
                                                            .toString()
                                                            .trimmed();
    // A device row without a resolution prints like a terminal without one.
    return resolucao.isEmpty() ? QStringLiteral("1") : resolucao;
}

int PontosPorMilimetro(const QString &resolucao)
{
    if (resolucao == QLatin1String("2"))
        return 12;
    if (resolucao == QLatin1String("3"))
        return 24;
    return 8;
}

QString PreencheEtiquetaZPL(const QString &modelo, const QStringList &colunas, const QVariantList &valores,
                            QStringList *faltando)
{
    const auto coluna = [&](const QString &nome) -> int {
        for (int c = 0; c < colunas.size(); ++c)
            if (colunas.at(c).compare(nome, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    // The template is the layout's commands; the values are field data.
    TMontadorZPL saida(true);
    qsizetype feito = 0;
    QRegularExpressionMatchIterator it = expressaoMarcador().globalMatch(modelo);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        saida.Comandos(modelo.mid(feito, m.capturedStart() - feito));
        feito = m.capturedEnd();
        const int c = coluna(m.captured(2));
        if (c < 0) {
            saida.Comandos(m.captured());
            if (faltando && !faltando->contains(m.captured(), Qt::CaseInsensitive))
                faltando->append(m.captured());
            continue;
        }
        const QString texto = VariantParaTexto(valores.value(c));
        saida.Dados(m.captured(1).isEmpty() ? texto : HexParaTexto(texto));
    }
    saida.Comandos(modelo.mid(feito));
    return saida.Texto();
}

TEtiquetasZPL TParametrosEtiquetaList::MontaEtiquetasZPL(const QString &sqlFixa, const QString &resolucao,
                                                         double idLayout)
{
    const QString con = conexao.isEmpty() ? QString(Database::DefaultConnection) : conexao;
    const QString numero = numeroLayout(idLayout);
    TEtiquetasZPL resultado;
    resultado.resolucao = resolucao.trimmed().isEmpty() ? ResolucaoImpressoraTerminal(con) : resolucao.trimmed();

    Query layout(con, QStringLiteral("select sql, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi"
                                     "  from zorva_ven.layout_exp"
                                     " where id_layout_exp = :id_layout_exp and novo_layout = 1"));
    layout.setParam(QStringLiteral("id_layout_exp"), idLayout);
    layout.Open();
    if (layout.IsEmpty())
        throw std::runtime_error(
            U_EtiquetaZPL::tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(numero).toStdString());
    const QString sqlLayout = layout.FieldByName(QStringLiteral("sql")).toString();
    if (sqlLayout.trimmed().isEmpty())
        throw std::runtime_error(
            U_EtiquetaZPL::tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                .arg(numero)
                .toStdString());

    QString coluna;
    QString vazio;
    if (resultado.resolucao == QLatin1String("1")) {
        coluna = QStringLiteral("layout_etiqueta");
        vazio = U_EtiquetaZPL::tr("O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.");
    } else if (resultado.resolucao == QLatin1String("2")) {
        coluna = QStringLiteral("layout_etiqueta_300dpi");
        vazio = U_EtiquetaZPL::tr("O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.");
    } else if (resultado.resolucao == QLatin1String("3")) {
        coluna = QStringLiteral("layout_etiqueta_600dpi");
        vazio = U_EtiquetaZPL::tr("O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.");
    } else {
        // An unknown code would print empty labels and count them as printed.
        throw std::runtime_error(U_EtiquetaZPL::tr("Resolução da impressora (%1) do terminal %2 não prevista: use 1 "
                                                   "(203 dpi), 2 (300 dpi) ou 3 (600 dpi).")
                                     .arg(resultado.resolucao, NomeTerminal())
                                     .toStdString());
    }
    const QString modelo = layout.FieldByName(coluna).toString();
    if (modelo.trimmed().isEmpty())
        throw std::runtime_error(vazio.arg(numero).toStdString());

    const QString sqlDados = sqlFixa.isEmpty() ? sqlLayout : sqlFixa;
    Query dados(con, sqlDados);
    const QStringList nomes = dados.paramNames();
    for (const QString &nome : nomes) {
        const TParametrosEtiqueta *p = GetParam(nome);
        if (!p)
            throw std::runtime_error(U_EtiquetaZPL::tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) "
                                                       "não previsto na Rotina de Impressão")
                                         .arg(nome.toUpper(), numero)
                                         .toStdString());
        QVariant valor;
        if (!converte(p->valor, p->tipoDados, valor))
            throw std::runtime_error(U_EtiquetaZPL::tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de "
                                                       "dados %3")
                                         .arg(p->nome, VariantParaTexto(p->valor))
                                         .arg(int(p->tipoDados))
                                         .toStdString());
        dados.setParam(nome, valor);
    }
    dados.Open();

    const QStringList colunas = dados.FieldNames();
    QStringList faltando;
    PreencheEtiquetaZPL(modelo, colunas, QVariantList(), &faltando);
    if (!faltando.isEmpty())
        throw std::runtime_error(U_EtiquetaZPL::tr("O Código ZPL do Layout Etiqueta (%1) usa %2, que o SQL do "
                                                   "layout não retorna. Por favor verifique.")
                                     .arg(numero, faltando.join(QStringLiteral(", ")))
                                     .toStdString());
    // A layout whose query finds nothing prints nothing: that is no label.
    if (dados.IsEmpty())
        throw std::runtime_error(U_EtiquetaZPL::tr("Etiqueta não impressa: o SQL do Layout Etiqueta (%1) não retornou "
                                                   "dados. Por favor verifique.")
                                     .arg(numero)
                                     .toStdString());
    for (int r = 0; r < dados.RecordCount(); ++r) {
        QVariantList valores;
        valores.reserve(colunas.size());
        for (int c = 0; c < colunas.size(); ++c)
            valores << dados.value(r, c);
        resultado.etiquetas << PreencheEtiquetaZPL(modelo, colunas, valores);
    }
    return resultado;
}

bool TParametrosEtiquetaList::ImprimirZPL(const QString &porta, const QString &sqlFixa, const QString &resolucao,
                                          double idLayout)
{
    const QString con = conexao.isEmpty() ? QString(Database::DefaultConnection) : conexao;
    const TEtiquetasZPL etiquetas = MontaEtiquetasZPL(sqlFixa, resolucao, idLayout);
    for (const QString &etiqueta : etiquetas.etiquetas) {
        EnviaTextoImpressora(etiqueta, porta);
        // A label that went out counts even when its use cannot be stamped.
        try {
            MarcaUsoLayout(con, idLayout);
        } catch (const std::exception &) {
        }
    }
    return true;
}

bool ValorParametroLayoutTexto(const TEtiquetaLayout &etiqueta, const QString &nome, TConsultasEtiqueta &consultas,
                               QVariant &valor)
{
    const DefinicaoParametro *d = definicao(nome);
    if (!d || d->uso != Uso::Todos)
        return false;
    const QString p = QLatin1String(d->nome);
    valor = valorDoRegistro(etiqueta, p, consultas);
    // Text layouts take the expiry as a date.
    if (p == QLatin1String("DATA_VALIDADE") && !valor.isNull())
        valor = valor.toDateTime().date();
    return true;
}

void DeclaraParametrosEtiqueta(const TEtiquetaLayout &etiqueta, const QStringList &parametrosSql,
                               TParametrosEtiquetaList &lista, TConsultasEtiqueta &consultas)
{
    const auto usado = [&](const QString &nome) { return parametrosSql.contains(nome, Qt::CaseInsensitive); };
    for (const DefinicaoParametro &d : Parametros) {
        const QString nome = QLatin1String(d.nome);
        if (!usado(nome) || (d.uso == Uso::SoInterna && !etiqueta.etiquetaInterna))
            continue;
        lista.Add(nome, d.tipo, valorDoRegistro(etiqueta, nome, consultas));
    }
    for (const auto &adicional : etiqueta.parametrosAdicionais)
        if (usado(adicional.first))
            lista.Add(adicional.first, TTipoDadosEtiqueta::Texto, adicional.second);
}
