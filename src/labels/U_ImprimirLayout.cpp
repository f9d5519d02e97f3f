#include "U_ImprimirLayout.h"

#include "U_DadosZPL.h"
#include "U_LayoutEtiqueta.h"
#include "entry/Query.h"
#include "entry/U_ZORVA.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Context of this unit's texts.
struct U_ImprimirLayout
{
    Q_DECLARE_TR_FUNCTIONS(U_ImprimirLayout)
};

const QString OperacaoAbortada = QStringLiteral("Operation aborted");

} // namespace

TImpressaoLayout::TImpressaoLayout(const QString &conexao)
    : relogio([] { return QDateTime::currentDateTime(); }),
      m_conexao(conexao.trimmed().isEmpty() ? QString(Database::DefaultConnection) : conexao.trimmed())
{
}

void TImpressaoLayout::avisa(const QString &texto, int tamanho)
{
    if (mensagem)
        mensagem(texto, tamanho, true);
}

QString TImpressaoLayout::PastaTrabalho() const
{
    QString pasta = pastaTrabalho;
    if (pasta.isEmpty())
        pasta = QDir::tempPath() + QStringLiteral("/ZORVA");
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(U_ImprimirLayout::tr("Não foi possível criar a pasta %1.").arg(pasta).toStdString());
    return QDir::cleanPath(pasta) + QLatin1Char('/');
}

QString TImpressaoLayout::ArquivoTrabalho(const QString &numeroCaixa) const
{
    // A box number is a file name here, never a path.
    QString caixa = numeroCaixa;
    caixa.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString base = PastaTrabalho() + QStringLiteral("etiqueta_") + caixa;
    QString nome = base;
    int sufixos = 0;
    // A link at the name counts as taken, even one that points nowhere.
    while (QFileInfo::exists(nome) || QFileInfo(nome).isSymLink()) {
        if (sufixos == 11)
            throw std::runtime_error(OperacaoAbortada.toStdString());
        ++sufixos;
        nome = base + relogio().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
    }
    return nome;
}

void TImpressaoLayout::vinculaParametros(Query &q)
{
    for (const QString &nome : q.paramNames()) {
        QVariant valor;
        // Names the worker does not know stay unbound.
        if (ValorParametroLayoutTexto(etiqueta, nome, m_consultas, valor))
            q.setParam(nome, valor);
    }
}

bool TImpressaoLayout::imprimeZPL(double idLayout, const QString &sqlLayout)
{
    try {
        const QString sqlDados = etiqueta.sqlFixaImpressao.isEmpty() ? sqlLayout : etiqueta.sqlFixaImpressao;
        TParametrosEtiquetaList parametros;
        parametros.conexao = m_conexao;
        DeclaraParametrosEtiqueta(etiqueta, Query(m_conexao, sqlDados).paramNames(), parametros, m_consultas);
        return parametros.ImprimirZPL(etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(), idLayout);
    } catch (const std::exception &e) {
        avisa(QString::fromUtf8(e.what()), 20);
        return false;
    }
}

bool TImpressaoLayout::ImprimirLayout(bool secundario)
{
    cancelado = false;
    double numero = etiqueta.idLayoutImpressao;
    if (secundario) {
        if (etiqueta.idLayoutImpressaoSecundaria == 0) {
            etiquetaImpressa = true;
            return true;
        }
        numero = etiqueta.idLayoutImpressaoSecundaria;
    }
    const QString numeroTexto = VariantParaTexto(numero);

    Query layout(m_conexao);
    layout.SQL() << QStringLiteral(
        "SELECT L.ID_LAYOUT_EXP, L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO, L.ID_IDIOMA, L.SQL,")
                 << QStringLiteral("       L.ATIVO, COALESCE(L.NOVO_LAYOUT, 0) NOVO_LAYOUT")
                 << QStringLiteral("  FROM ZORVA_VEN.LAYOUT_EXP L")
                 << QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT");
    layout.setParam(QStringLiteral("ID_LAYOUT"), numero);
    layout.Open();
    if (layout.IsEmpty()) {
        avisa(U_ImprimirLayout::tr("Verifique a existência do Layout Informado(%1)!").arg(numeroTexto), 20);
        cancelado = true;
        etiquetaImpressa = false;
        return false;
    }

    if (layout.FieldByName(QStringLiteral("NOVO_LAYOUT")).toInt() == 1) {
        etiquetaImpressa = imprimeZPL(numero, layout.FieldByName(QStringLiteral("SQL")).toString());
        return etiquetaImpressa;
    }

    QVariantHash dadosLayout;
    for (const QString &campo : layout.FieldNames())
        dadosLayout.insert(campo.toUpper(), layout.FieldByName(campo));
    const bool impresso = imprimeTexto(numero, dadosLayout);
    etiquetaImpressa = impresso;
    return impresso;
}

