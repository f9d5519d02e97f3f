#include "EventGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {
FailureHandler &handler()
{
    static FailureHandler h;
    return h;
}
thread_local int ignoring = 0;
thread_local int depth = 0;
} // namespace

void SilentAbort()
{
    throw Abort{};
}

void setFailureHandler(FailureHandler h)
{
    handler() = std::move(h);
}

bool hasFailureHandler()
{
    return bool(handler());
}

IgnoreFailures::IgnoreFailures()
{
    ++ignoring;
}

IgnoreFailures::~IgnoreFailures()
{
    --ignoring;
}

bool IgnoreFailures::active()
{
    return ignoring > 0;
}

void reportFailure(const std::exception &e)
{
    if (handler()) {
        try {
            handler()(e);
            return;
        } catch (const Abort &) {
            return;
        } catch (...) {
            // The handler itself failed: fall back to a plain message below.
        }
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), QString::fromUtf8(e.what()));
}

int guardedEventDepth()
{
    return depth;
}

bool guardEvent(const std::function<void()> &fn)
{
    struct Profundidade
    {
        Profundidade() { ++depth; }
        ~Profundidade() { --depth; }
    } profundidade;
    try {
        fn();
        return true;
    } catch (const Abort &) {
        return false;
    } catch (const std::exception &e) {
        if (!IgnoreFailures::active())
            reportFailure(e);
        return false;
    } catch (...) {
        if (!IgnoreFailures::active())
            reportFailure(std::runtime_error("unexpected failure"));
        return false;
    }
}
