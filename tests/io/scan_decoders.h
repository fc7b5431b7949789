/// The independent decoders of LAZ and E57, which ./run-tests installs where there is Node.js.
#pragma once

#include "io/las/las_record.h"
#include "support/common/environment.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>
#include <vector>

// Lets tests check scans against decoders run as Node.js scripts: each script writes its result to
// a temporary file, which is read back as LAS points or rows of numbers. A test calls this macro
// first, since it returns from the calling function when node or its modules are absent.
#define SKIP_WITHOUT_DECODERS()                                                                                        \
    if (QStandardPaths::findExecutable("node").isEmpty() ||                                                            \
        !QFileInfo::exists(support::sourcePath("tests/io/decoders/node_modules")))                                     \
    GTEST_SKIP() << "Node.js or the independent decoders are not installed"

inline QByteArray runDecoder(const QString& script, const QString& path) {
    const QTemporaryDir folder;
    const auto result =
        support::runTool("node", {"--experimental-wasm-modules", support::sourcePath("tests/io/decoders/" + script),
                                  path, folder.filePath("out")});
    // The end of the error output goes into the exception, so a failed script fails the test with
    // its message.
    if (result.exitCode != 0)
        throw std::runtime_error(result.errors.right(1000).toStdString());
    // The bytes are read before the temporary folder is deleted on return.
    return support::fileBytes(folder.filePath("out"));
}

inline std::vector<las::Point> decodeLazIndependently(const QString& path) {
    const QByteArray file = support::fileBytes(path);
    // The mask drops the two high bits, which LAZ uses to flag compression: 0x86 gives format 6.
    const las::RecordFormat& format = las::kRecordFormats.at(file[104] & 0x3f);
    const QByteArray records = runDecoder("laz_to_records.cjs", path);
    std::vector<las::Point> points;
    // The unsigned cast keeps a record length such as 200 from becoming a negative step.
    for (int at = 0; at < records.size(); at += quint8(file[105]))
        points.push_back(format.unpack(reinterpret_cast<const std::uint8_t*>(records.constData()) + at));
    return points;
}

/// The numbers of each point's line.
inline std::vector<std::vector<double>> decodeE57Independently(const QString& path) {
    std::vector<std::vector<double>> points;
    for (const QByteArray& line : runDecoder("e57_to_xyz.mjs", path).split('\n')) {
        if (line.isEmpty())
            continue;
        points.emplace_back();
        for (const QByteArray& number : line.simplified().split(' '))
            points.back().push_back(number.toDouble());
    }
    return points;
}
