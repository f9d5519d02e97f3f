#pragma once
// The checks a raw-material label passes at the weighing screen before its
// box may be weighed and consumed: is reading allowed for the order, does the
// box exist in the company's stock, is it free (not weighed, not blocked, not
// expired, not in an open return), does it belong to the order's traceability
// origin, SIF and reception, and does its piece count fit a hook rack; for a
// carcass piece's label, is the code well formed, was the piece read already
// (on its carcass, on the order, in the hook rack's list) and does its
// slaughter record fit the lot.
//
// The checks work on a plain description of the screen's state (Contexto),
// on the box row the screen read (a Query over sqlLoteEntrada()) and on the
// shared connection; each answers with the refusal the screen shows, or none,
// and the name of the check that refused, so that the chain tests without
// widgets. The screen runs them in the order of its reading path and applies
// the refusals (TF_PesagemDesossaDetalhe::AplicaRecusa).

#include "station/RecusaEtiqueta.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

class Query;

class ValidacaoEtiqueta
{
    Q_DECLARE_TR_FUNCTIONS(ValidacaoEtiqueta)

public:
    // Positions of the entry forms (cxRadioGroup1).
    enum Forma { Balanca = 0, Manual = 1, Leitor = 2, LeitorBalanca = 3 };

    // The kind of a label, by its first characters.
    enum class Tipo { Gancheira, Pallet, AgrupadoLote, Rastreabilidade, Caixa };
    static Tipo tipo(const QString &codigo);

    struct Contexto
    {
        int forma = -1;
        int versaoControleEstoque = 1;
        int utilizaRendimento = 0;
        bool lendoGancheira = false;
        bool lendoPallet = false;
        int codigoEmpresa = 0;
        // The order selected on the screen (Q_OrdemProducao).
        QVariant idOrdemProducao;
        QVariant idTabelaPcp;
        QVariant idRecepcaoProduto;
        QVariant idRecepcaoItemRastreado;
        int ignoraLeituraEtiqueta = 0;
        // The station list's raw-material lot (Q_PesagemDesossa) and line.
        QVariant loteIdOrdemProducao;
        QVariant loteIdTabelaPcp;
        QString situacaoLote;
        QString situacaoHistorico;
        QString operacaoLote;
        bool bloqueiaVencida = false;
        bool reclassifica = false;
        // Production parameters (Q_Parametros).
        bool quebraFrio = false;
        int pecasMaximaGancheira = 0;
        // The product on the screen (Edit3) and whether the order's product
        // is quartered automatically.
        QString codigoProduto;
        bool quarteioAutomatico = false;
        bool reader() const { return forma == Leitor || forma == LeitorBalanca; }
    };

    struct Resultado
    {
        // The check that refused, by name ("alreadyWeighed", "expired" ...);
        // empty when accepted.
        QString id;
        RecusaEtiqueta recusa;
        bool aceita() const { return !recusa.recusada(); }
    };

    // The box of a label in the company's stock: not cancelled, not shipped,
    // not in an order lot, newest first (parameters NUMERO_CAIXA as text,
    // CODIGO_EMPRESA).
    static QString sqlLoteEntrada();

    // Whether the company's box numbers carry the factory code.
    static bool imprimeEmpresa(int codigoEmpresa);
    // The box number cut from a code: `digitos` characters from `posicao`
    // (1-based); empty when the layout is unknown.
    static QString numeroCaixa(const QString &codigo, int posicao, int digitos);

    explicit ValidacaoEtiqueta(const Contexto &contexto) : c(contexto) {}

    // Whole code looked up as a box number by the reader event: the
    // product's movement form, a return not released, the traceability
    // origin (missing before differing).
    Resultado verificaLeitura(const Query &caixa, bool soMovimentacao) const;
    // Reading allowed for the order, its lot not closed, or, with yield
    // control, the order running under production control.
    Resultado verificaOrdem() const;
    // The dispatcher's box checks: in stock, expiry, block, returns
    // storehouse.
    Resultado verificaDespacho(const Query &caixa) const;
    // The box's product against the screen's (or, in stock-control version
    // 2, against the orders').
    Resultado verificaProduto(const Query &caixa) const;
    // The box path's checks up to the quick or full path: a return not
    // released, the traceability origin, the quartering's entry form, the
    // SIF, the box exists, already weighed, expiry, block, reception. At
    // recording (revalidacao) the origin, expiry, block and reception checks
    // are left out.
    Resultado verificaCaixa(const Query &caixa, bool revalidacao) const;
    // The box's SIF against the order's.
    Resultado verificaSif(const Query &caixa) const;
    // The box belongs to a hook rack.
    Resultado verificaGancheira(const QString &numeroCaixa) const;
    // The weight, and the piece count against the hook-rack limit.
    Resultado verificaPeso(const Query &caixa) const;
    Resultado verificaPecas(const Query &caixa) const;
    // Stock-control version 2: the raw material is on an active order and of
    // the kind (leftover or not) the order asks for.
    Resultado verificaMateriaPrima(bool ordemAtiva, bool pedeSobra, double sobraProducao,
                                   const QString &descricaoProduto) const;

