/// What is known of cameras by make and model, as their EXIF tags spell them. Any thread may ask.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

/// Make, a blank and model, each without surplus blanks, in UTF-8. It is in lower case, because the makers' own
/// spellings ("SONY", "NIKON CORPORATION") differ in case from those of published lists.
QByteArray cameraKey(const QString& make, const QString& model);

/// Reads lines of "make model#width" into sensor widths by camera key.
/// Throws `std::runtime_error` when the file cannot be opened or a line has another form.
std::map<QByteArray, double> loadExifDatabase(const QString& path);

/// In millimetres, or NaN for a camera that the built-in list lacks. The first call loads the list, and throws
/// when that fails.
double cameraSensorWidth(const QString& make, const QString& model);

/// The focal length in millimetres to assume for a photograph without EXIF data. None is known for any camera, so
/// this is NaN.
double cameraFocalLength(const QString& make, const QString& model);
