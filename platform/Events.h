#pragma once
// Control events and how handlers are entered.
//
// A control's event is bound to a method of the form by the method's name,
// as the form description records it. Every handler the platform starts runs
// inside CallHandler: an error that escapes the outermost handler is shown in
// the application's error box and the program goes on. A handler started from
// inside another (a change handler run by a write of Text) keeps its error
// until the Qt call that started it has returned; the platform call that made
// the write then rethrows it, so it ends the outer handler too. Errors never
// unwind through Qt's own frames.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Keyboard.h"

using TObject = QObject;

class TEventSlot {
public:
    virtual ~TEventSlot() = default;
    // Parameter types a bound method must declare, as moc spells them.
    const QList<QByteArray>& ParameterTypes() const { return parameterTypes_; }
    virtual void BindMethod(QObject* receiver, int methodIndex) = 0;

protected:
    explicit TEventSlot(std::initializer_list<const char*> types)
    {
        for (const char* t : types)
            parameterTypes_.append(t);
    }

private:
    QList<QByteArray> parameterTypes_;
};

template <typename... Args>
class TEvent : public TEventSlot {
public:
    using Handler = std::function<void(Args...)>;

    void Bind(Handler handler) { handler_ = std::move(handler); }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const
    {
        if (handler_)
            handler_(args...);
    }

    void BindMethod(QObject* receiver, int methodIndex) override
    {
        handler_ = [receiver, methodIndex](Args... args) {
            // The moc-generated dispatcher reads each argument through a
            // pointer; a reference parameter thus reaches the caller's variable.
            void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
            QMetaObject::metacall(receiver, QMetaObject::InvokeMetaMethod, methodIndex, argv);
        };
    }

protected:
    using TEventSlot::TEventSlot;

private:
    Handler handler_;
};

class TNotifyEvent : public TEvent<TObject*> {
public:
    TNotifyEvent() : TEvent({"TObject*"}) {}
};

class TKeyEvent : public TEvent<TObject*, Word&, TShiftState> {
public:
    TKeyEvent() : TEvent({"TObject*", "Word&", "TShiftState"}) {}
};

class TKeyPressEvent : public TEvent<TObject*, char&> {
public:
    TKeyPressEvent() : TEvent({"TObject*", "char&"}) {}
};

// A control that offers events to the form description by name.
class TEventHost {
public:
    virtual ~TEventHost() = default;
    TEventSlot* FindEvent(const QByteArray& name) const
    {
        for (const auto& e : events_)
            if (e.first == name)
                return e.second;
        return nullptr;
    }

protected:
    void PublishEvent(const char* name, TEventSlot* slot) { events_.append({QByteArray(name), slot}); }

private:
    QList<std::pair<QByteArray, TEventSlot*>> events_;
};

namespace platform {

// Runs one handler; returns false when an error ended it.
bool CallHandler(const std::function<void()>& handler);

// Rethrows the error of a nested handler that the last Qt call started.
void RethrowHandlerError();

// Work that waits until the outermost running handler has returned (one chart
// relayout after a hundred added points, not a hundred).
void DeferUntilHandlersReturn(QObject* owner, std::function<void()> work);


}  // namespace platform
