/*
 * Builds the four pages of the image viewer and redraws them as the project changes. The
 * photograph and the two orientation views are made at once, the map only when its page is first
 * shown. makeViewer pairs the pages with their buttons, and followProject then connects the
 * project's signals with the viewer as context, so the order in the constructor matters. Where a
 * page has no view, its pointer is tested before each use. Changes of page, by the user or by
 * showPage, pass through the viewer's signal to pageShown, which draws the orientation view that
 * has come up.
 */
#include "app/window/image_viewer_pages.h"

#include "app/window/image_viewer.h"
#include "app/window/open_gl_notice.h"
#include "project/project.h"
#include "survey/project_calculations.h"
#include "view/map/map_render_area.h"
#include "view/render/render_area.h"
#include "view/render2d/image_render_area.h"
#include "view/widgets/look/icons.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Gives the free functions here the translation context of the window, in which the texts are
// kept.
struct WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(QvMorvane)
};

// The key serves twice: translated as the tooltip, and untranslated as an object name that stays
// the same in every language.
QPushButton* makeViewerButton(const char* icon, const char* toolTipKey) {
    auto* button = new QvViewerToolbarPushButton(viewerToolIcon(icon));
    button->setToolTip(WindowTexts::tr(toolTipKey));
    button->setObjectName(toolTipKey);
    return button;
}

/// A page whose content is made when it is first shown, so that a project whose page is never looked at costs nothing.
class DeferredPage : public QWidget {
public:
    explicit DeferredPage(std::function<QWidget*()> make) : m_make(std::move(make)) {
        new QVBoxLayout(this);
        layout()->setContentsMargins({});
    }

    // Null until the page has been shown for the first time.
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override {
        if (m_make) {
            // exchange empties m_make before the function runs, so the content is made once, even
            // if making it causes another show event.
            m_content = std::exchange(m_make, {})();
            layout()->addWidget(m_content);
        }
        QWidget::showEvent(event);
    }

private:
    std::function<QWidget*()> m_make;
    QWidget* m_content = nullptr;
};

} // namespace

ImageViewerPages::ImageViewerPages(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project, bool withOpenGl,
                                   std::function<void()> sparseCloudConverted)
    : m_csHandler(csHandler),
      m_project(std::move(project)),
      m_sparseCloudConverted(std::move(sparseCloudConverted)),
      m_photograph(new QvImageRenderArea) {
    m_photograph->setObjectName("photograph");
    QWidget* mapPage = makeMapPage();
    QWidget* telemetryPage = nullptr;
    QWidget* sparseCloudPage = nullptr;
    // Without OpenGL neither view is made; both pages hold a notice instead, and the view buttons
    // and redraws are left out.
    if (withOpenGl) {
        telemetryPage = makeOrientationPage(m_telemetryView, m_telemetryModel);
        sparseCloudPage = makeOrientationPage(m_sparseCloudView, m_sparseCloudModel);
    } else {
        telemetryPage = makeNoOpenGlNotice();
        sparseCloudPage = makeNoOpenGlNotice();
    }
    makeViewer(mapPage, telemetryPage, sparseCloudPage);
    followProject();
}

ImageViewerPages::~ImageViewerPages() = default;

QvMapsRenderArea* ImageViewerPages::map() const {
    // Null while the map page has not been shown, and also when it holds a notice instead of a
    // map, so callers must check. The static_cast is sound because makeMapPage puts nothing but a
    // DeferredPage into m_mapPage.
    return qobject_cast<QvMapsRenderArea*>(static_cast<DeferredPage*>(m_mapPage)->content());
}

void ImageViewerPages::showPage(Page page) {
    // A simulated click takes the same path as the user's, so the buttons, the toolbars and
    // pageShown follow.
    pageButton(page).click();
}

QPushButton& ImageViewerPages::pageButton(Page page) const {
    // The values of Page are indices here, so their order must match the one in which makeViewer
    // fills m_pageButtons: images, maps, telemetry, sparse cloud.
    return *m_pageButtons.at(std::size_t(page));
}

