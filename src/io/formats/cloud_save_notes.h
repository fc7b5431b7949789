/// What a point cloud file leaves out of the cloud that it was written from, said after the save.
///
/// Each cloud writer tells which of the points' attributes its file keeps as it writes it. The notes name only what the
/// cloud has and the file does not get, so a save that keeps all says nothing.
#pragma once

#include "io/formats/load_save_format.h"

class MorvanePointCloud;

namespace io {

/// How a file treats one attribute of a cloud's points.
enum class CloudPart {
    Kept,
    /// The file, as it is written, has no place for it.
    NotHeld,
    /// The format could hold it, but the save's options leave it out.
    NotChosen,
};

struct CloudFileContents {
    CloudPart colors = CloudPart::NotHeld;
    CloudPart normals = CloudPart::NotHeld;
    CloudPart classes = CloudPart::NotHeld;
    CloudPart intensities = CloudPart::NotHeld;
    CloudPart returns = CloudPart::NotHeld;
    CloudPart gpsTimes = CloudPart::NotHeld;
};

/// Translated; `format` names the file's format, as in "The PLY file holds no classes". Only the shown points count,
/// as only they are written. The cloud has colours where its points are not all one colour, classes where a point is
/// of another class than 0, which a file without classes gives, and intensities, returns or GPS times where it has
/// them and they are not all 0 or all "the only return of one", as a LAS file without them reads.
QStringList cloudLeftOutNotes(const MorvanePointCloud& cloud, const QString& format, const CloudFileContents& contents);
/// Appends those notes to the messages of a save that succeeded.
void tellCloudLeftOut(LoadSaveStatus& status, const MorvanePointCloud& cloud, const QString& format,
                      const CloudFileContents& contents);

} // namespace io
