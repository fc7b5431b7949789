/// The side tab of contour-line sets: show or hide, rename, reorder, delete and simplify them, show their height
/// labels, and export the shown ones to one DXF drawing (2D or 3D) or one PDF page. GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/object_list_widget.h"

#include <QWidget>

class QMenu;
class QPushButton;
class TabHost;

class QvContoursTab : public QWidget {
    Q_OBJECT

public:
    enum class Export { Dxf, Pdf };

    explicit QvContoursTab(TabHost& host, QWidget* parent = nullptr);

    ObjectListWidget<MorvaneContourLines>& list() const { return *m_list; }

    void setVisible(bool visible) override;
    /// The menu of a row, with the tab as parent; null for a row without a set. The caller runs and deletes it.
    QMenu* makeContextMenu(const QModelIndex& index);

    void deleteContourLines(const MorvaneContourLines::Vector& sets);
    /// Adds "<name>-simplified" after asking; the source stays.
    bool simplify(const MorvaneContourLines::Ptr& set);
    bool exportDxf(bool in3d);
    bool exportPdf();

Q_SIGNALS:
    void renderRequested(bool resetView);

private:
    QString selectFileName(Export kind);
    void onRenderedChanged(bool resetView);

    TabHost& m_host;
    QCheckBox* m_listCheckBox;
    ObjectListWidget<MorvaneContourLines>* m_list;
    QCheckBox* m_showHeight;
};

/// The sets on one A4 page, scaled to fit inside its margins, anchored at the top left, north up. Throws `FileError`
/// when the file cannot be written and `std::invalid_argument` without a set. GUI thread: it builds a scene.
void writeContoursPdf(const MorvaneContourLines::Vector& sets, const QString& path, const CsHandler& handler);
