-- Label layouts.  Only the head of a layout lives here for now; its records
-- and fields come with the label engine.

create table zorva_ven.layout_exp (
    id_layout_exp   integer primary key,
    descricao       varchar(120) not null,
    ativo           char(1) not null default 'S',  -- 'S' active, 'N' inactive
    data_utilizacao timestamp(0)                   -- last time a label was printed with it
);

-- Records that a layout was used now.  Printing must not fail because of it,
-- so an unknown layout is simply not touched.
create function pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric) returns void
language sql as $$
    update zorva_ven.layout_exp
       set data_utilizacao = localtimestamp(0)
     where id_layout_exp = p_id_layout_exp;
$$;
