-- Box numbers that outgrow the company's format keep every digit.  to_char
-- prints a number wider than its picture as a row of '#', which would make
-- every such box number the same text; the number is written whole instead,
-- as wide as it is.
create or replace function pkg_lote_entrada.formata_numero_caixa(p_numero bigint, p_codigo_empresa numeric,
                                                                 p_id_linha_producao numeric)
returns varchar language sql stable as $$
    select case when length(p_numero::text) > length(regexp_replace(f.formato, '[^09#]', '', 'g'))
                then p_numero::text
                else to_char(p_numero, 'FM' || translate(f.formato, '#', '9')) end
           || case when coalesce(pne.imprime_empresa, 0) = 1
                   then to_char(coalesce(p_id_linha_producao, 0), 'FM000') else '' end
      from (select 1) x
      left join zorva_pcp.parametro_numero_etiqueta pne on pne.codigo_empresa = p_codigo_empresa::bigint
      cross join lateral (select coalesce(nullif(pne.formato_numero_caixa, ''), '00000000') as formato) f
$$;
