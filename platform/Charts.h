#pragma once
// A chart panel holding one line series: a flat white plot with a sunken
// double border, no title and no legend, both axes scaled to the points,
// axis titles but no numbers along the axes, and no zoom or scroll by mouse.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include "Graphics.h"

class QChart;
class QLineSeries;
class QValueAxis;
class QAbstractAxis;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class TChart;

// The colour value that tells the series to draw a point in its own colour.
inline constexpr TColor clTeeColor = TColor::System(QPalette::NoRole);

class TLineSeries {
public:
    explicit TLineSeries(TChart* chart);

    // Removes every point; the chart then shows no line.
    void Clear();
    // Keeps the points in ascending x; a point that is not below the last one
    // goes to the end. Returns the new point's index. Every point is drawn in
    // the series' own colour and no value label is shown.
    int AddXY(double x, double y, const QString& label = QString(), TColor color = clTeeColor);

    int Count() const { return static_cast<int>(points_.size()); }
    double XValue(int index) const { return points_.at(index).x(); }
    double YValue(int index) const { return points_.at(index).y(); }
    QColor SeriesColor() const;
    QPen Pen() const;

    // The points the chart draws; they catch up with Clear and AddXY once
    // the running handlers have returned, all in one replacement.
    const QLineSeries* View() const { return view_; }

private:
    friend class TChart;
    void Refresh();

    TChart* chart_;
    QLineSeries* view_;
    QList<QPointF> points_;
};

class TChart : public QChartView {
    Q_OBJECT
    Q_PROPERTY(QString SeriesName READ SeriesName WRITE setSeriesName)
    Q_PROPERTY(QColor SeriesColor READ SeriesColor WRITE setSeriesColor)
    Q_PROPERTY(QString BottomAxisTitle READ BottomAxisTitle WRITE setBottomAxisTitle)
    Q_PROPERTY(QString LeftAxisTitle READ LeftAxisTitle WRITE setLeftAxisTitle)
    Q_PROPERTY(bool BottomAxisLogarithmic READ BottomAxisLogarithmic WRITE setBottomAxisLogarithmic)
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    TLineSeries* Series(int index) const { return index == 0 ? series_ : nullptr; }

    QString SeriesName() const;
    void setSeriesName(const QString& name);
    QColor SeriesColor() const;
    void setSeriesColor(const QColor& color);
    QString BottomAxisTitle() const;
    void setBottomAxisTitle(const QString& title);
    QString LeftAxisTitle() const;
    void setLeftAxisTitle(const QString& title);
    bool BottomAxisLogarithmic() const { return logarithmic_; }
    void setBottomAxisLogarithmic(bool logarithmic);

    // The axes' scales, for reading: QLogValueAxis or QValueAxis at the
    // bottom, QValueAxis at the left. The chart draws the axes itself.
    const QAbstractAxis* BottomAxis() const { return bottomAxis_; }
    const QValueAxis* LeftAxis() const { return leftAxis_; }
    // The drawn axis titles, in the chart's coordinates.
    const QGraphicsSimpleTextItem* BottomTitleItem() const { return bottomTitle_; }
    const QGraphicsSimpleTextItem* LeftTitleItem() const { return leftTitle_; }
    // Where points of the series are drawn, in the chart's coordinates.
    QPointF MapToPlot(const QPointF& point) const;
    QPolygonF MapToPlot(const QList<QPointF>& points) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TLineSeries;
    class Line;

    void ScheduleRefresh();
    double Scaled(double x) const;
    void SetRanges(double lowX, double highX, double lowY, double highY);
    void ReserveTitleSpace();
    void LayOutDecorations();
    QGraphicsLineItem* NewLine(const QColor& colour, Qt::PenStyle style, qreal z);

    QChart* chart_;
    TLineSeries* series_;
    Line* line_;
    QAbstractAxis* bottomAxis_ = nullptr;
    QValueAxis* leftAxis_;
    bool logarithmic_ = false;
    // The ranges the plot is drawn in, and the plot area in whole pixels.
    double lowX_ = 1, highX_ = 10, lowY_ = 0, highY_ = 1;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    QGraphicsLineItem* bottomLine_;
    QGraphicsLineItem* leftLine_;
    QList<QGraphicsLineItem*> gridLines_;
    QList<QGraphicsLineItem*> tickMarks_;
    QGraphicsSimpleTextItem* bottomTitle_;
    QGraphicsSimpleTextItem* leftTitle_;
};
