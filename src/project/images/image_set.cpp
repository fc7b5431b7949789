/*
 * Ties together a scene, its backup and the metadata entries, which are found by view id, and
 * resolves image paths against one base folder. Loading reads the tags of the files, lets the
 * scene make views of them, creates the missing entries and only then hands each entry its tags.
 * The scene object stays the same and has its contents replaced, so the signal connections made in
 * the constructor keep working. Metadata entries do get replaced, so new ones must be connected
 * each time.
 */
#include "project/images/image_set.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "image/metadata/metadata_reader.h"
#include "multiview/image/image_io.h"
#include "project/thread_affinity.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// An unreadable file gives an empty result, so that one bad photograph does not end a whole load.
std::optional<ImageMetadata::Tags> tagsIfReadable(const QString& path, QSize* taggedSize = nullptr) {
    try {
        return readImageMetadataFromFile(path, taggedSize);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The photographs whose tags state another size than they have.
struct ResizedPhotographs {
    int count = 0;
    QString first;
    QSize firstSize;
    QSize firstTagged;
};

QString noteOf(const ResizedPhotographs& resized) {
    // One `arg` call fills all six places at once, so a percent sign in the file name is not taken
    // for a placeholder.
    return QCoreApplication::translate("MorvaneImageSet", "photographs_resized")
        .arg(QLocale().toString(resized.count), resized.first, QString::number(resized.firstSize.width()),
             QString::number(resized.firstSize.height()), QString::number(resized.firstTagged.width()),
             QString::number(resized.firstTagged.height()));
}

/// By the path relative to `base`.
std::map<QString, ImageMetadata::Tags> readTags(QStringList files, const QDir& base, Approximator::Proxy& progress,
                                                ResizedPhotographs& resized) {
    // The map orders the images itself; the sorting settles which resized photograph is met first
    // and so named in the note.
    files.sort(Qt::CaseInsensitive);
    const auto stepper = progress.toStepper(files.size());
    std::map<QString, ImageMetadata::Tags> tagsByPath;
    for (const QString& file : files) {
        stepper->checkHalt();
        const QString path = QFileInfo(file).absoluteFilePath();
        QSize tagged;
        if (auto tags = tagsIfReadable(path, &tagged)) {
            // The first hit raises the count to 1 and then rewrites the record with 1 and its
            // details; later hits only count. The sizes must be read before the move below.
            if (tagged.isValid() && resized.count++ == 0)
                resized = {1, QFileInfo(path).fileName(), QSize(int(tags->width), int(tags->height)), tagged};
            tagsByPath[base.relativeFilePath(path)] = std::move(*tags);
        }
        stepper->advance();
    }
    return tagsByPath;
}

/// Whether the clean absolute `path` lies below `folder`.
bool isInside(const QDir& folder, const QString& path) {
    // From /p, the file /q/a.jpg gives ../q/a.jpg and lies outside, whereas /p/..a.jpg gives
    // ..a.jpg and lies inside, hence the slash in the last test. Between two drives the result
    // stays absolute.
    const QString relative = folder.relativeFilePath(path);
    return !QDir::isAbsolutePath(relative) && relative != ".." && !relative.startsWith("../");
}

} // namespace

MorvaneImageSet::MorvaneImageSet() {
    handOverToMainThread(*m_bundle);
    connect(m_bundle.get(), &Bundle::bundleChanged, this, &MorvaneImageSet::bundleChanged);
    connect(m_bundle.get(), &Bundle::bundleRenderChanged, this, &MorvaneImageSet::bundleRenderedChanged);
    connect(m_bundle.get(), &Bundle::posesPriorChanged, this, &MorvaneImageSet::telemetryChanged);
}

void MorvaneImageSet::assignBundle(const Bundle& source, bool keepBackup) {
    m_bundle->copyFrom(source);
    if (!keepBackup)
        return;
    // The backup is a copy of its own, so later changes to the scene do not reach it. Without
    // `keepBackup`, an earlier backup stays.
    auto backup = std::make_shared<Bundle>();
    backup->copyFrom(source);
    handOverToMainThread(*backup);
    m_bundleBackup = std::move(backup);
}

void MorvaneImageSet::resetOrientation() {
    if (m_bundleBackup) {
        // With camera models of its own, so that a later adjustment leaves the backup alone.
        Bundle restored;
        restored.copyFrom(*m_bundleBackup);
        m_bundle->intrinsics = std::move(restored.intrinsics);
        m_bundle->poses = std::move(restored.poses);
        m_bundle->ground_control_points = std::move(restored.ground_control_points);
        m_bundle->landmarks = std::move(restored.landmarks);
    }
    // Must follow the restoring, which would otherwise bring back the backup's positions. It also
    // runs when there is no backup.
    for (auto& [id, point] : m_bundle->ground_control_points)
        point.position.setConstant(std::numeric_limits<double>::quiet_NaN());
    Q_EMIT m_bundle->bundleChanged();
    Q_EMIT rawFilesModelChanged();
}

void MorvaneImageSet::loadMetadata(const QStringList& files, Approximator::Proxy& progress,
                                   std::set<std::uint64_t>* uncalibratedCameras) {
    m_bundle->clear();
    m_bundleBackup.reset();
    m_metadata.clear();
    // The base folder must be set before `readTags` makes the paths relative to it. An empty list
    // keeps the old folder.
    if (!files.isEmpty())
        setBaseDirectory(QFileInfo(files.front()).absolutePath());

    m_loadNotes.clear();
    ResizedPhotographs resized;
    auto tagsByView = m_bundle->addImages(readTags(files, baseDirectory(), progress, resized), uncalibratedCameras);
    if (resized.count > 0) {
        m_loadNotes << noteOf(resized);
        writeLog(LogChannel::Out, m_loadNotes.back().toStdString() + '\n');
    }
    // Creates the entries that the loop below looks up; `metadata` throws for a view without one.
    syncMetadataWithViews();
    for (auto& [viewId, tags] : tagsByView)
        metadata(viewId)->setTags(std::move(tags));
    Q_EMIT rawFilesModelChanged();
}

void MorvaneImageSet::loadImages(const QDir& folder, Approximator::Proxy& progress) {
    // The name patterns ignore case, so .JPG files are found too. The order is left to `readTags`.
    QStringList files = folder.entryList({"*.jpg", "*.jpeg"}, QDir::Files, QDir::Unsorted);
    for (QString& file : files)
        file = folder.absoluteFilePath(file);
    loadMetadata(files, progress);
}

void MorvaneImageSet::loadMissingMetadata(Approximator::Proxy& progress) {
    const auto stepper = progress.toStepper(m_metadata.size());
    // Results are gathered here and applied only after the loop, so a stop halfway has changed no
    // entry.
    std::map<std::uint64_t, std::optional<ImageMetadata::Tags>> tagsByView;
    const auto outside = imagesOutsideFolder();
    for (const auto& [viewId, entry] : m_metadata) {
        if (!entry->tags() && !outside.contains(viewId)) {
            stepper->checkHalt();
            tagsByView[viewId] = tagsIfReadable(imagePath(viewId));
        }
        stepper->advance();
    }
    for (auto& [viewId, tags] : tagsByView)
        metadata(viewId)->setTags(std::move(tags));
}

void MorvaneImageSet::listenTo(const ImageMetadata& metadata) {
    // A unique connection lets the same entry be passed repeatedly, as `syncMetadataWithViews`
    // does, without its signal arriving twice.
    connect(&metadata, &ImageMetadata::metadataChanged, this, &MorvaneImageSet::metadataChanged, Qt::UniqueConnection);
}

void MorvaneImageSet::setAllMetadata(MetadataMap metadata) {
    m_metadata = std::move(metadata);
    syncMetadataWithViews();
}

void MorvaneImageSet::syncMetadataWithViews() {
    for (const auto& [viewId, view] : m_bundle->views)
        if (ImageMetadata::Ptr& entry = m_metadata[viewId]; !entry)
            entry = std::make_shared<ImageMetadata>(viewId);
    for (const auto& [viewId, entry] : m_metadata) {
        handOverToMainThread(*entry);
        listenTo(*entry);
    }
}

bool MorvaneImageSet::isMetadataComplete() const {
    return std::ranges::all_of(m_metadata, [](const auto& entry) { return entry.second->tags().has_value(); });
}

QString MorvaneImageSet::imagePath(std::uint64_t viewId) const {
    // A stored absolute path ignores the base folder, and /p/x/../a.jpg becomes /p/a.jpg, the
    // clean form that `isInside` needs.
    return QDir::cleanPath(baseDirectory().absoluteFilePath(m_bundle->views.at(viewId).image_path));
}

QString MorvaneImageSet::imageName(std::uint64_t viewId) const {
    const auto view = m_bundle->views.find(viewId);
    return view == m_bundle->views.end() ? QString() : QFileInfo(view->second.image_path).completeBaseName();
}

QStringList MorvaneImageSet::imagePaths() const {
    QStringList paths;
    for (const auto& [viewId, view] : m_bundle->views)
        paths << view.image_path;
    return paths;
}

std::map<std::uint64_t, QString> MorvaneImageSet::imagesOutsideFolder() const {
    std::map<std::uint64_t, QString> outside;
    // A stored absolute path counts as outside even when it points into the base folder.
    for (const auto& [viewId, view] : m_bundle->views)
        if (QDir::isAbsolutePath(view.image_path) || !isInside(baseDirectory(), imagePath(viewId)))
            outside.emplace(viewId, imagePath(viewId));
    return outside;
}

QString MorvaneImageSet::outsideFolderNote() const {
    constexpr std::size_t kNamed = 10;
    const auto outside = imagesOutsideFolder();
    if (outside.empty())
        return {};
    QStringList named;
    for (const auto& [viewId, path] : outside)
        if (named.size() < qsizetype(kNamed))
            named << QDir::toNativeSeparators(path);
    // With 12 images outside, ten are named and the dots stand for the other two; with exactly 10
    // there are no dots.
    if (outside.size() > kNamed)
        named << QStringLiteral("…");
    return QCoreApplication::translate("MorvaneImageSet", "photographs_outside_folder")
        .arg(QLocale().toString(qulonglong(outside.size())), QDir::toNativeSeparators(baseDirectory().path()),
             named.join("\n"));
}

bool MorvaneImageSet::holdsItsPhotographs() const {
    return std::ranges::any_of(m_bundle->views, [this](const auto& entry) {
        const QString path = imagePath(entry.first);
        // The folder test comes first, so the disk is not asked about files beyond the base
        // folder.
        return isInside(baseDirectory(), path) &&
               multiview::imageFormatOf(path) != multiview::ImageFormat::Unsupported && QFileInfo(path).isFile();
    });
}

QSize MorvaneImageSet::averageImageSize() const {
    QSizeF sum(0, 0);
    int count = 0;
    for (const auto& [viewId, view] : m_bundle->views) {
        const auto camera = m_bundle->intrinsics_prior.find(view.id_intrinsic);
        if (camera != m_bundle->intrinsics_prior.end()) {
            // Weighs by view, not by camera: three views of 4000×3000 and one of 2000×1000 average
            // 3500×2500.
            sum += camera->second.image_size;
            ++count;
        }
    }
    return count > 0 ? (sum / count).toSize() : QSize();
}

void MorvaneImageSet::setImagesEnabled(const std::vector<std::uint64_t>& viewIds, bool enabled) {
    for (const std::uint64_t viewId : viewIds) {
        ImageMetadata& entry = *m_metadata.at(viewId);
        // Cut off while it changes, so that the entry's own signal is not repeated; the single one
        // after the loop stands for all.
        entry.disconnect(this);
        entry.setEnabled(enabled);
        listenTo(entry);
    }
    Q_EMIT metadataChanged();
}

void MorvaneImageSet::setAllImagesEnabled(bool enabled) {
    std::vector<std::uint64_t> viewIds;
    for (const auto& [viewId, entry] : m_metadata)
        viewIds.push_back(viewId);
    setImagesEnabled(viewIds, enabled);
}

std::uint64_t MorvaneImageSet::enabledImageCount() const {
    return std::ranges::count_if(m_metadata, [](const auto& entry) { return entry.second->isEnabled(); });
}

MorvaneImageSet::Ptr MorvaneImageSet::clone(bool withLandmarks, bool withPriors) const {
    auto copy = std::make_shared<MorvaneImageSet>();
    copy->m_basePath = m_basePath;
    const QSignalBlocker nobodyListensYet(*copy->m_bundle);
    // Copied into the scene that the constructor connected; putting another object in its place
    // would leave the connections on the old one.
    copy->m_bundle->copyFrom(*m_bundle->clone(withLandmarks, withPriors));
    for (const auto& [viewId, entry] : m_metadata)
        copy->listenTo(*(copy->m_metadata[viewId] = std::make_shared<ImageMetadata>(*entry)));
    return copy;
}
