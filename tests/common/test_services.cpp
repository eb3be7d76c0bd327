#include "test_services.h"

#include "core/language.h"
#include "core/pacing.h"
#include "core/random_service.h"

TestServices::TestServices()
{
    Pacing::set_scale(0.0);
    Pacing::reset();
    RandomService::clear_queue();
    RandomService::seed(12345);
    ui = std::make_unique<UiServices>();
}

TestServices::~TestServices()
{
    Pacing::reset();
    RandomService::clear_queue();
    ui.reset();
    // A case that switched the language leaves the next one in Chinese.
    Language::apply_code(QStringLiteral("zh"));
}
