#pragma once
// The stock ledger's check (zorva.verifica_estoque) at the end of a suite that
// writes stock: every violation it finds that the template database did not
// already hold fails the test, listed one per line.

#include "TestBench.h"

#include <QTest>

namespace razao_estoque {

// The violations the suite's database holds beyond the template's, one per
// line ("rule: detail"); empty when the books balance.
// foraDoRazao: a condition over the check's row v naming what the suite's
// own fixtures break on purpose (a box weighed "by another station" and left
// in stock, a box cancelled to be refused), left out of the count.
inline QString violacoes(const QString &foraDoRazao = QString())
{
    return TestBench::hostScalar(
               "select string_agg(v.regra || ': ' || v.detalhe, E'\\n' order by v.regra, v.detalhe) "
               "  from zorva.verifica_estoque() v "
               " where not exists (select from public.razao_estoque_modelo m "
               "                    where m.regra = v.regra and m.id_lote_entrada is not distinct from v.id_lote_entrada "
               "                      and m.id_pesagem_desossa is not distinct from v.id_pesagem_desossa)"
               + (foraDoRazao.isEmpty() ? QString() : QStringLiteral(" and not (%1)").arg(foraDoRazao)))
        .toString();
}

} // namespace razao_estoque

// Fails the current test with the ledger's violations, if any.
#define VERIFICA_RAZAO_ESTOQUE(...)                                                                                    \
    do {                                                                                                               \
        const QString razaoViolacoes = razao_estoque::violacoes(__VA_ARGS__);                                          \
        QVERIFY2(razaoViolacoes.isEmpty(), qPrintable("stock ledger violations:\n" + razaoViolacoes));                 \
    } while (false)
