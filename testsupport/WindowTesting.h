#pragma once
// Helpers for tests that drive a real window as its user does.

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

// What a modal message box showed.
struct ShownMessageBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Runs `action`; if it opens a message box, records the box and presses OK.
ShownMessageBox ExpectMessageBox(const std::function<void()>& action);

// Makes the process look like the given program to the platform layer (its
// title comes from the program file's name), starts the toolkit offscreen
// unless a display is chosen, and runs the Qt Test object.
int RunWindowTests(QObject& test, int argc, char** argv, const char* programName);

// Shows a window and waits until it is active, so keys reach its focus.
bool ShowAndActivate(QWidget* window);

// Types each character as its key, the way a keyboard does.
void TypeKeys(QWidget* target, const QString& keys);

// Sends what an input method sends when it commits text (the character of a
// dead key, say), with the pre-edit text it goes on composing, if any.
void CommitText(QWidget* target, const QString& commit, const QString& preedit = QString());
