-- The station list and its side screens: the situation of a production table
-- as production control sees it, the shift rule, production stops, and the
-- database users a release login is checked against.

create schema if not exists pkg_historico_horas_tabela_pcp;
create schema if not exists pkg_linha_producao;
grant usage on schema pkg_historico_horas_tabela_pcp, pkg_linha_producao to zorva_user;

-- Situation of a table for production control: 'Programada', 'Iniciada' or
-- 'Encerrada' (null for an unknown table).
create function pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
returns varchar language sql stable as $$
    select case t.situacao
               when 'P' then 'Programada'
               when 'A' then 'Iniciada'
               when 'C' then 'Encerrada'
           end
      from zorva_pcp.tabela_pcp t
     where t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Situation of the table's current production period: 'A' active, 'E' entry
-- only, 'S' stopped; the last period's when none is open; null when the table
-- never ran.
create function pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric)
returns varchar language sql stable as $$
    select h.situacao
      from zorva_pcp.historico_horas_tabela_pcp h
     where h.id_tabela_pcp = p_id_tabela_pcp
     order by (h.data_fim is null) desc, h.data_inicio desc, h.id_historico_horas_tabela_pcp desc
     limit 1
$$;

-- Switches a started table's production entry: an active period ('A' or
-- 'E') is closed with the reason and a stopped one ('S') opened; otherwise
-- the stopped period is closed and an active one opened. p_origem says which
-- program asked ('E' production entry, 'S' production exit).
create function pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp numeric, p_motivo_parada varchar,
                                                              p_origem varchar)
returns void language plpgsql as $$
declare
    v_atual varchar;
    v_agora timestamp(0) := localtimestamp(0);
begin
    perform 1 from zorva_pcp.tabela_pcp where id_tabela_pcp = p_id_tabela_pcp for update;
    if not found then
        raise exception 'A O.P. % não existe.', p_id_tabela_pcp;
    end if;
    select situacao into v_atual
      from zorva_pcp.historico_horas_tabela_pcp
     where id_tabela_pcp = p_id_tabela_pcp and data_fim is null
     order by data_inicio desc
     limit 1;
    update zorva_pcp.historico_horas_tabela_pcp
       set data_fim = v_agora,
           motivo_parada = case when v_atual in ('A', 'E') then p_motivo_parada else motivo_parada end
     where id_tabela_pcp = p_id_tabela_pcp and data_fim is null;
    insert into zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario)
    values (p_id_tabela_pcp, case when v_atual in ('A', 'E') then 'S' else 'A' end, v_agora, upper(session_user));
end
$$;

-- Whether a table is shown to the station in the current shift (1) or not
-- (0). Tables of the production day are shown all day; the plant has no
-- shift split of the entry station.
create function pkg_linha_producao.visualizaopturno(p_id_tabela_pcp numeric, p_id_linha_producao numeric,
                                                    p_tipo varchar)
returns integer language sql stable as $$
    select 1
$$;

-- Database users, by the names the plant's tables keep (upper case).
create view zorva.all_users as
select upper(r.rolname)::varchar(128) as username, r.oid::integer as user_id
  from pg_roles r
 where r.rolcanlogin;
grant select on zorva.all_users to zorva_user;

-- Production stops ----------------------------------------------------------

create table zorva_pcp.categoria_parada (
    id_categoria_parada integer primary key,
    descricao           varchar(120) not null
);

create table zorva_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo integer primary key,
    id_categoria_parada        integer not null references zorva_pcp.categoria_parada,
    descricao                  varchar(120) not null
);
create index categoria_parada_motivo_categoria on zorva_pcp.categoria_parada_motivo (id_categoria_parada);

create sequence zorva_pcp.sq_controle_parada_producao;
create table zorva_pcp.controle_parada_producao (
    id_controle_parada_producao integer primary key,
    id_linha_producao           integer references zorva_pcp.linha_producao,
    id_tabela_pcp               integer references zorva_pcp.tabela_pcp,
    estacao_trabalho            varchar(60) not null,
    data_hora_inicio            timestamp(0) not null,
    operador                    varchar(60),
    origem_parada               integer not null default 0,   -- 0 production entry, 1 production exit
    data_hora_final             timestamp(0),
    id_categoria_parada_motivo  integer references zorva_pcp.categoria_parada_motivo,
    check (data_hora_final is null or id_categoria_parada_motivo is not null)
);
create index controle_parada_producao_aberta on zorva_pcp.controle_parada_producao (estacao_trabalho)
    where data_hora_final is null;

-- The order list reads the weighings of each listed order.
create index if not exists ordem_producao_tabela_processo on zorva_pcp.ordem_producao (id_tabela_pcp, id_processo);

grant select, insert, update, delete on all tables in schema zorva_pcp to zorva_user;
grant usage, select on all sequences in schema zorva_pcp to zorva_user;
