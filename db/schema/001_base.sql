-- Schemas, the application role, session-private work tables, system
-- configuration and the small session packages every screen relies on.

create schema if not exists zorva;   -- setup.sh creates it first for its bookkeeping
create schema zorva_pcp;
create schema zorva_pec;
create schema zorva_ven;
create schema zorva_fis;
create schema zorva_mat;
create schema zorva_rh;

-- One schema per package: ZORVA.PKG_ZORVA.GET_EMPRESA is pkg_zorva.get_empresa().
create schema pkg_zorva;
create schema pkg_erro;
create schema pkg_rpl;
create schema pkg_layout_exp;

-- Roles are cluster-wide and several plant databases may share a cluster
-- (and be set up at the same moment), so create it only when absent.
do $$
begin
    if not exists (select from pg_roles where rolname = 'zorva_user') then
        create role zorva_user nologin;
    end if;
exception
    when duplicate_object or unique_violation then
        null;  -- another setup created it between the check and the create
end
$$;

grant usage on schema zorva, zorva_pcp, zorva_pec, zorva_ven, zorva_fis, zorva_mat, zorva_rh,
                      pkg_zorva, pkg_erro, pkg_rpl, pkg_layout_exp
    to zorva_user;

alter default privileges in schema zorva, zorva_pcp, zorva_pec, zorva_ven, zorva_fis, zorva_mat, zorva_rh
    grant select, insert, update, delete on tables to zorva_user;
alter default privileges in schema zorva, zorva_pcp, zorva_pec, zorva_ven, zorva_fis, zorva_mat, zorva_rh
    grant usage, select, update on sequences to zorva_user;
alter default privileges in schema zorva, zorva_pcp, zorva_pec, zorva_ven, zorva_fis, zorva_mat, zorva_rh,
                                   pkg_zorva, pkg_erro, pkg_rpl, pkg_layout_exp
    grant execute on functions to zorva_user;

-- ---------------------------------------------------------------------------
-- Session-private tables.  Many workstations share one server, so each of
-- these is a shared base table keyed by the backend that wrote the row and a
-- view that shows (and lets insert, update and delete) only the current
-- backend's rows.  Inserting through the view fills sessao from the base
-- table's default.

create table zorva.zorva_session_dados (
    sessao  integer not null default pg_backend_pid(),
    name    varchar(200),
    c_value varchar(2000),
    n_value numeric
);
create index zorva_session_dados_sessao on zorva.zorva_session_dados (sessao);

comment on table zorva.zorva_session_dados is
    'Rows of zorva.zorva_session of every backend; use the view, not this table.';

create view zorva.zorva_session as
    select name, c_value, n_value
      from zorva.zorva_session_dados
     where sessao = pg_backend_pid();

comment on view zorva.zorva_session is
    'Session table: the host leaves its connection parameters here as rows named *BDE*<parameter>.';

-- IN lists built row by row by the screens; nobody needs them after a crash.
create unlogged table zorva.clausula_in_dados (
    sessao   integer not null default pg_backend_pid(),
    chave    integer,
    numero   numeric,
    data     timestamp(0),
    caracter varchar(4000)
);
create index clausula_in_dados_sessao_chave on zorva.clausula_in_dados (sessao, chave);

create view zorva.clausula_in as
    select chave, numero, data, caracter
      from zorva.clausula_in_dados
     where sessao = pg_backend_pid();

comment on view zorva.clausula_in is
    'IN lists of the current session: chave names the list, one of numero, data or caracter holds the value.';

-- Rows left by backends that no longer exist would show up again in a later
-- session that happens to get the same process id.
create function zorva.limpa_sessoes_encerradas() returns void
language sql as $$
    delete from zorva.zorva_session_dados d
     where not exists (select from pg_stat_activity a where a.pid = d.sessao);
    delete from zorva.clausula_in_dados d
     where not exists (select from pg_stat_activity a where a.pid = d.sessao);
$$;

-- ---------------------------------------------------------------------------
-- System-wide configuration: one row, one column per setting.

create table zorva.config_zorva (
    utiliza_rendimento      integer,      -- 1 = yield control on
    versao_controle_estoque integer,      -- 1 or 2
    imprimir_etq_quarteio   integer,      -- 0 = quartering labels are not printed
    arquivo_balanca_desossa varchar(255), -- file a scale driver writes readings to, when set
    ctb_online              integer,      -- 1 = accounting is posted online
    gerar_estoque_abate     varchar(1)    -- 'X' = slaughter stock by automatic quartering
);
create unique index config_zorva_uma_linha on zorva.config_zorva ((true));

