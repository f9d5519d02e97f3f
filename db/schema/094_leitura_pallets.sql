-- Pallets and grouped lots read at the deboning station.
--
-- A pallet whose boxes all come from the hanging line ("tendal") is weighed
-- as a whole on the scale; which products come from the hanging line is
-- told by the product's line of origin.  The station only reads it, so the
-- lines are configuration.

create table zorva_ven.linha (
    sequencial_linha integer primary key,
    descricao        varchar(120) not null,
    origem           varchar(1)        -- 'T' hanging line (tendal)
);

alter table zorva_ven.produto
    add column if not exists sequencial_linha integer references zorva_ven.linha;

insert into zorva.tabela_configuracao (esquema, tabela) values ('zorva_ven', 'linha');
