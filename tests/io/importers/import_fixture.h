/*
 * Writes test input to a temporary folder, hands its path to an importer, and builds autodetection
 * settings from two EPSG numbers. A test takes a path from file(), or passes importDamaged() some
 * content and a callback that runs the import on the damaged copies.
 */
#pragma once

#include "io/importers/generic_importer.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"

#include <gmock/gmock.h>

/// A folder for the files that a test imports.
class ImportFixture : public testing::Test {
protected:
    using Status = DsvImporter::Status;

    static constexpr double kMillimetre = 0.001;
    // The US survey foot is 1200/3937 m, about 0.3048006 m, so 100 of them make 30.48006 m.
    static constexpr double kUsFoot = 1200.0 / 3937;
    static constexpr Status kSuccess = DsvImporter::Success;
    static constexpr Status kPartial = DsvImporter::Success_Partial;
    static constexpr Status kError = DsvImporter::Error;

    QString file(const QByteArray& content, const QString& name = {}) {
        // Unnamed files are numbered 1.txt, 2.txt and so on, so a later one leaves the earlier
        // ones intact.
        const QString path = m_folder.filePath(name.isEmpty() ? QString::number(++m_fileCount) + ".txt" : name);
        support::writeBytes(path, content);
        return path;
    }

    /// Calls `import` with the importer set to each damaged copy of `content`.
    void importDamaged(DsvImporter& importer, const QByteArray& content, const std::function<void()>& import) {
        support::forEachMutation(content, 100, [&](const QByteArray& damaged) {
            QFile::remove(m_folder.filePath("damaged.txt"));
            importer.setFileName(file(damaged, "damaged.txt"));
            import();
        });
    }

    static OperationAutodetectionSettings between(int source, int target) {
        return {support::epsg(source), support::epsg(target)};
    }

private:
    QTemporaryDir m_folder;
    int m_fileCount = 0;
};
