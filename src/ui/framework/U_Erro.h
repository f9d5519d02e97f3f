#pragma once
// The error dialog: the module-wide handler of failures. It shows the
// operator's text the database gives for a failure (pkg_erro.mensagem_erro)
// and keeps the technical text for support ("Copiar informações técnicas").
// An accounting inconsistency (a failure whose text holds CTB_ONLINE) is
// shown as the list of inconsistencies instead, when there are any.

#include <QDialog>
#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // The module-wide failure handler. A failure while translating or while
    // handling an accounting inconsistency is not caught here.
    void Translate(const std::exception &e);
    void Translate(QObject *sender, const std::exception &e) { Q_UNUSED(sender) Translate(e); }

    // The operator's text for a technical message in the active language (the
    // message itself when the database cannot translate it). sqlState helps
    // the database pick the text; it may be empty.
    static QString textoOperador(const QString &tecnico, const QString &sqlState = {});

    QPlainTextEdit *Memo1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    QPushButton *SpeedButton1;
    QString sMensagemTecnica;

    // Puts the shown and the technical text on the clipboard.
    void Copiarinformaestcnicas1Click();
    // The four parts Copiarinformaestcnicas1Click puts on the clipboard.
    QString informacoesTecnicas() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void processaInconsistenciaContabil(const std::exception &e);
};

extern TF_Erro *F_Erro;
