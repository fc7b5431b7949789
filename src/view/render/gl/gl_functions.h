/// The OpenGL calls. The header is large: include it from source files only.
#pragma once

#include <QOpenGLFunctions_3_2_Compatibility>

/// Those of the current context, of which there must be one.
QOpenGLFunctions_3_2_Compatibility& gl();

/// Switches a capability on or off while it lives.
class ScopedCapability {
public:
    explicit ScopedCapability(GLenum capability, bool enabled = true)
        : m_capability(capability), m_wasEnabled(gl().glIsEnabled(capability)) {
        set(enabled);
    }
    ~ScopedCapability() { set(m_wasEnabled); }
    Q_DISABLE_COPY_MOVE(ScopedCapability)

private:
    void set(bool enabled) const { enabled ? gl().glEnable(m_capability) : gl().glDisable(m_capability); }

    GLenum m_capability;
    bool m_wasEnabled;
};
