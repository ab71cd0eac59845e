// Cutting players' names by visible characters.
#include "board/Nomi.h"

#include <QTextBoundaryFinder>

namespace nomi {

namespace {

// The position just after the n-th character, or -1 when the text is shorter.
qsizetype fineCarattere(const QString& testo, int n)
{
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    int contati = 0;
    while (confini.toNextBoundary() != -1) {
        if (++contati == n)
            return confini.position();
    }
    return -1;
}

} // namespace

int contaCaratteri(const QString& testo)
{
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    int contati = 0;
    while (confini.toNextBoundary() != -1)
        ++contati;
    return contati;
}

QString tagliaNome(const QString& nome)
{
    if (contaCaratteri(nome) <= LunghezzaMassima)
        return nome;
    return nome.left(fineCarattere(nome, LunghezzaMassima)) + QStringLiteral("...");
}

} // namespace nomi
