#pragma once
#include <QString>
#include <QByteArray>
#include <cfloat>
#include <cstdint>
#include <exception>
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");
using Extended = long double;

// Errors that escape an event handler; the application shows Message() in its error box.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);
    const QString& Message() const noexcept;
    const char* what() const noexcept override;   // UTF-8 of Message()
private:
    QString message_;
    QByteArray utf8_;
};
class EConvertError : public Exception { public: using Exception::Exception; };
class EOverflow : public Exception { public: using Exception::Exception; };

// Decimal text with ',' as separator, optional sign, exponent and surrounding
// spaces; correctly rounded. Throws EConvertError for any other text and
// EOverflow when the value lies beyond the extended range.
Extended StrToFloat(const QString& text);

// Nearest double (ties to even). Throws EOverflow when that is infinite, and
// for an infinite or NaN input; tiny values underflow quietly.
double StoreDouble(Extended value);

// General format: 15 significant digits, ',' as separator, trailing zeros dropped.
QString FloatToStr(Extended value);

QString IntToStr(std::int64_t value);

// Nearest integer, ties to even. Throws EOverflow outside the int64 range or for NaN.
std::int64_t Round(Extended value);
