#pragma once

#include <QWidget>

#include <set>

class MorvaneGeometryData;
class QCheckBox;
class QListWidget;

/// The layers of a drawing, each with a check box, under one check box for all. The visible layers start checked, or
/// all of them when none is visible.
class CadLayerSelectionWidget : public QWidget {
    Q_OBJECT

public:
    /// With `respectLocks`, a locked layer cannot be chosen.
    CadLayerSelectionWidget(bool respectLocks, const MorvaneGeometryData* data, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = {});

    std::set<int> selectedLayers() const;

Q_SIGNALS:
    void selectedLayersChanged(std::set<int> layers);

private:
    void listLayers(const MorvaneGeometryData& data, bool respectLocks);
    void checkAll(bool checked);
    void refresh();

    QCheckBox* m_master;
    QListWidget* m_list;
    std::size_t m_choosableCount = 0;
};
