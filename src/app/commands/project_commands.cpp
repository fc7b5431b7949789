#include "app/commands/project_commands.h"

#include "app/commands/file_command_parts.h"
#include "app/window/project_view.h"
#include "app/window/unsaved_changes.h"
#include "core/files/folders.h"
#include "core/files/names.h"
#include "core/settings/application_settings.h"
#include "core/settings/recent_projects.h"
#include "project/persistence/stored_name.h"
#include "project/project.h"
#include "view/popups/project/image_search.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/job_runner.h"
#include "view/widgets/jobs/out_stream.h"

#include <QMenu>

#include <sys/stat.h>

namespace {

constexpr char kFolderKey[] = "project";
constexpr int kRecentProjectsInMenu = 10;
constexpr char kAutosaveName[] = "autosave.qvx";

QString projectFilter() {
    return QvExtensionFilter::filterString(false, {FileFormats::project});
}

bool isProjectFile(const QString& path) {
    return QvExtensionFilter::matches(path, FileFormats::project);
}

/// What was made for the user while the project had no folder: it lies in the results folder of the program's own
/// temporary one, which goes when the program quits.
QFileInfoList resultsWithoutFolder() {
    return resultsDirectory(programWorkingFolder()).entryInfoList(QDir::Files, QDir::Name);
}

/// Moves `files` into `folder` under names that are free there. The paths of those that could not be moved.
QStringList moveInto(const QDir& folder, const QFileInfoList& files) {
    QStringList stayed;
    for (const QFileInfo& file : files)
        if (!QDir().mkpath(folder.path()) ||
            !QFile::rename(file.filePath(), QvUtils::makeFileName(folder.filePath(file.fileName()), " (%1)")))
            stayed << QDir::toNativeSeparators(file.filePath());
    return stayed;
}

/// The folder of the project's file, or for a new project that of its photographs: never the folder of the project
/// last opened, into which a new project asked to be saved before another opens would otherwise go.
QString startFolderOf(const MorvaneProject& project) {
    return QvUtils::startFolder(kFolderKey, project.projectDirectory());
}

/// Makes the process's own temporary folder the current one, and returns the one that was.
QString enterWorkingDirectory() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(programWorkingFolder().path());
    return previous;
}

Approximator::Proxy& beginFileJob(MorOutStream& stream, const QString& title, const QString& path) {
    Approximator::Proxy& progress = stream.begin(title);
    Q_EMIT stream.streamOut(QFileInfo(path).fileName());
    return progress;
}

/// Whether `autosave` may be that of the project `projectFile`: the projects of one folder share the name of their
/// autosave, but it carries the name of its project, which that project's file holds too, or is named after. One
/// whose name cannot be read may be anyone's.
bool mayBeAutosaveOf(const QFileInfo& autosave, const QFileInfo& projectFile) {
    const QString name = storedProjectName(autosave.filePath());
    return name.isEmpty() || name == projectFile.completeBaseName() ||
           name == storedProjectName(projectFile.filePath());
}

/// The autosave beside `projectFile` when it was written after the file: what a run that ended without saving left.
std::optional<QFileInfo> newerAutosave(const QFileInfo& projectFile) {
    const QFileInfo autosave(projectFile.dir().filePath(kAutosaveName));
    if (!autosave.isFile() || autosave == projectFile || autosave.lastModified() <= projectFile.lastModified() ||
        !mayBeAutosaveOf(autosave, projectFile))
        return std::nullopt;
    return autosave;
}

/// `format` with `fraction`, the digits of the second after the decimal point, after its seconds.
QString withFractionOfSecond(const QString& format, const QString& fraction, const QLocale& locale) {
    // The last run of s outside quotes is the seconds; the fraction follows it as a quoted literal.
    int end = -1;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        if (format[i] == '\'')
            quoted = !quoted;
        else if (!quoted && format[i] == 's')
            end = i + 1;
    }
    if (end < 0)
        return format;
    return QString(format).insert(end, '\'' + QString(locale.decimalPoint()) + fraction + '\'');
}

