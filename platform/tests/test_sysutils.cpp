/*
 * Checks the conversions between text, extended precision numbers, doubles and 64-bit integers at
 * the points where rounding, range or notation changes. Most cases stand in tables that pair an
 * input with its exact result, and each test walks through one table. The locale test runs the
 * same tables again through transcript() and compares the outcomes line by line, so a row added to
 * a table is covered there as well. The expected values assume a long double with a 64-bit
 * significand, the x87 format.
 */
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

const QString kOverflow = QStringLiteral("Floating point overflow");

// Builds the long runs of zeros that push a digit or an exponent far beyond the range of the type.
QString repeated(char c, int count) { return QString(count, QLatin1Char(c)); }

// Exactly halfway between 1 and the next long double up.
const QString kHalfUlpAboveOne =
    QStringLiteral("1,0000000000000000000542101086242752217003726400434970855712890625");
// Exactly halfway between 1 + 2^-63 and 1 + 2^-62.
const QString kThreeHalfUlpsAboveOne =
    QStringLiteral("1,0000000000000000001626303258728256651011179201304912567138671875");

// A text that must be read, with the value nearest to it in extended precision.
struct Accepted {
    QString text;
    Extended value;
};

// The decimal separator is the comma, spaces around the number are skipped, and an exponent
// without digits counts as zero, so "1e" is 1. Range can be judged only after digits and exponent
// are combined: 1 followed by 5000 zeros and "e-5000" is exactly 1. Values too small become zero
// with the sign kept.
std::vector<Accepted> acceptedTexts()
{
    return {
        {"100", 100},
        {"0,7", 0.7L},
        {"0,29999", 0.29999L},
        {"0,299991", 0.299991L},
        {"  -1,5e+3  ", -1500},
        {"12,", 12},
        {",", 0},
        {"+,5", 0.5L},
        {",5", 0.5L},
        {"1e", 1},
        {"1E-", 1},
        {"2E+", 2},
        {"007", 7},
        {"-0", -0.0L},
        {"1,5E-7", 1.5e-7L},
        {"99999,5", 99999.5L},
        {"1e4000", 1e4000L},
        {"1,18973149535723176502e4932", LDBL_MAX},
        {"1e-4940", 1e-4940L},                      // subnormal
        {"1e-5000", 0.0L},
        {"-1e-5000", -0.0L},
        {"1e-99999999999999999999999", 0.0L},
        {"0e99999999999999999999999", 0.0L},
        {"1e0000000000000000000000003", 1000},
        {"1" + repeated('0', 399), 1e399L},
        {"0," + repeated('0', 399) + "1", 1e-400L},
        {repeated('0', 500) + "1", 1},
        {"1" + repeated('0', 5000) + "e-5000", 1},
        {"0," + repeated('0', 5000) + "1e5001", 1},
        // Ties in the last bit go to even; any digit beyond a tie breaks it.
        {kHalfUlpAboveOne, 1},
        {kHalfUlpAboveOne + repeated('0', 400) + "1", 0x1.0000000000000002p0L},
        {kThreeHalfUlpsAboveOne, 0x1.0000000000000004p0L},
    };
}

// Of the white space only the plain space may surround a number, so tab, newline and no-break
// space are refused. So are digits outside ASCII, and "inf", "nan" and "0x10", which the C
// function strtold would take. The last text ends in a real NUL character that must not be lost.
std::vector<QString> rejectedTexts()
{
    return {
        "", "1.5", "1,2,3", "abc", "1e5e", "--1", "+-1", "1 2", "e5", "+", " ", "-",
        "1,5x", "inf", "nan", "0x10", "1e+-5", "1 e5", "1e 5", "1,5 ,",
        "\t1", "1\t", "1\n", QStringLiteral("\u0661"), QStringLiteral("\uFF11"),
        QStringLiteral("1\u00A0"), QString("1") + QChar(0),
    };
}

// "1,2e4932" lies just above the largest value, about 1,19e4932. In the last text the 1 stands at
// decimal place 101, so the value is 1e4999, still too large.
std::vector<QString> overflowingTexts()
{
    return {
        "1e5000", "-1e5000", "1,2e4932", "1e99999999999999999999999",
        "1" + repeated('0', 5000), "0," + repeated('0', 100) + "1e5100",
    };
}

struct Formatted {
    Extended value;
    const char* text;
};

