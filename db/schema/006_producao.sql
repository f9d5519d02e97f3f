-- Production planning: lines, their users and processes, company production
-- parameters, lots, families, production tables (the "O.P." the operator
-- sees) and their production orders, one per raw material.  Also the
-- slaughter catalogues the deboning weighings refer to.

-- Slaughter catalogues -------------------------------------------------------

create table zorva_pec.especie_gado (
    id_especie_gado integer primary key,
    descricao       varchar(60) not null
);

create table zorva_pec.tipificacao_gado (
    id_tipificacao_gado integer primary key,
    descricao           varchar(60) not null,
    sigla               varchar(5),
    desconto            numeric(10,3)
);

create table zorva_pec.qualidade_carcaca (
    id_qualidade_carcaca integer primary key,
    descricao            varchar(60) not null
);

create table zorva_pec.lote_abate (
    id_lote_abate    integer primary key,
    codigo_empresa   integer not null references zorva_fis.empresa,
    numero_lote      integer not null,
    sequencia_abate  integer,
    data_abate       timestamp(0) not null,
    id_destino_abate integer
);

create table zorva_pec.parametros (
    codigo_empresa integer primary key references zorva_fis.empresa,
    habilitado_ue  integer not null default 0   -- 1 = plant qualified for the European market
);

-- Families and lots ----------------------------------------------------------

create table zorva_pcp.familia (
    id_familia                 integer primary key,
    descricao                  varchar(120) not null,
    referencia_rastreabilidade integer   -- carcass piece of the family: 1 hindquarter, 2 flank, 3 forequarter
);

create table zorva_pcp.familia_materia_prima (
    id_familia      integer not null references zorva_pcp.familia,
    codigo_material integer not null references zorva_mat.material,
    primary key (id_familia, codigo_material)
);

create table zorva_pcp.parametro_lote (
    id_parametro_lote integer primary key,
    codigo_empresa    integer not null references zorva_fis.empresa,
    numero_lote       integer not null,
    descricao         varchar(120),
    origem            varchar(1),
    operacao          varchar(1),
    unique (codigo_empresa, numero_lote)
);

create table zorva_pcp.parametro_lote_especie (
    id_parametro_lote integer not null references zorva_pcp.parametro_lote on delete cascade,
    id_especie_gado   integer not null references zorva_pec.especie_gado,
    primary key (id_parametro_lote, id_especie_gado)
);

create table zorva_pcp.parametro_lote_usuario (
    id_parametro_lote integer not null references zorva_pcp.parametro_lote on delete cascade,
    usuario           varchar(60) not null,
    primary key (id_parametro_lote, usuario)
);

create table zorva_pcp.familia_lote (
    id_parametro_lote integer not null references zorva_pcp.parametro_lote on delete cascade,
    id_familia        integer not null references zorva_pcp.familia,
    primary key (id_parametro_lote, id_familia)
);

create table zorva_pcp.procedencia (
    id_procedencia integer primary key,
    descricao      varchar(120) not null
);

-- Lines --------------------------------------------------------------------

create table zorva_pcp.processo (
    id_processo integer primary key,
    descricao   varchar(120) not null
);

create table zorva_pcp.linha_producao (
    id_linha_producao              integer primary key,
    codigo_empresa                 integer not null references zorva_fis.empresa,
    descricao                      varchar(120) not null,
    tipo_processo                  varchar(1) not null,  -- 'D' deboning, 'I' industrial, 'T' hanging line, 'M' ...
    ativa                          integer not null default 1,
    codigo_fabrica                 integer,
    codigo_almoxarifado_producao   integer references zorva_mat.almoxarifado,
    id_endereco_almoxarifado       integer references zorva_mat.endereco_almoxarifado,
    forma_entrada_padrao           varchar(1),           -- 'B' scale, 'M' manual, 'L' reader, 'A' reader and scale
    utiliza_retorno_materia_prima  integer not null default 0,
    tp_mov_entrada_retorno_des     integer references zorva_mat.tipo_movimentacao,
    possui_etapas_producao         integer not null default 0,
    localiza_op_said_prod_codbarra integer not null default 0,
    id_layout_etq_entrada_desossa  integer,              -- zorva_ven.layout_exp
    gera_materia_prima_produto     integer not null default 0,
    exibir_qntd_prog_ent_prod      integer not null default 1,
    permitir_subst_mp_ent_prod     integer not null default 0,
    bloqueia_materia_prima_vencida integer not null default 0,
    ativar_validacao_procedencia   integer not null default 0
);
create index linha_producao_empresa on zorva_pcp.linha_producao (codigo_empresa, tipo_processo);

