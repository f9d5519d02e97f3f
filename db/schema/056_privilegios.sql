-- Least privilege.  A station login (a member of zorva_user) reads the
-- plant's configuration but cannot change it: label layouts (whose stored
-- statements every station runs as they are), label graphics, device and
-- production parameters, products, families, lots, destinations, users ...
-- Editing them belongs to the administration role zorva_admin.  What the
-- station writes while it works (weighings, boxes, quarterings, logs, stock
-- account, stops, the orders' situation, its session rows and IN lists) stays
-- writable, and the two configuration columns a station keeps up to date
-- (a layout's last use, the serial port its scale was found on) are written
-- through functions that touch only them.

do $$
begin
    if not exists (select from pg_roles where rolname = 'zorva_admin') then
        create role zorva_admin nologin;
    end if;
exception
    when duplicate_object or unique_violation then
        null;  -- another setup created it between the check and the create
end
$$;

-- An administrator works the station's way too.
do $$
begin
    if not pg_has_role('zorva_admin', 'zorva_user', 'member') then
        grant zorva_user to zorva_admin;
    end if;
end
$$;

-- The configuration tables: read by zorva_user, written by zorva_admin.  A
-- later migration that adds a configuration table lists it here as well.
create table zorva.tabela_configuracao (
    esquema name not null,
    tabela  name not null,
    primary key (esquema, tabela)
);

comment on table zorva.tabela_configuracao is
    'Configuration tables: zorva_user may read them, only zorva_admin may change them (zorva.aplica_privilegios).';

insert into zorva.tabela_configuracao (esquema, tabela) values
    -- system configuration, operator messages, users and their companies, the set-up's records
    ('zorva', 'config_zorva'), ('zorva', 'mensagem_erro_operador'), ('zorva', 'usuario_empresa'),
    ('zorva', 'versao_esquema'), ('zorva', 'versao_demo'), ('zorva', 'tabela_configuracao'),
    ('zorva_fis', 'empresa'),
    ('zorva_rh', 'funcionario'),
    -- materials, storehouses, products and their packaging and composition
    ('zorva_mat', 'tipo_movimentacao'), ('zorva_mat', 'almoxarifado'), ('zorva_mat', 'endereco_almoxarifado'),
    ('zorva_mat', 'material'),
    ('zorva_ven', 'produto'), ('zorva_ven', 'parametros'), ('zorva_ven', 'embalagem'), ('zorva_ven', 'composicao'),
    -- label layouts, their records and fields, label graphics
    ('zorva_ven', 'layout_exp'), ('zorva_ven', 'layout_exp_registro'), ('zorva_ven', 'layout_exp_campo'),
    ('zorva_ven', 'layout_exp_grf'), ('zorva_pcp', 'pacote_grf'), ('zorva_pcp', 'arquivos_grf'),
    -- devices of each workstation
    ('zorva_pcp', 'balanca'), ('zorva_pcp', 'parametro_balanca'), ('zorva_pcp', 'parametro_balanca_item'),
    -- production parameters, lines, processes, families, lots, origins, bar codes, technical sheets
    ('zorva_pcp', 'parametros'), ('zorva_pcp', 'parametro_numero_etiqueta'), ('zorva_pcp', 'parametro_codigo_barras'),
    ('zorva_pcp', 'item_parametro_codigo_barras'), ('zorva_pcp', 'linha_producao'),
    ('zorva_pcp', 'linha_producao_processo'), ('zorva_pcp', 'processo'), ('zorva_pcp', 'usuario_linha_producao'),
    ('zorva_pcp', 'local_producao'), ('zorva_pcp', 'local_producao_usuario'), ('zorva_pcp', 'familia'),
    ('zorva_pcp', 'familia_materia_prima'), ('zorva_pcp', 'familia_lote'), ('zorva_pcp', 'parametro_lote'),
    ('zorva_pcp', 'parametro_lote_especie'), ('zorva_pcp', 'parametro_lote_usuario'), ('zorva_pcp', 'procedencia'),
    ('zorva_pcp', 'recipiente_industrial'), ('zorva_pcp', 'regra_quarteio_automatico'),
    ('zorva_pcp', 'ficha_tecnica'), ('zorva_pcp', 'ficha_tecnica_item'), ('zorva_pcp', 'ficha_tecnica_item_sub'),
    ('zorva_pcp', 'motivo_segunda_via'), ('zorva_pcp', 'categoria_parada'), ('zorva_pcp', 'categoria_parada_motivo'),
    -- cattle, slaughter lots and destinations
    ('zorva_pec', 'parametros'), ('zorva_pec', 'especie_gado'), ('zorva_pec', 'tipificacao_gado'),
    ('zorva_pec', 'qualidade_carcaca'), ('zorva_pec', 'lote_abate'), ('zorva_pec', 'destino_abate');

do $$
declare
    v_faltando text;
begin
    select string_agg(format('%I.%I', esquema, tabela), ', ') into v_faltando
      from zorva.tabela_configuracao
     where to_regclass(format('%I.%I', esquema, tabela)) is null;
    if v_faltando is not null then
        raise exception 'configuration tables that do not exist: %', v_faltando;
    end if;
end
$$;

-- Applies the rule to every listed table; the set-up runs it after its
-- grants of every run, which give zorva_user the use of all tables.
create function zorva.aplica_privilegios() returns void
language plpgsql
set search_path = pg_catalog, pg_temp
as $$
declare
    v_tabela regclass;
begin
    for v_tabela in
        select to_regclass(format('%I.%I', esquema, tabela))
          from zorva.tabela_configuracao
         where to_regclass(format('%I.%I', esquema, tabela)) is not null
         order by esquema, tabela
    loop
        execute format('revoke insert, update, delete, truncate on %s from zorva_user', v_tabela);
        execute format('grant select on %s to zorva_user', v_tabela);
        execute format('grant select, insert, update, delete on %s to zorva_admin', v_tabela);
    end loop;
end
$$;

revoke execute on function zorva.aplica_privilegios() from public;

select zorva.aplica_privilegios();

-- The configuration a station keeps up to date as part of its work: only
-- those columns, through the functions, with the rights of their owner.
alter function pkg_layout_exp.setar_data_utilizacao(numeric)
    security definer set search_path = pg_catalog, pg_temp;
alter function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text)
    security definer set search_path = pg_catalog, pg_temp;
revoke execute on function pkg_layout_exp.setar_data_utilizacao(numeric) from public;
revoke execute on function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text) from public;
grant execute on function pkg_layout_exp.setar_data_utilizacao(numeric) to zorva_user;
grant execute on function pkg_parametro_balanca_item.setar_porta_serial_balanca(numeric, text) to zorva_user;