QWidget* ImageViewerPages::makeMapPage() {
    // This function runs at the first show, long after the constructor has passed, and reads the
    // members through `this`.
    m_mapPage = new DeferredPage([this]() -> QWidget* {
        // The web engine aborts the program where it finds no context to draw with.
        if (!hasOpenGlContext())
            return makeNoOpenGlNotice();
        try {
            return new QvMapsRenderArea(m_csHandler, m_project);
        } catch (const std::exception& error) {
            // The page shows the error's text, as an exception must not leave a Qt event handler.
            // The maker is used up by then, so the notice stays for the life of the page.
            return makeNotice(QString::fromStdString(error.what()));
        }
    });
    return m_mapPage;
}

// `view` refers to the member to be set. The widget returned is the same object, which lets
// makeViewer use the member as the page's key for its extra buttons.
QWidget* ImageViewerPages::makeOrientationPage(QvRenderArea*& view, MorViewModel& model) {
    view = new QvRenderArea(&m_csHandler, m_project, &model);
    view->hideButtons();
    return view;
}

void ImageViewerPages::makeViewer(QWidget* mapPage, QWidget* telemetryPage, QWidget* sparseCloudPage) {
    m_pageButtons = {makeViewerButton("images", QT_TRANSLATE_NOOP("QvMorvane", "show_images")),
                     makeViewerButton("maps", QT_TRANSLATE_NOOP("QvMorvane", "show_maps")),
                     makeViewerButton("telemetry", QT_TRANSLATE_NOOP("QvMorvane", "show_telemetry")),
                     makeViewerButton("sparse_cloud", QT_TRANSLATE_NOOP("QvMorvane", "show_sparse_cloud"))};
    // The order here must agree with m_pageButtons, as pageShown tells the pages apart by the
    // button's place.
    const QList<QPair<QPushButton*, QWidget*>> pages{{m_pageButtons[0], m_photograph},
                                                     {m_pageButtons[1], mapPage},
                                                     {m_pageButtons[2], telemetryPage},
                                                     {m_pageButtons[3], sparseCloudPage}};
    QMap<QWidget*, QList<QAbstractButton*>> extraButtons;
    /// The keys of the select, deselect and camera-name buttons.
    using Keys = std::array<const char*, 3>;
    // Makes the three buttons that both orientation views share; they differ in the view, its
    // model, the text keys and the method that switches the camera names.
    const auto viewButtons = [&](QvRenderArea* view, MorViewModel& model, Keys keys,
                                 void (QvRenderArea::*toggleTexts)(bool)) -> QList<QAbstractButton*> {
        QPushButton* select = makeViewerButton("select", keys[0]);
        QPushButton* deselect = makeViewerButton("deselect", keys[1]);
        QPushButton* texts = makeViewerButton("toggle_camera_texts", keys[2]);
        model.mirror(select, &MorViewModel::pointSelection);
        model.mirror(deselect, &MorViewModel::pointDeselection);
        texts->setCheckable(true);
        // Checked before `toggled` is connected, so this sends nothing; the direct call that
        // follows brings the view into the same state.
        texts->setChecked(true);
        (view->*toggleTexts)(true);
        QObject::connect(texts, &QPushButton::toggled, view, toggleTexts);
        return {select, deselect, texts};
    };
    if (m_telemetryView)
        extraButtons[m_telemetryView] = viewButtons(m_telemetryView, m_telemetryModel,
                                                    {QT_TRANSLATE_NOOP("QvMorvane", "telemetry_select"),
                                                     QT_TRANSLATE_NOOP("QvMorvane", "telemetry_deselect"),
                                                     QT_TRANSLATE_NOOP("QvMorvane", "telemetry_toggle_text")},
                                                    &QvRenderArea::toggleTelemetryText);
    if (m_sparseCloudView) {
        QList<QAbstractButton*> buttons = viewButtons(m_sparseCloudView, m_sparseCloudModel,
                                                      {QT_TRANSLATE_NOOP("QvMorvane", "sparse_cloud_select"),
                                                       QT_TRANSLATE_NOOP("QvMorvane", "sparse_cloud_deselect"),
                                                       QT_TRANSLATE_NOOP("QvMorvane", "sparse_cloud_toggle_text")},
                                                      &QvRenderArea::toggleSparseCloudText);
        QPushButton* convert =
            makeViewerButton("convert_to_point_cloud", QT_TRANSLATE_NOOP("QvMorvane", "sparse_cloud_convert"));
        QObject::connect(convert, &QPushButton::clicked, convert, [this] { convertSparseCloud(); });
        // Position 2 puts it before the camera-name button: select, deselect, convert, texts.
        buttons.insert(2, convert);
        extraButtons[m_sparseCloudView] = buttons;
    }
    m_viewer = new ImageViewer(pages, extraButtons);
    // The viewer's first signal, sent while it was constructed, is missed here; the queued one
    // that follows reaches this connection.
    QObject::connect(m_viewer, &ImageViewer::currentChanged, m_viewer,
                     [this](const QPushButton* button) { pageShown(button); });
}

