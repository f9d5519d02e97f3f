-- ZPL labels and the label worker: the printer resolution of a terminal, the
-- count of labels printed with each layout, and the record of every second
-- copy of a box label.

-- '1' = 203 dpi, '2' = 300 dpi, '3' = 600 dpi; empty counts as 203 dpi.
alter table zorva_pcp.parametro_balanca
    add column if not exists resolucao_impressora_zebra varchar(1);

-- Every label printed with a layout counts once.
alter table zorva_ven.layout_exp
    add column if not exists quantidade_utilizacao bigint not null default 0;

create or replace function pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric)
returns void language sql security definer set search_path = pg_catalog, pg_temp as $$
    update zorva_ven.layout_exp
       set data_utilizacao = localtimestamp(0),
           quantidade_utilizacao = quantidade_utilizacao + 1
     where id_layout_exp = p_id_layout_exp::bigint;
$$;

-- One row per second copy printed by the label worker.  No foreign keys: the
-- record outlives boxes and reasons.
create sequence zorva_pcp.sq_segunda_via;

create table zorva_pcp.segunda_via (
    id_segunda_via        bigint primary key default nextval('zorva_pcp.sq_segunda_via'),
    id_lote_entrada       bigint,
    id_motivo_segunda_via integer,
    estacao               varchar(60),
    data_segunda_via      timestamp(0) not null default localtimestamp(0),
    usuario               varchar(60) not null default upper(session_user)
);
alter sequence zorva_pcp.sq_segunda_via owned by zorva_pcp.segunda_via.id_segunda_via;
create index segunda_via_lote_entrada on zorva_pcp.segunda_via (id_lote_entrada);
