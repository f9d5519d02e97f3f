-- Scale models read by the fixed per-model routines (any routine other than
-- 'G'), for terminals configured with them.

insert into zorva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, posicao_inicio_seq_pesagem, tamanho_seq_pesagem) values
    (3, 'LIDER', 'F', 0, 0, 0),
    (4, 'DIGITRON', 'F', 0, 0, 0);
