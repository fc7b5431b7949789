/// The settings of the web services.
#pragma once

#include "core/settings/setting.h"

namespace ServiceSettings {

/// The service's base address; none means that nothing is sent or asked.
inline const Setting<QString> kAddress{"services/address", QString()};
inline const Setting<QString> kAccountKey{"services/account_key", QString()};

} // namespace ServiceSettings

namespace CloudSettings {

/// The cloud service's base address. Empty by default: nothing is offered then.
inline const Setting<QString> kBaseAddress{"services/cloud/address", QString()};
/// The client id that the login names.
inline const Setting<QString> kClientId{"services/cloud/client_id", QStringLiteral("tollvik")};

} // namespace CloudSettings
