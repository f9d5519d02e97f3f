#include "RegistrosPesagem.h"

#include "entry/Query.h"

#include <QCoreApplication>
#include <QSet>
#include <stdexcept>

const QString TRegistrosPesagem::MarcadorClausulaIN = QStringLiteral("/* ClausulaIN */");

const QStringList &TRegistrosPesagem::ValoresGravacao()
{
    static const QStringList nomes{
        QStringLiteral("PRODUTO_COMPOSTO"),
        QStringLiteral("ID_LOTE_ENTRADA_COMPOSTO"),
        QStringLiteral("especie_movimento_composicao"),
        QStringLiteral("peso_composicao"),
        QStringLiteral("tipo_movimento_composicao"),
        QStringLiteral("numero_caixa_composicao"),
        QStringLiteral("id_parametro_lote_composicao"),
        QStringLiteral("quantidade_composicao"),
        QStringLiteral("id_linha_producao_composicao"),
        QStringLiteral("codigo_almoxarifado_composicao"),
        QStringLiteral("INSERE_QUARTEIO"),
        QStringLiteral("id_quarteio"),
        QStringLiteral("codigo_almoxarifado"),
        QStringLiteral("id_endereco_almoxarifado_abate"),
        QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("sequencial_produto"),
        QStringLiteral("id_carcaca_pesagem"),
        QStringLiteral("PESO"),
        QStringLiteral("tara"),
        QStringLiteral("id_linha_producao"),
        QStringLiteral("forma_pesagem"),
        QStringLiteral("tipo_peca"),
        QStringLiteral("ID_REGISTRO_ABATE"),
        QStringLiteral("BANDA"),
        QStringLiteral("nome_terminal"),
        QStringLiteral("id_tabela_pcp_tendal"),
        QStringLiteral("ID_LOTE_ENTRADA"),
        QStringLiteral("numero_caixa"),
        QStringLiteral("tipo_movimento"),
        QStringLiteral("especie_movimento"),
        QStringLiteral("data_validade"),
        QStringLiteral("quantidade"),
        QStringLiteral("tipo_embalagem"),
        QStringLiteral("tara_total"),
        QStringLiteral("tara_embalagem"),
        QStringLiteral("tara_caixa"),
        QStringLiteral("codigo_sif"),
        QStringLiteral("ATUALIZA_TARA_GANCHEIRA"),
        QStringLiteral("TARA_GANCHEIRA"),
        QStringLiteral("NUMERO"),
        QStringLiteral("ID_PESAGEM_DESOSSA"),
        QStringLiteral("ID_ORDEM_PRODUCAO"),
        QStringLiteral("ID_QUALIDADE_CARCACA"),
        QStringLiteral("ID_TIPIFICACAO_GADO"),
        QStringLiteral("ID_ESPECIE_GADO"),
        QStringLiteral("USUARIO"),
        QStringLiteral("ID_PARAMETRO_LOTE"),
        QStringLiteral("DATA_MOVIMENTO"),
        QStringLiteral("ID_LOCAL_PRODUCAO"),
        QStringLiteral("FORMA_ENTRADA"),
        QStringLiteral("ETIQUETA_RASTREABILIDADE"),
        QStringLiteral("TARA_CARRETILHA"),
        QStringLiteral("TARA_GANCHEIRA_PRODUTO"),
        QStringLiteral("TARA_CARRETILHA_PRODUTO"),
        QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"),
        QStringLiteral("PESO_RECIPIENTE"),
        QStringLiteral("QTDE_VARA"),
        QStringLiteral("TARA_TOTAL_VARA"),
        QStringLiteral("TARA_BALANCIM"),
    };
    return nomes;
}

namespace {

QStringList sqlGravacao()
{
    // Each value goes to the parameter of the same name of the recording
    // function (named notation, so the order does not matter).
    QStringList s;
    s << QStringLiteral("SELECT /*PRG #5107*/ ZORVA_PEC.GRAVA_PESAGEM_DESOSSA(");
    const QStringList &nomes = TRegistrosPesagem::ValoresGravacao();
    for (int i = 0; i < nomes.size(); ++i)
        s << QStringLiteral("    P_%1 => :%1%2").arg(nomes.at(i).toUpper(), i + 1 < nomes.size() ? QStringLiteral(",") : QString());
    s << QStringLiteral(") NUMERO_GRAVADO");
    return s;
}

bool ehChave(const QString &nome)
{
    return nome.compare(QLatin1String("PRODUTO_COMPOSTO"), Qt::CaseInsensitive) == 0
           || nome.compare(QLatin1String("INSERE_QUARTEIO"), Qt::CaseInsensitive) == 0
           || nome.compare(QLatin1String("ATUALIZA_TARA_GANCHEIRA"), Qt::CaseInsensitive) == 0;
}

} // namespace

