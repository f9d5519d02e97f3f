-- Label layouts in full: the head gets its data query, the ZPL code of new
-- layouts and the print settings; text layouts get their records (one line
-- each) and fields; layouts are linked to the graphic packages their labels
-- use.  Also the number formatting the label statements rely on.

alter table zorva_ven.layout_exp
    add column if not exists prefixo                varchar(20),
    add column if not exists extensao               varchar(10),
    add column if not exists tipo                   varchar(10),
    add column if not exists id_idioma              integer,
    add column if not exists sql                    text,     -- data query, named parameters (:NAME)
    add column if not exists novo_layout            integer,  -- 1 = ZPL layout; null counts as 0
    add column if not exists layout_etiqueta        text,     -- ZPL, 203 dpi
    add column if not exists layout_etiqueta_300dpi text,
    add column if not exists layout_etiqueta_600dpi text;

create sequence zorva_ven.sq_layout_exp_registro;
create sequence zorva_ven.sq_layout_exp_campo;

-- One printed line per record; ordem orders the lines and names them.
create table zorva_ven.layout_exp_registro (
    id_layout_exp_registro integer primary key default nextval('zorva_ven.sq_layout_exp_registro'),
    id_layout_exp          integer not null references zorva_ven.layout_exp on delete cascade,
    ordem                  integer not null,
    fixo                   integer not null default 0,  -- 1 = every field padded to its size
    descricao              varchar(120)
);
alter sequence zorva_ven.sq_layout_exp_registro owned by zorva_ven.layout_exp_registro.id_layout_exp_registro;
create index layout_exp_registro_layout on zorva_ven.layout_exp_registro (id_layout_exp, ordem);

-- tipo 'V': conteudo names a column of the data query; 'U': the same column
-- holds a hex dump of UTF-16 text; anything else: conteudo is fixed text.
-- formato is a TO_CHAR format model for numbers and date-times.
create table zorva_ven.layout_exp_campo (
    id_layout_exp_campo    integer primary key default nextval('zorva_ven.sq_layout_exp_campo'),
    id_layout_exp_registro integer not null references zorva_ven.layout_exp_registro on delete cascade,
    ordem                  integer not null,
    tipo                   varchar(1),
    formato                varchar(60),
    tamanho                integer,
    conteudo               varchar(4000),
    nome                   varchar(120),
    elimina_espaco_vazio   integer not null default 0   -- 1 = trim instead of padding
);
alter sequence zorva_ven.sq_layout_exp_campo owned by zorva_ven.layout_exp_campo.id_layout_exp_campo;
create index layout_exp_campo_registro on zorva_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- Graphic packages (logos, images the printer stores) and their files.
create sequence zorva_pcp.sq_pacote_grf;
create sequence zorva_pcp.sq_arquivos_grf;
create sequence zorva_pcp.sq_arquivos_grf_impressao;

create table zorva_pcp.pacote_grf (
    id_pacote_grf integer primary key default nextval('zorva_pcp.sq_pacote_grf'),
    descricao     varchar(120) not null
);
alter sequence zorva_pcp.sq_pacote_grf owned by zorva_pcp.pacote_grf.id_pacote_grf;

create table zorva_pcp.arquivos_grf (
    id_arquivos_grf integer primary key default nextval('zorva_pcp.sq_arquivos_grf'),
    id_pacote_grf   integer not null references zorva_pcp.pacote_grf on delete cascade,
    nome_arquivo    varchar(254) not null,
    arquivo         text   -- the file as the printer takes it (e.g. ~DG...)
);
alter sequence zorva_pcp.sq_arquivos_grf owned by zorva_pcp.arquivos_grf.id_arquivos_grf;
create index arquivos_grf_pacote on zorva_pcp.arquivos_grf (id_pacote_grf);

