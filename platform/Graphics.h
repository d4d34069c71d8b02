#pragma once
// Colours as the forms and handlers name them: a fixed RGB value, or one of
// the system's colours, which follows the running style's palette.

#include <QColor>
#include <QPalette>

class TColor {
public:
    static constexpr TColor Rgb(int r, int g, int b) { return TColor(false, (r << 16) | (g << 8) | b); }
    static constexpr TColor System(QPalette::ColorRole role) { return TColor(true, static_cast<int>(role)); }

    constexpr bool IsSystem() const { return system_; }
    QColor Resolve(QPalette::ColorGroup group = QPalette::Active) const;
    constexpr bool operator==(const TColor& other) const { return system_ == other.system_ && value_ == other.value_; }
    constexpr bool operator!=(const TColor& other) const { return !(*this == other); }

private:
    constexpr TColor(bool system, int value) : system_(system), value_(value) {}
    bool system_;
    int value_;
};

inline constexpr TColor clYellow = TColor::Rgb(255, 255, 0);
inline constexpr TColor clWindow = TColor::System(QPalette::Base);

// Paints one palette role of a widget in all colour groups, so a marked field
// stays marked while disabled too.
class QWidget;
void PaintRole(QWidget* widget, QPalette::ColorRole role, TColor color);
