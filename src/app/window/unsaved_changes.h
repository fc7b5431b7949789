/// Whether a project holds changes that its file does not: the record behind the question whether to save.
#pragma once

#include <QObject>

#include <cstdint>

class MorvaneProject;

/// Counts the changes that the project announces from its construction on: objects added, removed, moved, edited,
/// shown or hidden, the CAD data, the images and their scene, the coordinate system, the heat-map colours. Its name and
/// file are left out, since saving changes them. A project that was just made, loaded or saved has none.
///
/// The counting follows signals on the GUI thread, so a change that a job made is counted once the event loop has
/// delivered its signal. GUI thread only.
class UnsavedChanges : public QObject {
public:
    explicit UnsavedChanges(const MorvaneProject& project);

    bool any() const { return m_revision != m_savedRevision; }
    /// The changes so far; hand it to `saved` when a save that began now has succeeded, so that what changed while it
    /// ran still counts.
    std::uint64_t revision() const { return m_revision; }
    void saved(std::uint64_t revision) { m_savedRevision = revision; }
    /// For a project whose file lacks what was read, as when it was read from its autosave.
    void markUnsaved() { ++m_revision; }

private:
    void count() { ++m_revision; }

    std::uint64_t m_revision = 0;
    std::uint64_t m_savedRevision = 0;
};
