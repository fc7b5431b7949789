/*
 * Each direction asks for a path, picks the format by its extension and hands the slow part to the
 * host as a job with a progress stream. The jobs only write or read the file; a loaded volume
 * enters the project after its job has returned, in the function that started it.
 */
#include "view/tabs/volumes/volume_io.h"

#include "io/object_files.h"
#include "project/project.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"

#include <QCoreApplication>

namespace VolumeFiles {

namespace {

QString saveFilter() {
    return QvExtensionFilter::filterString(false,
                                           {FileFormats::volume3d, FileFormats::landxml, FileFormats::jsonVolume});
}

/// LandXML and JSON volumes are only written.
QString loadFilter() {
    return QvExtensionFilter::filterString(false, {FileFormats::volume3d});
}

QString text(const char* key) {
    return QCoreApplication::translate("QvMorvane", key);
}

} // namespace

bool saveAs(TabHost& host, const MorvaneVolume::Ptr& volume, QWidget* parent) {
    const QString path = QvUtils::getSaveFileName("volume", parent, text("save_as"), {}, volume->name(), saveFilter());
    // A cancelled dialog gives an empty path, which is not looked up; an extension without a
    // format ends the same way, with false and no message from here.
    const auto format = path.isEmpty() ? nullptr : volumeFormatForExtension(path);
    if (!format)
        return false;
    const CsHandler& handler = host.csHandler();
    return host.runTask(true, [&](MorOutStream* stream) {
        saveWithFormat(*format, *volume, path, stream->begin(text("save_as")), handler);
    });
}

bool load(TabHost& host, QWidget* parent) {
    const QString path = QvUtils::getOpenFileName("volume", parent, text("load_volume"), {}, loadFilter());
    const auto format = path.isEmpty() ? nullptr : volumeFormatForExtension(path);
    if (!format)
        return false;
    const CsHandler& handler = host.csHandler();
    QStringList notes;
    const auto volume = host.run(true, [&](MorOutStream* stream) {
        return loadVolume(*format, path, stream->begin(text("load_volume")), handler, &notes);
    });
    QvUtils::showLoadNotes(parent, text("load_volume"), notes);
    // Two cases end here: the run gave no result at all, or its result is a null volume. The notes
    // are shown before this test, so they also appear when nothing was loaded.
    if (!volume || !*volume)
        return false;
    host.project()->addVolume(*volume);
    return true;
}

} // namespace VolumeFiles
