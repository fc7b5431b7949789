/// The switches of one 3D view, shared by the view and by every button that presents one of them. GUI thread only.
#pragma once

#include <QObject>

class QAbstractButton;
class QAction;

/// Declares an entry and its three setters. For `renderGrid` they are:
///   setRenderGrid(value)                the user's change, ignored while the entry is not enabled
///   setRenderGridEnabled(enabled)       keeps the value
///   setRenderGridState(value, enabled)  forces both, for the owner of a mode
/// Each emits the entry's signal when something changed.
#define VIEW_MODEL_ENTRY(Type, entry, Name, initial)                                                                   \
    Setting<Type> entry{.value = initial};                                                                             \
    void set##Name(Type value) {                                                                                       \
        if (entry.enabled)                                                                                             \
            set##Name##State(value, true);                                                                             \
    }                                                                                                                  \
    void set##Name##Enabled(bool enabled) {                                                                            \
        set##Name##State(entry.value, enabled);                                                                        \
    }                                                                                                                  \
    void set##Name##State(Type value, bool enabled) {                                                                  \
        store(entry, {enabled, value}, &MorViewModel::Name##Changed);                                                  \
    }

/// Read the entries directly, and change them through their setters. Selection and deselection exclude each other.
class MorViewModel : public QObject {
    Q_OBJECT

public:
    template <class T>
    struct Setting {
        bool enabled = true;
        T value{};
        bool operator==(const Setting&) const = default;
    };

    /// Names an on/off entry, as in `&MorViewModel::renderGrid`.
    using Switch = Setting<bool> MorViewModel::*;

    explicit MorViewModel(QObject* parent = nullptr);

    /// Makes the control checkable, and lets it show and change the entry from now on.
    void mirror(QAbstractButton* button, Switch entry);
    void mirror(QAction* action, Switch entry);

    VIEW_MODEL_ENTRY(bool, pointSnapping, PointSnapping, false)
    VIEW_MODEL_ENTRY(bool, pointSelection, PointSelection, false)
    VIEW_MODEL_ENTRY(bool, pointDeselection, PointDeselection, false)
    VIEW_MODEL_ENTRY(bool, renderCameras, RenderCameras, false)
    VIEW_MODEL_ENTRY(bool, renderAll, RenderAll, false)
    VIEW_MODEL_ENTRY(bool, renderTopDown, RenderTopDown, false)
    VIEW_MODEL_ENTRY(bool, renderBoundingBox, RenderBoundingBox, false)
    VIEW_MODEL_ENTRY(bool, renderFreeFlight, RenderFreeFlight, false)
    VIEW_MODEL_ENTRY(bool, renderOrbitalAnimation, RenderOrbitalAnimation, false)
    VIEW_MODEL_ENTRY(bool, renderGrid, RenderGrid, false)
    VIEW_MODEL_ENTRY(bool, renderWireOnly, RenderWireOnly, false)
    VIEW_MODEL_ENTRY(bool, renderShading, RenderShading, false)
    VIEW_MODEL_ENTRY(bool, renderOrthoMode, RenderOrthoMode, false)
    VIEW_MODEL_ENTRY(bool, renderTexture, RenderTexture, true)
    VIEW_MODEL_ENTRY(float, renderPointSize, RenderPointSize, 1.0f)
    VIEW_MODEL_ENTRY(bool, renderContoursText, RenderContoursText, false)

Q_SIGNALS:
    void PointSnappingChanged(bool value, bool enabled);
    void PointSelectionChanged(bool value, bool enabled);
    void PointDeselectionChanged(bool value, bool enabled);
    void RenderCamerasChanged(bool value, bool enabled);
    void RenderAllChanged(bool value, bool enabled);
    void RenderTopDownChanged(bool value, bool enabled);
    void RenderBoundingBoxChanged(bool value, bool enabled);
    void RenderFreeFlightChanged(bool value, bool enabled);
    void RenderOrbitalAnimationChanged(bool value, bool enabled);
    void RenderGridChanged(bool value, bool enabled);
    void RenderWireOnlyChanged(bool value, bool enabled);
    void RenderShadingChanged(bool value, bool enabled);
    void RenderOrthoModeChanged(bool value, bool enabled);
    void RenderTextureChanged(bool value, bool enabled);
    void RenderPointSizeChanged(float value, bool enabled);
    void RenderContoursTextChanged(bool value, bool enabled);

private:
    template <class T>
    void store(Setting<T>& entry, Setting<T> state, void (MorViewModel::*changed)(T, bool)) {
        if (entry == state)
            return;
        entry = state;
        Q_EMIT(this->*changed)(state.value, state.enabled);
    }

    template <class Control>
    void mirrorControl(Control* control, Switch entry);
};

#undef VIEW_MODEL_ENTRY
