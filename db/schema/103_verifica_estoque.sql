-- The stock ledger's rules, checked in one call.  Every box is in stock, or
-- consumed by exactly one weighing (or by a composite product's exit, or
-- left out of stock by its reversed quartering), or regrouped into boxes that
-- add up to it; a return never exceeds what was weighed from its box nor
-- outlives that weighing; a weighing's stock movements stand while it does; a
-- carcass piece is weighed once.  One row per violation:
--
--   regra                     what is broken
--   caixa_consumida_sem_pesagem   a box out of stock that no weighing, composite exit or reversed quartering explains
--   caixa_consumida_duas_vezes    a box carried by weighings of more than one confirmation (order and moment)
--   pesagem_caixa_em_estoque      a weighing whose box is still in stock
--   pesagem_sem_caixa             a weighing whose box no longer exists
--   retorno_acima_do_pesado       returns of a box weighing more than the order weighed from it
--   retorno_sem_pesagem           a return whose box the order no longer weighs
--   reagrupamento_nao_fecha       a regrouping whose new boxes do not add up to the listed ones, or a new box
--                                 whose weight changed since
--   pesagem_sem_movimento         a weighing whose booked stock movement is gone, or the box of its automatic
--                                 quartering without its stock entry
--   movimento_sem_pesagem         a stock movement booked for a weighing that no longer exists
--   peca_pesada_duas_vezes        a slaughter record, band and piece weighed by more than one weighing
--   quarteio_duas_vezes           a carcass band and piece whose deboning-entry quartering boxes (not reversed)
--                                 are weighed more than once
--
-- A weighing's box id 0 is no box, as the recording takes it.
--
-- Set-based: each rule is one pass over the tables it reads (hash joins and
-- aggregates, no per-row lookups), so the cost grows linearly with the
-- plant's boxes, weighings, returns and movements.  It reads only.

