#include "support/common/environment.h"
#include "view/cad/tools/controller_fixture.h"
#include "view/cad/tools/machine_table.h"

#include <QDir>
#include <QFile>

namespace cadtest {
namespace {

const char* const kStoredTable = "tests/view/cad/tools/machine_table.txt";

/// The whole machine, printed, equals the stored copy: a change of any flow, or of the order in which a state tries
/// its transitions, has to change the copy too, and so shows in review. On a difference the printed table is left
/// beside the test binary, to be compared with the copy and, when the change is meant, put in its place.
TEST_F(ControllerTest, PrintedMachineEqualsTheStoredTable) {
    const std::string printed = cad::printMachine(controller->stateMachine());
    QFile file(support::sourcePath(kStoredTable));
    const QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (stored.toStdString() != printed) {
        const QString actual = QDir::current().filePath("machine_table.printed.txt");
        support::writeBytes(actual, QByteArray::fromStdString(printed));
        ADD_FAILURE() << "The printed machine differs from " << kStoredTable << "; it is in " << actual.toStdString();
    }
}

/// The table names every state of every tool, and the transitions within a state in the order they were added.
TEST_F(ControllerTest, PrintedMachineListsTransitionsInTheOrderTheyAreTried) {
    const std::string printed = cad::printMachine(controller->stateMachine());
    const auto at = [&printed](const std::string& line) { return printed.find(line); };
    EXPECT_NE(at("\nDrawLine/drawing\n"), std::string::npos);
    EXPECT_NE(at("\nEdit/measurement vertex moving\n"), std::string::npos);
    EXPECT_NE(at("\nSelection/move target\n"), std::string::npos);
    // In the drawing state Backspace is tried before the keys that finish the line.
    const std::size_t drawing = at("\nDrawLine/drawing\n");
    const std::size_t backspace = printed.find("Key_Backspace", drawing);
    const std::size_t escape = printed.find("Key_Escape", drawing);
    ASSERT_NE(backspace, std::string::npos);
    EXPECT_LT(backspace, escape);
}

} // namespace
} // namespace cadtest
