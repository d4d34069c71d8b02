/*
 * Drives windows and modal message boxes from inside a test. RunWindowTests creates the
 * application that the widget helpers depend on, then hands over to Qt Test. ExpectMessageBox runs
 * an action while a timer watches for a modal box, records what the box shows and closes it, so
 * that the blocked action can go on.
 */
#include "WindowTesting.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "Forms.h"

namespace {

// Draws the same text in a reference label and compares the two grabs. The reference copies the
// font, palette, geometry and layout settings but forces plain text, so markup that the box
// interprets shows up as a pixel difference. A setting left out, such as word wrap, could make
// even plain text differ.
bool DrawnAsPlainText(const QMessageBox* box)
{
    // Qt gives the box's text label this object name; if it is not found, the answer is false.
    auto* shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!shown || shown->text() != box->text())
        return false;
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(box->text());
    plain.setFont(shown->font());
    plain.setPalette(shown->palette());
    plain.setAlignment(shown->alignment());
    plain.setWordWrap(shown->wordWrap());
    plain.setIndent(shown->indent());
    plain.setMargin(shown->margin());
    plain.setContentsMargins(shown->contentsMargins());
    plain.setTextInteractionFlags(shown->textInteractionFlags());
    plain.resize(shown->size());
    const auto image = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    return image(shown) == image(&plain);
}

}  // namespace

std::vector<std::pair<const char*, QString>> MarkupTexts(const QTemporaryDir& scratch)
{
    const QString picture = scratch.filePath(QStringLiteral("red.png"));
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The file has to exist for a rich-text label to draw a red square instead of the tag's
    // letters. It goes away with `scratch`, which must outlive the use of these texts.
    red.save(picture);
    return {{"pasted table", QStringLiteral("4<table>55")},
            {"pasted bold type", QStringLiteral("<b>1</b>")},
            {"pasted entity", QStringLiteral("&lt;5")},
            {"pasted picture of a local file", QStringLiteral("<img src=\"%1\">").arg(picture)}};
}

ShownMessageBox ExpectMessageBox(const std::function<void()>& action)
{
    ShownMessageBox seen;
    QTimer poll;
    poll.setInterval(5);
    // A modal box runs its own event loop inside action(), so code after that call cannot reach
    // the box; the timer still fires in that loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.drawnAsPlainText = DrawnAsPlainText(box);
        seen.frame = box->frameGeometry();
        if (QScreen* screen = box->screen())
            seen.screen = screen->availableGeometry();
        // Everything is recorded before this point, because closing the box lets the action
        // continue and possibly destroy it. A box without an OK button is rejected instead, or
        // action() would not return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            ok->click();
        } else {
            box->reject();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

int RunWindowTests(QObject& test, int argc, char** argv, const char* programName)
{
    // Qt picks its platform plugin while constructing QApplication, so the variable must be set
    // before that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(programName));
    Application->Initialize();
    return QTest::qExec(&test, argc, argv);
}

bool ShowAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void TypeKeys(QWidget* target, const QString& keys)
{
    // Characters outside Latin-1 become 0 here, so `keys` should hold Latin-1 text only.
    for (QChar ch : keys)
        QTest::keyClick(target, ch.toLatin1());
}

void CommitText(QWidget* target, const QString& commit, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(target, &event);
}
