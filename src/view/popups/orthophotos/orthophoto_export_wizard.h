/// The export of the orthophoto view's contents: the rendered orthophotos inside a chosen rectangle, with the
/// profiles, contour lines, volumes and CAD data drawn over them as the user ticks, either as one PDF page at a map
/// scale or as a georeferenced image (JPEG, TIFF or PNG with its world file) at a pixel size. It works with overlays
/// and no orthophoto too.
///
/// It starts from what the orthophoto view shows: the part of it that the rendered orthophotos cover, grown to the
/// pixel edges of the finest of them, at that orthophoto's own pixel size, so that at its defaults an image export
/// lies on that orthophoto's own pixels. Where they cover none of it (or none is rendered), the region is the
/// rectangle shown. Where the user picked rendered orthophotos in the list, it starts from their whole extent instead,
/// at the finest one's pixel size, whatever the view shows: a small image beside a large one is exported alone at its
/// defaults. The fields show these values rounded; what they hold is used until the user changes it.
///
/// An image's size is checked against the memory and the disk before anything is drawn: what cannot be made is refused
/// with its figures, and what is large or may not fit is made only when the user confirms it. The image is drawn and
/// written as one job of the host's runner, with its progress and its Stop.
///
/// Non-modal; it deletes itself when closed. GUI thread only.
#pragma once

#include "core/progress/approximator.h"
#include "ortho/orthophoto_merge.h"

#include <QPageLayout>
#include <QWizard>

class CsHandler;
class LengthField;
class MorvaneProject;
class PathField;
class QCheckBox;
class QComboBox;
class QvDofCut;
class WindowHost;
struct DofOverlays;

/// What is exported, in world coordinates.
struct DofExportScene {
    MorvaneDOF::Vector orthophotos;
    QRectF region; ///< North up: top() is the southern edge, as a QRectF of world coordinates has it.
    bool profiles = true;
    bool contourLines = true;
    bool volumes = true;
    bool cad = true;
};

/// A page whose printable area shows the region at 1:`scale`, from its top-left corner. Throws `FileError` when the
/// file cannot be written.
void writeDofPdf(const MorvaneProject& project, const CsHandler& handler, const DofExportScene& scene,
                 const QString& path, const QPageSize& size, QPageLayout::Orientation orientation, double scale);
/// The pixels of an image export of `region` at `pixelSize` metres. An edge within a millionth of a pixel of the
/// region's takes no further pixel.
struct DofImageSize {
    std::int64_t width = 0;
    std::int64_t height = 0;

    std::int64_t pixels() const { return width * height; }
    /// What the drawn image holds until it is written: four bytes a pixel.
    std::uint64_t memoryBytes() const { return 4 * static_cast<std::uint64_t>(pixels()); }
};
DofImageSize dofImageSize(const QRectF& region, double pixelSize);

/// The region at `pixelSize` metres, as an orthophoto named after the project, north up, whose tiles hold the pixels as
/// drawn, uncompressed: on an orthophoto's own grid they are its own. Call it from a job's thread:
/// the scene is drawn on the GUI thread a strip at a time, so the window answers meanwhile. Throws the stop error when
/// the job is stopped, and `std::invalid_argument` for a region of no pixel.
MorvaneDOF::Ptr renderDofImage(const MorvaneProject& project, const CsHandler& handler, const DofExportScene& scene,
                               double pixelSize, Approximator::Proxy& progress);

class DOFExportWizard : public QWizard {
    Q_OBJECT

public:
    enum class Kind { Pdf = 0, Image = 1 };

    /// `rect` is the world rectangle that the orthophoto view shows; `picked` the orthophotos chosen in the list, of
    /// which only the rendered ones count.
    DOFExportWizard(WindowHost& host, const QRectF& rect, Kind kind, const MorvaneDOF::Vector& picked = {},
                    QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QvDofCut& cut() const { return *m_cut; }
    PathField& pathField() const { return *m_path; }
    QComboBox* scaleBox() const { return m_scale; }

    bool validateCurrentPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Whether the image of `size` can be made and written to `path`, asking the user when it is large or may not fit;
    /// it says why when not.
    bool acceptsImageSize(const DofImageSize& size, const QString& path);
    DofExportScene exportScene() const;
    /// The size of the page and its buttons, within the screen.
    void fitToScreen();
    void reload();
    bool exportFile();

    WindowHost& m_host;
    Kind m_kind;
    DofManipulation::MergeOptions::Ptr m_options;
    QvDofCut* m_cut;
    std::array<QCheckBox*, 4> m_overlays{};
    PathField* m_path;
    QComboBox* m_paper = nullptr;
    QComboBox* m_orientation = nullptr;
    QComboBox* m_scale = nullptr;
    LengthField* m_pixelSize = nullptr;
    /// What the pixel size field holds, unrounded.
    double m_pixelMetres = 0;
    /// The page's fields and preview, inside its scroll area.
    QWidget* m_content = nullptr;
    bool m_fitted = false;
};
