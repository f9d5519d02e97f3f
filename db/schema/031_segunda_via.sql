-- Second copies of production labels: the reasons an operator may give, and
-- the columns of a box that the second-copy dialog shows.

create table zorva_pcp.motivo_segunda_via (
    id_motivo_segunda_via integer primary key,
    descricao             varchar(120) not null
);

alter table zorva_pcp.lote_entrada
    add column if not exists exclui_estoque   integer not null default 0,
    add column if not exists id_lote_anterior integer;   -- box this one was reprocessed from

alter table zorva_mat.material
    add column if not exists codigo_almoxarifado integer references zorva_mat.almoxarifado;

alter table zorva_pec.pesagem_desossa
    add column if not exists pesagem_gerada_processo_autom integer;
