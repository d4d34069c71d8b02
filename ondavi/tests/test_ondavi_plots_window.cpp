// The two response plots of the ondavi window as its user meets them: what
// "Go" draws, what keeps or empties the curves, and how the charts look.
#include <algorithm>

#include "OndaviWindowDriver.h"
#include "ResponsePlot.h"

using namespace ondavi_test;

namespace {

using Points = QList<QPointF>;

// What the series holds, read through its points.
Points Held(TChart* chart)
{
    // Series 0 of each chart is the response curve that these tests read, so a curve put under
    // another index would be missed here.
    const TLineSeries* series = chart->Series(0);
    Points points;
    for (int i = 0; i < series->Count(); ++i)
        points.append(QPointF(series->XValue(i), series->YValue(i)));
    return points;
}

// Whether the chart shows its line: pixels in the series' colour.
bool ShowsALine(TChart* chart)
{
    // The test is for one pixel of exactly the series' colour. A blended shade does not count, and
    // a title or frame drawn in that same colour would pass for a line and break the checks for
    // empty charts.
    const QImage image = chart->grab().toImage();
    const QRgb colour = chart->SeriesColor().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// Whether the chart draws exactly these points: their line in the series'
// colour at the middle point and at the ends.
bool DrawsThe(TChart* chart, const Points& points)
{
    // MapToPlot gives a position in the chart, rounded to a whole pixel and looked up directly in
    // the grabbed image. Chart and image must therefore share one pixel scale. Index 50 also
    // requires more than 50 points; at() asserts or reads out of range on a shorter list.
    const QImage image = chart->grab().toImage();
    for (int i : {0, 50, int(points.size()) - 1})
        if (image.pixel(chart->MapToPlot(points.at(i)).toPoint()) != chart->SeriesColor().rgb())
            return false;
    return true;
}

// Each curve has its own frequency array in ResponsePlot, so x and y must come from the same pair.
// Mixing the high-pass and low-pass arrays would not fail to compile.
Points HighPassOf(const ResponsePlot& plot)
{
    Points points;
    for (int i = 0; i < PlotPointCount; ++i)
        points.append(QPointF(plot.HighPassFrequencies[i], plot.HighPassGains[i]));
    return points;
}

Points LowPassOf(const ResponsePlot& plot)
{
    Points points;
    for (int i = 0; i < PlotPointCount; ++i)
        points.append(QPointF(plot.LowPassFrequencies[i], plot.LowPassGains[i]));
    return points;
}

// The exact points, compared bit for bit; QCOMPARE on QPointF would be fuzzy.
bool Same(const Points& a, const Points& b)
{
    // The form of std::equal with both end iterators gives false for lists of different length, so
    // an empty chart never equals a computed curve and nothing is read past the shorter list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QPointF& p, const QPointF& q) { return p.x() == q.x() && p.y() == q.y(); });
}

}  // namespace

// Each test drives the window through the helpers of the driver, then compares three things: the
// points held by the series, the pixels drawn, and an expected curve computed directly with
// ComputeResponsePlot. Checking points and pixels separately tells a wrong calculation from a
// chart that was not repainted.
class OndaviPlotsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so no row sees
    // the fields or curves left by another. If the window fails to open, the row's body is not
    // run.
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void chartsStartEmpty()
    {
        // Both the counts and the picture are checked, since a series without points could still
        // leave an old line on the screen.
        QCOMPARE(PlotPoints(), kEmptyPlots);
        QVERIFY(!ShowsALine(Form1->Chart2));
        QVERIFY(!ShowsALine(Form1->Chart3));
    }

    void goDrawsTheComputedPoints_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("q");

