-- Raw material that comes back from deboning unused: each return is a new box
-- in stock holding the weight returned, recorded against the box the order
-- consumed.  A return can be undone while its box is still in stock.

create sequence if not exists zorva_pec.sq_entrada_desossa_retorno;

create table if not exists zorva_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno integer primary key,
    id_ordem_producao          integer not null references zorva_pcp.ordem_producao,
    id_lote_entrada_lido       integer not null,      -- the box the order consumed
    peso_retorno               numeric(12,3) not null check (peso_retorno > 0),
    qtde_pecas_retorno         integer not null default 1,
    id_lote_entrada_retorno    integer not null,      -- the box the return created
    id_item_recepcao_produto   integer,
    data_retorno               timestamp(0) not null default localtimestamp(0),
    usuario_retorno            varchar(60) not null default upper(session_user)
);
create index if not exists entrada_desossa_retorno_ordem
    on zorva_pec.entrada_desossa_retorno (id_ordem_producao, id_entrada_desossa_retorno);
create index if not exists entrada_desossa_retorno_lido
    on zorva_pec.entrada_desossa_retorno (id_lote_entrada_lido) include (peso_retorno);
create unique index if not exists entrada_desossa_retorno_caixa
    on zorva_pec.entrada_desossa_retorno (id_lote_entrada_retorno);

-- Who may print a second copy of a label.
alter table zorva_rh.funcionario
    add column if not exists permite_impressao_2_via integer not null default 0;

create schema if not exists pkg_entrada_desossa_retorno;

-- Records one return whole: the new box and the return row, or nothing.
-- The consumed box is locked first, so two stations returning from the same
-- box at the same moment add up their weights one after the other and never
-- return more than the order weighed from it.  Box key and number come from
-- the plant's sequences, never twice the same.
create or replace function pkg_entrada_desossa_retorno.grava_retorno(
    p_id_ordem_producao numeric, p_id_lote_entrada_lido numeric, p_peso numeric, p_quantidade numeric,
    p_tara numeric, p_nome_terminal varchar)
returns table (id_entrada_desossa_retorno integer, id_lote_entrada integer, numero_caixa varchar)
language plpgsql as $$
declare
    v_ordem      integer := p_id_ordem_producao::integer;
    v_lido       integer := p_id_lote_entrada_lido::integer;
    v_caixa      zorva_pcp.lote_entrada%rowtype;
    v_linha      record;
    v_pesado     numeric;
    v_retornado  numeric;
    v_id_caixa   integer;
    v_numero     varchar;
    v_id_retorno integer;
    v_item       integer;
