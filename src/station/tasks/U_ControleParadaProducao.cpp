#include "U_ControleParadaProducao.h"

#include "ProcessosUsuario.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"
#include "ui/framework/EventGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {

double escalaTempo = 1.0;

const QString CorPainel = QStringLiteral("#FFCECE");
const QString CorEscolhido = QStringLiteral("yellow");

// A panel of the category or motive grid: a word-wrapped label chosen by a
// click or, from the keyboard, by Space or Enter once Tab or the arrows have
// brought the focus to it (a thick frame shows where the focus is).
class Painel : public QLabel
{
public:
    Painel(QWidget *parent, std::function<void()> aoClicar) : QLabel(parent), m_aoClicar(std::move(aoClicar))
    {
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setMinimumHeight(64);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(24);
        f.setBold(true);
        setFont(f);
        pinta(CorPainel);
    }
    void pinta(const QString &cor)
    {
        setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid #A0A0A0; }"
                                     "QLabel:focus { border: 4px solid #1F4E9A; }")
                          .arg(cor));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_aoClicar)
            guardEvent(m_aoClicar);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_aoClicar)
                guardEvent(m_aoClicar);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextChild();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusPreviousChild();
            return;
        default:
            QLabel::keyPressEvent(event);
        }
    }

private:
    std::function<void()> m_aoClicar;
};

