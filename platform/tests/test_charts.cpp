// The chart panel on its own: clearing and adding points, one refresh for a
// whole handler, the axes scaled to the points, the look and the mouse.
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "Charts.h"
#include "Events.h"
#include "WindowTesting.h"

namespace {

using Points = QList<QPointF>;

Points Held(const TLineSeries* series)
{
    Points points;
    for (int i = 0; i < series->Count(); ++i)
        points.append(QPointF(series->XValue(i), series->YValue(i)));
    return points;
}

// The plotted chart as the ondavi window sets it up.
std::unique_ptr<TChart> DesignedChart(int width, int height, bool logarithmic = true)
{
    auto chart = std::make_unique<TChart>();
    chart->resize(width, height);
    chart->setSeriesName("LineSeries1");
    chart->setSeriesColor(QColor(0, 0, 255));
    chart->setBottomAxisLogarithmic(logarithmic);
    chart->setBottomAxisTitle("f");
    chart->setLeftAxisTitle("dB");
    return chart;
}

// A high-pass-like curve over 33..966, like the defaults of "Go".
Points Curve()
{
    Points points;
    for (int i = 0; i < 100; ++i)
        points.append(QPointF(33.3 * std::pow(30.0, i / 100.0), -19 * std::exp(-i / 15.0)));
    return points;
}

void AddCurve(TLineSeries* series)
{
    for (const QPointF& p : Curve())
        series->AddXY(p.x(), p.y());
}

// Each point to its last bit, NaN and the sign of zero included, in a fixed order.
QStringList Spelled(const Points& points)
{
    QStringList spelled;
    for (const QPointF& p : points)
        spelled.append(QString::asprintf("%a %a", p.x(), p.y()));
    spelled.sort();
    return spelled;
}

// Lowest x, highest x, lowest y, highest y.
QList<double> Ranges(const TChart& chart)
{
    return {chart.BottomAxis().Minimum, chart.BottomAxis().Maximum, chart.LeftAxis().Minimum,
            chart.LeftAxis().Maximum};
}

bool IsGreyDot(const QColor& c) { return c.red() == c.green() && c.green() == c.blue() && c.red() < 200; }

// Pixels of the colour; with `outside`, only those outside that rectangle.
int PixelsOfColour(const QImage& image, QColor colour, const QRect& outside = QRect())
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour && !outside.contains(x, y);
    return count;
}

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void outsideAHandlerEachCallShowsAtOnce()
    {
        TChart chart;
        QSignalSpy refreshed(&chart, &TChart::Refreshed);
        TLineSeries* series = chart.Series(0);
        QCOMPARE(series->AddXY(1, 5), 0);
        QCOMPARE(series->AddXY(2, 6, QString(), SeriesOwnColor), 1);
        QCOMPARE(Held(series), Points({{1, 5}, {2, 6}}));
        QCOMPARE(refreshed.count(), 2);
        QCOMPARE(Ranges(chart), QList<double>({1, 2, 5, 6}));
        series->Clear();
        QCOMPARE(series->Count(), 0);
        QCOMPARE(refreshed.count(), 3);
        QCOMPARE(chart.Series(1), nullptr);
    }

    // A point below the last one takes its place in ascending x.
    void pointsKeepAscendingX()
    {
        TChart chart;
        TLineSeries* series = chart.Series(0);
        series->AddXY(1, 10);
        series->AddXY(3, 30);
        QCOMPARE(series->AddXY(2, 20), 1);
        QCOMPARE(series->AddXY(3, 31), 3);
        QCOMPARE(series->AddXY(0.5, 5), 0);
        QCOMPARE(Held(series), Points({{0.5, 5}, {1, 10}, {2, 20}, {3, 30}, {3, 31}}));
    }

    // Clear and a hundred points inside one handler: the chart catches up
    // once, rescaled to the new points, when the handler returns.
    void insideAHandlerOneRefreshAtTheEnd()
    {
        auto chart = DesignedChart(257, 169);
        TLineSeries* series = chart->Series(0);
        series->AddXY(1, 1);
        series->AddXY(2, 2);
        const QList<double> before = Ranges(*chart);

        QSignalSpy refreshed(chart.get(), &TChart::Refreshed);
        platform::CallHandler([&] {
            series->Clear();
            // A handler started from inside another defers to the outer one.
            platform::CallHandler([&] { AddCurve(series); });
            QCOMPARE(series->Count(), 100);
            QCOMPARE(refreshed.count(), 0);
            QCOMPARE(Ranges(*chart), before);
        });
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(Ranges(*chart), QList<double>({series->XValue(0), series->XValue(99), series->YValue(0),
                                                series->YValue(99)}));
    }

    void clearInsideAHandlerEmptiesAtTheEnd()
    {
        auto chart = DesignedChart(257, 169);
        AddCurve(chart->Series(0));
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        QVERIFY(PixelsOfColour(chart->grab().toImage(), Qt::blue) > 100);

        QSignalSpy refreshed(chart.get(), &TChart::Refreshed);
        platform::CallHandler([&] {
            chart->Series(0)->Clear();
            QCOMPARE(refreshed.count(), 0);
        });
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(PixelsOfColour(chart->grab().toImage(), Qt::blue), 0);
    }

    void axesTakeTheirRangeFromThePoints_data()
    {
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<Points>("points");
        QTest::addColumn<QList<double>>("ranges");  // lowest x, highest x, lowest y, highest y

        QTest::newRow("linear") << false << Points({{-2, 7}, {3, -1}, {8, 4}}) << QList<double>({-2, 8, -1, 7});
        QTest::newRow("logarithmic") << true << Points({{33.3, -19.2}, {100, -3.1}, {966.6, -0.002}})
                                     << QList<double>({33.3, 966.6, -19.2, -0.002});
        QTest::newRow("level line") << false << Points({{1, 5}, {2, 5}}) << QList<double>({1, 2, 4, 6});
        QTest::newRow("one point, linear") << false << Points({{4, 2}}) << QList<double>({3, 5, 1, 3});
        QTest::newRow("one point, logarithmic") << true << Points({{40, 2}}) << QList<double>({20, 80, 1, 3});
    }

    void axesTakeTheirRangeFromThePoints()
    {
        QFETCH(bool, logarithmic);
        QFETCH(Points, points);
        QFETCH(QList<double>, ranges);

        TChart chart;
        chart.setBottomAxisLogarithmic(logarithmic);
        // Points of an earlier drawing do not count.
        chart.Series(0)->AddXY(0.001, 1000);
        chart.Series(0)->Clear();
        for (const QPointF& p : points)
            chart.Series(0)->AddXY(p.x(), p.y());

        QCOMPARE(chart.BottomAxis().Logarithmic, logarithmic);
        QVERIFY(!chart.LeftAxis().Logarithmic);
        QCOMPARE(Ranges(chart), ranges);
    }

    // The points span the plot area: the first on its left edge, the last
    // and highest in its top right corner, the lowest on its bottom edge, and
    // on the logarithmic axis 100 lies halfway between 10 and 1000.
    void pointsSpanThePlotArea()
    {
        auto chart = DesignedChart(265, 169);
        chart->Series(0)->AddXY(10, -1);
        chart->Series(0)->AddXY(100, -5);
        chart->Series(0)->AddXY(1000, 3);
        const QRect plot = chart->PlotArea();
        QVERIFY(plot.width() > 150 && plot.height() > 100);
        QVERIFY(QRect(QPoint(0, 0), chart->size()).adjusted(2, 2, -2, -2).contains(plot));
        QCOMPARE(chart->MapToPlot({10, -1}).x(), double(plot.left()));
        QCOMPARE(chart->MapToPlot({1000, 3}), QPointF(plot.topRight()));
        const QPointF middle = chart->MapToPlot({100, -5});
        QCOMPARE(middle.x(), (plot.left() + plot.right()) / 2.0);
        QCOMPARE(middle.y(), double(plot.bottom()));
    }

    void look_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("low-pass chart") << 265 << 169;
        QTest::newRow("high-pass chart") << 257 << 169;
    }

    // White inside a sunken double border, the line in its colour, dotted
    // grey divisions, the titles beside their axes, and no other text.
    void look()
    {
        QFETCH(int, width);
        QFETCH(int, height);

        auto chart = DesignedChart(width, height);
        AddCurve(chart->Series(0));
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QImage image = chart->grab().toImage();
        QCOMPARE(image.size(), QSize(width, height));

        // Shadow along the top and left, highlight along the bottom and right.
        const QRgb shadow = chart->palette().color(QPalette::Dark).rgb();
        const QRgb highlight = chart->palette().color(QPalette::Light).rgb();
        for (int edge : {0, 1}) {
            QCOMPARE(image.pixel(edge, height / 2), shadow);
            QCOMPARE(image.pixel(width / 2, edge), shadow);
            QCOMPARE(image.pixel(width - 1 - edge, height / 2), highlight);
            QCOMPARE(image.pixel(width / 2, height - 1 - edge), highlight);
        }
        QCOMPARE(image.pixel(3, 3), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(width - 4, height - 4), qRgb(255, 255, 255));

        const auto pixel = [&](QPointF at) { return QColor(image.pixel(at.toPoint())); };
        QCOMPARE(pixel(chart->MapToPlot(Held(chart->Series(0)).at(40))), QColor(0, 0, 255));

        // The division at 100 on the bottom axis: grey dots with gaps between.
        const QRect plot = chart->PlotArea();
        const int x100 = qRound(chart->MapToPlot({100, 0}).x());
        int dots = 0, gaps = 0;
        for (int y = plot.top() + 1; y < plot.bottom(); ++y) {
            const QColor c = pixel(QPointF(x100, y));
            if (c == QColor(Qt::white))
                ++gaps;
            else if (IsGreyDot(c))
                ++dots;
        }
        QVERIFY2(dots > 10 && gaps > dots, qPrintable(QString("%1 dots, %2 gaps").arg(dots).arg(gaps)));
        // The axes are black lines along the left and bottom edges.
        QCOMPARE(pixel(QPointF(plot.left(), plot.center().y())), QColor(Qt::black));
        QCOMPARE(pixel(QPointF(plot.center().x() + 7, plot.bottom())), QColor(Qt::black));

        // "f" centred under the bottom axis.
        const QRect f = chart->BottomTitleBox(), dB = chart->LeftTitleBox();
        QVERIFY(f.top() > plot.bottom());
        QVERIFY(qAbs(f.center().x() - plot.center().x()) <= 1);
        // "dB" turned to read upwards, centred along the left axis.
        QVERIFY(dB.height() > dB.width());
        QVERIFY(dB.right() < plot.left());
        QVERIFY(qAbs(dB.center().y() - plot.center().y()) <= 1);
        const QRect inside = QRect(QPoint(0, 0), chart->size()).adjusted(2, 2, -2, -2);
        QVERIFY(inside.contains(f) && inside.contains(dB));

        // Black ink in both title boxes, and none anywhere else outside the
        // plot area with its ticks and the line's second pixel: no numbers.
        const QRect plotted = plot.adjusted(-4, 0, 1, 4);
        int inkInF = 0, inkInDB = 0, strayInk = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c(image.pixel(x, y));
                if (c == QColor(Qt::white))
                    continue;
                if (f.contains(x, y))
                    inkInF += c.lightness() < 60;
                else if (dB.contains(x, y))
                    inkInDB += c.lightness() < 60;
                else if (!plotted.contains(x, y))
                    ++strayInk;
            }
        QVERIFY(inkInF > 0 && inkInDB > 0);
        QCOMPARE(strayInk, 0);
    }

    void anyPointsLeaveADrawableChart_data()
    {
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Points>("points");
        // Whether the line shows where the plot area has room for one.
        QTest::addColumn<bool>("line");

        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double max = DBL_MAX, tiny = std::numeric_limits<double>::denorm_min();
        const double justBelowMax = std::nextafter(max, 0.0);
        const auto among = [](QPointF bad) {
            Points points = Curve();
            points.insert(50, bad);
            return points;
        };
        struct Set {
            const char* name;
            Points points;
            bool linearLine, logarithmicLine;
        };
        const Set sets[] = {
            {"the curve", Curve(), true, true},
            {"y one unit in the last place apart at 1", {{1, 1}, {2, std::nextafter(1.0, 2.0)}}, true, true},
            {"y one unit in the last place apart at 1e6", {{1, 1e6}, {2, std::nextafter(1e6, 2e6)}}, true, true},
            {"x one unit in the last place apart at 1", {{1, 0}, {std::nextafter(1.0, 2.0), 1}}, true, true},
            {"x one unit in the last place apart at 1e6", {{1e6, 0}, {std::nextafter(1e6, 2e6), 1}}, true, true},
            {"y at 1e16 and 1e16 + 2", {{1, 1e16}, {2, 1e16 + 2}}, true, true},
            {"x at 1e16 and 1e16 + 2", {{1e16, 0}, {1e16 + 2, 1}}, true, true},
            {"equal points at the largest double", {{max, max}, {max, max}}, false, false},
            {"neighbours at the largest double", {{justBelowMax, justBelowMax}, {max, max}}, true, true},
            {"equal points at the lowest double", {{-max, -max}, {-max, -max}}, false, false},
            {"the lowest and the largest double", {{-max, -max}, {max, max}}, true, false},
            {"y spanning every double", {{1, -max}, {2, max}, {3, 0}}, true, true},
            {"denormals", {{tiny, tiny}, {2 * tiny, 2 * tiny}}, false, true},
            {"equal denormals", {{tiny, tiny}, {tiny, tiny}}, false, false},
            {"x from the smallest denormal to the largest double", {{tiny, 0}, {max, 1}}, true, true},
            {"x over 600 decades", {{1e-300, 1}, {1, 0}, {1e300, 1}}, true, true},
            {"a NaN y among the curve", among({100, nan}), true, true},
            {"a NaN y before the curve", Points({{1, nan}}) + Curve(), true, true},
            {"a NaN x among the curve", among({nan, -5}), true, true},
            {"a NaN point among the curve", among({nan, nan}), true, true},
            {"an infinite x among the curve", among({inf, -5}), true, true},
            {"a negative infinite x among the curve", among({-inf, -5}), true, true},
            {"an infinite y among the curve", among({100, inf}), true, true},
            {"a negative infinite y among the curve", among({100, -inf}), true, true},
            {"x zero among the curve", among({0, -5}), true, true},
            {"a negative x among the curve", among({-1, -5}), true, true},
            {"numbers after a NaN x", {{nan, 1}, {3, 2}, {1, 3}, {2, 4}}, true, true},
            {"x at most zero", {{-2, 1}, {0, 2}}, true, false},
            {"nothing drawable", {{nan, 1}, {inf, 2}, {1, nan}, {-inf, -inf}}, false, false},
            {"one point", {{4, 2}}, false, false},
            {"no point", {}, false, false},
        };
        const QSize sizes[] = {{257, 169}, {0, 0}, {1, 1}, {3, 3}, {5, 5}, {30, 20}, {60, 45}};
        for (const Set& set : sets)
            for (bool logarithmic : {false, true})
                for (QSize size : sizes)
                    QTest::addRow("%s, %s, %dx%d", set.name, logarithmic ? "logarithmic" : "linear", size.width(),
                                  size.height())
                        << logarithmic << size << set.points
                        << (logarithmic ? set.logarithmicLine : set.linearLine);
    }

    // Whatever the points, the chart ends with axes it can scale, drawn
    // from the points it can draw (NaN or infinite coordinates, and x <= 0
    // on a logarithmic axis, cannot be drawn), and paints nothing over its
    // border, at any size.
    void anyPointsLeaveADrawableChart()
    {
        QFETCH(bool, logarithmic);
        QFETCH(QSize, size);
        QFETCH(Points, points);
        QFETCH(bool, line);

        // After an earlier drawing, whose ranges stay when no point can be drawn.
        const auto drawn = [&](const Points& shown) {
            auto chart = DesignedChart(size.width(), size.height(), logarithmic);
            AddCurve(chart->Series(0));
            chart->Series(0)->Clear();
            for (const QPointF& p : shown)
                chart->Series(0)->AddXY(p.x(), p.y());
            return chart;
        };
        const auto chart = drawn(points);

        // Every point is held: numbers in ascending x, then NaN x.
        const Points held = Held(chart->Series(0));
        QCOMPARE(Spelled(held), Spelled(points));
        const auto nanX = [](const QPointF& p) { return std::isnan(p.x()); };
        const auto firstNaN = std::find_if(held.cbegin(), held.cend(), nanX);
        QVERIFY(std::all_of(firstNaN, held.cend(), nanX));
        QVERIFY(std::is_sorted(held.cbegin(), firstNaN, [](QPointF a, QPointF b) { return a.x() < b.x(); }));

        for (const TChartAxis& axis : {chart->BottomAxis(), chart->LeftAxis()}) {
            QVERIFY(std::isfinite(axis.Minimum) && std::isfinite(axis.Maximum));
            QVERIFY(axis.Minimum < axis.Maximum);
        }
        QVERIFY(!logarithmic || chart->BottomAxis().Minimum > 0);
        Points drawable;
        std::copy_if(points.cbegin(), points.cend(), std::back_inserter(drawable), [&](const QPointF& p) {
            return std::isfinite(p.x()) && std::isfinite(p.y()) && (!logarithmic || p.x() > 0);
        });
        QCOMPARE(Ranges(*chart), Ranges(*drawn(drawable)));

        const QImage image = chart->grab().toImage();
        QCOMPARE(image.size(), size);
        // The border as a bare frame of the same style draws it.
        QFrame frame;
        frame.setFrameStyle(chart->frameStyle());
        frame.setLineWidth(chart->lineWidth());
        frame.resize(size);
        const QImage bare = frame.grab().toImage();
        const QRect inside = QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (!inside.contains(x, y))
                    QCOMPARE(image.pixel(x, y), bare.pixel(x, y));

        // The line stays on the plot area, give or take the pixel that a
        // steep stroke from an edge can land on, and the line's second pixel.
        const QRect plot = chart->PlotArea();
        if (plot.width() >= 2 && plot.height() >= 2) {
            QCOMPARE(PixelsOfColour(image, chart->SeriesColor()) > 0, line);
            QCOMPARE(PixelsOfColour(image, chart->SeriesColor(), plot.adjusted(-1, -1, 1, 1)), 0);
            for (const QPointF& p : line ? drawable : Points())
                QCOMPARE(QColor(image.pixel(chart->MapToPlot(p).toPoint())), chart->SeriesColor());
        }
    }

    void mouseNeitherZoomsNorScrolls()
    {
        auto chart = DesignedChart(257, 169);
        AddCurve(chart->Series(0));
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QImage before = chart->grab().toImage();
        const QList<double> ranges = Ranges(*chart);

        QTest::mousePress(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QTest::mouseMove(chart.get(), QPoint(150, 120));
        QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
        QTest::mouseClick(chart.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 80));
        for (int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(100, 80), chart->mapToGlobal(QPointF(100, 80)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(chart.get(), &wheel);
        }
        QApplication::processEvents();

        QCOMPARE(Ranges(*chart), ranges);
        QCOMPARE(chart->grab().toImage(), before);
    }
};

int main(int argc, char** argv)
{
    ChartsTest test;
    return RunWindowTests(test, argc, argv, "test_charts");
}

#include "test_charts.moc"
