// Qt's own texts in the program's windows (the standard buttons, the file dialog, a message box's details, a wizard's
// steps, the menus of a line edit and of a spin box), read in the languages of which the system's Qt has no translation
// or only part of one: none of them is left in English, the file dialog's cells hold their longer words whole, and
// Serbian keeps to Latin letters. Their pictures are saved to be looked at (TOLLVIK_SCREENSHOTS).
#include "core/settings/languages.h"
#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/gui/screen.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWizard>

#include <gtest/gtest.h>

#include <algorithm>

using namespace support;

namespace {

/// As a user reads them: without mnemonics, and without the shortcuts that menus add after a tab. Entries of a menu as
/// `readPoppedMenu` gives them lose its marks of a disabled entry and of a submenu.
QStringList readable(const QStringList& texts) {
    static const QRegularExpression menuMarks(R"(( \(off\))?( >)?$)");
    QStringList plain;
    for (const QString& text : texts)
        plain << QString(text).section('\t', 0, 0).remove('&').remove(menuMarks).trimmed();
    plain.removeAll({});
    return plain;
}

QStringList buttonBoxTexts() {
    QDialog dialog;
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::SaveAll |
            QDialogButtonBox::Cancel | QDialogButtonBox::Close | QDialogButtonBox::Discard | QDialogButtonBox::Apply |
            QDialogButtonBox::Reset | QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Help |
            QDialogButtonBox::Yes | QDialogButtonBox::YesToAll | QDialogButtonBox::No | QDialogButtonBox::NoToAll |
            QDialogButtonBox::Abort | QDialogButtonBox::Retry | QDialogButtonBox::Ignore,
        &dialog);
    (new QVBoxLayout(&dialog))->addWidget(buttons);
    show(dialog);
    return textsOnShow(dialog);
}

QStringList messageBoxTexts(const QString& language) {
    QMessageBox box(QMessageBox::Warning, "1", "2", QMessageBox::Yes | QMessageBox::No);
    box.setDetailedText("3");
    show(box);
    screenshot(box, "qt_texts_message_box_" + language);
    QStringList texts = textsOnShow(box);
    clickOn(findButton(box, readable({box.buttons().constLast()->text()}).value(0)));
    texts += textsOnShow(box);
    return texts;
}

QStringList wizardTexts(const QString& language) {
    QWizard wizard;
    wizard.setOption(QWizard::HaveHelpButton);
    wizard.addPage(new QWizardPage);
    wizard.addPage(new QWizardPage);
    show(wizard);
    screenshot(wizard, "qt_texts_wizard_" + language);
    QStringList texts = textsOnShow(wizard);
    clickOn(*wizard.button(QWizard::NextButton));
    EXPECT_EQ(wizard.currentId(), 1);
    texts += textsOnShow(wizard);
    return texts;
}

/// The rows of the dialog's lists: its places, and the names and types of its files.
QStringList fileListTexts(const QFileDialog& dialog) {
    QStringList texts;
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (!view->isVisibleTo(&dialog) || !model)
            continue;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                texts << model->index(row, column, view->rootIndex()).data().toString();
    }
    return texts;
}

/// The texts of the list's cells that are too wide for their columns, but for those of the first, which have icons
/// beside them.
QStringList cutCells(const QTreeView& files) {
    // As Qt's views keep them on either side of a text.
    const int margins = 2 * (files.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &files) + 1);
    QStringList cut;
    const QAbstractItemModel& model = *files.model();
    for (int row = 0; row < model.rowCount(files.rootIndex()); ++row)
        for (int column = 1; column < model.columnCount(files.rootIndex()); ++column) {
            const QModelIndex cell = model.index(row, column, files.rootIndex());
            const QString text = cell.data().toString();
            if (files.fontMetrics().horizontalAdvance(text) + margins > files.visualRect(cell).width())
                cut << text;
        }
    return cut;
}

/// The places of the dialog's side list that are too wide for it, as Greek's "Υπολογιστής" for the computer was.
QStringList cutPlaces(const QFileDialog& dialog) {
    const auto& places = find<QListView>(dialog, "sidebar");
    QStringList cut;
    for (int row = 0; row < places.model()->rowCount(places.rootIndex()); ++row) {
        const QModelIndex place = places.model()->index(row, 0, places.rootIndex());
        if (places.sizeHintForIndex(place).width() > places.viewport()->width())
            cut << place.data().toString();
    }
    return cut;
}

/// The program's open and save dialogs, which are Qt's own, in a folder of one project and one folder.
QStringList fileDialogTexts(const QString& language) {
    QTemporaryDir folder;
    EXPECT_TRUE(QDir(folder.path()).mkdir("2027"));
    writeBytes(folder.filePath("1.qvx"), "x");
    QStringList texts;
    const auto read = [&](QFileDialog& dialog) {
        auto& files = find<QTreeView>(dialog, "treeView");
        EXPECT_TRUE(waitUntil([&] { return files.model()->rowCount(files.rootIndex()) == 2; }));
        EXPECT_TRUE(waitUntilSteady(dialog));
        if (dialog.acceptMode() == QFileDialog::AcceptOpen)
            screenshot(dialog, "qt_texts_file_dialog_" + language);
        EXPECT_EQ(cutCells(files), QStringList()) << language.toStdString();
        EXPECT_EQ(cutPlaces(dialog), QStringList()) << language.toStdString();
        texts += textsOnShow(dialog) + fileListTexts(dialog);
        QStringList menu;
        EXPECT_TRUE(readPoppedMenu(menu, [&] { requestContextMenu(*files.viewport(), QPoint(5, 5)); }));
        texts += menu;
        dismiss(dialog);
    };
    {
        const auto opening = expectDialog<QFileDialog>(read);
        EXPECT_EQ(QvUtils::getOpenFileName("qt_texts", nullptr, "1", folder.path(), "*.qvx"), QString());
    }
    const auto saving = expectDialog<QFileDialog>(read);
    EXPECT_EQ(QvUtils::getSaveFileName("qt_texts", nullptr, "1", folder.path(), "2", "*.qvx"), QString());
    return texts;
}

