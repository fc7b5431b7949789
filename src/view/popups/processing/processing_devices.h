/// The devices that the processing dialogs offer their steps: the device list (in which the host is a device where
/// there is no graphics card) and those of it that the application settings leave enabled. Dialogs are given these
/// and ask no driver themselves, so that tests can give them none, all disabled or one.
#pragma once

#include <vector>

struct ProcessingDevices {
    std::vector<int> present;
    std::vector<int> enabled;

    /// Of this machine and its application settings.
    static ProcessingDevices ofMachine();

    bool anyPresent() const { return !present.empty(); }
    bool anyEnabled() const { return !enabled.empty(); }
};
