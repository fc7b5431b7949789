/// Files chosen together, read in one job each on its own: one that cannot be read is left out with its reason, and the
/// others still load.
///
///     QStringList refusals;
///     host.runTask(true, [&](MorOutStream* stream) {
///         refusals = eachFile(stream->begin(title), files, [&](const QString& file, Approximator::Proxy& part) {
///             loaded.push_back(loadMesh(*meshFormatForExtension(file), file, part, csHandler, &notes));
///         });
///     });
///     notes << leftOutNotes(refusals, files.size());
#pragma once

#include "core/files/file_error.h"
#include "core/progress/approximator.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <stdexcept>

/// Calls `load` for each of `files`, on a part of `progress` named after it and checked for a halt before it starts.
/// A file whose `load` throws a `FileError` is left out, having added nothing; a stop or any other error ends the loop.
/// Returns the messages of the files left out, in their order. When none could be read, throws all of them together as
/// a `std::invalid_argument`, which fails the job.
template <class Load>
QStringList eachFile(Approximator::Proxy& progress, const QStringList& files, Load load) {
    QStringList refusals;
    const auto parts = progress.toMain(files.size());
    for (qsizetype index = 0; index < files.size(); ++index) {
        Approximator::Proxy& part = parts->part(index);
        part.checkHalt();
        part.setStatus(QFileInfo(files[index]).fileName());
        try {
            load(files[index], part);
        } catch (const FileError& error) {
            refusals << error.message();
        }
    }
    if (!files.isEmpty() && refusals.size() == files.size())
        throw std::invalid_argument(refusals.join('\n').toStdString());
    return refusals;
}

/// What the end of a load of `count` files says of those that `eachFile` left out: how many, then each reason. Nothing
/// when none was left out. Translated, for the load's notes.
QStringList leftOutNotes(const QStringList& refusals, qsizetype count);
