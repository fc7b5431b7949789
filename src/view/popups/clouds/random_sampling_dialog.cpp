/*
 * Keeps the caller's sampling in step with a cloud box and a count field. `takeCloud` is the
 * central step: it runs once at the end of the setup and again whenever the cloud changes, and
 * resets the range, step and count to the whole cloud. Edits of the count then go to both
 * `m_chosenCount` and the sampling.
 */
#include "view/popups/clouds/random_sampling_dialog.h"

#include "pointcloud/sampling/random_sampling.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include <cmath>
#include <limits>

RandomSamplingDialog::RandomSamplingDialog(std::shared_ptr<MorvaneProject> project, PointCloudRandomSampling* sampling,
                                           const MorvanePointCloud* preset, QWidget* parent)
    : QDialog(parent),
      m_sampling(sampling),
      m_project(std::move(project)),
      m_count(new IntegerField),
      m_clouds(new QComboBox) {
    setUpDialog(*this, tr("title"));
    m_count->setGroupSeparatorShown(true);
    m_count->setObjectName("new_number_points");
    m_clouds->setObjectName("point_cloud");
    const MorvanePointCloud::Vector clouds = m_project->pointClouds().objects();
    for (const auto& cloud : clouds)
        m_clouds->addItem(cloud->name(), QVariant::fromValue(cloud));

    auto* form = new QFormLayout;
    form->addRow(tr("point_cloud"), m_clouds);
    if (ClassSelectionWidget::hasSeveralClasses(clouds)) {
        m_classes = new ClassSelectionWidget;
        form->addRow(tr("point_cloud_classes"), m_classes);
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this,
                [this] { m_sampling->setClasses(m_classes->selectedClasses()); });
    }
    form->addRow(tr("new_number_points"), m_count);
    connect(m_count, qOverload<int>(&QSpinBox::valueChanged), this, [this](int count) {
        m_chosenCount = count;
        m_sampling->setCount(m_chosenCount);
    });

    if (preset) {
        // Relies on the rows having the order of the project's list. A preset that is not found
        // there gives a negative index, which becomes the first row.
        const int index = m_project->pointClouds().indexOf(preset);
        m_clouds->setCurrentIndex(std::max(index, 0));
        m_clouds->setEnabled(false);
    } else {
        selectFirstRenderedCloud(m_clouds);
    }
    // The signal is connected after the initial row was chosen, so `takeCloud` is called by hand
    // once. It needs `m_classes` to be created already.
    connect(m_clouds, qOverload<int>(&QComboBox::currentIndexChanged), this, &RandomSamplingDialog::takeCloud);
    takeCloud();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("reduce"), tr("cancel")));
}

int RandomSamplingDialog::countStep(std::uint64_t points) {
    const std::uint64_t tenth = points / 10;
    // Integer division comes first: 1234 points give 123, whose logarithm rounds down to 2, so the
    // step is 100; 95 points give 9 and a step of 1. Below ten points the early 0 avoids the
    // logarithm of zero.
    return tenth == 0 ? 0 : static_cast<int>(std::pow(10, std::floor(std::log10(static_cast<double>(tenth)))));
}

MorvanePointCloud::Ptr RandomSamplingDialog::cloud() const {
    // An empty box yields a null pointer, which `takeCloud` treats as a cloud of no points.
    return m_clouds->currentData().value<MorvanePointCloud::Ptr>();
}

void RandomSamplingDialog::takeCloud() {
    const MorvanePointCloud::Ptr cloud = this->cloud();
    const std::uint64_t points = cloud ? cloud->size() : 0;
    // A spin box holds an int; a larger cloud is offered up to the largest one.
    const int largest = static_cast<int>(std::min<std::uint64_t>(points, std::numeric_limits<int>::max()));
    // An empty cloud gets the range 0 to 0, others start at 1. The range must precede `setValue`,
    // which clamps to it.
    m_count->setRange(std::min(1, largest), largest);
    m_count->setSingleStep(countStep(points));
    m_sampling->setCloud(cloud.get());
    m_chosenCount = points;
    // Written directly because `setValue` signals only a change, and the field may already show
    // this number.
    m_sampling->setCount(points);
    m_count->setValue(largest);
    if (m_classes)
        m_classes->setClasses(cloud.get());
}
