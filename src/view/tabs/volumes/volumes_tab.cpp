/*
 * Puts the volume list, the heat-map settings and a table of sums into one panel and keeps them in
 * step with the project. A change of the project's volumes renews the sums and, while the tab is
 * visible, asks for a redraw through `renderRequested`; a change of a heat-map colour repaints the
 * two colour boxes beside the sums. The sums and the delete button work on the rendered volumes,
 * whatever is selected in the list, while the row menu works on the volume of its row.
 */
#include "view/tabs/volumes/volumes_tab.h"

#include "io/object_files.h"
#include "view/cad/tools/controller.h"
#include "view/popups/volumes/volume_units.h"
#include "view/render/render_area.h"
#include "view/render/renderers/volume_render.h"
#include "view/tabs/confirm_deletion.h"
#include "view/tabs/row_menus.h"
#include "view/tabs/tab_host.h"
#include "view/tabs/volumes/volume_heatmap_widget.h"
#include "view/tabs/volumes/volume_io.h"
#include "view/widgets/controls/layouts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

QWidget* rowWidget(QWidget* box, const QString& text) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(box);
    layout->addWidget(new QLabel(text));
    return row;
}

} // namespace

// `m_list` is built from `*m_listCheckBox`, so the check box must stay declared before the list in
// the class: members are initialised in the order of declaration.
QvVolumesTab::QvVolumesTab(TabHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_listCheckBox(new QCheckBox(tr("list_of_volumes"))),
      m_list(new ObjectListWidget<MorvaneVolume>(host.project()->volumes(), *m_listCheckBox)),
      m_heatmap(new VolumeHeatmapWidget(host.csHandler(), host.volumeHeatmapModel())),
      m_fillBox(new VolumeHeatmapColorboxSelector(VolumeHeatmapColorboxSelector::Mode::Display)),
      m_cutBox(new VolumeHeatmapColorboxSelector(VolumeHeatmapColorboxSelector::Mode::Display)) {
    const ObjectList<MorvaneVolume>& volumes = host.project()->volumes();
    m_list->toolTip = [](const MorvaneVolume& volume) {
        const QString before = volume.meshBefore->name(), after = volume.meshAfter->name();
        // No tooltip when either mesh is unnamed. Both names go into one `arg` call, so a "%2"
        // inside the first name is not taken for a placeholder.
        return before.isEmpty() || after.isEmpty() ? QString() : QString("%1 - %2").arg(before, after);
    };
    m_list->refill();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (auto signal : {&ObjectListSignals::modelChanged, &ObjectListSignals::renderedChanged}) {
        // Connected before the redraw request, so the sums are already renewed when a view reacts.
        // They also follow changes while the tab is hidden; the missed redraw is made up for in
        // `setVisible`.
        connect(&volumes, signal, this, &QvVolumesTab::updateTotals);
        connect(&volumes, signal, this, [this](bool resetView) {
            if (isVisible())
                Q_EMIT renderRequested(resetView);
        });
    }
    connect(m_list, &ObjectListWidgetBase::openContextMenu, this, [this](const QModelIndex& index, QPoint position) {
        TabParts::runRowMenu(makeContextMenu(index), position);
    });

    auto* deleteButton = new QPushButton(tr("delete"));
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteVolumes(m_host.project()->renderedVolumes()); });

    auto* heatmapGroup = new QGroupBox(tr("heatmap"));
    auto* heatmapLayout = new QHBoxLayout(heatmapGroup);
    heatmapLayout->setContentsMargins({});
    heatmapLayout->addWidget(m_heatmap);
    connect(&m_heatmap->model(), &VolumeHeatmapModel::colorChanged, this, &QvVolumesTab::updateColorBoxes);

    // An empty square that only indents "total", so that its text lines up with "fill" and "cut"
    // above it.
    auto* totalBox = new VolumeHeatmapColorboxSelector(VolumeHeatmapColorboxSelector::Mode::Hidden);
    // One and a half text heights, cut to whole pixels: a height of 15 gives 22.
    const int side = static_cast<int>(1.5 * totalBox->fontMetrics().height());
    for (QLabel*& label : m_values) {
        label = new QLabel;
        label->setMinimumSize(side, side);
    }
    auto* left = new QFormLayout;
    // The positions in `m_values` are shared by this layout, `updateTotals` and the callers of
    // `totalText`; change them together.
    left->addRow(rowWidget(m_fillBox, tr("fill")), m_values[0]);
    left->addRow(rowWidget(m_cutBox, tr("cut")), m_values[1]);
    left->addRow(rowWidget(totalBox, tr("total")), m_values[2]);
    auto* right = new QFormLayout;
    right->addRow(tr("area_3d"), m_values[3]);
    right->addRow(tr("area_2d"), m_values[4]);
    auto* totals = new QGroupBox(tr("total_results"));
    auto* totalsLayout = new QHBoxLayout(totals);
    totalsLayout->addLayout(left);
    totalsLayout->addLayout(right);

    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(m_listCheckBox);
    layout->addWidget(m_list, 1);
    layout->addWidget(deleteButton);
    layout->addWidget(heatmapGroup);
    layout->addWidget(totals);

    // The signals report only later changes, so the first contents are filled in by hand.
    updateTotals();
    updateColorBoxes();
    // The texts are formatted through the handler, so they are written again when it changes,
    // although the sums stay the same.
    connect(&host.csHandler(), &CsHandler::changed, this, &QvVolumesTab::updateTotals);
}

