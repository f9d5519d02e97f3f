-- Operator texts for database failures, and the accounting inconsistencies
-- that an online accounting failure leaves for the operator to see.

-- ---------------------------------------------------------------------------
-- Operator texts.  A failure is matched by its SQLSTATE (when the caller
-- knows it) and/or by a pattern over its text, in the server's English or
-- Portuguese wording; the first rule by ordem wins.  A rule with both a state
-- and a pattern needs both when the state is known.  The plant may add its
-- own rules (for example for a constraint name) with a lower ordem.

create table zorva.mensagem_erro_operador (
    id         integer generated always as identity primary key,
    ordem      integer not null default 100,
    sqlstate   varchar(5),
    padrao     text,          -- case-insensitive regular expression
    texto_pt   text not null,
    texto_es   text,
    texto_en   text,
    check (sqlstate is not null or padrao is not null)
);

comment on table zorva.mensagem_erro_operador is
    'Operator texts for technical database failures (pkg_erro.mensagem_erro), in Portuguese, Spanish and English.';

insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en) values
    (10, '23505', '(duplicate key value violates unique constraint|duplicar valor da chave viola a restri)',
     'Registro duplicado: já existe um registro com estes dados.',
     'Registro duplicado: ya existe un registro con estos datos.',
     'Duplicate record: a record with this data already exists.'),
    (20, '23503', '^(update or delete on table|atualiza[cç][aã]o ou exclus[aã]o em tabela)',
     'O registro não pode ser excluído ou alterado porque outros registros dependem dele.',
     'El registro no se puede eliminar ni modificar porque otros registros dependen de él.',
     'The record cannot be deleted or changed because other records depend on it.'),
    (21, '23503', '^(insert or update on table|inser[cç][aã]o ou atualiza[cç][aã]o em tabela)',
     'O registro faz referência a um cadastro que não existe.',
     'El registro hace referencia a un dato de registro que no existe.',
     'The record refers to an entry that does not exist.'),
    (22, '23503', null,
     'O registro está ligado a outros registros e não pode ser gravado assim.',
     'El registro está vinculado a otros registros y no se puede grabar así.',
     'The record is linked to other records and cannot be saved this way.'),
    (30, '23514', '(violates check constraint|viola restri[cç][aã]o de verifica[cç][aã]o)',
     'Um valor informado está fora dos limites permitidos.',
     'Un valor informado está fuera de los límites permitidos.',
     'A value entered is outside the allowed limits.'),
    (31, '23502', '(violates not-null constraint|viola a restri[cç][aã]o de n[aã]o-nulo)',
     'Uma informação obrigatória não foi preenchida.',
     'No se completó un dato obligatorio.',
     'A required value was not filled in.'),
    (32, '22001', '(value too long for type|valor [eé] muito longo para tipo)',
     'Um texto informado é maior do que o permitido.',
     'Un texto informado es más largo de lo permitido.',
     'A text entered is longer than allowed.'),
    (33, '22003', '(numeric field overflow|estouro de campo num[eé]rico|out of range for type|est[aá] fora do intervalo do tipo)',
     'Um número informado é maior do que o permitido.',
     'Un número informado es mayor de lo permitido.',
     'A number entered is larger than allowed.'),
    (40, '40P01', '(deadlock detected|impasse detectado)',
     'O registro está sendo alterado em outra estação. Tente novamente.',
     'El registro está siendo modificado en otra estación. Inténtelo de nuevo.',
     'The record is being changed at another station. Please try again.'),
    (41, '55P03', '(could not obtain lock|n[aã]o p[oô]de obter bloqueio)',
     'O registro está sendo alterado em outra estação. Tente novamente.',
     'El registro está siendo modificado en otra estación. Inténtelo de nuevo.',
     'The record is being changed at another station. Please try again.'),
    (42, '40001', null,
     'O registro está sendo alterado em outra estação. Tente novamente.',
     'El registro está siendo modificado en otra estación. Inténtelo de nuevo.',
     'The record is being changed at another station. Please try again.'),
    (43, '57014', '(canceling statement due to|cancelando comando devido)',
     'A operação demorou demais e foi cancelada. Tente novamente.',
     'La operación tardó demasiado y fue cancelada. Inténtelo de nuevo.',
     'The operation took too long and was cancelled. Please try again.'),
    (44, '25P02', '(current transaction is aborted|transa[cç][aã]o atual foi interrompida)',
     'Uma operação anterior falhou e a transação foi cancelada. Repita a operação.',
     'Una operación anterior falló y la transacción fue cancelada. Repita la operación.',
     'An earlier step failed and the transaction was cancelled. Please repeat the operation.'),
    (50, '42501', '(permission denied|permiss[aã]o negada)',
     'Usuário sem permissão para esta operação.',
     'Usuario sin permiso para esta operación.',
     'You are not allowed to perform this operation.');

