-- A reception grouped lot ("RP") touches only the boxes it lists.
--
-- A box returned from deboning carries the reception item of the box it came
-- from, so one reception item may stand behind several boxes: the box first
-- received (perhaps consumed by a weighing since) and the returns made from
-- it.  Deleting a whole item deletes all its boxes (the item's trigger), so
-- the regrouping deletes the listed boxes themselves, and an item only once
-- none of its boxes is left outside the list.  An item that still backs other
-- boxes stays, with its links to sales orders.

-- Regroupings of grouped-lot labels, as the ledger check reads them back:
-- the boxes listed with their weights, and the boxes made of them.
create table zorva_pcp.reagrupamento (
    id_reagrupamento bigint generated always as identity primary key,
    tipo             varchar(2) not null,          -- 'OP' production table, 'RP' reception
    data             timestamp(0) not null default localtimestamp(0),
    usuario          varchar(60) not null default upper(session_user),
    caixas_origem    integer[] not null,
    pesos_origem     numeric[] not null,
    caixas_novas     integer[] not null,
    pesos_novos      numeric[] not null
);

create or replace function zorva_pcp.reagrupa_lote_entrada(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
returns void language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    v_primeira  zorva_pcp.lote_entrada%rowtype;
    v_linha     integer;
    v_total     numeric;
    v_conta     zorva_ven.conta_corrente_produto%rowtype;
    v_saidas    integer[];
    v_saida     integer;
    v_indice    integer := 0;
    v_restante  numeric;
    v_id        integer;
    v_peso      numeric;
    v_numero    varchar;
    v_primeiro  boolean := true;
    v_origem    integer[];
    v_pesos     numeric[];
    v_novas     integer[] := '{}';
    v_novos     numeric[] := '{}';
begin
    if coalesce(p_novo_peso, 0) <= 0 then
        raise exception 'O Peso deve ser maior que zero!';
    end if;
    if pkg_lote_entrada.trava_caixas_agrupamento(p_ids) = 0 then
        return;
    end if;
    -- The newest box is the model of the new ones, which start in stock.
    select le.* into v_primeira
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = any (p_ids)
     order by le.id_lote_entrada desc
     limit 1;
    v_primeira.cancelado := 0;
    v_primeira.data_cancelamento := null;
    v_primeira.usuario_cancelamento := null;
    v_primeira.expedido := 0;
    select sum(le.peso), array_agg(le.id_lote_entrada order by le.id_lote_entrada),
           array_agg(le.peso order by le.id_lote_entrada)
      into v_total, v_origem, v_pesos
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = any (p_ids);
    if p_novo_peso > v_total then
        raise exception 'O Peso informado (%) é maior que o das caixas do agrupamento (%)!',
            to_char(p_novo_peso, 'FM999999990.000'), to_char(v_total, 'FM999999990.000');
    end if;
    select t.id_linha_producao into v_linha
      from zorva_pcp.tabela_pcp t
     where t.id_tabela_pcp = v_primeira.id_tabela_pcp;

    select cc.* into v_conta
      from zorva_ven.conta_corrente_produto cc
     where cc.id_lote_entrada = v_primeira.id_lote_entrada
     order by cc.sequencial_conta_corrente desc
     limit 1;

    select array_agg(s.id_pesagem_desossa order by s.id_pesagem_desossa_saida_auto) into v_saidas
      from zorva_pec.pesagem_desossa_saida_auto s
     where s.id_lote_entrada = any (p_ids);
    delete from zorva_pec.pesagem_desossa_saida_auto where id_lote_entrada = any (p_ids);
    delete from zorva_pcp.lote_entrada where id_lote_entrada = any (p_ids);

    v_restante := v_total;
    while v_restante > 0 loop
        v_numero := pkg_lote_entrada.gera_numero_caixa(coalesce(v_linha, v_primeira.id_linha_producao));
        if v_primeiro then
            v_id := p_id_novo;
            v_peso := p_novo_peso;
            v_primeiro := false;
        else
            v_id := nextval('zorva_pcp.sq_lote_entrada');
            v_peso := v_total - p_novo_peso;
        end if;
        v_restante := v_restante - v_peso;

        v_primeira.id_lote_entrada := v_id;
        v_primeira.numero_caixa := v_numero;
        v_primeira.peso := v_peso;
        v_primeira.quantidade := 1;
        v_primeira.usuario_criacao := upper(session_user);
        insert into zorva_pcp.lote_entrada select v_primeira.*;
        v_novas := v_novas || v_id;
        v_novos := v_novos || v_peso;

        if v_indice < coalesce(array_length(v_saidas, 1), 0) then
            v_indice := v_indice + 1;
        end if;
        v_saida := case when v_indice > 0 then v_saidas[v_indice] end;
        if v_saida is not null then
            insert into zorva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa, id_lote_entrada)
            values (v_saida, v_id);
        end if;

        if coalesce(v_conta.sequencial_conta_corrente, 0) > 0 then
            v_conta.sequencial_conta_corrente := nextval('zorva_ven.sq_conta_corrente_produto');
            v_conta.quantidade := v_peso;
            v_conta.usuario := upper(session_user);
            v_conta.id_lote_entrada := v_id;
            v_conta.quantidade2 := 1;
            v_conta.historico := v_numero;
            insert into zorva_ven.conta_corrente_produto select v_conta.*;
        end if;
    end loop;
    insert into zorva_pcp.reagrupamento (tipo, caixas_origem, pesos_origem, caixas_novas, pesos_novos)
    values ('OP', v_origem, v_pesos, v_novas, v_novos);
end
$$;

create or replace function zorva_ven.reagrupa_item_recepcao(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
returns void language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    v_item      record;
    v_ultimo    zorva_ven.item_recepcao_produto%rowtype;
    v_empresa   integer;
    v_total     numeric := 0;
    v_conta     zorva_ven.conta_corrente_produto%rowtype;
    v_tem_conta boolean := false;
    v_restante  numeric;
    v_id        integer;
    v_peso      numeric;
    v_numero    varchar;
    v_caixa     zorva_pcp.lote_entrada%rowtype;
    v_primeiro  boolean := true;
    v_lido      boolean := false;
    v_itens     integer[] := '{}';
    v_origem    integer[];
    v_pesos     numeric[];
    v_novas     integer[] := '{}';
    v_novos     numeric[] := '{}';
begin
    if coalesce(p_novo_peso, 0) <= 0 then
        raise exception 'O Peso deve ser maior que zero!';
    end if;
    perform pkg_lote_entrada.trava_caixas_agrupamento(p_ids);
    if exists (select from zorva_pcp.lote_entrada le
                where le.id_lote_entrada = any (p_ids) and le.id_item_recepcao_produto is null) then
        raise exception 'O agrupamento lista uma caixa que não é de uma recepção! Leia a etiqueta novamente.';
    end if;
    for v_item in
        select distinct i.id_item_recepcao_produto, r.codigo_empresa, r.tipo_recepcao,
               sum(le.peso) over () peso_total,
               max(le.id_lote_entrada) over () maior_caixa
          from zorva_pcp.lote_entrada le
          join zorva_ven.item_recepcao_produto i on i.id_item_recepcao_produto = le.id_item_recepcao_produto
          join zorva_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto
         where le.id_lote_entrada = any (p_ids)
         order by i.id_item_recepcao_produto desc
    loop
        if not v_lido then
            select cc.* into v_conta
              from zorva_ven.conta_corrente_produto cc
             where cc.id_lote_entrada = v_item.maior_caixa
             order by cc.sequencial_conta_corrente desc
             limit 1;
            v_tem_conta := found and coalesce(v_conta.sequencial_conta_corrente, 0) > 0;
            v_total := v_item.peso_total;
            v_empresa := v_item.codigo_empresa;
            v_lido := true;
        end if;
        -- The model of the new items is the listed boxes' oldest item.
        select * into v_ultimo from zorva_ven.item_recepcao_produto
         where id_item_recepcao_produto = v_item.id_item_recepcao_produto;
        -- An item whose every box is listed goes; one that still backs
        -- another box (a box returned from it, its consumed box) stays.
        if not exists (select
                         from zorva_pcp.lote_entrada le
                        where le.id_item_recepcao_produto = v_item.id_item_recepcao_produto
                          and not (le.id_lote_entrada = any (p_ids))) then
            v_itens := v_itens || v_item.id_item_recepcao_produto;
            if v_item.tipo_recepcao = 'X' then
                declare
                    v_lote record;
                begin
                    for v_lote in
                        delete from zorva_ven.item_pedido_lote
                         where id_item_recepcao_produto = v_item.id_item_recepcao_produto
                        returning sequencial_item_pedido
                    loop
                        perform pkg_item_pedido_lote.atualiza_item_pedido(v_lote.sequencial_item_pedido);
                    end loop;
                end;
            end if;
        end if;
    end loop;
    if not v_lido then
        return;
    end if;
    if p_novo_peso > v_total then
        raise exception 'O Peso informado (%) é maior que o das caixas do agrupamento (%)!',
            to_char(p_novo_peso, 'FM999999990.000'), to_char(v_total, 'FM999999990.000');
    end if;
    select array_agg(le.id_lote_entrada order by le.id_lote_entrada), array_agg(le.peso order by le.id_lote_entrada)
      into v_origem, v_pesos
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = any (p_ids);
    -- The listed boxes first: the items' trigger then finds none of theirs.
    delete from zorva_pcp.lote_entrada where id_lote_entrada = any (p_ids);
    delete from zorva_ven.item_recepcao_produto where id_item_recepcao_produto = any (v_itens);

    v_restante := v_total;
    while v_restante > 0 loop
        v_numero := pkg_item_recepcao_produto.gera_numero_caixa(v_empresa);
        if v_primeiro then
            v_id := p_id_novo;
            v_peso := p_novo_peso;
            v_primeiro := false;
        else
            v_id := nextval('zorva_ven.sq_item_recepcao_produto');
            v_peso := v_total - p_novo_peso;
        end if;
        v_restante := v_restante - v_peso;

        v_ultimo.id_item_recepcao_produto := v_id;
        v_ultimo.numero_caixa := v_numero;
        v_ultimo.peso := v_peso;
        v_ultimo.peso_bruto := v_peso;
        v_ultimo.usuario := upper(session_user);
        insert into zorva_ven.item_recepcao_produto select v_ultimo.*;

        select le.* into v_caixa from zorva_pcp.lote_entrada le where le.id_item_recepcao_produto = v_id;
        v_novas := v_novas || v_caixa.id_lote_entrada;
        v_novos := v_novos || v_peso;
        -- The stock account is kept per box (it is read back by box id), so
        -- the copy belongs to the box the database made for the item.
        if v_tem_conta then
            v_conta.sequencial_conta_corrente := nextval('zorva_ven.sq_conta_corrente_produto');
            v_conta.quantidade := v_peso;
            v_conta.usuario := upper(session_user);
            v_conta.quantidade2 := 1;
            v_conta.historico := v_caixa.numero_caixa;
            v_conta.id_lote_entrada := v_caixa.id_lote_entrada;
            insert into zorva_ven.conta_corrente_produto select v_conta.*;
        end if;
    end loop;
    insert into zorva_pcp.reagrupamento (tipo, caixas_origem, pesos_origem, caixas_novas, pesos_novos)
    values ('RP', v_origem, v_pesos, v_novas, v_novos);
end
$$;