QStringList fieldMenuTexts() {
    QDialog dialog;
    auto* line = new QLineEdit("12", &dialog);
    auto* number = new QSpinBox(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(line);
    layout->addWidget(number);
    show(dialog);
    QStringList texts;
    for (QWidget* field : {static_cast<QWidget*>(line), static_cast<QWidget*>(number)}) {
        QStringList menu;
        EXPECT_TRUE(readPoppedMenu(menu, [&] { requestContextMenu(*field); }));
        texts += menu;
    }
    return texts;
}

/// What a user reads of Qt's own widgets in the running language, less the names of files and folders.
QSet<QString> qtTextsOnShow(const QString& language) {
    const QStringList texts = buttonBoxTexts() + messageBoxTexts(language) + wizardTexts(language) +
                              fileDialogTexts(language) + fieldMenuTexts();
    QSet<QString> words;
    static const QRegularExpression word(R"(\p{L}{2})");
    for (const QString& text : readable(texts))
        if (word.match(text).hasMatch() && !text.contains('/') && !text.contains("qvx") &&
            text != QDir::home().dirName())
            words.insert(text);
    return words;
}

struct QtLanguage {
    const char* folder;
    /// Words that the language writes as English does.
    QStringList alike = {};
    /// A script that the language's window does not use, though the language may be written in it.
    QChar::Script otherScript = QChar::Script_Unknown;
};

QStringList textsInScript(const QSet<QString>& texts, QChar::Script script) {
    QStringList inScript;
    for (const QString& text : texts)
        if (std::ranges::any_of(text, [script](QChar letter) { return letter.script() == script; }))
            inScript << text;
    return inScript;
}

void PrintTo(const QtLanguage& language, std::ostream* out) {
    *out << language.folder;
}

class QtTextsInLanguages : public testing::TestWithParam<QtLanguage> {};

TEST_P(QtTextsInLanguages, NoneIsLeftInEnglish) {
    const QtLanguage& language = GetParam();
    RunningLanguage running;
    const QSet<QString> english = qtTextsOnShow("en");
    ASSERT_TRUE(english.contains("Cancel") && english.contains("Look in:") && english.contains("Select All") &&
                english.contains("Show Details...") && english.contains("Finish"))
        << QStringList(english.values()).join(" | ").toStdString();
    running.load(QString(":/translations/i18n_%1.qm").arg(language.folder));
    const QSet<QString> inLanguage = qtTextsOnShow(language.folder);
    QSet<QString> left = inLanguage & english;
    for (const QString& same : language.alike)
        left.remove(same);
    EXPECT_TRUE(left.isEmpty()) << QStringList(left.values()).join(" | ").toStdString();
    EXPECT_EQ(textsInScript(inLanguage, language.otherScript), QStringList());
}

// The system's Qt has no Greek and no Serbian, and its Slovak lacks the standard buttons. The program's Serbian is
// written in Latin letters, also where the language's locale writes sizes and dates.
INSTANTIATE_TEST_SUITE_P(Languages, QtTextsInLanguages,
                         testing::Values(QtLanguage{"gr"}, QtLanguage{"sr", {}, QChar::Script_Cyrillic},
                                         QtLanguage{"sk", {"OK"}}),
                         [](const auto& info) { return std::string(info.param.folder); });

/// A folder reached by typing its path in the name field, whose files the dialog's completer has read while the dialog
/// still showed the folder it opened in: its types ("jpg bestand" in Dutch) are as whole as those of the folder it
/// opened in.
TEST(QtTextsInLanguages, TheTypesOfAFolderReachedByTypingItsPathAreWhole) {
    RunningLanguage running;
    running.load(":/translations/i18n_nl.qm");
    QTemporaryDir folder;
    const QDir start(folder.path());
    ASSERT_TRUE(start.mkdir("start") && start.mkdir("photos"));
    for (const char* name : {"DJI_0018.JPG", "DJI_0019.JPG"})
        writeBytes(start.filePath(QString("photos/") + name), "x");
    const auto opening = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
        auto& files = find<QTreeView>(dialog, "treeView");
        auto& name = find<QLineEdit>(dialog, "fileNameEdit");
        bool read = false;
        QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, &dialog,
                         [&](const QString& path) { read = read || path == start.filePath("photos"); });
        typeText(name, start.filePath("photos") + '/');
        // As a user types it, more slowly than the completer reads the folder.
        EXPECT_TRUE(waitUntil([&] { return read; }));
        hitKey(name, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return files.model()->rowCount(files.rootIndex()) == 2; }));
        EXPECT_TRUE(waitUntilSteady(dialog));
        screenshot(dialog, "qt_texts_file_dialog_typed_folder_nl");
        EXPECT_EQ(cutCells(files), QStringList());
        dismiss(dialog);
    });
    EXPECT_EQ(QvUtils::getOpenFileName("qt_texts", nullptr, "1", start.filePath("start"), "*.jpg *.JPG"), QString());
}

} // namespace