/// The times of the autosave and of the project as the question names them. Where they would read the same, they show
/// the least number of decimals of the second that tells them apart.
std::pair<QString, QString> timesApart(const QDateTime& autosave, const QDateTime& project, const QLocale& locale) {
    const QString format = locale.dateTimeFormat(QLocale::LongFormat);
    const auto write = [&](const QDateTime& time, int digits) {
        if (digits == 0)
            return locale.toString(time, format);
        const QString fraction = QString::number(time.time().msec()).rightJustified(3, '0').left(digits);
        return locale.toString(time, withFractionOfSecond(format, fraction, locale));
    };
    for (int digits = 0;; ++digits)
        if (digits == 3 || write(autosave, digits) != write(project, digits))
            return {write(autosave, digits), write(project, digits)};
}

/// The newer autosave beside `file` when the user chooses to open it in the project's place. Neither file is touched.
std::optional<QString> autosaveToOpen(const QString& file, QWidget* parent) {
    const QFileInfo project(file);
    const auto autosave = newerAutosave(project);
    if (!autosave)
        return std::nullopt;
    const auto [autosaved, saved] = timesApart(autosave->lastModified(), project.lastModified(), QLocale());
    const QString text = QCoreApplication::translate("QvMorvane", "newer_autosave")
                             .arg(QDir::toNativeSeparators(autosave->absoluteFilePath()), autosaved,
                                  QDir::toNativeSeparators(project.absoluteFilePath()), saved);
    const auto answer =
        QvUtils::question(parent, QCoreApplication::applicationName(), text, QvUtils::Yes | QvUtils::No, QvUtils::No);
    if (answer != QvUtils::Yes)
        return std::nullopt;
    return autosave->absoluteFilePath();
}

/// False when no image is missing, or the user goes on without them.
bool wantsToSearchImages(const MorvaneProject& project, QWidget* parent) {
    const MorvaneImageSet& images = *project.imageSet();
    QStringList missing;
    for (const auto& [viewId, path] : project.missingImages())
        missing << images.baseDirectory().relativeFilePath(path);
    return !missing.isEmpty() && QvImageSearch(missing, images.imagePaths().size(), parent).exec() == QDialog::Accepted;
}

void disableMissingImages(MorvaneProject& project) {
    std::vector<std::uint64_t> viewIds;
    for (const auto& [viewId, path] : project.missingImages())
        viewIds.push_back(viewId);
    if (!viewIds.empty())
        project.imageSet()->setImagesEnabled(viewIds, false);
}

} // namespace

ProjectCommands::ProjectCommands(WindowHost& host, ProjectHost& projects) : CommandGroup(host), m_projects(projects) {
    newProjectAction = makeAction(tr("new_project"), [this] { newProject(); },
                                  {.shortcut = QKeySequence::New, .usageEvent = "newProject"});
    newProjectAction->setToolTip(tr("create_new_project_tip"));
    openAction = makeAction(
        tr("open"), [this] { loadProject(); },
        {.statusTip = tr("open_existing_file_tip"), .shortcut = QKeySequence::Open, .usageEvent = "loadProject"});
    saveAction = makeAction(tr("save"), [this] { saveProject(); },
                            {.statusTip = tr("save_project_tip"), .shortcut = QKeySequence::Save});
    saveAsAction = makeAction(tr("save_as"), [this] { saveAsProject(); },
                              {.statusTip = tr("save_project_as_tip"), .shortcut = QKeySequence::SaveAs});

    recentProjectsMenu = new QMenu(tr("recent_projects"), mainWindow());
    recentProjectsMenu->setToolTipsVisible(true);
    connect(recentProjectsMenu, &QMenu::aboutToShow, this, &ProjectCommands::populateRecentProjectsMenu);
    QvUtils::setProjectFolders([this] { return projectFolders(); });
}

ProjectCommands::~ProjectCommands() {
    QvUtils::setProjectFolders({});
}

QStringList ProjectCommands::projectFolders() const {
    if (!project())
        return {};
    QStringList folders{project()->projectDirectory()};
    if (!project()->imageSet()->imagePaths().isEmpty())
        folders << project()->imageSet()->baseDirectory().absolutePath();
    return folders;
}

