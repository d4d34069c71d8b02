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
    // A message that quotes text from outside the program (a pasted field)
    // between `before` and `after`; the error box lays that text out apart.
    Exception(const QString& before, const QString& quoted, const QString& after);
    const QString& Message() const noexcept;
    const char* what() const noexcept override;   // UTF-8 of Message()
    // Where the quoted text stands in Message(): -1 when it quotes none.
    qsizetype QuoteStart() const noexcept { return quoteStart_; }
    qsizetype QuoteLength() const noexcept { return quoteLength_; }
private:
    QString message_;
    QByteArray utf8_;
    qsizetype quoteStart_ = -1;
    qsizetype quoteLength_ = 0;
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
