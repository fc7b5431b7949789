/*
 * Sends XML to one `OutputFile` by two routes: `QXmlStreamWriter` through `m_device`, and the bulk
 * children directly through `m_file`. A flush at each change from the first route to the second
 * keeps the output in order.
 */
#include "io/formats/xml_file.h"

namespace io {

XmlFile::XmlFile(const QString& path) : m_file(path) {
    if (!m_device.open(m_file.stream(), QIODevice::WriteOnly))
        throw FileError(FileReason::kFile);
    setDevice(&m_device);
    setAutoFormatting(true);
}

void XmlFile::writeEachChild(std::size_t count, int depth, Approximator::Stepper& stepper,
                             const OutputFile::ItemWriter& writeChild) {
    if (count == 0)
        return;
    const auto newLine = [&](int level) { return '\n' + std::string(level * autoFormattingIndent(), ' '); };
    writeCharacters({}); // Completes the start tag.
    // Without this, the children could land before the start tag that is still buffered.
    flush();
    m_file.writeEach(count, stepper, [&, indent = newLine(depth)](std::string& text, std::size_t index) {
        text += indent;
        writeChild(text, index);
    });
    m_file.write(newLine(depth - 1));
}

void XmlFile::commit() {
    writeEndDocument();
    flush();
    m_device.close();
    m_file.commit();
}

void XmlFile::flush() {
    if (hasError() || !m_device.flush())
        throw FileError(FileReason::kWrite);
}

} // namespace io
