-- Least privilege for the production record.  A station login (a member of
-- zorva_user) reads the weighings, boxes, quarterings, logs, the stock
-- account and the second copies, and writes them only through the plant's
-- functions, which run with their owner's rights (security definer, fixed
-- search_path) and check what they are given.  Nothing of the record can be
-- changed or deleted by a station's own statement.

create table zorva.tabela_registro (
    esquema name not null,
    tabela  name not null,
    primary key (esquema, tabela)
);

comment on table zorva.tabela_registro is
    'Record tables: zorva_user may read them and write them only through the plant''s functions (zorva.aplica_privilegios).';

insert into zorva.tabela_configuracao (esquema, tabela) values ('zorva', 'tabela_registro');

insert into zorva.tabela_registro (esquema, tabela) values
    -- weighings, their log, trims, automatic exits, totals, returns
    ('zorva_pec', 'pesagem_desossa'), ('zorva_pec', 'pesagem_desossa_log'), ('zorva_pec', 'pesagem_desossa_capote'),
    ('zorva_pec', 'pesagem_desossa_saida_auto'), ('zorva_pec', 'pesagem_desossa_total'),
    ('zorva_pec', 'entrada_desossa_retorno'),
    -- boxes, quarterings, pallets, second copies
    ('zorva_pcp', 'lote_entrada'), ('zorva_pcp', 'quarteio'), ('zorva_pcp', 'pallet'), ('zorva_pcp', 'segunda_via'),
    -- the stock account, reception items and the order lots they feed
    ('zorva_ven', 'conta_corrente_produto'), ('zorva_ven', 'item_recepcao_produto'),
    ('zorva_ven', 'item_pedido_lote'), ('zorva_ven', 'item_pedido');

insert into zorva.tabela_registro (esquema, tabela) values ('zorva_pcp', 'reagrupamento');

-- Applies both rules: configuration tables read-only for zorva_user and
-- writable for zorva_admin; record tables read-only for both (their writers
-- are the plant's functions).
create or replace function zorva.aplica_privilegios() returns void
language plpgsql
set search_path = pg_catalog, pg_temp
as $$
declare
    v_tabela regclass;
begin
    for v_tabela in
        select to_regclass(format('%I.%I', esquema, tabela))
          from zorva.tabela_configuracao
         where to_regclass(format('%I.%I', esquema, tabela)) is not null
         order by esquema, tabela
    loop
        execute format('revoke insert, update, delete, truncate on %s from zorva_user', v_tabela);
        execute format('grant select on %s to zorva_user', v_tabela);
        execute format('grant select, insert, update, delete on %s to zorva_admin', v_tabela);
    end loop;
    for v_tabela in
        select to_regclass(format('%I.%I', esquema, tabela))
          from zorva.tabela_registro
         where to_regclass(format('%I.%I', esquema, tabela)) is not null
         order by esquema, tabela
    loop
        execute format('revoke insert, update, delete, truncate on %s from zorva_user, zorva_admin', v_tabela);
        execute format('grant select on %s to zorva_user', v_tabela);
    end loop;
end
$$;

revoke execute on function zorva.aplica_privilegios() from public;

-- The release and closing log of the weighing screen.  The order must exist;
-- a weighing named must be one of that order.  Returns the row's id.
create function pkg_pesagem_desossa.grava_log(p_id_pesagem_desossa numeric, p_id_ordem_producao numeric,
                                              p_data timestamp, p_username varchar, p_descricao varchar,
                                              p_liberacao numeric)
returns integer language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    v_pesagem integer := coalesce(p_id_pesagem_desossa, 0)::integer;
    v_ordem   integer := p_id_ordem_producao::integer;
    v_id      integer;
begin
    if v_ordem is null or not exists (select from zorva_pcp.ordem_producao o where o.id_ordem_producao = v_ordem) then
        raise exception 'Log de pesagem: a ordem de produção % não existe!', coalesce(v_ordem::text, '(nula)');
    end if;
    if v_pesagem <> 0 and exists (select from zorva_pec.pesagem_desossa pd
                                   where pd.id_pesagem_desossa = v_pesagem and pd.id_ordem_producao <> v_ordem) then
        raise exception 'Log de pesagem: a pesagem % não é da ordem de produção %!', v_pesagem, v_ordem;
    end if;
    if coalesce(p_liberacao, 0) not in (0, 1) then
        raise exception 'Log de pesagem: liberação inválida (%)!', p_liberacao;
    end if;
    insert into zorva_pec.pesagem_desossa_log
        (id_pesagem_desossa_log, id_pesagem_desossa, id_ordem_producao, data, username, descricao, liberacao)
    values (nextval('zorva_pec.sq_pesagem_desossa_log'), v_pesagem, v_ordem, coalesce(p_data, localtimestamp(0)),
            p_username, p_descricao, coalesce(p_liberacao, 0)::integer)
    returning id_pesagem_desossa_log into v_id;
    return v_id;
end
$$;

-- Second copies of a box label: the box's flag while its copy prints, and
-- the record of the copy.  The box must exist, and so must the reason given.
create schema if not exists pkg_segunda_via;
grant usage on schema pkg_segunda_via to zorva_user;

create function pkg_segunda_via.marca_segunda_via(p_numero_caixa varchar, p_segunda_via numeric)
returns void language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if coalesce(p_segunda_via, -1) not in (0, 1) then
        raise exception 'Segunda via: marca inválida (%)!', p_segunda_via;
    end if;
    update zorva_pcp.lote_entrada
       set segunda_via = p_segunda_via::integer
     where numero_caixa = p_numero_caixa
       and segunda_via is distinct from p_segunda_via::integer;
end
$$;

create function pkg_segunda_via.registra_segunda_via(p_id_lote_entrada numeric, p_id_motivo_segunda_via numeric,
                                                     p_estacao varchar)
returns bigint language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    v_id bigint;
begin
    if p_id_lote_entrada is not null
       and not exists (select from zorva_pcp.lote_entrada le where le.id_lote_entrada = p_id_lote_entrada::bigint) then
        raise exception 'Segunda via: a caixa (id %) não existe!', p_id_lote_entrada::bigint;
    end if;
    if p_id_motivo_segunda_via is not null
       and not exists (select from zorva_pcp.motivo_segunda_via m
                        where m.id_motivo_segunda_via = p_id_motivo_segunda_via::bigint) then
        raise exception 'Segunda via: o motivo % não existe!', p_id_motivo_segunda_via::bigint;
    end if;
    insert into zorva_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)
    values (p_id_lote_entrada::bigint, p_id_motivo_segunda_via::integer, p_estacao)
    returning id_segunda_via into v_id;
    return v_id;
