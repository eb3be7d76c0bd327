/*
 * Shows a passing message and hides it only if its text still stands.
 */
#include "match/message_line.h"

#include "core/pacing.h"
#include "match/match_view.h"

void MessageLine::pass(const QString &text)
{
    view_.show_message(text);
    Pacing::wait(context_, LIFE, [this, text] {
        if (view_.message_text() == text) view_.hide_message();
    });
}
