#pragma once
// Code 128 as a ZPL printer encodes the data of ^BC: in its default mode the
// subset is the one the data starts with (>9 A, >: B, >; C; B without one)
// and changes only where the data says so with its invocation codes (>5 to
// subset C, >6 and >7 to B and A, >8 FNC1, >0 >< >= for '>' '^' '~'); the
// UCC case mode (U) takes 19 digits and adds their check digit after FNC1.

#include <QByteArray>
#include <QString>
#include <vector>

struct TCode128ZPL
{
    std::vector<int> valores;  // the symbol's values, start to check digit
    std::vector<bool> modulos; // dark or light, one per module, with the stop
    QString texto;             // the interpretation line
};

// False, with the reason in erro, when nothing can be encoded.
bool CodificaCode128ZPL(const QByteArray &dados, char modo, TCode128ZPL &saida, QString &erro);

// The GS1 check digit of a string of digits (weights 3 and 1 from the right).
int DigitoGS1(const QByteArray &digitos);
