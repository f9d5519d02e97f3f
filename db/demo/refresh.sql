-- Moves the demonstration plant to today and lets the database user running
-- the setup work on its lines.  Safe to run any number of times.

-- Production days, relative to today.
update zorva_pcp.tabela_pcp t
   set data_programacao = current_date + d.dias,
       data_encerramento = case when t.situacao = 'C' then current_date + d.dias + time '16:00' end
  from (values (5001, 0), (5002, 0), (5003, 0), (5004, -1),
               (5005, 0), (5006, 0), (5007, 0)) as d(id, dias)
 where t.id_tabela_pcp = d.id;

update zorva_pcp.ordem_producao o
   set data = t.data_programacao,
       data_abate = case when o.data_abate is not null then t.data_programacao - interval '1 day' end
  from zorva_pcp.tabela_pcp t
 where t.id_tabela_pcp = o.id_tabela_pcp
   and o.id_ordem_producao between 7001 and 7008;

update zorva_pec.lote_abate
   set data_abate = current_date - 1
 where id_lote_abate = 1;

-- Production control started the tables at six; the concluded one ended at four.
update zorva_pcp.historico_horas_tabela_pcp h
   set data_inicio = t.data_programacao + interval '6 hours',
       data_fim = case when h.data_fim is not null then t.data_programacao + interval '16 hours' end
  from zorva_pcp.tabela_pcp t
 where t.id_tabela_pcp = h.id_tabela_pcp
   and h.id_tabela_pcp between 5001 and 5007;

-- A weighing every four minutes from seven o'clock.
update zorva_pec.pesagem_desossa p
   set data_movimento = o.data + interval '7 hours' + p.numero * interval '4 minutes'
  from zorva_pcp.ordem_producao o
 where o.id_ordem_producao = p.id_ordem_producao
   and o.id_ordem_producao between 7001 and 7008;

-- The user running the setup works on every demo line, may weigh by hand
-- and uses the standard lot.
insert into zorva_pcp.usuario_linha_producao (id_linha_producao, usuario)
select l.id_linha_producao, upper(session_user)
  from zorva_pcp.linha_producao l
 where l.id_linha_producao in (1, 2, 3)
on conflict do nothing;

insert into zorva_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
select l.id_parametro_lote, upper(session_user)
  from zorva_pcp.parametro_lote l
 where l.id_parametro_lote in (1, 2)
on conflict do nothing;

insert into zorva_rh.funcionario
    (id_funcionario, nome, username, codigo_empresa, permite_pesagem_desossa_manual,
     permitir_pesagem_desossa_aut, pesagem_desossa_manual, pesagem_desossa_leitor)
select coalesce(max(f.id_funcionario), 0) + 1, 'OPERADOR ' || upper(session_user), upper(session_user), 1, 1, 1, 1, 1
  from zorva_rh.funcionario f
having not exists (select from zorva_rh.funcionario where username = upper(session_user));

-- The user running the setup works in the first room of company 2.
insert into zorva_pcp.local_producao_usuario (id_local_producao_usuario, id_parametros, id_local_producao, usuario)
select coalesce((select max(id_local_producao_usuario) from zorva_pcp.local_producao_usuario), 0) + 1,
       p.id_parametros, 1, upper(session_user)
  from zorva_pcp.parametros p
 where p.codigo_empresa = 2
   and exists (select from zorva_pcp.local_producao where id_local_producao = 1)
   and not exists (select from zorva_pcp.local_producao_usuario u
                    where u.id_parametros = p.id_parametros and u.usuario = upper(session_user));

-- The boxes in stock were produced yesterday and keep five days, but one
-- expired yesterday; the slaughter lot's carcasses are yesterday's.
update zorva_pcp.lote_entrada
   set data_producao = current_date - 1,
       data_abate = current_date - 1,
       data_validade = case when id_lote_entrada = 90012 then current_date - 1 else current_date + 5 end
 where id_lote_entrada between 90001 and 90099;

update zorva_pec.registro_abate
   set data_abate = current_date - 1
 where id_registro_abate between 101 and 199;

update zorva_pcp.gancheira
   set data_montagem = current_date
 where id_gancheira in (1, 2) and data_desmontagem is null;

update zorva_pec.historico_abertura_camara
   set data_fechamento_camara = current_date - interval '30 hours',
       data_abertura_camara = current_date + interval '6 hours'
 where id_historico_abertura_camara = 1;

-- The demo reception's boxes (grouped-lot label RP00000971500000101) were
-- received yesterday and keep five days, like the boxes above.
update zorva_ven.recepcao_produto set data_recepcao = current_date - 1 where id_recepcao_produto = 9715;

update zorva_ven.item_recepcao_produto
   set data_producao = current_date - 1,
       data_abate = current_date - 1,
       data_validade = current_date + 5
 where id_recepcao_produto = 9715;

update zorva_pcp.lote_entrada le
   set data_producao = current_date - 1,
       data_abate = current_date - 1,
       data_validade = current_date + 5
  from zorva_ven.item_recepcao_produto i
 where i.id_item_recepcao_produto = le.id_item_recepcao_produto
   and i.id_recepcao_produto = 9715;
