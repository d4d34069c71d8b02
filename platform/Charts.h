#pragma once
// A chart panel holding one line series: a flat white plot with a sunken
// double border, no title and no legend, both axes scaled to the points.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>

#include "Graphics.h"

class QChart;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;
class QAbstractAxis;
class TChart;

// The colour value that tells the series to draw a point in its own colour.
inline constexpr TColor clTeeColor = TColor::System(QPalette::NoRole);

class TLineSeries {
public:
    explicit TLineSeries(TChart* chart);

    void Clear();
    // The points arrive in ascending x and go to the end; returns the new index.
    int AddXY(double x, double y, const QString& label = QString(), TColor color = clTeeColor);

    int Count() const { return static_cast<int>(points_.size()); }
    double XValue(int index) const { return points_.at(index).x(); }
    double YValue(int index) const { return points_.at(index).y(); }
    QColor SeriesColor() const;

    QLineSeries* View() const { return view_; }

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

    QAbstractAxis* BottomAxis() const { return bottomAxis_; }
    QValueAxis* LeftAxis() const { return leftAxis_; }

private:
    friend class TLineSeries;
    void ScheduleRefresh();
    void StyleAxis(QAbstractAxis* axis, const QString& title);

    QChart* chart_;
    TLineSeries* series_;
    QAbstractAxis* bottomAxis_ = nullptr;
    QValueAxis* leftAxis_;
    bool logarithmic_ = false;
    QString bottomTitle_;
};
