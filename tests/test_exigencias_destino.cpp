// The destination-market requirements of a carcass piece against the real
// plant database: the rules by themselves (ExigenciasDestino) as a table of
// cases, the carcass a label stands for, the provenance a line accepts, and
// the weighing screen's entry points showing their refusals.
//
// The fixture: order 9601 (a table of a past day) supplies two sales orders,
// one to the destination CN (9701 -> 901) and one to UE2 (9702 -> 902).
// Carcass 98001 (lot 9801, slaughtered 10/03/2026, sequence 12, provenance
// HUE on band A and LG on band B, Chile classes V (A) and U (B)) hung in
// chamber 3 from 10/03 18:00 to 12/03 06:00 (36 hours) with PH 5.80;
// carcass 98002 (09/03/2026, sequence 13) has no PH reading; carcass 98003
// came already traced with its reception (PH 5.70, 30 hours matured).

#include "razao_estoque.h"
#include "test_pesagem_comum.h"

#include "entry/FormatoNumero.h"
#include "station/ControlesPesagem.h"
#include "station/ExigenciasDestino.h"
#include "ui/framework/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <functional>

using namespace PesagemTeste;

namespace {

using Entrada = ExigenciasDestino::Entrada;

const int ordem = 9601;

// The carcass a label stands for, by its slaughter record and carcass weighing.
void carcaca(Entrada &e, double registro)
{
    e.idRegistroAbate = registro;
    e.idCarcacaPesagem = registro == 98001 ? 77001 : registro == 98002 ? 77002 : 0;
}

// A traceability label of carcass 98001, band A, read for order 9601 whose
// lot was slaughtered the same day as the carcass.
Entrada etiqueta(double registro = 98001, const QString &banda = QStringLiteral("1"))
{
    Entrada e;
    e.idOrdemProducao = ordem;
    e.operacaoLote = QStringLiteral("N");
    e.dataAbateLote = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    carcaca(e, registro);
    e.banda = banda;
    e.minimoMesesCronologia = 6;
    e.maximoMesesCronologia = 24;
    return e;
}

// The destinations' requirements in a form a case reads at a glance.
void requer(int destino, const QString &colunas)
{
    exec(QStringLiteral("update zorva_pec.destino_abate set %1 where id_destino_abate = %2").arg(colunas).arg(destino));
}

// Both destinations require PH: CN 5.40-6.00 (matured 5.50-5.90), UE2
// 5.60-6.20 (matured 5.60-5.85), so the order takes 5.60-6.00 (5.60-5.85).
void phNosDois()
{
    requer(901, "ph = 1");
    requer(902, "ph = 1");
}

void ph(const QString &valor, int maturada)
{
    exec(QStringLiteral("update zorva_pec.item_historico_abertura_camara set valor_ph = %1 where id_registro_abate = 98001")
             .arg(valor));
    exec("update zorva_pec.historico_abertura_camara set maturacao = ? where id_historico_abertura_camara = 9101",
         {maturada});
}

// The plant is qualified for the European market, and both destinations
// accept the carcass's provenances.
void procedenciasAceitas()
{
    exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia) "
         "values (901, 911), (902, 911), (901, 912), (902, 912)");
}

// Order 7001 of the demo station also supplies the sales order to CN.
void paraOrdemDaEstacao()
{
    exec("insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, "
         "id_ordem_venda) values (95014, 5001, 1, 10, 9701)");
}

void comUE(Entrada &e)
{
    e.habilitadoUE = true;
}

// The classification of the carcass's PH reading ("EX" exportable ...).
void resultadoPh(const char *resultado)
{
    exec("update zorva_pec.item_historico_abertura_camara set resultado_classificacao = ? where id_registro_abate = 98001",
         {QString::fromLatin1(resultado)});
}

struct Caso
{
    const char *nome;
    std::function<void()> prepara;
    std::function<void(Entrada &)> ajusta;
    QString mensagem; // empty: the piece may be used
    int tamanho = 0;
    bool painel = false;
    bool paraGancheira = false;
};

const QString semMensagem;

