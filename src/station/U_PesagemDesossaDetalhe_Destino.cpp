// Destination-market requirements of a carcass piece at the weighing screen:
// the rules live in ExigenciasDestino; these entry points hand them the
// reading state and show what they decide.
#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "entry/Query.h"
#include "station/ExigenciasDestino.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

// The screen's band (1 = A, 2 = B) as the letter the carcass queries take.
QString letraDaBanda(double banda)
{
    if (banda == 1)
        return QStringLiteral("A");
    if (banda == 2)
        return QStringLiteral("B");
    return {};
}

} // namespace

bool TF_PesagemDesossaDetalhe::ValidaExigenciasDestino(const QString &banda)
{
    const bool caixaAberta = Q_LoteEntrada->Active();
    // The box may have changed since it was read (consumed or moved by another
    // station); in "Leitor" it was just read, unless a hook rack is running.
    if (caixaAberta && !(cxRadioGroup1->ItemIndex() == FormaLeitor && !lendo_gancheira))
        Q_LoteEntrada->Refresh();

    ExigenciasDestino::Entrada entrada;
    entrada.idOrdemProducao = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    entrada.operacaoLote = ordemEstacao(QStringLiteral("OPERACAO")).toString();
    entrada.dataAbateLote = ordemEstacao(QStringLiteral("DATA_ABATE"));
    entrada.formaMovimentacao = vFormaMovimentacao;
    entrada.temCaixa = caixaAberta && !Q_LoteEntrada->IsEmpty();
    if (entrada.temCaixa) {
        entrada.idLoteEntrada = Q_LoteEntrada->FieldByName(QStringLiteral("ID_LOTE_ENTRADA"));
        entrada.idItemTabelaPcp = Q_LoteEntrada->FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP"));
        entrada.idItemRecepcaoProduto = Q_LoteEntrada->FieldByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO"));
        entrada.idQuarteio = Q_LoteEntrada->FieldByName(QStringLiteral("ID_QUARTEIO"));
        entrada.numeroCaixa = Q_LoteEntrada->FieldByName(QStringLiteral("NUMERO_CAIXA")).toString().trimmed();
    }
    entrada.idRegistroAbate = id_registro_abate;
    entrada.idCarcacaPesagem = id_carcaca_pesagem;
    entrada.banda = banda.trimmed();
    entrada.minimoMesesCronologia = minimoMesesCronologia;
    entrada.maximoMesesCronologia = maximoMesesCronologia;
    entrada.habilitadoUE = habilitadoUE;

    ExigenciasDestino regras(Q_RegistroAbate);
    const ExigenciasDestino::Resultado resultado = regras.valida(entrada);
    id_registro_abate = resultado.idRegistroAbate;
    id_carcaca_pesagem = resultado.idCarcacaPesagem;
    return AplicaRecusa(resultado.recusa);
}

bool TF_PesagemDesossaDetalhe::ValidaProcedencia()
{
    const bool caixa = Q_LoteEntrada->Active() && !Q_LoteEntrada->IsEmpty();
    Q_RegistroAbate->Close();
    Q_RegistroAbate->setParam(QStringLiteral("ID_CARCACA_PESAGEM"),
                              id_carcaca_pesagem == 0 ? QVariant() : QVariant(qlonglong(id_carcaca_pesagem)));
    Q_RegistroAbate->setParam(QStringLiteral("ID_LOTE_ENTRADA"),
                              caixa ? Q_LoteEntrada->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")) : QVariant());
    Q_RegistroAbate->setParam(QStringLiteral("BANDA"), letraDaBanda(banda));
    Q_RegistroAbate->Open();
    if (ValidacaoProcedenciaAtiva(linha(QStringLiteral("ID_LINHA_PRODUCAO")))
        && !ProcedenciaPermitida(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")),
                                 Q_RegistroAbate->FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA")))) {
        Edit6->setEnabled(true);
        return true;
    }
    return false;
}

bool TF_PesagemDesossaDetalhe::ProcedenciaPermitida(const QVariant &idOrdemProducao, const QVariant &idDestinoAbate)
{
    if (ExigenciasDestino::procedenciaPermitida(idOrdemProducao, idDestinoAbate))
        return true;
    QMessageBox::critical(this, tr("Erro"),
                          ExigenciasDestino::mensagemProcedencia(SiglaDestinoAbate(idDestinoAbate),
                                                                 ProcedenciasPermitidas(idOrdemProducao.toDouble())),
                          QMessageBox::Ok);
    return false;
}

QString TF_PesagemDesossaDetalhe::SiglaDestinoAbate(const QVariant &idDestinoAbate)
{
    return ExigenciasDestino::siglaDestinoAbate(idDestinoAbate);
}

bool TF_PesagemDesossaDetalhe::ValidacaoProcedenciaAtiva(const QVariant &idLinhaProducao)
{
    return ExigenciasDestino::validacaoProcedenciaAtiva(idLinhaProducao);
}

QVariant TF_PesagemDesossaDetalhe::DataAbateRegistro(const QVariant &idRegistroAbate)
{
    return ExigenciasDestino::dataAbateRegistro(idRegistroAbate);
}

QString TF_PesagemDesossaDetalhe::DesclassificacaoLoteAbate(const QVariant &idLoteAbate, const QVariant &idOrdemProducao)
{
    return ExigenciasDestino::desclassificacaoLoteAbate(idLoteAbate, idOrdemProducao);
}
