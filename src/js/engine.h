/// Runs JavaScript over a project, without a window. docs/scripting.md describes what a script finds.
#pragma once

#include <QDir>
#include <QJSEngine>

#include <memory>

class MorvaneProject;

namespace Morvane::js {

/// The project that a script runs over: the one in the file at `path`, or a new, empty one where `path` names no
/// project file. Opening makes the photographs' folder the current one, as loading photographs does, and loads their
/// missing metadata; what the opening has to say, such as that photographs lie outside that folder, reaches the console
/// as a load's notes do. Throws `std::runtime_error` with one line, which names the file and the cause.
std::shared_ptr<MorvaneProject> openProject(const QString& path);

/// Names on the console, as passed over, each word of the command line before "--" that opens no project: any after
/// the first, and a first that is not a project file, as where the "--" before a script's own arguments was left out.
/// `positional` are the command line's words before "--" that are no option, the project's first.
void tellPassedOverArguments(const QStringList& positional);

/// A script runs to its end on the calling thread, which must be the main one. A failure is a false result and one
/// critical message; what the script did until then stays done.
class Engine : public QObject {
    Q_OBJECT

public:
    /// The caller keeps `project` alive. The script's `argv` holds the program's arguments after "--".
    explicit Engine(const std::shared_ptr<MorvaneProject>& project, QObject* parent = nullptr);

    /// Evaluates a UTF-8 file. A relative `path` is taken from `folder`.
    bool run(const QString& path, const QDir& folder = QDir::current());
    /// `fileName` shows in stack traces, and before the message of an uncaught exception.
    bool evaluate(const QString& program, const QString& fileName = {});

private:
    template <class... Enum>
    void exportEnums();
    void exportEnum(const QMetaEnum& enumeration);
    void exportConstructors();
    void exportObject(const QString& name, QObject* object);
    void exportArguments();

    QJSEngine m_engine;
    /// The engine gives the memory page of its native handles (each `QJSValue`) back to the system when the last handle
    /// on it goes, and maps a new page for the next: without a handle that lives as long as the engine, every call that
    /// takes or returns a script value would map and unmap memory, at some 30 µs a call.
    QJSValue m_pageHolder;
};

} // namespace Morvane::js
