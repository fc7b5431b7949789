/*
 * Names a new profile and deletes annotations by index.
 */
#include "project/results/profile.h"

MorvaneProfile::MorvaneProfile() {
    setName(tr("new_profile"));
}

bool MorvaneProfile::removeAnnotations(const std::set<int>& indices) {
    // From the highest index down, so no erasure shifts one still to come.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index)
        if (*index >= 0 && *index < std::ssize(annotations))
            annotations.erase(annotations.begin() + *index);
    return !indices.empty();
}
