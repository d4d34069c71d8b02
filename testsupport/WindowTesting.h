#pragma once
// Helpers for tests that drive a real window as its user does.

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// What a modal message box showed.
struct ShownMessageBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Whether the box draws its text exactly as a plain-text label with the
    // same text, font and size does: markup in it is not interpreted.
    bool drawnAsPlainText = false;
    // In global pixels: the box with its frame, its OK button, and the part
    // of its screen that windows may take.
    QRect frame;
    QRect okButton;
    QRect screen;
};

class QTemporaryDir;
// Field texts that a rich-text label would read as markup: a table, bold
// type, an entity, and a picture in `scratch` that it would load and show.
// Each with a name for a test row.
std::vector<std::pair<const char*, QString>> MarkupTexts(const QTemporaryDir& scratch);

// Runs `action`; if it opens a message box, records the box and presses OK.
ShownMessageBox ExpectMessageBox(const std::function<void()>& action);

// Makes the process look like the given program to the platform layer (its
// title comes from the program file's name), starts the toolkit offscreen
// unless a display is chosen, and runs the Qt Test object.
int RunWindowTests(QObject& test, int argc, char** argv, const char* programName);

// Shows a window and waits until it is active, so keys reach its focus.
bool ShowAndActivate(QWidget* window);

// A program's main form, new and shown, active; and ended again.
template <typename Form>
bool OpenForm(Form*& form)
{
    form = new Form;
    return ShowAndActivate(form);
}
template <typename Form>
void CloseForm(Form*& form)
{
    delete form;
    form = nullptr;
}

// Types each character as its key, the way a keyboard does.
void TypeKeys(QWidget* target, const QString& keys);

// Sends what an input method sends when it commits text (the character of a
// dead key, say), with the pre-edit text it goes on composing, if any.
void CommitText(QWidget* target, const QString& commit, const QString& preedit = QString());
