#include "Charts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QVarLengthArray>
#include <QtMath>
#include <QWidget>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Events.h"

namespace {

// Room around the plot area, in pixels: the outer gap to the border, the
// tick marks that stick out of the axes, and the gap between the ticks and
// an axis title.
constexpr int OuterGap = 6;
constexpr int TickLength = 4;
constexpr int TitleGap = 2;
// An axis is divided at round values or decades no closer than this.
constexpr double MinimumDivisionPixels = 24.0;
// Below this span a scaled axis has more pixels per unit than a double
// holds, whatever the panel's size.
constexpr double SmallestSpan = 2.0 * QWIDGETSIZE_MAX / DBL_MAX;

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

// Where an axis is divided: at every power of ten on a logarithmic axis (at
// every n-th where decades are crowded), at multiples of a round step on a
// linear one. Rounding can make neighbours equal where the range is a few
// units in the last place wide; each value stands once.
std::vector<double> Divisions(double low, double high, bool logarithmic, double pixels)
{
    std::vector<double> values;
    if (!(high > low) || !(pixels > 0))
        return values;
    if (logarithmic && !(low > 0))
        return values;
    const double from = logarithmic ? std::log10(low) : low, to = logarithmic ? std::log10(high) : high;
    const double atLeast = (to - from) * MinimumDivisionPixels / pixels;
    const double step = logarithmic ? std::max(1.0, std::ceil(atLeast)) : RoundStep(atLeast);
    if (!(std::isfinite(step) && step > 0))
        return values;
    // Forgives the rounding of a bound that lies on a division.
    constexpr double slack = 1e-9;
    const double first = std::ceil(from / step - slack), last = std::floor(to / step + slack);
    // The step keeps divisions this far apart, ends included; a count beyond
    // that (or none at all) means the step is lost in the bounds' precision.
    const double count = last - first + 1;
    if (!(count >= 1 && count <= std::floor(pixels / MinimumDivisionPixels) + 2))
        return values;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const double k = (first + i) * step, value = logarithmic ? std::pow(10.0, k) : k;
        if (values.empty() || value != values.back())
            values.push_back(value);
    }
    return values;
}

// Pixels from the low end of an axis to a value on it. A span too wide for
// a double is measured in half values.
class AxisScale {
public:
    AxisScale(const TChartAxis& axis, double pixels)
        : logarithmic_(axis.Logarithmic),
          factor_(std::isfinite(Scaled(axis.Maximum) - Scaled(axis.Minimum)) ? 1.0 : 0.5),
          from_(Scaled(axis.Minimum) * factor_),
          perUnit_(pixels / (Scaled(axis.Maximum) * factor_ - from_))
    {
    }
    double operator()(double value) const { return (Scaled(value) * factor_ - from_) * perUnit_; }

private:
    double Scaled(double value) const { return logarithmic_ ? std::log10(value) : value; }

    bool logarithmic_;
    double factor_, from_, perUnit_;
};

// Widens a range too narrow to scale: a linear one by one unit each way, or,
// where a unit is lost in the values' precision, by 2^-20 of them; a
// logarithmic one by a factor of two each way. A side that would leave the
// doubles stays, and the other side moves twice as far or alone.
void Widen(double& low, double& high, bool logarithmic)
{
    if (logarithmic) {
        if (std::log10(high) - std::log10(low) >= SmallestSpan)
            return;
        if (low / 2 > 0)
            low /= 2;
        if (std::isfinite(high * 2))
            high *= 2;
        return;
    }
    if (high - low >= SmallestSpan)
        return;
    double by = 1;
    if (!(low - by < low && high + by > high))
        by = std::max(std::abs(low), std::abs(high)) * 0x1p-20;
    if (!std::isfinite(high + by)) {
        low -= 2 * by;
    } else if (!std::isfinite(low - by)) {
        high += 2 * by;
    } else {
        low -= by;
        high += by;
    }
}

// A division whose pixel falls off the plot area, from first to last, is
// left out.
void AddDivision(std::vector<int>& pixels, double at, int first, int last)
{
    if (!(at > first - 1 && at < last + 1))
        return;
    const int pixel = qRound(at);
    if (pixel >= first && pixel <= last)
        pixels.push_back(pixel);
}

// The order of the points: by x, a NaN after every number.
bool XBefore(double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); }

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
    const auto before = [](double value, const QPointF& p) { return XBefore(value, p.x()); };
    if (!points_.isEmpty() && XBefore(x, points_.constLast().x()))
        index = static_cast<int>(std::upper_bound(points_.cbegin(), points_.cend(), x, before) - points_.cbegin());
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
    // The points that can be drawn differ from one scale to the other.
    FitAxes();
    LayOut();
}

void TChart::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayOut();
}

bool TChart::Drawable(const QPointF& point) const
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && (!bottom_.Logarithmic || point.x() > 0);
}

QPolygonF TChart::MapInside(const QList<QPointF>& points, bool drawableOnly) const
{
    const double left = plot_.left(), bottom = plot_.bottom();
    const AxisScale alongX(bottom_, plot_.right() - left), alongY(left_, bottom - plot_.top());
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QPointF& p : points)
        if (!drawableOnly || Drawable(p))
            mapped.append(QPointF(left + alongX(p.x()), bottom - alongY(p.y())));
    return mapped;
}

QPolygonF TChart::MapToPlot(const QList<QPointF>& points) const
{
    return MapInside(points, false).translated(contentsRect().topLeft());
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
    const AxisScale alongX(bottom_, right - left), alongY(left_, bottom - top);
    for (double x : Divisions(bottom_.Minimum, bottom_.Maximum, bottom_.Logarithmic, right - left))
        AddDivision(xDivisions_, left + alongX(x), left, right);
    for (double y : Divisions(left_.Minimum, left_.Maximum, false, bottom - top))
        AddDivision(yDivisions_, bottom - alongY(y), top, bottom);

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
    // A panel smaller than its border has no inside to paint.
    if (inside.isEmpty())
        return;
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

    const QPolygonF polyline = MapInside(series_.points_, true);
    if (polyline.isEmpty())
        return;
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
    if (FitAxes())
        LayOut();
    update(contentsRect());
    emit Refreshed();
}

// The axes span the points that can be drawn; without any they keep their
// ranges. True when a range changed.
bool TChart::FitAxes()
{
    double lowX = bottom_.Minimum, highX = bottom_.Maximum, lowY = left_.Minimum, highY = left_.Maximum;
    bool any = false;
    // The points are in ascending x; y keeps the first lowest and the last highest.
    for (const QPointF& p : series_.points_) {
        if (!Drawable(p))
            continue;
        if (!any) {
            lowX = p.x();
            lowY = highY = p.y();
            any = true;
        }
        highX = p.x();
        if (p.y() < lowY)
            lowY = p.y();
        if (p.y() >= highY)
            highY = p.y();
    }
    if (!any && bottom_.Logarithmic && lowX <= 0) {
        lowX = 1;
        highX = 10;
    }
    Widen(lowX, highX, bottom_.Logarithmic);
    Widen(lowY, highY, false);
    if (lowX == bottom_.Minimum && highX == bottom_.Maximum && lowY == left_.Minimum && highY == left_.Maximum)
        return false;
    bottom_.Minimum = lowX;
    bottom_.Maximum = highX;
    left_.Minimum = lowY;
    left_.Maximum = highY;
    return true;
}

void TChart::ScheduleRefresh()
{
    platform::DeferUntilHandlersReturn(this, [this] { Refresh(); });
}
