-- A station's transaction waits a bounded time for another station's lock
-- (lock_timeout): the operator is told that another station holds what the
-- operation needs, not the server's text.
insert into zorva.mensagem_erro_operador (ordem, sqlstate, padrao, texto_pt, texto_es, texto_en) values
    (39, '55P03', '(lock timeout|tempo limite de bloqueio|tiempo de espera de bloqueo)',
     'Outra estação está gravando nesta ordem, caixa ou pallet. Aguarde um instante e repita a operação.',
     'Otra estación está grabando en esta orden, caja o pallet. Espere un momento y repita la operación.',
     'Another station is recording on this order, box or pallet. Wait a moment and repeat the operation.');
