#pragma once

#include "io/formats/format_kit.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace io {

/// An `OutputFile` that is written as indented XML. Pass names and texts through `withoutControlCharacters`.
class XmlFile : public QXmlStreamWriter {
public:
    explicit XmlFile(const QString& path);

    /// Fills the element that was just started with `count` children, on all cores. `writeChild` appends the markup of
    /// one, and `depth` is the number of elements around it.
    void writeEachChild(std::size_t count, int depth, Approximator::Stepper& stepper,
                        const OutputFile::ItemWriter& writeChild);

    /// Ends the open elements and the document.
    void commit();

private:
    void flush();

    OutputFile m_file;
    QFile m_device;
};

} // namespace io