void ProjectCommands::populateRecentProjectsMenu() {
    recentProjectsMenu->clear();
    int number = 0;
    for (const QString& path : QvUtils::recentProjects(kRecentProjectsInMenu)) {
        const QString text = QString::number(++number) + ' ' + QString(path).replace('&', "&&");
        QAction* action = recentProjectsMenu->addAction(text, this, [this, path] {
            logEvent("loadProject", {{"source", "menu"}, {"type", "recent"}});
            openProjectFile(path);
        });
        QFont font = action->font();
        font.setStrikeOut(!QFileInfo::exists(path));
        action->setFont(font);
    }
}

bool ProjectCommands::askSaveChanges() {
    // A job that runs may change the project yet.
    if (!project() || (!m_changes->any() && !isJobRunning()))
        return true;
    const QvUtils::Button answer =
        QvUtils::warning(mainWindow(), QCoreApplication::applicationName(), tr("save_changes").arg(project()->name()),
                         QvUtils::Yes | QvUtils::No | QvUtils::Cancel, QvUtils::Yes);
    if (answer != QvUtils::Yes)
        return answer == QvUtils::No;
    logEvent("saveProject", {{"source", "exit"}});
    return doSaveProject();
}

bool ProjectCommands::mayClose() {
    if (!askSaveChanges() || !mayLeaveResultsWithoutFolder())
        return false;
    removeAutosaves();
    return true;
}

bool ProjectCommands::mayLeaveResultsWithoutFolder() {
    const QFileInfoList made = resultsWithoutFolder();
    if (made.isEmpty())
        return true;
    QStringList names;
    for (const QFileInfo& file : made)
        names << file.fileName();
    const QvUtils::Button answer = QvUtils::warning(mainWindow(), QCoreApplication::applicationName(),
                                                    tr("keep_results_without_folder").arg(names.join(", ")),
                                                    QvUtils::Yes | QvUtils::No | QvUtils::Cancel, QvUtils::Yes);
    if (answer != QvUtils::Yes)
        return answer == QvUtils::No;
    const QString folder = QvUtils::getExistingDirectory(kFolderKey, mainWindow(), tr("keep_results_folder"));
    if (folder.isEmpty())
        return false;
    if (const QStringList stayed = moveInto(QDir(folder), made); !stayed.isEmpty()) {
        QvUtils::warning(mainWindow(), QCoreApplication::applicationName(),
                         tr("results_not_kept").arg(QDir::toNativeSeparators(folder), stayed.join(", ")));
        return false;
    }
    return true;
}

void ProjectCommands::newProject() {
    if (!askSaveChanges())
        return;
    enterWorkingDirectory();
    install(MorvaneProject::create());
}

void ProjectCommands::install(std::shared_ptr<MorvaneProject> project, const QString& openedAutosave) {
    removeAutosaves();
    m_projects.setProject(project);
    m_changes = std::make_unique<UnsavedChanges>(*project);
    m_fileStamp = {};
    m_openedAutosave = openedAutosave;
    if (!openedAutosave.isEmpty()) {
        m_changes->markUnsaved();
        m_autosaves[openedAutosave] = FileStamp::of(openedAutosave);
    }
}

void ProjectCommands::removeAutosaves() {
    const QString projectFile = project() ? QFileInfo(project()->filePath()).absoluteFilePath() : QString();
    // Another window, of this project or of another in its folder, may have written its own over one of them since.
    for (const auto& [path, written] : std::exchange(m_autosaves, {}))
        if (QFileInfo(path).absoluteFilePath() != projectFile && path != m_openedAutosave &&
            FileStamp::of(path) == written)
            QFile::remove(path);
}

void ProjectCommands::loadProject() {
    openProjectFile(askProjectToLoad());
}

void ProjectCommands::openProjectFile(const QString& path) {
    if (!path.isEmpty() && askSaveChanges())
        loadProjectInternal(path);
}

QString ProjectCommands::askProjectToLoad() {
    return QvUtils::getOpenFileName(kFolderKey, mainWindow(), tr("load_ardentis_project"), startFolderOf(*project()),
                                    projectFilter());
}

