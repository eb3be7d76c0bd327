#pragma once

#include <QTemporaryDir>
#include <memory>

#include "core/core_services.h"
#include "ui/ui_services.h"

// A fresh set of services for one test case: pacing on the virtual clock,
// chance seeded and its queue empty. Dropped at the end of the case.
struct TestServices {
    TestServices();
    ~TestServices();

    CoreServices core;
    std::unique_ptr<UiServices> ui;
};