bool TImpressaoLayout::imprimeTexto(double idLayout, const QVariantHash &layout)
{
    const QString numeroTexto = VariantParaTexto(idLayout);
    QString arquivo;
    bool enviarArquivo = false;
    bool impresso = false;
    Impressaodll = false;
    try {
        arquivo = ArquivoTrabalho(etiqueta.numeroCaixa);
        if (LayoutInativo(layout.value(QStringLiteral("ATIVO")))) {
            avisa(U_ImprimirLayout::tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                      .arg(numeroTexto),
                  20);
            throw std::runtime_error(OperacaoAbortada.toStdString());
        }
        const QString sqlDados = etiqueta.sqlFixaImpressao.trimmed().isEmpty()
                                     ? layout.value(QStringLiteral("SQL")).toString()
                                     : etiqueta.sqlFixaImpressao;
        Query dados(m_conexao, sqlDados);
        vinculaParametros(dados);
        const QList<ColunaDadosLayout> colunas = DescreveColunasLayout(m_conexao, sqlDados);
        Query campos(m_conexao, SqlCamposLayout(VarianteLayout::Trabalho));
        campos.setParam(QStringLiteral("id_layout_exp"), idLayout);
        campos.Open();
        QString itens;
        for (campos.First(); !campos.Eof(); campos.Next())
            MontaCampoLayoutEtiqueta(campos, colunas, itens, Impressaodll);

        Query resultado(m_conexao, MontaComandoLayout(itens, sqlDados));
        const QStringList parametros = dados.paramNames();
        for (const QString &p : parametros)
            resultado.setParam(p, dados.param(p));
        resultado.Open();

        if (resultado.IsEmpty()) {
            QString texto
                = U_ImprimirLayout::tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
                      .arg(numeroTexto);
            for (const QString &p : parametros)
                texto += p.toUpper() + QStringLiteral(" = ") + VariantParaTexto(dados.param(p)) + QLatin1Char('\n');
            texto += U_ImprimirLayout::tr("Total parametros: ") + QString::number(parametros.size());
            avisa(texto, 20);
        } else if (Impressaodll) {
            QString texto;
            const QStringList colunasResultado = resultado.FieldNames();
            for (int r = 0; r < resultado.RecordCount(); ++r) {
                TMontadorZPL etiquetaLinha(false);
                for (int c = 0; c < colunasResultado.size(); ++c) {
                    const QString valor = resultado.value(r, c).toString();
                    const QString &coluna = colunasResultado.at(c);
                    if (!ColunaDeDadosLayout(coluna))
                        etiquetaLinha.Comandos(valor);
                    else
                        etiquetaLinha.Dados(coluna.contains(QLatin1String("UNICODE"), Qt::CaseInsensitive)
                                                ? HexParaTexto(valor)
                                                : valor);
                }
                texto += etiquetaLinha.Texto();
            }
            try {
                EnviaTextoImpressora(texto, etiqueta.portaImpressora);
                impresso = true;
            } catch (const std::exception &e) {
                avisa(QString::fromUtf8(e.what()), 20);
            }
        } else {
            // Created here and now (never an existing file or a link put at
            // the name meanwhile): the work folder may be shared.
            QFile saida(arquivo);
            if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text))
                throw std::runtime_error(saida.errorString().toStdString());
            QByteArray conteudo;
            for (const QString &linha : LinhasLayout(resultado))
                conteudo += linha.toLocal8Bit() + '\n';
            if (saida.write(conteudo) != conteudo.size() || !saida.flush())
                throw std::runtime_error(saida.errorString().toStdString());
            saida.close();
            enviarArquivo = true;
        }
    } catch (const std::exception &e) {
        avisa(U_ImprimirLayout::tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + QLatin1Char('\n')
                  + numeroTexto + QStringLiteral(" - ") + layout.value(QStringLiteral("DESCRICAO")).toString()
                  + QStringLiteral("!\n\n") + QString::fromUtf8(e.what()),
              9);
        enviarArquivo = false;
        impresso = false;
    }

    if (idLayout != 0 && registraUso) {
        // Printing does not depend on the usage stamp.
        try {
            MarcaUsoLayout(m_conexao, idLayout);
        } catch (const std::exception &) {
        }
    }

    if (enviarArquivo) {
        if (etiqueta.usaSpoolImpressora)
            impresso = EnviaArquivoSpooler(arquivo, QString(), mensagem) == 0;
        else
            impresso = !EnviaArquivoPorta(arquivo, etiqueta.portaImpressora, mensagem);
    }
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo))
        QFile::remove(arquivo);
    Impressaodll = false;
    return impresso;
}
