#include "U_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "entry/Database.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "labels/U_Impressora.h"
#include "labels/U_VisualizaEtiqueta.h"
#include "ui/framework/EventGuard.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
enum Coluna { ColSelecionado, ColArquivo, ColId, ColPacote, ColStatus, Colunas };

// A file whose port could not be opened.
struct AcessoNegado
{
};
} // namespace

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    btnConfirmar = addToolButton(QStringLiteral("btnConfirmar"), QStyle::SP_ArrowRight);
    btnVisualizar = addToolButton(QStringLiteral("btnVisualizar"), QStyle::SP_FileDialogContentsView);
    auto *layout = new QVBoxLayout(body());
    grdArquivos = new QTableWidget(0, Colunas, body());
    grdArquivos->setObjectName(QStringLiteral("grdArquivos"));
    grdArquivos->verticalHeader()->hide();
    grdArquivos->horizontalHeader()->setStretchLastSection(true);
    grdArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Memo1 = new QPlainTextEdit(body());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    layout->addWidget(grdArquivos, 3);
    layout->addWidget(Memo1, 1);
    connect(grdArquivos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColSelecionado && item->row() < m_arquivos.size())
            m_arquivos[item->row()].selecionado = item->checkState() == Qt::Checked;
    });
    connectGuarded(btnConfirmar, &QToolButton::clicked, this,
                   &TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick);
    connectGuarded(btnVisualizar, &QToolButton::clicked, this,
                   &TF_ImpressaoEtiquetaInternaGRF_Enviar::btnVisualizarClick);
    setCentred(true);
    resize(720, 480);
    TF_ImpressaoEtiquetaInternaGRF_Enviar::retranslate();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar->setText(tr("&Enviar"));
    btnVisualizar->setText(tr("&Visualizar"));
    grdArquivos->setHorizontalHeaderLabels({QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::setArquivos(const QString &porta, const QList<TArquivoGRF> &arquivos)
{
    m_porta = porta;
    m_arquivos = arquivos;
    grdArquivos->setRowCount(int(m_arquivos.size()));
    for (int r = 0; r < m_arquivos.size(); ++r)
        mostraLinha(r);
    grdArquivos->resizeColumnsToContents();
}

QList<TArquivoGRF> TF_ImpressaoEtiquetaInternaGRF_Enviar::arquivos() const
{
    return m_arquivos;
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::mostraLinha(int linha)
{
    const QSignalBlocker bloqueio(grdArquivos);
    const TArquivoGRF &a = m_arquivos.at(linha);
    auto *sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sel->setCheckState(a.selecionado ? Qt::Checked : Qt::Unchecked);
    grdArquivos->setItem(linha, ColSelecionado, sel);
    grdArquivos->setItem(linha, ColArquivo, new QTableWidgetItem(a.nomeArquivo));
    grdArquivos->setItem(linha, ColId, new QTableWidgetItem(VariantParaTexto(a.idArquivosGrf)));
    grdArquivos->setItem(linha, ColPacote, new QTableWidgetItem(a.descricaoPacote));
    grdArquivos->setItem(linha, ColStatus, new QTableWidgetItem(a.status.trimmed()));
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::envia(TArquivoGRF &arquivo)
{
    if (PortaGeneric(m_porta)) {
        const QString texto = tr("Porta inválida! (%1)").arg(m_porta);
        QMessageBox::critical(this, windowTitle(), texto);
        throw std::runtime_error(texto.toStdString());
    }
    TSaidaImpressora saida;
    try {
        saida.Abre(m_porta, TSaidaImpressora::Codificacao::Utf8, true);
    } catch (const FalhaSaidaImpressora &falha) {
        // A port the station refuses to write says why.
        if (falha.etapa() == FalhaSaidaImpressora::Etapa::Recusa)
            throw std::runtime_error(falha.what());
        throw AcessoNegado{};
    }
    const QVariant conteudo = Query::scalar(
        QStringLiteral("SELECT ARQUIVO FROM ZORVA_PCP.ARQUIVOS_GRF WHERE ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF"),
        {{QStringLiteral("ID_ARQUIVOS_GRF"), arquivo.idArquivosGrf}});
    saida.Escreve(conteudo.toString());
    saida.Fecha();

    Memo1->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(arquivo.nomeArquivo));
    arquivo.selecionado = false;
    arquivo.status = tr("Enviado com sucesso!");

    Transaction transacao;
    Query registro(Database::DefaultConnection);
    registro.SQL() << QStringLiteral("INSERT INTO ZORVA_PCP.ARQUIVOS_GRF_IMPRESSAO")
                   << QStringLiteral("  (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, NOME_ARQUIVO,")
                   << QStringLiteral("   DATA_IMPRESSAO, USUARIO_IMPRESSAO, ESTACAO_TRABALHO, PORTA_IMPRESSAO)")
                   << QStringLiteral("VALUES (nextval('zorva_pcp.sq_arquivos_grf_impressao'), :ID_ARQUIVOS_GRF,")
                   << QStringLiteral(
                          "   :DESCRICAO_PACOTE, :NOME_ARQUIVO, localtimestamp(0), :USUARIO, :ESTACAO, :PORTA)");
    registro.setParam(QStringLiteral("ID_ARQUIVOS_GRF"), arquivo.idArquivosGrf);
    registro.setParam(QStringLiteral("DESCRICAO_PACOTE"), arquivo.descricaoPacote);
    registro.setParam(QStringLiteral("NOME_ARQUIVO"), arquivo.nomeArquivo);
    registro.setParam(QStringLiteral("USUARIO"), UsuarioBanco().trimmed());
    registro.setParam(QStringLiteral("ESTACAO"), NomeTerminal());
    registro.setParam(QStringLiteral("PORTA"), m_porta);
    registro.ExecSQL();
    transacao.commit();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    Memo1->clear();
    bool algum = false;
    for (const TArquivoGRF &a : std::as_const(m_arquivos))
        algum = algum || a.selecionado;
    if (!algum) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    int falhas = 0;
    for (int r = 0; r < m_arquivos.size(); ++r) {
        TArquivoGRF &arquivo = m_arquivos[r];
        if (!arquivo.selecionado)
            continue;
        try {
            envia(arquivo);
        } catch (const AcessoNegado &) {
            Memo1->appendPlainText(tr("FALHA: Acesso Negado. Arquivo %1").arg(arquivo.nomeArquivo));
            arquivo.status = tr("Falhou");
            ++falhas;
        } catch (const std::exception &e) {
            Memo1->appendPlainText(tr("FALHA: %1. Arquivo %2").arg(QString::fromUtf8(e.what()), arquivo.nomeArquivo));
            arquivo.status = tr("Falhou");
            ++falhas;
        }
        mostraLinha(r);
    }
    if (falhas > 0)
        QMessageBox::warning(this, windowTitle(),
                             tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        QMessageBox::information(this, windowTitle(), tr("Procedimento de Envio concluído!"));
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnVisualizarClick()
{
    QList<QPair<QString, QByteArray>> lista;
    for (const TArquivoGRF &a : std::as_const(m_arquivos)) {
        if (!a.selecionado)
            continue;
        const QVariant conteudo = BuscaValor(QStringLiteral("ZORVA_PCP.ARQUIVOS_GRF"), QStringLiteral("ARQUIVO"),
                                             QStringLiteral("ID_ARQUIVOS_GRF"), QString(), a.idArquivosGrf);
        lista.append({a.nomeArquivo, conteudo.toString().toUtf8()});
    }
    if (lista.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    TF_VisualizaEtiqueta tela(this);
    tela.Mostra(VisualizaGraficos(lista), {});
    tela.exec();
}
