/// The question that the tabs ask before they take objects out of the project. GUI thread only.
#pragma once

#include "view/widgets/dialogs/message_boxes.h"

namespace TabParts {

/// Asks for each object whether it is to go: Yes, No and Cancel, and Yes to all when there are several. Cancel ends
/// the questions; what was confirmed before it goes all the same. `text` holds "%1" for the name. No is the default:
/// a second click or Return meant for something else keeps the object, which no undo brings back.
template <class Vector>
Vector confirmDeletion(QWidget* parent, const QString& title, const QString& text, const Vector& candidates) {
    Vector confirmed;
    bool all = false;
    const auto buttons = candidates.size() > 1 ? QvUtils::Yes | QvUtils::YesToAll | QvUtils::No | QvUtils::Cancel
                                               : QvUtils::Yes | QvUtils::No | QvUtils::Cancel;
    for (const auto& object : candidates) {
        const auto answer =
            all ? QvUtils::Yes : QvUtils::warning(parent, title, text.arg(object->name()), buttons, QvUtils::No);
        if (answer == QvUtils::Cancel)
            break;
        all |= answer == QvUtils::YesToAll;
        if (answer == QvUtils::Yes || answer == QvUtils::YesToAll)
            confirmed.push_back(object);
    }
    return confirmed;
}

} // namespace TabParts
