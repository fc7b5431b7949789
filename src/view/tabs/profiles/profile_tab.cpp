/*
 * Shows the project's profiles in a tree and turns its controls into signals. A change in the
 * profile list updates the box above the tree, the delete button and the drawing, directly and
 * without a queue. The exaggeration box and the slider set each other, and what is sent is read
 * from the slider. A flag remembers whether a view reset was ever requested, so that the first
 * showing asks for one if none came before.
 */
#include "view/tabs/profiles/profile_tab.h"

#include "view/tabs/confirm_deletion.h"
#include "view/tabs/object_list_widget.h"
#include "view/tabs/profiles/profiles_list_model.h"
#include "view/tabs/row_menus.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/event_filters.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeView>

namespace {

constexpr int kDefaultTextSize = 20;

} // namespace

QvProfileTab::QvProfileTab(TabHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_tree(new QTreeView),
      m_listCheckBox(new QCheckBox(tr("list_of_profiles"))),
      m_slider(new QSlider(Qt::Horizontal)),
      m_exaggeration(new DecimalField),
      m_deleteButton(new QPushButton(tr("delete"))) {
    const ObjectList<MorvaneProfile>& profiles = host.project()->profiles();
    // Both signals carry the flag that requestRender takes as resetView; updateListCheckBox
    // ignores it.
    for (auto signal : {&ObjectListSignals::modelChanged, &ObjectListSignals::renderedChanged}) {
        connect(&profiles, signal, this, &QvProfileTab::updateListCheckBox);
        connect(&profiles, signal, this, &QvProfileTab::requestRender);
    }

    m_tree->setHeaderHidden(true);
    m_model = new ProfilesListModel(host.project(), m_tree);
    m_tree->setModel(m_model);
    auto* contextFilter = new ItemViewContextEventFilter(m_tree, this);
    connect(
        contextFilter, &ItemViewContextEventFilter::openContextMenu, this,
        [this](const QModelIndex& index, QPoint position) { TabParts::runRowMenu(makeContextMenu(index), position); });

    m_listCheckBox->setTristate(true);
    // Uses clicked, which only the user causes: when updateListCheckBox sets the state, the
    // profiles are not switched in turn.
    connect(m_listCheckBox, &QCheckBox::clicked, this, &QvProfileTab::setAllRendered);
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { deleteProfiles(m_host.project()->renderedProfiles()); });

    // While a number is typed, valueChanged waits until the entry is finished, so typing 12 does
    // not first send 1.
    m_exaggeration->setKeyboardTracking(false);
    m_exaggeration->setRange(1.0, 1000.0);
    m_exaggeration->setSingleStep(1.0);
    m_exaggeration->setValue(1.0);
    // The cast cuts off decimals and the slider limits the rest to its range: 2.7 sends 2, and 250
    // sends 10, while the box keeps what was entered.
    connect(m_exaggeration, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double value) {
        m_slider->setValue(static_cast<int>(value));
        Q_EMIT verticalExaggerationChanged(static_cast<float>(m_slider->value()));
    });
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickInterval(1);
    m_slider->setSingleStep(1);
    // Also lifts the slider's value from 0 to 1, in line with the start value of the box.
    m_slider->setRange(1, 10);
    // Dragging sends nothing until the slider is let go, so the view is not asked to follow every
    // step.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        {
            // Without the blocker, setting the box would run its valueChanged handler, and the
            // factor would be sent twice.
            const QSignalBlocker blocker(m_exaggeration);
            m_exaggeration->setValue(m_slider->value());
        }
        Q_EMIT verticalExaggerationChanged(static_cast<float>(m_slider->value()));
    });

    using SizeSignal = void (QvProfileTab::*)(int);
    // The order fixes the meaning of the indexes in m_textSizes: 0 is the x axis, 1 the y axis, 2
    // the title and 3 the annotation. The grid below relies on it.
    const SizeSignal sizeSignals[] = {&QvProfileTab::xSizeChanged, &QvProfileTab::ySizeChanged,
                                      &QvProfileTab::titleSizeChanged, &QvProfileTab::annotationSizeChanged};
    for (std::size_t index = 0; index < m_textSizes.size(); ++index) {
        auto* box = new IntegerField;
        box->setKeyboardTracking(false);
        box->setRange(1, 1000);
        box->setSingleStep(10);
        // Set before the signal is connected, so the default is not announced.
        box->setValue(kDefaultTextSize);
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, sizeSignals[index]);
        m_textSizes[index] = box;
    }
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("x_axis")), 0, 0);
    grid->addWidget(m_textSizes[0], 0, 1);
    grid->addWidget(new QLabel(tr("profile_title")), 0, 2);
    grid->addWidget(m_textSizes[2], 0, 3);
    grid->addWidget(new QLabel(tr("y_axis")), 1, 0);
    grid->addWidget(m_textSizes[1], 1, 1);
    grid->addWidget(new QLabel(tr("annotation")), 1, 2);
    grid->addWidget(m_textSizes[3], 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* textGroup = new QGroupBox(tr("text_size"));
    textGroup->setLayout(grid);
    auto* exaggerationGroup = new QGroupBox(tr("vertical_exaggeration"));
    auto* exaggerationLayout = new QHBoxLayout(exaggerationGroup);
    exaggerationLayout->addWidget(m_slider);
    exaggerationLayout->addWidget(m_exaggeration);

    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(m_listCheckBox);
    layout->addWidget(m_tree, 1);
    layout->addWidget(exaggerationGroup);
    layout->addWidget(textGroup);
    layout->addWidget(m_deleteButton);
    refreshDeleteButton();
    updateListCheckBox();
}

