#include "core/settings/languages.h"
#include "crs/crs.h"
#include "image/raster/image_container.h"
#include "main_road_fixture.h"
#include "project/orthophoto/world_info.h"
#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/web/loopback_service.h"
#include "support/xray/xray_box.h"
#include "view/widgets/controls/labels.h"
#include "view/widgets/controls/number_fields.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

using namespace support;

namespace {

/// The languages whose translation still lacks texts, by their folder names: a check of the translation files says
/// which, and English fills their gaps in the meantime.
QSet<QString> unfinishedLanguages() {
    const ToolResult check =
        runTool("python3", {sourcePath("tests/translations/check_languages.py"), sourcePath("."), "--complete"});
    EXPECT_GE(check.exitCode, 0) << check.errors.toStdString();
    QSet<QString> languages;
    static const QRegularExpression missing(R"(^(\w+): \S+ has no text$)", QRegularExpression::MultilineOption);
    for (auto matches = missing.globalMatch(check.output); matches.hasNext();)
        languages.insert(matches.next().captured(1));
    return languages;
}

/// "de" for ":/translations/i18n_de.qm".
QString folderOf(const QString& translation) {
    static const QRegularExpression name(R"(i18n_(\w+)\.qm$)");
    return name.match(translation).captured(1);
}

/// Only windows of the application's own; Qt's hidden helper windows have no title.
QSet<QWidget*> visibleWindows() {
    QSet<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !qobject_cast<QMenu*>(widget))
            windows.insert(widget);
    return windows;
}

/// The window's own English texts that a user saw left in other languages. One of Qt's counts where the system's Qt
/// translation of the language has it, or the program's own translation of Qt's texts.
struct EnglishText {
    QRegularExpression pattern;
    /// Of Qt's own: its context and source text.
    const char* qtContext = nullptr;
    const char* qtSource = nullptr;
    /// Empty for all languages but English.
    QString onlyIn = {};
    /// Languages whose own word is the English one.
    QStringList notIn = {};
};

const std::vector<EnglishText>& englishTexts() {
    static const std::vector<EnglishText> texts = {
        {QRegularExpression(R"(\bNew project\b)")},
        {QRegularExpression(R"(\b(Easting|Northing|Ellipsoidal height)\b)")},
        {QRegularExpression(R"(UTM zone group)")},
        {QRegularExpression(R"(\bCAD data\b)")},
        {QRegularExpression(R"(\bProfile \d)")},
        {QRegularExpression(R"(-simplified\b|X-ray-resolution)")},
        {QRegularExpression(R"(\bTrue Orthofoto\b)")},
        {QRegularExpression(R"(\bGCPs?\b)"), nullptr, nullptr, "de"},
        {QRegularExpression(R"(\bN/A\b)"), nullptr, nullptr, {}, {"cs", "hu", "jp", "ko", "sk", "sl"}},
        {QRegularExpression(R"(\bTrue [Oo]rthophoto\b)")},
        {QRegularExpression(R"(does not have the size of its camera)")},
        {QRegularExpression(R"(Start Up [Ii]nformation|Please, select your language)")},
        {QRegularExpression(R"(Telemetery)")},
        {QRegularExpression(R"(^\d+ bytes$)")},
        {QRegularExpression("^Look in:$"), "QFileDialog", "Look in:"},
        {QRegularExpression("^File &?name:$"), "QFileDialog", "File &name:"},
        {QRegularExpression("^Files of type:$"), "QFileDialog", "Files of type:"},
        {QRegularExpression("^Detail View$"), "QFileDialog", "Detail View"},
        {QRegularExpression("^&?Cancel$"), "QPlatformTheme", "Cancel"},
        {QRegularExpression("^&?Save$"), "QPlatformTheme", "Save"},
    };
    return texts;
}

/// Whether the running language, whose folder name is `language`, has Qt's text: in the system's Qt translation or in
/// the program's own.
bool languageTranslates(const char* context, const char* source, const QString& language) {
    static QString loadedFor;
    static QTranslator qts;
    static QTranslator own;
    if (loadedFor != language) {
        loadedFor = language;
        std::ignore = qts.load(QLocale(), "qt", "_", QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        std::ignore = own.load(QString(":/translations/i18n_%1.qm").arg(language));
    }
    return !qts.translate(context, source).isEmpty() || !own.translate(context, source).isEmpty();
}

/// The rows of the lists that are on show, and the status bar's message: what a user reads beside the texts of the
/// widgets themselves.
QStringList itemTextsOnShow(const QWidget& root) {
    constexpr int kRowsRead = 50;
    QStringList texts;
    for (const QAbstractItemView* view : root.findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(&root) || !view->model())
            continue;
        const QAbstractItemModel& model = *view->model();
        for (int row = 0; row < std::min(model.rowCount(), kRowsRead); ++row) {
            const QModelIndex index = model.index(row, 0);
            texts << index.data().toString();
            for (int child = 0; child < std::min(model.rowCount(index), kRowsRead); ++child)
                texts << model.index(child, 0, index).data().toString();
        }
    }
    for (const QStatusBar* bar : root.findChildren<QStatusBar*>())
        texts << bar->currentMessage();
    texts.removeAll({});
    return texts;
}

