/*
 * Opens the program's dialogs, message boxes and form rows, plays the user inside them, and checks
 * what the caller gets back, what is stored and what is on show. A modal box blocks its caller, so
 * its answer is prepared first with expectDialog, expectFileDialog or a relative, and the result
 * is held in a named variable while the next call opens the box. Settings and folders kept by one
 * dialog are read by the next, so the order of steps within a test is part of the check. The last
 * test swaps the desktop's environment variables for folders of its own and starts small scripts
 * in place of real programs.
 */
#include "core/settings/languages.h"
#include "image/camera/camera_intrinsic_parameters.h"
#include "image/camera/pinhole.h"
#include "support/gui/gui.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/field_form.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/file_manager.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/dialogs/sensor_size_dialog.h"
#include "view/widgets/widget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest-spi.h>

using namespace support;

namespace {

// A sample record. Its initialisers double as the defaults for fields with nothing stored, because
// visitFields takes them from a freshly made record.
struct CellOptions {
    float cellSize = 1;
    int smoothing = 1;
    bool fill = true;
};

// The one place that names the record's fields. Loading, saving and FieldForm::addRows reach them
// by these names, so a renamed field loses its stored value, and a row for a name that is not
// listed here is refused.
template <class Record, class Visit>
requires IsRecord<Record, CellOptions>
void visitFields(Record& record, Visit&& visit) {
    static const CellOptions defaults;
    visit("cellSize", record.cellSize, defaults.cellSize, FieldLimits{});
    visit("smoothing", record.smoothing, defaults.smoothing, FieldLimits{});
    visit("fill", record.fill, defaults.fill, FieldLimits{});
}

// Without Q_OBJECT the class shares the meta-object of QDialog, which is why its settings lie
// under "QDialog" and not under its own name. The record is held by reference and must outlive the
// dialog.
class CellDialog : public QDialog, public MorSettingsClient {
public:
    explicit CellDialog(CellOptions& options, const QMetaObject* keyClass = nullptr)
        : MorSettingsClient(keyClass), m_options(options) {
        // Loading overwrites the caller's record during construction, so values set before it are
        // replaced by stored ones or defaults; the test below therefore sets its values after it
        // has built the dialog.
        loadSettings();
    }

    void loadSettings() override { loadRemembered(m_options); }
    void saveSettings() override { saveRemembered(m_options); }
    Setting<QString> name() const { return remembered("name", QString("cells")); }

private:
    CellOptions& m_options;
};

TEST(DialogParts, ADialogRemembersTheFieldsOfItsRecordUnderItsClassName) {
    CellOptions options;
    CellDialog first(options);
    EXPECT_EQ(options.cellSize, 1);
    EXPECT_EQ(first.name().key(), "view/popups/QDialog/name");
    // Each value differs from its default, so a field that was skipped on saving or loading would
    // show up in the second dialog. A quarter is exact both as float and as double, which allows
    // the comparison without a tolerance.
    options = {.cellSize = 0.25f, .smoothing = 0, .fill = false};
    first.saveSettings();
    EXPECT_EQ(QSettings().value("view/popups/QDialog/cellSize").toDouble(), 0.25);

    CellOptions again;
    CellDialog second(again);
    EXPECT_EQ(again.cellSize, 0.25f);
    EXPECT_EQ(again.smoothing, 0);
    EXPECT_FALSE(again.fill);

    // Another key class means another set of keys: the cell size of 0.25 stored under QDialog is
    // not seen here, and the default of 1 stays.
    CellOptions hosted;
    CellDialog widget(hosted, &QDialogButtonBox::staticMetaObject);
    EXPECT_EQ(widget.name().key(), "view/popups/QDialogButtonBox/name");
    EXPECT_EQ(hosted.cellSize, 1);
}

TEST(MessageBoxes, ReturnTheChosenButton) {
    const auto buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    const auto byClick = expectDialog([](QDialog& box) {
        screenshot(box, "question");
        clickButton(box, "Discard");
    });
    const auto byEnter = expectDialog([](QDialog& box) { hitKey(box, Qt::Key_Return); });
    const auto byClosing = expectDialog([](QDialog& box) { box.close(); });
    // The answers follow the order in which the three expectations were declared, one for each
    // question: the click gives Discard, Return presses the default button Save, and closing the
    // box counts as Cancel.
    for (const auto answer : {QMessageBox::Discard, QMessageBox::Save, QMessageBox::Cancel})
        EXPECT_EQ(QvUtils::question(nullptr, "Project", "Save the changes?", buttons, QMessageBox::Save), answer);
}

/// A short text under a long title, as after an import: the box is wide enough for the whole title.
TEST(MessageBoxes, HaveRoomForTheirTitle) {
    // The body is much shorter than the title, so a box sized by its text alone would cut the
    // title off.
    const QString title = "Estado de la importación de los puntos de control terrestre";
    int width = 0;
    int titleWidth = 0;
    const auto box = expectDialog([&](QDialog& dialog) {
        width = dialog.width();
        titleWidth = dialog.fontMetrics().horizontalAdvance(title);
        dialog.close();
    });
    QvUtils::information(nullptr, title, "12 puntos");
    EXPECT_GT(width, titleWidth + 100);
}

/// A message of many lines, as the rejected lines of a file: the box stays within the screen with its button on show,
/// and the text scrolls inside it to its last line.
TEST(MessageBoxes, ALongTextScrollsInsideTheScreen) {
    QStringList lines{"Lines left out:"};
    for (int line = 1; line <= 80; ++line)
        lines << QString("line %1: no ground control point is named GCP-%1").arg(line);
    const QString shortText = "12 points";
    // The same checks run on a text of 81 lines and on one of a single line; the scroll area may
    // appear for the long text alone.
    for (const QString& text : {lines.join('\n'), shortText}) {
        const auto box = expectDialog([&](QDialog& dialog) {
            const QRect room = dialog.screen()->availableGeometry();
            EXPECT_TRUE(room.contains(dialog.frameGeometry()))
                << dialog.frameGeometry().height() << " px on a screen of " << room.height();
            QAbstractButton& ok = findButton(dialog, "OK");
            // The button's rectangle is relative to its parent and has to be mapped to the screen
            // before it is compared with the screen's free area.
            EXPECT_TRUE(room.contains(QRect(ok.mapToGlobal(QPoint()), ok.size())));
            auto* scroller = dialog.findChild<QScrollArea*>();
            EXPECT_EQ(scroller != nullptr, text != shortText);
            if (scroller) {
                screenshot(dialog, "long_message");
                QScrollBar& bar = *scroller->verticalScrollBar();
                EXPECT_GT(bar.maximum(), 0);
                // The loop ends once the bar reaches its end. The limit of 200 notches turns a
                // text that does not scroll into a failed check instead of an endless loop.
                for (int notch = 0; notch < 200 && bar.value() < bar.maximum(); ++notch)
                    wheel(*scroller->viewport(), -1, QPointF(10, 10));
                EXPECT_EQ(bar.value(), bar.maximum());
            }
            clickOn(ok);
        });
        QvUtils::warning(nullptr, "Image positions of the GCPs", text);
    }
}

TEST(MessageBoxes, ShowAnErrorAndOfferHelp) {
    const auto error = expectMessage("Too few points");
    QvWidget::handleError(std::runtime_error("Too few points"), nullptr);

    // This notice is shown without blocking, so it can be inspected directly and needs no prepared
    // answer.
    InformativeDialog notice("Batch", "Some images lack a position.", "https://example.org", QMessageBox::Warning);
    show(notice);
    screenshot(notice, "informative_dialog");
    EXPECT_TRUE(textsOnShow(notice).contains("Find out more"));
}

/// The folder in which an open dialog of `key` starts, as the user sees it before cancelling.
QString startFolder(const QString& key) {
    QString folder;
    // The folder is read while the dialog is open. Cancelling gives the caller an empty name, and
    // asking this way must leave the remembered folders alone, since tests call it several times
    // in a row.
    const auto cancel = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
        folder = dialog.directory().path();
        dialog.reject();
    });
    EXPECT_EQ(QvUtils::getOpenFileName(key, nullptr, "Open"), "");
    return folder;
}

