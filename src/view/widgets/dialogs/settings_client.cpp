/*
 * Finds the class name under which a dialog's remembered values are kept.
 */
#include "view/widgets/dialogs/settings_client.h"

#include <QObject>

#include <stdexcept>

QString popupPrefix(const QMetaObject& type) {
    return QString("view/popups/%1/").arg(type.className());
}

const QMetaObject& MorSettingsClient::keyClass() const {
    if (m_keyClass)
        return *m_keyClass;
    // A cast across to the other base, which needs the complete object's type.
    const auto* object = dynamic_cast<const QObject*>(this);
    if (!object)
        throw std::logic_error("A settings client must be a QObject");
    return *object->metaObject();
}
