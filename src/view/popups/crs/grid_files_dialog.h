/// The grid and geoid files that a coordinate operation needs: which are present, where they belong, and, where a web
/// service is set, their download from it. GUI thread only.
#pragma once

#include "crs/operation.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class GridFilesDialog : public QDialog {
    Q_OBJECT

public:
    using Grids = std::vector<MorvaneCRS::Operation::Grid>;

    explicit GridFilesDialog(Grids grids, QWidget* parent = nullptr);

    const Grids& grids() const { return m_grids; }
    /// The file name under which a grid is stored, or empty for a name that is not a plain file name.
    static QString storedName(const MorvaneCRS::Operation::Grid& grid);

Q_SIGNALS:
    /// After every download, good or not; `failure` is empty for a good one.
    void downloaded(QString grid, QString failure);

private:
    void showGrids();
    /// Starts the next missing grid's download, or enables the buttons again when none is left.
    void downloadNext();
    void download(const MorvaneCRS::Operation::Grid& grid);
    void finishDownload(const QString& name, const QString& failure);

    Grids m_grids;
    std::vector<QString> m_pending;
    QTreeWidget* m_list;
    QLabel* m_status;
    QPushButton* m_download;
};
