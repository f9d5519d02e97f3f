-- What label reading at the weighing screen reads: slaughter records and their
-- carcasses, hook racks, PH and maturation of the chambers, the requirements of
-- the destination markets (provenances, disqualification reasons), the
-- traceability of received carcasses, box blocks and the slaughter lots of an
-- order. The station only reads these (the slaughter floor, the chambers and
-- quality control write them), except the piece flags of a slaughter record.

-- Age bands of the animals (chronology), in months.
create table zorva_pec.idade (
    id_idade     integer primary key,
    descricao    varchar(60) not null,
    meses_inicio integer not null,
    meses_fim    integer not null
);

-- Slaughter days: the number printed on a carcass label.
create table zorva_pec.dia (
    id_dia integer primary key,
    dia    integer not null
);

-- One carcass of the slaughter floor. Its flags a1..b3 mark the pieces
-- (band A or B, piece 1 hindquarter, 2 flank, 3 forequarter) whose
-- traceability label was already read at deboning.
create table zorva_pec.registro_abate (
    id_registro_abate        integer primary key,
    id_lote_abate            integer references zorva_pec.lote_abate,
    id_carcaca_pesagem       integer not null default 0,
    id_endereco_almoxarifado integer references zorva_mat.endereco_almoxarifado,
    data_abate               timestamp(0),
    sequencia_abate          integer,
    numero_brinco            varchar(30),
    id_dia                   integer references zorva_pec.dia,
    id_especie               integer references zorva_pec.especie_gado,
    id_tipificacao           integer references zorva_pec.tipificacao_gado,
    id_qualidade             integer references zorva_pec.qualidade_carcaca,
    id_idade                 integer references zorva_pec.idade,
    resultado_classificacao  varchar(2),          -- PH result: 'EX' exportable, 'NR', 'NE' ...
    procedencia_final        integer references zorva_pec.destino_abate,  -- provenance of band A
    procedencia_final_b      integer references zorva_pec.destino_abate,  -- provenance of band B
    classificacao_chile_a    varchar(10),
    classificacao_chile_b    varchar(10),
    a1 integer not null default 0, a2 integer not null default 0, a3 integer not null default 0,
    b1 integer not null default 0, b2 integer not null default 0, b3 integer not null default 0
);
create index registro_abate_lote on zorva_pec.registro_abate (id_lote_abate);
create index registro_abate_carcaca on zorva_pec.registro_abate (id_carcaca_pesagem) where id_carcaca_pesagem <> 0;

-- Slaughter lots an order takes its raw material from.
create table zorva_pcp.ordem_producao_lote (
    id_ordem_producao integer not null references zorva_pcp.ordem_producao on delete cascade,
    id_lote_abate     integer not null references zorva_pec.lote_abate,
    primary key (id_ordem_producao, id_lote_abate)
);
create index ordem_producao_lote_lote on zorva_pcp.ordem_producao_lote (id_lote_abate);

-- Hook racks: boxes hung together (lote_entrada.id_gancheira), weighed in one go.
create table zorva_pcp.gancheira (
    id_gancheira        integer primary key,
    data_montagem       timestamp(0) not null default localtimestamp(0),
    usuario_montagem    varchar(60),
    data_desmontagem    timestamp(0),
    usuario_desmontagem varchar(60)
);

-- Chambers and their openings: PH measured per carcass when a chamber opens.
create table zorva_mat.camara (
    id_camara      integer primary key,
    codigo_empresa integer references zorva_fis.empresa,
    numero_camara  integer not null,
    descricao      varchar(120) not null
);

create table zorva_pec.historico_abertura_camara (
    id_historico_abertura_camara integer primary key,
    id_camara                    integer not null references zorva_mat.camara,
    data_fechamento_camara       timestamp(0) not null,
    data_abertura_camara         timestamp(0),
    maturacao                    integer not null default 0   -- 1 = a maturation chamber
);

create table zorva_pec.item_historico_abertura_camara (
    id_item_historico_abertura_camara integer primary key,
    id_historico_abertura_camara      integer not null references zorva_pec.historico_abertura_camara on delete cascade,
    id_registro_abate                 integer not null references zorva_pec.registro_abate,
    resultado_classificacao           varchar(2),
    valor_ph                          numeric(5,2)
);
create index item_historico_abertura_camara_registro on zorva_pec.item_historico_abertura_camara (id_registro_abate);

-- Carcasses received already traced (from another plant): slaughter date,
-- sanitary maturation in hours and PH come with the reception.
create table zorva_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado integer primary key,
    id_recepcao_produto        integer references zorva_ven.recepcao_produto,
    descricao                  varchar(120),
    data_abate                 timestamp(0),
    maturacao_sanitaria        integer,
    valor_ph                   numeric(5,2)
);

-- The slaughter date a box carries (boxes from quartering or reception).
alter table zorva_pcp.lote_entrada add column if not exists data_abate timestamp(0);
create index if not exists item_recepcao_produto_rastreado on zorva_ven.item_recepcao_produto (id_recepcao_item_rastreado)
    where id_recepcao_item_rastreado is not null;
create index if not exists lote_entrada_item_recepcao on zorva_pcp.lote_entrada (id_item_recepcao_produto)
    where id_item_recepcao_produto is not null;
