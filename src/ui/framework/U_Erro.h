#pragma once
// The error dialog: shows a failure with the operator's text the database
// gives for it, keeping the technical text.

#include <QDialog>
#include <exception>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // The module-wide failure handler.
    void Translate(const std::exception &e);
    // The operator's text for a technical message (the message itself when
    // the database cannot translate it).
    static QString textoOperador(const QString &tecnico);

    QString textoMensagem() const;
    QString textoTecnico() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QLabel *m_mensagem;
    QPlainTextEdit *m_tecnico;
    QPushButton *m_ok;
};

extern TF_Erro *F_Erro;