begin
    select * into v_caixa from zorva_pcp.lote_entrada l where l.id_lote_entrada = v_lido for update;
    if not found then
        raise exception 'Etiqueta inválida, ou não Efetuada a Entrada na Desossa!';
    end if;
    select sum(pd.peso) into v_pesado
      from zorva_pec.pesagem_desossa pd
     where pd.id_lote_entrada = v_lido and pd.id_ordem_producao = v_ordem;
    if v_pesado is null then
        raise exception 'Etiqueta inválida, ou não Efetuada a Entrada na Desossa!';
    end if;
    select op.id_tabela_pcp, li.codigo_empresa, li.codigo_fabrica, li.tp_mov_entrada_retorno_des,
           tm.especie_relacionada, li.codigo_almoxarifado_producao, li.id_endereco_almoxarifado
      into v_linha
      from zorva_pcp.ordem_producao op
      join zorva_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp
      join zorva_pcp.linha_producao li on li.id_linha_producao = t.id_linha_producao
      left join zorva_mat.tipo_movimentacao tm on tm.codigo_tipo_movimentacao = li.tp_mov_entrada_retorno_des
     where op.id_ordem_producao = v_ordem;
    if not found then
        raise exception 'Não foi encontrada a Ordem de Produção para a Etiqueta Lida!';
    end if;
    if coalesce(p_peso, 0) <= 0 then
        raise exception E'Peso Zerado(0)!\nPeso Inválido!!';
    end if;
    select coalesce(sum(r.peso_retorno), 0) into v_retornado
      from zorva_pec.entrada_desossa_retorno r
     where r.id_lote_entrada_lido = v_lido;
    if v_retornado + p_peso > v_pesado then
        raise exception 'Atenção! O Peso da Etiqueta Lida: % é Menor que o Peso de Retorno: % ! ',
            to_char(v_pesado, 'FM999999990.000'), to_char(v_retornado + p_peso, 'FM999999990.000');
    end if;

    v_item := coalesce(v_caixa.id_item_recepcao_produto,
                       (select r.id_item_recepcao_produto from zorva_pec.entrada_desossa_retorno r
                         where r.id_lote_entrada_retorno = v_lido));
    v_id_caixa := nextval('zorva_pcp.sq_lote_entrada');
    v_numero := pkg_lote_entrada.formata_numero_caixa(nextval('zorva_pcp.sq_numero_caixa'), v_linha.codigo_empresa,
                                                       v_linha.codigo_fabrica);
    insert into zorva_pcp.lote_entrada
        (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, tipo_embalagem, origem, codigo_sif,
         data_impressa, id_item_recepcao_produto, data_validade, peso, tipo_movimento, especie_movimento, quantidade,
         tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado, nome_terminal,
         id_tabela_pcp, reimpressao, producao, reprocessamento, quarteio, desossa, data_etiqueta)
    values
        (v_id_caixa, v_numero, v_caixa.data_producao, v_caixa.sequencial_produto, v_caixa.tipo_embalagem,
         v_caixa.origem, v_caixa.codigo_sif, v_caixa.data_impressa, v_item, date_trunc('day', v_caixa.data_validade),
         p_peso, v_linha.tp_mov_entrada_retorno_des, v_linha.especie_relacionada, coalesce(p_quantidade, 1),
         p_tara, 0, 0, v_linha.codigo_almoxarifado_producao, v_linha.id_endereco_almoxarifado, p_nome_terminal,
         v_linha.id_tabela_pcp, 0, 1, 0, 1, 1, localtimestamp(0));
    v_id_retorno := nextval('zorva_pec.sq_entrada_desossa_retorno');
    insert into zorva_pec.entrada_desossa_retorno
        (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno,
         id_lote_entrada_retorno, id_item_recepcao_produto)
    values (v_id_retorno, v_ordem, v_lido, p_peso, coalesce(p_quantidade, 1)::integer, v_id_caixa,
            v_caixa.id_item_recepcao_produto);
    return query select v_id_retorno, v_id_caixa, v_numero;
end
$$;

-- Undoes one return of an order: its row and the box it created, both or
-- neither.  The box is locked with the row, so a box shipped or consumed
-- meanwhile by another station is refused, not deleted under it.
create or replace function pkg_entrada_desossa_retorno.estorna_retorno(
    p_codigo_empresa numeric, p_id_ordem_producao numeric, p_id_entrada_desossa_retorno numeric,
    p_id_lote_entrada numeric)
returns void language plpgsql as $$
declare
    v_retorno integer := p_id_entrada_desossa_retorno::integer;
    v_caixa   integer := p_id_lote_entrada::integer;
    v_ordem   integer := p_id_ordem_producao::integer;
    v_linha   record;
begin
    perform pkg_zorva.set_empresa(p_codigo_empresa);
    select le.expedido, le.cancelado into v_linha
      from zorva_pec.entrada_desossa_retorno r
      join zorva_pcp.lote_entrada le on le.id_lote_entrada = r.id_lote_entrada_retorno
     where r.id_entrada_desossa_retorno = v_retorno
       and r.id_lote_entrada_retorno = v_caixa
       and r.id_ordem_producao = v_ordem
       for update of r, le;
    if not found then
        raise exception 'Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !';
    end if;
    if v_linha.expedido = 1 then
        raise exception 'Operação não permitida! Esta Etiqueta já foi baixada no estoque!';
    end if;
    -- A returned box weighed again is consumed even before its cancellation
    -- flag is set: deleting it would leave that weighing without its box.
    if v_linha.cancelado = 1
       or exists (select from zorva_pec.pesagem_desossa pd where pd.id_lote_entrada = v_caixa) then
        raise exception 'Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!';
    end if;
    delete from zorva_pec.entrada_desossa_retorno c where c.id_entrada_desossa_retorno = v_retorno;
    delete from zorva_pcp.lote_entrada e where e.id_lote_entrada = v_caixa;
end
$$;
