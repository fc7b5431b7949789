/// An imported GeoTIFF saved and exported from the window on a laptop's screen, as a user meets the dialogs: each file
/// dialog accepted with what it proposes, the exports opened with GDAL.
#include "project/project.h"
#include "support/common/sharp_geotiff.h"
#include "support/gui/dialogs.h"
#include "support/gui/gui.h"
#include "support/gui/input.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/widget_settings.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>
#include <QWizard>

using namespace support;

namespace {

const QRect kLaptopRoom(0, 0, 1366, 728);

class OrthophotoExportWalk : public WindowFixture {
protected:
    QString path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    /// A file dialog that the user answers by typing `name`, without a suffix, into its name field.
    ExpectedDialog expectNameTyped(const QString& name, QString* chosen) {
        return expectDialog<QFileDialog>([this, name, chosen](QFileDialog& dialog) {
            QObject::connect(&dialog, &QFileDialog::fileSelected, [chosen](const QString& file) { *chosen = file; });
            dialog.setDirectory(m_folder.path());
            auto& field = *dialog.findChild<QLineEdit*>("fileNameEdit");
            typeText(field, name);
            screenshot(dialog, "orthophoto_export_walk_file_dialog");
            hitKey(field, Qt::Key_Return);
        });
    }

    /// The orthophoto in the window's export wizard, to a file chosen through its own file dialog.
    QString exportThroughTheWizard(const QString& name, bool noted) {
        showTab(window->view().sideTabs(), "Orthophotos");
        auto* wizard = shownAfter<DOFExportWizard>("Export as image");
        if (!wizard)
            return {};
        allowDialog(*wizard);
        QString chosen;
        {
            const auto file = expectNameTyped(name, &chosen);
            clickButton(wizard->pathField(), "Browse...");
        }
        EXPECT_TRUE(waitUntilSteady(*wizard));
        screenshot(*wizard, "orthophoto_export_walk_wizard_" + name);
        {
            const std::unique_ptr<ExpectedDialog> note(
                noted ? new ExpectedDialog(expectDialog<QMessageBox>([&](QMessageBox& box) {
                    screenshot(box, "orthophoto_export_walk_note");
                    m_told = box.text();
                    box.button(QMessageBox::Ok)->click();
                }))
                      : nullptr);
            clickOn(*wizard->button(QWizard::FinishButton));
            EXPECT_TRUE(waitUntilNoJobRuns());
        }
        EXPECT_EQ(takeJobError(), "");
        if (window->findChild<DOFExportWizard*>())
            window->findChild<DOFExportWizard*>()->close();
        return chosen;
    }

    /// What GDAL finds, printed for the record, and the pixels that differ.
    static QJsonObject reported(const QString& source, const QString& exported) {
        const QJsonObject compared = compareWithGdal(source, exported);
        std::cout << QFileInfo(exported).fileName().toStdString() << ": "
                  << QJsonDocument(compared).toJson(QJsonDocument::Compact).toStdString() << std::endl;
        return compared;
    }

    QTemporaryDir m_folder;
    QString m_told;
};

TEST_F(OrthophotoExportWalk, AnImportedGeoTiffComesBackWholeFromTheProposedSaveAndExport) {
    const QString source = path("sharp.tif");
    writeSharpGeoTiff(source, true);
    start();
    window->setGeometry(kLaptopRoom.marginsRemoved(window->windowHandle()->frameMargins()));
    ASSERT_TRUE(waitUntilSteady(*window));
    window->project()->setFilePath(path("site.qvx"));
    window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:32615"));
    WidgetSettings::kLastFolder.arg("dof").setValue(m_folder.path());
    {
        const auto file = expectFileDialog({source});
        triggerAction(*window, "Load Orthophoto");
    }
    ASSERT_TRUE(waitUntilNoJobRuns());
    ASSERT_EQ(takeJobError(), "");
    ASSERT_EQ(window->project()->dofs().size(), 1u);
    window->project()->dofs()[0]->setName("sharp_copy");
    showTab(window->view().sideTabs(), "Orthophotos");
    ASSERT_TRUE(waitUntilSteady(*window));
    screenshot(*window, "orthophoto_export_walk_imported");

    // The menu's save, its proposal accepted as it stands.
    QString saved;
    {
        const auto file = expectProposalAccepted(&saved);
        const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& dialog) { clickButton(dialog, "OK"); });
        triggerAction(*window, "Save Orthophoto as...");
    }
    ASSERT_TRUE(waitUntilNoJobRuns());
    EXPECT_EQ(takeJobError(), "");
    EXPECT_EQ(saved, path("sharp_copy.tif"));
    const QJsonObject copy = reported(source, saved);
    EXPECT_EQ(copy["max"].toInt(-1), 0);
    EXPECT_EQ(copy["alpha"].toInt(-1), 0);

    // The wizard at its defaults, with the orthophoto in view: the name typed, the suffix proposed.
    const QString exported = exportThroughTheWizard("export", false);
    EXPECT_EQ(exported, path("export.tiff"));
    const QJsonObject whole = reported(source, exported);
    expectOnTheSharpGeoTiffsGrid(whole);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(whole["max"].toInt(-1), 0);
    EXPECT_EQ(whole["alpha"].toInt(-1), 0);
    EXPECT_TRUE(whole["besideIsTheSources"].toBool()) << "the project's system, beside the file";

    const QString png = exportThroughTheWizard("export.png", false);
    EXPECT_EQ(reported(source, png)["max"].toInt(-1), 0);

    // A JPEG chosen instead: near GDAL's own JPEG of the pixels over white, and the window says what it lost.
    const QString jpeg = exportThroughTheWizard("export.jpg", true);
    EXPECT_LT(reported(source, jpeg)["fromReference"].toDouble(), 1);
    EXPECT_EQ(m_told, "A JPEG file holds no transparency: the area outside the orthophoto was saved white");
}

} // namespace