void ProjectCommands::loadProjectInternal() {
    loadProjectInternal(askProjectToLoad());
}

void ProjectCommands::loadProjectInternal(const QString& path) {
    if (path.isEmpty())
        return;
    const QString file = QFileInfo(path).absoluteFilePath();
    const std::optional<QString> autosave = autosaveToOpen(file, mainWindow());
    // Before the read, so that a save by another program while it reads counts as a change.
    const FileStamp opened = FileStamp::of(file);
    const QString previousFolder = enterWorkingDirectory();
    const auto load = [&file, &autosave](MorOutStream* stream) {
        Approximator::Proxy& progress = beginFileJob(*stream, tr("loading_ardentis_project"), autosave.value_or(file));
        return autosave ? MorvaneProject::loadInPlaceOf(file, *autosave, &progress)
                        : MorvaneProject::load(file, &progress);
    };
    if (const auto loaded = host().run(true, load)) {
        QvUtils::addRecentProject(file);
        const bool imagesFound = locateMissingImages(**loaded);
        install(*loaded, autosave.value_or(QString()));
        // Else the folder that the user looked for is forgotten at quit, and asked for at each opening.
        if (imagesFound)
            m_changes->markUnsaved();
        m_fileStamp = opened;
        QStringList notes{(*loaded)->imageSet()->outsideFolderNote(), (*loaded)->interruptedSavesNote()};
        notes.removeAll(QString());
        if (!notes.isEmpty())
            QvUtils::showLoadNotes(mainWindow(), tr("loading_ardentis_project"), notes);
    } else {
        QDir::setCurrent(previousFolder);
    }
    loadMissingMetadata();
}

void ProjectCommands::initProject(const QStringList& files) {
    const auto file = std::ranges::find_if(files, isProjectFile);
    if (file != files.end())
        loadProjectInternal(*file);
    else if (!files.isEmpty())
        sayNoProjectWasNamed(files);
    logEvent("startup", {{"load", file != files.end()}, {"version", QCoreApplication::applicationVersion()}});
}

/// A file manager's "Open with" hands any file to the program, which would otherwise start empty and unexplained.
void ProjectCommands::sayNoProjectWasNamed(const QStringList& files) {
    QStringList shown;
    for (const QString& file : files)
        shown << QDir::toNativeSeparators(file);
    QvUtils::warning(mainWindow(), tr("loading_ardentis_project"), tr("command_line_not_opened").arg(shown.join(", ")));
}

bool ProjectCommands::locateMissingImages(MorvaneProject& loaded) {
    const std::size_t missingAtOpen = loaded.missingImages().size();
    while (wantsToSearchImages(loaded, mainWindow())) {
        const QString folder = QvUtils::getExistingDirectory(
            kFolderKey, mainWindow(), tr("missing_images_select_folder"), loaded.projectDirectory());
        if (!folder.isEmpty())
            loaded.rebasePaths(folder, true);
    }
    const bool found = loaded.missingImages().size() < missingAtOpen;
    disableMissingImages(loaded);
    return found;
}

void ProjectCommands::loadMissingMetadata() {
    const MorvaneImageSet::Ptr images = project()->imageSet();
    const auto load = [&images](MorOutStream* stream) {
        images->loadMissingMetadata(stream->begin(tr("loading_image_metadata")));
    };
    if (!images->isMetadataComplete())
        host().runTask(true, load);
}

void ProjectCommands::saveProject() {
    logEvent("saveProject", {{"source", "menu"}});
    doSaveProject();
}

void ProjectCommands::saveAsProject() {
    if (doSaveProjectAs())
        QvUtils::showInExplorer(project()->filePath());
}

