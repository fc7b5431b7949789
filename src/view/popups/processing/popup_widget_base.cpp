/*
 * Passes the popup class to the settings client, the rest to QWidget.
 */
#include "view/popups/processing/popup_widget_base.h"

PopupWidgetBase::PopupWidgetBase(const QMetaObject* popupClass, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), MorSettingsClient(popupClass) {}
