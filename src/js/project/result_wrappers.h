/// The project's results as a script sees them. Their functions are described in docs/scripting.md.
///
/// A wrapper never keeps its object alive. The `Project` makes one for each object and keeps it even after the object
/// has left, so that a script that still holds it gets the dead-object error.
#pragma once

#include "js/support/arguments.h"

#include <QPolygonF>

#include <memory>

class MorvaneContourLines;
class MorvaneDOF;
class MorvaneMesh;
class MorvanePointCloud;
class MorvaneProfile;
class MorvaneRenderedObject;
class MorvaneVolume;

namespace Morvane::js {

class Project;

/// What a load or a save tells of what it left out or changed, on the script's console beside what the script prints:
/// through Qt's message handler with its source location, which the program's handler writes on standard output.
void tellNotes(const QStringList& notes);

class ResultWrapper : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue name READ name WRITE setName)

public:
    ResultWrapper(Project& project, std::weak_ptr<MorvaneRenderedObject> object);

    /// These two are silent when the object is gone.
    QJSValue name() const;
    void setName(const QJSValue& name);

    /// Null when it is gone.
    std::shared_ptr<MorvaneRenderedObject> renderedObject() const { return m_object.lock(); }
    /// From now on the object counts as gone.
    void release() { m_object.reset(); }

protected:
    Project& project() const { return m_project; }

private:
    Project& m_project;
    std::weak_ptr<MorvaneRenderedObject> m_object;
};

template <class T>
class RawObject : public ResultWrapper {
public:
    using ResultWrapper::ResultWrapper;

    /// Null when it is gone.
    std::shared_ptr<T> lock() const { return std::static_pointer_cast<T>(renderedObject()); }

    /// Throws the dead-object error when it is gone.
    std::shared_ptr<T> resolve() const {
        if (auto object = lock())
            return object;
        throw deadObjectError();
    }
};

/// The object behind `value`; null unless that is a live `Wrapper`.
template <class Wrapper>
auto nativeOf(const QJSValue& value) {
    const auto* wrapper = objectOf<Wrapper>(value);
    return wrapper ? wrapper->lock() : nullptr;
}

class PointCloud : public RawObject<MorvanePointCloud> {
    Q_OBJECT
    Q_PROPERTY(double size READ size)

public:
    using RawObject::RawObject;

    /// A double, because a count may not fit the engine's integers.
    double size() const;

    Q_INVOKABLE bool hasNormals() const;
    Q_INVOKABLE void calculateNormals(const QJSValue& options = QJSValue());
    Q_INVOKABLE void colorize();
    Q_INVOKABLE QJSValue clip(const QJSValue& boundary);
    Q_INVOKABLE bool save(const QJSValue& path) const;
    Q_INVOKABLE void remove();
};

/// What a mesh and a surface model have in common.
class Surface : public RawObject<MorvaneMesh> {
    Q_OBJECT
    Q_PROPERTY(double size READ size)

public:
    using RawObject::RawObject;

    /// The number of triangles.
    double size() const;

    Q_INVOKABLE void calculateTexture(const QJSValue& options = QJSValue());
    Q_INVOKABLE bool save(const QJSValue& path) const;
    Q_INVOKABLE void remove();
};

/// Its object is a `MorvaneMeshCloud`.
class DigitalSurfaceModel : public Surface {
    Q_OBJECT

public:
    using Surface::Surface;
};

class Mesh : public Surface {
    Q_OBJECT

public:
    using Surface::Surface;

    Q_INVOKABLE void colorize(const QJSValue& options = QJSValue());
    Q_INVOKABLE QJSValue clip(const QJSValue& boundary);
};

class Orthophoto : public RawObject<MorvaneDOF> {
    Q_OBJECT
    Q_PROPERTY(QJSValue size READ size)
    Q_PROPERTY(QJSValue resolution READ resolution)
    Q_PROPERTY(QJSValue rect READ rect)

public:
    using RawObject::RawObject;

    QJSValue size() const;
    /// Metres a pixel.
    QJSValue resolution() const;
    QJSValue rect() const;

    Q_INVOKABLE QJSValue extract(const QJSValue& options = QJSValue());
    Q_INVOKABLE QJSValue clip(const QJSValue& boundary);
    Q_INVOKABLE bool save(const QJSValue& path, const QJSValue& options = QJSValue()) const;
    Q_INVOKABLE void remove();
};

/// Silent when the profile is gone.
class Profile : public RawObject<MorvaneProfile> {
    Q_OBJECT
    Q_PROPERTY(QJSValue definitionLine READ definitionLine)
    Q_PROPERTY(QJSValue transverseProfiles READ transverseProfiles)

public:
    using RawObject::RawObject;

    QJSValue definitionLine() const;
    QJSValue transverseProfiles() const { return toScriptArray(m_transverseProfiles); }

    /// Takes the transverse profiles with it.
    Q_INVOKABLE void remove();

    /// Picks its own from all profiles of the project.
    void updateTransverseProfiles(const std::vector<Profile*>& all);

private:
    std::vector<Profile*> m_transverseProfiles;
};

class ContourLines : public RawObject<MorvaneContourLines> {
    Q_OBJECT

public:
    using RawObject::RawObject;

    Q_INVOKABLE void remove();
};

class Volume : public RawObject<MorvaneVolume> {
    Q_OBJECT
    Q_PROPERTY(double fill READ fill)
    Q_PROPERTY(double cut READ cut)
    Q_PROPERTY(double net READ net)
    Q_PROPERTY(double area2D READ area2D)
    Q_PROPERTY(double area3D READ area3D)
    Q_PROPERTY(QJSValue perimeter READ perimeter)

public:
    using RawObject::RawObject;

    double fill() const;
    double cut() const;
    double net() const;
    double area2D() const;
    double area3D() const;
    QJSValue perimeter() const;

    Q_INVOKABLE void remove();
};

} // namespace Morvane::js
