/*
 * Runs the command-line tools and the program under test as child processes and polls them through
 * WaitFor. Xdotool and SetKeyboardLayout both end in Run, which reports success only for a normal
 * exit with code 0. RunningProgram starts its process in the constructor; ShowsWindowAndTakesFocus
 * must succeed before keys are sent, since they go to whichever window has the focus.
 */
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
        // Handles events meanwhile, so a window of this process can still react while a tool acts
        // on it; a blocking wait would freeze it.
        QTest::qWait(10);
    }
    return true;
}

QString Run(const QString& program, const QStringList& arguments, bool* ok, int timeoutMs = 10000)
{
    QProcess tool;
    // Error messages go to this program's own stderr, which keeps the captured output down to the
    // tool's answer.
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    *ok = tool.waitForStarted(timeoutMs) &&
          WaitFor([&] { return tool.state() == QProcess::NotRunning; }, timeoutMs) &&
          tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    // Reached with a live process after a timeout; ok is already false by then.
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString Run(const QStringList& arguments, bool* ok, int timeoutMs = 10000)
{
    return Run(QStringLiteral(XDOTOOL), arguments, ok, timeoutMs);
}

}  // namespace

bool Xdotool(const QStringList& arguments, int timeoutMs)
{
    bool ok = false;
    Run(arguments, &ok, timeoutMs);
    return ok;
}

#ifdef SETXKBMAP
bool SetKeyboardLayout(const QString& layout, const QString& variant, const QString& option)
{
    // An empty -option first drops the options set before.
    QStringList arguments{"-layout", layout, "-variant", variant, "-option", ""};
    if (!option.isEmpty())
        arguments << "-option" << option;
    bool ok = false;
    Run(QStringLiteral(SETXKBMAP), arguments, &ok);
    return ok;
}
#endif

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
    // The process id is known only once the process has started, hence the wait above.
    const QString pid = QString::number(process_.processId());
    const bool found = WaitFor(
        [&] {
            // The search prints one window id per line; the first is kept.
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
