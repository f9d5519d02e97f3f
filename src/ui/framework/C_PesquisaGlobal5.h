#pragma once
// The module's search dialogs: a modal grid over a caller's statement, with an
// optional search line, title-click ordering and OK/Cancel, returning one
// column of the chosen row (Null when nothing was chosen). Four of them live
// for the module's whole life.

#include <QDialog>
#include <QVariant>
#include <QVariantHash>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;
class Query;
class QueryModel;

enum TPesquisaStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr, const QString &name = QStringLiteral("F_PesquisaGlobal5"));
    ~TF_PesquisaGlobal5() override;

    // Values of the statement's named parameters for the next Open (bound
    // on every reopen of that search; emptied when Open returns).
    QVariantHash Parametros;

    // resultField and the default choices are 1-based.
    void Open(const QString &sql, int resultField, QVariant &result, const QString &orderField, TPesquisaStyle style,
              int defaultOperator = 1, int defaultField = 1);
    QVariant Open(const QString &sql, int resultField, const QString &orderField = QString(),
                  TPesquisaStyle style = pgWordSearch, int defaultOperator = 1, int defaultField = 1);

    // The search of the search line (B_Localiza).
    void B_LocalizaClick();
    // Orders the grid by a column, as a click on its title does.
    void ordenaPorColuna(int column);

    Query *query() const { return m_query; }
    QTableView *DBGrid1;
    QWidget *Panel1;
    QLineEdit *Word_Search;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Localiza;
    QToolButton *B_Tabela;
    QMenu *PopupMenu;
    QAction *Pesquisar1;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void retranslate();

private:
    void reopen();
    // Widens the columns to their texts and the dialog to its columns.
    void mostraColunasInteiras();
    static QString quoteIdentifier(const QString &name);

    Query *m_query;
    QueryModel *m_model;
    QVariant m_searchValue;
};

class TF_PesquisaGlobal : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr) : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal")) {}
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr) : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal2")) {}
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr)
        : TF_PesquisaGlobal5(parent, QStringLiteral("F_PesquisaGlobal5Report"))
    {
    }
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