-- Lost connections: any state of class 08, the server shutting the session
-- down, and the client library's own wording.
insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en)
select 60, s, null,
       'A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema.',
       'Se perdió la conexión con la base de datos. Verifique la red y vuelva a entrar en el sistema.',
       'The connection to the database was lost. Check the network and log in to the system again.'
  from unnest(array['08000', '08001', '08003', '08004', '08006', '08007', '08P01', '57P01', '57P02', '57P03']) s;
insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en) values
    (61, null,
     '(server closed the connection unexpectedly|no connection to the server|terminating connection due to|could not connect to server|connection to server .* failed|servidor fechou a conex[aã]o inesperadamente|nenhuma conex[aã]o com o servidor|terminando conex[aã]o|n[aã]o p[oô]de conectar ao servidor)',
     'A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema.',
     'Se perdió la conexión con la base de datos. Verifique la red y vuelva a entrar en el sistema.',
     'The connection to the database was lost. Check the network and log in to the system again.');

-- The message itself, without the severity prefix the client library puts in
-- front ("ERROR:  ", "ERRO:  "), a SQLSTATE of verbose messages, and what the
-- server or the driver appends (context, statement, position, detail, the
-- driver's own text).
create function pkg_erro.texto_mensagem(p_mensagem text) returns text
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
    v_texto := regexp_replace(v_texto, '^[0-9A-Z]{5}:\s+', '');
    return btrim(v_texto, E' \t\r\n');
end
$$;

-- The operator's text for a failure in a language (1 Portuguese, 2 Spanish,
-- 3 English).  A business refusal (RAISE EXCEPTION of a package, state P0001)
-- already is the operator's text; so is any failure no rule knows.
create function pkg_erro.mensagem_erro(p_mensagem text, p_sqlstate text, p_idioma integer) returns text
language plpgsql stable as $$
declare
    v_texto  text;
    v_estado text := upper(nullif(btrim(p_sqlstate), ''));
    v_regra  zorva.mensagem_erro_operador;
begin
    if p_mensagem is null then
        return null;
    end if;
    v_texto := pkg_erro.texto_mensagem(p_mensagem);
    if v_estado is null then
        v_estado := substring(p_mensagem from '^\s*(?:ERROR|ERRO|FATAL)\s*:\s*([0-9A-Z]{5}):\s');
    end if;
    if v_estado = 'P0001' then
        return v_texto;
    end if;
    select r.* into v_regra
      from zorva.mensagem_erro_operador r
     where (r.sqlstate = v_estado and (r.padrao is null or v_texto ~* r.padrao))
        or (r.padrao is not null and v_texto ~* r.padrao
            and (v_estado is null or r.sqlstate is null or r.sqlstate = v_estado))
     order by r.ordem, r.id
     limit 1;
    if not found then
        return v_texto;
    end if;
    return case p_idioma
               when 2 then coalesce(v_regra.texto_es, v_regra.texto_pt)
               when 3 then coalesce(v_regra.texto_en, v_regra.texto_pt)
               else v_regra.texto_pt
           end;
end
$$;

create or replace function pkg_erro.mensagem_erro(p_mensagem text) returns text
language sql stable as $$
    select pkg_erro.mensagem_erro(p_mensagem, null, 1);
$$;

-- ---------------------------------------------------------------------------
-- Accounting inconsistencies.  Online accounting runs inside the operation
-- that posts it; when it finds inconsistencies it notes them with
-- registra_inconsistencia and fails with gera_erro, whose message holds
-- CTB_ONLINE.  The operation is rolled back, and with it everything the
-- session noted, so the failure carries the notes in its DETAIL (a JSON
-- array); the station hands that back to grava_inconsistencia, shows the
-- session's rows of inconsistencia_contabilizacao and clears them with
-- zera_inconsistencia.  Rows are private to the session that recorded them,
-- like the other session tables: many stations share one server.

