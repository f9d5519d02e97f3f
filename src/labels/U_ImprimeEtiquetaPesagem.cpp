#include "U_ImprimeEtiquetaPesagem.h"

#include "PortaImpressora.h"
#include "U_Impressora.h"
#include "U_LayoutEtiqueta.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "entry/U_ZORVA.h"
#include "ui/framework/CaptionPanel.h"
#include "ui/framework/U_Mensagem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QHash>

namespace {

// Context of this unit's texts.
struct U_ImprimeEtiquetaPesagem
{
    Q_DECLARE_TR_FUNCTIONS(U_ImprimeEtiquetaPesagem)
};

void recusa(TTelaImpressaoEtiqueta &tela, const QString &texto)
{
    qCWarning(lcLabels).noquote() << "label refused:" << texto;
    if (tela.mensagem)
        tela.mensagem(texto, 15);
    else
        MostraMensagemPainel(texto, 15);
    tela.v_erro = true;
    if (tela.leitorTeclado)
        tela.erroUSB = true;
}

QVariant comoData(const QVariant &v)
{
    if (v.isNull())
        return QVariant();
    if (v.metaType().id() == QMetaType::QDateTime)
        return QVariant(v.toDateTime().date());
    return QVariant(v.toDate());
}

void vincula(Query &q, const QVariantHash &parametros)
{
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.setParam(it.key(), it.value());
}

// Steps shared by both labels once the layout is known to be set and active.
void imprimeLayout(TTelaImpressaoEtiqueta &tela, const QVariant &layout, const QVariantHash &parametros)
{
    auto saida = std::make_shared<TSaidaImpressora>();
    bool abre = true;
    if (tela.prontas) {
        for (const EtiquetaPronta &pronta : std::as_const(*tela.prontas))
            if (pronta.porta == tela.porta && pronta.saida)
                abre = false;
    }
    try {
        if (abre)
            saida->Abre(tela.porta, TSaidaImpressora::Codificacao::Local);
    } catch (const FalhaSaidaImpressora &falha) {
        throw std::runtime_error(MensagemFalhaSaida(falha, tela.porta).toStdString());
    }

    // A statement left over from a failed print must not leak into this one.
    tela.TempSQL.clear();
    try {
        const QString sqlDados = BuscaValor(QStringLiteral("ZORVA_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                                            QStringLiteral("ID_LAYOUT_EXP"), QString(), layout)
                                     .toString();
        tela.Q_SQL.Close();
        const QList<ColunaDadosLayout> colunas = DescreveColunasLayout(tela.Q_SQL.DatabaseName(), sqlDados);
        tela.Q_Campos.Close();
        tela.Q_Campos.setSQL(SqlCamposLayout(VarianteLayout::Tela));
        tela.Q_Campos.setParam(QStringLiteral("id_layout_exp"), layout);
        tela.Q_Campos.Open();
        for (tela.Q_Campos.First(); !tela.Q_Campos.Eof(); tela.Q_Campos.Next()) {
            MontaCampoLayout(tela, colunas);
            ++tela.campo;
        }
        tela.Q_SQL.setSQL(MontaComandoLayout(tela.TempSQL, sqlDados));
        tela.Q_SQL.clearParams();
        vincula(tela.Q_SQL, parametros);
        tela.Q_SQL.Open();
        const QStringList linhas = LinhasLayout(tela.Q_SQL);
        tela.TempSQL.clear();
        if (tela.prontas) {
            tela.prontas->push_back({abre ? saida : nullptr, tela.porta, layout.toString(), linhas});
            return;
        }
        std::vector<EtiquetaPronta> agora{{saida, tela.porta, layout.toString(), linhas}};
        EnviaEtiquetasProntas(tela, agora);
    } catch (const FalhaSaidaImpressora &falha) {
        tela.TempSQL.clear();
        qCWarning(lcLabels).noquote() << QStringLiteral("label of layout %1 not printed to %2: %3")
                                             .arg(layout.toString(), tela.porta, MensagemFalhaSaida(falha, tela.porta));
        throw std::runtime_error(MensagemFalhaSaida(falha, tela.porta).toStdString());
    } catch (const std::exception &e) {
        tela.TempSQL.clear();
        qCWarning(lcLabels).noquote() << QStringLiteral("label of layout %1 not printed to %2: %3")
                                             .arg(layout.toString(), tela.porta, QString::fromUtf8(e.what()));
        throw std::runtime_error(e.what());
    }
}

} // namespace

void MontaCampoLayout(TTelaImpressaoEtiqueta &tela, const QList<ColunaDadosLayout> &colunas)
{
    AcrescentaItemLayout(tela.TempSQL, ItemCampoLayout(CampoLayout::DaConsulta(tela.Q_Campos), colunas, VarianteLayout::Tela));
}

void ImprimeEtiquetaDestinoAbate(TTelaImpressaoEtiqueta &tela, const TEtiquetaDestinoAbate &dados)
{
    if (dados.LAYOUT.isNull()) {
        recusa(tela,
               U_ImprimeEtiquetaPesagem::tr(
                   "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
        return;
    }
    if (LayoutInativo(dados.ativo)) {
        recusa(tela,
               U_ImprimeEtiquetaPesagem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                   .arg(VariantParaTexto(dados.LAYOUT)));
        return;
    }
    imprimeLayout(
        tela, dados.LAYOUT,
        {{QStringLiteral("LOTE"), dados.LOTE_ETIQUETA.isNull() ? QVariant() : QVariant(dados.LOTE_ETIQUETA.toString())},
         {QStringLiteral("DATA_PRODUCAO"), dados.dataProducao.isValid() ? QVariant(dados.dataProducao) : QVariant()},
         {QStringLiteral("DATA_ABATE"), comoData(dados.DATA_ABATE)},
         {QStringLiteral("DIA"), dados.DIA.isNull() ? QVariant() : QVariant(dados.DIA.toString())}});
}

void ImprimeEtiquetaLinhaProducao(TTelaImpressaoEtiqueta &tela, const TEtiquetaLinhaProducao &dados)
{
    if (dados.ID_LAYOUT_ETQ_ENTRADA_DESOSSA.isNull()) {
        recusa(tela,
               U_ImprimeEtiquetaPesagem::tr(
                   "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"));
        return;
    }
    if (LayoutInativo(dados.ETIQUETA_ATIVA)) {
        recusa(tela,
               U_ImprimeEtiquetaPesagem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                   .arg(dados.DESCRICAO_ETIQUETA.toString()));
        return;
    }
    imprimeLayout(tela, dados.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,
                  {{QStringLiteral("ID_ORDEM_PRODUCAO"),
                    dados.ID_ORDEM_PRODUCAO.isNull() ? QVariant() : QVariant(dados.ID_ORDEM_PRODUCAO.toDouble())}});
}

void EnviaEtiquetasProntas(TTelaImpressaoEtiqueta &tela, std::vector<EtiquetaPronta> &prontas)
{
    std::vector<EtiquetaPronta> fila;
    fila.swap(prontas);
    for (EtiquetaPronta &pronta : fila) {
        TrabalhoImpressao trabalho{pronta.porta, QStringLiteral("layout ") + pronta.layout, pronta.linhas,
                                   std::move(pronta.saida)};
        if (tela.impressora) {
            tela.impressora->envia(std::move(trabalho));
            continue;
        }
        const QString motivo = EscreveTrabalhoImpressao(trabalho);
        if (!motivo.isEmpty())
            recusa(tela, motivo);
    }
}
