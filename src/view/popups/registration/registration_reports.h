/// The PDF reports of the two registrations: A4 portrait at 100 dpi with 15 mm margins, written through `QPrinter`.
/// Both throw `FileError` when the file cannot be written, and leave an earlier file of that name as it was then.
/// GUI thread only (fonts).
#pragma once

#include "pointcloud/registration/automatic_multiview_registration.h"

#include <QString>
#include <QStringList>

class CsHandler;

/// The clouds that were registered and the matrix of each after the first, which is the reference. The matrices carry
/// digits enough to move points at map coordinates to within a millimetre of the registration's. Writes nothing for
/// fewer than two results.
void printAutomaticRegistrationReport(const QString& path, const std::vector<RegisteredCloud>& results,
                                      const QString& projectName);

/// The mean error and that of each axis, and one line for each pair with its 3D error and that of each displayed
/// axis, in the unit of the first axis; the means are those of the lines printed. `residuals` has one column a pair, in
/// `names` order, as the registration gives them. With no pair the means read 0.
void printPointListRegistrationReport(const QString& path, const CsHandler& csHandler, const QString& sourceName,
                                      const Eigen::Matrix4d& transformation, const QStringList& names,
                                      const Eigen::Matrix3Xd& residuals, const QString& projectName);
