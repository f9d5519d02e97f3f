// The device record and its loader, and the small text routines of the unit.

#include "Rotinas.h"

#include "U_RotinaBalanca.h"

#include "entry/Query.h"

#include <cmath>

namespace {

// Whole-number reading of a numeric column: rounded half to even, as the
// plant's client library did.
int inteiro(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    return int(std::nearbyint(d));
}

double real(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString primeiroCaracter(const QVariant &v)
{
    return texto(v).left(1);
}

} // namespace

TParidadePeriferico ParidadeDeTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return ppNenhum;
    if (t == QLatin1String("PAR"))
        return ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QLatin1String("MARCA"))
        return ppMarca;
    return ppEspaco;
}

TControleFluxo ControleFluxoDeTexto(const QString &texto, TControleFluxo atual)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return cfNenhum;
    if (t == QLatin1String("HARDWARE"))
        return cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return cfSoftware;
    return atual;
}

QString NomePortaDeTexto(const QString &texto)
{
    return CaminhoDispositivoWindows(texto).isEmpty() ? texto : texto.toUpper();
}

void CarregaParametrosPeriferico(int codigoEmpresa, const QString &estacao, int itemBalanca,
                                 TParametrizacaoPeriferico &registro)
{
    // Start values; the network scale fields and protocoloCapturaPeso keep
    // what the caller's record held.
    {
        TParametrizacaoPeriferico inicial;
        inicial.protocoloCapturaPeso = registro.protocoloCapturaPeso;
        inicial.balancaComunicacao = registro.balancaComunicacao;
        inicial.balancaIP = registro.balancaIP;
        inicial.balancaIpPorta = registro.balancaIpPorta;
        registro = inicial;
    }

    Query q;
    QStringList &sql = q.SQL();
    sql << "SELECT /*ROTINASBALANCA*/";
    // The scale item's settings override the terminal's general ones.
    for (const char *col :
         {"ARMAZENA_BUFFER", "BITS_DADOS", "BITS_PARADA", "BITS_SEGUNDOS", "CARACTER_ESTAB", "CARACTER_ZERADA",
          "CASAS_DECIMAIS_ARREDONDA_PESO", "CONTROLE_FLUXO", "FIM_STRING", "INICIO_STRING", "INTERVALO_PESO",
          "MASCARA_STRING_PESO", "NUMERO_DECIMAIS", "PARIDADE", "PORTA", "POSICOES_ESTAB", "POSICOES_PESO",
          "QUANTIDADE_VERIFICACAO_PESO", "SLEEP", "TAMANHO_STRING", "UTILIZA_ESTABILIZACAO_BALANCA",
          "VARIACAO_VERIFICACAO_PESO"})
        sql << QStringLiteral("       COALESCE(PBI.%1, P.%1) %1,").arg(QLatin1String(col));
    sql << "       COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,"
        << "       COALESCE(B.ROTINA, 'G') ROTINA,";
    for (const char *col :
         {"UTILIZA_ESTABILIZACAO_BALANCAO", "PORTA_LEITOR", "TIPO_LEITOR", "STRING_INICIO_LEITOR",
          "STRING_FIM_LEITOR", "BITS_SEGUNDOS_LEITOR", "BITS_DADOS_LEITOR", "BITS_PARADA_LEITOR", "PARIDADE_LEITOR",
          "CONTROLE_FLUXO_LEITOR", "UTILIZA_LEITOR_PH", "PORTA_LEITOR_PH", "TIPO_LEITOR_PH", "BITS_SEGUNDOS_LEITOR_PH",
          "BITS_DADOS_LEITOR_PH", "BITS_PARADA_LEITOR_PH", "PARIDADE_LEITOR_PH", "CONTROLE_FLUXO_LEITOR_PH",
          "STRING_INICIO_LEITOR_PH", "STRING_FIM_LEITOR_PH", "TAMANHO_MEDICAO_PH", "POSICAO_INICIO_MEDICAO_PH",
          "NUMERO_DECIMAIS_MEDICAO_PH", "EQUIP_CLAS_CONFIRMACAO_AUTO", "EQUIP_CLAS_CARC_INI_STR",
          "EQUIP_CLAS_CARC_FIM_STR", "EQUIP_CLAS_PORTA", "EQUIP_CLAS_BITS_SEGUNDOS", "EQUIP_CLAS_BITS_DADOS",
          "EQUIP_CLAS_BITS_PARADA", "EQUIP_CLAS_PARIDADE", "EQUIP_CLAS_CONTROLE_FLUXO", "EQUIP_CLAS_INICIO_TOUCINHO",
          "EQUIP_CLAS_TAMANHO_TOUCINHO", "EQUIP_CLAS_INICIO_LOMBO", "EQUIP_CLAS_TAMANHO_LOMBO",
          "EQUIP_CLAS_INICIO_PCM", "EQUIP_CLAS_TAMANHO_PCM", "PORTA_LEITOR_2", "TIPO_LEITOR_2",
          "STRING_INICIO_LEITOR_2", "STRING_FIM_LEITOR_2", "BITS_SEGUNDOS_LEITOR_2", "BITS_DADOS_LEITOR_2",
          "BITS_PARADA_LEITOR_2", "PARIDADE_LEITOR_2", "CONTROLE_FLUXO_LEITOR_2", "USA_SPOOL_IMPRESSAO_ETIQUETA",
          "TERMINAL_SEM_PORTA_SERIAL", "UTILIZA_RFID", "TROCAR_PROD_BALANCA_ZERADA", "PORTA_IMPRESSORA_1",
          "PORTA_IMPRESSORA_2", "TERMINAL_DIF", "ENVIAR_FEEDBACK_LEITOR_SERIAL", "ENV_FEEDBACK_LEITOR_SERIAL_2",
          "ATIVA_LEITOR_2", "ESTACAO", "ID_PARAMETRO_BALANCA"})
        sql << QStringLiteral("       P.%1,").arg(QLatin1String(col));
    sql << "       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, PBI.COMUNICACAO,"
        << "       PBI.ID_PARAMETRO_BALANCA_ITEM, PBI.DETECTAR_PORTA_SERIAL, PBI.IP, PBI.IP_PORTA,"
        << "       COALESCE(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,"
        // The weighing-sequence settings of the item override the model's.
        << "       COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,"
        << "       COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM,"
        << "       COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM"
        // Outer joins: a terminal without scale items still yields its general row.
        << "  FROM ZORVA_PCP.PARAMETRO_BALANCA P"
        << "  LEFT JOIN ZORVA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA"
        << "  LEFT JOIN ZORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"
        << " WHERE P.ESTACAO = :NOME_ESTACAO"
        << "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";
    if (itemBalanca != 0)
        sql << "   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA";
    else
        sql << "   AND COALESCE(PBI.PADRAO, 1) = 1"
            << "   AND CAST(:ITEM_BALANCA AS INTEGER) = CAST(:ITEM_BALANCA AS INTEGER)";
    // Several default items: the first one wins, the same one every time.
    sql << " ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM";
    q.setParam(QStringLiteral("NOME_ESTACAO"), estacao);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("ITEM_BALANCA"), itemBalanca);
    q.Open();
    if (q.IsEmpty())
        return;

    auto f = [&q](const char *nome) { return q.FieldByName(QLatin1String(nome)); };
    auto i = [&](const char *nome) { return inteiro(f(nome)); };
    auto s = [&](const char *nome) { return texto(f(nome)); };
    auto i16 = [&](const char *nome) { return qint16(inteiro(f(nome))); };
    auto porta = [&](const char *nome) { return NomePortaDeTexto(texto(f(nome))); };

    TParametrizacaoPeriferico &r = registro;
    r.Parametrizado = true;
    r.ArmazenaBuffer = i("ARMAZENA_BUFFER") == 1;
    r.Balanca = s("NOME_MODELO_BALANCA").toUpper();
    r.TipoRotinaBalanca = s("ROTINA").toUpper();
    r.PortaComunicacao = porta("PORTA");
    r.TempoEspera = i("SLEEP");
    r.CaracterEstab = primeiroCaracter(f("CARACTER_ESTAB"));
    r.CaracterOsc = primeiroCaracter(f("CARACTER_ZERADA"));
    r.MascaraStringPeso = s("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = i("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = i("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = i("TAMANHO_BUFFER");
    r.TamanhoString = i("TAMANHO_STRING");
    r.NumeroDecimais = i("NUMERO_DECIMAIS");
    r.CaracterInicio = i("INICIO_STRING");
    r.CaracterFim = i("FIM_STRING");
    r.PosicoesInicioPeso = i("POSICOES_PESO");
    r.PosicoesInicioEstab = i("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = i("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = i("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = i("BITS_SEGUNDOS");
    r.BitsDados = i("BITS_DADOS");
    r.BitsParada = real(f("BITS_PARADA"));
    r.Paridade = ParidadeDeTexto(s("PARIDADE"));
    r.ControleFluxo = ControleFluxoDeTexto(s("CONTROLE_FLUXO"));
    r.IntervaloPeso = i("INTERVALO_PESO");

    r.PortaComunicacaoLeitor = porta("PORTA_LEITOR");
    r.TipoLeitor = s("TIPO_LEITOR");
    r.StringInicioLeitor = s("STRING_INICIO_LEITOR");
    r.StringFimLeitor = s("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = i("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = i("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = real(f("BITS_PARADA_LEITOR"));
    r.ParidadeLeitor = ParidadeDeTexto(s("PARIDADE_LEITOR"));
    r.ControleFluxoLeitor = ControleFluxoDeTexto(s("CONTROLE_FLUXO_LEITOR"));
    r.EnviarFeedBackLeitorSerial = i("ENVIAR_FEEDBACK_LEITOR_SERIAL");

    r.FormaEnvioPeso = i("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = i("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = i("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = i("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = porta("PORTA_LEITOR_2");
    r.TipoLeitor2 = s("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = s("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = s("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = i("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = i("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = real(f("BITS_PARADA_LEITOR_2"));
    r.ParidadeLeitor2 = ParidadeDeTexto(s("PARIDADE_LEITOR_2"));
    r.ControleFluxoLeitor2 = ControleFluxoDeTexto(s("CONTROLE_FLUXO_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = i("ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = porta("PORTA_LEITOR_PH");
    r.TipoLeitorPH = s("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = i("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = i("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = real(f("BITS_PARADA_LEITOR_PH"));
    r.ParidadeLeitorPH = ParidadeDeTexto(s("PARIDADE_LEITOR_PH"));
    r.ControleFluxoLeitorPH = ControleFluxoDeTexto(s("CONTROLE_FLUXO_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = i("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = s("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = s("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = i("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = i("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = i("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = i("USA_SPOOL_IMPRESSAO_ETIQUETA") == 1;
    r.TerminalSemPortaSerial = i("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = i("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = i("EQUIP_CLAS_CONFIRMACAO_AUTO") == 1;
    r.EquipClasCarcIniStr = s("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = s("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = porta("EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = i("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = i("EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = i("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = ParidadeDeTexto(s("EQUIP_CLAS_PARIDADE"));
    r.EquipClasControleFluxo = ControleFluxoDeTexto(s("EQUIP_CLAS_CONTROLE_FLUXO"));
    r.PosicaoInicialToucinho = i16("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = i16("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = i16("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = i16("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = i16("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = i16("EQUIP_CLAS_TAMANHO_PCM");

    r.ComandoLeituraPrix = i16("COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = i16("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = i16("TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = i16("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = s("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = s("PORTA_IMPRESSORA_2");
    r.balancaComunicacao = s("COMUNICACAO");
    r.balancaIP = s("IP");
    {
        const int ipPorta = i("IP_PORTA");
        r.balancaIpPorta = ipPorta > 0 && ipPorta <= 65535 ? quint16(ipPorta) : 0;
    }
    r.terminalDIF = i16("TERMINAL_DIF");
    r.detectar_porta_serial = i16("DETECTAR_PORTA_SERIAL");
    r.id_parametro_balanca_item = real(f("ID_PARAMETRO_BALANCA_ITEM"));
    r.id_parametro_balanca = real(f("ID_PARAMETRO_BALANCA"));
    r.estacao = s("ESTACAO");
}

TLayoutBalancaFixa LayoutBalancaFixa(const Query &p)
{
    auto caracter = [&p](const char *coluna) {
        const int codigo = p.FieldByName(QLatin1String(coluna)).toInt();
        return codigo ? QString(QChar(codigo)) : QString();
    };
    TLayoutBalancaFixa layout;
    layout.modelo = p.FieldByName(QStringLiteral("BALANCA")).toString().trimmed().toUpper();
    layout.inicio = caracter("INICIO_STRING");
    layout.fim = caracter("FIM_STRING");
    layout.posicaoEstab = p.FieldByName(QStringLiteral("POSICOES_ESTAB")).toInt();
    layout.posicaoPeso = p.FieldByName(QStringLiteral("POSICOES_PESO")).toInt();
    layout.tamanho = p.FieldByName(QStringLiteral("TAMANHO_STRING")).toInt();
    layout.estavel = p.FieldByName(QStringLiteral("CARACTER_ESTAB")).toString().left(1);
    layout.oscilando = p.FieldByName(QStringLiteral("CARACTER_ZERADA")).toString().left(1);
    return layout;
}
