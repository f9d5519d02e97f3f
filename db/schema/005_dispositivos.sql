-- Devices of each workstation: a general row per company and terminal with
-- the default scale settings, the readers, the PH meter, the carcass
-- classifier and the printers; one item per scale of the terminal whose
-- non-null columns override the general ones; and the scale model catalogue.
--
-- Ports are device paths or names as the operating system gives them.
-- Parity is 'NENHUM', 'PAR', 'ÍMPAR', 'MARCA' or 'ESPAÇO'; flow control
-- 'NENHUM', 'HARDWARE' or 'SOFTWARE'.  Start and end of a scale packet are
-- character codes (0 = none); reader start and end strings are text.

create table zorva_pcp.balanca (
    id_balanca                 integer primary key,
    nome_modelo_balanca        varchar(60) not null,
    rotina                     varchar(1),   -- 'G' generic decoding, anything else a fixed per-model decoder
    forma_envio_peso           integer,      -- 1 = the text carries a weighing-sequence indicator
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem        integer
);

create table zorva_pcp.parametro_balanca (
    id_parametro_balanca           integer primary key,
    codigo_empresa                 integer not null references zorva_fis.empresa,
    estacao                        varchar(60) not null,  -- terminal name, upper case
    nome_alias                     varchar(60),           -- name shown for the terminal

    -- scale, general settings
    balanca                        varchar(60),           -- model name when no item names one
    porta                          varchar(200),
    armazena_buffer                integer,
    bits_segundos                  integer,
    bits_dados                     integer,
    bits_parada                    numeric(2,1),
    paridade                       varchar(20),
    controle_fluxo                 varchar(20),
    caracter_estab                 varchar(5),
    caracter_zerada                varchar(5),
    casas_decimais_arredonda_peso  integer,
    inicio_string                  integer,
    fim_string                     integer,
    intervalo_peso                 integer,
    mascara_string_peso            varchar(60),
    numero_decimais                integer,
    posicoes_estab                 integer,
    posicoes_peso                  integer,
    quantidade_verificacao_peso    integer,
    sleep                          integer,               -- ms to wait before decoding a packet
    tamanho_string                 integer,
    utiliza_estabilizacao_balanca  integer,
    utiliza_estabilizacao_balancao integer,
    variacao_verificacao_peso      numeric(10,3),

    -- first bar-code reader
    porta_leitor                   varchar(200),
    tipo_leitor                    varchar(1),            -- 'S' serial, 'L' types into the screen
    string_inicio_leitor           varchar(20),
    string_fim_leitor              varchar(20),
    bits_segundos_leitor           integer,
    bits_dados_leitor              integer,
    bits_parada_leitor             numeric(2,1),
    paridade_leitor                varchar(20),
    controle_fluxo_leitor          varchar(20),
    enviar_feedback_leitor_serial  integer,

    -- second bar-code reader
    ativa_leitor_2                 integer,
    porta_leitor_2                 varchar(200),
    tipo_leitor_2                  varchar(1),
    string_inicio_leitor_2         varchar(20),
    string_fim_leitor_2            varchar(20),
    bits_segundos_leitor_2         integer,
    bits_dados_leitor_2            integer,
    bits_parada_leitor_2           numeric(2,1),
    paridade_leitor_2              varchar(20),
    controle_fluxo_leitor_2        varchar(20),
    env_feedback_leitor_serial_2   integer,

    -- PH meter reader
    utiliza_leitor_ph              integer,
    porta_leitor_ph                varchar(200),
    tipo_leitor_ph                 varchar(1),
    bits_segundos_leitor_ph        integer,
    bits_dados_leitor_ph           integer,
    bits_parada_leitor_ph          numeric(2,1),
    paridade_leitor_ph             varchar(20),
    controle_fluxo_leitor_ph       varchar(20),
    string_inicio_leitor_ph        varchar(20),
    string_fim_leitor_ph           varchar(20),
    tamanho_medicao_ph             integer,
    posicao_inicio_medicao_ph      integer,
    numero_decimais_medicao_ph     integer,

    -- terminal flags and printers
    usa_spool_impressao_etiqueta   integer,
    terminal_sem_porta_serial      integer,
    utiliza_rfid                   integer,
    trocar_prod_balanca_zerada     integer,
    porta_impressora_1             varchar(200),
    porta_impressora_2             varchar(200),
    terminal_dif                   integer,

    -- carcass-classification instrument
    equip_clas_confirmacao_auto    integer,
    equip_clas_carc_ini_str        varchar(20),
    equip_clas_carc_fim_str        varchar(20),
    equip_clas_porta               varchar(200),
    equip_clas_bits_segundos       integer,
    equip_clas_bits_dados          integer,
    equip_clas_bits_parada         numeric(2,1),
    equip_clas_paridade            varchar(20),
    equip_clas_controle_fluxo      varchar(20),
    equip_clas_inicio_toucinho     integer,
    equip_clas_tamanho_toucinho    integer,
    equip_clas_inicio_lombo        integer,
    equip_clas_tamanho_lombo       integer,
    equip_clas_inicio_pcm          integer,
    equip_clas_tamanho_pcm         integer,

    unique (codigo_empresa, estacao)
);
create index parametro_balanca_estacao on zorva_pcp.parametro_balanca (estacao);

create table zorva_pcp.parametro_balanca_item (
    id_parametro_balanca_item     integer primary key,
    id_parametro_balanca          integer not null references zorva_pcp.parametro_balanca on delete cascade,
    id_balanca                    integer references zorva_pcp.balanca,
    descricao_balanca             varchar(60),
    padrao                        integer,      -- 1 = the terminal's default scale
    comunicacao                   varchar(1),   -- 'S' serial, 'I' TCP
    ip                            varchar(60),
    ip_porta                      integer,
    detectar_porta_serial         integer,      -- 1 = look for the scale among the serial ports
    comando_leitura_balanca       integer,      -- character code that asks the scale for a weighing
    protocolo_captura_peso        integer,      -- 1 = the scale sends finished weighings
    tamanho_buffer                integer,
    forma_envio_peso              integer,
    posicao_inicio_seq_pesagem    integer,
    tamanho_seq_pesagem           integer,

    -- overrides of the general scale settings
    porta                         varchar(200),
    armazena_buffer               integer,
    bits_segundos                 integer,
    bits_dados                    integer,
    bits_parada                   numeric(2,1),
    paridade                      varchar(20),
    controle_fluxo                varchar(20),
    caracter_estab                varchar(5),
    caracter_zerada               varchar(5),
    casas_decimais_arredonda_peso integer,
    inicio_string                 integer,
    fim_string                    integer,
    intervalo_peso                integer,
    mascara_string_peso           varchar(60),
    numero_decimais               integer,
    posicoes_estab                integer,
    posicoes_peso                 integer,
    quantidade_verificacao_peso   integer,
    sleep                         integer,
    tamanho_string                integer,
    utiliza_estabilizacao_balanca integer,
    variacao_verificacao_peso     numeric(10,3)
);
create index parametro_balanca_item_pai on zorva_pcp.parametro_balanca_item (id_parametro_balanca);
