/// The program's command line: `tollvik [PROJECT] [--script PATH] [--advanced-crs-mode] [-- the script's own
/// arguments]`.
#pragma once

#include <QStringList>

#include <optional>

struct CommandLine {
    /// Present for a run without a window.
    std::optional<QString> script;
    /// The CRS dialogs offer the list of coordinate operations.
    bool advancedCrsMode = false;
    /// The positional arguments before "--".
    QStringList files;

    /// `arguments` begin with the program. Unknown options are passed over. Needs no application object.
    static CommandLine parse(const QStringList& arguments);
};
