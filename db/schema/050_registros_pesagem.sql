-- What a confirmed deboning weighing writes besides its own row: stock
-- account movements, receptions and their items, automatic exits, the
-- packages the weighing screen calls, and the recording function that writes
-- one weighing (with its quartering and box) and consumes the box it used.

create schema if not exists pkg_lote_entrada;
create schema if not exists pkg_quarteio;
create schema if not exists pkg_pesagem_desossa;
create schema if not exists pkg_item_recepcao_produto;
create schema if not exists pkg_item_pedido_lote;
create schema if not exists pkg_pallet;
create schema if not exists pkg_regra_quarteio_automatico;
grant usage on schema pkg_lote_entrada, pkg_quarteio, pkg_pesagem_desossa, pkg_item_recepcao_produto,
                      pkg_item_pedido_lote, pkg_pallet, pkg_regra_quarteio_automatico
    to zorva_user;

create sequence zorva_ven.sq_item_recepcao_produto;
create sequence zorva_ven.sq_conta_corrente_produto;
create sequence zorva_pec.sq_pesagem_desossa_saida_auto;

-- Packaging and the gross weight of a product --------------------------------

create table zorva_ven.embalagem (
    id_embalagem integer primary key,
    descricao    varchar(120) not null,
    peso         numeric(10,3) not null default 0
);

-- Net weight plus the product's packaging: p_qtd_individual individual
-- packages (the product's packaging) and p_qtd_coletiva collective ones
-- (none are registered apart, so they weigh nothing).
create function zorva_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
                                             p_qtd_individual numeric, p_qtd_coletiva numeric)
returns numeric language sql stable as $$
    select coalesce(p_peso, 0) + coalesce(e.peso, 0) * coalesce(p_qtd_individual, 0)
      from zorva_ven.produto p
      left join zorva_ven.embalagem e on e.id_embalagem = p.id_embalagem
     where p.sequencial_produto = p_sequencial_produto
$$;

-- Stock account ---------------------------------------------------------------

create table zorva_ven.conta_corrente_produto (
    sequencial_conta_corrente integer primary key,
    data_movimento            timestamp(0) not null,
    especie_movimento         varchar(3),       -- 'E' entry, 'S' exit ...
    tipo_movimento            integer,
    sequencial_produto        integer references zorva_ven.produto,
    quantidade                numeric(14,3),    -- kilograms
    quantidade2               numeric(14,3),    -- pieces
    id_lote_entrada           integer,
    numero_caixa              varchar(30),
    historico                 varchar(200),
    usuario                   varchar(60),
    codigo_empresa            integer,
    id_parametro_lote         integer,
    id_linha_producao         integer,
    codigo_almoxarifado       integer,
    id_endereco_almoxarifado  integer,
    valor_unitario            numeric(14,4),
    valor_total               numeric(14,2),
    id_documento              integer,
    id_tabela_pcp             integer,
    atualiza_saldo            varchar(1),       -- 'S' the movement counts in the balance
    observacao                varchar(200)
);
create index conta_corrente_produto_lote_entrada on zorva_ven.conta_corrente_produto (id_lote_entrada);

-- One stock account movement of a box.
create function pkg_lote_entrada.incluir_conta_corrente(
    p_data timestamp, p_especie_movimento varchar, p_id_lote_entrada numeric, p_quantidade numeric,
    p_sequencial_produto numeric, p_tipo_movimento numeric, p_numero_caixa varchar,
    p_valor_unitario numeric, p_valor_total numeric, p_id_documento numeric, p_codigo_empresa numeric,
    p_id_parametro_lote numeric, p_quantidade2 numeric, p_id_linha_producao numeric,
    p_codigo_almoxarifado numeric, p_id_endereco_almoxarifado numeric, p_id_tabela_pcp numeric,
    p_atualiza_saldo varchar, p_observacao varchar)
returns void language sql as $$
    insert into zorva_ven.conta_corrente_produto
        (sequencial_conta_corrente, data_movimento, especie_movimento, tipo_movimento, sequencial_produto,
         quantidade, quantidade2, id_lote_entrada, numero_caixa, historico, usuario, codigo_empresa,
         id_parametro_lote, id_linha_producao, codigo_almoxarifado, id_endereco_almoxarifado, valor_unitario,
         valor_total, id_documento, id_tabela_pcp, atualiza_saldo, observacao)
    values (nextval('zorva_ven.sq_conta_corrente_produto'), coalesce(p_data, localtimestamp(0)), p_especie_movimento,
            p_tipo_movimento, p_sequencial_produto, p_quantidade, p_quantidade2, p_id_lote_entrada, p_numero_caixa,
            p_numero_caixa, upper(session_user), p_codigo_empresa, p_id_parametro_lote, p_id_linha_producao,
            p_codigo_almoxarifado, nullif(p_id_endereco_almoxarifado, 0), p_valor_unitario, p_valor_total,
            nullif(p_id_documento, 0), nullif(p_id_tabela_pcp, 0), p_atualiza_saldo, p_observacao);
