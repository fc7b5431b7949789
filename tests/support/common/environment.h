/// The surroundings of a test process: its private home, the real test data and the outside tools that judge us.
#pragma once

#include "support/common/qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace support {

/// Points settings and application data at a temporary folder while it lives, and picks the off-screen platform
/// when there is no display. Construct it before the application object.
class IsolatedHome {
public:
    IsolatedHome();

private:
    QTemporaryDir m_folder;
};

/// Gives the application object its names, the English texts and the "C" number format, as the program does.
void prepareApplication();

/// Mesa unloads its OpenGL driver when the display closes, which is before the leak check at exit; the check would
/// then take what the driver's globals hold for leaks of a module without a name. Call it before the application
/// object ends: loaded drivers then stay until the process does.
void keepGlDriversLoaded();

/// `relative` inside the checkout.
QString sourcePath(const QString& relative);

/// `relative` inside the folder named by TOLLVIK_TEST_DATA, or an empty string when that is not set.
QString testDataPath(const QString& relative = {});

/// These throw when they fail.
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

/// Every entry below `folder`, hidden ones too, with what it holds: a file its bytes, a link its target, a folder a
/// word; so that listings taken before and after a run show whatever it created, changed or removed there.
std::map<QString, QByteArray> folderListing(const QString& folder);

struct ToolResult {
    int exitCode = -1; ///< -1 when the tool crashed or did not start.
    QString output;
    QString errors;
};

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Runs `script` (source text) in the Python that has GDAL, Avro, ezdxf and NumPy.
ToolResult runPython(const QString& script, const QStringList& arguments = {});

} // namespace support

/// Reports the test as skipped on a machine without the real photographs and files.
#define SKIP_WITHOUT_TEST_DATA()                                                                                       \
    if (support::testDataPath().isEmpty())                                                                             \
    GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set"
