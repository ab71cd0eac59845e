// What autoplay counts over its games: the windows opened, by kind, and the
// broken invariants.
#pragma once

#include <QString>
#include <QStringList>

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

    // "games=3 moves=120 ...": the summary line.
    QString riga() const
    {
        const std::pair<const char*, long long> voci[] = {
            {"games", games},         {"moves", moves},       {"newspaper", newspaper}, {"citycard", citycard},
            {"surprise", surprise},   {"bonus", bonus},       {"cardturn", cardturn},   {"cards4", cards4},
            {"truefalse", truefalse}, {"city", city},         {"capital", capital},     {"ordering", ordering},
            {"puzzle", puzzle},       {"final", final},       {"ceremony", ceremony},   {"violations", violations},
        };
        QStringList parti;
        for (const auto& [nome, valore] : voci)
            parti << QStringLiteral("%1=%2").arg(QLatin1String(nome)).arg(valore);
        return parti.join(QLatin1Char(' '));
    }
};
