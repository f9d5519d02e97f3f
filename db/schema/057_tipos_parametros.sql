-- Every id a package function receives is compared with its key as the
-- whole number it is, and the weighing row is the recording's last write.
--
-- The package functions take their ids as numeric (the callers bind numbers
-- of any kind); compared with an integer column as numeric, the column is
-- cast, no index serves the comparison and the table is read whole.  The
-- recording functions were mended before; these are the rest of the plant's
-- functions that look rows up by a numeric id: the table's start and stop,
-- an order item's received quantities, a pallet's boxes, a product's gross
-- weight and quartering rule, a company's permission and box numbering, a
-- scale's port and a layout's last use.  Their signatures stay (the callers
-- rely on them); what they do is unchanged.

create or replace function pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp numeric,
                                                                         p_motivo_parada varchar,
                                                                         p_origem varchar)
returns void language plpgsql as $$
declare
    v_atual varchar;
    v_agora timestamp(0) := localtimestamp(0);
begin
    perform 1 from zorva_pcp.tabela_pcp where id_tabela_pcp = p_id_tabela_pcp::bigint for update;
    if not found then
        raise exception 'A O.P. % não existe.', p_id_tabela_pcp;
    end if;
    select situacao into v_atual
      from zorva_pcp.historico_horas_tabela_pcp
     where id_tabela_pcp = p_id_tabela_pcp::bigint and data_fim is null
     order by data_inicio desc
     limit 1;
    update zorva_pcp.historico_horas_tabela_pcp
       set data_fim = v_agora,
           motivo_parada = case when v_atual in ('A', 'E') then p_motivo_parada else motivo_parada end
     where id_tabela_pcp = p_id_tabela_pcp::bigint and data_fim is null;
    insert into zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario)
    values (p_id_tabela_pcp, case when v_atual in ('A', 'E') then 'S' else 'A' end, v_agora, upper(session_user));
end
$$;

create index if not exists item_pedido_lote_item_pedido on zorva_ven.item_pedido_lote (sequencial_item_pedido);

create or replace function pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
returns void language sql as $$
    update zorva_ven.item_pedido i
       set peso_atendido = coalesce((select sum(l.peso) from zorva_ven.item_pedido_lote l
                                      where l.sequencial_item_pedido = i.sequencial_item_pedido), 0),
           quantidade_atendida = coalesce((select sum(l.quantidade) from zorva_ven.item_pedido_lote l
                                            where l.sequencial_item_pedido = i.sequencial_item_pedido), 0)
     where i.sequencial_item_pedido = p_sequencial_item_pedido::bigint;
$$;

create index if not exists item_recepcao_produto_pallet on zorva_ven.item_recepcao_produto (id_pallet)
    where id_pallet is not null;

create or replace function pkg_pallet.desmontar_pallet(p_id_pallet numeric, p_origem numeric)
returns void language plpgsql as $$
begin
    update zorva_pcp.lote_entrada set id_pallet = null where id_pallet = p_id_pallet::bigint;
    update zorva_ven.item_recepcao_produto set id_pallet = null where id_pallet = p_id_pallet::bigint;
    update zorva_pcp.pallet
       set desmontado = 1, data_desmontagem = localtimestamp(0), usuario_desmontagem = upper(session_user)
     where id_pallet = p_id_pallet::bigint;
end
$$;

create or replace function zorva_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
                                                        p_qtd_individual numeric, p_qtd_coletiva numeric)
returns numeric language sql stable as $$
    select coalesce(p_peso, 0) + coalesce(e.peso, 0) * coalesce(p_qtd_individual, 0)
      from zorva_ven.produto p
      left join zorva_ven.embalagem e on e.id_embalagem = p.id_embalagem
     where p.sequencial_produto = p_sequencial_produto::bigint
$$;

create or replace function pkg_regra_quarteio_automatico.produto_quarteio_automatico(p_sequencial_produto numeric)
returns integer language sql stable as $$
    select case when exists (select from zorva_pcp.regra_quarteio_automatico r
                              where r.sequencial_produto = p_sequencial_produto::bigint and r.ativo = 1)
                then 1 else 0 end
$$;

create or replace function zorva.permissao_empresa(p_codigo_empresa numeric)
returns integer language sql stable as $$
    select case
               when exists (select
                              from zorva.usuario_empresa ue
                             where ue.codigo_empresa = p_codigo_empresa::bigint
                               and ue.usuario in (upper(session_user), '*'))
                   then 1
               else 0
           end;
$$;

create or replace function pkg_lote_entrada.formata_numero_caixa(p_numero bigint, p_codigo_empresa numeric,
                                                                 p_id_linha_producao numeric)
returns varchar language sql stable as $$
    select to_char(p_numero, 'FM' || translate(coalesce(nullif(pne.formato_numero_caixa, ''), '00000000'), '#', '9'))
           || case when coalesce(pne.imprime_empresa, 0) = 1
                   then to_char(coalesce(p_id_linha_producao, 0), 'FM000') else '' end
      from (select 1) x
      left join zorva_pcp.parametro_numero_etiqueta pne on pne.codigo_empresa = p_codigo_empresa::bigint
$$;

create or replace function pkg_lote_entrada.gera_numero_caixa(p_id_linha_producao numeric)
returns varchar language sql as $$
    select pkg_lote_entrada.formata_numero_caixa(nextval('zorva_pcp.sq_numero_caixa'), l.codigo_empresa,
                                                  l.id_linha_producao)
      from (select 1) x
      left join zorva_pcp.linha_producao l on l.id_linha_producao = p_id_linha_producao::bigint
$$;

-- These two keep working with the rights of their owner (the station may
-- not write the configuration tables otherwise).
create or replace function pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric)
returns void language sql security definer set search_path = pg_catalog, pg_temp as $$
    update zorva_ven.layout_exp
       set data_utilizacao = localtimestamp(0)
     where id_layout_exp = p_id_layout_exp::bigint;
$$;

create or replace function pkg_parametro_balanca_item.setar_porta_serial_balanca(p_id_parametro_balanca_item numeric,
                                                                                 p_porta text)
returns void language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if p_porta is null or btrim(p_porta) = '' then
        return;
    end if;
    update zorva_pcp.parametro_balanca_item
       set porta = p_porta
     where id_parametro_balanca_item = p_id_parametro_balanca_item::bigint;
end;
$$;

-- The recording block of one weighing row (the screen's Q_PrincipalGrava),
-- as before, with the weighing's box consumed before the row is written.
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

    -- The weighing's box leaves stock before the row is written: the row's
    -- insert takes the order's numbering lock, held until commit, so it
    -- comes last and the stations weighing on the order wait for each other
    -- only as long as the rest of the transaction lasts.
    perform pkg_lote_entrada.consumir_caixa(p_id_lote_entrada);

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

    return v_numero;
end
$$;
