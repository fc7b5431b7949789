/// How point classes are presented: their default colours and their labels.
#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>

/// The opaque colour of a standard class, or 0 for a class that has none.
QRgb defaultClassColor(std::uint8_t code, bool* found = nullptr);

/// "2 - Ground": the code with `name`, or else with the translated standard name, or else alone.
QString pointClassLabel(std::uint8_t code, const QString& name = {});
