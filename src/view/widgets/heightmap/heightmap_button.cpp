/*
 * Keeps a checkable button and an optional menu of colourings in step. The checked action of the
 * group stands for the current type, and no checked action means `None`. Clicks on the button and
 * choices in the menu both end in `setHeightmapType`, which updates button, text and group before
 * it emits. `setAvailableTypes` decides which entries are visible, and `setHeightmapType` accepts
 * only a visible one.
 */
#include "view/widgets/heightmap/heightmap_button.h"

#include <QActionGroup>
#include <QMenu>

HeightmapButton::HeightmapButton(QWidget* parent)
    : QToolButton(parent), m_menu(new QMenu(this)), m_group(new QActionGroup(this)) {
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setCheckable(true);
    m_menu->setToolTipsVisible(true);
    // Lets the user uncheck the current entry by choosing it again, which the handler below turns
    // into `None`.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_menu->setDefaultAction(addType(tr("heightmap"), HeightmapType::Height));
    addType(tr("intensity"), HeightmapType::Intensity);
    addType(tr("gps_time"), HeightmapType::GpsTime);
    addType(tr("return_data"), HeightmapType::ReturnData);
    addType(tr("confidence"), HeightmapType::Confidence);

    connect(m_group, &QActionGroup::triggered, this, [this](const QAction* action) {
        setHeightmapType(action->isChecked() ? action->data().value<HeightmapType>() : HeightmapType::None);
    });
    // The click has already toggled the button itself, so the state before it is read from the
    // group.
    connect(this, &QToolButton::clicked, this,
            [this] { setHeightmapType(m_group->checkedAction() ? HeightmapType::None : HeightmapType::Height); });
    setAvailableTypes(false, false, false, false);
    setHeightmapType(HeightmapType::None);
}

QAction* HeightmapButton::addType(const QString& text, HeightmapType type) {
    QAction* action = m_group->addAction(m_menu->addAction(text));
    action->setCheckable(true);
    action->setData(QVariant::fromValue(type));
    return action;
}

// Null for `None`, which has no entry.
QAction* HeightmapButton::actionOf(HeightmapType type) const {
    for (QAction* action : m_group->actions())
        if (action->data().value<HeightmapType>() == type)
            return action;
    return nullptr;
}

void HeightmapButton::setAvailableTypes(bool intensity, bool gpsTime, bool returnData, bool confidence) {
    actionOf(HeightmapType::Intensity)->setVisible(intensity);
    actionOf(HeightmapType::GpsTime)->setVisible(gpsTime);
    actionOf(HeightmapType::ReturnData)->setVisible(returnData);
    actionOf(HeightmapType::Confidence)->setVisible(confidence);
    // Height does not count: its entry is never hidden, and a click on the button is enough to
    // switch it.
    const bool hasChoice = intensity || gpsTime || returnData || confidence;
    setMenu(hasChoice ? m_menu : nullptr);
    setPopupMode(hasChoice ? MenuButtonPopup : DelayedPopup);
}

void HeightmapButton::setHeightmapType(HeightmapType type) {
    QAction* action = actionOf(type);
    const bool available = action && action->isVisible();
    setChecked(available);
    setText((available ? action : m_menu->defaultAction())->text());
    // `setChecked` emits neither `triggered` nor `clicked`, so the handlers do not run again. The
    // group unchecks the previous entry.
    if (available)
        action->setChecked(true);
    else if (QAction* checked = m_group->checkedAction())
        checked->setChecked(false);
    if (available || type == HeightmapType::None)
        Q_EMIT typeChanged(type);
}
