#pragma once
// One program's window, pixel for pixel, in the states its user sees most,
// against the images recorded from it (see GoldenImage.h to record anew).

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

struct LookCase {
    const char* name;            // the image is <program>-<name>.png
    std::function<void()> steps;  // from the window as it opens
};

class LookTest : public QObject {
    Q_OBJECT
public:
    // `open` shows a new window and says whether it became active; `window`
    // gives it; `close` ends it.
    LookTest(QString program, QString goldenDirectory, std::function<bool()> open, std::function<QWidget*()> window,
             std::function<void()> close, std::vector<LookCase> cases);

private slots:
    void initTestCase();
    void looksAsRecorded_data();
    void looksAsRecorded();

private:
    QString program_, directory_;
    std::function<bool()> open_;
    std::function<QWidget*()> window_;
    std::function<void()> close_;
    std::vector<LookCase> cases_;
};
