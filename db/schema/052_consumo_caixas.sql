-- Boxes are consumed once, and under concurrency.
--
-- A box leaves stock once: the weighing that consumes it, or a composite
-- product's exit, cancels it.  One confirmation writes one weighing row per
-- piece in one transaction, and several of its pieces may carry the same box
-- (a hook rack read from one box label, a later piece finding the quartering
-- box an earlier piece created); those pass.  A box another transaction
-- consumed, or one that no longer exists because another station regrouped
-- it, is refused with a text for the operator, so that no weighing commits
-- pointing at a box it did not consume.
--
-- Which boxes this transaction consumed is kept in a transaction-local
-- setting: it goes with commit or rollback, and with a rollback to a savepoint
-- it follows the cancellation it records.  (The row's xmin cannot tell it:
-- exception blocks run in subtransactions of their own.)
--
-- Locks on boxes are taken in id order and, in the recording function, before
-- the order's numbering lock, so stations whose work overlaps wait for each
-- other instead of deadlocking.

create function pkg_lote_entrada.consumida_nesta_transacao(p_id_lote_entrada numeric)
returns boolean language sql stable as $$
    select position(',' || p_id_lote_entrada::bigint::text || ','
                    in coalesce(current_setting('pkg_lote_entrada.consumidas', true), '')) > 0
$$;

create function pkg_lote_entrada.marca_consumida(p_id_lote_entrada numeric)
returns void language plpgsql as $$
declare
    v_lista text := coalesce(nullif(current_setting('pkg_lote_entrada.consumidas', true), ''), ',');
begin
    if not pkg_lote_entrada.consumida_nesta_transacao(p_id_lote_entrada) then
        perform set_config('pkg_lote_entrada.consumidas', v_lista || p_id_lote_entrada::bigint::text || ',', true);
    end if;
end
$$;

-- Locks a box about to be consumed.  True when it is still in stock, false
-- when this transaction already consumed it; a missing box and a box another
-- transaction consumed are refused.
create function pkg_lote_entrada.trava_caixa_para_consumo(p_id_lote_entrada numeric)
returns boolean language plpgsql as $$
declare
    v_numero_caixa varchar;
    v_cancelado    integer;
begin
    select le.numero_caixa, le.cancelado into v_numero_caixa, v_cancelado
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = p_id_lote_entrada
       for update;
    if not found then
        raise exception 'A caixa (id %) não existe mais: foi reagrupada ou excluída por outra estação. Leia a etiqueta novamente!',
            p_id_lote_entrada::bigint;
    end if;
    if v_cancelado = 0 then
        return true;
    end if;
    if pkg_lote_entrada.consumida_nesta_transacao(p_id_lote_entrada) then
        return false;
    end if;
    raise exception 'A caixa % já foi consumida por outra pesagem!',
        coalesce(v_numero_caixa, p_id_lote_entrada::bigint::text);
end
$$;

-- Locks the boxes of a grouped-lot label in id order and checks that they are
-- all still in stock: none consumed, none shipped, none gone.  Returns how
-- many were found (0: none of them exists any more).
create function pkg_lote_entrada.trava_caixas_agrupamento(p_ids integer[])
returns integer language plpgsql as $$
declare
    v_encontradas integer;
    v_listadas    integer;
    v_caixa       record;
begin
    perform 1
       from zorva_pcp.lote_entrada le
      where le.id_lote_entrada = any (p_ids)
      order by le.id_lote_entrada
        for update;
    select count(*) into v_encontradas from zorva_pcp.lote_entrada le where le.id_lote_entrada = any (p_ids);
    if v_encontradas = 0 then
        return 0;
    end if;
    select count(distinct i) into v_listadas from unnest(p_ids) i where i is not null;
    if v_encontradas < v_listadas then
        raise exception 'Caixas do agrupamento não existem mais: foram reagrupadas ou excluídas por outra estação. Leia a etiqueta novamente!';
    end if;
    select le.numero_caixa, le.id_lote_entrada, le.cancelado into v_caixa
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = any (p_ids)
       and (le.cancelado <> 0 or le.expedido <> 0)
     order by le.id_lote_entrada
     limit 1;
    if found then
        if v_caixa.cancelado <> 0 then
            raise exception 'A caixa % do agrupamento já foi consumida por outra pesagem! Leia a etiqueta novamente.',
                coalesce(v_caixa.numero_caixa, v_caixa.id_lote_entrada::text);
        end if;
        raise exception 'A caixa % do agrupamento já foi expedida! Leia a etiqueta novamente.',
            coalesce(v_caixa.numero_caixa, v_caixa.id_lote_entrada::text);
    end if;
    return v_encontradas;