-- One row per graphic file sent to a printer.  No foreign key: the log
-- outlives the files it names.
create table zorva_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao integer primary key,
    id_arquivos_grf           integer not null,
    descricao_pacote          varchar(120),
    nome_arquivo              varchar(254),
    data_impressao            timestamp(0) not null,
    usuario_impressao         varchar(60),
    estacao_trabalho          varchar(60),
    porta_impressao           varchar(200)
);
create index arquivos_grf_impressao_arquivo on zorva_pcp.arquivos_grf_impressao (id_arquivos_grf, data_impressao);

create table zorva_ven.layout_exp_grf (
    id_layout_exp integer not null references zorva_ven.layout_exp on delete cascade,
    id_pacote_grf integer not null references zorva_pcp.pacote_grf on delete cascade,
    primary key (id_layout_exp, id_pacote_grf)
);
create index layout_exp_grf_pacote on zorva_ven.layout_exp_grf (id_pacote_grf);

-- TO_CHAR of a number under an NLS_NUMERIC_CHARACTERS setting, e.g.
-- to_char_numero(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') gives
-- ' 1.234,50' whatever the session's lc_numeric is.  Only D and G take the
-- setting's characters; '.' and ',' in the model stay what they are.
-- Labels are printed with a decimal comma on every workstation, so the
-- result must not depend on the server's locale: the model runs under the C
-- locale (D '.', G ',') and those two are swapped for the setting's.
create function pkg_layout_exp.to_char_numero(
    p_valor numeric, p_formato text, p_nls text default 'NLS_NUMERIC_CHARACTERS='',.''')
returns text
language plpgsql immutable strict
set lc_numeric to 'C'
as $$
declare
    v_caracteres text;
    v_decimal    text := ',';
    v_grupo      text := '.';
    v_nls_dg     boolean := false;
    v_formato    text := '';
    v_aspas      boolean := false;
    v_c          text;
begin
    v_caracteres := substring(p_nls from '(?i)NLS_NUMERIC_CHARACTERS\s*=\s*''(..)''');
    if v_caracteres is not null then
        v_decimal := substr(v_caracteres, 1, 1);
        v_grupo := substr(v_caracteres, 2, 1);
    end if;
    -- D and G count only outside double-quoted literal text, whose periods
    -- and commas are hidden from the swap below.
    for i in 1 .. length(p_formato) loop
        v_c := substr(p_formato, i, 1);
        if v_c = '"' then
            v_aspas := not v_aspas;
        elsif v_aspas and v_c = '.' then
            v_c := chr(1);
        elsif v_aspas and v_c = ',' then
            v_c := chr(2);
        elsif not v_aspas and upper(v_c) in ('D', 'G') then
            v_nls_dg := true;
        end if;
        v_formato := v_formato || v_c;
    end loop;
    if not v_nls_dg then
        return to_char(p_valor, p_formato);
    end if;
    return translate(translate(to_char(p_valor, v_formato), '.,', v_decimal || v_grupo),
                     chr(1) || chr(2), '.,');
end
$$;

-- Hex dump of a text in UTF-16 (low byte first), the form unicode fields of
-- a layout carry: hex_utf16('AB') = '41004200'.
create function pkg_layout_exp.hex_utf16(p_texto text) returns text
language sql immutable strict as $$
    select coalesce(string_agg(
               case when u.cp < 65536
                    then lpad(to_hex(u.cp & 255), 2, '0') || lpad(to_hex(u.cp >> 8), 2, '0')
                    else lpad(to_hex((55296 + ((u.cp - 65536) >> 10)) & 255), 2, '0')
                      || lpad(to_hex((55296 + ((u.cp - 65536) >> 10)) >> 8), 2, '0')
                      || lpad(to_hex((56320 + ((u.cp - 65536) & 1023)) & 255), 2, '0')
                      || lpad(to_hex((56320 + ((u.cp - 65536) & 1023)) >> 8), 2, '0')
               end, '' order by u.n), '')
      from (select ascii(c) cp, n
              from regexp_split_to_table(p_texto, '') with ordinality as t(c, n)) u
$$;
