#pragma once
// Reversing a weighing of the deboning station: the label record the
// weighing screen and its reversal dialog fill (TEtiqueta of the weighing
// screen's unit; the label worker has a record of the same name of its own),
// and the reversal itself, one call of zorva_pec.estornar_pesagem_desossa in
// one transaction of the shared connection.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Query;

namespace U_PesagemDesossaDetalhe {

struct TTipoEstorno
{
    enum TEstorno { ETIQUETA, ULTIMA_PESAGEM };
    TEstorno Estono = ETIQUETA;
};

struct TEtiqueta
{
    TTipoEstorno tipoEstorno;
    QString CodigoBarras;       // the weighing's traceability code
    int flagProdutoComposto = 0;
    double idLoteEntrada = 0;   // the box the weighing consumed
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    double peso = 0;
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double sequencialProduto = 0;
    int flagDesossa = 0;
    double idQuarteio = 0;
    double idPesagemDesossa = 0; // the weighing to reverse
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    double pesoBruto = 0;
    double taraTotal = 0;
    bool ConfimadoEstorno = false; // nothing is reversed without it
};

// Empties the record in place: texts empty, numbers 0, not confirmed;
// tipoEstorno and dataProducao keep their values.
void LimparEtiqueta(TEtiqueta &etiqueta);

// Copies a box row into the record's box fields (columns PRODUTO_COMPOSTO,
// ID_LOTE_ENTRADA, ESPECIE_MOVIMENTO, NUMERO_CAIXA, TIPO_MOVIMENTO, PESO,
// ID_PARAMETRO_LOTE, QUANTIDADE, ID_LINHA_PRODUCAO, CODIGO_ALMOXARIFADO,
// SEQUENCIAL_PRODUTO, DESOSSA, CODIGO_PRODUTO and, when the row has them,
// the weighing's and the display columns).
void PreencheEtiqueta(TEtiqueta &etiqueta, const Query &linha);

} // namespace U_PesagemDesossaDetalhe

namespace EstornoPesagem {

// Whether the reversal also reverses the automatic quartering of the piece:
// the product is quartered automatically, stock control is of version 1 and
// the weighing was of a traceability label ("R"), a composite product's box
// or a deboning box.
bool EstornaQuarteio(const U_PesagemDesossaDetalhe::TEtiqueta &etiqueta, bool quarteioAutomatico,
                     int versaoControleEstoque);

// One weighing to reverse: its record and whether its quartering goes too.
struct Reversao
{
    U_PesagemDesossaDetalhe::TEtiqueta etiqueta;
    bool estornaQuarteio = false;
    int removidas = 0; // weighing rows that went with it, once committed
};

// Reverses the weighings of confirmed records, all of them or none, in one
// transaction, and commits; returns how many weighing rows went. Each record
// carries its own weighing (a hook rack's boxes each their own). Inside a
// transaction someone else owns (a hook rack being read) the reversal
// stands alone on a savepoint and then commits that transaction with it. A
// failure leaves nothing of any of them and throws with the database's text.
int Estorna(QList<Reversao> &reversoes, const QDateTime &dataEstorno, const QString &usuarioEstorno);
int Estorna(const U_PesagemDesossaDetalhe::TEtiqueta &etiqueta, bool estornaQuarteio, const QDateTime &dataEstorno,
            const QString &usuarioEstorno);

} // namespace EstornoPesagem