end
$$;

-- The weighing's box leaves stock: it is cancelled with replication mode on
-- and the package variable set, so that replication and the box's own
-- triggers know the cancellation comes from a weighing; both are put back
-- whatever happens.  Null or 0: the weighing has no box.  A box this
-- transaction already cancelled (another piece of the same confirmation, or
-- the composite step of this weighing) keeps its cancellation and only gets
-- the date and user when they are missing.
create or replace function pkg_lote_entrada.consumir_caixa(p_id_lote_entrada numeric)
returns void language plpgsql as $$
declare
    v_em_estoque boolean;
begin
    if coalesce(p_id_lote_entrada, 0) = 0 then
        return;
    end if;
    v_em_estoque := pkg_lote_entrada.trava_caixa_para_consumo(p_id_lote_entrada);
    begin
        perform pkg_rpl.enable_replication_mode();
        perform set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', false);
        if v_em_estoque then
            update zorva_pcp.lote_entrada
               set data_cancelamento = current_date,
                   usuario_cancelamento = upper(session_user),
                   cancelado = 1
             where id_lote_entrada = p_id_lote_entrada;
            perform pkg_lote_entrada.marca_consumida(p_id_lote_entrada);
        else
            update zorva_pcp.lote_entrada
               set data_cancelamento = coalesce(data_cancelamento, current_date),
                   usuario_cancelamento = coalesce(usuario_cancelamento, upper(session_user))
             where id_lote_entrada = p_id_lote_entrada
               and (data_cancelamento is null or usuario_cancelamento is null);
        end if;
        perform pkg_rpl.disable_replication_mode();
        perform set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
    exception
        when others then
            perform pkg_rpl.disable_replication_mode();
            perform set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
            raise;
    end;
end
$$;

