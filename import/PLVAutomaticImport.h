#pragma once

#include <functional>

class PLVProject;

// Where opening a project that is linked to a construction diary file hands over to the data
// import (new records only, or changes and new records). The import engine registers its
// runner here; without one, opening imports nothing. GUI thread only.
class PLVAutomaticImport
{
public:
    PLVAutomaticImport() = delete;

    using Runner = std::function<void(PLVProject* project, bool onlyNew)>;
    static void setRunner(Runner runner);
    static void run(PLVProject* project, bool onlyNew);
};
