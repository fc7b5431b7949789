#include "view/widgets/dialogs/settings_client.h"

#include <QObject>

#include <stdexcept>

const QMetaObject& MorSettingsClient::metaObjectOfThis() const {
    const auto* object = dynamic_cast<const QObject*>(this);
    if (!object)
        throw std::logic_error("A settings client must be a QObject");
    return *object->metaObject();
}