TEST(FileDialogs, StartWhereTheLastOneEnded) {
    const QTemporaryDir first, second;
    const auto save = expectFileDialog({first.filePath("site")});
    const QString filter = QvExtensionFilter::filterString(false, {FileFormats::las});
    EXPECT_EQ(QvUtils::getSaveFileName("cloud", nullptr, "Save", {}, "cloud.las", filter), first.filePath("site.las"));
    // The caller writes the file itself after the dialog has closed. Without this line the save
    // would count as one that wrote nothing, and its folder would be forgotten.
    writeBytes(first.filePath("site.las"), "x");

    // No dialog has ended under "photos" yet, so it starts where the last dialog of another key
    // did. Once it has a folder of its own, the two keys go separate ways, as the last two checks
    // show.
    EXPECT_EQ(startFolder("photos"), first.path());

    const QStringList photos = {second.filePath("a.jpg"), second.filePath("b.jpg")};
    for (const QString& photo : photos)
        writeBytes(photo, "x");
    const auto open = expectFileDialog(photos);
    EXPECT_EQ(QvUtils::getOpenFileNames("photos", nullptr, "Open"), photos);
    EXPECT_EQ(startFolder("photos"), second.path());
    EXPECT_EQ(startFolder("cloud"), first.path());
}

/// A save that wrote nothing, in a folder where it cannot, leaves the next dialogs of every kind where they were.
TEST(FileDialogs, ForgetTheFolderOfASaveThatWroteNothing) {
    // One folder receives a real save, the other two saves that write nothing. Both the folder
    // kept for "cloud" and the one a key without history falls back on must then still be the
    // first.
    const QTemporaryDir kept, refusing;
    const QString filter = QvExtensionFilter::filterString(false, {FileFormats::las});
    {
        const auto save = expectFileDialog({kept.filePath("a.las")});
        ASSERT_EQ(QvUtils::getSaveFileName("cloud", nullptr, "Save", {}, {}, filter), kept.filePath("a.las"));
        writeBytes(kept.filePath("a.las"), "x");
    }
    // A file that is there from before is no sign of this save.
    writeBytes(refusing.filePath("old.las"), "x");
    // Qt changes a file's time only through an open file. With a date one day back, the old file
    // cannot pass for one written by the save that follows.
    QFile old(refusing.filePath("old.las"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite) &&
                old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();
    for (const QString name : {"new.las", "old.las"}) {
        SCOPED_TRACE(name.toStdString());
        const auto save = expectFileDialog({refusing.filePath(name)});
        ASSERT_EQ(QvUtils::getSaveFileName("cloud", nullptr, "Save", {}, {}, filter), refusing.filePath(name));
        // The key "photos" has no folder of its own in this test, so it shows the shared fallback,
        // while "cloud" shows the folder kept under its own key.
        EXPECT_EQ(startFolder("photos"), kept.path());
        EXPECT_EQ(startFolder("cloud"), kept.path());
    }

    // A save that wrote its file is remembered.
    const auto save = expectFileDialog({refusing.filePath("new.las")});
    ASSERT_EQ(QvUtils::getSaveFileName("cloud", nullptr, "Save", {}, {}, filter), refusing.filePath("new.las"));
    writeBytes(refusing.filePath("new.las"), "x");
    EXPECT_EQ(startFolder("photos"), refusing.path());
}

/// What a save dialog gives for a proposed name accepted as it stands: a dot in a name is no extension unless the
/// chosen filter lists it.
TEST(FileDialogs, SaveWhatTheyProposeWithTheChosenFiltersExtension) {
    const QTemporaryDir folder;
    const QString images = QvExtensionFilter::filterString(true, {FileFormats::jpeg, FileFormats::tiff});
    const QString clouds = QvExtensionFilter::filterString(false, {FileFormats::las});
    const QString cloudsOrPly = QvExtensionFilter::filterString(false, {FileFormats::las, FileFormats::ply});
    const QString anyFile = QvExtensionFilter::filterString(false, {FileFormats::gcpGeneric});
    struct Case {
        const char* proposed;
        QString filter;
        const char* saved;
    };
    // A suffix counts only if the chosen filter lists it, in either case of letters:
    // "35_resolution4" is none, so the first type's ".jpg" is added, while ".TIFF" stays. With the
    // las filter alone "site.ply" becomes "site.ply.las". A lone dot at the end is dropped before
    // the extension is added, and a filter that takes any file adds nothing.
    const std::vector<Case> cases = {
        {"Orthophoto_2026_12_31_cellSize0.35_resolution4", images,
         "Orthophoto_2026_12_31_cellSize0.35_resolution4.jpg"},
        {"ortho.TIFF", images, "ortho.TIFF"},
        {"site", clouds, "site.las"},
        {"site.laz", clouds, "site.laz"},
        {"site.ply", clouds, "site.ply.las"},
        {"site.ply", cloudsOrPly, "site.ply"},
        {"site.e57", cloudsOrPly, "site.e57.las"},
        {"site.", clouds, "site.las"},
        {"points.35", anyFile, "points.35"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.proposed);
        QString chosen;
        // Takes the proposal as it stands and hands back the name that the dialog itself reported,
        // which must already carry the extension.
        const auto accept = expectProposalAccepted(&chosen);
        const QString path =
            QvUtils::getSaveFileName("names", nullptr, "Save", folder.path(), each.proposed, each.filter);
        EXPECT_EQ(path, folder.filePath(each.saved));
        EXPECT_EQ(chosen, path) << "the dialog itself, and so its question about overwriting, has the saved name";
    }
}

/// An object's name proposed for a save is a file name in the start folder, whatever characters it holds: a folder
/// separator in it does not point the dialog into a folder that is not there.
TEST(FileDialogs, ProposeAnObjectsNameAsAFileNameInTheStartFolder) {
    const QTemporaryDir folder;
    const QString clouds = QvExtensionFilter::filterString(false, {FileFormats::las});
    struct Case {
        QString proposed;
        QString saved;
    };
    // Both slashes and the colon become underscores, also at the start, where a slash would
    // otherwise make the name an absolute path. Spaces, accents and the curly apostrophe stay.
    const std::vector<Case> cases = {
        {"Cava 1/2027", "Cava 1_2027.las"},
        {"Cava 1\\2027", "Cava 1_2027.las"},
        {"Cava 1:2027", "Cava 1_2027.las"},
        {"/2027", "_2027.las"},
        {"Cava Sant\u2019Andrea/Lecce \u00e8\u00f2\u0161", "Cava Sant\u2019Andrea_Lecce \u00e8\u00f2\u0161.las"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.proposed.toStdString());
        QString shownFolder, chosen;
        const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& shown) {
            QObject::connect(&shown, &QFileDialog::fileSelected, [&](const QString& path) { chosen = path; });
            // Keeps the dialog from asking a question of its own on acceptance, which would wait
            // for an answer that nobody prepared.
            shown.setOption(QFileDialog::DontConfirmOverwrite);
            shownFolder = shown.directory().path();
            auto& name = *shown.findChild<QLineEdit*>("fileNameEdit");
            hitKey(name, Qt::Key_Return);
        });
        const QString path = QvUtils::getSaveFileName("names", nullptr, "Save", folder.path(), each.proposed, clouds);
        EXPECT_EQ(shownFolder, folder.path());
        EXPECT_EQ(path, folder.filePath(each.saved));
        EXPECT_EQ(chosen, path);
    }
}