void ProjectCommands::autosave() {
    const QString folder = project()->projectDirectory();
    if (!ApplicationSettings::instance().autosave || folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(kAutosaveName);
    // A project filed under the autosave's name, as one opened from the autosave of a run that was killed, is written
    // by Save alone: else its file would hold work that the user may yet let go, and Save would take this window's own
    // write for another program's.
    if (project()->hasFilePath() && QFileInfo(path) == QFileInfo(project()->filePath()))
        return;
    if (runSaveJob(path, [&path, saved = project()](Approximator::Proxy* progress) { saved->saveAs(path, progress); }))
        m_autosaves[path] = FileStamp::of(path);
}

bool ProjectCommands::doSaveProject() {
    const QString path = project()->filePath();
    if (!isProjectFile(path))
        return doSaveProjectAs();
    if (const std::optional<bool> saved = saveInsteadOfReplacingChangedFile(path))
        return *saved;
    return runProjectSaveJob(path, [saved = project()](Approximator::Proxy* progress) { saved->save(progress); });
}

/// The name of the project's own file: a file copied beside another holds the other's name, whose file the proposal
/// would replace.
QString ProjectCommands::proposedProjectName() const {
    return project()->hasFilePath() ? QFileInfo(project()->filePath()).completeBaseName() : project()->name();
}

bool ProjectCommands::doSaveProjectAs(const QString& proposedName) {
    const QString path =
        QvUtils::getSaveFileName(kFolderKey, mainWindow(), tr("save_project_as"), startFolderOf(*project()),
                                 proposedName.isEmpty() ? proposedProjectName() : proposedName, projectFilter());
    if (path.isEmpty())
        return false;
    // The file dialog asks whether to replace a file that exists, but not whether another program replaced it since.
    if (project()->hasFilePath() && QFileInfo(path) == QFileInfo(project()->filePath()))
        if (const std::optional<bool> saved = saveInsteadOfReplacingChangedFile(path))
            return *saved;
    logEvent("saveAsProject");
    if (!runProjectSaveJob(
            path, [&path, saved = project()](Approximator::Proxy* progress) { saved->setFilePath(path, progress); }))
        return false;
    QvUtils::addRecentProject(path);
    // What was made before the project had a folder goes with it; what cannot is still asked about at quit.
    (void)moveInto(resultsDirectory(QDir(project()->projectDirectory())), resultsWithoutFolder());
    return true;
}

bool ProjectCommands::runSaveJob(const QString& path, const std::function<void(Approximator::Proxy*)>& save) {
    return host().runTask(true,
                          [&](MorOutStream* stream) { save(&beginFileJob(*stream, tr("saving_project"), path)); });
}

bool ProjectCommands::runProjectSaveJob(const QString& path, const std::function<void(Approximator::Proxy*)>& save) {
    const std::uint64_t revision = m_changes->revision();
    if (!runSaveJob(path, save))
        return false;
    m_changes->saved(revision);
    m_fileStamp = FileStamp::of(path);
    m_openedAutosave.clear();
    removeAutosaves();
    return true;
}

ProjectCommands::FileStamp ProjectCommands::FileStamp::of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {.device = qint64(status.st_dev),
            .inode = qint64(status.st_ino),
            .size = qint64(status.st_size),
            .modifiedNanoseconds = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<bool> ProjectCommands::saveInsteadOfReplacingChangedFile(const QString& path) {
    switch (askToReplaceChangedFile(path)) {
    case OverwriteAnswer::Replace:
        return std::nullopt;
    case OverwriteAnswer::SaveElsewhere:
        return doSaveProjectAs(QFileInfo(QvUtils::makeFileName(path, " (%1)")).completeBaseName());
    case OverwriteAnswer::Cancel:
        return false;
    }
    return false;
}

ProjectCommands::OverwriteAnswer ProjectCommands::askToReplaceChangedFile(const QString& path) const {
    const FileStamp now = FileStamp::of(path);
    // A file that has gone holds nothing to lose.
    if (now == FileStamp{} || now == m_fileStamp)
        return OverwriteAnswer::Replace;
    const QvUtils::Button answer = QvUtils::warning(mainWindow(), QCoreApplication::applicationName(),
                                                    tr("project_changed_elsewhere").arg(QDir::toNativeSeparators(path)),
                                                    QvUtils::Yes | QvUtils::No | QvUtils::Cancel, QvUtils::No);
    if (answer == QvUtils::Yes)
        return OverwriteAnswer::Replace;
    return answer == QvUtils::No ? OverwriteAnswer::SaveElsewhere : OverwriteAnswer::Cancel;
}
