/*
 * Lists the grid files an operation needs and fetches the missing ones from the service, one after
 * another, into PROJ's writable folder. The download button fills `m_pending`; `downloadNext`
 * takes a name from it, `download` starts the request, and `finishDownload` records the result and
 * calls `downloadNext` again. A failed grid does not stop the others. When the queue is empty,
 * `showGrids` rebuilds the list and decides whether the button can be used again.
 */
#include "view/popups/crs/grid_files_dialog.h"

#include "core/files/folders.h"
#include "services/web_request.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>

namespace {

// The values are column indexes and must keep the order of the header labels set in the
// constructor.
enum Column { NameColumn, StateColumn, PackageColumn };

/// Streams a reply into the grid folder, where the file appears only once it is complete.
class GridDownload : public QObject {
public:
    // Being a child of the reply, the object is deleted along with it. A file that cannot be
    // opened leaves `m_intact` false, which `finish` reports once the reply ends.
    GridDownload(QNetworkReply* reply, const QString& path, std::function<void(QString)> done)
        : QObject(reply), m_reply(reply), m_file(path), m_done(std::move(done)) {
        m_intact = m_file.open(QIODevice::WriteOnly);
        connect(reply, &QNetworkReply::readyRead, this, &GridDownload::store);
        connect(reply, &QNetworkReply::finished, this, &GridDownload::finish);
    }

private:
    // `m_intact` never returns to true after a failed write, and later data is read but no longer
    // written.
    void store() {
        const QByteArray bytes = m_reply->readAll();
        m_intact = m_intact && m_file.write(bytes) == bytes.size();
    }

    void finish() {
        QString failure = failureOf(*m_reply);
        if (failure.isEmpty()) {
            // Takes the bytes that are still in the reply, before `commit` puts the file under its
            // final name.
            store();
            if (!m_intact || !m_file.commit())
                failure = GridFilesDialog::tr("grid_write_failed").arg(m_file.fileName());
        }
        if (!failure.isEmpty())
            m_file.cancelWriting();
        // Called last, when the file is already in place, because the callback makes PROJ look for
        // it.
        m_done(failure);
    }

    QNetworkReply* m_reply;
    QSaveFile m_file;
    bool m_intact = false;
    std::function<void(QString)> m_done;
};

} // namespace

GridFilesDialog::GridFilesDialog(Grids grids, QWidget* parent)
    : QDialog(parent),
      m_grids(std::move(grids)),
      m_list(new QTreeWidget),
      m_status(new QLabel),
      m_download(new QPushButton(tr("download"), this)) {
    setUpDialog(*this, tr("title"));
    m_list->setHeaderLabels({tr("grid_name"), tr("grid_state"), tr("grid_package")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QString folder = writableProjPath();
    auto* folderLabel = new QLabel(tr("grid_folder").arg(folder));
    folderLabel->setWordWrap(true);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* openFolder = new QPushButton(tr("open_folder"));
    // Without a service the button is hidden but still exists as a child of the dialog, so
    // `showGrids` can go on setting its state.
    const bool hasService = !serviceUrl().isEmpty();
    auto* buttons = new QDialogButtonBox;
    if (hasService)
        buttons->addButton(m_download, QDialogButtonBox::ActionRole);
    else
        m_download->hide();
    buttons->addButton(openFolder, QDialogButtonBox::ActionRole);
    buttons->addButton(tr("close"), QDialogButtonBox::RejectRole);

    if (!hasService)
        m_status->setText(tr("grid_manual_install"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("grids_needed")));
    layout->addWidget(m_list, 1);
    layout->addWidget(folderLabel);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(openFolder, &QPushButton::clicked, this, [folder] { QvUtils::openFolder(QDir(folder)); });
    connect(m_download, &QPushButton::clicked, this, [this] {
        m_pending.clear();
        for (const auto& grid : m_grids)
            if (!grid.isAvailable())
                m_pending.push_back(grid.shortName());
        downloadNext();
    });
    showGrids();
    resize(640, 360);
}

// The name serves both as a part of the URL and as a file in the grid folder, so it must be a bare
// file name: "a.tif" is kept, "../a.tif" and "b\a.tif" give an empty string. The backslash is
// tested by itself because `QFileInfo` takes it for a separator only on Windows.
QString GridFilesDialog::storedName(const MorvaneCRS::Operation::Grid& grid) {
    const QString name = grid.shortName();
    const bool isPlain = !name.isEmpty() && QFileInfo(name).fileName() == name && name != "." && name != ".." &&
                         !name.contains('/') && !name.contains('\\');
    return isPlain ? name : QString();
}

void GridFilesDialog::showGrids() {
    m_list->clear();
    bool anyMissing = false;
    for (const auto& grid : m_grids) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, grid.shortName());
        item->setText(StateColumn, grid.isAvailable() ? tr("grid_present") : tr("grid_missing"));
        item->setForeground(StateColumn, grid.isAvailable() ? palette().text() : QBrush(Qt::red));
        item->setText(PackageColumn, grid.packageName());
        item->setToolTip(NameColumn, grid.isAvailable() ? grid.fullName() : grid.url());
        anyMissing = anyMissing || !grid.isAvailable();
    }
    // Enabled again after a round with failures, so that the user can retry; the next click queues
    // only what is still missing.
    m_download->setEnabled(anyMissing && m_pending.empty());
}

void GridFilesDialog::downloadNext() {
    if (m_pending.empty()) {
        showGrids();
        return;
    }
    // Taken from the back: with "a" and "b" missing, "b" is fetched first.
    const QString name = m_pending.back();
    m_pending.pop_back();
    for (const auto& grid : m_grids)
        if (grid.shortName() == name)
            return download(grid);
}

// Every way out leads to `finishDownload`, at once for a bad name or a missing reply and otherwise
// when the reply ends. The queue would stand still without that call.
void GridFilesDialog::download(const MorvaneCRS::Operation::Grid& grid) {
    m_download->setEnabled(false);
    const QString name = storedName(grid);
    if (name.isEmpty())
        return finishDownload(grid.shortName(), tr("grid_bad_name"));
    QNetworkReply* reply = getRequest(serviceUrl("gridFiles/" + QUrl::toPercentEncoding(name)));
    if (!reply)
        return finishDownload(name, tr("grid_no_https"));
    m_status->setText(tr("grid_downloading").arg(name));
    // `QSaveFile` creates no folders, so the path must exist before `GridDownload` opens its file.
    QDir().mkpath(writableProjPath());
    new GridDownload(reply, QDir(writableProjPath()).filePath(name),
                     [dialog = QPointer(this), name](const QString& failure) {
                         // The dialog can be gone before the reply ends. The pointer is then null,
                         // and the callback does nothing.
                         if (dialog)
                             dialog->finishDownload(name, failure);
                     });
}

void GridFilesDialog::finishDownload(const QString& name, const QString& failure) {
    if (failure.isEmpty()) {
        // PROJ looks for files once; it sees a new one only in a fresh database context.
        MorvaneCRS::resetDatabase();
        // Done after the reset, so that each grid's state is read from the new context; the list
        // shows it once the queue is empty.
        for (auto& grid : m_grids)
            grid.refreshInfo();
        m_status->setText(tr("grid_downloaded").arg(name));
    } else {
        m_status->setText(tr("grid_download_failed").arg(name, failure));
    }
    Q_EMIT downloaded(name, failure);
    downloadNext();
}
