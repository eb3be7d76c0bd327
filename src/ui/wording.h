#pragma once

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

// A text a panel can say again: fixed (a name the caller holds, the same in
// every language), or made anew each time from what it tells, so an open
// panel speaks the language of the moment after a change of language.
class Wording {
public:
    Wording() = default;
    Wording(QString fixed) : say_([t = std::move(fixed)] { return t; }) {}
    Wording(const char *fixed) : Wording(QString::fromUtf8(fixed)) {}
    template <class F, std::enable_if_t<std::is_invocable_r_v<QString, F> && !std::is_convertible_v<F, QString>, int> = 0>
    Wording(F make) : say_(std::move(make))
    {
    }

    QString operator()() const { return say_ ? say_() : QString(); }

private:
    std::function<QString()> say_;
};
