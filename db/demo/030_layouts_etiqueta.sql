-- Demonstration labels in the text format, graphic packages and the reasons
-- for second copies.
--
-- Layout 1, the entry label of deboning line 1 (parameter ID_ORDEM_PRODUCAO):
--   OP: 007001 DATA: dd/mm/yyyy        fixed line
--   <product>                          free line
--   PROGRAMADO 4.000,000 KG            free line, number with G and D
--   PESADO 1.234,567 KG
-- Layout 3, the slaughter-destination label (LOTE, DATA_PRODUCAO,
-- DATA_ABATE, DIA):
--   LOTE: 0012 DIA: 01                 fixed line
--   ABATE dd/mm/yyyy PRODUCAO dd/mm/yyyy
--   MERCADO INTERNO - SIF 1234
-- Layout 2, the box label the label worker prints (NUMERO_CAIXA), renders
-- ZPL from text records and carries the product name in Chinese as a
-- unicode field.

update zorva_ven.layout_exp
   set sql = 'select o.id_ordem_producao, p.descricao produto, o.quantidade::numeric programado,'
          || ' o.data, coalesce((select sum(d.peso) from zorva_pec.pesagem_desossa d'
          || ' where d.id_ordem_producao = o.id_ordem_producao), 0)::numeric pesado'
          || ' from zorva_pcp.ordem_producao o join zorva_ven.produto p on p.sequencial_produto = o.sequencial_produto'
          || ' where o.id_ordem_producao = :ID_ORDEM_PRODUCAO',
       tipo = 'TXT', prefixo = 'ETQ', extensao = 'TXT', novo_layout = 0
 where id_layout_exp = 1;

update zorva_ven.layout_exp
   set sql = 'select l.numero_caixa, p.codigo_produto::numeric codigo_produto, p.descricao,'
          || ' l.peso::numeric peso, l.data_producao, l.data_validade,'
          || ' pkg_layout_exp.hex_utf16(''牛肉 '' || p.descricao) descricao_exportacao'
          || ' from zorva_pcp.lote_entrada l join zorva_ven.produto p on p.sequencial_produto = l.sequencial_produto'
          || ' where l.numero_caixa = :NUMERO_CAIXA',
       tipo = 'ZPL', prefixo = 'ETQ', extensao = 'ZPL', novo_layout = 0
 where id_layout_exp = 2;

insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, tipo, prefixo, extensao, novo_layout, sql) values
    (3, 'ETIQUETA DESTINO DO ABATE', 'S', 'TXT', 'ETQ', 'TXT', 0,
     'select :LOTE::text lote, :DIA::text dia, cast(:DATA_ABATE as timestamp) data_abate,'
     || ' cast(:DATA_PRODUCAO as timestamp) data_producao, ''MERCADO INTERNO'' mercado, 1234::numeric sif');

insert into zorva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo, descricao) values
    (101, 1, 1, 1, 'ORDEM E DATA'),
    (102, 1, 2, 0, 'PRODUTO'),
    (103, 1, 3, 0, 'PROGRAMADO'),
    (104, 1, 4, 0, 'PESADO'),
    (201, 2, 1, 0, 'INICIO'),
    (202, 2, 2, 0, 'CAIXA'),
    (203, 2, 3, 0, 'PRODUTO'),
    (204, 2, 4, 0, 'PESO'),
    (205, 2, 5, 0, 'DATAS'),
    (206, 2, 6, 0, 'EXPORTACAO'),
    (207, 2, 7, 0, 'FIM'),
    (301, 3, 1, 1, 'LOTE E DIA'),
    (302, 3, 2, 0, 'DATAS'),
    (303, 3, 3, 0, 'MERCADO');

