#include "Charts.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMargins>
#include <QPainter>
#include <QPolygonF>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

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

// Stacking order: grid, then axes and titles, then the line.
constexpr qreal GridZ = 2;
constexpr qreal AxisZ = 3;
constexpr qreal LineZ = 4;

const QColor DarkGrey(128, 128, 128);

QFont AxisTitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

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

// ---------------------------------------------------------------- TChart::Line

// Draws the series' points as a line. The chart kit's own line item outlines
// the whole path for mouse hits on every change, which cost half of a "Go".
class TChart::Line : public QGraphicsItem {
public:
    Line(TChart* chart, const QLineSeries* series) : QGraphicsItem(chart->chart_), chart_(chart), series_(series)
    {
        setZValue(LineZ);
    }

    void SetArea(const QRectF& plot)
    {
        // The line reaches a pixel or two past the outermost points.
        const QRectF area = plot.adjusted(-2, -2, 2, 2);
        if (area == area_)
            return;
        prepareGeometryChange();
        area_ = area;
    }

    QRectF boundingRect() const override { return area_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QPolygonF polyline = chart_->MapToPlot(series_->points());
        if (polyline.isEmpty())
            return;
        // A pen of the series' width, two pixels, is outlined with its joins
        // at every paint; one-pixel lines side by side and below give the
        // same line at a sixth of the cost.
        painter->setPen(QPen(series_->pen().color(), 0));
        const int width = qMax(1, series_->pen().width());
        for (int dx = 0; dx < width; ++dx)
            for (int dy = 0; dy < width; ++dy)
                if (dx == 0 || dy == 0)
                    painter->drawPolyline(polyline.translated(dx, dy));
    }

private:
    TChart* chart_;
    const QLineSeries* series_;
    QRectF area_;
};

// ---------------------------------------------------------------- TLineSeries

TLineSeries::TLineSeries(TChart* chart) : chart_(chart), view_(new QLineSeries(chart)) {}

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

QColor TLineSeries::SeriesColor() const { return view_->pen().color(); }
QPen TLineSeries::Pen() const { return view_->pen(); }

void TLineSeries::Refresh()
{
    if (!points_.isEmpty()) {
        // The points are in ascending x.
        double lowX = points_.constFirst().x(), highX = points_.constLast().x();
        const auto [minY, maxY] = std::minmax_element(points_.cbegin(), points_.cend(),
                                                      [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        double lowY = minY->y(), highY = maxY->y();
        if (lowX == highX) {
            lowX = chart_->logarithmic_ ? lowX / 2 : lowX - 1;
            highX = chart_->logarithmic_ ? highX * 2 : highX + 1;
        }
        if (lowY == highY) {
            lowY -= 1;
            highY += 1;
        }
        if (lowX != chart_->lowX_ || highX != chart_->highX_ || lowY != chart_->lowY_ || highY != chart_->highY_)
            chart_->SetRanges(lowX, highX, lowY, highY);
    }
    view_->replace(points_);
    chart_->line_->update();
}

// ---------------------------------------------------------------- TChart

TChart::TChart(QWidget* parent)
    : QChartView(parent),
      chart_(new QChart),
      leftAxis_(new QValueAxis(chart_)),
      bottomLine_(NewLine(Qt::black, Qt::SolidLine, AxisZ)),
      leftLine_(NewLine(Qt::black, Qt::SolidLine, AxisZ)),
      bottomTitle_(new QGraphicsSimpleTextItem(chart_)),
      leftTitle_(new QGraphicsSimpleTextItem(chart_))
{
    series_ = new TLineSeries(this);
    line_ = new Line(this, series_->view_);
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundBrush(Qt::white);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->setDropShadowEnabled(false);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    setChart(chart_);

    setBackgroundBrush(Qt::white);
    // Two lowered bevels: button shadow along the top and left, highlight
    // along the bottom and right, two pixels each.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Crisp one-pixel grid dots and axes.
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::NoFocus);
    // Every item sets its own pen; grid lines move with each new range.
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);

    for (QGraphicsSimpleTextItem* title : {bottomTitle_, leftTitle_}) {
        title->setFont(AxisTitleFont());
        title->setBrush(Qt::black);
        title->setZValue(AxisZ);
    }
    // Reads upwards, along the axis.
    leftTitle_->setRotation(-90);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { LayOutDecorations(); });

    // The kit's axes only keep the scales, so they stay out of the chart:
    // added, even hidden, each one builds its graphics items and themed
    // fonts, and a drawn one would lay out a text per division on every
    // range change.
    leftAxis_->setRange(lowY_, highY_);
    setBottomAxisLogarithmic(false);
    setSeriesColor(Qt::black);
    ReserveTitleSpace();
}

TChart::~TChart() { delete series_; }

QGraphicsLineItem* TChart::NewLine(const QColor& colour, Qt::PenStyle style, qreal z)
{
    auto* line = new QGraphicsLineItem(chart_);
    // Width 0: one pixel, and a bounding box without outlining the line.
    line->setPen(QPen(colour, 0, style));
    line->setZValue(z);
    return line;
}

void TChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // The chart fills the inside of the border, not the whole widget.
    chart_->resize(viewport()->size());
    setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
}

