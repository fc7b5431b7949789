/*
 * Works out which command opens a folder in the desktop's file manager, and starts it. Candidate
 * ids come from the association files first and from the installed entries second; each is
 * resolved to a desktop entry, checked, and its Exec line turned into a program with arguments.
 * The first candidate that passes wins, and one that fails just gives way to the next. Nothing is
 * cached, so each search reads the files again. An opener that has been set is asked before any of
 * this, but only when a folder is opened, not when the command is merely looked up.
 */
#include "view/widgets/dialogs/file_manager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <map>

namespace {

constexpr char kFolderType[] = "inode/directory";

// An empty variable counts as unset. Empty parts are dropped, so "/a::/b" gives two folders and no
// stray "/applications" at the root.
QStringList searchFolders(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return (value.isEmpty() ? fallback : value).split(':', Qt::SkipEmptyParts);
}

QString homeFolder(const char* variable, const QString& belowHome) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + belowHome : value;
}

/// The folders that hold desktop entries, most important first.
QStringList applicationFolders() {
    // The user's folder comes first, so that an entry there overrides the system's entry of the
    // same id in `entryPath`.
    QStringList folders{homeFolder("XDG_DATA_HOME", "/.local/share") + "/applications"};
    for (const QString& data : searchFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders << data + "/applications";
    return folders;
}

/// The mimeapps.list files, most important first.
QStringList associationFiles() {
    // With none of the variables set this gives eight files: one below ~/.config, one in /etc/xdg,
    // and two in each of the three application folders. They need not exist.
    QStringList files{homeFolder("XDG_CONFIG_HOME", "/.config") + "/mimeapps.list"};
    for (const QString& config : searchFolders("XDG_CONFIG_DIRS", "/etc/xdg"))
        files << config + "/mimeapps.list";
    for (const QString& applications : applicationFolders())
        files << applications + "/mimeapps.list" << applications + "/defaults.list";
    return files;
}

using Group = std::map<QString, QString>;

/// The keys of one group of a desktop entry or an association file.
Group readGroup(const QString& path, const QString& name) {
    // A file that cannot be opened gives an empty group, just like one without the group, so
    // callers need not check first.
    Group group;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return group;
    QTextStream stream(&file);
    bool inside = false;
    for (QString line; stream.readLineInto(&line);) {
        // The line is split at its first "=", so "Exec=env A=1 fm" keeps "env A=1 fm" as its
        // value. `emplace` keeps the first of duplicate keys.
        line = line.trimmed();
        if (line.startsWith('['))
            inside = line == '[' + name + ']';
        else if (const int equals = int(line.indexOf('=')); inside && equals > 0)
            group.emplace(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return group;
}

QStringList listOf(const Group& group, const QString& key) {
    const auto found = group.find(key);
    return found == group.end() ? QStringList() : found->second.split(';', Qt::SkipEmptyParts);
}

// The first folder that has the id decides, even if its entry then proves unusable. A user's copy
// with Hidden=true thus switches off the system's entry.
QString entryPath(const QString& id) {
    for (const QString& folder : applicationFolders())
        if (const QString path = folder + '/' + id; QFile::exists(path))
            return path;
    return {};
}

/// The ids that open folders by default, in the order of the files.
QStringList defaultIds() {
    QStringList ids;
    // Both groups of a file are taken before the next file, so an association the user added
    // outranks a default of the system.
    for (const QString& file : associationFiles())
        for (const QString& group : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")})
            ids << listOf(readGroup(file, group), kFolderType);
    return ids;
}

/// Every installed entry that says it opens folders.
QStringList folderOpenerIds() {
    // This reads every entry in the application folders, which is why it is the second resort. An
    // id may occur twice, but `entryPath` resolves both to the more important folder.
    QStringList ids;
    for (const QString& folder : applicationFolders())
        for (const QString& id : QDir(folder).entryList({"*.desktop"}, QDir::Files, QDir::Name))
            if (listOf(readGroup(folder + '/' + id, "Desktop Entry"), "MimeType").contains(kFolderType))
                ids << id;
    return ids;
}

/// The words of an Exec key, unquoted as the desktop entry specification says.
QStringList execWords(const QString& exec) {
    QStringList words;
    QString word;
    bool quoted = false;
    // Kept apart from `word` being empty, so that "" in the Exec line still yields an empty
    // argument.
    bool inWord = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes a backslash makes the next character literal. Skipping that character
        // keeps an escaped quote from ending the quoted part.
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            word += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no space after it to end it, so it is added here.
    if (inWord)
        words << word;
    return words;
}

/// The Exec words with the folder for the field codes that take files or addresses; the other codes are dropped.
std::optional<QStringList> commandFor(const QString& exec, const QString& folder) {
    QStringList command;
    bool placed = false;
    for (const QString& word : execWords(exec)) {
        if (word == "%f" || word == "%F" || word == "%u" || word == "%U") {
            command << (word.endsWith('u', Qt::CaseInsensitive) ? QUrl::fromLocalFile(folder).toString() : folder);
            placed = true;
        } else if (word.size() == 2 && word[0] == '%' && word[1] != '%') {
            continue;
        } else {
            command << QString(word).replace("%%", "%");
        }
    }
    // The test for emptiness must come first, as `front` needs an element. A program that is not
    // installed rejects the entry, so that the search goes on.
    if (command.isEmpty() || QStandardPaths::findExecutable(command.front()).isEmpty())
        return std::nullopt;
    // An Exec line without a code for files would start the program without the folder, so it goes
    // last: "fm --new" becomes "fm --new /data/scans".
    if (!placed)
        command << folder;
    return command;
}

/// The command of the entry `id` on `folder`, when that entry is a file manager that can be started.
std::optional<QStringList> fileManagerEntryCommand(const QString& id, const QString& folder) {
    const QString path = entryPath(id);
    if (path.isEmpty())
        return std::nullopt;
    const Group entry = readGroup(path, "Desktop Entry");
    const auto exec = entry.find("Exec");
    const auto hidden = entry.find("Hidden");
    // The test for a missing Exec also guards `exec->second` below. The category must match
    // exactly, which keeps out other programs that accept folders.
    if (exec == entry.end() || (hidden != entry.end() && hidden->second == "true") ||
        !listOf(entry, "Categories").contains("FileManager"))
        return std::nullopt;
    return commandFor(exec->second, folder);
}

} // namespace

std::optional<QStringList> fileManagerCommand(const QString& folder) {
    // An empty `folder` becomes the process's working folder here.
    const QString absolute = QDir(folder).absolutePath();
    for (const QString& id : defaultIds())
        if (auto command = fileManagerEntryCommand(id, absolute))
            return command;
    for (const QString& id : folderOpenerIds())
        if (auto command = fileManagerEntryCommand(id, absolute))
            return command;
    return std::nullopt;
}

namespace {

// Returned by reference, so that the setter and `openInFileManager` share one object, which is
// created on first use.
std::function<void(const QString&)>& folderOpener() {
    static std::function<void(const QString&)> opener;
    return opener;
}

} // namespace

void setFolderOpener(std::function<void(const QString& folder)> opener) {
    folderOpener() = std::move(opener);
}

bool openInFileManager(const QString& folder) {
    if (folderOpener()) {
        // The opener returns nothing, so true means only that it was called.
        folderOpener()(QDir(folder).absolutePath());
        return true;
    }
    const auto command = fileManagerCommand(folder);
    // `commandFor` never returns an empty list, so `front` is valid. The arguments go to the
    // program without a shell, so spaces in the folder need no quoting. True means that the
    // program started, not that it showed the folder.
    return command && QProcess::startDetached(command->front(), command->mid(1));
}
