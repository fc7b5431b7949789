#pragma once

#include "view/widgets/heightmap/heightmap_model.h"

#include <QToolButton>

class QActionGroup;

/// Switches colouring by height on and off, and offers the other colourings in a menu when there are any.
class HeightmapButton : public QToolButton {
    Q_OBJECT

public:
    explicit HeightmapButton(QWidget* parent = nullptr);

    void setAvailableTypes(bool intensity, bool gpsTime, bool returnData, bool confidence);
    /// Shows `type` as the current one and emits it. One that is not available shows as off and is not emitted.
    void setHeightmapType(HeightmapType type);

Q_SIGNALS:
    void typeChanged(HeightmapType type);

private:
    QAction* addType(const QString& text, HeightmapType type);
    QAction* actionOf(HeightmapType type) const;

    QMenu* m_menu;
    QActionGroup* m_group;
};
