/*
 * Feeds tables of cases to the key filter, the comma rule and the three range rules. A typed
 * number takes the window's path: text, StrToFloat, StoreDouble, then a rule that answers with
 * nothing or with the text to put back. The range tables are built once as data and walked twice,
 * first to compare each answer with the expected one, then to send each put-back text through its
 * own rule again. The cases share no state, so their order does not matter.
 */
#include "InputRules.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The doubles that the window keeps for its unit choices.
constexpr double kHertz = 1;
// The multiplier selects the frequency range as well as the unit: the tables below expect 1 to
// 99999 for hertz and 0,1 to 500 for kilohertz.
constexpr double kKilohertz = 1000;
// Keep these two as plain literals. Neither has an exact double, so a value computed another way
// could differ in the last bit from the one the window stores.
constexpr double kNanofarad = 1e-9;
constexpr double kMicrofarad = 1e-6;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The double that the window stores for a typed text.
double typed(const char* text) { return StoreDouble(StrToFloat(QString::fromUtf8(text))); }

// Turns both outcomes into plain strings, so a failed comparison prints the text itself. The
// marker for "no put-back" cannot be confused with a real answer, which in these tables is a
// number.
std::string shown(const std::optional<QString>& putBack) { return putBack ? putBack->toStdString() : "(passes)"; }

// ---------------------------------------------------------------------------
// Key filter

struct KeyCase {
    // Held as int because the codes run up to 255, which a signed char cannot hold.
    int code;
    int whenTyped;  // what the filter leaves when the key was not Backspace; 0 drops it
};

// Besides the accepted characters, the table holds control codes that reach a key handler as
// characters, such as 3 for Ctrl+C, 13 for Enter and 22 for Ctrl+V, and codes above 127, which
// turn negative where char is signed.
const std::vector<KeyCase> kKeyCases = {
    {'0', '0'}, {'1', '1'}, {'5', '5'}, {'9', '9'},
    {',', ','},
    {'.', ','},
    {'/', 0}, {':', 0},  // the neighbours of the digit run
    {8, 0},              // the Backspace character typed by some other key
    {'a', 0}, {'Z', 0}, {'e', 0}, {'E', 0},
    {' ', 0}, {'-', 0}, {'+', 0},
    {1, 0}, {3, 0}, {13, 0}, {22, 0}, {24, 0}, {26, 0}, {27, 0},
    {128, 0}, {0xC0, 0}, {0xE9, 0}, {255, 0},
};

TEST(FilterKey, KeepsDigitsAndCommaTurnsFullStopIntoCommaDropsTheRest)
{
    for (const auto& c : kKeyCases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        char key = static_cast<char>(c.code);
        FilterKey(key, false);
        // The cast undoes the sign: where char is signed, 0xE9 is held as -23 and would never
        // equal the 233 of the table.
        EXPECT_EQ(static_cast<unsigned char>(key), c.whenTyped);
    }
}

TEST(FilterKey, AfterBackspaceEverythingPassesUnchanged)
{
    // Walks the same table but compares with the code that went in, so even the letters and
    // control codes that are dropped above have to survive here.
    for (const auto& c : kKeyCases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        char key = static_cast<char>(c.code);
        FilterKey(key, true);
        EXPECT_EQ(static_cast<unsigned char>(key), c.code);  // a full stop stays a full stop
    }
}

// ---------------------------------------------------------------------------
// Comma rule

TEST(BreaksCommaRule, LeadingCommaOrMoreThanOneComma)
{
    // The rule judges commas only. "1," passes though no decimals follow, and "a,b" passes because
    // letters are the key filter's concern; "1,5," fails for its second comma.
    const struct {
        const char* text;
        bool breaks;
    } cases[] = {
        {",", true},     {",5", true},   {",,", true},   {",0", true},    {"1,,", true},
        {"1,2,3", true}, {"1,5,", true}, {",1,", true},  {"1,", false},   {"5,", false},
        {"12,5", false}, {"1", false},   {"0,7", false}, {"a,b", false},  {"99999", false},
        {" ,5", false},  // only the very first character counts as leading
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreaksCommaRule(QString::fromUtf8(c.text)), c.breaks);
    }
}

