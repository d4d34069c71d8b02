/*
 * Runs event handlers so that their exceptions do not unwind into Qt. A depth count tells the
 * outermost handler from nested ones: a nested error is parked for the next rethrow, and the
 * outermost call reports what is left. Deferred work runs at depth zero, before that report.
 */
#include "Events.h"

#include <QPointer>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "Forms.h"

namespace platform {
namespace {

int handlerDepth = 0;
std::exception_ptr nestedError;

struct DeferredWork {
    // Turns null when the owner is destroyed; its work is then skipped.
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

bool CallHandler(const std::function<void()>& handler)
{
    if (handlerDepth > 0) {
        // Nested: Qt's frames lie between here and the outer handler.
        try {
            handler();
        } catch (...) {
            // The first error is kept; later ones are dropped while it waits.
            if (!nestedError)
                nestedError = std::current_exception();
            return false;
        }
        return true;
    }
    ++handlerDepth;
    std::optional<Exception> failure;
    try {
        handler();
        RethrowHandlerError();  // a nested error that no platform call rethrew
    } catch (const Exception& error) {
        failure = error;
    } catch (const std::exception& error) {
        failure.emplace(QString::fromUtf8(error.what()));
    } catch (...) {
        failure.emplace(QStringLiteral("Unknown error"));
    }
    // If the outer handler threw by itself, a parked error would otherwise surface in a later,
    // unrelated rethrow.
    nestedError = nullptr;
    --handlerDepth;
    RunDeferred();
    if (failure && Application)
        Application->ShowException(*failure);
    return !failure;
}

void RethrowHandlerError()
{
    if (std::exception_ptr error = std::exchange(nestedError, nullptr))
        std::rethrow_exception(error);
}

void DeferUntilHandlersReturn(QObject* owner, std::function<void()> work)
{
    // The first work queued for an owner wins; a later one is discarded, even if it differs.
    for (const auto& item : deferred)
        if (item.owner == owner)
            return;  // already due
    deferred.push_back({QPointer<QObject>(owner), std::move(work)});
    if (handlerDepth == 0)
        RunDeferred();
}

}  // namespace platform