$$;

-- Box numbers: the next number of the plant's box sequence in the company's
-- format ('00000000' when none), followed by the line id ("000") when the
-- company prints its plant code in box numbers.
create function pkg_lote_entrada.formata_numero_caixa(p_numero bigint, p_codigo_empresa numeric,
                                                      p_id_linha_producao numeric)
returns varchar language sql stable as $$
    select to_char(p_numero, 'FM' || translate(coalesce(nullif(pne.formato_numero_caixa, ''), '00000000'), '#', '9'))
           || case when coalesce(pne.imprime_empresa, 0) = 1
                   then to_char(coalesce(p_id_linha_producao, 0), 'FM000') else '' end
      from (select 1) x
      left join zorva_pcp.parametro_numero_etiqueta pne on pne.codigo_empresa = p_codigo_empresa
$$;

create function pkg_lote_entrada.gera_numero_caixa(p_id_linha_producao numeric)
returns varchar language sql as $$
    select pkg_lote_entrada.formata_numero_caixa(nextval('zorva_pcp.sq_numero_caixa'), l.codigo_empresa,
                                                  l.id_linha_producao)
      from (select 1) x
      left join zorva_pcp.linha_producao l on l.id_linha_producao = p_id_linha_producao
$$;

-- Receptions, their items and order lots --------------------------------------

create table zorva_ven.recepcao_produto (
    id_recepcao_produto integer primary key,
    codigo_empresa      integer not null references zorva_fis.empresa,
    tipo_recepcao       varchar(1),        -- 'X' export reception, 'R', 'E', 'C' ...
    data_recepcao       timestamp(0),
    id_destino_abate    integer,
    numero_nota         varchar(30)
);

create table zorva_ven.item_recepcao_produto (
    id_item_recepcao_produto    integer primary key,
    id_recepcao_produto         integer not null references zorva_ven.recepcao_produto,
    sequencial_produto          integer not null references zorva_ven.produto,
    numero_caixa                varchar(30),
    codigo_almoxarifado         integer,
    quantidade                  numeric(12,3) not null default 1,
    peso                        numeric(12,3) not null,
    forma_entrada               varchar(1),
    usuario                     varchar(60),
    data_producao               timestamp(0),
    id_destino_recepcao_produto integer,
    tara_total                  numeric(10,3),
    tara_embalagem              numeric(10,3),
    tara_caixa                  numeric(10,3),
    id_idioma                   integer,
    sequencia_rastreabilidade   integer,
    banda                       integer,
    id_recepcao_item_rastreado  integer,
    sequencial_produto_origem   integer,     -- set for the boxes of a composite product
    data_abate                  timestamp(0),
    data_validade               timestamp(0),
    numero_lote                 varchar(30),
    id_gancheira                integer,
    sif                         integer,
    peso_bruto                  numeric(12,3),
    quantidade_gancheira        integer,
    etiqueta_fornecedor         varchar(60),
    id_ordem_transferencia_item integer,
    id_pallet                   integer,
    numero_nota_entrada         varchar(30),
    nome_terminal               varchar(60)
);
create index item_recepcao_produto_recepcao on zorva_ven.item_recepcao_produto (id_recepcao_produto);

-- Every reception item is a box in stock: the database creates it with the
-- item and removes it with the item.
create function zorva_ven.item_recepcao_produto_caixa() returns trigger
language plpgsql as $$
begin
    if tg_op = 'INSERT' then
        insert into zorva_pcp.lote_entrada
            (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
             data_etiqueta, tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_item_recepcao_produto,
             id_pallet, id_gancheira, id_idioma, origem, codigo_sif, nome_terminal, usuario_criacao, especie_movimento)
        values (nextval('zorva_pcp.sq_lote_entrada'), new.numero_caixa, new.sequencial_produto, new.peso,
                new.quantidade, new.data_producao, new.data_validade, localtimestamp(0), new.tara_total,
                new.tara_embalagem, new.tara_caixa, new.codigo_almoxarifado, new.id_item_recepcao_produto,
                new.id_pallet, new.id_gancheira, new.id_idioma, 'RP', new.sif, new.nome_terminal,
                coalesce(new.usuario, upper(session_user)), 'E');
        return new;
    end if;
    delete from zorva_pcp.lote_entrada where id_item_recepcao_produto = old.id_item_recepcao_produto;
    return old;
end
$$;

create trigger item_recepcao_produto_cria_caixa
    after insert on zorva_ven.item_recepcao_produto
    for each row execute function zorva_ven.item_recepcao_produto_caixa();