        QTest::newRow("defaults") << Inputs() << 100.0 << 0.7;
        Inputs kiloHertz;
        kiloHertz.frequency = "0,1";
        kiloHertz.kiloHertz = true;
        kiloHertz.q = "2,5";
        // The expected frequency is 0.1, not 100: the plot is computed from the number as entered,
        // without the kHz multiplier, so its x values are in the chosen unit.
        QTest::newRow("0,1 kHz, Q 2,5") << kiloHertz << 0.1 << 2.5;
        Inputs highest;
        highest.frequency = "99999";
        highest.q = "0,3";
        QTest::newRow("99999 Hz, Q 0,3") << highest << 99999.0 << 0.3;
    }

    // Low-pass in Chart2, high-pass in Chart3, each in ascending x.
    void goDrawsTheComputedPoints()
    {
        QFETCH(Inputs, in);
        QFETCH(double, frequency);
        QFETCH(double, q);

        Enter(in);
        Go();
        // The expected curve gets its numbers as C++ literals from the row, while the window
        // converts the text with its decimal comma. The bit-for-bit comparison holds only if both
        // routes end in the same double, such as 2,5 and 2.5.
        const ResponsePlot expected = ComputeResponsePlot(frequency, q);
        QVERIFY(Same(Held(Form1->Chart2), LowPassOf(expected)));
        QVERIFY(Same(Held(Form1->Chart3), HighPassOf(expected)));
        QVERIFY(DrawsThe(Form1->Chart2, LowPassOf(expected)));
        QVERIFY(DrawsThe(Form1->Chart3, HighPassOf(expected)));
        for (TChart* chart : {Form1->Chart2, Form1->Chart3}) {
            const Points points = Held(chart);
            // The held points already equal the computed ones here, so this pins the order in
            // which ComputeResponsePlot delivers them. Two neighbours with equal x would still
            // pass.
            QVERIFY(std::is_sorted(points.begin(), points.end(),
                                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
        }
    }

    // Both axes span exactly the points; the bottom one is logarithmic.
    void axesFollowThePoints()
    {
        // A second-order filter has a peak in its response only above a Q of about 0,707. The two
        // values thus give one curve without a peak and one with it.
        for (const QString& q : {QStringLiteral("0,7"), QStringLiteral("2,5")}) {
            Inputs in;
            in.q = q;
            Enter(in);
            Go();
            for (TChart* chart : {Form1->Chart2, Form1->Chart3}) {
                const QString which = chart->objectName() + ", Q " + q;
                const Points points = Held(chart);
                // The extremes are searched for because a peak can put the highest gain between
                // the ends. For the bottom axis the first and last points are enough, as x
                // ascends.
                const auto [lowY, highY] = std::minmax_element(
                    points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
                const TChartAxis& bottom = chart->BottomAxis();
                QVERIFY2(bottom.Logarithmic, qPrintable(which));
                QVERIFY2(bottom.Minimum == points.first().x() && bottom.Maximum == points.last().x(), qPrintable(which));
                QVERIFY2(chart->LeftAxis().Minimum == lowY->y() && chart->LeftAxis().Maximum == highY->y(),
                         qPrintable(which));
            }
        }
    }

    // A second calculation replaces the points of the first.
    void goAgainReplacesThePoints()
    {
        // Two runs with the same inputs must leave one set of points. If Go appended without
        // clearing, the counts would be double those of kFullPlots.
        Go();
        Go();
        QCOMPARE(PlotPoints(), kFullPlots);

        Inputs other;
        other.frequency = "2500";
        other.q = "1,2";
        Enter(other);
        Go();
        const ResponsePlot expected = ComputeResponsePlot(2500, 1.2);
        QVERIFY(Same(Held(Form1->Chart2), LowPassOf(expected)));
        QVERIFY(Same(Held(Form1->Chart3), HighPassOf(expected)));
        QVERIFY(DrawsThe(Form1->Chart2, LowPassOf(expected)));
    }

    // The rows cover both kinds of rejection, range and comma rule, in the frequency, R and C
    // fields. Q has no row here because its change handler empties the plots before any check
    // runs.
    void failedCheckKeepsTheCurves_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");

        QTest::newRow("frequency out of range") << "Edit1" << "0";
        QTest::newRow("frequency malformed") << "Edit1" << ",5";
        QTest::newRow("R out of range") << "Edit3" << "5000";
        QTest::newRow("C malformed") << "Edit4" << "1,,0";
    }

    void failedCheckKeepsTheCurves()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);

        Go();
        // The curves are copied before the bad text goes in, so the later comparison covers the
        // paste, its change handler and the failed Go together.
        const Points lowPass = Held(Form1->Chart2), highPass = Held(Form1->Chart3);
        PasteOver(FieldNamed(field), text);
        Go();
        // Label19 is the out-of-range banner and Label20 the one for malformed commas. Either
        // proves that the check really failed; without this line a Go that passed with unchanged
        // points would look like success.
        QVERIFY(Form1->Label19->Visible() || Form1->Label20->Visible());
        QVERIFY(Same(Held(Form1->Chart2), lowPass));
        QVERIFY(Same(Held(Form1->Chart3), highPass));
        QVERIFY(DrawsThe(Form1->Chart2, lowPass));
        QVERIFY(DrawsThe(Form1->Chart3, highPass));
    }

    // Q can change through the keyboard or through an alignment button that writes the field. Both
    // ways have to empty the two charts at once, before Go is clicked.
    void changeOfQEmptiesBoth_data()
    {
        QTest::addColumn<QString>("how");

        QTest::newRow("typed") << "typed";
        QTest::newRow("alignment chosen") << "alignment";
    }

    void changeOfQEmptiesBoth()
    {
        QFETCH(QString, how);

        Go();
        if (how == "typed") {
            // With the cursor at the end, the typed 5 turns 0,7 into 0,75. Without the End key it
            // would land wherever the click put the cursor.
            ClickOn(Form1->Edit2);
            Press(Qt::Key_End);
            Type("5");
        } else {
            Choose(Form1->RadioButton6);
        }
        QCOMPARE(PlotPoints(), kEmptyPlots);
        QVERIFY(!ShowsALine(Form1->Chart2));
        QVERIFY(!ShowsALine(Form1->Chart3));

        Go();
        // The alignment button writes 0,71, so the curve must come from that rounded text and not
        // from the exact 0.7071.
        const ResponsePlot expected = ComputeResponsePlot(100, how == "typed" ? 0.75 : 0.71);
        QVERIFY(Same(Held(Form1->Chart2), LowPassOf(expected)));
        QVERIFY(Same(Held(Form1->Chart3), HighPassOf(expected)));
        QVERIFY(DrawsThe(Form1->Chart2, LowPassOf(expected)));
        QVERIFY(DrawsThe(Form1->Chart3, HighPassOf(expected)));
    }

    void seriesAreRedAndBlueTwoPixelLines()
    {
        QCOMPARE(Form1->Chart2->Series(0)->SeriesColor(), QColor(255, 0, 0));
        QCOMPARE(Form1->Chart3->Series(0)->SeriesColor(), QColor(0, 0, 255));
        QCOMPARE(Form1->Chart2->SeriesName(), QStringLiteral("Series2"));
        QCOMPARE(Form1->Chart3->SeriesName(), QStringLiteral("LineSeries1"));

        // Drawn so: the middle point of each curve in its colour, and the
        // line two pixels thick there.
        Go();
        const std::pair<TChart*, QColor> charts[] = {{Form1->Chart2, Qt::red}, {Form1->Chart3, Qt::blue}};
        for (const auto& [chart, colour] : charts) {
            const QImage image = chart->grab().toImage();
            // The middle point is used because a curve's ends lie on the edge of the plot, where
            // the axes begin and end exactly at the points.
            const QPoint at = chart->MapToPlot(Held(chart).at(50)).toPoint();
            QCOMPARE(QColor(image.pixel(at)), colour);
            QVERIFY(QColor(image.pixel(at + QPoint(1, 0))) == colour || QColor(image.pixel(at + QPoint(0, 1))) == colour);
        }
    }

    void axisTitles()
    {
        for (TChart* chart : {Form1->Chart2, Form1->Chart3}) {
            QCOMPARE(chart->BottomAxisTitle(), QStringLiteral("f"));
            QCOMPARE(chart->LeftAxisTitle(), QStringLiteral("dB"));
        }
    }
};

int main(int argc, char** argv)
{
    OndaviPlotsWindowTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_ondavi_plots_window.moc"
