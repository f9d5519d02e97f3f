-- What the deboning station records: production boxes, quartering, the
-- weighings of raw material entering deboning and their log.

create sequence zorva_pcp.sq_lote_entrada;
create sequence zorva_pcp.sq_numero_caixa;
create sequence zorva_pcp.sq_quarteio;
create sequence zorva_pec.sq_pesagem_desossa;
create sequence zorva_pec.sq_pesagem_desossa_log;

-- Production boxes (a box, a quarter with its label, a reception item ...).
create table zorva_pcp.lote_entrada (
    id_lote_entrada          integer primary key,
    numero_caixa             varchar(30),
    sequencial_produto       integer not null references zorva_ven.produto,
    peso                     numeric(12,3) not null,
    quantidade               numeric(12,3) not null default 1,
    data_producao            timestamp(0),
    data_validade            timestamp(0),
    data_impressa            timestamp(0),
    data_etiqueta            timestamp(0),
    tipo_movimento           integer references zorva_mat.tipo_movimentacao,
    especie_movimento        varchar(3),
    tipo_embalagem           integer,
    tara_total               numeric(10,3),
    tara_embalagem           numeric(10,3),
    tara_caixa               numeric(10,3),
    reimpressao              integer not null default 0,
    producao                 integer not null default 0,
    reprocessamento          integer not null default 0,
    quarteio                 integer not null default 0,
    desossa                  integer not null default 0,
    origem                   varchar(3),       -- 'QA' box of an automatic quartering ...
    codigo_sif               integer,
    codigo_almoxarifado      integer references zorva_mat.almoxarifado,
    id_endereco_almoxarifado integer references zorva_mat.endereco_almoxarifado,
    id_linha_producao        integer,
    id_tabela_pcp            integer,
    id_item_tabela_pcp       integer,
    id_item_recepcao_produto integer,
    id_item_pedido_lote      integer,
    id_parametro_lote        integer,
    id_pallet                integer,
    id_gancheira             integer,
    id_idioma                integer,
    procedencia              integer,
    nome_terminal            varchar(60),
    usuario_criacao          varchar(60) default upper(session_user),
    liberado                 integer not null default 0,
    bloqueado                integer not null default 0,
    segunda_via              integer not null default 0,
    expedido                 integer not null default 0,
    cancelado                integer not null default 0,
    data_cancelamento        timestamp(0),
    usuario_cancelamento     varchar(60)
);
create index lote_entrada_numero_caixa on zorva_pcp.lote_entrada (numero_caixa);
create index lote_entrada_pallet on zorva_pcp.lote_entrada (id_pallet) where id_pallet is not null;
create index lote_entrada_gancheira on zorva_pcp.lote_entrada (id_gancheira) where id_gancheira is not null;
create index lote_entrada_tabela_pcp on zorva_pcp.lote_entrada (id_tabela_pcp) where id_tabela_pcp is not null;
create index lote_entrada_item_recepcao on zorva_pcp.lote_entrada (id_item_recepcao_produto)
    where id_item_recepcao_produto is not null;

create table zorva_pcp.quarteio (
    id_quarteio              integer primary key,
    codigo_almoxarifado      integer references zorva_mat.almoxarifado,
    id_endereco_almoxarifado integer references zorva_mat.endereco_almoxarifado,
    sequencial_produto       integer not null references zorva_ven.produto,
    id_carcaca_pesagem       integer,
    data_movimentacao        timestamp(0) not null default localtimestamp(0),
    peso                     numeric(12,3) not null,
    tara                     numeric(10,3),      -- as shown on the tare display: negative
    usuario_criacao          varchar(60),
    id_linha_producao        integer references zorva_pcp.linha_producao,
    forma_pesagem            varchar(1),         -- 'Q' quartering at deboning entry
    tipo_peca                integer,
    id_registro_abate        integer,
    banda                    integer,
    origem                   varchar(1),         -- 'D' deboning
    nome_terminal            varchar(60),
    id_tabela_pcp            integer,
    id_lote_entrada          integer
);
create index quarteio_lote_entrada on zorva_pcp.quarteio (id_lote_entrada);
create index quarteio_registro_abate on zorva_pcp.quarteio (id_registro_abate, banda);