create trigger item_recepcao_produto_remove_caixa
    before delete on zorva_ven.item_recepcao_produto
    for each row execute function zorva_ven.item_recepcao_produto_caixa();

create function pkg_item_recepcao_produto.gera_numero_caixa(p_codigo_empresa numeric)
returns varchar language sql as $$
    select pkg_lote_entrada.formata_numero_caixa(nextval('zorva_pcp.sq_numero_caixa'), p_codigo_empresa, null);
$$;

create table zorva_ven.item_pedido (
    sequencial_item_pedido integer primary key,
    sequencial_produto     integer references zorva_ven.produto,
    quantidade             numeric(14,3) not null default 0,
    peso_atendido          numeric(14,3) not null default 0,
    quantidade_atendida    numeric(14,3) not null default 0
);

create table zorva_ven.item_pedido_lote (
    id_item_pedido_lote      integer primary key,
    sequencial_item_pedido   integer not null references zorva_ven.item_pedido,
    id_item_recepcao_produto integer,
    id_lote_entrada          integer,
    peso                     numeric(12,3) not null default 0,
    quantidade               numeric(12,3) not null default 0
);
create index item_pedido_lote_item_recepcao on zorva_ven.item_pedido_lote (id_item_recepcao_produto);

-- What an order item has received, from the lots still linked to it.
create function pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
returns void language sql as $$
    update zorva_ven.item_pedido i
       set peso_atendido = coalesce((select sum(l.peso) from zorva_ven.item_pedido_lote l
                                      where l.sequencial_item_pedido = i.sequencial_item_pedido), 0),
           quantidade_atendida = coalesce((select sum(l.quantidade) from zorva_ven.item_pedido_lote l
                                            where l.sequencial_item_pedido = i.sequencial_item_pedido), 0)
     where i.sequencial_item_pedido = p_sequencial_item_pedido;
$$;

-- Pallets ------------------------------------------------------------------------

create table zorva_pcp.pallet (
    id_pallet             integer primary key,
    numero_pallet         varchar(30),
    codigo_empresa        integer references zorva_fis.empresa,
    desmontar_automatico  integer not null default 0,
    desmontado            integer not null default 0,
    data_desmontagem      timestamp(0),
    usuario_desmontagem   varchar(60)
);

-- Takes the boxes off a pallet (p_origem: 1 = deboning entry).
create function pkg_pallet.desmontar_pallet(p_id_pallet numeric, p_origem numeric)
returns void language plpgsql as $$
begin
    update zorva_pcp.lote_entrada set id_pallet = null where id_pallet = p_id_pallet;
    update zorva_ven.item_recepcao_produto set id_pallet = null where id_pallet = p_id_pallet;
    update zorva_pcp.pallet
       set desmontado = 1, data_desmontagem = localtimestamp(0), usuario_desmontagem = upper(session_user)
     where id_pallet = p_id_pallet;
end
$$;

-- Automatic quartering --------------------------------------------------------

-- Products whose pieces are quartered automatically when they enter deboning.
create table zorva_pcp.regra_quarteio_automatico (
    sequencial_produto integer primary key references zorva_ven.produto,
    ativo              integer not null default 1
);

create function pkg_regra_quarteio_automatico.produto_quarteio_automatico(p_sequencial_produto numeric)
returns integer language sql stable as $$
    select case when exists (select from zorva_pcp.regra_quarteio_automatico r
                              where r.sequencial_produto = p_sequencial_produto and r.ativo = 1)
                then 1 else 0 end
$$;

-- The quartering box enters the slaughter stock.
create function pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric,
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
     where q.id_quarteio = p_id_quarteio;
    if not found then
        raise exception 'Quarteio % sem caixa gerada.', p_id_quarteio;
    end if;
    perform pkg_lote_entrada.incluir_conta_corrente(localtimestamp(0), 'E', v.id_lote_entrada, v.peso,
        p_sequencial_produto, v.tipo_movimento, v.numero_caixa, 0, 0, 0, v.codigo_empresa, null, 1,
        v.id_linha_producao, v.codigo_almoxarifado, v.id_endereco_almoxarifado, v.id_tabela_pcp, 'S',
        'QUARTEIO AUTOMÁTICO ' || coalesce(p_id_registro_abate::text, '') || '/' || coalesce(p_banda::text, ''));
end
$$;

-- Carcass trim ------------------------------------------------------------------

alter table zorva_ven.produto
    add column if not exists capote integer not null default 0;   -- 1 = carcass trim ("capote")

create table zorva_pec.pesagem_desossa_capote (
    id_pesagem_desossa integer primary key,
    peso               numeric(12,3) not null,
    data_movimento     timestamp(0) not null,
    usuario            varchar(60)
);

