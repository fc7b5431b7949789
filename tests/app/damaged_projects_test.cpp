#include "support/common/damage.h"
#include "support/container/container_oracle.h"
#include "support/gui/dialogs.h"
#include "window_fixture.h"

#include <QElapsedTimer>

#include <iostream>

using namespace support;

namespace {

/// Copies damaged as bytes that a run opens; twice as many are damaged inside their frames and sealed anew, once
/// past the schema and once from the start. TOLLVIK_MUTATIONS replaces the figure; TOLLVIK_LONG_TESTS=1 raises it to
/// 667, which makes 2,001 copies in all.
int copiesOfEachKind() {
    return qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS") ? 25 : 667;
}

class DamagedProjects : public WindowFixture {
protected:
    QString saveSite() {
        MorvaneProject project;
        project.addPointCloud(gridCloud(6));
        project.addMesh(texturedSquare(fourColorImage()));
        project.addVolume(wedgeVolume());
        project.setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        project.setFilePath(folder.filePath("site.qvx"));
        return project.filePath();
    }

    /// Opens `damaged` through the window's File menu, as a user does, and checks that the open project survives a
    /// refusal. A copy that loads is replaced by the sound project again. Counts both kinds. Nothing is changed, so
    /// nothing asks to be saved.
    void open(const QString& damaged) {
        const MorvaneProject::Ptr before = window->project();
        const QString folderBefore = QDir::currentPath();
        {
            const auto choose = expectFileDialog({damaged});
            triggerAction(*window, "Open");
        }
        const QString error = takeJobError();
        if (error.isEmpty()) {
            ++loaded;
            EXPECT_NE(window->project(), before);
            processEvents();
            window->commands().project.loadProjectInternal(site);
            ASSERT_EQ(takeJobError(), "");
        } else {
            ++refused;
            EXPECT_EQ(window->project(), before) << "a refused copy replaced the open project";
            EXPECT_EQ(QDir::currentPath(), folderBefore);
            EXPECT_EQ(window->project()->filePath(), site);
        }
    }

    QString site;
    int loaded = 0;
    int refused = 0;
};

/// Every copy either opens or is refused with a message, and a refused one leaves the open project, its folder and its
/// tabs as they were. Under the sanitizers no copy may read out of bounds or leak.
TEST_F(DamagedProjects, NeverCrashTheWindowNorReplaceTheOpenProject) {
    site = saveSite();
    start({site});
    ASSERT_EQ(window->project()->filePath(), site);
    const int count = copiesOfEachKind();
    QElapsedTimer clock;
    clock.start();
    forEachMutatedFile(site, count, [this](const QString& damaged) { open(damaged); });
    forEachMutatedContainer(site, count, [this](const QString& damaged) { open(damaged); });
    std::cout << loaded + refused << " damaged projects in " << clock.elapsed() << " ms: " << loaded << " loaded, "
              << refused << " refused" << std::endl;
    EXPECT_GT(refused, 0);
    EXPECT_EQ(window->project()->meshes().size(), 1u);
    EXPECT_EQ(window->project()->pointClouds().size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