// Fifteen significant digits without trailing zeros, in plain notation from 0,00001 up to but not
// including 1E15. The notation is chosen after rounding: 999999999999999.5 rounds up to 1E15 and
// gets an exponent. Negative zero loses its sign.
const Formatted kFormatted[] = {
    {675 / 10.0L, "67,5"},
    {1 / 10.0L, "0,1"},
    {43, "43"},
    {430 / 10.0L, "43"},
    {1095 / 10.0L, "109,5"},
    {6805 / 100.0L, "68,05"},
    {6850 / 100.0L, "68,5"},
    {17 / 100.0L, "0,17"},
    {10 / 100.0L, "0,1"},
    {75582506 / 10.0L, "7558250,6"},
    {0.5L, "0,5"},
    {1.0L / 3, "0,333333333333333"},
    {2.0L / 3, "0,666666666666667"},
    {-1.5L, "-1,5"},
    {0, "0"},
    {-0.0L, "0"},
    {123456789012345.0L, "123456789012345"},
    {123456789012345678.0L, "1,23456789012346E17"},
    {999999999999999.5L, "1E15"},
    {9.99999999999999951L, "10"},
    {1e15L, "1E15"},
    {1e20L, "1E20"},
    {-2.25e15L, "-2,25E15"},
    {0.0001L, "0,0001"},
    {1e-5L, "0,00001"},
    {0.0000099999999999999999L, "0,00001"},   // rounds up to the bound
    {-1e-5L, "-0,00001"},
    {1e-6L, "1E-6"},
    {1.5e-7L, "1,5E-7"},
    {1e4000L, "1E4000"},
    {LDBL_MAX, "1,18973149535723E4932"},
    {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
};

struct Rounded {
    Extended value;
    std::int64_t result;
};

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The value just below 0.5 catches
// an implementation that adds 0.5 and cuts off: the sum would round to 1. The last two rows are
// the ends of the int64 range.
const Rounded kRounded[] = {
    {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {150.5L, 150}, {151.5L, 152},
    {10.5L, 10}, {11.5L, 12}, {0.5L, 0}, {-0.4L, 0}, {2.6L, 3}, {-2.6L, -3},
    {0x1.fffffffffffffffep-2L, 0},                        // just below 0.5
    {999999999999999.5L, 1000000000000000},
    {1000000000000000.5L, 1000000000000000},
    {0x1p62L + 0.5L, std::int64_t(1) << 62},
    {-0x1p63L, INT64_MIN},
    {0x1p63L - 1, INT64_MAX},
};

// Hexadecimal digits show the value exactly, so neighbouring values and the two zeros look
// different. std::to_chars ignores the locale, and it writes no closing NUL, hence the end taken
// from result.ptr.
std::string bitsOf(Extended value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
    return std::string(buffer, result.ptr);
}

// Everything the routines produce for the tables, for comparing across locales.
std::vector<std::string> transcript()
{
    std::vector<std::string> lines;
    // Adds one line for each text, either the value or the message of the exception, so the
    // transcripts of two locales match row by row.
    const auto outcomeOf = [&](const QString& text) {
        try {
            const Extended value = StrToFloat(text);
            lines.push_back(bitsOf(value) + " " + FloatToStr(value).toStdString());
        } catch (const Exception& e) {
            lines.push_back(e.what());
        }
    };
    for (const auto& c : acceptedTexts())
        outcomeOf(c.text);
    for (const auto& text : rejectedTexts())
        outcomeOf(text);
    for (const auto& text : overflowingTexts())
        outcomeOf(text);
    for (const auto& c : kFormatted)
        lines.push_back(FloatToStr(c.value).toStdString());
    for (const auto& c : kRounded)
        lines.push_back(std::to_string(Round(c.value)));
    lines.push_back(IntToStr(-1234567).toStdString());
    return lines;
}

// Catches just the given type. Any other exception passes through and fails the test, so the type
// is checked along with the message.
template <typename Error>
QString messageOf(const QString& text)
{
    try {
        StrToFloat(text);
    } catch (const Error& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(StrToFloat, ReadsAcceptedTextsCorrectlyRounded)
{
    for (const auto& c : acceptedTexts()) {
        // Some texts have thousands of digits, so the trace shows the first 80 characters.
        SCOPED_TRACE(c.text.left(80).toStdString());
        const Extended value = StrToFloat(c.text);
        EXPECT_EQ(value, c.value);
        // Needed as a check of its own because -0.0 and 0.0 compare equal.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(StrToFloat, RejectsOtherTextsQuotingThemWhole)
{
    for (const auto& text : rejectedTexts()) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(messageOf<EConvertError>(text),
                  "'" + text + "' is not a valid floating point value");
    }
}

TEST(StrToFloat, ValuesBeyondTheExtendedRangeOverflow)
{
    for (const auto& text : overflowingTexts()) {
        SCOPED_TRACE(text.left(80).toStdString());
        EXPECT_EQ(messageOf<EOverflow>(text), kOverflow);
    }
}

TEST(Exception, WhatIsTheUtf8OfTheMessage)
{
    const QString text = QStringLiteral("\u0661\u0662");
    try {
        StrToFloat(text);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // Each of the two Arabic digits becomes two bytes in UTF-8. Catching std::exception also
        // checks that the class derives from it.
        EXPECT_STREQ(e.what(), "'\xd9\xa1\xd9\xa2' is not a valid floating point value");
    }
}

TEST(StoreDouble, RoundsToNearestDoubleTiesToEven)
{
    // Storing 0.29999 as a double moves it down and 0.299991 stays above, so the stored value of
    // "0,29999" is less than the extended constant.
    EXPECT_LT(StoreDouble(0.29999L), 0.29999L);
    EXPECT_GT(StoreDouble(0.299991L), 0.29999L);
    // 1 + 2^-53 lies halfway between 1 and the next double and goes to the even 1. The next line
    // is a tie that goes up, and the one after it has one more bit that breaks the tie.
    EXPECT_EQ(StoreDouble(1 + 0x1p-53L), 1.0);
    EXPECT_EQ(StoreDouble(1 + 0x3p-53L), 1 + 0x1p-51);
    EXPECT_EQ(StoreDouble(1 + 0x1p-53L + 0x1p-63L), 1 + 0x1p-52);
    EXPECT_EQ(StoreDouble(-0.7L), -0.7);
}

TEST(StoreDouble, UnderflowsQuietly)
{
    // The smallest double above zero is kept. A quarter of it becomes zero without an exception.
    EXPECT_EQ(StoreDouble(0x1p-1074L), 0x1p-1074);
    EXPECT_EQ(StoreDouble(0x1p-1076L), 0.0);
    EXPECT_EQ(StoreDouble(1e-400L), 0.0);
    EXPECT_TRUE(std::signbit(StoreDouble(-1e-400L)));
}

TEST(StoreDouble, OverflowsOnlyWhenTheRoundedValueIsInfinite)
{
    const Extended max = DBL_MAX;
    const Extended halfUlp = 0x1p970L;           // DBL_MAX's ulp is 2^971
    const Extended justUnder = halfUlp - 0x1p960L;   // one long double ulp less
    EXPECT_EQ(StoreDouble(max), DBL_MAX);
    EXPECT_EQ(StoreDouble(max + justUnder), DBL_MAX);
    EXPECT_EQ(StoreDouble(-(max + justUnder)), -DBL_MAX);

    // DBL_MAX plus half an ulp is a tie whose even neighbour is 2^1024, beyond the range.
    // Infinities and NaN raise the same exception.
    const Extended overflowing[] = {
        max + halfUlp, -(max + halfUlp), max + 2 * halfUlp, 1e399L,
        INFINITY, -INFINITY, NAN,
    };
    for (const Extended value : overflowing) {
        SCOPED_TRACE(bitsOf(value));
        try {
            StoreDouble(value);
            ADD_FAILURE() << "no overflow";
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), kOverflow);
        }
    }
}

TEST(FloatToStr, GeneralFormatWith15Digits)
{
    for (const auto& c : kFormatted) {
        SCOPED_TRACE(bitsOf(c.value));
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text));
    }
}

TEST(FloatToStr, ReadsBackThroughStrToFloat)
{
    // The texts have far fewer than 15 digits, so the error of the binary value is rounded away
    // again.
    for (const char* text : {"68,05", "0,17", "7558250,6", "0,1", "109,5"})
        EXPECT_EQ(FloatToStr(StrToFloat(text)), QString::fromLatin1(text));
}

TEST(IntToStr, PlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1000), "1000");
    EXPECT_EQ(IntToStr(-5), "-5");
    // The magnitude of INT64_MIN does not fit into an int64, so it cannot be printed by negating
    // it first.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

