/// The layer list of the CAD tab: a check box for selected, visible and locked, the name, a colour swatch and the
/// line weight in every row.
#pragma once

#include <QTreeView>

#include <functional>
#include <memory>

class GeomDataLayerListModel;
class MorvaneProject;

class QvCadLayersTreeView : public QTreeView {
    Q_OBJECT

public:
    QvCadLayersTreeView(std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    GeomDataLayerListModel* layerModel() const { return m_model; }

    /// Runs before a layer and its elements go, so that nothing keeps pointing at them by index.
    std::function<void()> beforeLayerRemoval;

public Q_SLOTS:
    /// Adds a visible layer, selects it and opens its name for editing.
    void add();
    /// Asks, then deletes the drawing's selected layer with its elements.
    void remove();

Q_SIGNALS:
    void selectedChanged();

private:
    void rebuildIndexWidgets();

    std::shared_ptr<MorvaneProject> m_project;
    GeomDataLayerListModel* m_model;
};
