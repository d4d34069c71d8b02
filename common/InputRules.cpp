/*
 * Filters typed characters, checks the form and range of a field's text, and switches the button
 * by whether fields are empty. CheckInputField ties the checks together: it takes the range rule
 * as a function from number to put-back text, where no text means the number is accepted.
 */
#include "InputRules.h"

#include "Controls.h"
#include "SysUtils.h"

void FilterKey(char& key, bool backspacePressed)
{
    if (backspacePressed)
        return;
    if (key != ',' && key != '.' && !(key >= '0' && key <= '9'))
        key = 0;
    // Comes after the test above, which has to let the full stop through.
    if (key == '.')
        key = ',';
}

bool BreaksCommaRule(const QString& text)
{
    const bool LeadingComma = !text.isEmpty() && text.at(0) == QLatin1Char(',');
    int CommaCount = 0;
    // The index counts from 1, hence the - 1 below. "0,7" has one comma and passes, "1,2,3" has
    // two and breaks the rule.
    for (int LoopIndex = 1; LoopIndex <= text.size(); ++LoopIndex)
        if (text.at(LoopIndex - 1) == QLatin1Char(','))
            ++CommaCount;
    return CommaCount > 1 || LeadingComma;
}

// Bounds are compared in extended precision against the exact decimal limits.
std::optional<QString> FrequencyPutBack(double frequency, double frequencyMultiplier)
{
    const Extended f = frequency;
    if (frequencyMultiplier == 1) {
        if (f < 1.0L)
            return QStringLiteral("1");
        if (f > 99999.0L)
            return QStringLiteral("99999");
    }
    if (frequencyMultiplier == 1000) {
        if (f < 0.1L)
            return QStringLiteral("0,1");
        if (f > 500.0L)
            return QStringLiteral("500");
    }
    // A multiplier other than 1 or 1000 has no bounds, so any frequency passes.
    return std::nullopt;
}

std::optional<QString> ResistancePutBack(double kiloOhms)
{
    const Extended r = kiloOhms;
    // The double nearest 0.1 lies just above 0.1L, so the lower limit itself is accepted.
    if (r < 0.1L)
        return QStringLiteral("0,1");
    if (r > 1000.0L)
        return QStringLiteral("1000");
    return std::nullopt;
}

std::optional<QString> CapacitancePutBack(double capacitance, double capacitanceMultiplier)
{
    const Extended c = capacitance;
    const Extended m = capacitanceMultiplier;
    // A multiplier of 1e-9 allows 0.1 to 1000, one of 1e-6 allows 0.01 to 10.
    if (m < 1e-8L) {
        if (c < 0.1L)
            return QStringLiteral("0,1");
        if (c > 1000.0L)
            return QStringLiteral("1000");
    }
    if (m > 1e-8L) {
        if (c < 0.01L)
            return QStringLiteral("0,01");
        if (c > 10.0L)
            return QStringLiteral("10");
    }
    return std::nullopt;
}

void ApplyGoEnablingRule(TButton* go, std::initializer_list<const TEdit*> fields)
{
    go->SetEnabled(true);
    for (const TEdit* field : fields) {
        if (field->Text().isEmpty()) {
            go->SetEnabled(false);
            return;
        }
    }
}

bool CheckInputField(TEdit* field, double& variable, const PutBackRule& range, TLabel* inputErrorBanner,
                     TLabel* outOfRangeBanner)
{
    // Must precede the conversion, so a misplaced comma gets its banner instead of a conversion
    // error.
    if (BreaksCommaRule(field->Text())) {
        inputErrorBanner->SetVisible(true);
        field->SetColor(clYellow);
        field->SetFocus();
        return false;
    }
    // Stored before the range check: after a refused 0,05 the variable holds 0.05 although the
    // field shows 0,1.
    variable = StoreDouble(StrToFloat(field->Text()));
    if (const auto putBack = range(variable)) {
        outOfRangeBanner->SetVisible(true);
        // The text is set before the colour, so a change handler that resets the colour cannot
        // undo the yellow.
        field->SetText(*putBack);
        field->SetColor(clYellow);
        field->SetFocus();
        return false;
    }
    return true;
}
