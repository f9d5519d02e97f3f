-- Stock catalogue (movement types, storehouses and their addresses,
-- materials) and the sellable products built on them.

create table zorva_mat.tipo_movimentacao (
    codigo_tipo_movimentacao integer primary key,
    descricao                varchar(120) not null,
    especie_relacionada      varchar(3)   -- kind of movement: 'E' entry, 'S' exit ...
);

create table zorva_mat.almoxarifado (
    codigo_almoxarifado integer primary key,
    codigo_empresa      integer not null references zorva_fis.empresa,
    descricao           varchar(120) not null
);

create table zorva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado integer primary key,
    codigo_almoxarifado      integer not null references zorva_mat.almoxarifado,
    descricao                varchar(120) not null,
    busca                    varchar(60)   -- sort key of the address lists
);
create index endereco_almoxarifado_almox on zorva_mat.endereco_almoxarifado (codigo_almoxarifado);

create table zorva_mat.material (
    codigo_material integer primary key,
    descricao       varchar(120) not null,
    id_layout_exp   integer        -- label layout of the material's boxes
);

create table zorva_ven.produto (
    sequencial_produto            integer primary key,
    codigo_produto                integer not null unique,   -- code the operator types
    descricao                     varchar(120) not null,
    codigo_material               integer references zorva_mat.material,
    codigo_unidade_medida         varchar(6) not null default 'KG',
    peso_bruto                    numeric(12,3),             -- average gross weight of a piece, kg
    dias_validade                 integer,
    tara_carretilha               numeric(10,3),
    tara_gancheira                numeric(10,3),
    tara_balancim                 numeric(10,3),
    tara_vara                     numeric(10,3),
    utiliza_recipiente_industrial integer not null default 0,
    forma_movimentacao            varchar(1),                -- 'L' moved by lot, 'S' ...
    movimentacao_producao         integer not null default 0,
    apuracao_quantidade_expedida  integer not null default 0,
    romaneio_composicao           integer not null default 0,
    tipo_classificacao            varchar(3),
    imprimir_etiqueta_producao    integer not null default 0,
    id_embalagem                  integer,
    quantidade_embalagem          numeric(12,3),
    registro_rotulo               varchar(60),
    descricao_ministerio          varchar(200),
    ativo                         varchar(1) not null default 'S'
);
create index produto_material on zorva_ven.produto (codigo_material);

create table zorva_ven.parametros (
    codigo_empresa         integer primary key references zorva_fis.empresa,
    almoxarifado_devolucao integer references zorva_mat.almoxarifado,
    devolucao              integer not null default 0
);