QList<Caso> casos()
{
    const auto nada = [] {};
    const auto igual = [](Entrada &) {};
    const QString x1 = QStringLiteral("A etiqueta lida não foi gerada pela pesagem de Quarteio!\n"
                                      "Não é possível obter dados necessários para validação de exigências do destino "
                                      "informado nos Itens da Ordem de Venda desta O.P. !\n"
                                      "Esta etiqueta não pode ser lida nesta O.P.!");
    const QString x3 = QStringLiteral("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                                      "Ordem de Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as "
                                      "procedências permitidas!!!");
    const auto semCarcaca = [](Entrada &e) {
        e.idRegistroAbate = 0;
        e.idCarcacaPesagem = 0;
    };
    const auto caixaDaTabela = [](Entrada &e) {
        e.idRegistroAbate = 0;
        e.idCarcacaPesagem = 0;
        e.temCaixa = true;
        e.idLoteEntrada = 98102;
        e.idItemTabelaPcp = 501;
        e.numeroCaixa = QStringLiteral("99000002");
    };
    return {
        // ---- what is never checked ----
        {"no requirement, unknown carcass", nada, semCarcaca, semMensagem},
        {"reprocessing lot", phNosDois, [=](Entrada &e) { semCarcaca(e); e.operacaoLote = "R"; }, semMensagem},
        {"product moved without labels", phNosDois, [=](Entrada &e) { semCarcaca(e); e.formaMovimentacao = "S"; }, semMensagem},
        {"box of an order table, no carcass piece", phNosDois, caixaDaTabela, semMensagem},
        {"box of a reception, no carcass piece", phNosDois,
         [=](Entrada &e) { caixaDaTabela(e); e.idItemTabelaPcp = QVariant(); e.idItemRecepcaoProduto = 1; }, semMensagem},
        {"box numbered as a piece is a carcass piece", phNosDois,
         [=](Entrada &e) { caixaDaTabela(e); e.numeroCaixa = "R000000099999A1"; }, x1, 16, true},
        {"box with a quartering is a carcass piece", phNosDois,
         [=](Entrada &e) { caixaDaTabela(e); e.idQuarteio = 1; }, x1, 16, true},

        // ---- the carcass must be known when anything is required ----
        {"unknown carcass, PH required", phNosDois, semCarcaca, x1, 16, true},
        {"unknown carcass, slaughter date required", [] { requer(902, "data_abate = 1"); }, semCarcaca, x1, 16, true},
        {"unknown carcass, maturation required", [] { requer(901, "tempo_maturacao = 1, quantidade_tempo = 1"); },
         semCarcaca, x1, 16, true},
        {"unknown carcass, chronology required", [] { requer(901, "exigencia_cronologia = 1"); }, semCarcaca, x1, 16, true},

        // ---- disqualified slaughter lot ----
        {"lot disqualified for CN",
         [] { exec("insert into zorva_pec.lote_abate_desclassificado values (9801, 901)"); }, igual,
         "Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino CN!", 18},
        {"lot disqualified for a market the order does not supply",
         [] { exec("insert into zorva_pec.lote_abate_desclassificado values (9801, 903)"); }, igual, semMensagem},

        // ---- provenance and Chile classification ----
        {"no provenance row, plant not qualified for UE", nada, igual, semMensagem},
        {"no provenance row, plant qualified for UE", nada, [](Entrada &e) { e.habilitadoUE = true; }, x3, 18, false, true},
        {"provenance refused, plant qualified for UE",
         [] { exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                   "values (902, 911, 0)"); },
         [](Entrada &e) { e.habilitadoUE = true; },
         "O Mercado Destino \"UE2\" - UNIÃO EUROPEIA TESTE da O.V. não permite carcaças habilitada para \"HUE\" - "
         "HABILITADA UE", 18},
        {"provenance refused, plant not qualified for UE",
         [] { exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                   "values (902, 911, 0)"); },
         igual, semMensagem},
        {"provenance of band B is the record's second one",
         [] { exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                   "values (902, 911, 0)"); },
         [](Entrada &e) { e.habilitadoUE = true; e.banda = "B"; }, x3, 18, false, true},
        {"Chile class not in the list",
         [] { exec("insert into zorva_pec.destino_abate_procedencia values (901, 911, 1, 1, 'U;X')"); }, igual,
         "O Mercado Destino \"CHINA\" da O.V. não permite a Classificação Chile \"V\"", 18},
        {"Chile class in a list with blanks", [] { exec("insert into zorva_pec.destino_abate_procedencia values (901, 911, 1, 1, ' U ; V ')"); },
         igual, semMensagem},
        {"Chile class of band B",
         [] { exec("insert into zorva_pec.destino_abate_procedencia values (901, 912, 1, 1, 'V')"); },
         [](Entrada &e) { e.banda = "2"; }, "O Mercado Destino \"CHINA\" da O.V. não permite a Classificação Chile \"U\"", 18},
        {"Chile class required with no list",
         [] { exec("insert into zorva_pec.destino_abate_procedencia values (901, 911, 1, 1, null)"); }, igual,
         "O Mercado Destino \"CHINA\" da O.V. não permite a Classificação Chile \"V\"", 18},
        {"domestic provenance row counts only for items without a sales order",
         [] {
             exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                  "values (1, 911, 0)");
         },
         [](Entrada &e) { e.habilitadoUE = true; }, x3, 18, false, true},
        {"domestic provenance row for an order that also produces for stock",
         [] {
             exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir) "
                  "values (1, 911, 0)");
             exec("insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) "
                  "values (95013, 9501, 1)");
         },
         [](Entrada &e) { e.habilitadoUE = true; },
         "O Mercado Destino \"MI\" - MERCADO INTERNO da O.V. não permite carcaças habilitada para \"HUE\" - "
         "HABILITADA UE", 18},

        // ---- slaughter date ----
        {"lot without slaughter date", [] { requer(902, "data_abate = 1"); },
         [](Entrada &e) { e.dataAbateLote = QVariant(); },
         "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba \"Lote "
         "Matéria-Prima\".", 20},
        {"lot slaughtered another day", [] { requer(902, "data_abate = 1"); },
         [](Entrada &e) { e.dataAbateLote = QDateTime(QDate(2026, 3, 11), QTime(0, 0)); },
         "A data de abate da ordem de produção (11/03/2026) não é a mesma do abate da carcaça (10/03/2026). \n"
         "E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!", 20},
        {"lot slaughtered the same day", [] { requer(902, "data_abate = 1"); }, igual, semMensagem},
        {"lot without slaughter date, not required", nada, [](Entrada &e) { e.dataAbateLote = QVariant(); }, semMensagem},

        // ---- PH ----
        {"no PH reading", phNosDois, [](Entrada &e) { carcaca(e, 98002); },
         "PH não informado para esta Carcaça!\nData Abate: 09/03/2026\nSequência: 13", 22},
        {"PH at the larger minimum", [] { phNosDois(); procedenciasAceitas(); ph("5.60", 0); }, comUE, semMensagem},
        {"PH at the smaller maximum", [] { phNosDois(); procedenciasAceitas(); ph("6.00", 0); }, comUE, semMensagem},
        {"PH below the larger minimum", [] { phNosDois(); procedenciasAceitas(); ph("5.55", 0); }, comUE,
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 5.55\nPH Mercado Destino = 5.6 a 6", 22},
        {"PH above the smaller maximum", [] { phNosDois(); procedenciasAceitas(); ph("6.10", 0); }, comUE,
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 6.1\nPH Mercado Destino = 5.6 a 6", 22},
        {"a destination without PH does not narrow the range", [] { requer(901, "ph = 1"); procedenciasAceitas(); ph("5.45", 0); },
         comUE, semMensagem},
        {"matured chamber: matured range", [] { phNosDois(); procedenciasAceitas(); ph("5.90", 1); }, comUE,
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 5.9\nPH Mercado Destino = 5.6 a 5.85", 22},
        {"matured chamber: inside the matured range", [] { phNosDois(); procedenciasAceitas(); ph("5.85", 1); },
         comUE, semMensagem},
        {"every reading must be in range",
         [] {
             phNosDois();
             procedenciasAceitas();
             ph("5.80", 0);
             exec("insert into zorva_pec.historico_abertura_camara values (9102, 91, '2026-03-09 10:00', '2026-03-09 20:00', 0)");
             exec("insert into zorva_pec.item_historico_abertura_camara values (91021, 9102, 98001, 'EX', 6.30)");
         },
         [](Entrada &e) { e.habilitadoUE = true; },
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 6.3\nPH Mercado Destino = 5.6 a 6", 22},
        {"carcass received traced: the reception's PH", phNosDois,
         [](Entrada &e) { carcaca(e, 98003); e.habilitadoUE = true; }, semMensagem},
        {"carcass received traced: PH out of range",
         [] {
             phNosDois();
             exec("update zorva_pcp.recepcao_item_rastreado set valor_ph = 5.5 where id_recepcao_item_rastreado = 9911");
         },
         [](Entrada &e) { carcaca(e, 98003); e.habilitadoUE = true; },
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 5.5\nPH Mercado Destino = 5.6 a 5.85", 22},
        {"model B: not exportable", [] { phNosDois(); requer(902, "modelo_rastreabilidade = 'B'"); resultadoPh("NR"); },
         igual,
         "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \n"
         "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!", 20, true},
        {"model S: exportable", [] { phNosDois(); requer(902, "modelo_rastreabilidade = 'S'"); }, igual, semMensagem},
        {"model N: not exportable", [] { phNosDois(); requer(901, "modelo_rastreabilidade = 'N'"); resultadoPh("NE"); },
         igual,
         "Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação de PH. \n"
         "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!", 20, true},
        {"model N: not classified", [] { phNosDois(); requer(901, "modelo_rastreabilidade = 'N'"); resultadoPh("NR"); },
         igual, semMensagem},
        {"no model, PH out of range, plant not qualified for UE", [] { phNosDois(); ph("7.00", 0); }, igual, semMensagem},

        // ---- maturation ----
        {"chamber not matured", [] { requer(902, "tempo_maturacao = 1, quantidade_tempo = 24"); ph("5.80", 0); }, igual,
         "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!", 22},
        {"matured long enough", [] { requer(902, "tempo_maturacao = 1, quantidade_tempo = 36"); ph("5.80", 1); }, igual,
         semMensagem},
        {"matured too short", [] { requer(902, "tempo_maturacao = 1, quantidade_tempo = 37"); ph("5.80", 1); }, igual,
         "A quantidade de tempo de maturação - 37 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da "
         "câmara (3 - CÂMARA TRÊS) - 36 hora(s) -. \n"
         "E o destino informado na Ordem de Venda exige que seja maior ou igual.!!", 20},
        {"chamber still closed", [] {
             requer(902, "tempo_maturacao = 1, quantidade_tempo = 1");
             ph("5.80", 1);
             exec("update zorva_pec.historico_abertura_camara set data_abertura_camara = null where id_historico_abertura_camara = 9101");
         },
         igual,
         "A quantidade de tempo de maturação - 1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da "
         "câmara (3 - CÂMARA TRÊS) - 0 hora(s) -. \n"
         "E o destino informado na Ordem de Venda exige que seja maior ou igual.!!", 20},
        {"carcass received traced: sanitary maturation", [] { requer(902, "tempo_maturacao = 1, quantidade_tempo = 30"); },
         [](Entrada &e) { carcaca(e, 98003); }, semMensagem},

        // ---- disqualification ----
        {"anomaly on both sides disqualifies for CN",
         [] {
             requer(901, "classificado_abate = 1");
             exec("insert into zorva_pec.destino_abate_motivo values (901, 91, 1), (901, 92, 1)");
             exec("insert into zorva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, id_motivo_anomalia) "
                  "values (1, 98001, 'AB', 91), (2, 98001, 'A', 92)");
         },
         igual, "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino CN\nMotivo(s) :ABSCESSO , HEMATOMA", 18},
        {"anomaly on the other side",
         [] {
             requer(901, "classificado_abate = 1");
             exec("insert into zorva_pec.destino_abate_motivo values (901, 92, 1)");
             exec("insert into zorva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, id_motivo_anomalia) "
                  "values (1, 98001, 'B', 92)");
         },
         igual, semMensagem},
        {"reason that does not disqualify",
         [] {
             requer(901, "classificado_abate = 1");
             exec("insert into zorva_pec.destino_abate_motivo values (901, 92, 0)");
             exec("insert into zorva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, id_motivo_anomalia) "
                  "values (1, 98001, 'A', 92)");
         },
         igual, semMensagem},
        {"domestic market reason, plant qualified for UE",
         [] {
             exec("insert into zorva_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia) values (901, 911)");
             exec("insert into zorva_pec.destino_abate_motivo values (1, 91, 1)");
             exec("insert into zorva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, id_motivo_anomalia) "
                  "values (1, 98001, 'A', 91)");
         },
         [](Entrada &e) { e.habilitadoUE = true; },
         "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino MI\nMotivo(s) :ABSCESSO", 18},
        {"anomaly not checked without the requirement",
         [] {
             exec("insert into zorva_pec.destino_abate_motivo values (901, 91, 1)");
             exec("insert into zorva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, id_motivo_anomalia) "
                  "values (1, 98001, 'A', 91)");
         },
         igual, semMensagem},

        // ---- chronology: CN 0 to 30 months, UE2 6 to 24 ----
        {"age inside both ranges, bounds included",
         [] { requer(901, "exigencia_cronologia = 1"); requer(902, "exigencia_cronologia = 1"); }, igual, semMensagem},
        {"age starts below the larger minimum",
         [] { requer(901, "exigencia_cronologia = 1"); requer(902, "exigencia_cronologia = 1"); },
         [](Entrada &e) { e.minimoMesesCronologia = 5; },
         "Esta carcaça possui uma cronologia(5 - 24) não válida para o Destino da Ordem de Venda que prevê Cronologia de "
         "\"6 à 24\". \nO destino informado na Ordem de Venda exige que a Cronologia seja válida!!", 18, true},
        {"age ends above the smaller maximum",
         [] { requer(901, "exigencia_cronologia = 1"); requer(902, "exigencia_cronologia = 1"); },
         [](Entrada &e) { e.maximoMesesCronologia = 25; },
         "Esta carcaça possui uma cronologia(6 - 25) não válida para o Destino da Ordem de Venda que prevê Cronologia de "
         "\"6 à 24\". \nO destino informado na Ordem de Venda exige que a Cronologia seja válida!!", 18, true},
        {"a destination without chronology does not narrow the range", [] { requer(901, "exigencia_cronologia = 1"); },
         [](Entrada &e) { e.minimoMesesCronologia = 0; e.maximoMesesCronologia = 30; }, semMensagem},
    };
}

} // namespace

class TestExigenciasDestino : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { VERIFICA_RAZAO_ESTOQUE(); }

    void initTestCase()
    {
        qputenv("ClientName", "DEMO");
        TestBench::synchronise();
        // Numbers as the weighing screen writes them.
        FormatoNumero::setSeparators(QLatin1Char('.'), QLatin1Char(','));
        // The station: a keyboard reader, reader forms allowed, no labels printed.
        leitorTeclado();
        permissoes(1, 0, 1, 1);
        semEtiquetas();
        exec("insert into zorva_pec.destino_abate (id_destino_abate, descricao, sigla, mercado_interno, tipo_destino, "
             "minimo_ph, maximo_ph, minimo_ph_maturado, maximo_ph_maturado, mes_minino_cronologia, mes_maximo_cronologia) values "
             "(901, 'CHINA', 'CN ', 0, 'E', 5.40, 6.00, 5.50, 5.90, 0, 30), "
             "(902, 'UNIÃO EUROPEIA TESTE', 'UE2', 0, 'E', 5.60, 6.20, 5.60, 5.85, 6, 24), "
             "(903, 'CHILE', 'CL', 0, 'E', null, null, null, null, null, null), "
             "(911, 'HABILITADA UE', 'HUE', 0, 'P', null, null, null, null, null, null), "
             "(912, 'LISTA GERAL', 'LG', 0, 'P', null, null, null, null, null, null)");
        exec("insert into zorva_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate, descricao) values "
             "(9701, 1, 901, 'PEDIDO CHINA'), (9702, 1, 902, 'PEDIDO UE')");
        exec("insert into zorva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, id_familia, descricao, data_programacao, "
             "situacao, operacao, origem) values (9501, 1, 1, 'DESOSSA EXPORTAÇÃO', current_date - 30, 'C', 'N', 'P')");
        exec("insert into zorva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, "
             "sequencial_produto, data, data_abate, quantidade) "
             "values (9601, 9501, 1, 1, 1, current_date - 30, '2026-03-10', 100)");
        exec("insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, "
             "id_ordem_venda) values (95011, 9501, 1, 50, 9701), (95012, 9501, 1, 50, 9702)");
        exec("insert into zorva_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, sequencia_abate, data_abate) "
             "values (9801, 1, 55, 3, '2026-03-10')");
        exec("insert into zorva_pec.idade (id_idade, descricao, meses_inicio, meses_fim) values (91, 'ATÉ 24 MESES', 12, 24)");
        exec("insert into zorva_pec.dia (id_dia, dia) values (91, 69)");
        exec("insert into zorva_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, data_abate, "
             "sequencia_abate, numero_brinco, id_dia, id_idade, resultado_classificacao, procedencia_final, "
             "procedencia_final_b, classificacao_chile_a, classificacao_chile_b) values "
             "(98001, 9801, 77001, '2026-03-10', 12, 'BR-1', 91, 91, 'EX', 911, 912, 'V', 'U'), "
             "(98002, 9801, 77002, '2026-03-09', 13, 'BR-2', null, null, null, null, null, null, null), "
             "(98003, null, 0, '2026-03-08', 14, 'BR-3', null, null, 'EX', null, null, null, null), "
             "(98004, null, 0, '2026-03-08', 15, 'BR-4', null, null, null, null, null, null, null)");
        exec("insert into zorva_mat.camara (id_camara, codigo_empresa, numero_camara, descricao) values (91, 1, 3, 'CÂMARA TRÊS')");
        exec("insert into zorva_pec.historico_abertura_camara values (9101, 91, '2026-03-10 18:00', '2026-03-12 06:00', 1)");
        exec("insert into zorva_pec.item_historico_abertura_camara values (91011, 9101, 98001, 'EX', 5.80)");
        exec("insert into zorva_pec.motivo_anomalia values (91, 'ABSCESSO'), (92, 'HEMATOMA')");
        // A quartered box of carcass 98001 and a box of an order table.
        exec("insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso) values "
             "(98101, '99000001', 1, 80), (98102, '99000002', 1, 20)");
        exec("insert into zorva_pcp.quarteio (id_quarteio, sequencial_produto, peso, id_registro_abate, banda, tipo_peca, "
             "id_lote_entrada, id_carcaca_pesagem) values (98201, 1, 80, 98001, 1, 1, 98101, 77001)");
        // Carcass 98003, received already traced, and its quartered box.
        exec("insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, id_destino_abate) "
             "values (9901, 1, 'R', 912)");
        exec("insert into zorva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, data_abate, "
             "maturacao_sanitaria, valor_ph) values (9911, 9901, '2026-03-08', 30, 5.70)");
        exec("insert into zorva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
             "numero_caixa, peso, id_recepcao_item_rastreado) values (9921, 9901, 1, '99000003', 60, 9911)");
        exec("insert into zorva_pcp.quarteio (id_quarteio, sequencial_produto, peso, id_registro_abate, banda, tipo_peca, "
             "id_lote_entrada) select 98202, 1, 60, 98003, 1, 1, id_lote_entrada from zorva_pcp.lote_entrada "
             "where id_item_recepcao_produto = 9921");
    }

    // Every case starts from destinations that require nothing and a carcass
    // with nothing recorded against it.
    void init()
    {
        exec("update zorva_pec.destino_abate set data_abate = 0, ph = 0, tempo_maturacao = 0, quantidade_tempo = null, "
             "classificado_abate = 0, modelo_rastreabilidade = null, exigencia_cronologia = 0 "
             "where id_destino_abate in (1, 901, 902)");
        exec("delete from zorva_pec.destino_abate_procedencia where id_destino_procedencia in (911, 912)");
        exec("delete from zorva_pec.lote_abate_desclassificado where id_lote_abate = 9801");
        exec("delete from zorva_pec.destino_abate_motivo where id_motivo_anomalia in (91, 92)");
        exec("delete from zorva_pec.historico_anomalia where id_registro_abate = 98001");
        exec("delete from zorva_pec.item_historico_abertura_camara where id_item_historico_abertura_camara <> 91011");
        exec("delete from zorva_pec.historico_abertura_camara where id_historico_abertura_camara <> 9101");
        exec("update zorva_pec.historico_abertura_camara set maturacao = 1, data_abertura_camara = '2026-03-12 06:00' "
             "where id_historico_abertura_camara = 9101");
        exec("update zorva_pec.item_historico_abertura_camara set valor_ph = 5.80, resultado_classificacao = 'EX'");
        exec("update zorva_pcp.recepcao_item_rastreado set valor_ph = 5.70 where id_recepcao_item_rastreado = 9911");
        exec("delete from zorva_pcp.item_tabela_pcp where id_item_tabela_pcp = 95013");
    }

    void regras_data()
    {
        QTest::addColumn<int>("caso");
        const QList<Caso> todos = casos();
        for (int i = 0; i < todos.size(); ++i)
            QTest::newRow(todos.at(i).nome) << i;
    }
    void regras()
    {
        QFETCH(int, caso);
        const Caso c = casos().at(caso);
        c.prepara();
        Entrada entrada = etiqueta();
        c.ajusta(entrada);
        ExigenciasDestino regras;
        const ExigenciasDestino::Resultado r = regras.valida(entrada);
        QCOMPARE(r.recusa.texto, c.mensagem);
        QCOMPARE(r.aceita(), c.mensagem.isEmpty());
        if (!r.aceita()) {
            QCOMPARE(r.recusa.forma, RecusaEtiqueta::Forma::Destino);
            QCOMPARE(r.recusa.tamanho, c.tamanho);
            QCOMPARE(r.recusa.painel, c.painel);
            QCOMPARE(r.recusa.paraGancheira, c.paraGancheira);
        }
    }

    // A box label does not name its carcass: it is found through the box's
    // quartering, and handed back to the screen.
    void carcacaDaCaixa()
    {
        phNosDois();
        Entrada e = etiqueta(0);
        e.temCaixa = true;
        e.idLoteEntrada = 98101;
        e.idQuarteio = 98201;
        e.numeroCaixa = QStringLiteral("99000001");
        ExigenciasDestino regras;
        ExigenciasDestino::Resultado r = regras.valida(e);
        QVERIFY2(r.aceita(), qPrintable(r.recusa.texto));
        QCOMPARE(r.idRegistroAbate, 98001.0);
        QCOMPARE(r.idCarcacaPesagem, 77001.0);

        // A quartering undone by a reversal no longer stands for the carcass.
        exec("update zorva_pcp.quarteio set estornado = 1 where id_quarteio = 98201");
        r = regras.valida(e);
        exec("update zorva_pcp.quarteio set estornado = 0 where id_quarteio = 98201");
        QVERIFY(!r.aceita());
        QVERIFY(r.recusa.texto.startsWith(QStringLiteral("A etiqueta lida não foi gerada pela pesagem de Quarteio!")));
        QCOMPARE(r.idRegistroAbate, 0.0);
    }

    // The carcass row of a label: which carcass, and which provenance applies.
    void registroDaEtiqueta_data()
    {
        QTest::addColumn<QVariant>("carcaca");
        QTest::addColumn<QVariant>("caixa");
        QTest::addColumn<QString>("banda");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("registro"); // 0: no row
        QTest::addColumn<int>("procedencia");
        const QVariant nulo;
        QTest::newRow("carcass weighing, band A") << QVariant(77001) << nulo << "A" << "" << 98001 << 911;
        QTest::newRow("carcass weighing, band B") << QVariant(77001) << nulo << "B" << "" << 98001 << 912;
        QTest::newRow("band as digit") << QVariant(77001) << nulo << "2" << "" << 98001 << 912;
        QTest::newRow("no carcass weighing matches no record") << QVariant(0) << nulo << "A" << "" << 0 << 0;
        QTest::newRow("box quartering wins over the weighing")
            << QVariant(77002) << QVariant(98101) << "A" << "" << 98001 << 911;
        QTest::newRow("the box's own provenance first")
            << QVariant(77001) << QVariant(98101) << "A"
            << "update zorva_pcp.lote_entrada set procedencia = 903 where id_lote_entrada = 98101" << 98001 << 903;
        QTest::newRow("the lot's destination when the record has none")
            << QVariant(77002) << nulo << "A" << "update zorva_pec.lote_abate set id_destino_abate = 901 where id_lote_abate = 9801"
            << 98002 << 901;
    }
    void registroDaEtiqueta()
    {
        QFETCH(QVariant, carcaca);
        QFETCH(QVariant, caixa);
        QFETCH(QString, banda);
        QFETCH(QString, preparo);
        QFETCH(int, registro);
        QFETCH(int, procedencia);
        if (!preparo.isEmpty())
            exec(preparo);
        Query q;
        q.setSQL(ExigenciasDestino::sqlRegistroAbate());
        q.setParam("ID_CARCACA_PESAGEM", carcaca);
        q.setParam("ID_LOTE_ENTRADA", caixa);
        q.setParam("BANDA", banda);
        q.Open();
        exec("update zorva_pcp.lote_entrada set procedencia = null where id_lote_entrada = 98101");
        exec("update zorva_pec.lote_abate set id_destino_abate = null where id_lote_abate = 9801");
        QCOMPARE(q.RecordCount(), registro ? 1 : 0);
        if (!registro)
            return;
        QCOMPARE(q.FieldByName("ID_REGISTRO_ABATE").toInt(), registro);
        QCOMPARE(q.FieldByName("ID_DESTINO_PROCEDENCIA").toInt(), procedencia);
        if (registro == 98001) {
            QCOMPARE(q.FieldByName("LOTE_ETIQUETA").toString(), QStringLiteral("0003"));
            QCOMPARE(q.FieldByName("DIA").toString(), QStringLiteral("69"));
            QCOMPARE(q.FieldByName("IDADE_MINIMA").toInt(), 12);
            QCOMPARE(q.FieldByName("IDADE_MAXIMA").toInt(), 24);
            QCOMPARE(q.FieldByName("NUMERO_LOTE").toInt(), 55);
            QCOMPARE(q.FieldByName("SEQUENCIA").toInt(), 3);
            QCOMPARE(q.FieldByName("SEQUENCIA_ABATE").toInt(), 12);
            QCOMPARE(q.FieldByName("ID_LOTE_ABATE").toInt(), 9801);
            QCOMPARE(q.FieldByName("CLASSIFICACAO_CHILE_A").toString(), QStringLiteral("V"));
            QCOMPARE(q.FieldByName("DATA_ABATE").toDate(), QDate(2026, 3, 10));
        } else {
            QCOMPARE(q.FieldByName("DIA").toString(), QStringLiteral("BR-2")); // no day: the ear tag
            QCOMPARE(q.FieldByName("IDADE_MAXIMA").toInt(), 0);
        }
    }

    // The received traced carcass: found through its box, its provenance is
    // the reception's destination when nothing else says it.
    void registroRecebidoRastreado()
    {
        const QVariant caixa = TestBench::hostScalar("select id_lote_entrada from zorva_pcp.lote_entrada where id_item_recepcao_produto = 9921");
        Query q;
        q.setSQL(ExigenciasDestino::sqlRegistroAbate());
        q.setParam("ID_CARCACA_PESAGEM", 1); // what the reading sets for a received carcass
        q.setParam("ID_LOTE_ENTRADA", caixa);
        q.setParam("BANDA", "A");
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("ID_REGISTRO_ABATE").toInt(), 98003);
        QCOMPARE(q.FieldByName("ID_DESTINO_PROCEDENCIA").toInt(), 912);
    }

    // ---- at the weighing screen ------------------------------------------------------

    // The screen's entry point shows the refusal in its form: the big
    // message or the message panel; the reading is marked refused and a
    // keyboard reader is switched back to typed entry.
    void telaMostraRecusa_data()
    {
        QTest::addColumn<double>("registro");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("painel");
        QTest::newRow("no PH: big message") << 98002.0 << "PH não informado para esta Carcaça!\nData Abate: 09/03/2026" << false;
        QTest::newRow("unknown carcass: message panel") << 0.0 << "A etiqueta lida não foi gerada pela pesagem de Quarteio!"
                                                        << true;
    }
    void telaMostraRecusa()
    {
        QFETCH(double, registro);
        QFETCH(QString, mensagem);
        QFETCH(bool, painel);
        paraOrdemDaEstacao();
        requer(901, "ph = 1");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L' where id_linha_producao = 1");
        Estacao e(7001);
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
        e->CheckBox2->setChecked(true);
        e->id_registro_abate = registro;
        e->id_carcaca_pesagem = registro == 98002 ? 77002 : 0;
        e->banda = 1;
        e->erroUSB = false;
        DialogScript script;
        script.expectWindow("F_Mensagem", [&](QWidget *w) {
            auto *m = static_cast<TF_Mensagem *>(w);
            const bool linhas = m->lblPnlMsg->isVisible();
            const QString mostrado = linhas ? m->lblPnlMsg->text() : m->Panel1->Caption();
            m->accept();
            QVERIFY2(mostrado.startsWith(mensagem), qPrintable(mostrado));
            QCOMPARE(!linhas, painel);
        });
        QVERIFY(!e->ValidaExigenciasDestino("1"));
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QVERIFY(e->erroUSB);
        // The carcass the refusal was about stays known to the screen.
        QCOMPARE(e->id_registro_abate, registro);
        exec("delete from zorva_pcp.item_tabela_pcp where id_item_tabela_pcp = 95014");
    }

    // In the reader forms the confirmation checks the destinations before it
    // records: a carcass without PH is not recorded, one within range is.
    void confirmacaoNoLeitor()
    {
        paraOrdemDaEstacao();
        requer(901, "ph = 1");
        exec("update zorva_pcp.parametros set utiliza_controle_paradas = 0, tara_fixa_desossa = 0, "
             "exige_produto_materia_prima_op = 1, utiliza_quebra_frio_desossa = 0");
        exec("update zorva.config_zorva set versao_controle_estoque = 1, utiliza_rendimento = 0");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L' where id_linha_producao = 1");
        Estacao e(7001);
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::FormaLeitor);
        produto(e, "101");
        const int antes = pesagens(7001);

        auto confirma = [&](double registro) {
            e->Edit6->setText(QStringLiteral("R%1A1").arg(qlonglong(registro), 13, 10, QLatin1Char('0')));
            e->CodBarra = e->Edit6->text();
            e->Edit2->setValue(95);
            e->id_registro_abate = registro;
            e->id_carcaca_pesagem = registro == 98001 ? 77001 : 77002;
            e->banda = 1;
            e->B_Confirma->setEnabled(true);
            e->B_ConfirmaClick(e->B_Confirma);
        };

        DialogScript script;
        respondeMensagem(script, "PH não informado para esta Carcaça!");
        confirma(98002);
        VERIFY_SCRIPT(script);
        QVERIFY(e->v_erro);
        QCOMPARE(pesagens(7001), antes);

        confirma(98001);
        QVERIFY(!e->v_erro);
        QCOMPARE(pesagens(7001), antes + 1);
        QCOMPARE(TestBench::hostScalar("select id_registro_abate from zorva_pec.pesagem_desossa where id_ordem_producao = 7001 "
                                       "order by id_pesagem_desossa desc limit 1")
                     .toInt(),
                 98001);
        exec("delete from zorva_pcp.item_tabela_pcp where id_item_tabela_pcp = 95014");
    }

    // On a line that checks provenances, a carcass whose provenance the order
    // does not accept is refused with the accepted ones listed.
    void procedenciaDaLinha()
    {
        exec("insert into zorva_pcp.ordem_producao_procedencia values (7001, 912), (7001, 903)");
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L' where id_linha_producao = 1");
        Estacao e(7001);
        e->id_carcaca_pesagem = 77001; // carcass 98001: HUE on band A, LG on band B
        e->banda = 1;
        e->Edit6->setEnabled(false);

        // The line does not check provenances.
        QVERIFY(!e->ValidaProcedencia());

        exec("update zorva_pcp.linha_producao set ativar_validacao_procedencia = 1 where id_linha_producao = 1");
        DialogScript script;
        script.expectMessage("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"HUE\" e não está "
                             "permitida para esta Ordem de Produção! Procedências permitidas: (CL,LG)!");
        QVERIFY(e->ValidaProcedencia());
        VERIFY_SCRIPT(script);
        QVERIFY(e->Edit6->isEnabled());
        QCOMPARE(e->Q_RegistroAbate->FieldByName("ID_REGISTRO_ABATE").toInt(), 98001);

        e->banda = 2;
        QVERIFY(!e->ValidaProcedencia());

        exec("update zorva_pcp.linha_producao set ativar_validacao_procedencia = 0 where id_linha_producao = 1");
        exec("delete from zorva_pcp.ordem_producao_procedencia where id_ordem_producao = 7001");
    }

    // Whether the plant is qualified for the European market is read when
    // the screen opens, for the line's company.
    void habilitadoUENaAbertura()
    {
        exec("update zorva_pcp.linha_producao set forma_entrada_padrao = 'L' where id_linha_producao = 1");
        {
            Estacao e(7001);
            QVERIFY(!e->habilitadoUE);
        }
        exec("update zorva_pec.parametros set habilitado_ue = 1 where codigo_empresa = 1");
        Estacao e(7001);
        exec("update zorva_pec.parametros set habilitado_ue = 0 where codigo_empresa = 1");
        QVERIFY(e->habilitadoUE);
    }

    void rotinasDeApoio()
    {
        QCOMPARE(ExigenciasDestino::letraBanda("1"), QStringLiteral("A"));
        QCOMPARE(ExigenciasDestino::letraBanda("2"), QStringLiteral("B"));
        QCOMPARE(ExigenciasDestino::letraBanda("B"), QStringLiteral("B"));
        QCOMPARE(ExigenciasDestino::letraBanda("0"), QStringLiteral("0"));
        QCOMPARE(ExigenciasDestino::siglaDestinoAbate(901), QStringLiteral("CN"));
        QCOMPARE(ExigenciasDestino::dataAbateRegistro(98002).toDate(), QDate(2026, 3, 9));
        QVERIFY(ExigenciasDestino::dataAbateRegistro(1).isNull());
        QCOMPARE(ExigenciasDestino::desclassificacaoLoteAbate(9801, ordem), QString());
        exec("insert into zorva_pec.lote_abate_desclassificado values (9801, 901), (9801, 902), (9801, 903)");
        QCOMPARE(ExigenciasDestino::desclassificacaoLoteAbate(9801, ordem), QStringLiteral("CN, UE2"));
        QCOMPARE(ExigenciasDestino::desclassificacaoLoteAbate(QVariant(), ordem), QString());
        exec("update zorva_pcp.linha_producao set ativar_validacao_procedencia = 1 where id_linha_producao = 2");
        QVERIFY(ExigenciasDestino::validacaoProcedenciaAtiva(2));
        QVERIFY(!ExigenciasDestino::validacaoProcedenciaAtiva(1));
        exec("update zorva_pcp.linha_producao set ativar_validacao_procedencia = 0 where id_linha_producao = 2");
        QVERIFY(ExigenciasDestino::procedenciaPermitida(7003, 1));
        QVERIFY(!ExigenciasDestino::procedenciaPermitida(7003, 2));
        QVERIFY(!ExigenciasDestino::procedenciaPermitida(7003, QVariant()));
    }
};

QTEST_MAIN(TestExigenciasDestino)
#include "test_exigencias_destino.moc"
