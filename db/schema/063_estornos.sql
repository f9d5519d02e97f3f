-- Reversing a weighing at the deboning station.
--
-- A reversal undoes what a confirmation wrote for one weighing: the stock
-- movements booked against it, its row (and every row of the box it
-- consumed), the automatic quartering of its carcass piece, and the box's
-- consumption, which puts the box back in stock.  It runs as one call inside
-- the station's transaction: a failure anywhere leaves nothing changed.

-- The stock movements the plant books for a weighing point back at it, in
-- or out; the weighing keeps the two it got.
alter table zorva_ven.conta_corrente_produto add column if not exists id_pesagem_desossa integer;
alter table zorva_ven.conta_corrente_produto add column if not exists operacao varchar(1);   -- 'E' in, 'S' out
create index if not exists conta_corrente_produto_pesagem
    on zorva_ven.conta_corrente_produto (id_pesagem_desossa) where id_pesagem_desossa is not null;
alter table zorva_pec.pesagem_desossa add column if not exists sq_conta_corrente_entrada integer;
alter table zorva_pec.pesagem_desossa add column if not exists sq_conta_corrente_saida integer;

-- When and by whom a quartering was reversed.
alter table zorva_pcp.quarteio add column if not exists data_estorno timestamp(0);
alter table zorva_pcp.quarteio add column if not exists usuario_estorno varchar(60);

-- Reverses the automatic quartering of a carcass side whose piece is no
-- longer weighed: the quartering is marked reversed (so the carcass piece can
-- be quartered again when it is weighed again), the stock entry its box got
-- is removed and the box stays out of stock.  Only quarterings made at the
-- deboning entry (origin 'D') are touched, and only those whose box no
-- weighing consumes any more: another piece of the same side keeps its own.
create or replace function pkg_quarteio.estornar_quarteio_automatico(p_id_registro_abate bigint, p_banda integer)
returns integer language plpgsql as $$
declare
    v          record;
    v_estornos integer := 0;
begin
    for v in
        select q.id_quarteio, q.id_lote_entrada
          from zorva_pcp.quarteio q
         where q.id_registro_abate = p_id_registro_abate
           and q.banda = p_banda
           and q.estornado = 0
           and q.origem = 'D'
           and not exists (select
                             from zorva_pec.pesagem_desossa pd
                            where pd.id_lote_entrada = q.id_lote_entrada)
         order by q.id_quarteio
           for update of q
    loop
        update zorva_pcp.quarteio
           set estornado = 1,
               data_estorno = coalesce(data_estorno, localtimestamp(0)),
               usuario_estorno = coalesce(usuario_estorno, upper(session_user))
         where id_quarteio = v.id_quarteio;
        if v.id_lote_entrada is not null then
            delete from zorva_ven.conta_corrente_produto
             where id_lote_entrada = v.id_lote_entrada
               and id_pesagem_desossa is null
               and observacao like 'QUARTEIO AUTOMÁTICO %';
            update zorva_pcp.lote_entrada
               set cancelado = 1,
                   data_cancelamento = coalesce(data_cancelamento, current_date),
                   usuario_cancelamento = coalesce(usuario_cancelamento, upper(session_user))
             where id_lote_entrada = v.id_lote_entrada
               and origem = 'QA';
        end if;
        v_estornos := v_estornos + 1;
    end loop;
    return v_estornos;
end
$$;

-- The slaughter record and side a traceability label names: "R", the record
-- in positions 2 to 14, the side in position 15 ('A' or '1', 'B' or '2').
-- Null when the text is not such a label.
create or replace function pkg_quarteio.registro_banda_etiqueta(p_etiqueta varchar, out p_id_registro_abate bigint,
                                                                out p_banda integer)
language sql immutable as $$
    select case when e ~ '^R[0-9]{13}[AB12]' then substr(e, 2, 13)::bigint end,
           case when e ~ '^R[0-9]{13}[A1]' then 1 when e ~ '^R[0-9]{13}[B2]' then 2 end
      from (select upper(trim(p_etiqueta)) e) x
$$;

-- Reverses one weighing (the station's reversal block).  p_id_lote_entrada
-- is the box the weighing consumed, 0 when it had none or the box is no
-- longer at hand (shipped, tied to a sales order); the box values are that
-- box's, for a composite product's stock entry.  p_estorna_quarteio = 1 asks
-- for the automatic quartering of the piece to be reversed.  Returns how many
-- weighing rows were removed.  A weighing already reversed is refused, so
-- that nothing is put back into stock twice.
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
returns integer language plpgsql as $$
declare
    v_codigo    varchar := upper(trim(coalesce(p_codigo_barras, '')));
    v_caixa     integer := nullif(p_id_lote_entrada, 0);
    v_pesagens  integer[];
    v_removidas integer;
    v_registro  bigint;
    v_banda     integer;
begin
    -- The box first and then its weighings, in the order a confirmation
    -- takes them, so that a reversal and a recording wait for each other.
    if v_caixa is not null then
        perform 1 from zorva_pcp.lote_entrada where id_lote_entrada = v_caixa for update;
    end if;
    select array_agg(pd.id_pesagem_desossa order by pd.id_pesagem_desossa) into v_pesagens
      from zorva_pec.pesagem_desossa pd
     where pd.id_pesagem_desossa = p_id_pesagem_desossa
        or pd.id_lote_entrada = v_caixa;
    perform 1 from zorva_pec.pesagem_desossa where id_pesagem_desossa = any (v_pesagens) for update;
    -- Nothing left of the weighing: it was reversed already, unless its box
    -- is still out of stock (a box of a hook rack whose row went with the
    -- rack's last weighing, reversed with an earlier box of the rack).
    if v_pesagens is null
       and not exists (select from zorva_pcp.lote_entrada le where le.id_lote_entrada = v_caixa and le.cancelado <> 0) then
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