create index if not exists pesagem_desossa_lote_entrada_leitura on zorva_pec.pesagem_desossa (id_lote_entrada)
    where id_lote_entrada is not null;
create index if not exists pesagem_desossa_etiqueta_rastreabilidade
    on zorva_pec.pesagem_desossa (etiqueta_rastreabilidade, id_ordem_producao)
    where etiqueta_rastreabilidade is not null;

-- A quartering undone by a reversal no longer stands for its carcass piece.
alter table zorva_pcp.quarteio add column if not exists estornado integer not null default 0;

-- Storehouses that hold returned goods until quality control releases them.
alter table zorva_mat.almoxarifado add column if not exists devolucao integer not null default 0;

-- Which provenances (the market a carcass was qualified for) a destination
-- accepts, and the Chile classifications it takes (a ';'-separated list).
create table zorva_pec.destino_abate_procedencia (
    id_destino_abate          integer not null references zorva_pec.destino_abate,
    id_destino_procedencia    integer not null references zorva_pec.destino_abate,
    permitir                  integer not null default 1,
    exige_classificacao_chile integer not null default 0,
    classificacoes_permitidas varchar(200),
    primary key (id_destino_abate, id_destino_procedencia)
);
create index destino_abate_procedencia_procedencia on zorva_pec.destino_abate_procedencia (id_destino_procedencia);

-- Anomalies found on a carcass, and which of them disqualify it for a market.
create table zorva_pec.motivo_anomalia (
    id_motivo_anomalia integer primary key,
    descricao          varchar(120) not null
);

create table zorva_pec.destino_abate_motivo (
    id_destino_abate   integer not null references zorva_pec.destino_abate,
    id_motivo_anomalia integer not null references zorva_pec.motivo_anomalia,
    desclassifica      integer not null default 1,
    primary key (id_destino_abate, id_motivo_anomalia)
);

create table zorva_pec.historico_anomalia (
    id_historico_anomalia integer primary key,
    id_registro_abate     integer not null references zorva_pec.registro_abate,
    banda                 varchar(2) not null,   -- 'A', 'B' or 'AB' (both sides)
    id_motivo_anomalia    integer not null references zorva_pec.motivo_anomalia,
    data_registro         timestamp(0) not null default localtimestamp(0)
);
create index historico_anomalia_registro on zorva_pec.historico_anomalia (id_registro_abate);

-- Whole slaughter lots disqualified for a market.
create table zorva_pec.lote_abate_desclassificado (
    id_lote_abate    integer not null references zorva_pec.lote_abate,
    id_destino_abate integer not null references zorva_pec.destino_abate,
    primary key (id_lote_abate, id_destino_abate)
);

-- The markets (their acronyms, ', '-separated) among the order's sales-order
-- destinations for which the slaughter lot is disqualified; empty when none.
create function zorva_pec.desclassifica_destino_abate(p_id_lote_abate integer, p_id_ordem_producao integer)
returns varchar language sql stable as $$
    select coalesce(string_agg(distinct trim(d.sigla), ', '), '')
      from zorva_pec.lote_abate_desclassificado x
      join zorva_pec.destino_abate d on d.id_destino_abate = x.id_destino_abate
     where x.id_lote_abate = p_id_lote_abate
       and x.id_destino_abate in (select ov.id_destino_abate
                                    from zorva_pcp.ordem_producao o
                                    join zorva_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp
                                    join zorva_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
                                   where o.id_ordem_producao = p_id_ordem_producao)
$$;

-- The products a composed product is traced from (one per carcass piece).
create table zorva_ven.composicao_rastreabilidade (
    sequencial_produto            integer not null references zorva_ven.produto,
    sequencial_produto_composicao integer not null references zorva_ven.produto,
    primary key (sequencial_produto, sequencial_produto_composicao)
);

-- Blocks put on boxes by production control, newest first in the view.
create table zorva_pcp.historico_bloqueio_lote_entrada (
    id_historico_bloqueio integer primary key,
    id_lote_entrada       integer not null references zorva_pcp.lote_entrada,
    data_bloqueio         timestamp(0) not null default localtimestamp(0),
    usuario               varchar(60),
    motivo                varchar(200) not null,
    data_desbloqueio      timestamp(0)
);
create index historico_bloqueio_lote_entrada_caixa on zorva_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);

create view zorva_pcp.v_hist_bloqueio_lote_entrada as
select h.id_historico_bloqueio, h.id_lote_entrada, h.data_bloqueio, h.usuario, h.motivo,
       'Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção! Motivo: '
           || h.motivo || '. Verifique!' as mensagem_erro,
       'Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Motivo: '
           || h.motivo || '. Verifique!' as mensagem_erro_pallet
  from zorva_pcp.historico_bloqueio_lote_entrada h
 where h.data_desbloqueio is null;

insert into zorva.tabela_configuracao (esquema, tabela) values
    ('zorva_pec', 'idade'), ('zorva_pec', 'dia'), ('zorva_mat', 'camara'),
    ('zorva_pec', 'destino_abate_procedencia'), ('zorva_pec', 'motivo_anomalia'),
    ('zorva_pec', 'destino_abate_motivo'), ('zorva_ven', 'composicao_rastreabilidade')
on conflict do nothing;
select zorva.aplica_privilegios();
