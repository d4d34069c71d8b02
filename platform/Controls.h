#pragma once
// The window's controls, over Qt widgets, with the properties and events the
// form handlers use.

#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Events.h"
#include "Graphics.h"

class TEdit : public QLineEdit, public TEventHost {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // A write that changes the text runs OnChange before it returns; an error
    // of that handler comes out of SetText.
    void SetText(const QString& value);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    // Focus from code selects the whole text, so typing replaces it.
    void SetFocus();

    // Every change of the text, typed, pasted or written by code; never for
    // a write of the text already there.
    TNotifyEvent OnChange;
    // Every key that reaches the field, with its Windows key code. Setting the
    // code to 0 keeps a key that types nothing (Delete, arrows) from acting;
    // a typed character still follows, as under Windows.
    TKeyEvent OnKeyDown;
    // The character the key types, before the field takes it: the handler may
    // replace it or drop it (0). A control character left as it was keeps the
    // key's meaning in the field: Backspace and Shift+Backspace delete one
    // character, Ctrl+Backspace the word before the caret, Ctrl+C copies,
    // Ctrl+V pastes, and so on.
    // Text that an input method commits (dead keys, the Compose key, ibus) is
    // typed too: each character comes with a key-down of vk::ProcessKey and
    // then goes through this event. The field never shows a pre-edit text.
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Dropped text would get in past the key handlers. A refused drag
    // brings the field neither its moves nor its drop.
    void dragEnterEvent(QDragEnterEvent* event) override { event->ignore(); }

private:
    bool KeyDown(Word& key, Qt::KeyboardModifiers modifiers);  // false: the handler failed
    void TypeCharacter(unsigned char typed, QKeyEvent* key);
    void TakeCharacter(unsigned char ch);

    TColor color_ = clWindow;
    QString lastText_;  // as OnChange last saw it
};

class TLabel : public QLabel, public TEventHost {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // An auto-size label follows the length of its text; a fixed one keeps
    // its size and draws a text that is too long condensed to fit, so no
    // digit of a value is ever cut off.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int TextWidth();

    bool autoSize_ = false;
    bool pressed_ = false;
    QString measuredText_;
    int measuredWidth_ = -1;
};

class TButton : public QPushButton, public TEventHost {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Radio buttons group by parent. Only the selected one is a tab stop; arrow
// keys move through the group in tab order, not screen order, and select.
class TRadioButton : public QRadioButton, public TEventHost {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }

    // Runs once each time the button becomes the selected one of its group.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The whole control takes the click, not only the circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    TRadioButton* Neighbour(bool forward) const;
    void KeepTabStopOnSelected();
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
};

// A picture shown at its own size, unscaled.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
};