-- The recording block of one weighing row (the screen's Q_PrincipalGrava):
-- 1. a composite product's box is cancelled and its exit booked, once;
-- 2. a quartering with its box, or the hook-rack tare of a batch-read box;
-- 3. the weighing row (its number is made unique by the table's trigger);
-- 4. the weighing's box is consumed.
-- The boxes it will cancel are locked first, before the numbering lock of the
-- order that the weighing row's insert takes.
create or replace function zorva_pec.grava_pesagem_desossa(
    p_produto_composto numeric default 0,
    p_id_lote_entrada_composto numeric default null,
    p_especie_movimento_composicao varchar default null,
    p_peso_composicao numeric default null,
    p_tipo_movimento_composicao numeric default null,
    p_numero_caixa_composicao varchar default null,
    p_id_parametro_lote_composicao numeric default null,
    p_quantidade_composicao numeric default null,
    p_id_linha_producao_composicao numeric default null,
    p_codigo_almoxarifado_composicao numeric default null,
    p_insere_quarteio numeric default 0,
    p_id_quarteio numeric default null,
    p_codigo_almoxarifado numeric default null,
    p_id_endereco_almoxarifado_abate numeric default null,
    p_id_endereco_almoxarifado numeric default null,
    p_sequencial_produto numeric default null,
    p_id_carcaca_pesagem numeric default null,
    p_peso numeric default null,
    p_tara numeric default null,
    p_id_linha_producao numeric default null,
    p_forma_pesagem varchar default null,
    p_tipo_peca numeric default null,
    p_id_registro_abate numeric default null,
    p_banda numeric default null,
    p_nome_terminal varchar default null,
    p_id_tabela_pcp_tendal numeric default null,
    p_id_lote_entrada numeric default null,
    p_numero_caixa varchar default null,
    p_tipo_movimento numeric default null,
    p_especie_movimento varchar default null,
    p_data_validade timestamp default null,
    p_quantidade numeric default null,
    p_tipo_embalagem numeric default null,
    p_tara_total numeric default null,
    p_tara_embalagem numeric default null,
    p_tara_caixa numeric default null,
    p_codigo_sif numeric default null,
    p_atualiza_tara_gancheira numeric default 0,
    p_tara_gancheira numeric default null,
    p_numero numeric default null,
    p_id_pesagem_desossa numeric default null,
    p_id_ordem_producao numeric default null,
    p_id_qualidade_carcaca numeric default null,
    p_id_tipificacao_gado numeric default null,
    p_id_especie_gado numeric default null,
    p_usuario varchar default null,
    p_id_parametro_lote numeric default null,
    p_data_movimento timestamp default null,
    p_id_local_producao numeric default null,
    p_forma_entrada varchar default null,
    p_etiqueta_rastreabilidade varchar default null,
    p_tara_carretilha numeric default null,
    p_tara_gancheira_produto numeric default null,
    p_tara_carretilha_produto numeric default null,
    p_id_recipiente_industrial numeric default null,
    p_peso_recipiente numeric default null,
    p_qtde_vara numeric default null,
    p_tara_total_vara numeric default null,
    p_tara_balancim numeric default null)
returns integer language plpgsql as $$
declare
    v_numero         integer;
    v_baixa_composta boolean := false;
begin
    perform 1
       from zorva_pcp.lote_entrada le
      where le.id_lote_entrada in (nullif(p_id_lote_entrada, 0),
                                   case when coalesce(p_produto_composto, 0) = 1
                                        then nullif(p_id_lote_entrada_composto, 0) end)
      order by le.id_lote_entrada
        for update;

    -- The composite box leaves stock once: a further piece of this
    -- confirmation on the same box books no second exit.
    if coalesce(p_produto_composto, 0) = 1 then
        v_baixa_composta := coalesce(p_id_lote_entrada_composto, 0) = 0;
        if not v_baixa_composta then
            v_baixa_composta := pkg_lote_entrada.trava_caixa_para_consumo(p_id_lote_entrada_composto);
        end if;
    end if;
    if v_baixa_composta then
        update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = p_id_lote_entrada_composto;
        if coalesce(p_id_lote_entrada_composto, 0) <> 0 then
            perform pkg_lote_entrada.marca_consumida(p_id_lote_entrada_composto);
        end if;
        perform pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), p_especie_movimento_composicao,
            p_id_lote_entrada_composto, p_peso_composicao, p_sequencial_produto, p_tipo_movimento_composicao,
            p_numero_caixa_composicao, 0, 0, 0, pkg_zorva.get_empresa(), p_id_parametro_lote_composicao,
            p_quantidade_composicao, p_id_linha_producao_composicao, p_codigo_almoxarifado_composicao, 0, 0,
            'S', null);
    end if;

    if coalesce(p_insere_quarteio, 0) = 1 then
        insert into zorva_pcp.quarteio
            (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem,
             data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,
             id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp)
        values (p_id_quarteio, p_codigo_almoxarifado,
                coalesce(nullif(p_id_endereco_almoxarifado_abate, 0), p_id_endereco_almoxarifado),
                p_sequencial_produto, nullif(p_id_carcaca_pesagem, 0), localtimestamp(0), p_peso, p_tara,
                upper(session_user), p_id_linha_producao, p_forma_pesagem, p_tipo_peca, p_id_registro_abate,
                p_banda, 'D', p_nome_terminal, nullif(p_id_tabela_pcp_tendal, 0));
        insert into zorva_pcp.lote_entrada
            (id_lote_entrada, numero_caixa, data_producao, data_impressa, sequencial_produto, peso, tipo_movimento,
             especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa,
             reimpressao, producao, reprocessamento, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado,
             quarteio, desossa, origem, data_etiqueta, nome_terminal, id_tabela_pcp, liberado)
        values (p_id_lote_entrada, p_numero_caixa, current_date, current_date, p_sequencial_produto, p_peso,
                p_tipo_movimento, p_especie_movimento, date_trunc('day', p_data_validade), p_quantidade,
                p_tipo_embalagem, p_tara_total, p_tara_embalagem, p_tara_caixa, 0, 1, 0, p_codigo_sif,
                p_codigo_almoxarifado, coalesce(nullif(p_id_endereco_almoxarifado_abate, 0), p_id_endereco_almoxarifado),
                1, 1, 'QA', localtimestamp(0), p_nome_terminal, nullif(p_id_tabela_pcp_tendal, 0), 0);
        update zorva_pcp.quarteio set id_lote_entrada = p_id_lote_entrada where id_quarteio = p_id_quarteio;
        perform pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate, p_banda, p_id_quarteio,
                                                       p_sequencial_produto);
    elsif coalesce(p_atualiza_tara_gancheira, 0) = 1 then
        update zorva_pcp.lote_entrada
           set tara_total = coalesce(p_tara_gancheira, 0)
         where id_lote_entrada = p_id_lote_entrada;
    end if;

    insert into zorva_pec.pesagem_desossa
        (id_pesagem_desossa, numero, peso, id_ordem_producao, id_qualidade_carcaca, id_tipificacao_gado,
         id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento, id_local_producao,
         forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade,
         banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, nome_terminal,
         id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara, tara_balancim)
    values (p_id_pesagem_desossa, p_numero, p_peso, p_id_ordem_producao, p_id_qualidade_carcaca,
            p_id_tipificacao_gado, p_id_especie_gado, p_usuario, p_sequencial_produto, p_id_parametro_lote,
            coalesce(p_data_movimento, localtimestamp(0)), p_id_local_producao,
            coalesce(nullif(p_forma_entrada, ''), 'B'), p_id_lote_entrada,
            p_id_endereco_almoxarifado, p_id_registro_abate, p_etiqueta_rastreabilidade, p_banda,
            coalesce(p_tara_gancheira, 0), coalesce(p_tara_carretilha, 0), coalesce(p_tara_gancheira_produto, 0),
            coalesce(p_tara_carretilha_produto, 0), p_nome_terminal, p_id_recipiente_industrial,
            p_peso_recipiente, p_qtde_vara, p_tara_total_vara, p_tara_balancim)
    returning numero into v_numero;

    perform pkg_lote_entrada.consumir_caixa(p_id_lote_entrada);
    return v_numero;
