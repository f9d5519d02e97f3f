-- What the weighing screen of the demo plant shows off: tares of the
-- hindquarter (trolley, hook rack, balance beam), trimmings weighed in
-- industrial containers with rods, operators with and without the manual and
-- automatic weighing permissions, bar-code layouts, the domestic market, and
-- the order flags that choose the entry form under stock-control version 2
-- (zorva.config_zorva.versao_controle_estoque = 2).

insert into zorva_ven.embalagem (id_embalagem, descricao, peso) values
    (1, 'CAIXA PAPELÃO 25 KG', 1.200);

update zorva_ven.produto
   set tara_carretilha = 3.5, tara_gancheira = 2.5, tara_balancim = 0.8
 where sequencial_produto = 2;

update zorva_ven.produto
   set utiliza_recipiente_industrial = 1, tara_vara = 0.25, id_embalagem = 1
 where sequencial_produto = 4;

insert into zorva_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) values
    (1, 10, 'CARRINHO INOX 200 L', 18.500),
    (2, 20, 'CONTENTOR PLÁSTICO 500 L', 32.000);

-- Plant operators (database users of the deboning room).
insert into zorva_rh.funcionario
    (id_funcionario, nome, username, codigo_empresa, permite_pesagem_desossa_manual,
     permitir_pesagem_desossa_aut, pesagem_desossa_manual, pesagem_desossa_leitor)
values
    (101, 'JOÃO BALANÇA', 'JOAO.BALANCA', 1, 0, 0, 0, 0),
    (102, 'MARIA MANUAL', 'MARIA.MANUAL', 1, 1, 0, 1, 1),
    (103, 'PEDRO AUTOMÁTICO', 'PEDRO.AUTOMATICO', 1, 0, 1, 0, 0);

-- Box labels of 8 digits, and of 11 with the plant code.
insert into zorva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
    (1, 8, 'CAIXA'),
    (2, 11, 'CAIXA COM CÓDIGO DA FÁBRICA');

insert into zorva_pcp.item_parametro_codigo_barras
    (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
values
    (1, 1, 'NUMERO_CAIXA', 1, 8),
    (2, 2, 'NUMERO_CAIXA', 1, 8),
    (3, 2, 'CODIGO_FABRICA', 9, 3);

insert into zorva_pec.destino_abate
    (id_destino_abate, descricao, sigla, mercado_interno, tipo_destino, layout_etiqueta, imprime_etiqueta)
values
    (1, 'MERCADO INTERNO', 'MI', 1, 'D', 2, 0),
    (2, 'UNIÃO EUROPEIA', 'UE', 0, 'E', 2, 0);

insert into zorva_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) values
    (7003, 1);

-- Stock-control version 2: the hindquarters are weighed without labels, the
-- tips are read without weighing.
update zorva_pcp.ordem_producao set ignora_leitura_etiqueta = 1 where id_ordem_producao = 7002;
update zorva_pcp.ordem_producao set ignora_pesagem_conferencia = 1 where id_ordem_producao = 7003;
