/// The class test of the CAD events, as the filters ask it for every event of every gesture.
#pragma once

#include <QEvent>

#include <array>
#include <typeinfo>

namespace cad {

/// `dynamic_cast<const E*>(event)`, remembering the answer for each dynamic type met: the cast itself walks the
/// class tree comparing type names, which the filters of one gesture would otherwise do some hundred times.
/// Every event class derives from `QEvent` along a single line, so a match needs no pointer adjustment.
template <class E>
const E* eventCast(const QEvent* event) {
    if (!event)
        return nullptr;
    struct Answer {
        const std::type_info* type = nullptr;
        bool matches = false;
    };
    constexpr std::size_t kRemembered = 16;
    thread_local std::array<Answer, kRemembered> answers{};
    thread_local std::size_t next = 0;

    const std::type_info* type = &typeid(*event);
    for (const Answer& answer : answers) {
        if (answer.type == type)
            return answer.matches ? static_cast<const E*>(event) : nullptr;
        if (!answer.type)
            break;
    }
    const E* cast = dynamic_cast<const E*>(event);
    answers[next] = {type, cast != nullptr};
    next = (next + 1) % kRemembered;
    return cast;
}

template <class E>
const E* eventCast(const QEvent& event) {
    return eventCast<E>(&event);
}

} // namespace cad
