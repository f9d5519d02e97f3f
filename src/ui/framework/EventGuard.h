#pragma once
// Every event entry point of the module runs under guardEvent: a failure is
// handed to the installed failure handler (the error dialog once the host has
// synchronised) and never crosses Qt's event loop. Abort ends an action
// silently.
//
// Screens connect their handlers with connectGuarded; the base screens and
// the numeric edit also run their own event handlers under the guard.

#include <QObject>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>

// The silent stop: ends the current action without a message.
struct Abort
{
};
[[noreturn]] void SilentAbort();

using FailureHandler = std::function<void(const std::exception &)>;
void setFailureHandler(FailureHandler handler);
bool hasFailureHandler();

// Runs fn; returns false when it failed or was aborted.
bool guardEvent(const std::function<void()> &fn);
// How many guarded event handlers are running on this thread: above zero,
// whatever runs now runs inside another handler's work (a message's or a
// dialog's event loop opened from it).
int guardedEventDepth();
// Shows a failure the way an escaped one would be shown.
void reportFailure(const std::exception &e);

// While one exists on the thread, guarded failures are dropped instead of
// shown (for steps whose failures are to be ignored, such as moving the focus
// in a filter dialog).
class IgnoreFailures
{
public:
    IgnoreFailures();
    ~IgnoreFailures();
    IgnoreFailures(const IgnoreFailures &) = delete;
    IgnoreFailures &operator=(const IgnoreFailures &) = delete;
    static bool active();
};

namespace EventGuardDetail {
template <typename Slot, typename... Args>
void invokeGuarded(Slot &slot, Args &&...args)
{
    guardEvent([&] {
        if constexpr (std::is_invocable_v<Slot &, Args...>)
            std::invoke(slot, std::forward<Args>(args)...);
        else
            std::invoke(slot);
    });
}
} // namespace EventGuardDetail

// Connects a signal to a callable (with the signal's arguments or none) that
// runs under the guard. The connection ends with context.
template <typename Sender, typename Signal, typename Slot>
    requires(!std::is_member_function_pointer_v<Slot>)
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, const QObject *context, Slot slot)
{
    return QObject::connect(sender, signal, context, [slot = std::move(slot)](auto &&...args) mutable {
        EventGuardDetail::invokeGuarded(slot, std::forward<decltype(args)>(args)...);
    });
}

// Connects a signal to a member function of receiver that runs under the guard.
template <typename Sender, typename Signal, typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver, Method method)
{
    return connectGuarded(sender, signal, receiver, std::bind_front(method, receiver));
}