void ImageViewerPages::convertSparseCloud() {
    addSparsePointCloud(*m_project);
    // The callback is optional, and calling an empty std::function would throw.
    if (m_sparseCloudConverted)
        m_sparseCloudConverted();
}

void ImageViewerPages::followProject() {
    // The connections belong to the image set that the project holds at this moment. They end with
    // the viewer, which is their context object, and being queued they run from its event loop
    // after the emitting code has moved on.
    const MorvaneImageSet* images = m_project->imageSet().get();
    QObject::connect(
        images, &MorvaneImageSet::telemetryChanged, m_viewer,
        [this] {
            const Bundle& bundle = *m_project->imageSet()->bundle();
            // Either kind of prior position is enough: no poses but three control points still
            // turn to the map, while telemetry that leaves both empty does not change the page.
            if (!bundle.poses_prior.empty() || !bundle.ground_control_points_prior.empty())
                showPage(Page::Map);
        },
        Qt::QueuedConnection);
    // The two orientation views are made together or not at all, so this one test covers the
    // telemetry view too.
    if (!m_sparseCloudView)
        return;
    // The viewer does not turn to the sparse cloud by itself: an orientation mostly ends inside a batch, and the first
    // drawing of a 3D view would stall the window then (half a second without a graphics card).
    QObject::connect(
        images, &MorvaneImageSet::bundleChanged, m_viewer,
        [this] {
            // A bundle without oriented images leaves the drawing as it was.
            if (m_project->imageSet()->hasOrientedImages())
                m_sparseCloudView->renderSparseCloud(true);
        },
        Qt::QueuedConnection);
    // A new bundle may lie elsewhere, so the camera is reset; a change of metadata below redraws
    // with the camera left alone.
    QObject::connect(
        m_project.get(), &MorvaneProject::bundleChanged, m_viewer, [this] { renderOrientationViews(true); },
        Qt::QueuedConnection);
    QObject::connect(
        images, &MorvaneImageSet::metadataChanged, m_viewer, [this] { renderOrientationViews(false); },
        Qt::QueuedConnection);
}

// Redraws both orientation views, whether or not their pages are in front.
void ImageViewerPages::renderOrientationViews(bool resetCamera) {
    if (m_telemetryView)
        m_telemetryView->renderTelemetry(resetCamera);
    if (m_sparseCloudView)
        m_sparseCloudView->renderSparseCloud(resetCamera);
}

void ImageViewerPages::pageShown(const QPushButton* button) {
    // Pages 2 and 3 are redrawn whenever they come up, without resetting the camera, so the user's
    // viewpoint survives a change of page. The photograph and the map need nothing here.
    if (button == m_pageButtons[2] && m_telemetryView)
        m_telemetryView->renderTelemetry(false);
    else if (button == m_pageButtons[3] && m_sparseCloudView)
        m_sparseCloudView->renderSparseCloud(false);
}