/// Choosing another type in a save dialog, or accepting a typed name of another type, keeps the name: only an extension
/// of one of the dialog's types is changed, and only to one of the chosen type. `shown` is the name once the type is
/// chosen, `typed` what the user then types instead.
TEST(FileDialogs, KeepTheNameWhenAnotherTypeIsChosen) {
    const QTemporaryDir folder;
    using namespace FileFormats;
    // The filter string of a single format is also the text of its entry in the dialog's type
    // list, and this is how the case picks its type.
    const auto entry = [](const QvExtensionFilter& format) { return QvExtensionFilter::filterString(false, {format}); };
    const QString images = QvExtensionFilter::filterString(true, {jpeg, tiff, kmz});
    const QString clouds = QvExtensionFilter::filterString(true, {FileFormats::ply, las});
    struct Case {
        const char* proposed;
        QString filter;
        QString chosen;
        const char* typed;
        QString shown;
        QString saved;
    };
    // Choosing PLY turns "site.las" into "site.ply", but "site.laz" stays under the las type,
    // which lists both. ".5" belongs to no type, so the shown name is left alone and gets ".tif"
    // on saving. A typed "beach.laz" keeps its extension although PLY is chosen, because another
    // type of the dialog lists it; "beach 2.5cm" has no known one and gets ".las".
    const std::vector<Case> cases = {
        {"Orthophoto_2026_12_31_cellSize0.35_resolution4", images, entry(kmz), nullptr,
         "Orthophoto_2026_12_31_cellSize0.35_resolution4", "Orthophoto_2026_12_31_cellSize0.35_resolution4.kmz"},
        {"Contour Lines_0.5", images, entry(tiff), nullptr, "Contour Lines_0.5", "Contour Lines_0.5.tif"},
        {"site.las", clouds, entry(FileFormats::ply), nullptr, "site.ply", "site.ply"},
        {"site.laz", clouds, entry(las), nullptr, "site.laz", "site.laz"},
        {"site.jpeg", images, entry(jpeg), nullptr, "site.jpeg", "site.jpeg"},
        {"cloud", clouds, entry(FileFormats::ply), "beach.laz", "cloud", "beach.laz"},
        {"cloud", clouds, entry(las), "beach 2.5cm", "cloud", "beach 2.5cm.las"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.proposed);
        QString shown, chosen;
        const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& shownDialog) {
            QObject::connect(&shownDialog, &QFileDialog::fileSelected, [&](const QString& path) { chosen = path; });
            shownDialog.setOption(QFileDialog::DontConfirmOverwrite);
            chooseEntry(*shownDialog.findChild<QComboBox*>("fileTypeCombo"), each.chosen);
            auto& name = *shownDialog.findChild<QLineEdit*>("fileNameEdit");
            shown = name.text();
            if (each.typed) {
                // Selecting everything first makes the typed text replace the proposal instead of
                // adding to it. Cases without typed text accept the name as the type change left
                // it.
                name.selectAll();
                typeText(name, each.typed);
            }
            hitKey(name, Qt::Key_Return);
        });
        const QString path =
            QvUtils::getSaveFileName("names", nullptr, "Save", folder.path(), each.proposed, each.filter);
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(path, folder.filePath(each.saved));
        EXPECT_EQ(chosen, path);
    }
}

