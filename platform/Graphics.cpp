#include "Graphics.h"

#include <QApplication>
#include <QWidget>

QColor TColor::Resolve(QPalette::ColorGroup group) const
{
    if (system_)
        return QApplication::palette().color(group, static_cast<QPalette::ColorRole>(value_));
    return QColor((value_ >> 16) & 0xFF, (value_ >> 8) & 0xFF, value_ & 0xFF);
}

void PaintRole(QWidget* widget, QPalette::ColorRole role, TColor color)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color.Resolve(group));
    widget->setPalette(palette);
}
