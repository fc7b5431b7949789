/*
 * Connects the entries of the view model with the controls that present them. A table pairs each
 * on/off entry with its change signal, so one template can serve buttons and actions alike. A
 * change from a control goes through `store`, whose signal then refreshes all controls that mirror
 * the entry.
 */
#include "view/widgets/models/view_model.h"

#include <QAbstractButton>
#include <QAction>

#include <algorithm>

namespace {

using Model = MorViewModel;

struct SwitchSignal {
    Model::Switch entry;
    void (Model::*changed)(bool, bool);
};

// Every `Switch` entry needs a row here: `mirrorControl` uses the result of its lookup without a
// check for a missing one.
constexpr SwitchSignal kSwitchSignals[] = {
    {&Model::pointSnapping, &Model::PointSnappingChanged},
    {&Model::pointSelection, &Model::PointSelectionChanged},
    {&Model::pointDeselection, &Model::PointDeselectionChanged},
    {&Model::renderCameras, &Model::RenderCamerasChanged},
    {&Model::renderAll, &Model::RenderAllChanged},
    {&Model::renderTopDown, &Model::RenderTopDownChanged},
    {&Model::renderBoundingBox, &Model::RenderBoundingBoxChanged},
    {&Model::renderFreeFlight, &Model::RenderFreeFlightChanged},
    {&Model::renderOrbitalAnimation, &Model::RenderOrbitalAnimationChanged},
    {&Model::renderGrid, &Model::RenderGridChanged},
    {&Model::renderWireOnly, &Model::RenderWireOnlyChanged},
    {&Model::renderShading, &Model::RenderShadingChanged},
    {&Model::renderOrthoMode, &Model::RenderOrthoModeChanged},
    {&Model::renderTexture, &Model::RenderTextureChanged},
    {&Model::renderContoursText, &Model::RenderContoursTextChanged},
};

} // namespace

MorViewModel::MorViewModel(QObject* parent) : QObject(parent) {
    // Switching the other entry off emits its signal with false, which does nothing here, so the
    // two connections do not call each other endlessly. Being connected first, they run before the
    // mirrored controls are refreshed.
    connect(this, &Model::PointSelectionChanged, this, [this](bool on) {
        if (on)
            setPointDeselection(false);
    });
    connect(this, &Model::PointDeselectionChanged, this, [this](bool on) {
        if (on)
            setPointSelection(false);
    });
}

template <class Control>
void MorViewModel::mirrorControl(Control* control, Switch entry) {
    const auto changed = std::ranges::find(kSwitchSignals, entry, &SwitchSignal::entry)->changed;
    // Shows the entry, not the signal's arguments: an earlier receiver may have changed it again.
    const auto show = [this, control, entry] {
        // Without the blocker, `setChecked` would emit `toggled` and write back into the entry.
        const QSignalBlocker blocker(control);
        control->setChecked((this->*entry).value);
        control->setEnabled((this->*entry).enabled);
    };
    // Comes before `show`, since `setChecked` has no effect on a button that is not checkable.
    control->setCheckable(true);
    show();
    // With the control as context, the connection ends when the control is destroyed, and `show`
    // never uses a dangling pointer.
    connect(this, changed, control, show);
    connect(control, &Control::toggled, this, [this, entry, changed](bool checked) {
        if ((this->*entry).enabled)
            store(this->*entry, {true, checked}, changed);
    });
}

void MorViewModel::mirror(QAbstractButton* button, Switch entry) {
    mirrorControl(button, entry);
}

void MorViewModel::mirror(QAction* action, Switch entry) {
    mirrorControl(action, entry);
}
