#pragma once

#include "io/formats/load_save_format.h"

#include <span>

namespace io {

/// One line of the table by which a factory picks a format.
template <class T>
struct SuffixRow {
    const char* suffix;
    typename LoadSaveFormat<T>::Ptr (*make)();
};

/// A format with its default options, or with the constructor's arguments.
template <class Format, auto... arguments>
typename Format::Ptr makeFormat() {
    return std::make_shared<Format>(arguments...);
}

/// The format of the first row whose suffix ends the path, in any case. Without one, throws `unsupportedFormat(word)`.
template <class T>
auto formatBySuffix(std::span<const SuffixRow<T>> table, const QString& path, const char* word) {
    for (const SuffixRow<T>& row : table)
        if (path.endsWith(row.suffix, Qt::CaseInsensitive))
            return row.make();
    throw unsupportedFormat(word);
}

} // namespace io
