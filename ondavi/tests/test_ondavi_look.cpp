// The whole ondavi window against the images recorded from it.
#include "LookTest.h"
#include "OndaviWindowDriver.h"

using namespace ondavi_test;

int main(int argc, char** argv)
{
    LookTest test(QStringLiteral("ondavi"), QStringLiteral(GOLDEN_DIR), OpenWindow, [] { return Form1; }, CloseWindow,
                  {
                      {"start", [] {}},
                      {"go-defaults", Go},
                      {"go-highest-q",
                       [] {
                           Retype(Form1->Edit2, QStringLiteral("2,5"));
                           Go();
                       }},
                      {"go-all-marks", [] { CalculateAllMarked(); }},
                      // Butterworth writes its Q, which empties both plots; the values stay.
                      {"alignment-empties-plots",
                       [] {
                           Go();
                           Choose(Form1->RadioButton6);
                       }},
                  });
    return RunWindowTests(test, argc, argv, "ondavi");
}
