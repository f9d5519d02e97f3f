#pragma once
// Every event entry point of the module runs under guardEvent: a failure is
// handed to the installed failure handler (the error dialog once the host has
// synchronised) and never crosses Qt's event loop. Abort ends an action
// silently.

#include <exception>
#include <functional>
#include <stdexcept>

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
// Shows a failure the way an escaped one would be shown.
void reportFailure(const std::exception &e);
