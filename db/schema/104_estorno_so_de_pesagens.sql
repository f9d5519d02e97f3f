-- A reversal undoes weighings, never anything else: every box of a hook
-- rack is reversed with its own weighing now, so a box out of stock whose
-- weighing is gone is no rack's box waiting to be put back, and a reversal
-- that finds no weighing refuses instead of putting the box back in stock.
create or replace function zorva_pec.estornar_pesagem_desossa(
    p_codigo_barras varchar,
    p_produto_composto integer,
    p_id_lote_entrada integer,
    p_especie_movimento varchar,
    p_numero_caixa varchar,
    p_tipo_movimento integer,
    p_peso numeric,
    p_id_parametro_lote integer,
    p_quantidade numeric,
    p_id_linha_producao integer,
    p_codigo_almoxarifado integer,
    p_sequencial_produto integer,
    p_id_pesagem_desossa integer,
    p_estorna_quarteio integer default 0,
    p_id_quarteio integer default null,
    p_data_estorno timestamp default null,
    p_usuario_estorno varchar default null)
returns integer language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    v_codigo    varchar := upper(trim(coalesce(p_codigo_barras, '')));
    v_caixa     integer := nullif(p_id_lote_entrada, 0);
    v_pesagens  integer[];
    v_removidas integer;
    v_registro  bigint;
    v_banda     integer;
    v_ordem     integer;
begin
    -- The box first and then its weighings, in the order a confirmation
    -- takes them, so that a reversal and a recording wait for each other.
    if v_caixa is not null then
        perform 1 from zorva_pcp.lote_entrada where id_lote_entrada = v_caixa for update;
        -- Raw material returned from the box is stock of its own: putting the
        -- box back whole would count those kilos twice.  Its returns are
        -- reversed first (a return locks this box too, so none slips in).
        if exists (select from zorva_pec.entrada_desossa_retorno r where r.id_lote_entrada_lido = v_caixa) then
            raise exception 'Esta pesagem tem retornos de matéria-prima! Estorne os retornos da caixa % antes de estornar a pesagem.',
                (select le.numero_caixa from zorva_pcp.lote_entrada le where le.id_lote_entrada = v_caixa);
        end if;
    end if;
    select array_agg(pd.id_pesagem_desossa order by pd.id_pesagem_desossa) into v_pesagens
      from zorva_pec.pesagem_desossa pd
     where pd.id_pesagem_desossa = p_id_pesagem_desossa
        or pd.id_lote_entrada = v_caixa;
    perform 1 from zorva_pec.pesagem_desossa where id_pesagem_desossa = any (v_pesagens) for update;
    -- The box given is one of the weighing's order: the reversal never takes
    -- another order's weighings with it.
    select pd.id_ordem_producao into v_ordem
      from zorva_pec.pesagem_desossa pd
     where pd.id_pesagem_desossa = p_id_pesagem_desossa;
    if v_ordem is not null
       and exists (select from zorva_pec.pesagem_desossa pd
                    where pd.id_pesagem_desossa = any (v_pesagens) and pd.id_ordem_producao <> v_ordem) then
        raise exception 'A caixa % não é desta pesagem: foi pesada em outra ordem de produção!',
            (select le.numero_caixa from zorva_pcp.lote_entrada le where le.id_lote_entrada = v_caixa);
    end if;
    -- Nothing left of the weighing: it was reversed already.  A box out of
    -- stock without a weighing was consumed some other way (a regrouping,
    -- a composite product's exit) and is not put back by a reversal.
    if v_pesagens is null then
        raise exception 'Esta pesagem já foi estornada!';
    end if;

    -- A composite product's box gets its stock entry back.
    if left(v_codigo, 1) <> 'R' and coalesce(p_produto_composto, 0) = 1 and v_caixa is not null
       and v_pesagens is not null then
        update zorva_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = v_caixa;
        perform pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), p_especie_movimento, v_caixa, p_peso,
            p_sequencial_produto, p_tipo_movimento, p_numero_caixa, 0, 0, 0, pkg_zorva.get_empresa(),
            p_id_parametro_lote, p_quantidade, p_id_linha_producao, p_codigo_almoxarifado, 0, 0, 'E', null);
        update zorva_ven.conta_corrente_produto
           set operacao = 'E'
         where sequencial_conta_corrente = currval('zorva_ven.sq_conta_corrente_produto');
    end if;

    -- The stock movements of every weighing that goes: the weighing's own
    -- and, since all rows of its box are removed, those of the box's others.
    update zorva_pec.pesagem_desossa
       set sq_conta_corrente_entrada = null, sq_conta_corrente_saida = null
     where id_pesagem_desossa = any (v_pesagens)
       and (sq_conta_corrente_entrada is not null or sq_conta_corrente_saida is not null);
    delete from zorva_ven.conta_corrente_produto where id_pesagem_desossa = any (v_pesagens) and operacao = 'S';
    delete from zorva_ven.conta_corrente_produto where id_pesagem_desossa = any (v_pesagens) and operacao = 'E';

    delete from zorva_pec.pesagem_desossa_capote where id_pesagem_desossa = any (v_pesagens);
    delete from zorva_pec.pesagem_desossa where id_pesagem_desossa = any (v_pesagens);
    get diagnostics v_removidas = row_count;

    if coalesce(p_estorna_quarteio, 0) = 1 then
        update zorva_pcp.quarteio
           set data_estorno = p_data_estorno, usuario_estorno = p_usuario_estorno
         where id_quarteio = p_id_quarteio
           and coalesce(origem, ' ') not in ('H', 'A', 'P');
        select e.p_id_registro_abate, e.p_banda into v_registro, v_banda
          from pkg_quarteio.registro_banda_etiqueta(v_codigo) e;
        if v_registro is not null then
            perform pkg_quarteio.estornar_quarteio_automatico(v_registro, v_banda);
        end if;
    end if;

    -- The box is in stock again, unless it was the box of a quartering that
    -- has just been reversed.
    if v_caixa is not null then
        update zorva_pcp.lote_entrada le
           set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null
         where le.id_lote_entrada = v_caixa
           and not exists (select
                             from zorva_pcp.quarteio q
                            where q.id_lote_entrada = le.id_lote_entrada
                              and q.estornado = 1);
    end if;
    return v_removidas;
end
$$;