create schema pkg_inconsistencia_contabil;

create table zorva_fis.inconsistencia_contabilizacao_dados (
    sessao         integer not null default pg_backend_pid(),
    codigo_empresa integer,
    data           timestamp(0),
    chave          varchar(200),
    especie        varchar(60),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
create index inconsistencia_contabilizacao_dados_sessao on zorva_fis.inconsistencia_contabilizacao_dados (sessao);

comment on table zorva_fis.inconsistencia_contabilizacao_dados is
    'Rows of zorva_fis.inconsistencia_contabilizacao of every backend; use the view, not this table.';

create view zorva_fis.inconsistencia_contabilizacao as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from zorva_fis.inconsistencia_contabilizacao_dados
     where sessao = pg_backend_pid();

comment on view zorva_fis.inconsistencia_contabilizacao is
    'Accounting inconsistencies recorded by the current session for the operator to see.';

-- The notes of the current transaction, as a JSON array.
create function pkg_inconsistencia_contabil.pendentes() returns jsonb
language sql stable as $$
    select coalesce(nullif(current_setting('pkg_inconsistencia_contabil.pendentes', true), ''), '[]')::jsonb;
$$;

create function pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text) returns void
language sql as $$
    select set_config('pkg_inconsistencia_contabil.pendentes',
                      (pkg_inconsistencia_contabil.pendentes()
                       || jsonb_build_array(jsonb_build_object(
                              'codigo_empresa', p_codigo_empresa,
                              'data', p_data,
                              'chave', p_chave,
                              'especie', p_especie,
                              'documento', p_documento,
                              'descricao_erro', p_descricao_erro)))::text,
                      false);
$$;

-- Fails the current operation as an accounting inconsistency, carrying the notes.
create function pkg_inconsistencia_contabil.gera_erro(p_mensagem text default null) returns void
language plpgsql as $$
begin
    raise exception 'CTB_ONLINE: %', coalesce(p_mensagem, 'Inconsistências na contabilização online.')
        using detail = pkg_inconsistencia_contabil.pendentes()::text;
end
$$;

-- Records the notes a failure carried (or, without them, those still noted in
-- this transaction) as the session's rows.  A detail that is not JSON counts
-- as none; one that is not an array records nothing.
create function pkg_inconsistencia_contabil.grava_inconsistencia(p_inconsistencias text default null)
returns integer
language plpgsql as $$
declare
    v_notas jsonb;
    v_linhas integer;
begin
    begin
        v_notas := nullif(btrim(p_inconsistencias), '')::jsonb;
    exception
        when invalid_text_representation then
            v_notas := null;
    end;
    if v_notas is null then
        v_notas := pkg_inconsistencia_contabil.pendentes();
    end if;
    if jsonb_typeof(v_notas) <> 'array' then
        return 0;
    end if;
    insert into zorva_fis.inconsistencia_contabilizacao
        (codigo_empresa, data, chave, especie, documento, descricao_erro)
    select (n ->> 'codigo_empresa')::numeric, (n ->> 'data')::timestamp, n ->> 'chave', n ->> 'especie',
           n ->> 'documento', n ->> 'descricao_erro'
      from jsonb_array_elements(v_notas) n
     where jsonb_typeof(n) = 'object';
    get diagnostics v_linhas = row_count;
    return v_linhas;
end
$$;

create function pkg_inconsistencia_contabil.zera_inconsistencia() returns void
language sql as $$
    select set_config('pkg_inconsistencia_contabil.pendentes', '', false);
$$;

-- Rows left by backends that no longer exist would show up again in a later
-- session that happens to get the same process id.
create or replace function zorva.limpa_sessoes_encerradas() returns void
language sql as $$
    delete from zorva.zorva_session_dados d
     where not exists (select from pg_stat_activity a where a.pid = d.sessao);
    delete from zorva.clausula_in_dados d
     where not exists (select from pg_stat_activity a where a.pid = d.sessao);
    delete from zorva_fis.inconsistencia_contabilizacao_dados d
     where not exists (select from pg_stat_activity a where a.pid = d.sessao);
$$;
