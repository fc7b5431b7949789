/*
 * Has python-docx read a report in a Python process and takes its answer as one line of JSON, from
 * which `readWithPythonDocx` fills a `DocxContent` for tests to question with `hasRow`.
 */
#include "support/common/docx_reader.h"

#include "support/common/environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include <gtest/gtest.h>

namespace support {

// The whole row must match, cell by cell and in order. python-docx repeats a merged cell for each
// column it spans.
bool DocxContent::hasRow(const QStringList& row) const {
    return std::ranges::any_of(tables, [&](const auto& table) { return std::ranges::count(table, row) > 0; });
}

DocxContent readWithPythonDocx(const QString& path) {
    const char* script = R"(
import docx, json, sys
d = docx.Document(sys.argv[1])
print(json.dumps({"paragraphs": [p.text for p in d.paragraphs],
                  "tables": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
                  "pictures": len(d.inline_shapes)}))
)";
    const ToolResult result = runPython(script, {path});
    // This marks the test as failed but goes on; without valid JSON the content then comes back
    // empty.
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(result.output.toUtf8()).object();
    DocxContent content;
    for (const QJsonValue paragraph : json["paragraphs"].toArray())
        content.paragraphs << paragraph.toString();
    for (const QJsonValue table : json["tables"].toArray()) {
        content.tables.emplace_back();
        for (const QJsonValue row : table.toArray()) {
            QStringList cells;
            for (const QJsonValue cell : row.toArray())
                cells << cell.toString();
            content.tables.back().push_back(cells);
        }
    }
    content.pictures = json["pictures"].toInt();
    return content;
}

} // namespace support