-- One row per piece weighed into deboning.  numero counts the weighings of
-- the order (1, 2, ...).
create table zorva_pec.pesagem_desossa (
    id_pesagem_desossa       integer primary key,
    numero                   integer not null,
    peso                     numeric(12,3) not null,
    id_ordem_producao        integer not null references zorva_pcp.ordem_producao,
    sequencial_produto       integer not null references zorva_ven.produto,
    id_qualidade_carcaca     integer references zorva_pec.qualidade_carcaca,
    id_tipificacao_gado      integer references zorva_pec.tipificacao_gado,
    id_especie_gado          integer references zorva_pec.especie_gado,
    id_parametro_lote        integer references zorva_pcp.parametro_lote,
    usuario                  varchar(60),
    data_movimento           timestamp(0) not null,
    id_local_producao        integer,
    forma_entrada            varchar(1),        -- 'B' scale, 'M' manual, 'L' reader, 'A' reader and scale; null = 'B'
    id_lote_entrada          integer,           -- box consumed by the weighing
    id_endereco_almoxarifado integer,
    id_registro_abate        integer,
    etiqueta_rastreabilidade varchar(60),
    banda                    integer,
    tara_gancheira           numeric(10,3) not null default 0,
    tara_carretilha          numeric(10,3) not null default 0,
    tara_gancheira_produto   numeric(10,3) not null default 0,
    tara_carretilha_produto  numeric(10,3) not null default 0,
    nome_terminal            varchar(60),
    id_recipiente_industrial integer,
    peso_recipiente          numeric(10,3),
    qtde_vara                integer,
    tara_total_vara          numeric(10,3),
    tara_balancim            numeric(10,3)
);
create unique index pesagem_desossa_ordem_numero on zorva_pec.pesagem_desossa (id_ordem_producao, numero);
create index pesagem_desossa_lote_entrada on zorva_pec.pesagem_desossa (id_lote_entrada)
    where id_lote_entrada is not null;
create index pesagem_desossa_etiqueta on zorva_pec.pesagem_desossa (etiqueta_rastreabilidade)
    where etiqueta_rastreabilidade is not null;
create index pesagem_desossa_registro_abate on zorva_pec.pesagem_desossa (id_registro_abate, banda)
    where id_registro_abate is not null;
create index pesagem_desossa_terminal on zorva_pec.pesagem_desossa (nome_terminal, data_movimento);

-- Several stations may weigh pieces of the same order at the same moment,
-- each having computed the next number from what it saw.  Inserts of one
-- order take turns here, and a number already taken becomes the next free
-- one, so numbers stay unique and consecutive instead of failing the second
-- station's confirmation.
create function zorva_pec.pesagem_desossa_numera() returns trigger
language plpgsql as $$
begin
    perform pg_advisory_xact_lock(tg_relid::integer, new.id_ordem_producao);
    if new.numero is null
       or exists (select
                    from zorva_pec.pesagem_desossa p
                   where p.id_ordem_producao = new.id_ordem_producao
                     and p.numero = new.numero) then
        select coalesce(max(p.numero), 0) + 1
          into new.numero
          from zorva_pec.pesagem_desossa p
         where p.id_ordem_producao = new.id_ordem_producao;
    end if;
    return new;
end
$$;

create trigger pesagem_desossa_numera
    before insert on zorva_pec.pesagem_desossa
    for each row execute function zorva_pec.pesagem_desossa_numera();

-- Releases and refusals written at the station (id_pesagem_desossa 0 when
-- the entry is about the order, e.g. a manual close).
create table zorva_pec.pesagem_desossa_log (
    id_pesagem_desossa_log integer primary key default nextval('zorva_pec.sq_pesagem_desossa_log'),
    id_pesagem_desossa     integer not null default 0,
    id_ordem_producao      integer,
    data                   timestamp(0) not null,
    username               varchar(60),
    descricao              varchar(500),
    liberacao              integer not null default 0
);
create index pesagem_desossa_log_ordem on zorva_pec.pesagem_desossa_log (id_ordem_producao);
