/*
 * Lets the user pick a source and a pixel size and shows the image size and the error that follow
 * from them. A change of source sets new limits and a new value for the resolution, then refreshes
 * the size and the error; a change of resolution refreshes just the size. Both end in
 * optionsChanged, on which hosts validate or read the accessors. Values set by the widget itself
 * are kept apart from typed ones by a flag, so that a typed resolution can return with a later
 * source.
 */
#include "view/popups/processing/orthophoto_calculation_widget.h"

#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "view/popups/processing/previous_step.h"
#include "view/widgets/controls/grouped_combo_box.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/jobs/background.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kDecimals = 2;
/// Of a true orthophoto. Below what the decimals show, so that the least resolution is the least shown.
constexpr double kLeastMetres = 1e-6;
constexpr double kMostMetres = 100;
constexpr double kDefaultMetres = 0.02;
/// A share of a resolution below which the field's rounding leaves it unchanged.
constexpr double kSameMetres = 1e-9;

// Null for a null mesh as well as for a mesh of another kind, so callers need no check of their
// own.
MorvaneMeshCloud* asDsm(const MorvaneMesh::Ptr& mesh) {
    return dynamic_cast<MorvaneMeshCloud*>(mesh.get());
}

} // namespace

// The handler is kept by reference and is used again when the note is worded, so it must outlive
// the widget.
OrthophotoCalculationWidget::OrthophotoCalculationWidget(const CsHandler& handler, MorvaneImageSet::Ptr images,
                                                         MorvaneMesh::Vector meshes, MorvanePointCloud::Vector clouds,
                                                         QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(nullptr, parent, flags),
      m_handler(handler),
      m_images(std::move(images)),
      m_meshes(std::move(meshes)),
      m_clouds(std::move(clouds)),
      m_placeholder(makePreviousStepMesh()),
      m_sizeUnit(displayLengthUnit(handler)),
      m_resolution(new LengthField(perPixel(displayResolutionUnit(handler)), kLeastMetres, kMostMetres, kDecimals)),
      m_size(new QLabel("0")),
      m_source(new GroupedComboBox),
      m_error(new QLabel),
      m_note(new QLabel) {
    m_resolution->setObjectName("resolutionSpin");
    m_resolution->setSingleStep(1);
    // This step is taken before the signal is connected, so it does not count as a resolution
    // typed by the user.
    m_resolution->stepUp();
    connect(m_resolution, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
        // Only changes from outside proposeResolution() count as typed. Such a change also makes
        // the note about a replaced value obsolete.
        if (!m_proposing) {
            m_typedMetres = m_resolution->metres();
            m_note->hide();
        }
        showSize();
        Q_EMIT optionsChanged();
    });
    m_size->setObjectName("sizeLabel");
    m_source->setObjectName("sourceCombo");
    // The limits, size and error are brought up to date before the hosts hear of the change.
    connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        sourceChanged();
        Q_EMIT optionsChanged();
    });
    m_error->setObjectName("errorLabel");
    m_error->setStyleSheet("QLabel { color: red; }");
    m_error->setWordWrap(true);
    m_error->hide();
    m_note->setObjectName("noteLabel");
    m_note->setWordWrap(true);
    m_note->hide();

    auto* form = new QFormLayout;
    form->addRow(tr("desired_resolution"), m_resolution);
    form->addRow(tr("dof_size"), m_size);
    form->addRow(tr("source"), m_source);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(m_note);
    layout->addWidget(m_error);

    addOrthophotoSources(*m_source, m_meshes, m_clouds, m_sizeUnit);
    selectDefaultSource();
    // Called directly because selecting the default emits no signal when the current row ends up
    // unchanged.
    sourceChanged();
}

void addOrthophotoSources(GroupedComboBox& combo, const MorvaneMesh::Vector& meshes,
                          const MorvanePointCloud::Vector& clouds, const UnitSpecification& sizeUnit) {
    const auto tr = [](const char* key) { return OrthophotoCalculationWidget::tr(key); };
    // A header is added only for a list that has entries, so no empty group appears.
    if (!meshes.empty())
        combo.addGroup(tr("mesh"));
    for (const MorvaneMesh::Ptr& mesh : meshes) {
        const MorvaneMeshCloud* dsm = asDsm(mesh);
        const QString text =
            dsm ? QStringLiteral("%1 [%2] - %3")
                      .arg(mesh->name(), shownLength(dsm->cellSize(), sizeUnit, 2), tr("traditional_orthophoto"))
                : QStringLiteral("%1 - %2").arg(mesh->name(), tr("true_orthophoto"));
        combo.addItem(text, QVariant::fromValue(mesh));
    }
    if (!clouds.empty())
        combo.addGroup(tr("point_cloud"));
    for (const MorvanePointCloud::Ptr& cloud : clouds)
        combo.addItem(QStringLiteral("%1 - %2").arg(cloud->name(), tr("true_orthophoto")), QVariant::fromValue(cloud));
}