create table zorva_pcp.linha_producao_processo (
    id_linha_producao_processo integer primary key,
    id_linha_producao          integer not null references zorva_pcp.linha_producao,
    id_processo                integer not null references zorva_pcp.processo,
    sequencia                  integer not null,
    pesagem_entrada            varchar(1),   -- 'A' automatic, else manual
    pesagem_saida              varchar(1),
    agrupar                    integer not null default 0,
    imprimir_etiqueta          integer not null default 0
);
create index linha_producao_processo_linha on zorva_pcp.linha_producao_processo (id_linha_producao);

create table zorva_pcp.usuario_linha_producao (
    id_linha_producao integer not null references zorva_pcp.linha_producao on delete cascade,
    usuario           varchar(60) not null,   -- database user, upper case
    primary key (id_linha_producao, usuario)
);
create index usuario_linha_producao_usuario on zorva_pcp.usuario_linha_producao (usuario);

-- Company production parameters --------------------------------------------

create table zorva_pcp.parametros (
    id_parametros                  integer primary key,
    codigo_empresa                 integer not null unique references zorva_fis.empresa,
    controla_producao_terminal     integer not null default 0,  -- orders are assigned to terminals
    reclas_produtos_entr_desossa   integer not null default 0,
    localiza_materia_prima_desossa integer not null default 0,
    utiliza_controle_paradas       integer not null default 0,
    tempo_ocioso_ctrl_paradas      integer,                     -- minutes
    producao_por_local             integer not null default 0,
    utiliza_controle_producao      integer,
    exige_produto_materia_prima_op integer not null default 0,
    hora_inicio_dia                time(0),                     -- production day starts at
    limite_peso_minimo             numeric(7,2),                -- % of the product's average weight
    limite_peso_maximo             numeric(7,2),
    pecas_maxima_gancheira         integer not null default 1,
    tipo_mov_quarteio_entrada      integer references zorva_mat.tipo_movimentacao,
    utiliza_quebra_frio_desossa    integer not null default 0,
    data_abate_mercado_destino     integer not null default 0,
    tara_fixa_desossa              integer not null default 0,
    tara_carretilha                numeric(10,3),
    tara_gancheira                 numeric(10,3),
    quebra                         integer not null default 0
);

create table zorva_pcp.local_producao (
    id_local_producao integer primary key,
    codigo_empresa    integer not null references zorva_fis.empresa,
    descricao         varchar(120) not null
);

create table zorva_pcp.local_producao_usuario (
    id_local_producao_usuario integer primary key,
    id_parametros             integer not null references zorva_pcp.parametros,
    id_local_producao         integer not null references zorva_pcp.local_producao,
    usuario                   varchar(60) not null
);

create table zorva_pcp.parametro_numero_etiqueta (
    codigo_empresa       integer primary key references zorva_fis.empresa,
    formato_numero_caixa varchar(20),   -- format of box numbers, '00000000' when empty
    imprime_empresa      integer not null default 0
);

-- Production tables and orders -----------------------------------------------