// ---------------------------------------------------------------------------
// Ranges

struct RangeCase {
    const char* label;
    // Already a stored double, in the unit that the field shows and not in hertz or farad.
    double value;
    // The resistance cases carry 0 here, as that rule takes no multiplier.
    double multiplier;
    const char* putBack;  // nullptr: the value passes
};

using Rule = std::function<std::optional<QString>(double value, double multiplier)>;

// Pairs one rule with its cases, so that the tests can treat the three fields alike.
struct RangeTable {
    const char* field;
    Rule rule;
    std::vector<RangeCase> cases;
};

std::vector<RangeTable> rangeTables()
{
    // The lambdas give the three rules one signature; the one for resistance discards the
    // multiplier.
    const Rule frequency = [](double v, double m) { return FrequencyPutBack(v, m); };
    const Rule resistance = [](double v, double) { return ResistancePutBack(v); };
    const Rule capacitance = [](double v, double m) { return CapacitancePutBack(v, m); };
    // nextafter yields the adjacent double, so these cases pin a bound to the last bit:
    // typed("0,1") must pass although 0,1 has no exact double, while its neighbour below must
    // already be put back. The same number can fare differently by unit: 0,05 is put back to "0,1"
    // in nF but passes in uF, where the lower bound is 0,01.
    return {
        {"frequency",
         frequency,
         {
             {"1 Hz", typed("1"), kHertz, nullptr},
             {"99999 Hz", typed("99999"), kHertz, nullptr},
             {"100 Hz", typed("100"), kHertz, nullptr},
             {"just below 1 Hz", std::nextafter(1.0, 0.0), kHertz, "1"},
             {"0,99 Hz", typed("0,99"), kHertz, "1"},
             {"0 Hz", typed("0"), kHertz, "1"},
             {"0,5 Hz", typed("0,5"), kHertz, "1"},
             {"just above 99999 Hz", std::nextafter(99999.0, kInf), kHertz, "99999"},
             {"99999,01 Hz", typed("99999,01"), kHertz, "99999"},
             {"99999,5 Hz", typed("99999,5"), kHertz, "99999"},
             {"100000 Hz", typed("100000"), kHertz, "99999"},
             {"0,1 kHz", typed("0,1"), kKilohertz, nullptr},
             {"500 kHz", typed("500"), kKilohertz, nullptr},
             {"0,5 kHz", typed("0,5"), kKilohertz, nullptr},
             {"just below 0,1 kHz", std::nextafter(typed("0,1"), 0.0), kKilohertz, "0,1"},
             {"0,09 kHz", typed("0,09"), kKilohertz, "0,1"},
             {"0 kHz", typed("0"), kKilohertz, "0,1"},
             {"just above 500 kHz", std::nextafter(500.0, kInf), kKilohertz, "500"},
             {"500,5 kHz", typed("500,5"), kKilohertz, "500"},
             {"1000 kHz", typed("1000"), kKilohertz, "500"},
             {"99999 kHz", typed("99999"), kKilohertz, "500"},
         }},
        {"resistance",
         resistance,
         {
             {"0,1 kOhm", typed("0,1"), 0, nullptr},
             {"1000 kOhm", typed("1000"), 0, nullptr},
             {"33 kOhm", typed("33"), 0, nullptr},
             {"just below 0,1 kOhm", std::nextafter(typed("0,1"), 0.0), 0, "0,1"},
             {"0,09 kOhm", typed("0,09"), 0, "0,1"},
             {"0 kOhm", typed("0"), 0, "0,1"},
             {"just above 1000 kOhm", std::nextafter(1000.0, kInf), 0, "1000"},
             {"1000,1 kOhm", typed("1000,1"), 0, "1000"},
             {"5000 kOhm", typed("5000"), 0, "1000"},
         }},
        {"capacitance",
         capacitance,
         {
             {"0,1 nF", typed("0,1"), kNanofarad, nullptr},
             {"1000 nF", typed("1000"), kNanofarad, nullptr},
             {"500 nF", typed("500"), kNanofarad, nullptr},
             {"just below 0,1 nF", std::nextafter(typed("0,1"), 0.0), kNanofarad, "0,1"},
             {"0,09 nF", typed("0,09"), kNanofarad, "0,1"},
             {"0,05 nF", typed("0,05"), kNanofarad, "0,1"},
             {"0 nF", typed("0"), kNanofarad, "0,1"},
             {"just above 1000 nF", std::nextafter(1000.0, kInf), kNanofarad, "1000"},
             {"1000,5 nF", typed("1000,5"), kNanofarad, "1000"},
             {"1001 nF", typed("1001"), kNanofarad, "1000"},
             {"0,01 uF", typed("0,01"), kMicrofarad, nullptr},
             {"10 uF", typed("10"), kMicrofarad, nullptr},
             {"0,05 uF", typed("0,05"), kMicrofarad, nullptr},
             {"just below 0,01 uF", std::nextafter(typed("0,01"), 0.0), kMicrofarad, "0,01"},
             {"0,009 uF", typed("0,009"), kMicrofarad, "0,01"},
             {"0 uF", typed("0"), kMicrofarad, "0,01"},
             {"just above 10 uF", std::nextafter(10.0, kInf), kMicrofarad, "10"},
             {"10,5 uF", typed("10,5"), kMicrofarad, "10"},
             {"11 uF", typed("11"), kMicrofarad, "10"},
             {"500 uF", typed("500"), kMicrofarad, "10"},
             {"1000 uF", typed("1000"), kMicrofarad, "10"},
         }},
    };
}