/// The detail view of Qt's own dialog, in the program's language: its labels come from Qt's translations, its sizes
/// and dates must not stay in the system's English beside them.
TEST(FileDialogs, WriteSizesAndDatesInTheProgramsLanguage) {
    RunningLanguage running;
    // The translation has to be in place before the dialog is built, since the dialog takes its
    // texts while it is set up.
    running.load(":/translations/i18n_fr.qm");
    const QTemporaryDir folder;
    const QString file = folder.filePath("nuage.las");
    writeBytes(file, "12345");
    QString size, date;
    const auto look = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
        clickOn(find<QToolButton>(dialog, "detailModeButton"));
        auto& details = find<QTreeView>(dialog, "treeView");
        QModelIndex row;
        // Qt's file model reads the folder in the background, so the row may be missing when the
        // view appears. The search is repeated until the file is listed, under the view's root
        // index and not the model's.
        EXPECT_TRUE(waitUntil([&] {
            const QAbstractItemModel& files = *details.model();
            for (int at = 0; at < files.rowCount(details.rootIndex()) && !row.isValid(); ++at)
                if (files.index(at, 0, details.rootIndex()).data().toString() == "nuage.las")
                    row = files.index(at, 0, details.rootIndex());
            return row.isValid();
        }));
        // In Qt's file model column 1 holds the size and column 3 the date of the last change.
        size = row.siblingAtColumn(1).data().toString();
        date = row.siblingAtColumn(3).data().toString();
        screenshot(dialog, "file_dialog_fr");
        dialog.reject();
    });
    EXPECT_EQ(QvUtils::getOpenFileName("clouds", nullptr, "Ouvrir", folder.path()), "");
    // The expected texts are computed from the French locale for the 5 bytes written above, so
    // they follow the locale data of the Qt in use.
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(size, french.formattedDataSize(5));
    EXPECT_EQ(date, french.toString(QFileInfo(file).lastModified(), QLocale::ShortFormat));
}

TEST(ExtensionFilter, BuildsFilterStringsAndMatchesPaths) {
    // With true as first argument an entry that joins the patterns of all formats comes first.
    // Matching ignores the case of letters and looks at the extension, so a file named "las.ply"
    // is no las file.
    EXPECT_EQ(QvExtensionFilter::filterString(true, {FileFormats::las, FileFormats::ply}),
              "All supported formats (*.las *.laz *.ply);; LASer/LiDAR format (*.las *.laz);; Stanford PLY/polygon "
              "format (*.ply)");
    EXPECT_TRUE(QvExtensionFilter::filterString(false, {FileFormats::gcpGeneric}).endsWith("(*)"));
    EXPECT_TRUE(QvExtensionFilter::matches("/a/B.LAZ", FileFormats::las));
    EXPECT_FALSE(QvExtensionFilter::matches("/a/las.ply", FileFormats::las));
}

/// The focal length in pixels after `edit` and Continue, for a camera that the database lacks. `millimetres` receives
/// the camera's focal length in millimetres then.
double confirmedFocal(double knownFocal, int width, const std::function<void(QDialog&)>& edit,
                      double* millimetres = nullptr) {
    // The dialog works on the camera through a pointer, and the camera shares this pinhole, so
    // both results can be read here once Continue has been clicked. The dialog itself is not
    // touched after that.
    const auto pinhole = std::make_shared<Pinhole>();
    CameraIntrinsicParameters camera{"Acme", "One", {}, {}, knownFocal, {width, 3000}, pinhole};
    auto* dialog = new SensorSizeDialog(&camera);
    show(*dialog);
    edit(*dialog);
    screenshot(*dialog, "sensor_size_dialog");
    clickButton(*dialog, "Continue");
    if (millimetres)
        *millimetres = camera.focal_length;
    return pinhole->focal();
}

