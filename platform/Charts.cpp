#include "Charts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "Events.h"

namespace {

// Room around the plot area, in pixels: the outer gap to the border, the
// tick marks that stick out of the axes, and the gap between the ticks and
// an axis title.
constexpr int OuterGap = 6;
constexpr int TickLength = 4;
constexpr int TitleGap = 2;
// A linear axis is divided at round values no closer than this.
constexpr double MinimumDivisionPixels = 24.0;

const QColor DarkGrey(128, 128, 128);

// The smallest of 1, 2 and 5 times a power of ten that is at least `atLeast`.
double RoundStep(double atLeast)
{
    const double decade = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * decade >= atLeast)
            return factor * decade;
    return 10.0 * decade;
}

// Where an axis is divided: at every power of ten on a logarithmic axis, at
// multiples of a round step on a linear one.
std::vector<double> Divisions(double low, double high, bool logarithmic, double pixels)
{
    std::vector<double> values;
    if (!(high > low) || pixels <= 0)
        return values;
    // Forgives the rounding of a bound that lies on a division.
    constexpr double slack = 1e-9;
    if (logarithmic) {
        if (low <= 0)
            return values;
        const double first = std::ceil(std::log10(low) - slack), last = std::floor(std::log10(high) + slack);
        for (double k = first; k <= last; ++k)
            values.push_back(std::pow(10.0, k));
    } else {
        const double step = RoundStep((high - low) * MinimumDivisionPixels / pixels);
        const double first = std::ceil(low / step - slack), last = std::floor(high / step + slack);
        for (double k = first; k <= last; ++k)
            values.push_back(k * step);
    }
    return values;
}

}  // namespace

// ---------------------------------------------------------------- TLineSeries

void TLineSeries::Clear()
{
    points_.clear();
    chart_->ScheduleRefresh();
}

int TLineSeries::AddXY(double x, double y, const QString& /*label*/, TColor /*color*/)
{
    int index = Count();
    if (!points_.isEmpty() && x < points_.constLast().x())
        index = static_cast<int>(std::upper_bound(points_.cbegin(), points_.cend(), x,
                                                  [](double value, const QPointF& p) { return value < p.x(); }) -
                                 points_.cbegin());
    points_.insert(index, QPointF(x, y));
    chart_->ScheduleRefresh();
    return index;
}

// ---------------------------------------------------------------- TChart

TChart::TChart(QWidget* parent) : QFrame(parent), series_(this)
{
    // Two lowered bevels: button shadow along the top and left, highlight
    // along the bottom and right, two pixels each.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetTitle(bottomTitle_, QString());
    SetTitle(leftTitle_, QString());
    LayOut();
}

QFont TChart::TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

void TChart::SetTitle(Title& title, const QString& text)
{
    title.layout.setText(text);
    title.layout.setFont(TitleFont());
    title.layout.setCacheEnabled(true);
    title.layout.beginLayout();
    while (title.layout.createLine().isValid()) {
    }
    title.layout.endLayout();
    // A line is measured once the layout is done.
    qreal width = 0, height = 0;
    for (int i = 0; i < title.layout.lineCount(); ++i) {
        QTextLine line = title.layout.lineAt(i);
        width = qMax(width, line.naturalTextWidth());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    title.size = text.isEmpty() ? QSizeF() : QSizeF(width, height);
}

void TChart::setSeriesColor(const QColor& color)
{
    series_.color_ = color;
    update(contentsRect());
}

void TChart::setBottomAxisTitle(const QString& title)
{
    bottom_.Title = title;
    SetTitle(bottomTitle_, title);
    LayOut();
}

void TChart::setLeftAxisTitle(const QString& title)
{
    left_.Title = title;
    SetTitle(leftTitle_, title);
    LayOut();
}

void TChart::setBottomAxisLogarithmic(bool logarithmic)
{
    if (logarithmic == bottom_.Logarithmic)
        return;
    bottom_.Logarithmic = logarithmic;
    if (logarithmic && bottom_.Minimum <= 0) {
        bottom_.Minimum = 1;
        bottom_.Maximum = 10;
    }
    LayOut();
}

void TChart::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayOut();
}

double TChart::Scaled(double x) const { return bottom_.Logarithmic ? std::log10(x) : x; }

QPolygonF TChart::MapInside(const QList<QPointF>& points) const
{
    const double left = plot_.left(), right = plot_.right(), top = plot_.top(), bottom = plot_.bottom();
    const double fromX = Scaled(bottom_.Minimum), perX = (right - left) / (Scaled(bottom_.Maximum) - fromX);
    const double perY = (bottom - top) / (left_.Maximum - left_.Minimum);
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QPointF& p : points)
        mapped.append(QPointF(left + (Scaled(p.x()) - fromX) * perX, bottom - (p.y() - left_.Minimum) * perY));
    return mapped;
}

QPolygonF TChart::MapToPlot(const QList<QPointF>& points) const
{
    return MapInside(points).translated(contentsRect().topLeft());
}

QPointF TChart::MapToPlot(const QPointF& point) const { return MapToPlot(QList<QPointF>{point}).constFirst(); }

QRect TChart::BottomTitleBox() const
{
    return QRectF(bottomTitle_.at, bottomTitle_.size).translated(contentsRect().topLeft()).toAlignedRect();
}