QString TChart::SeriesName() const { return series_->view_->name(); }
void TChart::setSeriesName(const QString& name) { series_->view_->setName(name); }

QColor TChart::SeriesColor() const { return series_->SeriesColor(); }
void TChart::setSeriesColor(const QColor& color)
{
    series_->view_->setPen(QPen(color, 2, Qt::SolidLine));
    line_->update();
}

QString TChart::BottomAxisTitle() const { return bottomTitle_->text(); }
void TChart::setBottomAxisTitle(const QString& title)
{
    bottomTitle_->setText(title);
    ReserveTitleSpace();
}

QString TChart::LeftAxisTitle() const { return leftTitle_->text(); }
void TChart::setLeftAxisTitle(const QString& title)
{
    leftTitle_->setText(title);
    ReserveTitleSpace();
}

void TChart::setBottomAxisLogarithmic(bool logarithmic)
{
    if (bottomAxis_ && logarithmic == logarithmic_)
        return;
    logarithmic_ = logarithmic;
    delete bottomAxis_;
    if (logarithmic) {
        auto* axis = new QLogValueAxis(chart_);
        axis->setBase(10.0);
        bottomAxis_ = axis;
        if (lowX_ <= 0) {
            lowX_ = 1;
            highX_ = 10;
        }
    } else {
        bottomAxis_ = new QValueAxis(chart_);
    }
    bottomAxis_->setRange(lowX_, highX_);
    LayOutDecorations();
}

void TChart::SetRanges(double lowX, double highX, double lowY, double highY)
{
    lowX_ = lowX;
    highX_ = highX;
    lowY_ = lowY;
    highY_ = highY;
    bottomAxis_->setRange(lowX, highX);
    leftAxis_->setRange(lowY, highY);
    LayOutDecorations();
}

double TChart::Scaled(double x) const { return logarithmic_ ? std::log10(x) : x; }

QPolygonF TChart::MapToPlot(const QList<QPointF>& points) const
{
    const double fromX = Scaled(lowX_), perX = (right_ - left_) / (Scaled(highX_) - fromX);
    const double perY = (bottom_ - top_) / (highY_ - lowY_);
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QPointF& p : points)
        mapped.append(QPointF(left_ + (Scaled(p.x()) - fromX) * perX, bottom_ - (p.y() - lowY_) * perY));
    return mapped;
}

QPointF TChart::MapToPlot(const QPointF& point) const { return MapToPlot(QList<QPointF>{point}).constFirst(); }

void TChart::ReserveTitleSpace()
{
    const auto room = [](const QGraphicsSimpleTextItem* title) {
        const int height = title->text().isEmpty() ? 0 : qCeil(title->boundingRect().height()) + TitleGap;
        return OuterGap + TickLength + height;
    };
    chart_->setMargins(QMargins(room(leftTitle_), OuterGap, OuterGap + TickLength, room(bottomTitle_)));
    LayOutDecorations();
}

void TChart::LayOutDecorations()
{
    const QRectF plot = chart_->plotArea();
    left_ = qRound(plot.left());
    right_ = qRound(plot.right());
    top_ = qRound(plot.top());
    bottom_ = qRound(plot.bottom());
    line_->SetArea(QRectF(QPointF(left_, top_), QPointF(right_, bottom_)));
    leftLine_->setLine(left_, top_, left_, bottom_);
    bottomLine_->setLine(left_, bottom_, right_, bottom_);

    int used = 0;
    const auto mark = [&](const QLineF& grid, const QLineF& tick) {
        if (used == gridLines_.size()) {
            gridLines_.append(NewLine(DarkGrey, Qt::DotLine, GridZ));
            tickMarks_.append(NewLine(DarkGrey, Qt::SolidLine, AxisZ));
        }
        gridLines_[used]->setLine(grid);
        gridLines_[used]->show();
        tickMarks_[used]->setLine(tick);
        tickMarks_[used]->show();
        ++used;
    };
    for (double x : Divisions(lowX_, highX_, logarithmic_, right_ - left_)) {
        const int at = qRound(MapToPlot(QPointF(x, lowY_)).x());
        mark(QLineF(at, top_, at, bottom_), QLineF(at, bottom_, at, bottom_ + TickLength));
    }
    for (double y : Divisions(lowY_, highY_, false, bottom_ - top_)) {
        const int at = qRound(MapToPlot(QPointF(lowX_, y)).y());
        mark(QLineF(left_, at, right_, at), QLineF(left_ - TickLength, at, left_, at));
    }
    for (int i = used; i < gridLines_.size(); ++i) {
        gridLines_[i]->hide();
        tickMarks_[i]->hide();
    }

    const QRectF f = bottomTitle_->boundingRect();
    bottomTitle_->setPos(qRound((left_ + right_ - f.width()) / 2), bottom_ + TickLength + TitleGap);
    // Turned by -90 degrees, the title's height runs along x and its width up y.
    const QRectF dB = leftTitle_->boundingRect();
    leftTitle_->setPos(left_ - TickLength - TitleGap - qCeil(dB.height()), qRound((top_ + bottom_ + dB.width()) / 2));
}

void TChart::ScheduleRefresh()
{
    platform::DeferUntilHandlersReturn(this, [this] { series_->Refresh(); });
}
