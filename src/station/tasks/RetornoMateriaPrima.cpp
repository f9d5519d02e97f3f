#include "RetornoMateriaPrima.h"

#include "entry/Database.h"
#include "entry/Query.h"

#include <QCoreApplication>

namespace {

struct U_PesagemDesossaRetorno
{
    Q_DECLARE_TR_FUNCTIONS(TF_PesagemDesossaRetorno)
};

} // namespace

namespace RetornoMateriaPrima {

QString CompletaCodigoDigitado(const QString &codigo, int qtdDigitosLayout)
{
    if (codigo == QLatin1String("PA") || codigo.isEmpty() || codigo.size() >= 16 || qtdDigitosLayout == codigo.size())
        return codigo;
    const int qtdDig = 16 - int(codigo.size());
    const QChar primeiro = codigo.at(0);
    if (primeiro != QLatin1Char('R') && primeiro != QLatin1Char('A'))
        return QStringLiteral("R") + QString(qtdDig - 1, QLatin1Char('0')) + codigo;
    return QString(primeiro) + QString(qtdDig, QLatin1Char('0')) + codigo.mid(1);
}

QString MensagemPesoExcedido(double pesoDesossa, double soma)
{
    return U_PesagemDesossaRetorno::tr("Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! ")
        .arg(QString::number(pesoDesossa, 'f', 3), QString::number(soma, 'f', 3));
}

RetornoGravado GravaRetorno(qint64 idOrdemProducao, qint64 idLoteEntradaLido, double peso, int pecas, double tara,
                            const QString &nomeTerminal)
{
    Query q;
    q.SQL() << QStringLiteral("select r.id_entrada_desossa_retorno, r.id_lote_entrada, r.numero_caixa")
            << QStringLiteral("  from pkg_entrada_desossa_retorno.grava_retorno(")
            << QStringLiteral("         p_id_ordem_producao => :id_ordem_producao, p_id_lote_entrada_lido => :id_lote_entrada_lido,")
            << QStringLiteral("         p_peso => round(cast(:peso as numeric), 3), p_quantidade => :quantidade,")
            << QStringLiteral("         p_tara => round(cast(:tara as numeric), 3), p_nome_terminal => cast(:nome_terminal as varchar)) r");
    q.setParam(QStringLiteral("id_ordem_producao"), idOrdemProducao);
    q.setParam(QStringLiteral("id_lote_entrada_lido"), idLoteEntradaLido);
    q.setParam(QStringLiteral("peso"), peso);
    q.setParam(QStringLiteral("quantidade"), pecas);
    q.setParam(QStringLiteral("tara"), tara);
    q.setParam(QStringLiteral("nome_terminal"), nomeTerminal);
    Transaction transacao;
    q.Open();
    transacao.commit();
    RetornoGravado r;
    r.idEntradaDesossaRetorno = q.FieldByName(QStringLiteral("id_entrada_desossa_retorno")).toLongLong();
    r.idLoteEntrada = q.FieldByName(QStringLiteral("id_lote_entrada")).toLongLong();
    r.numeroCaixa = q.FieldByName(QStringLiteral("numero_caixa")).toString();
    return r;
}

void EstornaRetorno(int codigoEmpresa, qint64 idOrdemProducao, qint64 idEntradaDesossaRetorno, qint64 idLoteEntrada)
{
    Query q;
    q.SQL() << QStringLiteral("select pkg_entrada_desossa_retorno.estorna_retorno(p_codigo_empresa => :codigo_empresa,")
            << QStringLiteral("       p_id_ordem_producao => :id_ordem_producao,")
            << QStringLiteral("       p_id_entrada_desossa_retorno => :id_entrada_desossa_retorno,")
            << QStringLiteral("       p_id_lote_entrada => :id_lote_entrada)");
    q.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.setParam(QStringLiteral("id_ordem_producao"), idOrdemProducao);
    q.setParam(QStringLiteral("id_entrada_desossa_retorno"), idEntradaDesossaRetorno);
    q.setParam(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    q.Open();
}

} // namespace RetornoMateriaPrima
