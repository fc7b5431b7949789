/// The web addresses that a distributor of the program fills in. What would open an empty one is disabled.
#pragma once

#include <QString>

namespace Addresses {

inline const QString organizationDomain;
inline const QString makerSite;
inline const QString userManual;
inline const QString onlineTutorials;
inline const QString gpuDrivers;

} // namespace Addresses