create function zorva.verifica_estoque()
returns table (regra text, detalhe text, id_lote_entrada integer, id_pesagem_desossa integer)
language sql stable security definer set search_path = pg_catalog, pg_temp as $$
    -- a box out of stock that nothing explains
    select 'caixa_consumida_sem_pesagem',
           format('caixa %s (id %s, %s kg) fora do estoque sem pesagem', le.numero_caixa, le.id_lote_entrada, le.peso),
           le.id_lote_entrada, null::integer
      from zorva_pcp.lote_entrada le
     where le.cancelado <> 0
       and not exists (select from zorva_pec.pesagem_desossa pd where pd.id_lote_entrada = le.id_lote_entrada)
       and not exists (select from zorva_pcp.quarteio q
                        where q.id_lote_entrada = le.id_lote_entrada and q.estornado = 1)
       and not exists (select from zorva_ven.conta_corrente_produto cc
                        where cc.id_lote_entrada = le.id_lote_entrada
                          and cc.id_pesagem_desossa is null
                          and (cc.especie_movimento = 'S' or cc.operacao = 'S'))
    union all
    -- a box weighed by two confirmations
    select 'caixa_consumida_duas_vezes',
           format('caixa %s (id %s) pesada por %s pesagens: %s', le.numero_caixa, x.id_lote_entrada, x.n, x.ids),
           x.id_lote_entrada, x.primeira
      from (select pd.id_lote_entrada, count(*) n, min(pd.id_pesagem_desossa) primeira,
                   string_agg(format('%s (ordem %s, %s)', pd.id_pesagem_desossa, pd.id_ordem_producao, pd.data_movimento),
                              ', ' order by pd.id_pesagem_desossa) ids
              from zorva_pec.pesagem_desossa pd
             where pd.id_lote_entrada is not null and pd.id_lote_entrada <> 0
             group by pd.id_lote_entrada
            having count(distinct (pd.id_ordem_producao, pd.data_movimento)) > 1) x
      left join zorva_pcp.lote_entrada le on le.id_lote_entrada = x.id_lote_entrada
    union all
    -- a weighing whose box is still in stock, or gone
    select case when le.id_lote_entrada is null then 'pesagem_sem_caixa' else 'pesagem_caixa_em_estoque' end,
           format('pesagem %s (ordem %s, nº %s, %s kg) da caixa id %s %s', pd.id_pesagem_desossa, pd.id_ordem_producao,
                  pd.numero, pd.peso, pd.id_lote_entrada,
                  case when le.id_lote_entrada is null then 'que não existe mais'
                       else format('(%s) ainda em estoque', le.numero_caixa) end),
           pd.id_lote_entrada, pd.id_pesagem_desossa
      from zorva_pec.pesagem_desossa pd
      left join zorva_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
     where pd.id_lote_entrada is not null and pd.id_lote_entrada <> 0
       and (le.id_lote_entrada is null or le.cancelado = 0)
    union all
    -- returns above what was weighed, or without their weighing
    select case when coalesce(p.pesado, 0) = 0 then 'retorno_sem_pesagem' else 'retorno_acima_do_pesado' end,
           format('caixa id %s: %s kg retornados em %s retorno(s) (%s), %s kg pesados pela ordem %s', r.id_lote_entrada_lido,
                  r.retornado, r.n, r.ids, coalesce(p.pesado, 0), r.ordens),
           r.id_lote_entrada_lido, null::integer
      from (select er.id_lote_entrada_lido, sum(er.peso_retorno) retornado, count(*) n,
                   string_agg(er.id_entrada_desossa_retorno::text, ', ' order by er.id_entrada_desossa_retorno) ids,
                   string_agg(distinct er.id_ordem_producao::text, ', ') ordens
              from zorva_pec.entrada_desossa_retorno er
             group by er.id_lote_entrada_lido) r
      left join (select pd.id_lote_entrada, sum(pd.peso) pesado
                   from zorva_pec.pesagem_desossa pd
                   join (select distinct e.id_lote_entrada_lido, e.id_ordem_producao
                           from zorva_pec.entrada_desossa_retorno e) o
                     on o.id_lote_entrada_lido = pd.id_lote_entrada and o.id_ordem_producao = pd.id_ordem_producao
                  group by pd.id_lote_entrada) p on p.id_lote_entrada = r.id_lote_entrada_lido
     where coalesce(p.pesado, 0) = 0 or r.retornado > p.pesado
    union all
    -- regroupings that do not add up, or whose boxes changed weight since
    select 'reagrupamento_nao_fecha',
           format('reagrupamento %s %s de %s: caixas %s (%s kg) viraram %s (%s kg)%s', g.id_reagrupamento, g.tipo, g.data,
                  g.caixas_origem, (select sum(v) from unnest(g.pesos_origem) v), g.caixas_novas,
                  (select sum(v) from unnest(g.pesos_novos) v),
                  coalesce('; pesos alterados: ' || (select string_agg(format('%s de %s para %s kg', n.id, n.peso, le.peso), ', ')
                                                       from unnest(g.caixas_novas, g.pesos_novos) n(id, peso)
                                                       join zorva_pcp.lote_entrada le on le.id_lote_entrada = n.id
                                                      where le.peso <> n.peso), '')),
           g.caixas_novas[1], null::integer
      from zorva_pcp.reagrupamento g
     where (select sum(v) from unnest(g.pesos_origem) v) is distinct from (select sum(v) from unnest(g.pesos_novos) v)
        or exists (select from unnest(g.caixas_novas, g.pesos_novos) n(id, peso)
                     join zorva_pcp.lote_entrada le on le.id_lote_entrada = n.id
                    where le.peso <> n.peso)
    union all
    -- a weighing whose booked movement is gone
    select 'pesagem_sem_movimento',
           format('pesagem %s (ordem %s): movimento %s de %s não existe mais', pd.id_pesagem_desossa, pd.id_ordem_producao,
                  m.tipo, m.sq),
           pd.id_lote_entrada, pd.id_pesagem_desossa
      from zorva_pec.pesagem_desossa pd
      cross join lateral (values ('entrada', pd.sq_conta_corrente_entrada), ('saída', pd.sq_conta_corrente_saida)) m(tipo, sq)
     where m.sq is not null
       and not exists (select from zorva_ven.conta_corrente_produto cc where cc.sequencial_conta_corrente = m.sq)
    union all
    -- the box of an automatic quartering, weighed, without its stock entry
    select 'pesagem_sem_movimento',
           format('pesagem %s (ordem %s): caixa %s (id %s) do quarteio automático %s sem a entrada no estoque',
                  pd.id_pesagem_desossa, pd.id_ordem_producao, le.numero_caixa, le.id_lote_entrada, q.id_quarteio),
           le.id_lote_entrada, pd.id_pesagem_desossa
      from zorva_pcp.quarteio q
      join zorva_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada and le.origem = 'QA'
      join zorva_pec.pesagem_desossa pd on pd.id_lote_entrada = le.id_lote_entrada
     where q.estornado = 0 and q.origem = 'D'
       and not exists (select from zorva_ven.conta_corrente_produto cc
                        where cc.id_lote_entrada = le.id_lote_entrada and cc.especie_movimento = 'E'
                          and cc.observacao like 'QUARTEIO AUTOMÁTICO %')
    union all
    -- a movement booked for a weighing that is gone
    select 'movimento_sem_pesagem',
           format('movimento %s (%s, %s kg) da pesagem %s, que não existe mais', cc.sequencial_conta_corrente,
                  coalesce(cc.operacao, cc.especie_movimento), cc.quantidade, cc.id_pesagem_desossa),
           cc.id_lote_entrada, cc.id_pesagem_desossa
      from zorva_ven.conta_corrente_produto cc
     where cc.id_pesagem_desossa is not null
       and not exists (select from zorva_pec.pesagem_desossa pd where pd.id_pesagem_desossa = cc.id_pesagem_desossa)
    union all
    -- a piece weighed twice
    select 'peca_pesada_duas_vezes',
           format('registro de abate %s, banda %s, peça %s pesada %s vezes: pesagens %s', x.id_registro_abate, x.banda,
                  x.peca, x.n, x.ids),
           null::integer, x.primeira
      from (select pd.id_registro_abate, pd.banda, zorva_pec.peca_etiqueta(pd.etiqueta_rastreabilidade) peca, count(*) n,
                   min(pd.id_pesagem_desossa) primeira,
                   string_agg(format('%s (ordem %s)', pd.id_pesagem_desossa, pd.id_ordem_producao), ', '
                              order by pd.id_pesagem_desossa) ids
              from zorva_pec.pesagem_desossa pd
             where pd.id_registro_abate is not null and pd.banda is not null
               and zorva_pec.peca_etiqueta(pd.etiqueta_rastreabilidade) is not null
             group by 1, 2, 3
            having count(*) > 1) x
    union all
    -- a piece whose quartering at deboning entry is weighed twice
    select 'quarteio_duas_vezes',
           format('registro de abate %s, banda %s, peça %s quarteada %s vezes: quarteios %s', x.id_registro_abate, x.banda,
                  x.tipo_peca, x.n, x.ids),
           null::integer, null::integer
      from (select q.id_registro_abate, q.banda, q.tipo_peca, count(distinct q.id_quarteio) n,
                   string_agg(distinct q.id_quarteio::text, ', ') ids
              from zorva_pcp.quarteio q
              join zorva_pec.pesagem_desossa pd on pd.id_lote_entrada = q.id_lote_entrada
             where q.origem = 'D' and q.estornado = 0 and q.id_registro_abate is not null
             group by 1, 2, 3
            having count(distinct q.id_quarteio) > 1) x
$$;

revoke execute on function zorva.verifica_estoque() from public;
grant execute on function zorva.verifica_estoque() to zorva_user;
