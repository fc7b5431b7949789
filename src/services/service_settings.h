/// The settings of the web services.
#pragma once

#include "core/settings/setting.h"

namespace ServiceSettings {

/// The service's base address; none means that nothing is sent or asked.
inline const Setting<QString> kAddress{"services/address", QString()};
inline const Setting<QString> kAccountKey{"services/account_key", QString()};

} // namespace ServiceSettings
