-- Weighings with an impossible weight are refused.
--
-- A deboning weighing weighs more than nothing (the confirmation never
-- records zero or less) and less than 100 tonnes, and it is a number: numeric
-- also holds 'NaN', and one such row turns every sum over the order, the
-- product and the day into NaN.
--
-- Rows recorded before this check are looked at too.  When some break it the
-- constraint still guards every new or changed row (NOT VALID) and a warning
-- says how many old rows do not pass; once the plant has mended them,
--     alter table zorva_pec.pesagem_desossa validate constraint pesagem_desossa_peso_valido;
-- makes it hold for the whole table.

alter table zorva_pec.pesagem_desossa
    add constraint pesagem_desossa_peso_valido
    check (peso <> 'NaN'::numeric and peso > 0 and peso < 100000) not valid;

do $$
declare
    v_invalidas bigint;
begin
    select count(*)
      into v_invalidas
      from zorva_pec.pesagem_desossa
     where not (peso <> 'NaN'::numeric and peso > 0 and peso < 100000);
    if v_invalidas = 0 then
        alter table zorva_pec.pesagem_desossa validate constraint pesagem_desossa_peso_valido;
    else
        raise warning '% weighing(s) in zorva_pec.pesagem_desossa have an impossible weight (zero or less, NaN, 100000 kg or more); pesagem_desossa_peso_valido checks new rows only until they are mended and the constraint is validated',
            v_invalidas;
    end if;
end
$$;

-- What the operator reads when a recording is refused by it.
insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en) values
    (25, '23514', 'pesagem_desossa_peso_valido',
     'Peso inválido: o peso de uma pesagem deve ser maior que zero e menor que 100.000 kg.',
     'Peso inválido: el peso de un pesaje debe ser mayor que cero y menor que 100.000 kg.',
     'Invalid weight: a weighing must weigh more than zero and less than 100,000 kg.');