insert into zorva_ven.layout_exp_campo
    (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
values
    (1011, 101, 1, 'F', null, 4, 'OP:', 'ROTULO OP', 0),
    (1012, 101, 2, 'V', '000000', 7, 'ID_ORDEM_PRODUCAO', 'ORDEM', 0),
    (1013, 101, 3, 'F', null, 6, 'DATA:', 'ROTULO DATA', 0),
    (1014, 101, 4, 'V', 'DD/MM/YYYY', 10, 'DATA', 'DATA', 0),
    (1021, 102, 1, 'V', null, 40, 'PRODUTO', 'PRODUTO', 0),
    (1031, 103, 1, 'F', null, null, 'PROGRAMADO ', 'ROTULO', 0),
    (1032, 103, 2, 'V', 'FM999G990D000', null, 'PROGRAMADO', 'PROGRAMADO', 0),
    (1033, 103, 3, 'F', null, null, ' KG', 'UNIDADE', 0),
    (1041, 104, 1, 'F', null, null, 'PESADO ', 'ROTULO', 0),
    (1042, 104, 2, 'V', 'FM999G990D000', null, 'PESADO', 'PESADO', 0),
    (1043, 104, 3, 'F', null, null, ' KG', 'UNIDADE', 0),
    (2011, 201, 1, 'F', null, null, '^XA^CI28^FO40,30^GFA,LOGO.GRF^FS', 'INICIO', 0),
    (2021, 202, 1, 'F', null, null, '^FO40,120^A0N,40,40^FDCAIXA ', 'ROTULO', 0),
    (2022, 202, 2, 'V', null, 30, 'NUMERO_CAIXA', 'CAIXA', 1),
    (2023, 202, 3, 'F', null, null, '^FS', 'FIM CAMPO', 0),
    (2031, 203, 1, 'F', null, null, '^FO40,180^A0N,30,30^FD', 'ROTULO', 0),
    (2032, 203, 2, 'V', '00000', 6, 'CODIGO_PRODUTO', 'CODIGO', 1),
    (2033, 203, 3, 'F', null, null, ' - ', 'SEPARADOR', 0),
    (2034, 203, 4, 'V', null, 60, 'DESCRICAO', 'DESCRICAO', 1),
    (2035, 203, 5, 'F', null, null, '^FS', 'FIM CAMPO', 0),
    (2041, 204, 1, 'F', null, null, '^FO40,230^A0N,50,50^FDPESO LIQ. ', 'ROTULO', 0),
    (2042, 204, 2, 'V', '999G990D000', 11, 'PESO', 'PESO', 1),
    (2043, 204, 3, 'F', null, null, ' KG^FS', 'FIM CAMPO', 0),
    (2051, 205, 1, 'F', null, null, '^FO40,300^A0N,30,30^FDPROD. ', 'ROTULO', 0),
    (2052, 205, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'PRODUCAO', 1),
    (2053, 205, 3, 'F', null, null, ' VAL. ', 'ROTULO', 0),
    (2054, 205, 4, 'V', 'DD/MM/YYYY', 10, 'DATA_VALIDADE', 'VALIDADE', 1),
    (2055, 205, 5, 'F', null, null, '^FS', 'FIM CAMPO', 0),
    (2061, 206, 1, 'F', null, null, '^FO40,350^A@N,30,30^FD', 'ROTULO', 0),
    (2062, 206, 2, 'U', null, 200, 'DESCRICAO_EXPORTACAO', 'EXPORTACAO', 1),
    (2063, 206, 3, 'F', null, null, '^FS', 'FIM CAMPO', 0),
    (2071, 207, 1, 'F', null, null, '^XZ', 'FIM', 0),
    (3011, 301, 1, 'F', null, 6, 'LOTE:', 'ROTULO LOTE', 0),
    (3012, 301, 2, 'V', null, 5, 'LOTE', 'LOTE', 0),
    (3013, 301, 3, 'F', null, 5, 'DIA:', 'ROTULO DIA', 0),
    (3014, 301, 4, 'V', null, 4, 'DIA', 'DIA', 0),
    (3021, 302, 1, 'F', null, null, 'ABATE ', 'ROTULO', 0),
    (3022, 302, 2, 'V', 'DD/MM/YYYY', null, 'DATA_ABATE', 'ABATE', 0),
    (3023, 302, 3, 'F', null, null, ' PRODUCAO ', 'ROTULO', 0),
    (3024, 302, 4, 'V', 'DD/MM/YYYY', null, 'DATA_PRODUCAO', 'PRODUCAO', 0),
    (3031, 303, 1, 'V', null, null, 'MERCADO', 'MERCADO', 0),
    (3032, 303, 2, 'F', null, null, ' - SIF ', 'ROTULO', 0),
    (3033, 303, 3, 'V', 'FM0000', null, 'SIF', 'SIF', 0);

select setval('zorva_ven.sq_layout_exp_registro', (select max(id_layout_exp_registro) from zorva_ven.layout_exp_registro));
select setval('zorva_ven.sq_layout_exp_campo', (select max(id_layout_exp_campo) from zorva_ven.layout_exp_campo));

-- Graphic packages: the plant's logo and the inspection seal, in the
-- printer's graphic download format.
insert into zorva_pcp.pacote_grf (id_pacote_grf, descricao) values
    (1, 'LOGOTIPOS'),
    (2, 'SELOS DE INSPEÇÃO');

insert into zorva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) values
    (1, 1, 'LOGO.GRF', '~DGR:LOGO.GRF,00032,004,FFFFFFFF80000001BFFFFFFDA000000580000001BFFFFFFDFFFFFFFF00000000'),
    (2, 1, 'LOGO2.GRF', '~DGR:LOGO2.GRF,00016,002,FFFF8001BFFDA005A005BFFD8001FFFF'),
    (3, 2, 'SIF.GRF', '~DGR:SIF.GRF,00016,002,3C3C42428181A5A58181A5A599994242');

select setval('zorva_pcp.sq_pacote_grf', 2);
select setval('zorva_pcp.sq_arquivos_grf', 3);

insert into zorva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values
    (2, 1),
    (2, 2);

insert into zorva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) values
    (1, 'ETIQUETA DANIFICADA'),
    (2, 'ETIQUETA ILEGÍVEL'),
    (3, 'FALHA NA IMPRESSÃO'),
    (4, 'ETIQUETA EXTRAVIADA');
