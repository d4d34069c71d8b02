#include "Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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
    // Typing arrives as key events only, so every character meets the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!writingFromCode_)
            CallHandler([this] { OnChange(this); });
    });
}

void TEdit::SetText(const QString& value)
{
    if (value == text())
        return;
    writingFromCode_ = true;
    setText(value);
    writingFromCode_ = false;
    CallHandler([this] { OnChange(this); });
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    PaintRole(this, QPalette::Base, color);
}

void TEdit::SetFocus()
{
    if (hasFocus())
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

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (PressDefaultButton(this, event))
        return;

    const Word code = VirtualKeyCode(event->key(), event->modifiers());
    Word key = code;
    if (!CallHandler([&] { OnKeyDown(this, key, ShiftStateOf(event->modifiers())); }))
        return;
    if (code != 0 && key == 0)
        return;  // the handler took the key

    const auto typed = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char ch = static_cast<char>(*typed);
    if (!CallHandler([&] { OnKeyPress(this, ch); }))
        return;
    const auto left = static_cast<unsigned char>(ch);
    if (left == 0)
        return;  // dropped: the field never sees it
    if (left == *typed)
        QLineEdit::keyPressEvent(event);  // as typed, with the field's own meaning of the key
    else
        TakeCharacter(left);
}

void TEdit::TakeCharacter(unsigned char ch)
{
    if (ch == 8)
        backspace();
    else if (ch >= 32 && ch != 127)
        insert(QString(FromCodePage(ch)));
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
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            CallHandler([this] { OnClick(this); });
    });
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
