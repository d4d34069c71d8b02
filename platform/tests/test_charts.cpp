// The chart panel on its own: clearing and adding points, one refresh for a
// whole handler, the axes scaled to the points, the look and the mouse.
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>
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

bool IsGreyDot(const QColor& c) { return c.red() == c.green() && c.green() == c.blue() && c.red() < 200; }

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void outsideAHandlerEachCallShowsAtOnce()
    {
        TChart chart;
        TLineSeries* series = chart.Series(0);
        QCOMPARE(series->AddXY(1, 5), 0);
        QCOMPARE(series->AddXY(2, 6, QString(), clTeeColor), 1);
        QCOMPARE(Held(series), Points({{1, 5}, {2, 6}}));
        QCOMPARE(series->View()->points(), Points({{1, 5}, {2, 6}}));
        series->Clear();
        QCOMPARE(series->Count(), 0);
        QVERIFY(series->View()->points().isEmpty());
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
    // once, with one replacement of all its points, when the handler returns.
    void insideAHandlerOneRefreshAtTheEnd()
    {
        auto chart = DesignedChart(257, 169);
        TLineSeries* series = chart->Series(0);
        series->AddXY(1, 1);
        series->AddXY(2, 2);
        const Points before = series->View()->points();

        QSignalSpy replaced(series->View(), &QXYSeries::pointsReplaced);
        QSignalSpy added(series->View(), &QXYSeries::pointAdded);
        QSignalSpy removed(series->View(), &QXYSeries::pointRemoved);
        QSignalSpy rescaled(chart->LeftAxis(), &QValueAxis::rangeChanged);
        platform::CallHandler([&] {
            series->Clear();
            // A handler started from inside another defers to the outer one.
            platform::CallHandler([&] { AddCurve(series); });
            QCOMPARE(series->Count(), 100);
            QCOMPARE(series->View()->points(), before);
            QCOMPARE(replaced.count(), 0);
            QCOMPARE(rescaled.count(), 0);
        });
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(rescaled.count(), 1);
        QCOMPARE(series->View()->points(), Held(series));
    }

    void clearInsideAHandlerEmptiesAtTheEnd()
    {
        TChart chart;
        TLineSeries* series = chart.Series(0);
        AddCurve(series);
        platform::CallHandler([&] {
            series->Clear();
            QCOMPARE(series->View()->count(), 100);
        });
        QCOMPARE(series->View()->count(), 0);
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

        QList<double> shown;
        if (const auto* log = qobject_cast<const QLogValueAxis*>(chart.BottomAxis()))
            shown << log->min() << log->max();
        else if (const auto* linear = qobject_cast<const QValueAxis*>(chart.BottomAxis()))
            shown << linear->min() << linear->max();
        shown << chart.LeftAxis()->min() << chart.LeftAxis()->max();
        QCOMPARE(qobject_cast<const QLogValueAxis*>(chart.BottomAxis()) != nullptr, logarithmic);
        QCOMPARE(shown, ranges);
    }

    // The first and the last point lie on the corners of the plot area.
    void pointsSpanThePlotArea()
    {
        auto chart = DesignedChart(265, 169);
        chart->Series(0)->AddXY(10, -1);
        chart->Series(0)->AddXY(100, -5);
        chart->Series(0)->AddXY(1000, 3);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QRectF plot = chart->chart()->plotArea();
        QVERIFY(plot.width() > 150 && plot.height() > 100);
        const QPointF first = chart->MapToPlot({10, -1}), middle = chart->MapToPlot({100, -5});
        const QPointF last = chart->MapToPlot({1000, 3});
        QVERIFY(qAbs(first.x() - plot.left()) <= 1 && qAbs(last.x() - plot.right()) <= 1);
        QVERIFY(qAbs(middle.x() - plot.center().x()) <= 1);
        QVERIFY(qAbs(middle.y() - plot.bottom()) <= 1 && qAbs(last.y() - plot.top()) <= 1);
    }

    void look_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("low-pass chart") << 265 << 169;
        QTest::newRow("high-pass chart") << 257 << 169;
    }

    // White inside a sunken double border, the line in its colour, dotted
    // grey divisions, and the titles beside their axes.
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

        // In the chart's coordinates, which start inside the border.
        const auto pixel = [&](QPointF at) {
            return QColor(image.pixel(chart->viewport()->mapTo(chart.get(), at.toPoint())));
        };
        QCOMPARE(pixel(chart->MapToPlot(Held(chart->Series(0)).at(40))), QColor(0, 0, 255));

        // The division at 100 on the bottom axis: grey dots with gaps between.
        const QRectF plot = chart->chart()->plotArea();
        const int x100 = qRound(chart->MapToPlot({100, 0}).x());
        int dots = 0, gaps = 0;
        for (int y = qRound(plot.top()) + 1; y < qRound(plot.bottom()); ++y) {
            const QColor c = pixel(QPointF(x100, y));
            if (c == QColor(Qt::white))
                ++gaps;
            else if (IsGreyDot(c))
                ++dots;
        }
        QVERIFY2(dots > 10 && gaps > dots, qPrintable(QString("%1 dots, %2 gaps").arg(dots).arg(gaps)));

        for (const QGraphicsSimpleTextItem* title : {chart->BottomTitleItem(), chart->LeftTitleItem()}) {
            QCOMPARE(title->font().family(), QStringLiteral("Arial"));
            QCOMPARE(title->font().pixelSize(), 11);
            QVERIFY(title->font().bold());
            QCOMPARE(title->brush().color(), QColor(Qt::black));
            QVERIFY(title->isVisible());
            QVERIFY(QRectF(QPointF(0, 0), chart->viewport()->size()).contains(title->sceneBoundingRect()));
        }
        QCOMPARE(chart->BottomTitleItem()->text(), QStringLiteral("f"));
        QCOMPARE(chart->LeftTitleItem()->text(), QStringLiteral("dB"));

        // "f" centred under the bottom axis.
        const QRectF f = chart->BottomTitleItem()->sceneBoundingRect();
        QVERIFY(f.top() > plot.bottom());
        QVERIFY(qAbs(f.center().x() - plot.center().x()) <= 1);
        // "dB" turned to read upwards, centred along the left axis.
        const QRectF dB = chart->LeftTitleItem()->sceneBoundingRect();
        QCOMPARE(chart->LeftTitleItem()->rotation(), -90.0);
        QVERIFY(dB.height() > dB.width());
        QVERIFY(dB.right() < plot.left());
        QVERIFY(qAbs(dB.center().y() - plot.center().y()) <= 1);
        // Both drawn: black ink in their boxes.
        for (const QRectF& box : {f, dB}) {
            bool ink = false;
            for (int x = qFloor(box.left()); x <= qCeil(box.right()) && !ink; ++x)
                for (int y = qFloor(box.top()); y <= qCeil(box.bottom()) && !ink; ++y)
                    ink = pixel(QPointF(x, y)).lightness() < 60;
            QVERIFY(ink);
        }
    }

    void mouseNeitherZoomsNorScrolls()
    {
        auto chart = DesignedChart(257, 169);
        AddCurve(chart->Series(0));
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QImage before = chart->grab().toImage();
        const auto* bottom = qobject_cast<const QLogValueAxis*>(chart->BottomAxis());
        const double lowX = bottom->min(), highX = bottom->max();
        const double lowY = chart->LeftAxis()->min(), highY = chart->LeftAxis()->max();

        QWidget* surface = chart->viewport();
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QTest::mouseMove(surface, QPoint(150, 120));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
        QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(100, 80));
        for (int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(100, 80), surface->mapToGlobal(QPointF(100, 80)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(surface, &wheel);
        }
        QApplication::processEvents();

        QCOMPARE(bottom->min(), lowX);
        QCOMPARE(bottom->max(), highX);
        QCOMPARE(chart->LeftAxis()->min(), lowY);
        QCOMPARE(chart->LeftAxis()->max(), highY);
        QCOMPARE(chart->horizontalScrollBar()->value(), chart->horizontalScrollBar()->minimum());
        QCOMPARE(chart->verticalScrollBar()->value(), chart->verticalScrollBar()->minimum());
        QVERIFY(chart->chart()->isZoomed() == false);
        QCOMPARE(chart->grab().toImage(), before);
    }
};

int main(int argc, char** argv)
{
    ChartsTest test;
    return RunWindowTests(test, argc, argv, "test_charts");
}

#include "test_charts.moc"
