// Destination-market requirements of a carcass piece. Until they are built,
// every piece that needs them is refused with a clear message: using a
// carcass nobody checked for its market is worse than not using it.
#include "U_PesagemDesossaDetalhe.h"

#include "ui/framework/U_Mensagem.h"

namespace {
QString naoDisponivel()
{
    return TF_PesagemDesossaDetalhe::tr("As exigências do mercado de destino ainda não são verificadas nesta estação.");
}
} // namespace

bool TF_PesagemDesossaDetalhe::ValidaExigenciasDestino(const QString &)
{
    return AplicaRecusa(RecusaEtiqueta::destino(naoDisponivel(), 20, false));
}

bool TF_PesagemDesossaDetalhe::ValidaProcedencia()
{
    MostraMensagem(naoDisponivel(), 20);
    return true;
}

bool TF_PesagemDesossaDetalhe::ProcedenciaPermitida(const QVariant &, const QVariant &)
{
    return false;
}

QString TF_PesagemDesossaDetalhe::SiglaDestinoAbate(const QVariant &)
{
    return {};
}

bool TF_PesagemDesossaDetalhe::ValidacaoProcedenciaAtiva(const QVariant &)
{
    return true;
}

QVariant TF_PesagemDesossaDetalhe::DataAbateRegistro(const QVariant &)
{
    return {};
}

QString TF_PesagemDesossaDetalhe::DesclassificacaoLoteAbate(const QVariant &, const QVariant &)
{
    return naoDisponivel();
}
