#include "Forms.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMetaMethod>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "ErrorBox.h"

// ---------------------------------------------------------------- TForm

TForm::TForm(QWidget* parent) : QWidget(parent)
{
    PublishEvent("OnShow", &OnShow);
}

void TForm::setBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::setBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if ((borderIcons_ & biMaximize) && borderStyle_ == bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

TButton* TForm::DefaultButton() const
{
    for (TButton* button : findChildren<TButton*>())
        if (button->isDefault())
            return button;
    return nullptr;
}

void TForm::LoadedFromDescription()
{
    // Sizes in the description are points at 96 pixels per inch; a point size
    // becomes the character height in pixels the window was designed with.
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = w->font();
        if (font.pointSizeF() > 0) {
            font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
            w->setFont(font);
        }
    }
    for (TLabel* label : findChildren<TLabel*>())
        if (label->AutoSize())
            label->adjustSize();
    for (TImage* image : findChildren<TImage*>())
        if (!image->pixmap().isNull())
            image->resize(image->pixmap().size());
    if (borderStyle_ == bsSingle)
        setFixedSize(size());
    BindEvents();
}

void TForm::BindEvents()
{
    QList<QObject*> objects{this};
    objects += findChildren<QObject*>();
    const QMetaObject* meta = metaObject();
    for (QObject* object : objects) {
        for (const QByteArray& property : object->dynamicPropertyNames()) {
            if (!property.startsWith("On"))
                continue;
            const QByteArray handler = object->property(property).toString().toLatin1();
            auto* host = dynamic_cast<TEventHost*>(object);
            TEventSlot* slot = host ? host->FindEvent(property) : nullptr;
            if (!slot)
                throw Exception(QStringLiteral("Form description: %1 has no event %2")
                                    .arg(object->objectName(), QString::fromLatin1(property)));
            int index = -1;
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.name() == handler && method.parameterTypes() == slot->ParameterTypes()) {
                    index = i;
                    break;
                }
            }
            if (index < 0)
                throw Exception(QStringLiteral("Form description: %1.%2 names %3, but %4 has no %3(%5)")
                                    .arg(object->objectName(), QString::fromLatin1(property),
                                         QString::fromLatin1(handler), QString::fromLatin1(meta->className()),
                                         QString::fromLatin1(slot->ParameterTypes().join(", "))));
            slot->BindMethod(this, index);
        }
    }
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    if (position_ == poScreenCenter) {
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    platform::CallHandler([this] { OnShow(this); });

    // The first control in the tab order that can take the focus gets it.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            if (auto* edit = qobject_cast<TEdit*>(w))
                edit->SetFocus();
            else
                w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

// ---------------------------------------------------------------- TApplication

namespace {
TApplication applicationObject;
}
TApplication* Application = &applicationObject;

TApplication::TApplication() = default;
TApplication::~TApplication()
{
    // Qt must not be torn down during static destruction.
    (void)ownApplication_.release();
}

void TApplication::Initialize()
{
    if (!QCoreApplication::instance()) {
        // The program reads no command line; Qt sees the program name only.
        static int argc = 1;
        static char* argv[] = {program_invocation_name, nullptr};
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    }
    // The classic look the windows were designed in.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // Where the designed fonts are missing, the metric-compatible free ones
    // keep the designed text widths. Qt uses a substitute only for a family
    // it cannot find, so there is no need to ask (which costs start-up time).
    for (const char* family : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitution(family, "Liberation Sans");
    // Lets the desktop shell match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}

void TApplication::ShowMainForm()
{
    if (mainForm_)
        mainForm_->show();
}

void TApplication::Run()
{
    ShowMainForm();
    QApplication::exec();
    delete mainForm_;
    mainForm_ = nullptr;
    ownApplication_.reset();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

QString TApplication::Title() const
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

namespace {

// What the box has for its text on the screen. Qt's message box keeps a text
// of up to half the screen's width (at most 500 pixels, icon and margins
// included) on lines of its own and wraps a wider one at spaces; the text
// gets at most half the screen's height.
TextRoom RoomForText(QMessageBox& box)
{
    const QWidget* parent = box.parentWidget();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    TextRoom room;
    QSize around(120, 120);
    box.ensurePolished();
    if (label) {
        // What the box adds around its text, measured with a line wide
        // enough to set the box's width.
        label->setText(QString(80, QLatin1Char('x')));
        box.layout()->activate();
        around = box.layout()->minimumSize() - label->minimumSizeHint();
        room.font = label->font();
    } else {
        room.font = box.font();
    }
    room.width = std::max(1, std::min(available.width() / 2, 500) - around.width());
    room.lines = std::max(1, (available.height() / 2 - around.height()) / QFontMetrics(room.font).lineSpacing());
    return room;
}

}  // namespace

void TApplication::ShowException(const Exception& error)
{
    QMessageBox box(QMessageBox::Critical, Title(), QString(), QMessageBox::Ok,
                    QApplication::activeWindow() ? QApplication::activeWindow() : mainForm_);
    // The message quotes what the user pasted; it is shown as typed, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ErrorBoxText(error, RoomForText(box)));
    box.exec();
}
