// Money conversions and display.
#include "state/Money.h"

#include <cmath>
#include <limits>
#include <stdexcept>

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
    // Work on the magnitude as unsigned so the most negative amount formats
    // too; cents are rounded with halves away from zero, as a number format
    // does.
    const std::int64_t v = m.tenThousandths();
    const bool negative = v < 0;
    const std::uint64_t size = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    const std::uint64_t magnitude = (size + 50) / 100;
    QString fraction = locale.toString(static_cast<qulonglong>(magnitude % 100));
    if (magnitude % 100 < 10)
        fraction.prepend(locale.zeroDigit());
    QString text = locale.toString(static_cast<qulonglong>(magnitude / 100))
        + locale.decimalPoint() + fraction + QStringLiteral(" €");
    if (negative && magnitude != 0)
        text.prepend(locale.negativeSign());
    return text;
}
