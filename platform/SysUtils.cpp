#include "SysUtils.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

Exception::Exception(const QString& message)
    : message_(message), utf8_(message.toUtf8()) {}

Exception::Exception(const QString& before, const QString& quoted, const QString& after)
    : Exception(before + quoted + after)
{
    quoteStart_ = before.size();
    quoteLength_ = quoted.size();
}

const QString& Exception::Message() const noexcept { return message_; }

const char* Exception::what() const noexcept { return utf8_.constData(); }

namespace {

[[noreturn]] void throwOverflow()
{
    throw EOverflow(QStringLiteral("Floating point overflow"));
}

[[noreturn]] void throwNotANumber(const QString& text)
{
    throw EConvertError(QStringLiteral("'"), text, QStringLiteral("' is not a valid floating point value"));
}

// The process locale may use ',' as its decimal point; the numeric work must not see it.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Past this an exponent cannot change the outcome (overflow or zero), and the
// accumulator stays far from int64 overflow.
constexpr std::int64_t kExponentCap = 1000000000000000;

// Decimal exponents of the leading digit beyond which the result is certainly
// infinite or zero; between them the C library decides.
constexpr std::int64_t kSurelyOverflows = 5000;
constexpr std::int64_t kSurelyVanishes = -5000;

template <typename Int>
void appendInt(std::string& out, Int value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

Extended StrToFloat(const QString& text)
{
    const qsizetype length = text.size();
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < length ? text[k].unicode() : char16_t(0); };

    while (at(i) == u' ')
        ++i;
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }

    std::string digits;   // integer and fraction digits run together
    std::int64_t fractionLength = 0;
    bool hasMantissa = false;
    for (; isAsciiDigit(at(i)); ++i) {
        digits += char(at(i));
        hasMantissa = true;
    }
    if (at(i) == u',') {
        hasMantissa = true;
        for (++i; isAsciiDigit(at(i)); ++i) {
            digits += char(at(i));
            ++fractionLength;
        }
    }
    if (!hasMantissa)
        throwNotANumber(text);

    std::int64_t exponent = 0;
    if (at(i) == u'E' || at(i) == u'e') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == u'+' || at(i) == u'-') {
            negativeExponent = at(i) == u'-';
            ++i;
        }
        for (; isAsciiDigit(at(i)); ++i) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (at(i) - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (at(i) == u' ')
        ++i;
    if (i != length)
        throwNotANumber(text);

    // value = digits x 10^scale; drop the zeros that carry no information.
    std::int64_t scale = exponent - fractionLength;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        return negative ? -0.0L : 0.0L;

    const std::int64_t leadingExponent = scale + std::int64_t(digits.size()) - 1;
    if (leadingExponent > kSurelyOverflows)
        throwOverflow();
    if (leadingExponent < kSurelyVanishes)
        return negative ? -0.0L : 0.0L;

    std::string canonical = negative ? "-" : "";
    canonical += digits;
    canonical += 'e';
    appendInt(canonical, scale);

    const Extended value = strtold_l(canonical.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        throwOverflow();
    return value;
}

double StoreDouble(Extended value)
{
    if (!std::isfinite(value))
        throwOverflow();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throwOverflow();
    return stored;
}

QString FloatToStr(Extended value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    constexpr int kDigits = 15;
    // "[-]d.dddddddddddddde[+-]x": correctly rounded to kDigits and locale-free.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kDigits - 1);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits(1, p[0]);
    digits.append(p + 2, kDigits - 1);
    p += 2 + (kDigits - 1) + 1;   // past the 'e'
    const bool negativeExponent = *p == '-';
    int exponent = 0;
    std::from_chars(p + 1, result.ptr, exponent);
    if (negativeExponent)
        exponent = -exponent;

    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < kDigits) {
        if (exponent < 0) {
            out += "0,";
            out.append(std::size_t(-exponent - 1), '0');
            out += digits;
        } else {
            const std::size_t integerDigits = std::size_t(exponent) + 1;
            if (digits.size() <= integerDigits) {
                out += digits;
                out.append(integerDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, integerDigits);
                out += ',';
                out.append(digits, integerDigits, std::string::npos);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += ',';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        appendInt(out, exponent);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString IntToStr(std::int64_t value)
{
    return QString::number(qlonglong(value));
}

std::int64_t Round(Extended value)
{
    // No part value comes near the int64 range; refuse rather than wrap.
    if (!(value >= -0x1p63L && value < 0x1p63L))
        throwOverflow();
    return llrintl(value);
}
