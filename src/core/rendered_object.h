#pragma once

#include <QString>

/// What every displayable project object has: a name, whether it is shown, and two ways for the code that changed it
/// to announce that through the object's own signals. Mixed in beside QObject.
class MorvaneRenderedObject {
public:
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    bool isRendered() const { return m_rendered; }
    void setRendered(bool rendered) { m_rendered = rendered; }

    virtual void notifyModelChanged() = 0;
    virtual void notifyRenderChanged() = 0;

protected:
    ~MorvaneRenderedObject() = default;

private:
    QString m_name;
    bool m_rendered = false;
};
