// Money: an exact fixed-point amount of euro, counted in ten-thousandths,
// and its display as "#,##0.00 €" in the user's locale.
#pragma once

#include <QLocale>
#include <QString>

#include <compare>
#include <cstdint>

class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromTenThousandths(std::int64_t v) { return Money(v); }
    static constexpr Money fromEuros(std::int64_t euros) { return Money(euros * 10000); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    // For amounts worked out through a floating step (a percentage, an
    // average): the nearest ten-thousandth, halves to even. The tie is judged
    // on the double times 10000, so 0.00025 (binary 2.5 ten-thousandths
    // after the product) goes to 0.0002. Throws std::overflow_error when the
    // amount does not fit.
    static Money fromDouble(double euros);

    constexpr std::int64_t tenThousandths() const { return v_; }
    double toDouble() const { return double(v_) / 10000.0; }

    constexpr Money operator-() const { return Money(-v_); }
    constexpr Money& operator+=(Money o) { v_ += o.v_; return *this; }
    constexpr Money& operator-=(Money o) { v_ -= o.v_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, std::int64_t k) { return Money(a.v_ * k); }
    friend constexpr Money operator*(std::int64_t k, Money a) { return Money(a.v_ * k); }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};

// Whole euros: 10_euro.
constexpr Money operator""_euro(unsigned long long euros)
{
    return Money::fromEuros(static_cast<std::int64_t>(euros));
}

// "1.234,50 €" in Italian. The ten-thousandths are rounded to cents with
// halves away from zero, as a number format rounds (0.0050 shows 0,01;
// 104.6250 shows 104,63); an amount that rounds to zero cents shows no sign.
QString formatMoney(Money m, const QLocale& locale = QLocale());
