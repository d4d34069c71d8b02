#include "Events.h"

#include <QPointer>
#include <vector>

#include "Forms.h"

namespace platform {
namespace {

int handlerDepth = 0;

struct DeferredWork {
    QPointer<QObject> owner;
    std::function<void()> work;
};
std::vector<DeferredWork> deferred;

void RunDeferred()
{
    // Work may defer more work; take the list first.
    while (!deferred.empty()) {
        std::vector<DeferredWork> batch;
        batch.swap(deferred);
        for (auto& item : batch)
            if (item.owner)
                item.work();
    }
}

}  // namespace

bool InsideHandler() { return handlerDepth > 0; }

bool CallHandler(const std::function<void()>& handler)
{
    if (handlerDepth > 0) {
        handler();
        return true;
    }
    ++handlerDepth;
    QString message;
    bool failed = false;
    try {
        handler();
    } catch (const Exception& error) {
        failed = true;
        message = error.Message();
    } catch (const std::exception& error) {
        failed = true;
        message = QString::fromUtf8(error.what());
    }
    --handlerDepth;
    RunDeferred();
    if (failed && Application)
        Application->ShowException(Exception(message));
    return !failed;
}

void DeferUntilHandlersReturn(QObject* owner, std::function<void()> work)
{
    for (const auto& item : deferred)
        if (item.owner == owner)
            return;  // already due
    deferred.push_back({QPointer<QObject>(owner), std::move(work)});
    if (handlerDepth == 0)
        RunDeferred();
}

}  // namespace platform
