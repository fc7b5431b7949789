/// The rectangle of world coordinates to which orthophotos are cut, or in which they are merged or exported: drawn on
/// an orthophoto view, and shown and edited as minimum and maximum coordinates. The drawn rectangle, the boxes and the
/// `region` of the shared options record follow one another both ways.
///
/// The boxes show the handler's first and second displayed axes, in its order, signs and units, rounded to their
/// decimals; a rectangle that is drawn or given stays the region as it is, and an edge whose box is not edited keeps
/// its unrounded value. GUI thread only.
#pragma once

#include "ortho/orthophoto_merge.h"

#include <QDialog>
#include <QWizardPage>

#include <array>
#include <utility>

class CsHandler;
class MorvaneProject;
class QDoubleSpinBox;
class QStatusBar;
class QvDofRenderArea;
struct DofOverlays;

class QvDofCut : public QWidget {
    Q_OBJECT

public:
    /// With `deferSelection` the orthophotos and the starting rectangle are shown from the event loop, once the host
    /// is built; without, nothing is shown until `reloadOrthophotos`. The handler must outlive the widget.
    QvDofCut(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
             DofManipulation::MergeOptions::Ptr options, bool deferSelection, QWidget* parent = nullptr);

    /// Whether the region meets a shown orthophoto.
    bool isSelectionValid() const;
    /// Shows the orthophotos again with these overlays, and the record's region.
    void reloadOrthophotos(const DofOverlays& overlays);
    QvDofRenderArea& view() const { return *m_view; }
    /// Maximum x, maximum y, minimum x, minimum y, then the two differences.
    QDoubleSpinBox& box(int index) const { return *m_boxes.at(static_cast<std::size_t>(index)); }

    void prepareSelectionDefer();
    void rectSelectionChanged(const QRectF& rect);
    void spinBoxChanged(bool renderUpdate = true);

Q_SIGNALS:
    void renderChanged();
    void cutSelectionChanged();
    void spinBoxUpdated();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Shows `value` in the coordinate box `index` and keeps it unrounded while the box shows it.
    void hold(int index, double value);
    /// The box's value: the unrounded one while the box still shows what it was given.
    double heldValue(int index) const;
    /// The limits of the boxes and the differences, from what the boxes show.
    void showLimitsAndDifferences();
    void adoptRegion(const QRectF& region);

    const CsHandler& m_handler;
    DofManipulation::MergeOptions::Ptr m_options;
    QRectF m_lastRegion;
    QStatusBar* m_statusBar;
    QvDofRenderArea* m_view;
    std::array<QDoubleSpinBox*, 6> m_boxes{};
    /// Of the four coordinate boxes: the value given and the value shown for it.
    std::array<std::pair<double, double>, 4> m_held{};
};

/// "Cut Orthophoto": Confirm closes it only while the rectangle meets an orthophoto.
class QvDofCutDialog : public QDialog {
    Q_OBJECT

public:
    QvDofCutDialog(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                   DofManipulation::MergeOptions::Ptr options, QWidget* parent = nullptr);

    QvDofCut& cut() const { return *m_cut; }
    void accept() override;

private:
    QvDofCut* m_cut;
};

/// The first page of the merge wizard: the region of interest.
class QvDofCutPage : public QWizardPage {
    Q_OBJECT

public:
    QvDofCutPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                 DofManipulation::MergeOptions::Ptr options, QWizard* parent = nullptr);

    QvDofCut& cut() const { return *m_cut; }
    bool isComplete() const override;
    bool validatePage() override { return isComplete(); }

private:
    QvDofCut* m_cut;
};
