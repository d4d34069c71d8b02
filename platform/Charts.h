#pragma once
// A chart panel holding one line series: a flat white plot with a sunken
// double border, no title and no legend, both axes scaled to the points,
// axis titles but no numbers along the axes, and no zoom or scroll by mouse.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <vector>

#include "Graphics.h"

class TChart;

// The colour value that tells the series to draw a point in its own colour.
inline constexpr TColor SeriesOwnColor = TColor::System(QPalette::NoRole);

class TLineSeries {
public:
    // Removes every point; the chart then shows no line.
    void Clear();
    // Keeps the points in ascending x, a NaN x after every number; a point
    // that is not below the last one goes to the end. Returns the new point's
    // index. Every point is drawn in the series' own colour and no value
    // label is shown.
    int AddXY(double x, double y, const QString& label = QString(), TColor color = SeriesOwnColor);

    int Count() const { return static_cast<int>(points_.size()); }
    double XValue(int index) const { return points_.at(index).x(); }
    double YValue(int index) const { return points_.at(index).y(); }
    QColor SeriesColor() const { return color_; }
    // The line is two pixels wide.
    QPen Pen() const { return QPen(color_, 2, Qt::SolidLine); }

private:
    friend class TChart;
    explicit TLineSeries(TChart* chart) : chart_(chart) {}

    TChart* chart_;
    QString name_;
    QColor color_ = Qt::black;
    QList<QPointF> points_;
};

// One axis as it stands: the range it shows, how it is scaled, its title.
struct TChartAxis {
    double Minimum;
    double Maximum;
    bool Logarithmic;
    QString Title;
};

class TChart : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString SeriesName READ SeriesName WRITE setSeriesName)
    Q_PROPERTY(QColor SeriesColor READ SeriesColor WRITE setSeriesColor)
    Q_PROPERTY(QString BottomAxisTitle READ BottomAxisTitle WRITE setBottomAxisTitle)
    Q_PROPERTY(QString LeftAxisTitle READ LeftAxisTitle WRITE setLeftAxisTitle)
    Q_PROPERTY(bool BottomAxisLogarithmic READ BottomAxisLogarithmic WRITE setBottomAxisLogarithmic)
public:
    explicit TChart(QWidget* parent = nullptr);

    TLineSeries* Series(int index) { return index == 0 ? &series_ : nullptr; }

    QString SeriesName() const { return series_.name_; }
    void setSeriesName(const QString& name) { series_.name_ = name; }
    QColor SeriesColor() const { return series_.color_; }
    void setSeriesColor(const QColor& color);
    QString BottomAxisTitle() const { return bottom_.Title; }
    void setBottomAxisTitle(const QString& title);
    QString LeftAxisTitle() const { return left_.Title; }
    void setLeftAxisTitle(const QString& title);
    bool BottomAxisLogarithmic() const { return bottom_.Logarithmic; }
    void setBottomAxisLogarithmic(bool logarithmic);

    // The axes as drawn: they follow the points once the chart has caught up.
    const TChartAxis& BottomAxis() const { return bottom_; }
    const TChartAxis& LeftAxis() const { return left_; }

    // In the panel's own pixels: the plot area, whose left and bottom edges
    // carry the axes, where a point of the series is drawn, and the boxes
    // the axis titles are drawn in ("dB" turned to read upwards).
    QRect PlotArea() const { return plot_.translated(contentsRect().topLeft()); }
    QPointF MapToPlot(const QPointF& point) const;
    QPolygonF MapToPlot(const QList<QPointF>& points) const;
    QRect BottomTitleBox() const;
    QRect LeftTitleBox() const;

signals:
    // The drawing has caught up with the points: once after a run of Clear
    // and AddXY inside one handler, at once outside handlers.
    void Refreshed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TLineSeries;

    static QFont TitleFont();
    void ScheduleRefresh();
    void Refresh();
    bool FitAxes();
    void LayOut();
    // A point with a NaN or infinite coordinate, or with x <= 0 on a
    // logarithmic bottom axis, is held but neither scales nor draws.
    bool Drawable(const QPointF& point) const;
    // Where points are drawn, inside the border.
    QPolygonF MapInside(const QList<QPointF>& points, bool drawableOnly) const;

    TLineSeries series_;
    TChartAxis bottom_{1, 10, false, QString()};
    TChartAxis left_{0, 1, false, QString()};
    // An axis title laid out once, and where it is drawn, inside the border.
    struct Title {
        QTextLayout layout;
        QSizeF size;
        QPointF at;
    };
    static void SetTitle(Title& title, const QString& text);
    Title bottomTitle_, leftTitle_;
    // Inside the border, as everything below.
    QRect plot_;
    // Where the axes are divided, in pixels along them.
    std::vector<int> xDivisions_, yDivisions_;
};
