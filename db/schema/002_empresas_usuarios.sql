-- Companies, which database users may see them, and the plant's employees.
--
-- Database user names are kept in upper case, as the plant has always
-- written them; compare with upper(session_user).

create table zorva_fis.empresa (
    codigo_empresa integer primary key,
    razao_social   varchar(120) not null,
    nome_fantasia  varchar(120),
    cnpj           varchar(18),
    sif            integer,       -- federal inspection number printed on labels
    cidade         varchar(60),
    uf             varchar(2),
    logotipo       bytea          -- bitmap shown on reports
);

create table zorva.usuario_empresa (
    usuario        varchar(60) not null,  -- upper case; '*' = every user
    codigo_empresa integer not null references zorva_fis.empresa,
    primary key (usuario, codigo_empresa)
);

comment on table zorva.usuario_empresa is
    'Companies each database user may see; the user ''*'' stands for every user.';

-- 1 when the database user of this session may see the company, else 0.
-- The login user counts (Oracle's USER), not a role taken with SET ROLE.
create function zorva.permissao_empresa(p_codigo_empresa numeric) returns integer
language sql stable as $$
    select case
               when exists (select
                              from zorva.usuario_empresa ue
                             where ue.codigo_empresa = p_codigo_empresa
                               and ue.usuario in (upper(session_user), '*'))
                   then 1
               else 0
           end;
$$;

create table zorva_rh.funcionario (
    id_funcionario                 integer primary key,
    nome                           varchar(120) not null,
    username                       varchar(60),   -- database user, upper case
    codigo_empresa                 integer references zorva_fis.empresa,
    permite_pesagem_desossa_manual integer not null default 0,  -- may type weights
    permitir_pesagem_desossa_aut   integer not null default 0,  -- may use automatic weighing
    pesagem_desossa_manual         integer not null default 0,  -- "Manual" entry form offered
    pesagem_desossa_leitor         integer not null default 0   -- manual weight with "Leitor e Balança"
);
create index funcionario_username on zorva_rh.funcionario (username);
