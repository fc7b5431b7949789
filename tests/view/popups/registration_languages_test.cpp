// The lines that the registration and orthophoto dialogs add to say why or what stays, in Polish, Japanese, German,
// French, Russian and Turkish, whose words are long, in dialogs as wide as a laptop's screen of 1366 x 768 pixels: each
// shows its texts whole. Their pictures are saved to be looked at (TOLLVIK_SCREENSHOTS).
#include "core/settings/languages.h"
#include "option_cases.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "pointcloud/registration/transform_model.h"
#include "project/mesh/mesh_cloud.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/view/view_fixture.h"
#include "view/popups/processing/orthophoto_calculation_widget.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/widgets/controls/collapsible_group.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>

#include <optional>

using namespace support;

namespace {

class RegistrationLanguages : public testing::TestWithParam<const char*> {
protected:
    RegistrationLanguages() {
        registerProjectMetaTypes();
        running.load(QString(":/translations/i18n_%1.qm").arg(GetParam()));
        host.emplace();
        host->currentProject->imageSet()->setBaseDirectory(QDir(folder.path()));
        // With a name as long as those that the program gives to what it merges.
        addToProject(*host->currentProject,
                     {makeCloud("from", true), makeCloud("to", true),
                      makeCloud("PointCloud_2026_12_31-06_52_35 + PointCloud_2026_12_31-07_10_02", false)});
    }

    void look(QWidget& dialog, const QString& name, const char* line) const {
        processEvents();
        SCOPED_TRACE(name.toStdString());
        const auto* shown = dialog.findChild<QLabel*>(line);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->text().startsWith("too_") || shown->text().startsWith("apply_") ||
                     shown->text().startsWith("typed_"))
            << "a key in place of its text";
        EXPECT_EQ(cutTextsOnShow(dialog), QStringList());
        screenshot(dialog, QString("%1_%2").arg(name, GetParam()));
    }

    RunningLanguage running;
    QTemporaryDir folder;
    /// Made in the language.
    std::optional<FakeHost> host;
};

} // namespace

/// The manual registration's dialog is two 3D views: without OpenGL the window says so in its place.
TEST_P(RegistrationLanguages, TheManualRegistrationsLinesShowWhole) {
    SKIP_WITHOUT_OPEN_GL();
    ManualPairwiseRegistration job;
    ManualPairwiseRegistrationDialog dialog(*host, &job);
    dialog.resize(1366, 740);
    show(dialog);
    look(dialog, "manual_registration_too_few_pairs", "pairsNote");
    EXPECT_LE(dialog.minimumSizeHint().width(), 1366) << "squeezed below its least width on a laptop";
    for (const QSlider* size : dialog.findChildren<QSlider*>())
        EXPECT_GE(size->width(), 6 * (size->maximum() - size->minimum() + 1))
            << "a point size slider too narrow to pick a size";
    dialog.reject();
}

TEST_P(RegistrationLanguages, TheLinesThatSayWhyShowWhole) {
    {
        TransformModel model;
        QvTransformBoxOptions options{.transformProject = false, .model = &model, .keptObjectName = "reference survey"};
        MorvaneGeometryData::Ptr drawing = std::make_shared<MorvaneGeometryData>();
        auto* popup = new QvTransformBoxPopup(*host, "moved cloud", &options, &drawing);
        show(*popup);
        look(*popup, "transform_popup_what_stays", "project_stays");
        // Unfolded, the centre makes the window taller than a laptop's screen lets it be at its own width; on a lower
        // screen (the 800 x 600 of the offscreen platform) its groups scroll, and its buttons stay on the screen.
        ShowMoreWidget& more = find<ShowMoreWidget>(*popup);
        clickButton(more, find<CollapseButton>(more).text());
        look(*popup, "transform_popup_centre", "project_stays");
        EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->frameGeometry()))
            << popup->frameGeometry().height() << " px high on a screen of "
            << popup->screen()->availableGeometry().height();
        const auto* body = popup->findChild<QScrollArea*>();
        for (const QPushButton* button : popup->findChildren<QPushButton*>()) {
            if (body && body->isAncestorOf(button))
                continue;
            EXPECT_TRUE(
                popup->screen()->availableGeometry().contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << button->text().toStdString() << " off the screen";
        }
        popup->close();
        processEvents();
    }
    {
        auto dsm = std::make_shared<MorvaneMeshCloud>(200, 400);
        dsm->setName("DSM_1");
        dsm->setCellSize(0.05f);
        OrthophotoCalculationWidget widget(host->csHandler(), std::make_shared<MorvaneImageSet>(), {dsm},
                                           {makeCloud("c", true)});
        widget.resize(480, 260);
        show(widget);
        auto& source = find<QComboBox>(widget, "sourceCombo");
        chooseEntry(source, source.itemText(source.findText("c - ", Qt::MatchContains)));
        auto& resolution = find<QDoubleSpinBox>(widget, "resolutionSpin");
        typeText(resolution, "10");
        hitKey(resolution, Qt::Key_Tab);
        chooseEntry(source, source.itemText(source.findText("DSM_1", Qt::MatchContains)));
        look(widget, "orthophoto_typed_resolution", "noteLabel");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RegistrationLanguages, testing::Values("pl", "jp", "de", "fr", "ru", "tr"));