void OrthophotoCalculationWidget::selectDefaultSource() {
    // Adding or removing entries can leave some row current. Clearing it first means that nothing
    // is chosen when no preference matches.
    m_source->setCurrentIndex(-1);
    const auto first = [this](auto holds) {
        for (int row = 0; row < m_source->count(); ++row)
            if (holds(m_source->itemData(row)))
                return row;
        return -1;
    };
    // In order of preference: a rendered mesh, any mesh, a rendered cloud, any cloud. A mesh that
    // is not rendered therefore still wins over a cloud that is. A row that holds neither kind of
    // pointer matches none of them.
    const std::array<std::function<bool(const QVariant&)>, 4> preferences{
        [](const QVariant& data) {
            const auto mesh = data.value<MorvaneMesh::Ptr>();
            return mesh && mesh->isRendered();
        },
        [](const QVariant& data) { return data.value<MorvaneMesh::Ptr>() != nullptr; },
        [](const QVariant& data) {
            const auto cloud = data.value<MorvanePointCloud::Ptr>();
            return cloud && cloud->isRendered();
        },
        [](const QVariant& data) { return data.value<MorvanePointCloud::Ptr>() != nullptr; }};
    for (const auto& preference : preferences)
        if (const int row = first(preference); row >= 0)
            return m_source->setCurrentIndex(row);
}

// QVariant::value() gives a null pointer when the entry holds another type, so for one row at most
// one of mesh() and pointCloud() is set.
MorvaneMesh::Ptr OrthophotoCalculationWidget::mesh() const {
    return m_source->currentData().value<MorvaneMesh::Ptr>();
}

MorvanePointCloud::Ptr OrthophotoCalculationWidget::pointCloud() const {
    return m_source->currentData().value<MorvanePointCloud::Ptr>();
}

double OrthophotoCalculationWidget::resolution() const {
    return m_resolution->metres();
}

bool OrthophotoCalculationWidget::usesPreviousStep() const {
    return mesh() == m_placeholder;
}

void OrthophotoCalculationWidget::sourceChanged() {
    m_resolution->setEnabled(true);
    // These limits and this default serve sources other than a DSM; a DSM replaces all three
    // below.
    double least = kLeastMetres, most = kMostMetres, value = kDefaultMetres;
    if (const MorvaneMesh::Ptr mesh = this->mesh(); MorvaneMeshCloud* dsm = asDsm(mesh)) {
        MorDofCalculationOptions options;
        options.dsm = std::static_pointer_cast<MorvaneMeshCloud>(mesh);
        // Pixels of as many a cell as the calculation takes.
        const FieldLimits pixelsPerCell = fieldLimits(options, "resolution");
        // More pixels in a cell mean smaller pixels, so the greatest count gives the least size.
        // With a cell of 0.5 m and limits of, say, 1 and 10 pixels, the resolution may run from
        // 0.05 m to 0.5 m.
        least = dsm->cellSize() / pixelsPerCell.most;
        most = dsm->cellSize() / pixelsPerCell.least;
        // NaN stands for having no images to derive a suggestion from. It and any other value that
        // is not finite fall back to the default.
        const double suggested = m_images ? MorDofCalculation::suggestPixelSize(*m_images, options) : std::nan("");
        value = std::isfinite(suggested) ? suggested : kDefaultMetres;
    }
    // Without a source the field, the size and the error label are left as they are. The error for
    // a missing source appears when a host calls validate().
    if (!hasSource())
        return;
    proposeResolution(least, most, value);
    // The field emits nothing if the proposed value equals the old one, yet the size can differ
    // with the source, so it is refreshed here in any case.
    showSize();
    validate();
}

void OrthophotoCalculationWidget::proposeResolution(double least, double most, double suggested) {
    // While this is set, the field's signals do not overwrite m_typedMetres or count as typing.
    // The rollback also covers the early returns below.
    const QScopedValueRollback proposing(m_proposing, true);
    // The limits come before the value, because the field would otherwise fit the new value into
    // the previous source's range.
    m_resolution->setLeastMetres(least);
    m_resolution->setMostMetres(most);
    m_note->hide();
    if (!m_typedMetres)
        return m_resolution->setMetres(suggested);
    // With 0.02 m typed and a least of 0.05 m, the field ends at 0.05 m and the note appears. The
    // typed 0.02 m is kept, so a later source that allows it gets it back.
    m_resolution->setMetres(*m_typedMetres);
    // The field keeps to its limits; a typed value outside them is replaced, and the user is told.
    if (std::abs(m_resolution->metres() - *m_typedMetres) <= kSameMetres * *m_typedMetres)
        return;
    const UnitSpecification unit = perPixel(displayResolutionUnit(m_handler));
    m_note->setText(tr("typed_resolution_out_of_range")
                        .arg(shownLength(*m_typedMetres, unit, kDecimals), shownLength(least, unit, kDecimals),
                             shownLength(most, unit, kDecimals), shownLength(m_resolution->metres(), unit, kDecimals)));
    m_note->show();
}

