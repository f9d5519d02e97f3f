#pragma once
// The station list screen: the production orders of a line and date that
// this workstation may work on. It is the hub of the station: the weighing
// screen and the side screens read the current line, order, parameters and
// terminal settings from it (through F_PesagemDesossa) whenever they need them.

#include "ui/framework/C_Consult_Form5.h"

#include <QDate>
#include <QPointer>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeView;
class QToolButton;
class QWidget;
class Query;

class TF_ControleParadaProducao;

// The situation of a production table as the station shows it, from
// production control's situation (X.D_SITUACAO_TABELA_PCP) and the current
// period's (X.SITUACAO_HISTORICO); the weighing screen counts as started the
// same tables the list does. Nulls fall through as the database's
// three-valued logic lets them.
inline constexpr char SituacaoTabela[] =
    "CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Iniciada' AND NOT (X.SITUACAO_HISTORICO IN ('A', 'E'))"
    " THEN 'Programada' ELSE X.D_SITUACAO_TABELA_PCP END";

// Layout ancestor: the line and date panel, the bottom panel, the grid and
// the order-closing button.
class TCF_PesagemDesossa : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossa(QWidget *parent = nullptr);

    QToolButton *B_Encerra;
    QWidget *Panel2;
    QWidget *Panel3;
    QTreeView *cxGrid1; // the banded view of the order list

protected:
    void retranslate() override;
};

class TF_PesagemDesossa : public TCF_PesagemDesossa
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
    ~TF_PesagemDesossa() override;

    // State read by the weighing screen and the side screens.
    QString NomeTerminal;
    QString AliasTerminal;
    bool UsandoLocalProducao = false;
    int LocalProducao = 0;
    QVariant v_utiliza_rendimento;
    bool parametro_balanca = false;
    double numero_decimais = 2;

    Query *Q_Linha;
    Query *Q_LinhaPadrao;
    Query *Q_Processo;
    Query *Q_Parametros;
    Query *Q_Parametro_Balanca;
    Query *Q_PesagemDesossa;
    Query *Q_GravaLogEncerramento;
    Query *Q_Encerramento;

    // Controls.
    QComboBox *DBLookupComboBox2; // line
    QLabel *lblProcessos;
    QComboBox *cmbProcessos;      // process
    QLabel *lblData;
    QDateEdit *AdrockDateTimeEdit1; // deboning date
    QLabel *lblTerminal;
    QLabel *lblSemLinha; // why the line list is empty
    QLineEdit *txtTerminal;
    QWidget *pnlFiltraSituacao;
    QCheckBox *chkProgramada;
    QCheckBox *chkIniciado;
    QCheckBox *chkEncerrada;
    QWidget *pnlIniciar;
    QToolButton *btnIniciar;
    QWidget *pnlParar;
    QToolButton *btnParar;
    QToolButton *B_EncerrarOP;
    QPlainTextEdit *DBMemo1;
    TF_ControleParadaProducao *F_ControleParadaProducao;

    // The date of the list (date part of AdrockDateTimeEdit1).
    QDate dataDesossa() const;

    bool ProducaoPorLocal();
    int LocalProducaoUsuario();
    void AjustaTelaLinha();
    // Refreshes the list (B_Localiza).
    void B_LocalizaClick() override;
    // Opens the weighing screen for the selected order.
    void b_detalheClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void btnPararClick();
    void b_imprimeClick();
    // Makes another line current, as choosing it in the combo does.
    void selecionaLinha(double idLinhaProducao);

    // Text colour of a row of the list (invalid: the row's normal style).
    QColor corLinha(int row) const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void retranslate() override;

private:
    void mudouLinha();
    void aposAbrirLista();
    void aposRolarLista();
    bool dataValida();
    void mensagemSemLocal();
    QString VerificaSituacaoOP();
    void DesativaEntradaProducao();
    int colunaDe(const QString &field) const;


    void preencheGrade();
    void posicionaBandas();
    QList<class QLabel *> m_bandas;
    QLabel *m_rodapeQuantidade = nullptr;
    QLabel *m_rodapePesadas = nullptr;
    class QStandardItemModel *m_itens = nullptr;
    QWidget *m_faixaBandas = nullptr;
    QWidget *m_faixaRodape = nullptr;
    bool m_mostrando = false;
    bool m_ajustandoLinha = false;
    // The date dataValida last looked at: finishing the editing of a date
    // already checked (by the refresh its change started) says nothing more.
    QDate m_dataConferida;
};

// The newest station list screen; null when none exists.
extern QPointer<TF_PesagemDesossa> F_PesagemDesossa;
