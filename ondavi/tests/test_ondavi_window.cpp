// The ondavi window as its user meets it: start-up, Go, the checks' reports.
#include <QTest>

#include "Unit1.h"
#include "WindowTesting.h"

class OndaviWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Form1 = new TForm1;
        QVERIFY(ShowAndActivate(Form1));
    }
    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void goWithDefaultsShowsThePartValues()
    {
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Form1->Label7->Caption(), QStringLiteral("67,5"));
        QCOMPARE(Form1->Label9->Caption(), QStringLiteral("nF"));
        QCOMPARE(Form1->Label8->Caption(), QStringLiteral("34,4"));
        QCOMPARE(Form1->Label15->Caption(), QStringLiteral("113,7"));
        QCOMPARE(Form1->Label17->Caption(), QStringLiteral("kOhm / кОм"));
        QCOMPARE(Form1->Label16->Caption(), QStringLiteral("222,8"));
        for (TLabel* mark : {Form1->Label12, Form1->Label22, Form1->Label25, Form1->Label23})
            QVERIFY(!mark->Visible());
    }
};

int main(int argc, char** argv)
{
    OndaviWindowTest test;
    return RunWindowTests(test, argc, argv, "ondavi");
}

#include "test_ondavi_window.moc"
