// The whole tremsel window against the images recorded from it.
#include "LookTest.h"
#include "TremselTesting.h"

int main(int argc, char** argv)
{
    LookTest test(QStringLiteral("tremsel"), QStringLiteral(GOLDEN_DIR), OpenWindow, [] { return Form1; },
                  CloseWindow,
                  {
                      {"start", [] {}},
                      {"go-defaults", ClickGo},
                      {"go-all-marks", CalculateWithAllMarks},
                  });
    return RunWindowTests(test, argc, argv, "tremsel");
}