TRegistrosPesagem::TRegistrosPesagem(QObject *parent) : QObject(parent)
{
    Q_PrincipalGrava = new Query(this);
    Q_PrincipalGrava->setObjectName(QStringLiteral("Q_PrincipalGrava"));
    Q_PrincipalGrava->setSQL(sqlGravacao());

    Q_PesagemCapote = new Query(this);
    Q_PesagemCapote->setObjectName(QStringLiteral("Q_PesagemCapote"));
    Q_PesagemCapote->setSQL(QStringLiteral("SELECT PKG_PESAGEM_DESOSSA.INSERIR_REGISTRO_CAPOTE(:p_id_pesagem_desossa)"));

    Q_InsereLoteEntradaBackup = new Query(this);
    Q_InsereLoteEntradaBackup->setObjectName(QStringLiteral("Q_InsereLoteEntradaBackup"));
    Q_InsereLoteEntradaBackup->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ ZORVA_PCP.REAGRUPA_LOTE_ENTRADA(:ID_NOVO, :NOVO_PESO,")
        << QStringLiteral("       ARRAY[") + MarcadorClausulaIN + QStringLiteral("]::INTEGER[])");

    Q_InsereItemRecepcaoBackup = new Query(this);
    Q_InsereItemRecepcaoBackup->setObjectName(QStringLiteral("Q_InsereItemRecepcaoBackup"));
    Q_InsereItemRecepcaoBackup->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ ZORVA_VEN.REAGRUPA_ITEM_RECEPCAO(:ID_NOVO, :NOVO_PESO,")
        << QStringLiteral("       ARRAY[") + MarcadorClausulaIN + QStringLiteral("]::INTEGER[])");

    Q_InsereLoteEntrada = new Query(this);
    Q_InsereLoteEntrada->setObjectName(QStringLiteral("Q_InsereLoteEntrada"));

    Q_NovaLoteEntrada = new Query(this);
    Q_NovaLoteEntrada->setObjectName(QStringLiteral("Q_NovaLoteEntrada"));
    Q_NovaLoteEntrada->SQL()
        << QStringLiteral("Select numero_caixa, id_lote_entrada from zorva_pcp.lote_entrada")
        << QStringLiteral(" where id_lote_entrada = :id_novo AND :tipo = 'OP'")
        << QStringLiteral("union")
        << QStringLiteral("Select numero_caixa, id_lote_entrada from zorva_pcp.lote_entrada")
        << QStringLiteral(" where id_item_recepcao_produto = :id_novo AND :tipo = 'RP'");

    Q_GravaLog = new Query(this);
    Q_GravaLog->setObjectName(QStringLiteral("Q_GravaLog"));
    Q_GravaLog->SQL()
        << QStringLiteral("SELECT /*PRG #5107*/ PKG_PESAGEM_DESOSSA.GRAVA_LOG(COALESCE(:ID_PESAGEM_DESOSSA, 0), :ID_ORDEM_PRODUCAO,")
        << QStringLiteral("       :DATA, :USERNAME, :DESCRICAO, 1)");

    Q_AtualizaOrdemProducao = new Query(this);
    Q_AtualizaOrdemProducao->setObjectName(QStringLiteral("Q_AtualizaOrdemProducao"));
    Q_AtualizaOrdemProducao->SQL() << QStringLiteral("UPDATE /*PRG #5107*/ ZORVA_PCP.ORDEM_PRODUCAO")
                                   << QStringLiteral("   SET SITUACAO = :SITUACAO")
                                   << QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

int TRegistrosPesagem::GravaPesagem(const QVariantHash &valores)
{
    static const QSet<QString> conhecidos = [] {
        QSet<QString> s;
        for (const QString &n : ValoresGravacao())
            s.insert(n.toLower());
        return s;
    }();
    Q_PrincipalGrava->Close();
    Q_PrincipalGrava->clearParams();
    for (const QString &nome : ValoresGravacao())
        Q_PrincipalGrava->setParam(nome, ehChave(nome) ? QVariant(0) : QVariant());
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        if (!conhecidos.contains(it.key().toLower()))
            throw std::invalid_argument(
                QStringLiteral("Q_PrincipalGrava: valor desconhecido %1").arg(it.key()).toStdString());
        if (ehChave(it.key()) && it.value().isNull())
            continue;
        Q_PrincipalGrava->setParam(it.key(), it.value());
    }
    Q_PrincipalGrava->Open();
    const int numero = Q_PrincipalGrava->FieldByName(QStringLiteral("NUMERO_GRAVADO")).toInt();
    Q_PrincipalGrava->Close();
    return numero;
}

void TRegistrosPesagem::GravaCapote(double idPesagemDesossa)
{
    Q_PesagemCapote->Close();
    Q_PesagemCapote->setParam(QStringLiteral("p_id_pesagem_desossa"), idPesagemDesossa);
    Q_PesagemCapote->ExecSQL();
}

QString TRegistrosPesagem::ClausulaIN(const QList<double> &idsLoteEntrada)
{
    QStringList partes;
    for (double id : idsLoteEntrada)
        partes << QString::number(qint64(id));
    return partes.join(QLatin1Char(','));
}

void TRegistrosPesagem::Reagrupa(const QString &tipo, double idNovo, double novoPeso,
                                 const QList<double> &idsLoteEntrada)
{
    const Query *modelo = tipo == QLatin1String("RP") ? Q_InsereItemRecepcaoBackup : Q_InsereLoteEntradaBackup;
    Q_InsereLoteEntrada->Close();
    Q_InsereLoteEntrada->clearParams();
    Q_InsereLoteEntrada->setSQL(modelo->SQL());
    const QString lista = ClausulaIN(idsLoteEntrada);
    for (QString &linha : Q_InsereLoteEntrada->SQL())
        linha.replace(MarcadorClausulaIN, lista);
    Q_InsereLoteEntrada->setParam(QStringLiteral("ID_NOVO"), idNovo);
    Q_InsereLoteEntrada->setParam(QStringLiteral("NOVO_PESO"), novoPeso);
    Q_InsereLoteEntrada->ExecSQL();
}

bool TRegistrosPesagem::LocalizaNovaCaixa(const QString &tipo, double idNovo, QString &numeroCaixa,
                                          double &idLoteEntrada)
{
    Q_NovaLoteEntrada->Close();
    Q_NovaLoteEntrada->setParam(QStringLiteral("id_novo"), idNovo);
    Q_NovaLoteEntrada->setParam(QStringLiteral("tipo"), tipo.isEmpty() ? QStringLiteral("OP") : tipo);
    Q_NovaLoteEntrada->Open();
    if (Q_NovaLoteEntrada->IsEmpty())
        return false;
    numeroCaixa = Q_NovaLoteEntrada->FieldByName(QStringLiteral("numero_caixa")).toString();
    idLoteEntrada = Q_NovaLoteEntrada->FieldByName(QStringLiteral("id_lote_entrada")).toDouble();
    return true;
}

void TRegistrosPesagem::GravaLog(const QVariant &idPesagemDesossa, const QDateTime &data, const QString &usuario,
                                 const QString &descricao, const QVariant &idOrdemProducao)
{
    Q_GravaLog->setParam(QStringLiteral("ID_PESAGEM_DESOSSA"), idPesagemDesossa);
    Q_GravaLog->setParam(QStringLiteral("DATA"), data);
    Q_GravaLog->setParam(QStringLiteral("USERNAME"), usuario);
    Q_GravaLog->setParam(QStringLiteral("DESCRICAO"), descricao);
    Q_GravaLog->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    Q_GravaLog->ExecSQL();
}

void TRegistrosPesagem::AtualizaSituacaoOrdem(double idOrdemProducao, const QString &situacao)
{
    Q_AtualizaOrdemProducao->setParam(QStringLiteral("SITUACAO"), situacao);
    Q_AtualizaOrdemProducao->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    Q_AtualizaOrdemProducao->ExecSQL();
}
