#include "Controls.h"

#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "Forms.h"

using platform::CallHandler;

namespace {

// Enter from a field or a radio button presses the window's default button
// while it is enabled; then the key goes no further.
bool PressDefaultButton(QWidget* from, const QKeyEvent* event)
{
    if (!IsPlainEnter(event->key(), event->modifiers()))
        return false;
    auto* form = qobject_cast<TForm*>(from->window());
    TButton* button = form ? form->DefaultButton() : nullptr;
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

}  // namespace

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    PublishEvent("OnChange", &OnChange);
    PublishEvent("OnKeyDown", &OnKeyDown);
    PublishEvent("OnKeyPress", &OnKeyPress);
    // No input method is asked to work on the field; Qt's compose input
    // context still commits the characters of dead keys and the Compose key,
    // which inputMethodEvent types.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Pasted text is taken whole, not cut at Qt's default of 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // Qt also reports edits that leave the text as it was (a character typed
    // over the same selected one); those are no change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now == lastText_)
            return;
        lastText_ = now;
        CallHandler([this] { OnChange(this); });
    });
}

void TEdit::SetText(const QString& value)
{
    setText(value);
    platform::RethrowHandlerError();
}

void TEdit::SetColor(TColor color)
{
    // Every calculation and every key gives a field its colour, mostly the
    // one it has; setting a palette each time was a third of a click.
    if (color == color_)
        return;
    color_ = color;
    PaintRole(this, QPalette::Base, color);
}

void TEdit::SetFocus()
{
    // hasFocus() is false in an inactive window, so ask the window.
    if (window()->focusWidget() == this)
        return;
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        selectAll();
    }
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The keys the menu would name may never reach the field (the handlers
    // can drop them), so it names none, as a Windows edit box's menu does.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            action->setText(text.left(tab));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (PressDefaultButton(this, event))
        return;

    const Word code = VirtualKeyCode(event->key(), event->modifiers());
    Word key = code;
    if (!KeyDown(key, event->modifiers()))
        return;

    const auto typed = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (!typed) {
        if (code != 0 && key == 0)
            return;  // the handler took the key
        // Delete, arrows, Shift+Insert keep their meaning, but whatever text
        // Qt attached (Alt+letter) must not get in past the key-press handler.
        QKeyEvent untyped(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                          event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&untyped);
        event->setAccepted(untyped.isAccepted());
        return;
    }
    TypeCharacter(*typed, event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the committed text is typed: neither the pre-edit text nor a
    // replacement of text beside the caret gets past the key handlers.
    event->accept();
    for (const char32_t u : event->commitString().toUcs4()) {
        Word key = vk::ProcessKey;
        if (!KeyDown(key, QGuiApplication::keyboardModifiers()))
            continue;  // that error loses this character, as it would a key's
        const QChar ch = u > 0xFFFF ? QChar(QChar::ReplacementCharacter) : QChar(char16_t(u));
        TypeCharacter(ToCodePage(ch), nullptr);
    }
}

bool TEdit::KeyDown(Word& key, Qt::KeyboardModifiers modifiers)
{
    return CallHandler([&] { OnKeyDown(this, key, ShiftStateOf(modifiers)); });
}

// The key-press step of a typed character, then the field takes what the
// handler leaves. `key` is the key event that typed it, none for a character
// of an input method.
void TEdit::TypeCharacter(unsigned char typed, QKeyEvent* key)
{
    char ch = static_cast<char>(typed);
    if (!CallHandler([&] { OnKeyPress(this, ch); }))
        return;
    const auto left = static_cast<unsigned char>(ch);
    if (left == 0)
        return;  // dropped: the field never sees it
    if (key && left == typed && IsControlCharacter(left))
        QLineEdit::keyPressEvent(key);
    else
        TakeCharacter(left);
}

void TEdit::TakeCharacter(unsigned char ch)
{
    // The control characters a Windows edit box acts on.
    switch (ch) {
    case 1: selectAll(); break;
    case 3: copy(); break;
    case 8: backspace(); break;
    case 22: paste(); break;
    case 24: cut(); break;
    case 26: undo(); break;
    default:
        if (!IsControlCharacter(ch))
            insert(QString(FromCodePage(ch)));
    }
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    PublishEvent("OnClick", &OnClick);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

int TLabel::TextWidth()
{
    // Measuring costs as much as drawing; a value label repaints often.
    if (text() != measuredText_ || measuredWidth_ < 0) {
        measuredText_ = text();
        measuredWidth_ = fontMetrics().horizontalAdvance(measuredText_);
    }
    return measuredWidth_;
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measuredWidth_ = -1;
    QLabel::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    const QRect area = contentsRect();
    const int needed = TextWidth();
    if (autoSize_ || needed <= area.width() || area.width() <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(area.topLeft());
    painter.scale(qreal(area.width()) / needed, 1.0);
    painter.drawText(QRectF(0, 0, needed, area.height()), int(alignment()), text());
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (!OnClick || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
        CallHandler([this] { OnClick(this); });
}

// ---------------------------------------------------------------- TButton

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    PublishEvent("OnClick", &OnClick);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { CallHandler([this] { OnClick(this); }); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // A focused button answers Enter itself; the space bar is handled by Qt.
    if (IsPlainEnter(event->key(), event->modifiers())) {
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    PublishEvent("OnClick", &OnClick);
    // One exclusive group per parent: Qt's grouping of auto-exclusive buttons
    // also takes in those of nested group boxes, and then the buttons on the
    // window never deselect each other.
    if (parent) {
        auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!group)
            group = new QButtonGroup(parent);
        group->addButton(this);
    }
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        KeepTabStopOnSelected();
        if (checked)
            CallHandler([this] { OnClick(this); });
    });
}

// Only the selected button of a group is a tab stop.
void TRadioButton::KeepTabStopOnSelected()
{
    if (QButtonGroup* buttons = group())
        for (QAbstractButton* b : buttons->buttons())
            b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    else
        setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    // Qt moves the tab stop to the focused button, even to one a press left
    // unselected.
    KeepTabStopOnSelected();
}

TRadioButton* TRadioButton::Neighbour(bool forward) const
{
    QWidget* w = const_cast<TRadioButton*>(this);
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == this)
            return nullptr;
        auto* radio = qobject_cast<TRadioButton*>(w);
        if (radio && radio->parentWidget() == parentWidget() && radio->isEnabled() &&
            radio->isVisibleTo(window()))
            return radio;
    }
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    if (PressDefaultButton(this, event))
        return;
    bool forward;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        forward = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (TRadioButton* next = Neighbour(forward)) {
        next->setFocus(Qt::TabFocusReason);
        next->setChecked(true);
    }
}

// ---------------------------------------------------------------- TGroupBox, TImage

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
