#pragma once
// Production stops of a workstation: opened by hand or after the station has
// been idle for the company's idle time, shown full screen until the operator
// gives the category and motive of the stop.

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class Query;

enum TPrograma { EntradaProducao = 0, SaidaProducao = 1 };

// Posted by any screen of the module to signal operator activity (the
// weighing screen does so on every confirmed weighing).
constexpr QEvent::Type EventoAtividade = QEvent::Type(QEvent::User + 1);
void sinalizaAtividade(QObject *alvo);

class TF_ControleParadaProducao : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget *parent = nullptr);
    ~TF_ControleParadaProducao() override;

    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    void atualizaLinhaProducao(double novaLinha);
    void setIdTabelaPCP(double idTabelaPCP) { vIdTabelaPCP = idTabelaPCP; }
    double getIdTabelaPCP() const { return vIdTabelaPCP; }
    void ativaParadaProducao();

    // Nominal idle interval in milliseconds (from the company setting).
    int intervaloOcioso() const { return m_intervaloOcioso; }
    // Tests shorten every timer by this factor; stored times stay nominal.
    static void setEscalaTempo(double escala);

    // Choosing a category or motive (a click on its panel).
    void escolheCategoria(int linha);
    void escolheMotivo(int linha);
    // The logoff of the tool bar; returns without ending anything unless confirmed.
    void B_LogoffClick();

    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;
    TPrograma programaAtivo = EntradaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial;

    Query *Q_Parametros;
    Query *Q_ControleParadaProducao;
    Query *Q_CategoriaParada;
    Query *Q_CategoriaParadaMotivo;
    Query *Q_PesquisaOPAtivaEntradaProducao;
    Query *Q_PesquisaOPAtivaSaidaProducao;
    QTimer *TimerOcioso;
    QTimer *cronoTimer;
    QLabel *lblCronometro;
    QLabel *lblParadoDesde;
    QLabel *lblLinhaProducao;
    QLabel *lblEstacaoTrabalho;
    QLabel *lblOperador;
    QToolButton *B_Logoff;
    QToolButton *B_Voltar;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

public slots:
    void reject() override;

private:
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void abreParada(bool manual);
    bool FormCloseQuery();
    void preencheCategorias();
    void preencheMotivos();
    void mostraParada(const QString &estacao);
    void retranslate();
    void pressiona(QLabel *painel);

    int m_intervaloOcioso = 5000;
    bool m_vigiando = false;
    bool m_mostrando = false;
    double m_idParada = 0;
    // The server's time when the screen showed and the time since, for the
    // stop clock.
    QDateTime m_servidorAoMostrar;
    QElapsedTimer m_desdeQueMostrou;
    QVBoxLayout *m_categorias;
    QGridLayout *m_motivos;
    QList<QLabel *> m_paineisCategoria;
    QList<QLabel *> m_paineisMotivo;
    QLabel *m_titulo;
    QLabel *m_rotuloDesde;
    QLabel *m_rotuloLinha;
    QLabel *m_rotuloEstacao;
    QLabel *m_rotuloOperador;
};
