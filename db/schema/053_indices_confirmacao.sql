-- What a confirmation reads, by index.
--
-- The package functions take their ids as numeric (the callers bind numbers
-- of any kind), while the keys they look up are integer columns.  Compared
-- as numeric, "integer_column = numeric_value" casts the column, no index
-- serves it and every call reads the whole table: every box of the plant
-- when a weighing consumes one, every weighing of the plant for the
-- carcass-trim record.  Here the ids are compared as the whole numbers they
-- are (bigint, so that no id is out of range), and the primary keys serve
-- them; what the functions do is unchanged.

-- Production tables and their periods ---------------------------------------

create or replace function pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
returns varchar language sql stable as $$
    select case t.situacao
               when 'P' then 'Programada'
               when 'A' then 'Iniciada'
               when 'C' then 'Encerrada'
           end
      from zorva_pcp.tabela_pcp t
     where t.id_tabela_pcp = p_id_tabela_pcp::bigint
$$;

create or replace function pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric)
returns varchar language sql stable as $$
    select h.situacao
      from zorva_pcp.historico_horas_tabela_pcp h
     where h.id_tabela_pcp = p_id_tabela_pcp::bigint
     order by (h.data_fim is null) desc, h.data_inicio desc, h.id_historico_horas_tabela_pcp desc
     limit 1
$$;

-- Carcass trim and quartering ------------------------------------------------

create or replace function pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric)
returns void language sql as $$
    insert into zorva_pec.pesagem_desossa_capote (id_pesagem_desossa, peso, data_movimento, usuario)
    select pd.id_pesagem_desossa, pd.peso, pd.data_movimento, pd.usuario
      from zorva_pec.pesagem_desossa pd
      join zorva_ven.produto p on p.sequencial_produto = pd.sequencial_produto
     where pd.id_pesagem_desossa = p_id_pesagem_desossa::bigint
       and p.capote = 1
    on conflict (id_pesagem_desossa) do nothing;
$$;

create or replace function pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric,
                                                       p_id_quarteio numeric, p_sequencial_produto numeric)
returns void language plpgsql as $$
declare
    v record;
begin
    select q.id_lote_entrada, le.peso, le.numero_caixa, le.tipo_movimento, le.codigo_almoxarifado,
           le.id_endereco_almoxarifado, q.id_linha_producao, q.id_tabela_pcp, l.codigo_empresa
      into v
      from zorva_pcp.quarteio q
      join zorva_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada
      left join zorva_pcp.linha_producao l on l.id_linha_producao = q.id_linha_producao
     where q.id_quarteio = p_id_quarteio::bigint;
    if not found then
        raise exception 'Quarteio % sem caixa gerada.', p_id_quarteio;
    end if;
    perform pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), 'E', v.id_lote_entrada, v.peso,
        p_sequencial_produto, v.tipo_movimento, v.numero_caixa, 0, 0, 0, v.codigo_empresa, null, 1,
        v.id_linha_producao, v.codigo_almoxarifado, v.id_endereco_almoxarifado, v.id_tabela_pcp, 'S',
        'QUARTEIO AUTOMÁTICO ' || coalesce(p_id_registro_abate::text, '') || '/' || coalesce(p_banda::text, ''));
end
$$;

-- Consuming boxes and recording a weighing ----------------------------------

create or replace function pkg_lote_entrada.trava_caixa_para_consumo(p_id_lote_entrada numeric)
returns boolean language plpgsql as $$
declare
    v_numero_caixa varchar;
    v_cancelado    integer;
begin
    select le.numero_caixa, le.cancelado into v_numero_caixa, v_cancelado
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = p_id_lote_entrada::bigint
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
             where id_lote_entrada = p_id_lote_entrada::bigint;
            perform pkg_lote_entrada.marca_consumida(p_id_lote_entrada);
        else
            update zorva_pcp.lote_entrada
               set data_cancelamento = coalesce(data_cancelamento, current_date),
                   usuario_cancelamento = coalesce(usuario_cancelamento, upper(session_user))
             where id_lote_entrada = p_id_lote_entrada::bigint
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
      where le.id_lote_entrada in (nullif(p_id_lote_entrada, 0)::bigint,
                                   (case when coalesce(p_produto_composto, 0) = 1
                                         then nullif(p_id_lote_entrada_composto, 0) end)::bigint)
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
        update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = p_id_lote_entrada_composto::bigint;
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
        update zorva_pcp.quarteio set id_lote_entrada = p_id_lote_entrada where id_quarteio = p_id_quarteio::bigint;
        perform pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate, p_banda, p_id_quarteio,
                                                       p_sequencial_produto);
    elsif coalesce(p_atualiza_tara_gancheira, 0) = 1 then
        update zorva_pcp.lote_entrada
           set tara_total = coalesce(p_tara_gancheira, 0)
         where id_lote_entrada = p_id_lote_entrada::bigint;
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
