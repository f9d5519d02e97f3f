#pragma once
// The weighing screen's label printing after a confirmed weighing: the label
// of the order's slaughter destination and the production line's entry
// label, both written straight to the port of the printer choice. The screen
// forwards its ImprimeEtiquetaDestinoAbate / ImprimeEtiquetaLinhaProducao to
// these, handing over its queries, state and current values.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class PortaImpressora;
class Query;
class TSaidaImpressora;
struct ColunaDadosLayout;

// A label whose data is read and whose port is open, kept until the weighing
// it belongs to is committed, so that no label leaves for a row that is not
// recorded. The output is opened only for the first label kept for a port;
// a later one on that port opens it when it is sent, as printing one label
// after the other does.
struct EtiquetaPronta
{
    std::shared_ptr<TSaidaImpressora> saida;
    QString porta;
    QString layout;
    QStringList linhas;
};

// What the routines use of the weighing screen.
struct TTelaImpressaoEtiqueta
{
    Query &Q_SQL;     // the screen's data query object
    Query &Q_Campos;  // the screen's field query object
    QString &TempSQL; // statement under construction; cleared after printing
    int &campo;       // field rows processed since the screen was created
    bool &v_erro;     // the screen's refusal flag
    bool &erroUSB;    // refusal flag of a reader that types into the screen
    // CheckBox2 ticked, entry form 2 or 3 (reader modes) and reader type "L".
    bool leitorTeclado = false;
    // The printer choice's port (TF_PesagemQuarteioImpressora::ComboBox1).
    QString porta;
    // Shows a refusal (text, font size); empty: the message screen in panel
    // use with only its OK button.
    std::function<void(const QString &texto, int tamanhoFonte)> mensagem;
    // When set, a label is made ready here instead of being written; the
    // caller sends it with EnviaEtiquetasProntas.
    std::vector<EtiquetaPronta> *prontas = nullptr;
    // When set, labels leave through this port's writer, off the calling
    // thread; its signals tell how each one ended. Otherwise they are
    // written here, within the printer's time limit.
    PortaImpressora *impressora = nullptr;
};

// Q_VerificaDestino's LAYOUT and ativo, Q_RegistroAbate's LOTE_ETIQUETA and
// DIA, the station list's date and its Q_PesagemDesossa's DATA_ABATE.
struct TEtiquetaDestinoAbate
{
    QVariant LAYOUT;
    QVariant ativo;
    QVariant LOTE_ETIQUETA;
    QDate dataProducao;
    QVariant DATA_ABATE;
    QVariant DIA;
};

// The current line's (Q_Linha) layout, active flag and layout description,
// and Q_OrdemProducao's ID_ORDEM_PRODUCAO.
struct TEtiquetaLinhaProducao
{
    QVariant ID_LAYOUT_ETQ_ENTRADA_DESOSSA;
    QVariant ETIQUETA_ATIVA;
    QVariant DESCRICAO_ETIQUETA;
    QVariant ID_ORDEM_PRODUCAO;
};

// Appends the select item of the field query's current row (tela.Q_Campos)
// to the statement under construction (tela.TempSQL); colunas are the data
// query's columns.
void MontaCampoLayout(TTelaImpressaoEtiqueta &tela, const QList<ColunaDadosLayout> &colunas);

// Print, or show the missing/inactive layout message and set the error
// flags. Database and printer failures are raised with their text (with
// tela.prontas, only those of reading the data and opening the port).
void ImprimeEtiquetaDestinoAbate(TTelaImpressaoEtiqueta &tela, const TEtiquetaDestinoAbate &dados);
void ImprimeEtiquetaLinhaProducao(TTelaImpressaoEtiqueta &tela, const TEtiquetaLinhaProducao &dados);

// Sends the labels made ready, in order, and empties the list: handed to
// tela.impressora when set (its signals report each label), else written
// here, where a port that fails is told to the operator as a label refusal
// (through tela.mensagem and the error flags); the other labels are still
// sent.
void EnviaEtiquetasProntas(TTelaImpressaoEtiqueta &tela, std::vector<EtiquetaPronta> &prontas);
