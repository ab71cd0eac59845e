// What autoplay counts over its games: the windows opened, by kind, and the
// broken invariants.
#pragma once

#include <QString>
#include <QStringList>

#include <iterator>
#include <utility>

struct Conteggi {
    long long games = 0;
    long long moves = 0;
    long long newspaper = 0;
    long long citycard = 0;
    long long surprise = 0;
    long long bonus = 0;
    long long cardturn = 0;
    long long cards4 = 0;
    long long truefalse = 0;
    long long city = 0;
    long long capital = 0;
    long long ordering = 0;
    long long puzzle = 0;
    long long final = 0;
    long long ceremony = 0;
    long long violations = 0;

    // The counts by name, in the order of the summary line.
    static const auto& voci()
    {
        static const std::pair<const char*, long long Conteggi::*> v[] = {
            {"games", &Conteggi::games},         {"moves", &Conteggi::moves},
            {"newspaper", &Conteggi::newspaper}, {"citycard", &Conteggi::citycard},
            {"surprise", &Conteggi::surprise},   {"bonus", &Conteggi::bonus},
            {"cardturn", &Conteggi::cardturn},   {"cards4", &Conteggi::cards4},
            {"truefalse", &Conteggi::truefalse}, {"city", &Conteggi::city},
            {"capital", &Conteggi::capital},     {"ordering", &Conteggi::ordering},
            {"puzzle", &Conteggi::puzzle},       {"final", &Conteggi::final},
            {"ceremony", &Conteggi::ceremony},   {"violations", &Conteggi::violations},
        };
        return v;
    }

    // "games=3 moves=120 ...": the summary line.
    QString riga() const
    {
        QStringList parti;
        for (const auto& [nome, campo] : voci())
            parti << QStringLiteral("%1=%2").arg(QLatin1String(nome)).arg(this->*campo);
        return parti.join(QLatin1Char(' '));
    }

    // Adds the counts of another run's summary line; false when the line
    // lacks one of them.
    bool somma(const QString& altra)
    {
        Conteggi letti;
        int trovati = 0;
        for (const QString& parte : altra.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int uguale = parte.indexOf(QLatin1Char('='));
            for (const auto& [nome, campo] : voci()) {
                bool ok = false;
                if (uguale > 0 && parte.left(uguale) == QLatin1String(nome)) {
                    letti.*campo = parte.mid(uguale + 1).toLongLong(&ok);
                    if (ok)
                        ++trovati;
                }
            }
        }
        if (trovati != int(std::size(voci())))
            return false;
        for (const auto& [nome, campo] : voci())
            this->*campo += letti.*campo;
        return true;
    }
};
