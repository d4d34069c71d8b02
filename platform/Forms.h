#pragma once
// The form a window is built from, and the application object that owns it.

#include <QString>
#include <QWidget>
#include <memory>

#include "Controls.h"
#include "SysUtils.h"

class QApplication;

class TForm : public QWidget, public TEventHost {
    Q_OBJECT
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE setBorderIcons)
    Q_PROPERTY(TPosition Position READ Position WRITE setPosition)
public:
    enum TBorderStyle { bsSizeable, bsSingle };
    Q_ENUM(TBorderStyle)
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget* parent = nullptr);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void setPosition(TPosition position) { position_ = position; }

    // The button that Enter presses from a field or a radio button.
    TButton* DefaultButton() const;
    WId Handle() { return winId(); }

    TNotifyEvent OnShow;

protected:
    // Completes the window that setupUi has built from the form description:
    // font sizes as designed, label sizes, and the event bindings by name.
    // Until then no handler is bound, so building the window runs none. An
    // event bound to a handler the form lacks (or with other parameter types)
    // throws, so a broken description cannot start.
    void LoadedFromDescription();
    void showEvent(QShowEvent* event) override;

private:
    void ApplyWindowFlags();
    void BindEvents();

    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition position_ = poDesigned;
    bool shown_ = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Starts the toolkit, unless a test has done so already.
    void Initialize();

    template <typename FormClass>
    void CreateForm(FormClass*& reference)
    {
        reference = new FormClass();
        if (!mainForm_)
            mainForm_ = reference;
    }

    // Shows the main form and runs the message loop until Terminate or until
    // the main window closes; then frees the form.
    void Run();
    void ShowMainForm();
    void Terminate();

    // The program file's name with its first letter upper case, the rest lower.
    QString Title() const;
    // The error box for an error that escaped a handler, its text fitted to
    // the screen (ErrorBox.h).
    void ShowException(const Exception& error);

    TForm* MainForm() const { return mainForm_; }

private:
    std::unique_ptr<QApplication> ownApplication_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
