#pragma once

#include "crs/units.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"
#include "project/mesh/mesh_cloud.h"
#include "view/popups/processing/popup_widget_base.h"
#include "view/widgets/jobs/background.h"

#include <optional>

class CsHandler;
class GroupedComboBox;
class LengthField;
class QLabel;

/// Lists the meshes under a "Mesh:" header and the clouds under "Point cloud:", each with the kind of orthophoto that
/// it gives, a DSM with its cell size in `sizeUnit`. Each entry holds its object.
void addOrthophotoSources(GroupedComboBox& combo, const MorvaneMesh::Vector& meshes,
                          const MorvanePointCloud::Vector& clouds, const UnitSpecification& sizeUnit);

/// The source and the resolution of an orthophoto, with the size that results and, in red, why a source cannot be
/// used. A DSM gives a traditional orthophoto, another mesh or a point cloud a true one. The size is that of what the
/// calculation makes; a traditional orthophoto's is found in the background, and "N/A" stands until it is known. A
/// resolution that the user typed outlives a change of source as long as the new source allows it. It
/// changes no project object and remembers nothing; its hosts read the choice through the accessors.
class OrthophotoCalculationWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    OrthophotoCalculationWidget(const CsHandler& handler, MorvaneImageSet::Ptr images, MorvaneMesh::Vector meshes,
                                MorvanePointCloud::Vector clouds, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = {});

    /// Empty for a point cloud or no source; the previous step's placeholder is a mesh.
    MorvaneMesh::Ptr mesh() const;
    MorvanePointCloud::Ptr pointCloud() const;
    /// Metres per pixel.
    double resolution() const;
    bool hasSource() const { return mesh() || pointCloud(); }
    bool usesPreviousStep() const;
    /// Shows the error of the current source, or hides it. True when there is one.
    bool validate();
    void setPreviousStepAvailable(bool available);

private:
    void selectDefaultSource();
    void sourceChanged();
    /// Within the source's limits: the resolution the user typed, else the suggested one. A typed one that the limits
    /// leave out is replaced by the nearest limit, and the note says so.
    void proposeResolution(double least, double most, double suggested);
    void showSize();
    void showTraditionalSize(const MorvaneMeshCloud::Ptr& dsm, double resolution);
    void setSize(QSize size);
    QString error() const;

    const CsHandler& m_handler;
    MorvaneImageSet::Ptr m_images;
    MorvaneMesh::Vector m_meshes;
    MorvanePointCloud::Vector m_clouds;
    MorvaneMesh::Ptr m_placeholder;
    UnitSpecification m_sizeUnit;
    LengthField* m_resolution;
    QLabel* m_size;
    GroupedComboBox* m_source;
    QLabel* m_error;
    QLabel* m_note;
    /// In metres; empty until the user changes the field.
    std::optional<double> m_typedMetres;
    bool m_proposing = false;
    LatestResult<QSize> m_traditionalSize;
};
