/// Writes a CRS as a WKT file in the convention that the user picks. GUI thread only.
#pragma once

#include "crs/crs.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

class CrsWktExport : public QObject {
    Q_OBJECT

public:
    /// Throws when the convention cannot express the CRS.
    using WktOf = std::function<QString(MorvaneCRS::WKTConvention)>;

    /// `parent` owns the export and carries its dialogs.
    explicit CrsWktExport(QWidget* parent);

    /// Asks for the convention, then for the file, which starts as `defaultName`. Returns whether a file was written;
    /// a failure has been shown by then, and leaves any older file as it was.
    bool exportToFile(const QString& defaultName, const WktOf& wktOf);
    /// The convention that the user picks, or nothing when he cancels. WKT 2 of 2019 comes first.
    std::optional<MorvaneCRS::WKTConvention> askConvention();

    /// Shows the translation of `key` under "export_error".
    void reportError(const char* key);

private:
    QWidget* parentWidget() const;
};
