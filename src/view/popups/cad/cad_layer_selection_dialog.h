/// The common way to take geometry from CAD layers: a notice, the layers with check boxes, and a button that names the
/// action. The caller reads the chosen layers after `exec`.
#pragma once

#include <QDialog>

#include <set>

class CadLayerSelectionWidget;
class MorvaneGeometryData;

class CadLayerSelectionDialog : public QDialog {
    Q_OBJECT

public:
    /// The texts are the caller's, already translated. `data` must outlive the dialog.
    CadLayerSelectionDialog(const MorvaneGeometryData& data, const QString& title, const QString& notice,
                            const QString& actionText, QWidget* parent = nullptr);

    std::set<int> selectedLayers() const;

private:
    CadLayerSelectionWidget* m_layers;
};
