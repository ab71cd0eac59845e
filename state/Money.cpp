// Money conversions and display.
#include "state/Money.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// n / d rounded to the nearest integer, halves to even (d > 0).
std::int64_t divideHalfEven(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    // now n = q*d + r with 0 <= r < d
    if (2 * r > d || (2 * r == d && (q % 2 != 0)))
        ++q;
    return q;
}

} // namespace

Money Money::fromDouble(double euros)
{
    const double scaled = euros * 10000.0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        throw std::overflow_error("money amount out of range");
    double whole = std::floor(scaled);
    const double frac = scaled - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole >= limit)
        throw std::overflow_error("money amount out of range");
    return Money(static_cast<std::int64_t>(whole));
}

QString formatMoney(Money m, const QLocale& locale)
{
    const std::int64_t cents = divideHalfEven(m.tenThousandths(), 100);
    // Work on the magnitude as unsigned so the most negative amount formats too.
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents)
                                             : static_cast<std::uint64_t>(cents);
    QString fraction = locale.toString(static_cast<qulonglong>(magnitude % 100));
    if (magnitude % 100 < 10)
        fraction.prepend(locale.zeroDigit());
    QString text = locale.toString(static_cast<qulonglong>(magnitude / 100))
        + locale.decimalPoint() + fraction + QStringLiteral(" €");
    if (negative)
        text.prepend(locale.negativeSign());
    return text;
}