end
$$;

-- Regrouping the boxes of a grouped-lot label ------------------------------------
-- The listed boxes are locked together in id order, so overlapping
-- regroupings wait for each other, and must all still be in stock: a box
-- consumed, shipped or regrouped by another station since the label was read
-- is refused rather than deleted or put back into stock.

create or replace function zorva_pcp.reagrupa_lote_entrada(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
returns void language plpgsql as $$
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
    select sum(le.peso) into v_total from zorva_pcp.lote_entrada le where le.id_lote_entrada = any (p_ids);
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
end
$$;

create or replace function zorva_ven.reagrupa_item_recepcao(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
returns void language plpgsql as $$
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
begin
    if coalesce(p_novo_peso, 0) <= 0 then
        raise exception 'O Peso deve ser maior que zero!';
    end if;
    perform pkg_lote_entrada.trava_caixas_agrupamento(p_ids);
    for v_item in
        select i.id_item_recepcao_produto, r.codigo_empresa, r.tipo_recepcao,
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
        select * into v_ultimo from zorva_ven.item_recepcao_produto
         where id_item_recepcao_produto = v_item.id_item_recepcao_produto;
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
        delete from zorva_ven.item_recepcao_produto where id_item_recepcao_produto = v_item.id_item_recepcao_produto;
    end loop;
    if not v_lido then
        return;
    end if;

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
end
$$;
