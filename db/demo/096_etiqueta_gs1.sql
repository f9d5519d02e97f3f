-- A real logo and a GS1-128 meat box label for the demonstration plant.
-- The plant's logo (LOGO.GRF of the LOGOTIPOS package) becomes a 32 x 24
-- dot picture of a bull's head, downloaded in the printer's graphic format;
-- the box label of the text layout 2 (returned boxes print it) recalls it
-- with ^XG instead of "^GFA,LOGO.GRF", which is not a printer command.
-- Layout 7, the meat box label plants print (NUMERO_CAIXA,
-- EMPRESA_CONECTADA), with two GS1-128 bar codes: the variable measure
-- GTIN-14 (indicator 9), the net weight in kg with two decimals (3102) and
-- the packing date (13); the batch (10) and the box's serial number (21).

update zorva_pcp.arquivos_grf
   set arquivo = '~DGR:LOGO.GRF,00096,004,00000000600000067000000E3800001C1E0000780FC003F003FFFFC001FFFF8003FFFFC007FFFFE007CFF3E007CFF3E003FFFFC001FFFF8000FFFF00007FFE00007FFE00003FFC00003BDC00003BDC00001FF800000FF0000007E00000000000'
 where id_arquivos_grf = 1;

update zorva_ven.layout_exp_campo
   set conteudo = '^XA^CI28^FO40,30^XGR:LOGO.GRF,2,2^FS'
 where id_layout_exp_campo = 2011;

insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, tipo, prefixo, extensao, novo_layout, sql,
                                  layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) values
    (7, 'ETIQUETA CAIXA GS1-128', 'S', 'ZPL', 'ETQ', 'ZPL', 1,
     'select l.numero_caixa, to_char(p.codigo_produto, ''FM00000'') codigo_produto, p.descricao, pkg_layout_exp.to_char_numero(l.peso::numeric, ''FM999G990D000'') peso, g.corpo || ((10 - (select sum(substr(g.corpo, i, 1)::int * case when i % 2 = 1 then 3 else 1 end) from generate_series(1, 13) i) % 10) % 10) gtin, lpad(round(l.peso * 100)::text, 6, ''0'') peso_gs1, to_char(l.data_producao, ''YYMMDD'') data_gs1, to_char(l.data_producao, ''DD/MM/YYYY'') data_embalagem, to_char(l.data_validade, ''DD/MM/YYYY'') data_validade, ''L'' || to_char(l.data_producao, ''YYMMDD'') lote, (select e.sif from zorva_fis.empresa e where e.codigo_empresa = :EMPRESA_CONECTADA) sif from zorva_pcp.lote_entrada l join zorva_ven.produto p on p.sequencial_produto = l.sequencial_produto cross join lateral (select ''978900000'' || lpad(p.codigo_produto::text, 4, ''0'') corpo) g where l.numero_caixa = :NUMERO_CAIXA',
     '^XA^CI28^PW800^LL800^LH0,0^FO16,16^GB768,768,4,B,1^FS^FO32,32^XGR:LOGO.GRF,3,3^FS^FO150,32^A0N,34,34^FDZORVA CARNES - SIF <<SIF>>^FS^FO150,72^A0N,24,24^FDPRODUTO CONGELADO - MANTER A -18 C^FS^FO32,112^GB736,4,4^FS^FO32,128^A0N,30,30^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS^FO32,170^A0N,24,24^FDGTIN <<GTIN>>^FS^FO32,204^A0N,40,40^FDPESO LIQUIDO <<PESO>> KG^FS^FO32,256^A0N,24,24^FDEMBALADO <<DATA_EMBALAGEM>>   VALIDADE <<DATA_VALIDADE>>^FS^FO32,290^A0N,24,24^FDLOTE <<LOTE>>   CAIXA <<NUMERO_CAIXA>>^FS^FO32,326^GB736,3,3^FS^FO60,350^BY2,3,140^BCN,140,Y,N,N,D^FD(01)<<GTIN>>(3102)<<PESO_GS1>>(13)<<DATA_GS1>>^FS^FO60,570^BY2,3,140^BCN,140,Y,N,N,D^FD(10)<<LOTE>>(21)<<NUMERO_CAIXA>>^FS^PQ1^XZ',
     '^XA^CI28^PW1200^LL1200^LH0,0^FO24,24^GB1152,1152,6,B,1^FS^FO48,48^XGR:LOGO.GRF,4,4^FS^FO225,48^A0N,51,51^FDZORVA CARNES - SIF <<SIF>>^FS^FO225,108^A0N,36,36^FDPRODUTO CONGELADO - MANTER A -18 C^FS^FO48,168^GB1104,6,6^FS^FO48,192^A0N,45,45^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS^FO48,255^A0N,36,36^FDGTIN <<GTIN>>^FS^FO48,306^A0N,60,60^FDPESO LIQUIDO <<PESO>> KG^FS^FO48,384^A0N,36,36^FDEMBALADO <<DATA_EMBALAGEM>>   VALIDADE <<DATA_VALIDADE>>^FS^FO48,435^A0N,36,36^FDLOTE <<LOTE>>   CAIXA <<NUMERO_CAIXA>>^FS^FO48,489^GB1104,4,4^FS^FO90,525^BY3,3,210^BCN,210,Y,N,N,D^FD(01)<<GTIN>>(3102)<<PESO_GS1>>(13)<<DATA_GS1>>^FS^FO90,855^BY3,3,210^BCN,210,Y,N,N,D^FD(10)<<LOTE>>(21)<<NUMERO_CAIXA>>^FS^PQ1^XZ',
     '^XA^CI28^PW2400^LL2400^LH0,0^FO48,48^GB2304,2304,12,B,1^FS^FO96,96^XGR:LOGO.GRF,9,9^FS^FO450,96^A0N,102,102^FDZORVA CARNES - SIF <<SIF>>^FS^FO450,216^A0N,72,72^FDPRODUTO CONGELADO - MANTER A -18 C^FS^FO96,336^GB2208,12,12^FS^FO96,384^A0N,90,90^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS^FO96,510^A0N,72,72^FDGTIN <<GTIN>>^FS^FO96,612^A0N,120,120^FDPESO LIQUIDO <<PESO>> KG^FS^FO96,768^A0N,72,72^FDEMBALADO <<DATA_EMBALAGEM>>   VALIDADE <<DATA_VALIDADE>>^FS^FO96,870^A0N,72,72^FDLOTE <<LOTE>>   CAIXA <<NUMERO_CAIXA>>^FS^FO96,978^GB2208,9,9^FS^FO180,1050^BY6,3,420^BCN,420,Y,N,N,D^FD(01)<<GTIN>>(3102)<<PESO_GS1>>(13)<<DATA_GS1>>^FS^FO180,1710^BY6,3,420^BCN,420,Y,N,N,D^FD(10)<<LOTE>>(21)<<NUMERO_CAIXA>>^FS^PQ1^XZ');

insert into zorva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values
    (7, 1);