/// Those of the texts on show in a language other than English that are English.
QStringList englishOnShow(const QWidget& root, const QString& language) {
    if (language == "en")
        return {};
    QStringList english;
    for (const QString& text : textsOnShow(root) + itemTextsOnShow(root))
        for (const EnglishText& known : englishTexts())
            if ((!known.qtContext || languageTranslates(known.qtContext, known.qtSource, language)) &&
                (known.onlyIn.isEmpty() || known.onlyIn == language) && !known.notIn.contains(language) &&
                known.pattern.match(text).hasMatch())
                english << text;
    return english;
}

/// Those of the texts on show that hold a number written with a decimal point, in a language whose decimal mark is
/// another. Versions ("4.1.0", "OpenGL 3.2"), names with a dot ("PZ-90.11") and, where the language groups with points,
/// grouped thousands ("1.681") are not such numbers.
QStringList pointedNumbersOnShow(const QWidget& root) {
    if (QLocale().decimalPoint() == '.')
        return {};
    static const QRegularExpression pointed(R"((?<![\w.,-])[-+]?\d+\.\d+(?![\w.]))");
    static const QRegularExpression grouped(R"(^[-+]?\d{1,3}(\.\d{3})+$)");
    static const QRegularExpression openGlVersion(R"(OpenGL \d+\.\d+)");
    const bool groupsWithPoints = QLocale().groupSeparator() == '.';
    QStringList pointedTexts;
    for (const QString& text : textsOnShow(root) + itemTextsOnShow(root))
        for (auto matches = pointed.globalMatch(QString(text).remove(openGlVersion)); matches.hasNext();) {
            const QString number = matches.next().captured();
            if (!groupsWithPoints || !grouped.match(number).hasMatch()) {
                pointedTexts << text;
                break;
            }
        }
    return pointedTexts;
}

/// Types a tenth as the language writes it into every number field of `root` that can hold one, and finds 0.1 in each.
/// Every spin box of the window is one of the shared number fields, which read so.
void expectFieldsReadATenth(QWidget& root) {
    const QString tenth = QString("0") + QLocale().decimalPoint() + "10";
    for (QAbstractSpinBox* box : root.findChildren<QAbstractSpinBox*>()) {
        if (!box->isVisibleTo(&root))
            continue;
        auto* field = qobject_cast<DecimalField*>(box);
        EXPECT_TRUE(field || qobject_cast<IntegerField*>(box) || qobject_cast<QDateTimeEdit*>(box))
            << box->metaObject()->className() << " " << box->objectName().toStdString() << " in "
            << root.metaObject()->className();
        if (!field || !field->isEnabled() || field->isReadOnly() || field->decimals() < 1 || field->minimum() > 0.1 ||
            field->maximum() < 0.1)
            continue;
        typeText(*field, tenth);
        EXPECT_DOUBLE_EQ(field->value(), 0.1) << field->objectName().toStdString() << " in "
                                              << root.metaObject()->className() << ": " << field->text().toStdString();
    }
}

MorvaneDOF::Ptr greyOrthophoto() {
    QImage image(200, 120, QImage::Format_RGBA8888);
    image.fill(QColor(90, 90, 90));
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image), QPoint());
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(0.05, -0.05, QPointF(500000.3, 5094000.7)), "site");
}

MorvaneProfile::Ptr diagonalProfile() {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->setName("P1");
    profile->groupId = 1;
    profile->points2d = {{0, 0}, {1, 1}};
    return profile;
}

void addSquareOutline(MorvaneGeometryData& data) {
    drawing::Line line = data.createLine();
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}})
        line.appendVertex({x, y, 0});
    line.closed = true;
    data.addLine(line, Eigen::Vector3d(500000, 5094000, 0));
}

