-- A carcass piece is weighed once, whatever the order.
--
-- A traceability label names the slaughter record (positions 2 to 14), the
-- band (15) and the piece (16).  No two weighing rows of the same record,
-- band and piece may stand together; reversing a weighing deletes its row,
-- which frees the piece for a new weighing.  The operator reads the refusal
-- as the station's own "already read" text.
--
-- A plant that already holds such doubles keeps them (the ledger check
-- zorva.verifica_estoque lists them, rule 'peca_pesada_duas_vezes'); the
-- guard refuses any further weighing of them, and the upgrade warns how
-- many doubled pieces it found.

create function zorva_pec.peca_etiqueta(p_etiqueta varchar) returns varchar
language sql immutable as $$
    select case when upper(p_etiqueta) ~ '^R[0-9]{13}[12AB][0-9]' then substr(p_etiqueta, 16, 1) end
$$;

do $$
declare
    v_dobradas integer;
    v_antigas  integer[];
begin
    -- Of each doubled piece every weighing but the last stays outside the
    -- index; the last is in it, so no further weighing of the piece passes.
    select count(*), coalesce(array_agg(id order by id) filter (where id < maior), '{}')
      into v_dobradas, v_antigas
      from (select pd.id_pesagem_desossa id,
                   max(pd.id_pesagem_desossa) over (partition by pd.id_registro_abate, pd.banda,
                                                    zorva_pec.peca_etiqueta(pd.etiqueta_rastreabilidade)) maior,
                   count(*) over (partition by pd.id_registro_abate, pd.banda,
                                  zorva_pec.peca_etiqueta(pd.etiqueta_rastreabilidade)) n
              from zorva_pec.pesagem_desossa pd
             where pd.id_registro_abate is not null and pd.banda is not null
               and zorva_pec.peca_etiqueta(pd.etiqueta_rastreabilidade) is not null) x
     where n > 1;
    v_dobradas := v_dobradas - coalesce(array_length(v_antigas, 1), 0);
    if v_dobradas > 0 then
        raise warning '% carcass piece(s) weighed more than once in zorva_pec.pesagem_desossa; their weighings stay as they are and no further weighing of them passes', v_dobradas;
    end if;
    execute format(
        'create unique index pesagem_desossa_peca_unica on zorva_pec.pesagem_desossa '
        '(id_registro_abate, banda, zorva_pec.peca_etiqueta(etiqueta_rastreabilidade)) '
        'where id_registro_abate is not null and banda is not null '
        'and zorva_pec.peca_etiqueta(etiqueta_rastreabilidade) is not null%s',
        case when v_dobradas > 0 then format(' and id_pesagem_desossa <> all (%L::integer[])', v_antigas) else '' end);
end
$$;

insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en) values
    (5, '23505', 'pesagem_desossa_peca_unica',
     'A Etiqueta já foi lida!',
     '¡La Etiqueta ya fue leída!',
     'The label has already been read!');
