#pragma once
// The weighing screen of one production order.

#include <QDialog>

class TF_PesagemDesossaDetalhe : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

extern TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe;