TEST(SensorSizeDialog, SetsAndRemembersTheFocalLength) {
    // Box 0 takes the focal length and box 1 the sensor width, both in millimetres. The focal
    // length in pixels is 8.8 / 13.2 * 5472 = 3648.
    const auto typeBoth = [](QDialog& dialog) {
        typeText(find<QDoubleSpinBox>(dialog, 0), "8.8");
        typeText(find<QDoubleSpinBox>(dialog, 1), "13.2");
    };
    double millimetres = 0;
    EXPECT_NEAR(confirmedFocal(qQNaN(), 5472, typeBoth, &millimetres), 3648, 0.01);
    EXPECT_EQ(millimetres, 8.8) << "the camera names the focal length typed";
    // Nothing is typed this time: the same result shows that both values were remembered from the
    // call before.
    EXPECT_NEAR(confirmedFocal(
                    qQNaN(), 5472, [](QDialog&) {}, &millimetres),
                3648, 0.01);
    EXPECT_EQ(millimetres, 8.8);
    // Leaving the estimate to the program sets the focal length to -1, which stands for unknown
    // and is no length.
    EXPECT_EQ(confirmedFocal(
                  qQNaN(), 5472, [](QDialog& dialog) { clickButton(dialog, "Estimate automatically"); }, &millimetres),
              -1);

    // When the camera knows its focal length, that box is locked and the sensor width alone is
    // asked for: 200 / 36 * 6000 = 33333.33.
    const auto typeSensor = [](QDialog& dialog) {
        EXPECT_FALSE(find<QDoubleSpinBox>(dialog, 0).isEnabled());
        typeText(find<QDoubleSpinBox>(dialog, 1), "36");
    };
    EXPECT_NEAR(confirmedFocal(200, 6000, typeSensor), 33333.33, 0.01);
    // The remembered 36 mm show as 1.417 inch. The result follows the rounded number in the box,
    // so the same sensor now gives 33340.86 pixels instead of 33333.33.
    const auto switchToInches = [](QDialog& dialog) {
        find<QComboBox>(dialog, 1).setCurrentText("inch");
        EXPECT_EQ(find<QDoubleSpinBox>(dialog, 1).value(), 1.417);
    };
    EXPECT_NEAR(confirmedFocal(200, 6000, switchToInches), 33340.86, 0.01);
}

/// The title names the camera once, also where its model repeats the make, and has room on the title bar.
TEST(SensorSizeDialog, NamesTheCameraOnceInItsTitle) {
    // A model that already starts with the make is used alone, an empty make or model leaves no
    // stray space, and with both empty the "for" goes as well.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"Canon", "Canon PowerShot S110", "Unknown camera data for Canon PowerShot S110"},
        {"Canon", "PowerShot S110", "Unknown camera data for Canon PowerShot S110"},
        {"", "PowerShot S110", "Unknown camera data for PowerShot S110"},
        {"Acme", "", "Unknown camera data for Acme"},
        {"", "", "Unknown camera data"},
    };
    for (const auto& [make, model, title] : cases) {
        CameraIntrinsicParameters camera{make, model, {}, {}, qQNaN(), {4000, 3000}, std::make_shared<Pinhole>()};
        SensorSizeDialog dialog(&camera);
        // This dialog lives on the stack, so it must not delete itself when it closes.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(dialog.windowTitle(), title);
        EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(title)) << title.toStdString();
    }
}

