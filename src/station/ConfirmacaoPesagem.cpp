#include "ConfirmacaoPesagem.h"

#include "entry/FormatoNumero.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QCoreApplication>
#include <QStringList>
#include <cfenv>
#include <cmath>

namespace ConfirmacaoPesagem {

double ArredondaGrama(double peso)
{
    // Milligrams first, so that a value such as 3.3325 (stored as
    // 3.33249999...) is seen as the exact half it was meant to be.
    const double miligramas = std::round(peso * 1e6) / 1e3;
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double gramas = std::nearbyint(miligramas);
    std::fesetround(modo);
    return gramas / 1e3;
}

QList<double> PesosDasPecas(double pesoTotal, int qtd)
{
    if (qtd < 1)
        qtd = 1;
    const double unitario = ArredondaGrama(pesoTotal / qtd);
    QList<double> pesos;
    double somado = 0;
    for (int i = 1; i < qtd; ++i) {
        pesos << unitario;
        somado += unitario;
    }
    pesos << ArredondaGrama(pesoTotal - somado);
    return pesos;
}

LimitesPeso CalculaLimites(double pesoMedio, double limiteMinimo, double limiteMaximo)
{
    return {limiteMinimo * pesoMedio / 100, pesoMedio + limiteMaximo * pesoMedio / 100};
}

QDateTime DataMovimento(const QDateTime &servidor, bool rendimento, const QString &horaInicioDia,
                        const QString &horaTransacao)
{
    // Both times are "HH:MM", so their text order is their time order.
    if (rendimento && !horaInicioDia.trimmed().isEmpty() && horaTransacao.trimmed() < horaInicioDia.trimmed())
        return servidor.addDays(-1);
    return servidor;
}

QString MensagemLog(double idPesagem, double numero, double pesoUnitario, bool pesoInvalido)
{
    const QString texto = (pesoInvalido ? QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: ") : QStringLiteral(" ID_PESAGEM: "))
                          + FormatoNumero::FloatToStr(idPesagem) + QStringLiteral(" NÚMERO: ")
                          + FormatoNumero::FloatToStr(numero) + QStringLiteral(" PESO: ")
                          + FormatoNumero::FloatToStr(pesoUnitario) + QLatin1Char(' ');
    return texto.left(250);
}

RecusaRecepcao VerificaRecepcaoProduto(const QVariant &codigoProduto, const QVariant &idOrdemProducao,
                                       const QVariant &idTabelaPcp)
{
    Query recepcoes;
    recepcoes.SQL() << QStringLiteral(" SELECT /*PRG #5107*/ lmp.id_recepcao_produto, lmp.sif ")
                    << QStringLiteral("   FROM ZORVA_PCP.ORDEM_PRODUCAO lmp")
                    << QStringLiteral("   JOIN ZORVA_PCP.TABELA_PCP op ON op.id_tabela_pcp = lmp.id_tabela_pcp")
                    << QStringLiteral("  WHERE lmp.id_ordem_producao = :id_ordem_producao")
                    << QStringLiteral("    AND op.id_tabela_pcp = :id_tabela_pcp")
                    << QStringLiteral("    AND lmp.id_recepcao_produto IS NOT NULL");
    recepcoes.setParam(QStringLiteral("id_ordem_producao"), idOrdemProducao);
    recepcoes.setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    recepcoes.Open();
    if (recepcoes.IsEmpty())
        return {};

    LimpaClausulaIn(3);
    QStringList lista;
    for (int r = 0; r < recepcoes.RecordCount(); ++r) {
        const QVariant id = recepcoes.value(r, QStringLiteral("id_recepcao_produto"));
        InsereClausulaIn(3, id.toDouble());
        lista << FormatoNumero::FloatToStr(id.toDouble());
    }

    Query recebido;
    recebido.SQL() << QStringLiteral(" SELECT /*PRG #5107*/ 1 existe ")
                   << QStringLiteral("   FROM ZORVA_VEN.ITEM_RECEPCAO_MATERIAL i")
                   << QStringLiteral("   JOIN ZORVA_VEN.PRODUTO p ON p.codigo_material = i.codigo_material")
                   << QStringLiteral("   JOIN ZORVA.CLAUSULA_IN c ON c.numero = i.id_recepcao_produto AND c.chave = 3")
                   << QStringLiteral("  WHERE p.codigo_produto = :codigo_produto")
                   << QStringLiteral(" UNION ")
                   << QStringLiteral(" SELECT 1")
                   << QStringLiteral("   FROM ZORVA_VEN.ITEM_RECEPCAO_PRODUTO irp")
                   << QStringLiteral("   JOIN ZORVA_VEN.PRODUTO p ON p.sequencial_produto = irp.sequencial_produto")
                   << QStringLiteral("   JOIN ZORVA.CLAUSULA_IN c ON c.numero = irp.id_recepcao_produto AND c.chave = 3")
                   << QStringLiteral("  WHERE p.codigo_produto = :codigo_produto");
    recebido.setParam(QStringLiteral("codigo_produto"), codigoProduto);
    recebido.Open();
    if (!recebido.IsEmpty())
        return {};
    RecusaRecepcao recusa;
    recusa.recusado = true;
    recusa.titulo = QCoreApplication::translate("ConfirmacaoPesagem", "Produto não permitido!");
    recusa.texto = QCoreApplication::translate("ConfirmacaoPesagem",
                                               "O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à "
                                               "recepção [%3] e este produto não foi recepcionado!")
                       .arg(VariantParaTexto(idOrdemProducao), VariantParaTexto(idTabelaPcp),
                            lista.join(QStringLiteral(", ")));
    return recusa;
}

bool ProdutoDaFamilia(const QVariant &codigoProduto, const QVariant &idFamilia)
{
    Query q;
    q.SQL() << QStringLiteral("SELECT /*PRG #5107*/ 1 EXISTE")
            << QStringLiteral("  FROM ZORVA_VEN.PRODUTO P")
            << QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO")
            << QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORVA_PCP.FAMILIA_MATERIA_PRIMA F")
            << QStringLiteral("                WHERE F.ID_FAMILIA = :ID_FAMILIA AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigoProduto);
    q.setParam(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.Open();
    return !q.IsEmpty();
}

} // namespace ConfirmacaoPesagem