    // ---- traceability labels ("R", a carcass piece: the slaughter record
    // in positions 2-14, the band in 15, the piece in 16).

    // Position 15 as a digit: "A" becomes "1", "B" becomes "2".
    static QString bandaEmDigito(const QString &codigo);
    // The slaughter record of positions 2-14; false when they are not a
    // number (or do not fit a record key).
    static bool registroAbate(const QString &codigo, qint64 &registro);
    // No box in stock for a traceability code.
    static Resultado foraDoEstoque();
    // The code of a traceability label read in a reader form is not 16 long.
    static Resultado tamanhoInvalido();
    // Stock-control version 2: a traceability code that is not 16 long.
    static Resultado etiquetaInvalida();
    // Reading the piece itself asks for "Leitor e Balança".
    static Resultado precisaLeitorBalanca();
    // The piece's quartering box was not found.
    static Resultado semQuarteio();
    // The code's form, once its band is a digit: 16 characters starting with
    // "R", a piece 1 to 3 and a band 1 or 2; then a record number.
    Resultado verificaCodigoRastreabilidade(const QString &codigo) const;
    // The piece was already read on its carcass: its own band and piece, or
    // any other piece the product on the screen is composed of.
    Resultado verificaLidaNoAbate(const QString &codigo) const;
    // A weighing of the order already carries the label (in either form of
    // its band).
    Resultado verificaLidaNaOrdem(const QString &codigo, const QString &lido) const;
    // The reception type of the box's reception ("R", "E", "C" ...), empty
    // when it came from no reception.
    static QString tipoRecepcao(int idLoteEntrada);
    // The slaughter record and its age range (parameter ID_REGISTRO_ABATE).
    static QString sqlRegistroRastreabilidade();
    static Resultado registroNaoEncontrado(qint64 registro);
    // Positions 2-14 are not a slaughter record number.
    static Resultado registroInvalido(const QString &codigo);
    static Resultado semPesagemCarcaca();
    // The label's slaughter date against the lot's.
    static Resultado verificaDataAbate(const QVariant &dataLote, const QVariant &dataRegistro);
    // The slaughter date of a traceability code against the lot's, and its
    // slaughter lot on no order of the day.
    static Resultado dataAbateDiferente(const QVariant &dataRegistro, const char *id = "slaughterDateDiffersAtEntry");
    Resultado loteForaDasOrdens(const QString &numeroLote, const QString &sequencia) const;
    // Every label a hook rack read piece by piece holds is read.
    static Resultado gancheiraCompleta(int lidas);
    // The label is already in the hook rack's list.
    static Resultado lidaNaGancheira();

    // A composite product's box (its parts are weighed through a reading this
    // station does not do yet).
    static Resultado produtoComposto(const QString &codigo);

    // Queries of the checks.
    static bool jaPesada(const QVariant &idLoteEntrada);
    static QString mensagemBloqueio(const QVariant &idLoteEntrada, bool pallet);
    static QVariant sifDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp);
    // The returns storehouse's name when the box lies in it, empty otherwise.
    static QString almoxarifadoDevolucao(int codigoEmpresa, const QVariant &codigoAlmoxarifado);

private:
    static Resultado recusa(const char *id, const RecusaEtiqueta &r) { return {QString::fromLatin1(id), r}; }
    Resultado validade(const Query &caixa, bool despacho) const;
    Resultado bloqueio(const Query &caixa, bool despacho) const;
    Resultado devolucao(const Query &caixa) const;
    Resultado rastreio(const Query &caixa) const;

    Contexto c;
};
