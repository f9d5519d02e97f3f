#pragma once
// Shows a serious refusal of the weighing screen; the refusal always stands.
// "Cancelar" also has the weighing log written.

#include "ui/framework/C_Single_Form5.h"

#include <functional>

class QLabel;
class QToolButton;

class TF_MensagensPesagemDesossa : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_MensagensPesagemDesossa(QWidget *parent = nullptr);

    QLabel *Label1;
    QToolButton *B_Continuar;
    QToolButton *B_Cancelar;

    // The caller's refusal flag (the weighing screen's Cancelou) and the
    // writing of its weighing log.
    bool *Cancelou = nullptr;
    std::function<void()> GravaLog;

    void setMensagem(const QString &texto, int tamanhoFonte);
    void B_CancelarClick();

protected:
    void FormShow() override;
    void FormClose(QCloseEvent *event) override;
    void retranslate() override;

private:
    bool m_cancelou = false;
};