// The least width that shows the title kept a dialog from following its layout: a button whose text grew on show, as
// "Import" becomes "Reimport" in Polish, was cut on both sides.
TEST(DialogParts, ADialogGrowsWhereAButtonsTextGrowsOnShow) {
    QDialog dialog;
    setUpDialog(dialog, "Telemetry");
    auto* row = new QHBoxLayout(&dialog);
    QPushButton& offset = *new QPushButton("GPS/INS to camera offset");
    QPushButton& import = *new QPushButton("Import");
    row->addWidget(&offset);
    row->addWidget(&import);
    show(dialog);
    import.setText("Importuj ponownie, a much longer text than its first");
    // The layout reacts to the new text through the event loop, so the check has to wait. The
    // neighbour must keep its full width too: the dialog has to grow and may not take the room
    // from the other button.
    EXPECT_TRUE(waitUntil([&] { return import.width() >= import.sizeHint().width(); }, std::chrono::seconds(2)));
    EXPECT_GE(offset.width(), offset.sizeHint().width());
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

TEST(DialogParts, AComboEntryIsChosenByItsDataOrElseByTheFallback) {
    QComboBox combo;
    for (const int level : {1, 2, 3})
        combo.addItem(QString::number(level), level);
    EXPECT_TRUE(selectData(combo, 2));
    EXPECT_EQ(combo.currentIndex(), 1);
    // The return value tells whether the wanted data was found, so it is false even when the
    // fallback 3 is selected. If the fallback is missing as well, as with 8, the selection stays
    // as it was.
    EXPECT_FALSE(selectData(combo, 9, 3));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_FALSE(selectData(combo, 9, 8));
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST(DialogParts, ADialogOpensWithItsTitleAndWhereAskedWithTheSizeItHadWhenItClosed) {
    // Geometry is applied in setUpDialog, before the layout and its buttons exist, and a
    // remembered size has to survive their being added.
    const auto open = [](DialogGeometry geometry) {
        auto dialog = std::make_unique<QDialog>();
        setUpDialog(*dialog, "Cell size", geometry);
        auto* layout = new QVBoxLayout(dialog.get());
        layout->addWidget(makeDialogButtons(dialog.get(), "OK", "Cancel"));
        return dialog;
    };
    const auto dialog = open(DialogGeometry::Remembered);
    EXPECT_EQ(dialog->windowTitle(), "Cell size");
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The size is stored on closing, even when the dialog is cancelled. A plain QDialog keeps it
    // under the name QDialog, where the next dialog of that class finds it.
    closeWith(
        *dialog, [&] { dialog->resize(523, 311); }, "Cancel");
    EXPECT_TRUE(popupSetting(QDialog::staticMetaObject, "geometry", QByteArray()).isStored());

    const auto reopened = open(DialogGeometry::Remembered);
    EXPECT_EQ(reopened->size(), QSize(523, 311));
    // The default geometry ignores the stored size, though it is still there.
    EXPECT_NE(open(DialogGeometry::Default)->size(), QSize(523, 311));
}

TEST(FormRows, ShowTheUsersUnitsAndGiveTheRecordsOwn) {
    QWidget form;
    auto* layout = new QFormLayout(&form);
    // The unit is a foot of 0.3048 m, so 3.048 m show as 10 ft, and a typed 20 reads back as 6.096
    // m. The angle field converts in the same way between degrees on show and radians in the
    // record.
    auto* length = new LengthField(CsHandler::fromUnit("ft", 0.3048), 0, 1000);
    auto* angle = new AngleField(0, 90);
    auto* level = new EnumField<DialogGeometry>(
        {{"Default", DialogGeometry::Default}, {"Remembered", DialogGeometry::Remembered}});
    const QTemporaryDir folder;
    auto* path = new PathField(PathField::Kind::SaveFile, "report", "PDF (*.pdf)");
    layout->addRow("Length:", length);
    layout->addRow("Angle:", angle);
    layout->addRow("Geometry:", level);
    layout->addRow("Report:", path);
    show(form);

    length->setMetres(3.048);
    EXPECT_EQ(length->text(), "10.000 ft");
    typeText(*length, "20");
    EXPECT_DOUBLE_EQ(length->metres(), 6.096);
    angle->setRadians(std::numbers::pi / 4);
    EXPECT_EQ(angle->text(), QString::fromUtf8("45.00°"));
    typeText(*angle, "30");
    EXPECT_NEAR(angle->radians(), std::numbers::pi / 6, 1e-15);
    chooseEntry(*level, "Remembered");
    EXPECT_EQ(level->value(), DialogGeometry::Remembered);
    // A value that the field has no entry for is refused with false, and the earlier choice stays.
    EXPECT_FALSE(level->setValue(DialogGeometry(7)));
    EXPECT_EQ(level->value(), DialogGeometry::Remembered);

    // Has to stand before the click, because Browse opens a file dialog that blocks until it is
    // answered.
    const auto save = expectFileDialog({folder.filePath("site.pdf")});
    clickButton(form, "Browse...");
    EXPECT_EQ(path->path(), folder.filePath("site.pdf"));
    screenshot(form, "form_rows");
}

// Each pair is a unit's name and its size in metres. Lengths show in feet and resolutions in
// inches, so a row that picked the wrong pair would be noticed.
const DisplayUnits kFeet{{"ft", 0.3048}, {"in", 0.0254}, {"ft", 0.3048}};

// The numbers are no positions in a list, so a combo box that gave back its index instead of the
// entry's data would be caught.
enum class Surface { Ground = 4, Roofs = 7 };

/// The record's fields through its list, and three values that no list holds.
struct CellForm {
    CellOptions record;
    double slope = std::numbers::pi / 6;
    std::uint64_t voxels = 3'000'000;
    Surface surface = Surface::Roofs;
    // The order of these members matters: the layout is made on the widget and the form on the
    // layout, and members are initialised in the order of their declaration. The form writes to
    // the values above through its rows, so they must live as long as it does.
    QWidget widget;
    QFormLayout* layout = new QFormLayout(&widget);
    FieldForm fields{*layout, kFeet};

    CellForm() {
        // Rows appear in the order given here, not in that of visitFields, where "fill" comes
        // last. A length's limits are in metres, like the record, and are converted for display.
        fields.addRows(record, {
                                   {.name = "fill", .label = "Fill:"},
                                   {.name = "cellSize",
                                    .label = "Cell size:",
                                    .unit = FieldUnit::Length,
                                    .least = 0.01,
                                    .most = 100,
                                    .decimals = 2},
                                   {.name = "smoothing", .label = "Smoothing:", .least = 0, .most = 9},
                               });
        fields.addRow({.name = "slope", .label = "Slope:", .unit = FieldUnit::Angle, .most = 90, .decimals = 1}, slope);
        // One shown step stands for 1e6 in the record: 3,000,000 show as "3 M", and the limit of
        // 1000 counts millions.
        fields.addRow({.name = "voxels", .label = "Voxels:", .most = 1000, .suffix = "M", .perShown = 1e6}, voxels);
        fields.addRow({.name = "surface",
                       .label = "Surface:",
                       .entries = {{"Ground", 4}, {"Roofs", 7}},
                       .objectName = "surfaceCombo"},
                      surface);
        show(widget);
    }

    // Reads the labels back from the layout, which gives the order on show. It relies on each row
    // having a label; a row without one would have no item to read.
    QStringList labels() const {
        QStringList texts;
        for (int row = 0; row < layout->rowCount(); ++row)
            texts << static_cast<QLabel*>(layout->itemAt(row, QFormLayout::LabelRole)->widget())->text();
        return texts;
    }
};

TEST(FieldForm, ShowsTheRowsInTheirOrderInTheUsersUnitsAndWritesTheRecordsOwn) {
    CellForm form;
    QSignalSpy changes(&form.fields, &FieldForm::changed);
    EXPECT_EQ(form.labels(), (QStringList{"Fill:", "Cell size:", "Smoothing:", "Slope:", "Voxels:", "Surface:"}));

    auto& cellSize = find<QDoubleSpinBox>(form.widget, "cellSize");
    // The record holds 1 m, which is 3.2808 ft and shows with two decimals. Each edit below must
    // reach the record at once, without a step that accepts the form.
    EXPECT_EQ(cellSize.text(), "3.28 ft");
    typeText(cellSize, "10");
    EXPECT_FLOAT_EQ(form.record.cellSize, float(10 * 0.3048));
    setChecked(find<QCheckBox>(form.widget, "fill"), false);
    EXPECT_FALSE(form.record.fill);
    typeText(find<QSpinBox>(form.widget, "smoothing"), "4");
    EXPECT_EQ(form.record.smoothing, 4);
    auto& slope = find<QDoubleSpinBox>(form.widget, "slope");
    EXPECT_EQ(slope.text(), QString::fromUtf8("30.0°"));
    typeText(slope, "45");
    EXPECT_NEAR(form.slope, std::numbers::pi / 4, 1e-12);
    auto& voxels = find<QSpinBox>(form.widget, "voxels");
    EXPECT_EQ(voxels.text(), "3 M");
    typeText(voxels, "12");
    EXPECT_EQ(form.voxels, 12'000'000u);
    auto& surface = find<QComboBox>(form.widget, "surfaceCombo");
    EXPECT_EQ(surface.currentText(), "Roofs");
    chooseEntry(surface, "Ground");
    EXPECT_EQ(form.surface, Surface::Ground);
    // Six rows were edited. The count is a lower bound, as typing several characters may report
    // more than one change.
    EXPECT_GE(changes.count(), 6);
    screenshot(form.widget, "field_form_in_feet");
}

TEST(FieldForm, ShowsTheRecordAgainAndKeepsWhatItShows) {
    CellForm form;
    // Building the form already writes back: 1 m shows as 3.28 ft, so the record now holds 3.28 *
    // 0.3048 = 0.99974 m.
    EXPECT_FLOAT_EQ(form.record.cellSize, float(3.28 * 0.3048)) << "the record holds what is shown";
    form.record.cellSize = 0.3048f;
    form.surface = Surface::Ground;
    form.voxels = 2'500'000;
    // The record is plain data and cannot announce a change, so after writing to it from outside
    // the form has to be told to show it again.
    form.fields.showValues();
    EXPECT_EQ(find<QDoubleSpinBox>(form.widget, "cellSize").text(), "1.00 ft");
    EXPECT_EQ(find<QComboBox>(form.widget, "surfaceCombo").currentText(), "Ground");
    // Showing rounds the record as well: 2.5 million has no place in a row of whole millions, and
    // 2 million is kept.
    EXPECT_EQ(form.voxels, 2'000'000u) << "whole millions";
    // The lookup by name gives the very widget in the form, not a copy; an unknown name throws
    // instead of returning null.
    EXPECT_EQ(&form.fields.control<QSpinBox>("smoothing"), &find<QSpinBox>(form.widget, "smoothing"));
    EXPECT_THROW(form.fields.control("depth"), std::out_of_range);
}

TEST(FieldForm, RefusesARowWhoseFieldTheRecordDoesNotListAndKeepsAPositiveLeastAboveZero) {
    CellOptions record;
    QWidget widget;
    auto* layout = new QFormLayout(&widget);
    FieldForm fields(*layout, kFeet);
    // The throw must come before anything is added, so that a refused list leaves no half-built
    // form behind.
    EXPECT_THROW(fields.addRows(record, {{.name = "depth", .label = "Depth:"}}), std::logic_error);
    EXPECT_EQ(layout->rowCount(), 0);

    // The least value of 1e-6 m is 0.00004 inch and would round to 0.00 with two decimals, letting
    // in a resolution of zero. The field raises it to 0.01, the smallest step it can show. The
    // most, 1 m, becomes 39.37 inch, give or take half a step.
    fields.addRows(record, {{.name = "cellSize",
                             .unit = FieldUnit::Resolution,
                             .least = 1e-6,
                             .most = 1,
                             .decimals = 2,
                             .suffix = "/px"}});
    const auto& cellSize = fields.control<LengthField>("cellSize");
    EXPECT_EQ(cellSize.minimum(), 0.01);
    EXPECT_EQ(cellSize.suffix(), " in/px");
    EXPECT_NEAR(cellSize.maximum(), 1 / 0.0254, 0.005);
}

TEST(MaximizedDialog, MaximisesItselfUnlessItWasClosedAtOnce) {
    MaximizedDialog<QDialog> kept, closed;
    kept.show();
    closed.show();
    // The dialog maximises itself some time after show(), so this one closes before its turn
    // comes. It must not be brought back on screen by the late step.
    closed.close();
    EXPECT_TRUE(waitUntil([&] { return kept.isMaximized(); }));
    EXPECT_FALSE(closed.isVisible());
}

TEST(GuiSupport, FailsInsteadOfHangingAndSeesRawKeys) {
    // A box that no test expects is answered for it and reported with its text, and an expected
    // one that does not come fails when its expectation ends. Either would otherwise leave the run
    // waiting or pass unnoticed.
    EXPECT_NONFATAL_FAILURE(QvUtils::warning(nullptr, "Title", "Surprise"), "Surprise");
    EXPECT_NONFATAL_FAILURE(const auto never = expectMessage("Never"), "did not appear");
    // With no translation, Qt gives the source text back. Such a text is found inside a longer
    // label too, while "my_cloud", although written with an underscore like a key, is not
    // reported.
    const QLabel missing("Name: " + QCoreApplication::translate("QvWidget", "nameless")), untranslated("plese_wait"),
        file("my_cloud");
    EXPECT_EQ(rawKeysOnShow(missing) + rawKeysOnShow(untranslated) + rawKeysOnShow(file),
              QStringList({"Name: nameless", "plese_wait"}));
}

// A large window on a loaded machine takes seconds to picture, and a slow picture is no changing one.
TEST(GuiSupport, APictureIsSteadyOnceItStopsChangingHoweverSlowlyItIsTaken) {
    using namespace std::chrono_literals;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // At 40 ms a picture, hardly more than two fit into the limit of 100 ms. That must be enough
    // when they are equal.
    const auto slowly = [&] {
        QThread::msleep(40);
        return picture;
    };
    EXPECT_EQ(steadyPicture(slowly, 100ms), picture);
    int changes = 0;
    // No two pictures in a row are alike here, so time runs out and a null image is returned in
    // place of an unsteady one.
    const auto changing = [&] {
        picture.setPixel(0, 0, qRgb(0, 0, ++changes));
        return picture;
    };
    EXPECT_TRUE(steadyPicture(changing, 100ms).isNull());
    int left = 5;
    // The blue of one pixel counts down from 4 to 0 and then rests. The picture returned must be
    // the one at rest, pure red, and the generous limit leaves time to get there.
    const auto settling = [&] {
        if (left > 0)
            picture.setPixel(0, 0, qRgb(255, 0, --left));
        return picture;
    };
    EXPECT_EQ(steadyPicture(settling, 10s).pixel(0, 0), qRgb(255, 0, 0));
}

/// A desktop of its own, as $XDG_CONFIG_HOME and $XDG_DATA_DIRS lay it out, whose programs note what they were asked.
class Desktop {
public:
    Desktop() {
        // All four variables are moved, not just the two that the tests write under, so that the
        // machine's own programs and defaults cannot be found.
        for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                               {"XDG_CONFIG_DIRS", "etc"},
                                               {"XDG_DATA_HOME", "home"},
                                               {"XDG_DATA_DIRS", "share"}}) {
            // The old value has to be saved before it is replaced. The environment belongs to the
            // whole process, so later tests would inherit what is not put back.
            m_saved.emplace_back(variable, qgetenv(variable));
            QDir().mkpath(m_root.filePath(QString(folder) + "/applications"));
            qputenv(variable, m_root.filePath(folder).toUtf8());
        }
    }
    ~Desktop() {
        // A null value means that the variable was not set at all, which differs from set but
        // empty; it is removed again instead of being left behind as an empty one.
        for (const auto& [variable, value] : m_saved)
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
    }

    /// A program that writes its arguments to `<name>.called`, and its desktop entry.
    void install(const QString& name, const QString& categories, const QString& exec) const {
        const QString program = m_root.filePath("bin/" + name);
        QDir().mkpath(m_root.filePath("bin"));
        // The script writes one argument to a line, so an argument with a space in it can be told
        // from two. Its own path with ".called" added is where called() and wasCalled() look.
        writeBytes(program, QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.called'\n").arg(program).toUtf8());
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Every program installed here claims to open folders, browsers included, so the
        // categories are what tells a file manager from the rest.
        writeBytes(m_root.filePath("share/applications/" + name + ".desktop"),
                   QString("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\" %3\nCategories=%4\n"
                           "MimeType=text/html;inode/directory;\n")
                       .arg(name, program, exec, categories)
                       .toUtf8());
    }

    void setDefault(const QString& name) const {
        writeBytes(m_root.filePath("config/mimeapps.list"),
                   QString("[Default Applications]\ninode/directory=%1.desktop;\n").arg(name).toUtf8());
    }

    /// What the program was called with, once it has run.
    QStringList called(const QString& name) const {
        const QString file = m_root.filePath("bin/" + name + ".called");
        // The shell creates the file before it writes to it, so the wait is for content and not
        // for the file. An empty list comes back after five seconds without a call, and also for a
        // call without arguments.
        if (!waitUntil([&] { return QFileInfo(file).size() > 0; }, std::chrono::seconds(5)))
            return {};
        return QString::fromUtf8(fileBytes(file)).split('\n', Qt::SkipEmptyParts);
    }
    // Looks once and does not wait, so a false means something only after another call has been
    // waited for.
    bool wasCalled(const QString& name) const { return QFile::exists(m_root.filePath("bin/" + name + ".called")); }

    // The space in the name shows whether the path reaches a program as a single argument. The
    // folder is not created here; the caller has to do that.
    QString folder() const { return m_root.filePath("results folder"); }

private:
    QTemporaryDir m_root;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// A desktop without a file manager sends a folder to a web browser; a save says where its file is instead.
TEST(FileManager, AFolderOpensOnlyInAFileManager) {
    const Desktop desktop;
    desktop.install("browser", "Network;WebBrowser;", "%u");
    desktop.setDefault("browser");
    QDir().mkpath(desktop.folder());
    const QString file = desktop.folder() + "/cloud.las";
    writeBytes(file, "LASF");
    QMainWindow window;
    // The window is not passed to the calls below. They find the one on show and leave their
    // message in its status bar.
    show(window);

    EXPECT_EQ(fileManagerCommand(desktop.folder()), std::nullopt);
    QvUtils::showInExplorer(file);
    EXPECT_EQ(window.statusBar()->currentMessage(), "The file is at " + file);
    QvUtils::openFolder(QDir(desktop.folder()));
    EXPECT_EQ(window.statusBar()->currentMessage(), "The folder is at " + desktop.folder());

    // Installed, a file manager is found among the programs that open folders, though it is not the default.
    desktop.install("files", "System;FileManager;", "--new-window %U");
    // The message from before has to go first, or the last check could not tell whether this call
    // wrote one.
    window.statusBar()->clearMessage();
    QvUtils::showInExplorer(file);
    // The file manager is given the folder that holds the file, as a URL in place of %U, after its
    // own option. Waiting for it here also gives the browser the time to be called by mistake
    // before the next check.
    EXPECT_EQ(desktop.called("files"), (QStringList{"--new-window", QUrl::fromLocalFile(desktop.folder()).toString()}));
    EXPECT_FALSE(desktop.wasCalled("browser"));
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

} // namespace