TEST(Round, NearestIntegerTiesToEven)
{
    for (const auto& c : kRounded) {
        SCOPED_TRACE(bitsOf(c.value));
        EXPECT_EQ(Round(c.value), c.result);
    }
}

TEST(Round, RefusesValuesOutsideInt64)
{
    // 2^63 is the first integer above the range. The cast on NAN, a float, gives all list elements
    // one type, which the loop needs.
    for (const Extended value : {0x1p63L, -0x1p63L - 2, 1e30L, -1e30L, (Extended)NAN})
        EXPECT_THROW(Round(value), EOverflow) << bitsOf(value);
}

TEST(Locale, ResultsDoNotDependOnTheProcessLocale)
{
    // With a null pointer setlocale just reports the current locale. The name is copied because
    // later calls may overwrite the returned text.
    const std::string original = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<std::string> reference = transcript();

    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_ALL, name)) {
            // A missing locale counts as a failure, so the test cannot pass without having checked
            // it.
            ADD_FAILURE() << "locale " << name << " is not installed; generate it with locale-gen";
            continue;
        }
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");   // the hostile case is in force
        EXPECT_EQ(transcript(), reference);
    }
    // The locale belongs to the whole process and would otherwise stay changed for the tests that
    // follow.
    std::setlocale(LC_ALL, original.c_str());
}
