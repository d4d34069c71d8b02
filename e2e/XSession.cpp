#include "XSession.h"

#include <QDeadlineTimer>
#include <QTest>

namespace {

// Lets this program handle its events while waiting for `done`.
template <typename Done>
bool WaitFor(Done done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

QString Run(const QStringList& arguments, bool* ok, int timeoutMs = 10000)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xdotool.start(QStringLiteral(XDOTOOL), arguments);
    *ok = xdotool.waitForStarted(timeoutMs) &&
          WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, timeoutMs) &&
          xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.kill();
        xdotool.waitForFinished();
    }
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

}  // namespace

bool Xdotool(const QStringList& arguments, int timeoutMs)
{
    bool ok = false;
    Run(arguments, &ok, timeoutMs);
    return ok;
}

bool FocusWindow(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    const QString id = QString::number(window->winId());
    return Xdotool({"windowfocus", "--sync", id}) && QTest::qWaitForWindowActive(window);
}

RunningProgram::RunningProgram(const QString& file)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(file, {});
}

RunningProgram::~RunningProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool RunningProgram::ShowsWindowAndTakesFocus(int timeoutMs)
{
    if (!process_.waitForStarted(timeoutMs))
        return false;
    const QString pid = QString::number(process_.processId());
    const bool found = WaitFor(
        [&] {
            bool ok = false;
            // xdotool fails while no window matches.
            window_ = Run({"search", "--onlyvisible", "--pid", pid}, &ok).section('\n', 0, 0);
            return ok && !window_.isEmpty();
        },
        timeoutMs);
    return found && Xdotool({"windowfocus", "--sync", window_});
}

bool RunningProgram::Ends(int timeoutMs)
{
    return WaitFor([&] { return process_.state() == QProcess::NotRunning; }, timeoutMs);
}