QRect TChart::LeftTitleBox() const
{
    // Turned by -90 degrees about its corner: its height runs along x, its width up y.
    const QSizeF size = leftTitle_.size;
    return QRectF(leftTitle_.at - QPointF(0, size.width()), size.transposed())
        .translated(contentsRect().topLeft())
        .toAlignedRect();
}

void TChart::LayOut()
{
    const int width = contentsRect().width(), height = contentsRect().height();
    const auto room = [](const Title& title) {
        const int text = title.size.isEmpty() ? 0 : qCeil(title.size.height()) + TitleGap;
        return OuterGap + TickLength + text;
    };
    // The axes stand on the first pixel inside the room on the left and at
    // the top, and on the last one on the right and at the bottom.
    const int left = room(leftTitle_) + 1, top = OuterGap + 1;
    const int right = width - (OuterGap + TickLength), bottom = height - room(bottomTitle_);
    plot_ = QRect(QPoint(left, top), QPoint(right, bottom));

    xDivisions_.clear();
    yDivisions_.clear();
    for (double x : Divisions(bottom_.Minimum, bottom_.Maximum, bottom_.Logarithmic, right - left))
        xDivisions_.push_back(qRound(MapInside({QPointF(x, left_.Minimum)}).constFirst().x()));
    for (double y : Divisions(left_.Minimum, left_.Maximum, false, bottom - top))
        yDivisions_.push_back(qRound(MapInside({QPointF(bottom_.Minimum, y)}).constFirst().y()));

    bottomTitle_.at = QPointF(qRound((left + right - bottomTitle_.size.width()) / 2), bottom + TickLength + TitleGap);
    leftTitle_.at = QPointF(left - TickLength - TitleGap - qCeil(leftTitle_.size.height()),
                            qRound((top + bottom + leftTitle_.size.width()) / 2));
    update(contentsRect());
}

void TChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    // New points repaint the inside only; the bevels cost as much as the rest.
    if (!inside.contains(event->rect()))
        drawFrame(&painter);
    painter.fillRect(inside, Qt::white);

    painter.setClipRect(inside);
    painter.translate(inside.topLeft());
    // Crisp one-pixel grid dots, axes and line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int left = plot_.left(), right = plot_.right(), top = plot_.top(), bottom = plot_.bottom();

    // Width 0: one pixel.
    QVarLengthArray<QLineF, 32> lines;
    for (int x : xDivisions_)
        lines.append(QLineF(x, top, x, bottom));
    for (int y : yDivisions_)
        lines.append(QLineF(left, y, right, y));
    painter.setPen(QPen(DarkGrey, 0, Qt::DotLine));
    painter.drawLines(lines.constData(), int(lines.size()));

    const QLineF axes[] = {QLineF(left, bottom, right, bottom), QLineF(left, top, left, bottom)};
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    painter.drawLines(axes, 2);

    QPen ink;
    ink.setBrush(Qt::black);
    painter.setPen(ink);
    painter.save();
    painter.translate(bottomTitle_.at);
    bottomTitle_.layout.draw(&painter, QPointF(0, 0));
    painter.restore();
    painter.save();
    // Reads upwards, along the axis.
    painter.translate(leftTitle_.at);
    painter.rotate(-90);
    leftTitle_.layout.draw(&painter, QPointF(0, 0));
    painter.restore();

    // The ticks are drawn over the axes where they meet them.
    lines.clear();
    for (int x : xDivisions_)
        lines.append(QLineF(x, bottom, x, bottom + TickLength));
    for (int y : yDivisions_)
        lines.append(QLineF(left - TickLength, y, left, y));
    painter.setPen(QPen(DarkGrey, 0, Qt::SolidLine));
    painter.drawLines(lines.constData(), int(lines.size()));

    if (series_.points_.isEmpty())
        return;
    const QPolygonF polyline = MapInside(series_.points_);
    // A two-pixel pen is outlined with its joins at every paint; one-pixel
    // lines side by side and below give the same line at a sixth of the cost.
    painter.setPen(QPen(series_.color_, 0));
    const int width = series_.Pen().width();
    for (int dx = 0; dx < width; ++dx)
        for (int dy = 0; dy < width; ++dy)
            if (dx == 0 || dy == 0)
                painter.drawPolyline(polyline.translated(dx, dy));
}

void TChart::Refresh()
{
    const QList<QPointF>& points = series_.points_;
    if (!points.isEmpty()) {
        // The points are in ascending x.
        double lowX = points.constFirst().x(), highX = points.constLast().x();
        const auto [minY, maxY] = std::minmax_element(points.cbegin(), points.cend(),
                                                      [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        double lowY = minY->y(), highY = maxY->y();
        if (lowX == highX) {
            lowX = bottom_.Logarithmic ? lowX / 2 : lowX - 1;
            highX = bottom_.Logarithmic ? highX * 2 : highX + 1;
        }
        if (lowY == highY) {
            lowY -= 1;
            highY += 1;
        }
        if (lowX != bottom_.Minimum || highX != bottom_.Maximum || lowY != left_.Minimum || highY != left_.Maximum) {
            bottom_.Minimum = lowX;
            bottom_.Maximum = highX;
            left_.Minimum = lowY;
            left_.Maximum = highY;
            LayOut();
        }
    }
    update(contentsRect());
    emit Refreshed();
}

void TChart::ScheduleRefresh()
{
    platform::DeferUntilHandlersReturn(this, [this] { Refresh(); });
}