create table zorva_pcp.tabela_pcp (
    id_tabela_pcp       integer primary key,
    id_linha_producao   integer not null references zorva_pcp.linha_producao,
    id_familia          integer references zorva_pcp.familia,
    descricao           varchar(200),
    data_programacao    timestamp(0) not null,   -- production day (midnight)
    situacao            varchar(1) not null default 'P',  -- 'P' planned, 'A' active, 'C' concluded
    operacao            varchar(1),              -- 'R' reprocessing, 'C' ...
    origem              varchar(1),              -- 'P' planning, 'I' industrial, 'T' hanging line
    prioridade          integer,
    lote_abate_etiqueta integer not null default 0,
    data_encerramento   timestamp(0)
);
create index tabela_pcp_linha_data on zorva_pcp.tabela_pcp (id_linha_producao, data_programacao);
create index tabela_pcp_data on zorva_pcp.tabela_pcp (data_programacao);

create table zorva_pcp.item_tabela_pcp (
    id_item_tabela_pcp integer primary key,
    id_tabela_pcp      integer not null references zorva_pcp.tabela_pcp on delete cascade,
    sequencial_produto integer references zorva_ven.produto,
    quantidade         numeric(14,3),
    id_ordem_venda     integer,
    id_idioma          integer
);
create index item_tabela_pcp_tabela on zorva_pcp.item_tabela_pcp (id_tabela_pcp);

-- Periods in which production control ran a table.  The open period has no
-- data_fim; situacao 'A' active, 'E' entry only, 'S' stopped.
create sequence zorva_pcp.sq_historico_horas_tabela_pcp;
create table zorva_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp integer primary key
                                  default nextval('zorva_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp                 integer not null references zorva_pcp.tabela_pcp,
    situacao                      varchar(1) not null,
    data_inicio                   timestamp(0) not null,
    data_fim                      timestamp(0),
    motivo_parada                 varchar(200),
    usuario                       varchar(60)
);
alter sequence zorva_pcp.sq_historico_horas_tabela_pcp
    owned by zorva_pcp.historico_horas_tabela_pcp.id_historico_horas_tabela_pcp;
create index historico_horas_tabela_pcp_tabela on zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio);
create index historico_horas_tabela_pcp_aberto on zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp)
    where data_fim is null;

-- situacao of an order: 'N' not started, 'P' being weighed, 'A' closed.
create table zorva_pcp.ordem_producao (
    id_ordem_producao          integer primary key,
    id_tabela_pcp              integer not null references zorva_pcp.tabela_pcp,
    codigo_empresa             integer not null references zorva_fis.empresa,
    id_procedencia             integer not null references zorva_pcp.procedencia,
    sequencial_produto         integer references zorva_ven.produto,
    id_lote_abate              integer references zorva_pec.lote_abate,
    id_parametro_lote          integer references zorva_pcp.parametro_lote,
    id_processo                integer references zorva_pcp.processo,
    data                       timestamp(0) not null,   -- deboning day (midnight)
    data_abate                 timestamp(0),
    quantidade                 numeric(14,3) not null default 0,
    codigo_unidade_medida      varchar(6),              -- null counts as 'UN'
    situacao                   varchar(1) not null default 'N',
    placa                      varchar(10),
    observacao                 varchar(2000),
    numero_certificado         varchar(30),
    sif                        integer,
    id_recepcao_produto        integer,
    id_recepcao_item_rastreado integer,
    ignora_leitura_etiqueta    integer not null default 0,
    ignora_pesagem_conferencia integer not null default 0,
    sobra                      integer not null default 0
);
create index ordem_producao_tabela on zorva_pcp.ordem_producao (id_tabela_pcp);
create index ordem_producao_data on zorva_pcp.ordem_producao (data, sequencial_produto);

create table zorva_pcp.ordem_producao_terminal (
    id_ordem_producao    integer not null references zorva_pcp.ordem_producao on delete cascade,
    id_parametro_balanca integer not null references zorva_pcp.parametro_balanca on delete cascade,
    primary key (id_ordem_producao, id_parametro_balanca)
);