end
$$;

-- A scale's serial port is stored only for an item of the terminal named,
-- one set up to have its port detected, and only as a device path.
create or replace function pkg_parametro_balanca_item.setar_porta_serial_balanca(p_id_parametro_balanca_item numeric,
                                                                                 p_porta text,
                                                                                 p_nome_terminal text)
returns void language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if p_porta is null or btrim(p_porta) = '' then
        return;
    end if;
    if p_porta !~ '^(/dev/[A-Za-z0-9_.+-]+(/[A-Za-z0-9_.+-]+)*|COM[0-9]{1,3})$' or p_porta ~ '(^|/)\.\.(/|$)' then
        raise exception 'Porta serial inválida: %', p_porta;
    end if;
    if not exists (select
                     from zorva_pcp.parametro_balanca_item i
                     join zorva_pcp.parametro_balanca p on p.id_parametro_balanca = i.id_parametro_balanca
                    where i.id_parametro_balanca_item = p_id_parametro_balanca_item::bigint
                      and upper(p.estacao) = upper(btrim(p_nome_terminal))
                      and coalesce(i.detectar_porta_serial, 0) = 1) then
        raise exception 'A balança % não é desta estação (%) ou não detecta a porta serial!',
            p_id_parametro_balanca_item::bigint, coalesce(p_nome_terminal, '');
    end if;
    update zorva_pcp.parametro_balanca_item
       set porta = p_porta
     where id_parametro_balanca_item = p_id_parametro_balanca_item::bigint;
end;
$$;
revoke execute on function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text, text) from public;
grant execute on function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text, text) to zorva_user;
-- The old form took any item and any path.
drop function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text);

-- Reversing a weighing, as before, with the boxes' weighings kept to the
-- weighing's own order.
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
    -- a composite product's exit) and is not put back by a reversal (every
    -- box of a hook rack is reversed with its own weighing).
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

-- The plant's functions a station calls to write the record work with their
-- owner's rights.  What each checks: the recording locks the boxes it
-- consumes and refuses one consumed, regrouped or missing, and a piece
-- already weighed (unique index); the reversal refuses a weighing already
-- reversed or with returns standing, and a box not the weighing's own; the
-- regroupings refuse boxes not all in stock, a weight above theirs, and (RP)
-- a listed box that is not of a reception; a return needs a box the order
-- weighed and never exceeds what was weighed; a return's reversal needs its
-- own box, still in stock; a trim row copies an existing weighing of a trim
-- product; a pallet taken apart only loses its boxes' pallet.
do $$
declare
    v_funcao regprocedure;
begin
    for v_funcao in
        select p.oid::regprocedure
          from pg_proc p
          join pg_namespace n on n.oid = p.pronamespace
         where (n.nspname, p.proname) in (('zorva_pec', 'grava_pesagem_desossa'),
                                          ('zorva_pec', 'estornar_pesagem_desossa'),
                                          ('pkg_pesagem_desossa', 'inserir_registro_capote'),
                                          ('pkg_entrada_desossa_retorno', 'grava_retorno'),
                                          ('pkg_entrada_desossa_retorno', 'estorna_retorno'),
                                          ('pkg_pallet', 'desmontar_pallet'),
                                          ('zorva_pcp', 'reagrupa_lote_entrada'),
                                          ('zorva_ven', 'reagrupa_item_recepcao'))
    loop
        execute format('alter function %s security definer set search_path = pg_catalog, pg_temp', v_funcao);
    end loop;
end
$$;

select zorva.aplica_privilegios();
