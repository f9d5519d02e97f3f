-- Production stops: the categories and motives the stop screen offers.
insert into zorva_pcp.categoria_parada (id_categoria_parada, descricao) values
    (1, 'Manutenção'), (2, 'Falta de Matéria-Prima'), (3, 'Qualidade'), (4, 'Pessoal'), (5, 'Limpeza');

insert into zorva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) values
    (11, 1, 'Serra de fita'), (12, 1, 'Esteira parada'), (13, 1, 'Balança com defeito'),
    (14, 1, 'Impressora de etiquetas'), (15, 1, 'Leitor de código de barras'),
    (21, 2, 'Aguardando carcaças da câmara'), (22, 2, 'Aguardando caixas'),
    (31, 3, 'Inspeção do SIF'), (32, 3, 'Temperatura acima do limite'), (33, 3, 'Contaminação'),
    (41, 4, 'Troca de turno'), (42, 4, 'Intervalo'), (43, 4, 'Ginástica laboral'),
    (51, 5, 'Higienização programada'), (52, 5, 'Higienização extra');

-- Company 2 records production by location: the setup user gets one in
-- refresh.sql, other users have none.
insert into zorva_pcp.local_producao (id_local_producao, codigo_empresa, descricao) values
    (1, 2, 'Sala de Desossa 1'), (2, 2, 'Sala de Desossa 2');
update zorva_pcp.parametros set producao_por_local = 1 where codigo_empresa = 2;

-- The demo plant's stations record their production stops.
update zorva_pcp.parametros set utiliza_controle_paradas = 1 where codigo_empresa = 1;
