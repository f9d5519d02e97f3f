// The weighing screen's reset after a refusal or a recording, its weighing
// log, and the batch reading screen's way into the label reading.

#include "U_PesagemDesossaDetalhe.h"

#include "ControlesPesagem.h"
#include "RegistrosPesagem.h"
#include "U_PesagemDesossa.h"
#include "entry/Query.h"
#include "entry/StationLog.h"
#include "station/tasks/U_PesagemDesossaLeituraEtiqueta.h"
#include "ui/framework/NumEdit.h"
#include "ui/framework/U_Mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

void TF_PesagemDesossaDetalhe::LimpaDados()
{
    Label8->setText(QStringLiteral("0.0"));
    Label22->setText(QStringLiteral("0.0"));
    const int forma = cxRadioGroup1->ItemIndex();
    if ((forma == FormaLeitor || forma == FormaLeitorBalanca)
        && !(ordemEstacao(QStringLiteral("OPERACAO")).toString() == QLatin1String("R") || vFormaMovimentacao == QLatin1String("S"))) {
        Nova_Pesagem = false;
        PermiteGravar = false;
        Pesando = false;
    }
    // After a recording the grids are refreshed right after this
    // (TestaNumeracaoPecas): the weighings are read once, there.
    if (!m_gridsLogoDepois)
        reabrePrincipal();
    Edit1->setText(QString::number(qint64(numero_carcaca)));
    if (versaoControleEstoque != 1) {
        Edit2->setValue(0);
        nEdtQtdManual->setValue(1);
    }
    selecionaNoCombo(DBLookupComboBox1, Q_Especie->Active() ? Q_Especie->FieldByName(QStringLiteral("ID_ESPECIE_GADO")) : QVariant());
    selecionaNoCombo(DBLookupComboBox2,
                     Q_SiglaTipificacao->Active() ? Q_SiglaTipificacao->FieldByName(QStringLiteral("ID_TIPIFICACAO_GADO")) : QVariant());
    selecionaNoCombo(DBLookupComboBox3,
                     Q_QualidadeCarcaca->Active() ? Q_QualidadeCarcaca->FieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")) : QVariant());
}

void TF_PesagemDesossaDetalhe::GravaLog()
{
    Registros->GravaLog(Q_Principal->Active() ? Q_Principal->FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")) : QVariant(),
                        QDateTime::currentDateTime(), Usuario_conectado, Mensagem.left(250),
                        ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &StringLida)
{
    DataPacketLeitorPacket(this, StringLida);
}

TF_PesagemDesossaLeituraEtiqueta *TF_PesagemDesossaDetalhe::telaLeituraEtiquetas()
{
    if (F_PesagemDesossaLeituraEtiqueta)
        return F_PesagemDesossaLeituraEtiqueta;
    auto *tela = new TF_PesagemDesossaLeituraEtiqueta(this);
    TF_PesagemDesossaLeituraEtiqueta::Estacao estacao;
    estacao.LerCodigoBarraAcumulado = [this](const QString &texto) { LerCodigoBarraAcumulado(texto); };
    estacao.manualLigado = [this] { return CheckBox2->isChecked(); };
    estacao.leitorTeclado = [this] { return formaLeitor() && parametroPeriferico.TipoLeitor == QLatin1String("L"); };
    tela->setEstacao(estacao);
    F_PesagemDesossaLeituraEtiqueta = tela;
    return tela;
}