void OrthophotoCalculationWidget::showSize() {
    // The text is reset and the background result dropped first, so that a size belonging to an
    // earlier source or resolution does not appear beside the new choice.
    m_size->setText(tr("n_a"));
    m_traditionalSize.drop();
    const double r = resolution();
    const MorvaneMesh::Ptr mesh = this->mesh();
    const MorvanePointCloud::Ptr cloud = pointCloud();
    if (asDsm(mesh) && m_images)
        return showTraditionalSize(std::static_pointer_cast<MorvaneMeshCloud>(mesh), r);
    // A size that stays unset, as for a DSM without images, is empty, and setSize() shows it as
    // not available. The placeholder is not measured either.
    QSize size;
    try {
        if (mesh && mesh != m_placeholder && !asDsm(mesh))
            size = TrueOrthophotoCalculation::imageSize(*mesh, r);
        else if (cloud)
            size = TrueOrthophotoCalculation::imageSize(*cloud, r);
    } catch (const std::invalid_argument&) {
        return; // No orthophoto can be made at that resolution.
    }
    setSize(size);
}

void OrthophotoCalculationWidget::showTraditionalSize(const MorvaneMeshCloud::Ptr& dsm, double resolution) {
    // The job gets its own copy of these options, including the pointers to the DSM and the
    // images, so it reads no member of the widget while the user goes on editing. The calculation
    // takes pixels per cell, not metres per pixel.
    const MorDofCalculationOptions options{
        .dsm = dsm, .imageSet = m_images, .resolution = MorDofCalculation::pixelsPerCell(dsm->cellSize(), resolution)};
    // The images are projected onto the surface model, which can take longer than a keystroke may.
    m_traditionalSize.start(
        [options] {
            // A failure becomes an empty size, which setSize() turns into the "not available"
            // text.
            try {
                return MorDofCalculation::imageSize(options);
            } catch (const std::exception&) {
                return QSize(); // No orthophoto can be made at that resolution.
            }
        },
        [this](QSize size) { setSize(size); });
}

void OrthophotoCalculationWidget::setSize(QSize size) {
    // isEmpty() is true as soon as either side is zero or negative, which includes a default
    // QSize.
    if (size.isEmpty())
        return m_size->setText(tr("n_a"));
    const QLocale locale;
    // The numbers follow the default locale: 12000 by 8000 pixels reads 12,000×8,000 in US
    // English.
    m_size->setText(QStringLiteral("%1×%2").arg(locale.toString(size.width()), locale.toString(size.height())));
}

// The order of the checks matters. The placeholder comes first so that it is not judged by views
// or textures, and a DSM comes before the general mesh case because it is a mesh too. A DSM needs
// oriented views, another mesh needs textures, and a point cloud has no condition.
QString OrthophotoCalculationWidget::error() const {
    const MorvaneMesh::Ptr mesh = this->mesh();
    if (mesh == m_placeholder && mesh)
        return {};
    if (asDsm(mesh))
        return m_images && m_images->bundle() && m_images->bundle()->hasOrientedViews() ? QString()
                                                                                        : tr("error_not_oriented");
    if (mesh)
        return mesh->hasTextures() ? QString() : tr("error_no_texture");
    if (pointCloud())
        return {};
    return tr("error_no_mesh_or_point_cloud");
}

bool OrthophotoCalculationWidget::validate() {
    const QString text = error();
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    return !text.isEmpty();
}

// Repeating a call with the same value changes nothing, because the row is looked up first. When
// the placeholder is added it becomes the current source at once.
void OrthophotoCalculationWidget::setPreviousStepAvailable(bool available) {
    const int row = rowHolding(*m_source, m_placeholder);
    if (available && row < 0) {
        m_source->QComboBox::insertItem(0, m_placeholder->name(), QVariant::fromValue(m_placeholder));
        m_source->setCurrentIndex(0);
    } else if (!available && row >= 0) {
        // This has to be read before the removal, which can itself move the current row. A source
        // other than the placeholder stays selected; otherwise the default is chosen again.
        const bool wasCurrent = m_source->currentIndex() == row;
        m_source->removeItem(row);
        if (wasCurrent)
            selectDefaultSource();
    }
}
