/*
 * Runs one Qt Test row per look case: each row opens a window, applies the case's steps and
 * compares the result with its recorded image. The data function passes only an index, which the
 * test uses to find the case in cases_.
 */
#include "LookTest.h"

#include <QApplication>
#include <QTest>
#include <utility>

#include "GoldenImage.h"

LookTest::LookTest(QString program, QString goldenDirectory, std::function<bool()> open,
                   std::function<QWidget*()> window, std::function<void()> close, std::vector<LookCase> cases)
    : program_(std::move(program)),
      directory_(std::move(goldenDirectory)),
      open_(std::move(open)),
      window_(std::move(window)),
      close_(std::move(close)),
      cases_(std::move(cases))
{
}

// A blinking caret would be on in some grabs and off in others.
void LookTest::initTestCase() { QApplication::setCursorFlashTime(0); }

void LookTest::looksAsRecorded_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases_.size()); ++i)
        QTest::newRow(cases_[i].name) << i;
}

void LookTest::looksAsRecorded()
{
    QFETCH(int, index);
    QVERIFY(open_());
    cases_[index].steps();
    QString why;
    // The result is held until the window is closed: a failing QVERIFY2 returns at once and would
    // skip close_().
    const bool same = LooksAsRecorded(window_(), directory_, program_ + '-' + cases_[index].name, &why);
    close_();
    QVERIFY2(same, qPrintable(why));
}