QString duracao(qint64 segundos)
{
    if (segundos < 0)
        segundos = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void sinalizaAtividade(QObject *alvo)
{
    QCoreApplication::postEvent(alvo ? alvo : QCoreApplication::instance(), new QEvent(EventoAtividade));
}

void TF_ControleParadaProducao::setEscalaTempo(double escala)
{
    escalaTempo = escala > 0 ? escala : 1.0;
}

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    Q_Parametros = new Query(this);
    Q_Parametros->SQL() << QStringLiteral("SELECT P.TEMPO_OCIOSO_CTRL_PARADAS")
                        << QStringLiteral("  FROM ZORVA_PCP.PARAMETROS P")
                        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_ControleParadaProducao = new Query(this);
    Q_ControleParadaProducao->SQL()
        << QStringLiteral("SELECT CPP.ID_CONTROLE_PARADA_PRODUCAO, CPP.ID_LINHA_PRODUCAO, CPP.ID_TABELA_PCP,")
        << QStringLiteral("       CPP.ESTACAO_TRABALHO, CPP.DATA_HORA_INICIO, CPP.OPERADOR, CPP.ORIGEM_PARADA,")
        << QStringLiteral("       CPP.DATA_HORA_FINAL, CPP.ID_CATEGORIA_PARADA_MOTIVO,")
        << QStringLiteral("       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,")
        << QStringLiteral("       (SELECT MAX(PB.NOME_ALIAS) FROM ZORVA_PCP.PARAMETRO_BALANCA PB")
        << QStringLiteral("         WHERE PB.ESTACAO = :ESTACAO_TRABALHO AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA)")
        << QStringLiteral("       DESCRICAO_ESTACAO_TRABALHO")
        << QStringLiteral("  FROM ZORVA_PCP.CONTROLE_PARADA_PRODUCAO CPP")
        << QStringLiteral("  LEFT JOIN ZORVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = CPP.ID_LINHA_PRODUCAO")
        << QStringLiteral(" WHERE CPP.ESTACAO_TRABALHO = :ESTACAO_TRABALHO")
        << QStringLiteral("   AND CPP.DATA_HORA_FINAL IS NULL")
        << QStringLiteral(" ORDER BY CPP.DATA_HORA_INICIO, CPP.ID_CONTROLE_PARADA_PRODUCAO");
    Q_CategoriaParada = new Query(this);
    Q_CategoriaParada->SQL() << QStringLiteral("SELECT cp.id_categoria_parada,") << QStringLiteral("       cp.descricao")
                             << QStringLiteral("  FROM zorva_pcp.categoria_parada cp") << QStringLiteral(" ORDER BY cp.descricao ASC");
    Q_CategoriaParadaMotivo = new Query(this);
    Q_CategoriaParadaMotivo->SQL() << QStringLiteral("SELECT 0 selecionado, cpm.id_categoria_parada_motivo, cpm.descricao")
                                   << QStringLiteral("  FROM zorva_pcp.categoria_parada_motivo cpm")
                                   << QStringLiteral(" WHERE cpm.id_categoria_parada = :id_categoria_parada")
                                   << QStringLiteral(" ORDER BY cpm.descricao ASC");
    // The active order: newest weighing (or box) of this workstation on the
    // current line, today's when no table was chosen, else of that table.
    Q_PesquisaOPAtivaEntradaProducao = new Query(this);
    Q_PesquisaOPAtivaEntradaProducao->SQL()
        << QStringLiteral("SELECT LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO")
        << QStringLiteral("  FROM ZORVA_PEC.PESAGEM_DESOSSA PD")
        << QStringLiteral("  JOIN ZORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO")
        << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP")
        << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO")
        << QStringLiteral(" WHERE PD.NOME_TERMINAL = :NOME_TERMINAL")
        << QStringLiteral("   AND ((:id_tabela_pcp = 0 AND PD.DATA_MOVIMENTO >= current_date")
        << QStringLiteral("         AND PD.DATA_MOVIMENTO < current_date + 1) OR")
        << QStringLiteral("        ((:id_tabela_pcp > 0) AND T.ID_TABELA_PCP = :id_tabela_pcp))")
        << QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL")
        << QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral(" ORDER BY PD.DATA_MOVIMENTO DESC")
        << QStringLiteral(" LIMIT 1");
    Q_PesquisaOPAtivaSaidaProducao = new Query(this);
    Q_PesquisaOPAtivaSaidaProducao->SQL()
        << QStringLiteral("SELECT LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO")
        << QStringLiteral("  FROM ZORVA_PCP.LOTE_ENTRADA LE")
        << QStringLiteral("  JOIN ZORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP")
        << QStringLiteral("  JOIN ZORVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO")
        << QStringLiteral(" WHERE LE.NOME_TERMINAL = :NOME_TERMINAL")
        << QStringLiteral("   AND ((:id_tabela_pcp = 0 AND LE.DATA_PRODUCAO = current_date) OR")
        << QStringLiteral("        ((:id_tabela_pcp > 0) AND LE.ID_TABELA_PCP = :id_tabela_pcp))")
        << QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL")
        << QStringLiteral("   AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral(" ORDER BY LE.DATA_PRODUCAO DESC")
        << QStringLiteral(" LIMIT 1");

    TimerOcioso = new QTimer(this);
    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    TimerOcioso->setSingleShot(true);
    TimerOcioso->setInterval(int(5000 * escalaTempo));
    connect(TimerOcioso, &QTimer::timeout, this, [this] { guardEvent([this] { TimerOciosoTimer(); }); });
    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    cronoTimer->setInterval(int(1000 * escalaTempo));
    connect(cronoTimer, &QTimer::timeout, this, [this] { guardEvent([this] { cronoTimerTimer(); }); });

    // Layout: tool bar on the left, title, categories and motives, bottom band.
    auto *root = new QHBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setOrientation(Qt::Vertical);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    B_Logoff = new QToolButton(bar);
    B_Logoff->setObjectName(QStringLiteral("B_Logoff"));
    B_Voltar = new QToolButton(bar);
    B_Voltar->setObjectName(QStringLiteral("B_Voltar"));
    bar->addWidget(B_Logoff);
    bar->addWidget(B_Voltar);
    root->addWidget(bar);
    connect(B_Logoff, &QToolButton::clicked, this, [this] { guardEvent([this] { B_LogoffClick(); }); });
    connect(B_Voltar, &QToolButton::clicked, this, [this] { close(); });

    auto *main = new QVBoxLayout;
    root->addLayout(main, 1);
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont titulo = m_titulo->font();
    titulo.setPixelSize(32);
    titulo.setBold(true);
    m_titulo->setFont(titulo);
    m_titulo->setAlignment(Qt::AlignCenter);
    main->addWidget(m_titulo);

    auto *colunas = new QHBoxLayout;
    main->addLayout(colunas, 1);
    auto *esquerda = new QVBoxLayout;
    m_rotuloDesde = new QLabel(this);
    lblParadoDesde = new QLabel(this);
    lblParadoDesde->setObjectName(QStringLiteral("lblParadoDesde"));
    esquerda->addWidget(m_rotuloDesde);
    esquerda->addWidget(lblParadoDesde);
    auto *areaCategorias = new QScrollArea(this);
    areaCategorias->setObjectName(QStringLiteral("gridCategoria"));
    areaCategorias->setWidgetResizable(true);
    auto *caixaCategorias = new QWidget;
    m_categorias = new QVBoxLayout(caixaCategorias);
    m_categorias->addStretch(); // the panels go above it
    areaCategorias->setWidget(caixaCategorias);
    esquerda->addWidget(areaCategorias, 1);
    colunas->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    lblCronometro = new QLabel(QStringLiteral("00:00:00"), this);
    lblCronometro->setObjectName(QStringLiteral("lblCronometro"));
    QFont relogio = lblCronometro->font();
    relogio.setPixelSize(48);
    relogio.setBold(true);
    lblCronometro->setFont(relogio);
    lblCronometro->setStyleSheet(QStringLiteral("color: yellow; background-color: black;"));
    lblCronometro->setAlignment(Qt::AlignCenter);
    direita->addWidget(lblCronometro);
    auto *areaMotivos = new QScrollArea(this);
    areaMotivos->setObjectName(QStringLiteral("gridMotivo"));
    areaMotivos->setWidgetResizable(true);
    auto *caixaMotivos = new QWidget;
    m_motivos = new QGridLayout(caixaMotivos);
    areaMotivos->setWidget(caixaMotivos);
    direita->addWidget(areaMotivos, 1);
    colunas->addLayout(direita, 3);

    auto *rodape = new QHBoxLayout;
    m_rotuloLinha = new QLabel(this);
    lblLinhaProducao = new QLabel(this);
    lblLinhaProducao->setObjectName(QStringLiteral("lblLinhaProducao"));
    m_rotuloEstacao = new QLabel(this);
    lblEstacaoTrabalho = new QLabel(this);
    lblEstacaoTrabalho->setObjectName(QStringLiteral("lblEstacaoTrabalho"));
    m_rotuloOperador = new QLabel(this);
    lblOperador = new QLabel(this);
    lblOperador->setObjectName(QStringLiteral("lblOperador"));
    for (QLabel *l : {m_rotuloLinha, lblLinhaProducao, m_rotuloEstacao, lblEstacaoTrabalho, m_rotuloOperador, lblOperador})
        rodape->addWidget(l);
    rodape->addStretch();
    main->addLayout(rodape);

    connect(Q_CategoriaParada, &Query::AfterScroll, this, [this] { preencheMotivos(); });
    resize(1024, 700);
    retranslate();
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    if (m_vigiando)
        qApp->removeEventFilter(this);
}

void TF_ControleParadaProducao::retranslate()
{
    setWindowTitle(tr("Controle Parada Produção"));
    m_titulo->setText(tr("Estação de Trabalho Parada"));
    B_Logoff->setText(tr("&Logoff"));
    B_Logoff->setToolTip(tr("Logoff na aplicação"));
    B_Voltar->setText(tr("&Voltar"));
    B_Voltar->setToolTip(tr("Fechar a tela"));
    m_rotuloDesde->setText(tr("Parado desde"));
    m_rotuloLinha->setText(tr("Linha de Produção"));
    m_rotuloEstacao->setText(tr("Estação de Trabalho"));
    m_rotuloOperador->setText(tr("Operador"));
}

void TF_ControleParadaProducao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    nomeTerminal = NomeTerminal().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;

    Q_Parametros->Close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), EmpresaSessao());
    Q_Parametros->Open();
    const int minutos = Q_Parametros->FieldByName(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).toInt();
    m_intervaloOcioso = minutos > 0 ? minutos * 60000 : 30000;
    TimerOcioso->setInterval(qMax(1, int(m_intervaloOcioso * escalaTempo)));

    Q_ControleParadaProducao->Close();
    Q_ControleParadaProducao->setParam(QStringLiteral("ESTACAO_TRABALHO"), nomeTerminal);
    Q_ControleParadaProducao->Open();

    if (!m_vigiando) {
        qApp->installEventFilter(this);
        m_vigiando = true;
    }
    TimerOcioso->start();

    if (!Q_ControleParadaProducao->IsEmpty()) {
        // A stop left open (the application ended during it) goes on under
        // the current operator.
        m_idParada = Q_ControleParadaProducao->FieldByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).toDouble();
        Query::exec(QStringLiteral("update zorva_pcp.controle_parada_producao set operador = :operador"
                                   " where id_controle_parada_producao = :id"),
                    {{QStringLiteral("operador"), UsuarioBanco()}, {QStringLiteral("id"), m_idParada}});
        Q_ControleParadaProducao->Refresh();
        dataInicial = Q_ControleParadaProducao->FieldByName(QStringLiteral("DATA_HORA_INICIO")).toDateTime();
        mostraParada(Q_ControleParadaProducao->FieldByName(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).toString());
    }
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    if (m_vigiando)
        TimerOcioso->start(); // the idle count starts again
}

