-- The serial port a workstation found its scale on, stored on the scale item
-- so that the next start opens it directly.

create schema if not exists pkg_parametro_balanca_item;

create or replace function pkg_parametro_balanca_item.setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric,
    p_porta text)
returns void
language plpgsql
as $$
begin
    if p_porta is null or btrim(p_porta) = '' then
        return;
    end if;
    update zorva_pcp.parametro_balanca_item
       set porta = p_porta
     where id_parametro_balanca_item = p_id_parametro_balanca_item;
end;
$$;
