#include "Charts.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>

#include "Events.h"

namespace {

QFont AxisTitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

}  // namespace

// ---------------------------------------------------------------- TLineSeries

TLineSeries::TLineSeries(TChart* chart) : chart_(chart), view_(new QLineSeries) {}

void TLineSeries::Clear()
{
    points_.clear();
    chart_->ScheduleRefresh();
}

int TLineSeries::AddXY(double x, double y, const QString& /*label*/, TColor /*color*/)
{
    // Every point is drawn in the series' own colour; labels are not shown.
    points_.append(QPointF(x, y));
    chart_->ScheduleRefresh();
    return Count() - 1;
}

QColor TLineSeries::SeriesColor() const { return view_->pen().color(); }

void TLineSeries::Refresh()
{
    view_->replace(points_);
    if (points_.isEmpty())
        return;
    const auto [minX, maxX] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    double lowY = minY->y(), highY = maxY->y();
    if (lowY == highY) {
        lowY -= 1;
        highY += 1;
    }
    chart_->bottomAxis_->setRange(minX->x(), maxX->x());
    chart_->leftAxis_->setRange(lowY, highY);
}

// ---------------------------------------------------------------- TChart

TChart::TChart(QWidget* parent) : QChartView(parent), chart_(new QChart), leftAxis_(new QValueAxis)
{
    series_ = new TLineSeries(this);
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundBrush(Qt::white);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->setDropShadowEnabled(false);
    chart_->addSeries(series_->view_);
    setChart(chart_);

    setBackgroundBrush(Qt::white);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setRenderHint(QPainter::Antialiasing, true);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::NoFocus);

    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    series_->view_->attachAxis(leftAxis_);
    StyleAxis(leftAxis_, QString());
    setBottomAxisLogarithmic(false);
    setSeriesColor(Qt::black);
}

TChart::~TChart() { delete series_; }

void TChart::StyleAxis(QAbstractAxis* axis, const QString& title)
{
    axis->setLabelsVisible(false);
    axis->setTitleText(title);
    axis->setTitleFont(AxisTitleFont());
    axis->setTitleBrush(QBrush(Qt::black));
    axis->setGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
    axis->setLinePen(QPen(Qt::darkGray, 1));
}

QString TChart::SeriesName() const { return series_->view_->name(); }
void TChart::setSeriesName(const QString& name) { series_->view_->setName(name); }

QColor TChart::SeriesColor() const { return series_->SeriesColor(); }
void TChart::setSeriesColor(const QColor& color)
{
    QPen pen(color);
    pen.setWidth(2);
    pen.setStyle(Qt::SolidLine);
    series_->view_->setPen(pen);
}

QString TChart::BottomAxisTitle() const { return bottomTitle_; }
void TChart::setBottomAxisTitle(const QString& title)
{
    bottomTitle_ = title;
    bottomAxis_->setTitleText(title);
}

QString TChart::LeftAxisTitle() const { return leftAxis_->titleText(); }
void TChart::setLeftAxisTitle(const QString& title) { leftAxis_->setTitleText(title); }

void TChart::setBottomAxisLogarithmic(bool logarithmic)
{
    if (bottomAxis_ && logarithmic == logarithmic_)
        return;
    logarithmic_ = logarithmic;
    if (bottomAxis_) {
        series_->view_->detachAxis(bottomAxis_);
        chart_->removeAxis(bottomAxis_);
        delete bottomAxis_;
    }
    if (logarithmic) {
        auto* axis = new QLogValueAxis;
        axis->setBase(10.0);
        axis->setRange(1, 10);
        bottomAxis_ = axis;
    } else {
        bottomAxis_ = new QValueAxis;
    }
    chart_->addAxis(bottomAxis_, Qt::AlignBottom);
    series_->view_->attachAxis(bottomAxis_);
    StyleAxis(bottomAxis_, bottomTitle_);
}

void TChart::ScheduleRefresh()
{
    platform::DeferUntilHandlersReturn(this, [this] { series_->Refresh(); });
}
