// The chart panel on its own: clearing and adding points, one refresh for a
// whole handler, the axes scaled to the points, the look and the mouse.
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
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
std::unique_ptr<TChart> DesignedChart(int width, int height)
{
    auto chart = std::make_unique<TChart>();
    chart->resize(width, height);
    chart->setSeriesName("LineSeries1");
    chart->setSeriesColor(QColor(0, 0, 255));
    chart->setBottomAxisLogarithmic(true);
    chart->setBottomAxisTitle("f");
    chart->setLeftAxisTitle("dB");
    return chart;
}

// A high-pass-like curve over 33..966, like the defaults of "Go".
void AddCurve(TLineSeries* series)
{
    for (int i = 0; i < 100; ++i) {
        const double x = 33.3 * std::pow(30.0, i / 100.0);
        series->AddXY(x, -19 * std::exp(-i / 15.0));
    }
}

// Lowest x, highest x, lowest y, highest y.
QList<double> Ranges(const TChart& chart)
{
    return {chart.BottomAxis().Minimum, chart.BottomAxis().Maximum, chart.LeftAxis().Minimum,
            chart.LeftAxis().Maximum};
}

bool IsGreyDot(const QColor& c) { return c.red() == c.green() && c.green() == c.blue() && c.red() < 200; }

int PixelsOfColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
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
