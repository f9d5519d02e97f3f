#include "U_Code128ZPL.h"

#include <QCoreApplication>

namespace {

struct U_Code128ZPL
{
    Q_DECLARE_TR_FUNCTIONS(U_Code128ZPL)
};

// Bar and space widths of each value (0 to 105); the stop pattern apart.
const char *const Padroes[106] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
const char *const Parada = "2331112";

enum Subconjunto { A, B, C };
constexpr int CodigoC = 99, CodigoB = 100, CodigoA = 101, FNC1 = 102, InicioA = 103, InicioB = 104, InicioC = 105;

void acrescentaPadrao(std::vector<bool> &modulos, const char *padrao)
{
    bool escuro = true;
    for (const char *c = padrao; *c; ++c, escuro = !escuro)
        modulos.insert(modulos.end(), size_t(*c - '0'), escuro);
}

} // namespace

int DigitoGS1(const QByteArray &digitos)
{
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += (digitos.at(digitos.size() - 1 - i) - '0') * (i % 2 == 0 ? 3 : 1);
    return (10 - soma % 10) % 10;
}

bool CodificaCode128ZPL(const QByteArray &dados, char modo, TCode128ZPL &saida, QString &erro)
{
    saida = TCode128ZPL();
    std::vector<int> &v = saida.valores;
    if (modo == 'U') {
        // 19 digits (zeros on the left, the rest dropped), then their check.
        QByteArray digitos;
        for (const char c : dados)
            if (c >= '0' && c <= '9')
                digitos += c;
        digitos = digitos.left(19).rightJustified(19, '0');
        digitos += char('0' + DigitoGS1(digitos));
        v = {InicioC, FNC1};
        for (int i = 0; i < digitos.size(); i += 2)
            v.push_back((digitos.at(i) - '0') * 10 + digitos.at(i + 1) - '0');
        saida.texto = QStringLiteral("(%1) %2").arg(QString::fromLatin1(digitos.left(2)),
                                                    QString::fromLatin1(digitos.mid(2)));
    } else {
        Subconjunto s = B;
        qsizetype i = 0;
        if (dados.size() >= 2 && dados.at(0) == '>' && (dados.at(1) == '9' || dados.at(1) == ':' || dados.at(1) == ';')) {
            s = dados.at(1) == '9' ? A : dados.at(1) == ':' ? B : C;
            i = 2;
        }
        v.push_back(s == A ? InicioA : s == B ? InicioB : InicioC);
        QString ignorados;
        while (i < dados.size()) {
            const char c = dados.at(i);
            if (c == '>' && i + 1 < dados.size()) {
                const char codigo = dados.at(i + 1);
                i += 2;
                int valor = -1;
                switch (codigo) {
                case '<': valor = 62; break;
                case '0': valor = 30; break;
                case '=': valor = 94; break;
                case '1': valor = 95; break;
                case '2': valor = 96; break;
                case '3': valor = 97; break;
                case '4': valor = 98; break;
                case '5': valor = CodigoC; break;
                case '6': valor = CodigoB; break;
                case '7': valor = CodigoA; break;
                case '8': valor = FNC1; break;
                default: break;
                }
                if (valor < 0) {
                    ignorados += QString::fromLatin1(dados.mid(i - 2, 2));
                    continue;
                }
                // Subset C has no characters of its own below 100.
                if (s == C && valor < CodigoC) {
                    ignorados += QString::fromLatin1(dados.mid(i - 2, 2));
                    continue;
                }
                v.push_back(valor);
                if (valor == 30 || valor == 62 || valor == 94)
                    saida.texto += QChar(valor + 32);
                if (valor == CodigoC)
                    s = C;
                else if (valor == CodigoB && s != B)
                    s = B;
                else if (valor == CodigoA && s != A)
                    s = A;
                continue;
            }
            ++i;
            const uchar u = uchar(c);
            if (s == C) {
                if (c >= '0' && c <= '9' && i < dados.size() && dados.at(i) >= '0' && dados.at(i) <= '9') {
                    v.push_back((c - '0') * 10 + dados.at(i) - '0');
                    saida.texto += QString::fromLatin1(dados.mid(i - 1, 2));
                    ++i;
                } else {
                    ignorados += QLatin1Char(c);
                }
            } else if (s == B && u >= 32 && u <= 127) {
                v.push_back(u - 32);
                saida.texto += QLatin1Char(c);
            } else if (s == A && u < 96) {
                v.push_back(u >= 32 ? u - 32 : u + 64);
                saida.texto += QLatin1Char(c);
            } else {
                ignorados += QLatin1Char(c);
            }
        }
        if (!ignorados.isEmpty())
            erro = U_Code128ZPL::tr("dados fora do subconjunto: %1").arg(ignorados);
    }
    if (v.size() < 2 && modo != 'U') {
        if (erro.isEmpty())
            erro = U_Code128ZPL::tr("sem dados");
        return false;
    }
    int soma = v.front();
    for (size_t k = 1; k < v.size(); ++k)
        soma += v[k] * int(k);
    v.push_back(soma % 103);
    for (const int valor : v)
        acrescentaPadrao(saida.modulos, Padroes[valor]);
    acrescentaPadrao(saida.modulos, Parada);
    return true;
}