-- ---------------------------------------------------------------------------
-- Session company.  Package state lives in custom settings; note that a
-- setting changed inside a transaction that is rolled back is restored.

create function pkg_zorva.set_empresa(p_empresa numeric) returns void
language sql as $$
    select set_config('pkg_zorva.empresa', coalesce(round(p_empresa)::text, ''), false);
$$;

create function pkg_zorva.get_empresa() returns integer
language sql stable as $$
    select nullif(current_setting('pkg_zorva.empresa', true), '')::integer;
$$;

-- National-language settings of a session: dates typed as text travel as
-- dd/mm/yyyy.
create function zorva.set_nls_parameters() returns void
language sql as $$
    select set_config('datestyle', 'ISO, DMY', false);
$$;

-- ---------------------------------------------------------------------------
-- Operator text for a database message.  For now it only strips the
-- severity prefix the client library puts in front ("ERROR:  ", "ERRO:  ")
-- and everything the server or the driver appends after the message itself
-- (context, statement, position, detail, the driver's own text).

create function pkg_erro.mensagem_erro(p_mensagem text) returns text
language plpgsql immutable as $$
declare
    v_texto text := p_mensagem;
begin
    if v_texto is null then
        return null;
    end if;
    v_texto := regexp_replace(v_texto, '\s*QPSQL:.*$', '');
    v_texto := regexp_replace(v_texto,
        '\n\s*(CONTEXT|CONTEXTO|QUERY|CONSULTA|STATEMENT|COMANDO|DETAIL|DETALHE|HINT|DICA|WHERE|ONDE|LINE [0-9]+|LINHA [0-9]+|LOCATION|LOCAL)\s*:.*$',
        '');
    v_texto := regexp_replace(v_texto, '^\s*(ERROR|ERRO|FATAL|PANIC|PÂNICO)\s*:\s*', '');
    v_texto := regexp_replace(v_texto, '^[0-9A-Z]{5}:\s+', '');  -- SQLSTATE in verbose messages
    return btrim(v_texto, E' \t\r\n');
end
$$;

-- ---------------------------------------------------------------------------
-- Replication switch: while it is on, replication triggers leave the rows
-- written by this session alone.

create function pkg_rpl.enable_replication_mode() returns void
language sql as $$
    select set_config('pkg_rpl.replication_mode', '1', false);
$$;

create function pkg_rpl.disable_replication_mode() returns void
language sql as $$
    select set_config('pkg_rpl.replication_mode', '0', false);
$$;

create function pkg_rpl.replication_mode_enabled() returns boolean
language sql stable as $$
    select coalesce(current_setting('pkg_rpl.replication_mode', true), '') = '1';
$$;

-- ---------------------------------------------------------------------------
-- Date and number helpers.

-- Days (with fraction) from p_inicio to p_fim, as Oracle date subtraction
-- p_fim - p_inicio gives them.
create function zorva.diferenca_data_hora(p_inicio timestamp, p_fim timestamp) returns numeric
language sql immutable parallel safe as $$
    select extract(epoch from (p_fim - p_inicio)) / 86400;
$$;

-- Whole hours in a number of days (truncated towards zero).
create function zorva.horas(p_dias numeric) returns integer
language sql immutable parallel safe as $$
    select trunc(p_dias * 24)::integer;
$$;

-- TO_CHAR(value, fmt, 'NLS_NUMERIC_CHARACTERS='',.''') of the labels: D is a
-- decimal comma and G a dot, whatever the server's locale.  A format without
-- D or G keeps its fixed '.' and ','.
create function zorva.to_char_nls(p_valor numeric, p_formato text) returns text
language sql stable parallel safe as $$
    select case
               when p_formato ~ '[DdGg]'
                   then translate(to_char(p_valor, translate(p_formato, 'DdGg', '..,,')), '.,', ',.')
               else to_char(p_valor, p_formato)
           end;
$$;

create function zorva.to_char_nls(p_valor double precision, p_formato text) returns text
language sql stable parallel safe as $$
    select zorva.to_char_nls(p_valor::numeric, p_formato);
$$;