// Emits even while the tab is hidden. A request with a reset also spares the first showing its
// own.
void QvProfileTab::requestRender(bool resetView) {
    Q_EMIT renderRequested(resetView);
    if (resetView)
        m_viewReset = true;
}

void QvProfileTab::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Runs at most once, and not at all if a reset was requested earlier; later showings ask for
    // nothing.
    if (!m_viewReset && isVisible()) {
        Q_EMIT renderRequested(true);
        m_viewReset = true;
    }
}

void QvProfileTab::refreshDeleteButton() {
    m_deleteButton->setEnabled(!m_host.project()->renderedProfiles().empty());
}

// Two of five profiles rendered give a partial box, and none of five an unchecked one.
void QvProfileTab::updateListCheckBox() {
    const auto project = m_host.project();
    m_listCheckBox->setCheckState(
        TabParts::aggregateState(project->renderedProfiles().size(), project->profiles().size()));
    refreshDeleteButton();
}

void QvProfileTab::setAllRendered() {
    // The click is settled before the loop, because the notifications sent from it may change the
    // box on the way.
    const bool shown = TabParts::takeCheckAllClick(*m_listCheckBox);
    for (const auto& profile : m_host.project()->profiles())
        TabParts::setShown(*profile, shown);
    refreshDeleteButton();
}

QMenu* QvProfileTab::makeContextMenu(const QModelIndex& index) {
    const auto profile = index.data(Qt::UserRole).value<MorvaneProfile::Ptr>();
    if (!profile)
        return nullptr;
    QMenu* menu = TabParts::newRowMenu(this);
    // The action holds the profile by shared pointer, so it does not depend on the index staying
    // valid while the menu is open.
    TabParts::addDeleteAction(*menu, [this, profile] { deleteProfiles({profile}); });
    return menu;
}

void QvProfileTab::deleteProfiles(const MorvaneProfile::Vector& profiles) {
    const auto confirmed = TabParts::confirmDeletion(this, tr("deleting_profiles"), tr("confirm_delete"), profiles);
    // With nothing confirmed, the project is not called at all.
    if (!confirmed.empty())
        m_host.project()->removeProfiles(confirmed);
}
