#pragma once
// Driving windows on a real X server the way a user does: xdotool sends
// the keys through the server (XTEST), so they arrive exactly as a keyboard's.
// Every wait keeps this program's event loop running and gives up after a
// timeout rather than sleeping.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

// Runs xdotool with these arguments to its end; false if it fails or hangs.
bool Xdotool(const QStringList& arguments, int timeoutMs = 10000);

// Gives the server's keyboard a layout, with one variant and one option at
// most, as setxkbmap does; the server starts with plain "us". Only built
// when setxkbmap was found (SETXKBMAP).
bool SetKeyboardLayout(const QString& layout, const QString& variant = QString(),
                       const QString& option = QString());

// Gives the X input focus to a window of this program and waits until Qt
// has made it the active window.
bool FocusWindow(QWidget* window);

// Another program on the same display.
class RunningProgram {
public:
    explicit RunningProgram(const QString& file);
    ~RunningProgram();  // ends it if it still runs

    // Waits until the program shows its window; gives the window the focus.
    bool ShowsWindowAndTakesFocus(int timeoutMs = 10000);
    // Waits until the program ends by itself; false if it still runs then.
    bool Ends(int timeoutMs);
    int ExitCode() const { return process_.exitCode(); }
    bool Crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
    QString Output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
    QString window_;
};
