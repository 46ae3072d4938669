/*
 * Keeps the one registered runner in a function-local static, built on first use, and forwards
 * runs to it.
 */
#include "PLVAutomaticImport.h"

namespace {
PLVAutomaticImport::Runner& runner()
{
    static PLVAutomaticImport::Runner instance;
    return instance;
}
}

void PLVAutomaticImport::setRunner(Runner runner)
{
    ::runner() = std::move(runner);
}

void PLVAutomaticImport::run(PLVProject* project, bool onlyNew)
{
    if (runner())
        runner()(project, onlyNew);
}
