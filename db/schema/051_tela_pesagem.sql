-- What the weighing screen reads besides orders and products: industrial
-- containers, product compositions (reclassification), technical sheets with
-- their substitute materials, bar-code layouts, slaughter destinations of
-- the sales orders, the provenances an order accepts.

create table zorva_pcp.recipiente_industrial (
    id_recipiente_industrial integer primary key,
    codigo                   integer not null unique,
    descricao                varchar(120) not null,
    peso                     numeric(10,3) not null default 0   -- empty container, kg
);

-- A product made of another one (reclassification at the deboning entry).
create table zorva_ven.composicao (
    id_composicao                integer primary key,
    sequencial_produto           integer not null references zorva_ven.produto,
    sequencial_produto_composicao integer not null references zorva_ven.produto,
    quantidade                   numeric(12,3) not null default 1
);
create index composicao_produto on zorva_ven.composicao (sequencial_produto);

-- Technical sheets: the materials a product is made of, and the materials
-- that may replace one of them.
create table zorva_pcp.ficha_tecnica (
    id_ficha_tecnica   integer primary key,
    sequencial_produto integer not null references zorva_ven.produto,
    descricao          varchar(120)
);
create index ficha_tecnica_produto on zorva_pcp.ficha_tecnica (sequencial_produto);

create table zorva_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item integer primary key,
    id_ficha_tecnica      integer not null references zorva_pcp.ficha_tecnica on delete cascade,
    codigo_material       integer not null references zorva_mat.material,
    quantidade            numeric(12,3),
    alteracao_producao    integer not null default 0   -- 1 = production may use a substitute
);
create index ficha_tecnica_item_ficha on zorva_pcp.ficha_tecnica_item (id_ficha_tecnica);

create table zorva_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub integer primary key,
    id_ficha_tecnica_item     integer not null references zorva_pcp.ficha_tecnica_item on delete cascade,
    codigo_material           integer not null references zorva_mat.material
);
create index ficha_tecnica_item_sub_item on zorva_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);

-- Bar-code layouts: one per code length (campo_chave), with the position and
-- length of each field.
create table zorva_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras integer primary key,
    campo_chave                integer not null unique,
    descricao                  varchar(120)
);

create table zorva_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras integer primary key,
    id_parametro_codigo_barras      integer not null references zorva_pcp.parametro_codigo_barras on delete cascade,
    coluna_relacionada              varchar(60) not null,   -- 'NUMERO_CAIXA', 'CODIGO_FABRICA' ...
    posicao                         integer not null,       -- first character, from 1
    qtd_digitos                     integer not null
);
create index item_parametro_codigo_barras_pai on zorva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);

-- Slaughter destinations (markets) and what each demands of a carcass.
create table zorva_pec.destino_abate (
    id_destino_abate        integer primary key,
    descricao               varchar(120) not null,
    sigla                   varchar(10),
    mercado_interno         integer not null default 0,
    tipo_destino            varchar(1),          -- 'D' domestic ...
    layout_etiqueta         integer,             -- zorva_ven.layout_exp of the market's label
    imprime_etiqueta        integer not null default 0,
    data_abate              integer not null default 0,
    ph                      integer not null default 0,
    tempo_maturacao         integer not null default 0,
    quantidade_tempo        integer,
    classificado_abate      integer not null default 0,
    modelo_rastreabilidade  varchar(1),          -- 'S', 'B', 'N'
    exigencia_cronologia    integer not null default 0,
    mes_minino_cronologia   integer,
    mes_maximo_cronologia   integer,
    minimo_ph_maturado      numeric(5,2),
    maximo_ph_maturado      numeric(5,2),
    minimo_ph               numeric(5,2),
    maximo_ph               numeric(5,2)
);

create table zorva_ven.ordem_venda (
    id_ordem_venda   integer primary key,
    codigo_empresa   integer references zorva_fis.empresa,
    id_destino_abate integer references zorva_pec.destino_abate,
    descricao        varchar(120)
);

-- Provenances (slaughter destinations of origin) an order accepts.
create table zorva_pcp.ordem_producao_procedencia (
    id_ordem_producao integer not null references zorva_pcp.ordem_producao on delete cascade,
    id_destino_abate  integer not null references zorva_pec.destino_abate,
    primary key (id_ordem_producao, id_destino_abate)
);

-- The weighing screen's lookups.
create index if not exists historico_horas_tabela_pcp_situacao on zorva_pcp.historico_horas_tabela_pcp (situacao)
    where data_fim is null;
