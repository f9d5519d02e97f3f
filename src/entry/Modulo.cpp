#include "Modulo.h"

#include "Database.h"
#include "StationLog.h"
#include "U_Datamodule_Library.h"
#include "U_ZORVA.h"
#include "station/U_PesagemDesossa.h"
#include "ui/framework/C_PesquisaGlobal5.h"
#include "ui/framework/EventGuard.h"
#include "ui/framework/KeyRepeatGuard.h"
#include "ui/framework/U_Erro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDriver>
#include <ctime>
#include <stdexcept>

static void initModuleResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace Modulo {

namespace {
bool loaded = false;
std::function<QDateTime()> &relogioLocal()
{
    static std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };
    return relogio;
}

template <typename T>
void destroy(T *&object)
{
    T *o = object;
    object = nullptr;
    delete o;
}
} // namespace

void carregar()
{
    if (loaded || !QCoreApplication::instance())
        return;
    // Without TZ, the C library looks at /etc/localtime on disk for every
    // local-time conversion, and a grid of thousands of weighings converts
    // one timestamp per row. Naming the same file once keeps the same zone
    // and spares those checks.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        ::tzset();
    }
    initModuleResources();
    StationLog::start();
    StationLog::setTerminal(NomeTerminal());
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    loaded = true;
}

bool carregado()
{
    return loaded;
}

void setRelogioLocal(std::function<QDateTime()> relogio)
{
    relogioLocal() = relogio ? std::move(relogio) : [] { return QDateTime::currentDateTime(); };
}

bool relogiosDivergem(const QDateTime &servidor, const QDateTime &local)
{
    // Compared in whole milliseconds so that exactly the tolerance still passes.
    const qint64 tolerancia = qint64(ToleranciaRelogio * 24 * 60 * 60 * 1000);
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca > tolerancia || diferenca < -tolerancia;
}

void DBSync(void *, void *handle, void *)
{
    carregar();
    setFailureHandler([](const std::exception &e) {
        if (F_Erro)
            F_Erro->Translate(e);
        else
            throw std::runtime_error(e.what());
    });
    TDatabase *db = DataModule_Library->Database1;
    auto *host = static_cast<QSqlDriver *>(handle);
    db->Close();
    db->attach(host);
    const QString parametros = LeParametrosSessao();
    db->detach();
    db->setParams(parametros.isEmpty() ? QStringList() : parametros.split(QLatin1Char('\n')));
    db->attach(host);
    StationLog::setOperator(Database::parameterValue(db->Params(), QStringLiteral("USER NAME")).trimmed().toUpper());

    bool ok = false;
    int idioma = Database::parameterValue(db->Params(), QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        idioma = 1;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
}

void Ex_F_PesagemDesossa(void *, bool modal)
{
    auto *tela = new TF_PesagemDesossa;
    F_PesagemDesossa = tela;
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = relogioLocal()();
    if (!modal) {
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
        return;
    }
    if (relogiosDivergem(servidor, local))
        QMessageBox::warning(nullptr, QCoreApplication::translate("Modulo", "Aviso"),
                             QCoreApplication::translate("Modulo", "Data/hora do servidor é muito diferente do computador local."),
                             QMessageBox::Ok);
    else
        tela->exec();
    delete tela;
}

void LibExit()
{
    destroy(F_PesquisaGlobal);
    destroy(F_PesquisaGlobal2);
    destroy(F_PesquisaGlobal5);
    destroy(F_PesquisaGlobal5Report);
    destroy(F_Erro);
    destroy(DataModule_Library);
    setFailureHandler({});
    KeyRepeatGuard::uninstall();
    loaded = false;
    StationLog::stop();
}

} // namespace Modulo