/// For each language that the program offers, the window started in it as after a restart from the settings: every
/// menu of the menu bar, every dialog that its entries open, every side tab and the context menus of their lists show
/// no translation key in place of a text, none of the English texts that were seen left in other languages and no
/// number written with a decimal point where the language writes another mark; every
/// number field of the dialogs reads a tenth as the language writes it. The languages are walked in `kGroups` groups,
/// each a test of its own, so that they run side by side: the whole walk takes minutes.
constexpr int kGroups = 4;

class LanguageWalk : public MainRoad, public testing::WithParamInterface<int> {
protected:
    LanguageWalk() {
        // The tests' own English goes: the window is to show what the language and the program's English beneath it
        // give, as for a user.
        QCoreApplication::removeTranslator(&ofTests);
        service.offer("4.1.0");
    }
    ~LanguageWalk() override { QCoreApplication::installTranslator(&ofTests); }

    /// A project with photographs and one object of every kind, saved as `site.qvx`.
    QString saveProjectWithEveryKind() {
        const AnyDialogs notices(dismiss);
        const Flight flight({.width = 320, .height = 240, .strips = 2, .photosPerStrip = 2});
        start();
        loadPhotographs(copyPhotographs(flight, "photos"));
        MorvaneProject& project = *window->project();
        // Its axes have names of their own in each language.
        project.setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        project.addPointCloud(gridCloud(20));
        project.addMesh(squareMesh());
        project.addDOF(greyOrthophoto());
        project.insertProfile(diagonalProfile());
        auto contours = std::make_shared<MorvaneContourLines>(
            MorvaneContourLines::Levels{{1, {{{0, 0, 0}, {1, 1, 0}}}}}, 1.0, Eigen::Vector3d(500000, 5094000, 0));
        // Names made in English stay so in every language; the walk reads only names that the window makes.
        contours->setName("C1");
        project.addContourLines(contours);
        project.addVolume(wedgeVolume());
        auto box = hollowBox();
        project.addXray(xrayOf(*box));
        addSquareOutline(*project.geometryData());
        const QString path = folder.filePath("site.qvx");
        const auto file = expectFileDialog({path});
        triggerAction(*window, "Save as...");
        window.reset();
        return path;
    }

    /// In each language of the group `group` (every `kGroups`-th of the program's list, from the `group`-th on), the
    /// window on an empty project and then on `project`. Entries that were chosen on the empty one are not chosen
    /// again: the second walk is for what objects enable, the tabs' entries above all.
    void walkInEveryLanguage(const QString& project, int group) {
        const QSet<QString> unfinished = unfinishedLanguages();
        const LanguageOptions options = languageOptions();
        for (std::size_t index = group; index < options.size(); index += kGroups) {
            const QString& path = options[index].path;
            const QString folderName = folderOf(path);
            ++inGroup;
            if (unfinished.contains(folderName))
                continue;
            SCOPED_TRACE(folderName.toStdString());
            running.load(path);
            language = folderName;
            const AnyDialogs dialogs([this](QDialog& dialog) { answer(dialog); });
            QSet<QString> chosen;
            for (const QStringList& files : {QStringList(), QStringList{project}}) {
                start(files);
                // A laptop's screen: in the fixture's 900 px the menu bar's last menus go into its overflow where no
                // window system keeps the window at its least width.
                window->resize(1366, 768);
                expectTranslated(*window);
                if (QStringList{"de", "fr", "es"}.contains(language))
                    screenshot(*window, QString("walk_%1_window%2").arg(language, files.isEmpty() ? "" : "_project"));
                walkMenus(chosen);
                walkTabs();
                window.reset();
            }
            ++walked;
            dialogsServed += dialogs.served();
        }
        std::cout << walked << " languages, " << dialogsServed << " dialogs, " << contextMenus << " context menus"
                  << std::endl;
    }

    /// No translation key and none of the listed English texts on show.
    void expectTranslated(const QWidget& root) const {
        EXPECT_EQ(rawKeysOnShow(root), QStringList()) << root.metaObject()->className();
        EXPECT_EQ(englishOnShow(root, language), QStringList()) << root.metaObject()->className();
        EXPECT_EQ(pointedNumbersOnShow(root), QStringList()) << root.metaObject()->className();
    }

    /// In the languages that users tried: French, Spanish, Polish and Japanese, and German, whose words are long.
    void expectWhole(const QWidget& root) const {
        if (QStringList{"fr", "es", "de", "pl", "jp"}.contains(language)) {
            EXPECT_EQ(cutTextsOnShow(root), QStringList()) << root.metaObject()->className();
        }
    }