VolumeHeatmapModel& QvVolumesTab::heatmapModel() {
    return m_heatmap->model();
}

QString QvVolumesTab::totalText(int row) const {
    // `at` throws for a row outside 0 to 4; a negative row turns into a huge index and throws as
    // well.
    return m_values.at(static_cast<std::size_t>(row))->text();
}

void QvVolumesTab::setVisible(bool visible) {
    // The base call comes first because `isVisible` must tell the new state. Under a hidden parent
    // it stays false after `setVisible(true)`: no redraw is requested then, but the tool below is
    // still switched, as that follows the argument.
    QWidget::setVisible(visible);
    if (isVisible())
        Q_EMIT renderRequested(false);
    if (cad::Controller* controller = m_host.cadController())
        controller->postToolSwitch(visible ? cad::Controller::VolumeSurface : cad::Controller::NoTool);
}

void QvVolumesTab::updateTotals() {
    double fill = 0, cut = 0, area2D = 0, area3D = 0;
    for (const auto& volume : m_host.project()->renderedVolumes()) {
        fill += volume->fill;
        cut += volume->cut;
        area2D += volume->area2D;
        area3D += volume->area3D;
    }
    const CsHandler& handler = m_host.csHandler();
    m_values[0]->setText(VolumeUnits::volumeText(handler, fill));
    m_values[1]->setText(VolumeUnits::volumeText(handler, cut));
    // Net volume: fill 120 and cut 45 give 75, and the result is negative where more is cut than
    // filled. With nothing rendered, all five values are those of zero.
    m_values[2]->setText(VolumeUnits::volumeText(handler, fill - cut));
    m_values[3]->setText(VolumeUnits::areaText(handler, area3D));
    m_values[4]->setText(VolumeUnits::areaText(handler, area2D));
}

void QvVolumesTab::updateColorBoxes() {
    const VolumeHeatmapModel& model = m_heatmap->model();
    m_fillBox->setColor(model.maximumColor(VolumeHeatmapModel::Type::Fill));
    m_cutBox->setColor(model.maximumColor(VolumeHeatmapModel::Type::Cut));
}

void QvVolumesTab::deleteVolumes(const MorvaneVolume::Vector& volumes) {
    // Only what the confirmation returns is removed, not the list passed in; an empty result
    // leaves the project untouched.
    const auto confirmed = TabParts::confirmDeletion(this, tr("deleting_volumes"), tr("confirm_delete"), volumes);
    if (!confirmed.empty())
        m_host.project()->removeVolumes(confirmed);
}

QMenu* QvVolumesTab::makeContextMenu(const QModelIndex& index) {
    QMenu* menu = TabParts::newRowMenu(this);
    const MorvaneVolume::Ptr volume = m_list->objectAt(index);
    if (!volume) {
        connect(menu->addAction(tr("load")), &QAction::triggered, this, [this] { VolumeFiles::load(m_host, this); });
        return menu;
    }
    QvRenderArea* view = m_host.renderArea();
    // Zooming needs both a render area and a renderer for this volume in it; without either, the
    // entry is left out.
    if (auto* renderer = view ? view->volumeRenderer(volume.get()) : nullptr)
        TabParts::addZoomAction(*menu, *view, *renderer, "volume");
    // The entry takes its text from the context that the save dialog uses for its title. The
    // volume is captured by value because the action fires after this method has returned.
    connect(menu->addAction(QCoreApplication::translate("QvMorvane", "save_as")), &QAction::triggered, this,
            [this, volume] { VolumeFiles::saveAs(m_host, volume, this); });
    TabParts::addDeleteAction(*menu, [this, volume] { deleteVolumes({volume}); });
    return menu;
}