bool TF_ControleParadaProducao::eventFilter(QObject *watched, QEvent *event)
{
    switch (int(event->type())) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case EventoAtividade:
        TimerOcioso->start();
        break;
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            TimerOcioso->start();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_ControleParadaProducao::TimerOciosoTimer()
{
    TimerOcioso->stop();
    if (m_mostrando)
        return;
    // The stop began with the last activity.
    dataInicial = DataHoraServidor().addMSecs(-m_intervaloOcioso);
    abreParada(false);
    if (m_vigiando && !m_mostrando)
        TimerOcioso->start();
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    dataInicial = DataHoraServidor();
    abreParada(true);
}

void TF_ControleParadaProducao::abreParada(bool manual)
{
    Query *ativa = programaAtivo == SaidaProducao ? Q_PesquisaOPAtivaSaidaProducao : Q_PesquisaOPAtivaEntradaProducao;
    ativa->Close();
    ativa->setParam(QStringLiteral("NOME_TERMINAL"), nomeTerminal);
    ativa->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), vIdLinhaProducaoAtiva);
    ativa->setParam(QStringLiteral("id_tabela_pcp"), vIdTabelaPCP);
    ativa->Open();
    if (ativa->IsEmpty()) {
        if (manual)
            QMessageBox::warning(this, tr("Aviso"), tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
        return;
    }
    QString estacao;
    try {
        const double id = ProximoSequencial(QStringLiteral("ZORVA_PCP.SQ_CONTROLE_PARADA_PRODUCAO"));
        Query insere;
        insere.SQL() << QStringLiteral("insert into zorva_pcp.controle_parada_producao")
                     << QStringLiteral("  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO,")
                     << QStringLiteral("   DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA)")
                     << QStringLiteral("values (:ID, :LINHA, :TABELA, :ESTACAO, :INICIO, :OPERADOR, :ORIGEM)");
        insere.setParam(QStringLiteral("ID"), id);
        insere.setParam(QStringLiteral("LINHA"), ativa->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")));
        insere.setParam(QStringLiteral("TABELA"), ativa->FieldByName(QStringLiteral("ID_TABELA_PCP")));
        insere.setParam(QStringLiteral("ESTACAO"), nomeTerminal);
        insere.setParam(QStringLiteral("INICIO"), dataInicial);
        insere.setParam(QStringLiteral("OPERADOR"), UsuarioBanco());
        insere.setParam(QStringLiteral("ORIGEM"), programaAtivo == SaidaProducao ? 1 : 0);
        insere.ExecSQL();
        m_idParada = id;
        Q_ControleParadaProducao->Close();
        Q_ControleParadaProducao->setParam(QStringLiteral("ESTACAO_TRABALHO"), nomeTerminal);
        Q_ControleParadaProducao->Open();
        Q_ControleParadaProducao->Locate(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"), id);
        // The workstation's name as the session company knows it.
        Query alias;
        alias.SQL() << QStringLiteral("SELECT NOME_ALIAS") << QStringLiteral("  FROM ZORVA_PCP.PARAMETRO_BALANCA")
                    << QStringLiteral(" WHERE ESTACAO = :ESTACAO_TRABALHO") << QStringLiteral("  AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
        alias.setParam(QStringLiteral("ESTACAO_TRABALHO"), nomeTerminal);
        alias.setParam(QStringLiteral("CODIGO_EMPRESA"), EmpresaSessao());
        alias.Open();
        estacao = alias.FieldByName(QStringLiteral("NOME_ALIAS")).toString();
    } catch (const std::exception &) {
        QMessageBox::warning(this, tr("Aviso"), tr("Erro na inserção da Parada!"));
        return;
    }
    mostraParada(estacao);
}

void TF_ControleParadaProducao::mostraParada(const QString &estacao)
{
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    lblParadoDesde->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    lblLinhaProducao->setText(Q_ControleParadaProducao->FieldByName(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).toString());
    lblEstacaoTrabalho->setText(estacao);
    lblOperador->setText(Q_ControleParadaProducao->FieldByName(QStringLiteral("OPERADOR")).toString());
    m_mostrando = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    m_mostrando = false;
    if (m_vigiando)
        TimerOcioso->start();
}

void TF_ControleParadaProducao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guardEvent([this] {
        Q_CategoriaParada->Close();
        Q_CategoriaParada->Open(); // on the first category, whose motives AfterScroll loads
        preencheCategorias();
        m_servidorAoMostrar = DataHoraServidor();
        m_desdeQueMostrou.start();
        cronoTimerTimer();
        cronoTimer->start();
    });
}

void TF_ControleParadaProducao::preencheCategorias()
{
    qDeleteAll(m_paineisCategoria);
    m_paineisCategoria.clear();
    vUltimaCategoriaParadaSelecionada = 0;
    for (int r = 0; r < Q_CategoriaParada->RecordCount(); ++r) {
        auto *p = new Painel(this, [this, r] { escolheCategoria(r); });
        p->setObjectName(QStringLiteral("categoria_%1").arg(r));
        p->setText(Q_CategoriaParada->value(r, QStringLiteral("descricao")).toString());
        m_categorias->insertWidget(m_categorias->count() - 1, p);
        m_paineisCategoria << p;
    }
}

void TF_ControleParadaProducao::preencheMotivos()
{
    // Reloading the motives of another category drops the motive chosen.
    qDeleteAll(m_paineisMotivo);
    m_paineisMotivo.clear();
    vUltimoMotivoParadaSelecioado = 0;
    Q_CategoriaParadaMotivo->Close();
    if (Q_CategoriaParada->RecNo() < 0)
        return;
    Q_CategoriaParadaMotivo->setParam(QStringLiteral("id_categoria_parada"),
                                      Q_CategoriaParada->FieldByName(QStringLiteral("id_categoria_parada")));
    Q_CategoriaParadaMotivo->Open();
    for (int r = 0; r < Q_CategoriaParadaMotivo->RecordCount(); ++r) {
        auto *p = new Painel(this, [this, r] { escolheMotivo(r); });
        p->setObjectName(QStringLiteral("motivo_%1").arg(r));
        p->setText(Q_CategoriaParadaMotivo->value(r, QStringLiteral("descricao")).toString());
        m_motivos->addWidget(p, r / 3, r % 3);
        m_paineisMotivo << p;
    }
}

void TF_ControleParadaProducao::pressiona(QLabel *painel)
{
    painel->setStyleSheet(QStringLiteral("background-color: palette(dark); border: 1px solid #A0A0A0;"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    static_cast<Painel *>(painel)->pinta(CorEscolhido);
    painel->repaint();
}

void TF_ControleParadaProducao::escolheCategoria(int linha)
{
    if (linha < 0 || linha >= m_paineisCategoria.size())
        return;
    for (QLabel *p : m_paineisCategoria)
        static_cast<Painel *>(p)->pinta(CorPainel);
    QLabel *painel = m_paineisCategoria.at(linha);
    const double id = Q_CategoriaParada->value(linha, QStringLiteral("id_categoria_parada")).toDouble();
    if (Q_CategoriaParada->RecNo() != linha)
        Q_CategoriaParada->setRecNo(linha); // reloads the motives
    pressiona(painel);
    vUltimaCategoriaParadaSelecionada = id;
}

void TF_ControleParadaProducao::escolheMotivo(int linha)
{
    if (linha < 0 || linha >= m_paineisMotivo.size())
        return;
    for (QLabel *p : m_paineisMotivo)
        static_cast<Painel *>(p)->pinta(CorPainel);
    Q_CategoriaParadaMotivo->setRecNo(linha);
    pressiona(m_paineisMotivo.at(linha));
    vUltimoMotivoParadaSelecioado = Q_CategoriaParadaMotivo->value(linha, QStringLiteral("id_categoria_parada_motivo")).toDouble();
}

void TF_ControleParadaProducao::cronoTimerTimer()
{
    const qint64 segundos = dataInicial.secsTo(m_servidorAoMostrar.addMSecs(m_desdeQueMostrou.elapsed()));
    lblCronometro->setText(duracao(segundos));
}

bool TF_ControleParadaProducao::FormCloseQuery()
{
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        QMessageBox::warning(this, tr("Aviso"), tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return false;
    }
    try {
        Query grava;
        grava.SQL() << QStringLiteral("update zorva_pcp.controle_parada_producao")
                    << QStringLiteral("   set OPERADOR = :OPERADOR, DATA_HORA_FINAL = :DATA_HORA_FINAL,")
                    << QStringLiteral("       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO")
                    << QStringLiteral(" where ID_CONTROLE_PARADA_PRODUCAO = :OLD_ID_CONTROLE_PARADA_PRODUCAO");
        grava.setParam(QStringLiteral("OPERADOR"), Q_ControleParadaProducao->FieldByName(QStringLiteral("OPERADOR")));
        grava.setParam(QStringLiteral("DATA_HORA_FINAL"), DataHoraServidor());
        grava.setParam(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"), vUltimoMotivoParadaSelecioado);
        grava.setParam(QStringLiteral("OLD_ID_CONTROLE_PARADA_PRODUCAO"), m_idParada);
        grava.ExecSQL();
        if (grava.RowsAffected() != 1)
            throw std::runtime_error("stop row not found");
        cronoTimer->stop();
    } catch (const std::exception &) {
        cronoTimer->stop();
        QMessageBox::critical(this, tr("Erro"), tr("Erro ao gravar o motivo da parada!"));
    }
    return true;
}

void TF_ControleParadaProducao::closeEvent(QCloseEvent *event)
{
    bool fecha = true;
    guardEvent([&] { fecha = FormCloseQuery(); });
    if (fecha) {
        QDialog::closeEvent(event);
        QDialog::reject();
    } else {
        event->ignore();
    }
}

void TF_ControleParadaProducao::reject()
{
    // Esc and the window's close go through the same check as "Voltar".
    close();
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    if (QMessageBox::warning(this, tr("Aviso"), tr("Confirma o Logoff da Aplicação?"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The open stop is already stored; it is resumed at the next start.
    ProcessosUsuario::encerra(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), true);
}
