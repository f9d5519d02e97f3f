#include "U_VisualizaEtiqueta.h"

#include "U_DadosZPL.h"
#include "U_EtiquetaZPL.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

TF_VisualizaEtiqueta::TF_VisualizaEtiqueta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_VisualizaEtiqueta"));
    setWindowTitle(tr("Visualizar Etiqueta"));
    auto *layout = new QVBoxLayout(this);
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("sbEtiquetas"));
    rolagem->setWidgetResizable(true);
    auto *conteudo = new QWidget(rolagem);
    m_imagens = new QVBoxLayout(conteudo);
    rolagem->setWidget(conteudo);
    layout->addWidget(rolagem, 1);
    memNotas = new QPlainTextEdit(this);
    memNotas->setObjectName(QStringLiteral("memNotas"));
    memNotas->setReadOnly(true);
    memNotas->setMaximumHeight(110);
    layout->addWidget(memNotas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnFechar = new QPushButton(tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(920, 800);
}

void TF_VisualizaEtiqueta::Mostra(const QList<TVisualizacaoZPL> &etiquetas, const QStringList &notas)
{
    QStringList linhas = notas;
    for (int i = 0; i < etiquetas.size(); ++i) {
        auto *imagem = new QLabel(this);
        imagem->setObjectName(QStringLiteral("imgEtiqueta%1").arg(i + 1));
        // The label as it prints, fitted to the screen's width.
        const QImage &img = etiquetas.at(i).imagem;
        imagem->setPixmap(QPixmap::fromImage(img.width() > 850 ? img.scaledToWidth(850, Qt::SmoothTransformation)
                                                                : img));
        imagem->setFrameShape(QFrame::Box);
        m_imagens->addWidget(imagem);
        imagens << imagem;
        for (const QString &c : etiquetas.at(i).desconhecidos)
            linhas << tr("Etiqueta %1: comando não reconhecido %2").arg(i + 1).arg(c);
        for (const QString &a : etiquetas.at(i).avisos)
            linhas << tr("Etiqueta %1: %2").arg(i + 1).arg(a);
    }
    m_imagens->addStretch();
    if (etiquetas.isEmpty())
        linhas << tr("Nada a visualizar: o texto da etiqueta não tem comandos ZPL (^XA ... ^XZ).");
    memNotas->setPlainText(linhas.join(QLatin1Char('\n')));
}

QByteArray TextoVisualizacaoLayout(const TEtiquetaLayout &etiqueta, double idLayout, QString &resolucao,
                                   QStringList &mensagens)
{
    resolucao = ResolucaoImpressoraTerminal(QString(Database::DefaultConnection));
    // The printer already holds the graphics of the layout's packages.
    Query graficos(QString(Database::DefaultConnection),
                   QStringLiteral("select a.arquivo from zorva_ven.layout_exp_grf l"
                                  "  join zorva_pcp.arquivos_grf a on a.id_pacote_grf = l.id_pacote_grf"
                                  " where l.id_layout_exp = :id_layout_exp order by a.id_arquivos_grf"));
    graficos.setParam(QStringLiteral("id_layout_exp"), idLayout);
    graficos.Open();
    QByteArray texto;
    for (int r = 0; r < graficos.RecordCount(); ++r)
        texto += graficos.value(r, 0).toString().toUtf8() + '\n';

    const QVariant novo = Query::scalar(
        QStringLiteral("select coalesce(novo_layout, 0) from zorva_ven.layout_exp where id_layout_exp = :id"),
        {{QStringLiteral("id"), idLayout}});
    if (novo.toInt() == 1) {
        try {
            const QString sql = etiqueta.sqlFixaImpressao.isEmpty()
                                    ? Query::scalar(QStringLiteral("select sql from zorva_ven.layout_exp "
                                                                   "where id_layout_exp = :id"),
                                                    {{QStringLiteral("id"), idLayout}})
                                          .toString()
                                    : etiqueta.sqlFixaImpressao;
            TParametrosEtiquetaList lista;
            TConsultasEtiqueta consultas;
            DeclaraParametrosEtiqueta(etiqueta, Query(QString(Database::DefaultConnection), sql).paramNames(), lista,
                                      consultas);
            const TEtiquetasZPL zpl = lista.MontaEtiquetasZPL(etiqueta.sqlFixaImpressao, resolucao, idLayout);
            for (const QString &e : zpl.etiquetas)
                texto += e.toUtf8() + '\n';
        } catch (const std::exception &e) {
            mensagens << QString::fromUtf8(e.what());
        }
        return texto;
    }

    // A text layout goes through the worker's own rendering, to a file of
    // ours instead of the printer, and is not counted as printed.
    QTemporaryDir pasta;
    TImpressaoLayout impressao(QString(Database::DefaultConnection));
    impressao.etiqueta = etiqueta;
    impressao.etiqueta.idLayoutImpressao = idLayout;
    impressao.etiqueta.idLayoutImpressaoSecundaria = 0;
    impressao.etiqueta.usaSpoolImpressora = false;
    impressao.etiqueta.portaImpressora = pasta.filePath(QStringLiteral("etiqueta.prn"));
    impressao.pastaTrabalho = pasta.filePath(QStringLiteral("trabalho"));
    impressao.registraUso = false;
    impressao.mensagem = [&mensagens](const QString &t, int, bool) { mensagens << t; };
    impressao.ImprimirLayout(false);
    QFile saida(impressao.etiqueta.portaImpressora);
    if (saida.open(QIODevice::ReadOnly))
        texto += saida.readAll();
    return texto;
}

QList<TVisualizacaoZPL> VisualizaGraficos(const QList<QPair<QString, QByteArray>> &arquivos, int pontosPorMm)
{
    TVisualizadorZPL visualizador(pontosPorMm);
    QList<TVisualizacaoZPL> etiquetas;
    for (const auto &[nome, conteudo] : arquivos) {
        // What a file downloads is known once the previewer read it.
        const QStringList antes = visualizador.graficos.keys();
        QList<TVisualizacaoZPL> soltos = visualizador.Renderiza(conteudo);
        QStringList novos;
        for (const QString &g : visualizador.graficos.keys())
            if (!antes.contains(g))
                novos << g;
        // The file's name is field data: it can never end the field or
        // start a command of its own.
        TMontadorZPL titulo(true);
        titulo.Comandos(QStringLiteral("^XA^CI28^FO16,16^A0N,24,24^FD"));
        titulo.Dados(nome);
        titulo.Comandos(QStringLiteral("^FS"));
        QByteArray zpl = titulo.Texto().toUtf8();
        int y = 56;
        for (const QString &g : std::as_const(novos)) {
            zpl += "^FO16," + QByteArray::number(y) + "^XG" + g.toUtf8() + ",1,1^FS";
            y += visualizador.graficos.value(g).height() + 16;
        }
        if (novos.isEmpty())
            zpl += "^FO16,56^A0N,20,20^FD" + TF_VisualizaEtiqueta::tr("(nenhum gráfico)").toUtf8() + "^FS";
        zpl += "^XZ";
        QList<TVisualizacaoZPL> v = visualizador.Renderiza(zpl);
        // What the file itself could not make clear goes with its picture.
        for (const TVisualizacaoZPL &s : soltos)
            v.first().avisos += s.desconhecidos + s.avisos;
        etiquetas += v;
    }
    return etiquetas;
}
