/// The option widgets of the processing steps. Each edits the engine's own options record of its step in place, which
/// the caller makes for one opening and keeps alive while the widget lives; the widget never owns it. A widget is shown
/// either alone, in the small popup of its step's command, or beside the other steps in the batch dialog.
///
/// A widget that remembers values keeps them under the class of the popup that hosts it
/// ("view/popups/QvDsmCalcOptionsPopup/cell_size"), reads them at the end of its own construction and writes them
/// only when that popup is accepted: a batch run leaves them as they were. GUI thread only.
#pragma once

#include "view/widgets/dialogs/settings_client.h"

#include <QWidget>

class PopupWidgetBase : public QWidget, public MorSettingsClient {
    Q_OBJECT

public:
    /// `popupClass` is that of the popup whose keys the widget uses; null for a widget that remembers nothing.
    explicit PopupWidgetBase(const QMetaObject* popupClass = nullptr, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = {});

    void loadSettings() override {}
    void saveSettings() override {}

Q_SIGNALS:
    /// After the widget wrote a changed value into the record, or replaced an object that the record refers to. A host
    /// that cares reads the record again.
    void optionsChanged();
};