    /// A dialog that an entry opened: read, its number fields typed into, and dismissed. The first file dialog in
    /// German and in French is kept as a screenshot.
    void answer(QDialog& dialog) {
        expectTranslated(dialog);
        expectWhole(dialog);
        expectFieldsReadATenth(dialog);
        if ((language == "de" || language == "fr") && qobject_cast<QFileDialog*>(&dialog) &&
            !fileDialogShot.contains(language)) {
            screenshot(dialog, QString("walk_%1_file_dialog").arg(language));
            fileDialogShot.insert(language);
        }
        dismiss(dialog);
    }

    /// Opens each menu and chooses each of its entries that is not in `chosen`, and adds those to it.
    void walkMenus(QSet<QString>& chosen) {
        QMenuBar& bar = *window->menuBar();
        for (QAction* menuAction : bar.actions()) {
            QMenu* menu = menuAction->menu();
            if (!menu || !menuAction->isVisible())
                continue;
            click(bar, QRectF(bar.actionGeometry(menuAction)).center());
            ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
            SCOPED_TRACE(menu->title().toStdString());
            expectTranslated(*menu);
            hitKey(*menu, Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([menu] { return !menu->isVisible(); }));
            for (QAction* entry : choosableEntries(*menu)) {
                const QString name = menu->title() + '/' + entry->text();
                if (entry->shortcut() != QKeySequence::Quit && !chosen.contains(name)) {
                    chosen.insert(name);
                    choose(*entry);
                }
            }
        }
    }

    /// Chooses a menu entry, and closes the windows and docks that it opens once their texts have been read.
    void choose(QAction& entry) {
        SCOPED_TRACE(entry.text().toStdString());
        const QSet<QWidget*> before = visibleWindows();
        entry.trigger();
        processEvents();
        for (QWidget* opened : visibleWindows() - before) {
            expectTranslated(*opened);
            expectWhole(*opened);
            expectFieldsReadATenth(*opened);
            opened->close();
        }
        const QString error = takeJobError();
        EXPECT_FALSE(error.contains(QRegularExpression(R"(\b[a-z0-9]+_[a-z0-9_]+\b)"))) << error.toStdString();
    }

    /// Every side tab, and the context menus of the lists that it shows.
    void walkTabs() {
        auto& tabs = *window->findChild<QTabWidget*>("tabs");
        QTabBar& bar = *tabs.tabBar();
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (!tabs.isTabEnabled(tab) || !tabs.isTabVisible(tab))
                continue;
            SCOPED_TRACE(tabs.tabText(tab).toStdString());
            click(bar, QRectF(bar.tabRect(tab)).center());
            ASSERT_TRUE(waitUntil([&] { return tabs.currentIndex() == tab; }));
            processEvents();
            expectTranslated(*window);
            for (QAbstractItemView* list : tabs.widget(tab)->findChildren<QAbstractItemView*>())
                if (list->isVisible() && list->model() && list->model()->rowCount() > 0)
                    openContextMenus(*list);
        }
    }

    /// Rows of groups may have none; their members then do.
    void openContextMenus(QAbstractItemView& list) {
        const QAbstractItemModel& model = *list.model();
        for (const QModelIndex& row : {model.index(0, 0), model.index(model.rowCount() - 1, 0)})
            if (openContextMenu(list, row))
                return;
    }

    /// Reads and closes the context menu of a row, if it has one.
    bool openContextMenu(QAbstractItemView& list, const QModelIndex& row) {
        const QRect place = list.visualRect(row);
        if (place.isEmpty())
            return false;
        click(*list.viewport(), QRectF(place).center());
        bool shown = false;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->isVisible()) {
                expectTranslated(*menu);
                shown = true;
                menu->close();
            }
        });
        reader.start(5);
        // The tabs open their menus with `exec`, so the menu has come and gone when this returns.
        requestContextMenu(*list.viewport(), QRectF(place).center());
        contextMenus += shown;
        return shown;
    }

    QTranslator& ofTests = *qApp->findChildren<QTranslator*>().last();
    /// English until a walk chooses a language.
    RunningLanguage running;
    LoopbackService service;
    /// The folder name of the language being walked.
    QString language;
    QSet<QString> fileDialogShot;
    int inGroup = 0;
    int walked = 0;
    int dialogsServed = 0;
    int contextMenus = 0;
};

TEST_P(LanguageWalk, EveryMenuDialogAndTabShowsTextsInEveryLanguage) {
    walkInEveryLanguage(saveProjectWithEveryKind(), GetParam());
    ASSERT_GT(inGroup, 0);
    EXPECT_EQ(walked, inGroup) << "every language is complete";
    EXPECT_GT(contextMenus, 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, LanguageWalk, testing::Range(0, kGroups));

} // namespace
