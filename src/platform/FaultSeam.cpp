/*
 * Keeps one process-wide hook that the platform's disk steps ask, through check, whether to fail.
 * setHook installs or lifts it, and the makers below build hooks that count steps or match names,
 * each with its own state.
 */
#include "platform/FaultSeam.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace korvan::platform::faults {

namespace {
std::atomic<bool> gArmed{false};
std::mutex gMutex;
std::shared_ptr<Hook> gHook;
} // namespace

void setHook(Hook hook)
{
    std::lock_guard lock(gMutex);
    gHook = hook ? std::make_shared<Hook>(std::move(hook)) : nullptr;
    gArmed.store(gHook != nullptr, std::memory_order_relaxed);
}

int check(Step step, std::string_view path)
{
    if (!gArmed.load(std::memory_order_relaxed))
        return 0;
    // The hook is copied out and run after the lock is released: it may call setHook itself, and
    // the copy keeps it alive if another thread replaces it.
    std::shared_ptr<Hook> hook;
    {
        std::lock_guard lock(gMutex);
        hook = gHook;
    }
    return hook ? (*hook)(step, path) : 0;
}

Hook failNth(Step step, int nth, int error)
{
    return [step, nth, error, seen = 0](Step s, std::string_view) mutable {
        if (s != step)
            return 0;
        // The count runs on past nth, so the fault strikes once: with nth 2, the third call passes
        // again.
        return ++seen == nth ? error : 0;
    };
}

bool changesDisk(Step step)
{
    return step != Step::CopyWrite && step != Step::CopyCommitted && step != Step::Create &&
           step != Step::FlushAll;
}

Hook atNthDiskStep(int nth, std::function<void()> atStep)
{
    return [nth, atStep = std::move(atStep), seen = 0](Step s, std::string_view) mutable {
        if (changesDisk(s) && ++seen == nth)
            atStep();
        return 0;
    };
}

Hook failFor(Step step, std::string name, int error)
{
    return [step, name = std::move(name), error](Step s, std::string_view path) {
        const size_t cut = path.find_last_of("\\/");
        // Both separators count: "C:\\TA\\a.ufo" and "/ta/a.ufo" give "a.ufo".
        const std::string_view base = cut == std::string_view::npos ? path : path.substr(cut + 1);
        return s == step && base.substr(0, name.size()) == name ? error : 0;
    };
}

} // namespace korvan::platform::faults