-- Trim weighed into deboning is also recorded on its own.
create function pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric)
returns void language sql as $$
    insert into zorva_pec.pesagem_desossa_capote (id_pesagem_desossa, peso, data_movimento, usuario)
    select pd.id_pesagem_desossa, pd.peso, pd.data_movimento, pd.usuario
      from zorva_pec.pesagem_desossa pd
      join zorva_ven.produto p on p.sequencial_produto = pd.sequencial_produto
     where pd.id_pesagem_desossa = p_id_pesagem_desossa
       and p.capote = 1
    on conflict (id_pesagem_desossa) do nothing;
$$;

-- Automatic exits ---------------------------------------------------------------

-- Weighings that consumed a box by themselves (without a label being read).
create table zorva_pec.pesagem_desossa_saida_auto (
    id_pesagem_desossa_saida_auto integer primary key default nextval('zorva_pec.sq_pesagem_desossa_saida_auto'),
    id_pesagem_desossa            integer not null,
    id_lote_entrada               integer not null
);
create index pesagem_desossa_saida_auto_lote on zorva_pec.pesagem_desossa_saida_auto (id_lote_entrada);

-- Consuming a box ----------------------------------------------------------------

-- The weighing's box leaves stock: it is cancelled with replication mode on
-- and the package variable set, so that replication and the box's own
-- triggers know the cancellation comes from a weighing; both are put back
-- whatever happens.  A box is consumed once: a box another weighing already
-- cancelled (also one a concurrent station cancelled a moment ago) is
-- refused instead of being consumed again.
create function pkg_lote_entrada.consumir_caixa(p_id_lote_entrada numeric)
returns void language plpgsql as $$
declare
    v_numero_caixa varchar;
begin
    if p_id_lote_entrada is null then
        return;
    end if;
    begin
        perform pkg_rpl.enable_replication_mode();
        perform set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', false);
        update zorva_pcp.lote_entrada
           set data_cancelamento = current_date,
               usuario_cancelamento = upper(session_user),
               cancelado = 1
         where id_lote_entrada = p_id_lote_entrada
           and cancelado = 0;
        if not found then
            select numero_caixa into v_numero_caixa
              from zorva_pcp.lote_entrada
             where id_lote_entrada = p_id_lote_entrada;
            if found then
                raise exception 'A caixa % já foi consumida por outra pesagem!',
                    coalesce(v_numero_caixa, p_id_lote_entrada::text);
            end if;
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
-- 1. a composite product's box is cancelled and its exit booked;
-- 2. a quartering with its box, or the hook-rack tare of a batch-read box;
-- 3. the weighing row (its number is made unique by the table's trigger);
-- 4. the weighing's box is consumed.
create function zorva_pec.grava_pesagem_desossa(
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
    v_numero integer;
begin
    if coalesce(p_produto_composto, 0) = 1 then
        update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = p_id_lote_entrada_composto;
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
            coalesce(p_data_movimento, localtimestamp(0)), p_id_local_producao, p_forma_entrada, p_id_lote_entrada,
            p_id_endereco_almoxarifado, p_id_registro_abate, p_etiqueta_rastreabilidade, p_banda,
            coalesce(p_tara_gancheira, 0), coalesce(p_tara_carretilha, 0), coalesce(p_tara_gancheira_produto, 0),
            coalesce(p_tara_carretilha_produto, 0), p_nome_terminal, p_id_recipiente_industrial,
            p_peso_recipiente, p_qtde_vara, p_tara_total_vara, p_tara_balancim)
    returning numero into v_numero;

    perform pkg_lote_entrada.consumir_caixa(p_id_lote_entrada);
    return v_numero;
end
$$;

-- Regrouping boxes for grouped-lot labels -------------------------------------------
-- A label that groups several boxes of a production table ("OP") or of a
-- reception ("RP") is weighed as one piece: the listed boxes are replaced by
-- one box of exactly the weighed weight (id p_id_novo, the one the weighing
-- consumes) and, when the weighed weight is less than their total, one box
-- with the rest.

create function zorva_pcp.reagrupa_lote_entrada(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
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
    -- The newest box is the model of the new ones; the boxes are locked so
    -- that two stations cannot regroup the same boxes at once.
    select le.* into v_primeira
      from zorva_pcp.lote_entrada le
     where le.id_lote_entrada = any (p_ids)
     order by le.id_lote_entrada desc
     limit 1
       for update;
    if not found then
        return;
    end if;
    perform 1 from zorva_pcp.lote_entrada where id_lote_entrada = any (p_ids) for update;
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

create function zorva_ven.reagrupa_item_recepcao(p_id_novo numeric, p_novo_peso numeric, p_ids integer[])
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
    perform 1 from zorva_pcp.lote_entrada where id_lote_entrada = any (p_ids) for update;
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