TEST(RangeRules, BoundsPassAndEachBrokenBoundGivesItsPutBackText)
{
    for (const auto& table : rangeTables()) {
        for (const auto& c : table.cases) {
            SCOPED_TRACE(std::string(table.field) + ": " + c.label);
            // The left side is a std::string, so this compares characters and not pointers.
            EXPECT_EQ(shown(table.rule(c.value, c.multiplier)), c.putBack ? c.putBack : "(passes)");
        }
    }
}

// A second "Go" right after a put-back has to get past that field.
TEST(RangeRules, EveryPutBackTextPassesItsOwnFieldUnderTheSameUnit)
{
    for (const auto& table : rangeTables()) {
        for (const auto& c : table.cases) {
            const auto putBack = table.rule(c.value, c.multiplier);
            // A value that passes has no text to feed back.
            if (!putBack)
                continue;
            SCOPED_TRACE(std::string(table.field) + ": " + c.label + " -> " + putBack->toStdString());
            // Takes the text down the same path as typed input, under the unchanged multiplier.
            // For 0,09 nF the rule gives "0,1", which parses to the very double that passes as the
            // bound. If it landed one bit lower, the field would refuse its own correction on
            // every "Go".
            EXPECT_EQ(shown(table.rule(StoreDouble(StrToFloat(*putBack)), c.multiplier)), "(passes)");
        }
    }
}

TEST(FrequencyPutBack, NoRangeAppliesForAnyOtherMultiplier)
{
    // 0 and 1e9 lie outside both known ranges, so only the unknown multiplier can let them pass. A
    // caller therefore gets a range check only with a multiplier of exactly 1 or 1000.
    EXPECT_EQ(shown(FrequencyPutBack(0, 2)), "(passes)");
    EXPECT_EQ(shown(FrequencyPutBack(1e9, 10)), "(passes)");
}

}  // namespace
