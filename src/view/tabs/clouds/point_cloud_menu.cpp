/// The context menu of the point-cloud tree, and the two widget actions that it embeds.
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds/point_cloud_tab_commands.h"
#include "view/tabs/registration_commands.h"
#include "view/tabs/row_menus.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QActionGroup>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QWidgetAction>

#include <limits>

namespace {

constexpr int kMaxPointsStep = 1'000'000;
// The renderer's value for no limit. The spin box cannot hold it and shows 0 instead, so it is
// translated both when the box is filled and when it is changed.
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

/// A spin box of the most points that the renderer draws; 0 is "unlimited".
class MaxPointsAction : public QWidgetAction {
public:
    MaxPointsAction(PointCloudRender& renderer, QObject* parent) : QWidgetAction(parent), m_renderer(renderer) {}

    QWidget* createWidget(QWidget* parent) override {
        auto* box = new IntegerField(parent);
        const std::size_t points = m_renderer.cloud()->size();
        // The box counts in int, so the size is capped before the cast: 3,000,000,000 points give
        // a maximum of 2,147,483,647 instead of an overflowed number.
        box->setRange(0, static_cast<int>(std::min<std::size_t>(points, std::numeric_limits<int>::max())));
        box->setSingleStep(kMaxPointsStep);
        box->setGroupSeparatorShown(true);
        // Qt shows this text in place of the minimum, so it depends on the range starting at 0.
        box->setSpecialValueText(QvPointCloudTab::tr("unlimited"));
        const std::size_t shown = m_renderer.maxPoints();
        // No limit is tested first, or it would be capped to the maximum like any large number. A
        // limit of 5,000,000 on a cloud of 2,000,000 points is shown as 2,000,000.
        box->setValue(shown == kUnlimited ? 0 : static_cast<int>(std::min<std::size_t>(shown, box->maximum())));
        // Connected after the value is set, so that merely opening the menu does not write a
        // capped limit back to the renderer.
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
            m_renderer.setMaxPoints(value == 0 ? kUnlimited : static_cast<std::size_t>(value));
        });
        return box;
    }

private:
    // A plain reference: the renderer has to outlive this action, and with it the menu that owns
    // it.
    PointCloudRender& m_renderer;
};

// A slider for the size at which the renderer draws the points, in whole steps from 1 to 10.
class PointSizeAction : public QWidgetAction {
public:
    PointSizeAction(PointCloudRender& renderer, QObject* parent) : QWidgetAction(parent), m_renderer(renderer) {}

    QWidget* createWidget(QWidget* parent) override {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setFocusPolicy(Qt::WheelFocus);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(2);
        slider->setSingleStep(1);
        slider->setRange(1, 10);
        // The cast drops the fraction, so a size of 2.7 shows as 2. As the signal is connected
        // afterwards, the renderer keeps 2.7 until the slider is moved.
        slider->setValue(static_cast<int>(m_renderer.pointSize()));
        connect(slider, &QSlider::valueChanged, this,
                [this](int value) { m_renderer.setPointSize(static_cast<float>(value)); });
        return slider;
    }

private:
    PointCloudRender& m_renderer;
};

} // namespace

void QvPointCloudTab::openContextMenu(const QModelIndex& index, const QPoint& position) {
    TabParts::runRowMenu(makeContextMenu(index), position);
}

// Tells the kind of row by the type stored under Qt::UserRole. Returns null for an invalid index
// and for rows without a menu, such as the group headings; otherwise the caller receives the menu.
QMenu* QvPointCloudTab::makeContextMenu(const QModelIndex& index) {
    if (!index.isValid())
        return nullptr;
    const QVariant data = index.data(Qt::UserRole);
    // Held by a unique_ptr so that the early returns below delete it; release() gives it up only
    // once it is filled.
    std::unique_ptr<QMenu> menu(TabParts::newRowMenu(this));
    if (const auto cloud = data.value<MorvanePointCloud::Ptr>()) {
        addCloudEntries(*menu, cloud);
    } else if (data.userType() == qMetaTypeId<MorvanePointCloud::Code>()) {
        // A class row carries only its code, so the cloud comes from the row above it.
        const auto cloud = index.parent().data(Qt::UserRole).value<MorvanePointCloud::Ptr>();
        if (!cloud)
            return nullptr;
        addClassEntries(*menu, cloud, data.value<MorvanePointCloud::Code>());
    } else if (const auto group = data.value<MorvaneExternalViewGroup::Ptr>()) {
        TabParts::addDeleteAction(*menu, tr("external_view_group_remove"), [this, group] {
            if (confirm("remove_external_view_group"))
                host().project()->removeExternalViewGroup(group);
        });
    } else if (const auto view = data.value<MorvaneExternalView::Ptr>()) {
        TabParts::addDeleteAction(*menu, tr("external_view_remove"), [this, view] {
            if (!confirm("remove_external_view"))
                return;
            // The group is looked up when the entry is used and the question answered, not when
            // the menu is built; if no group holds the view any more, nothing happens.
            if (const auto holder = host().project()->externalViewGroupOf(view))
                holder->removeExternalViews({view});
        });
    } else {
        return nullptr;
    }
    return menu.release();
}

// Derives the question from the key: "remove_normals" is the title and "remove_normals_confirm"
// the text, so each key passed here needs both translations. Any answer but Yes counts as a
// refusal.
bool QvPointCloudTab::confirm(const char* key) {
    return QvUtils::warning(this, tr(key), tr((QByteArray(key) + "_confirm").constData()), QvUtils::Yes | QvUtils::No,
                            QvUtils::Yes) == QvUtils::Yes;
}

// The actions capture the shared pointer by value, so the cloud lives as long as they do. What the
// cloud has, such as normals, is read while the menu is built and decides which entries appear.
void QvPointCloudTab::addCloudEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud) {
    addRendererEntries(menu, cloud);

    menu.addAction(tr("transform"), this, [this, cloud] {
        closeColorSelectDialog();
        RegistrationCommands::transform(host(), cloud);
    });
    menu.addAction(QCoreApplication::translate("QvMorvane", "clip"), this,
                   [this, cloud] { PointCloudCommands::clipByCadLayers(host(), cloud, this); });
    menu.addAction(tr("reduce_point_cloud"), this,
                   [this, cloud] { PointCloudCommands::reducePoints(host(), cloud, this); });
    menu.addAction(tabText("manual_registration"), this, [this, cloud] {
        closeColorSelectDialog();
        RegistrationCommands::registerByPoints(host(), cloud, this);
    });
    QAction* automatic = menu.addAction(tr("automatic_registration"), this, [this, cloud] {
        closeColorSelectDialog();
        RegistrationCommands::registerAutomatically(host(), cloud, this);
    });
    automatic->setEnabled(offersAutomaticRegistration());
    menu.addSeparator();
    menu.addAction(tr("set_class_to_points"), this, [this, cloud] {
        closeColorSelectDialog();
        PointCloudCommands::addSelectedPointsToClass(host(), cloud, this);
    });
    menu.addSeparator();
    menu.addAction(tr("calculate_colors"), this, [this, cloud] {
        closeColorSelectDialog();
        if (confirm("calculate_cloud_color"))
            PointCloudCommands::calculateCloudColors(host(), cloud);
    });
    menu.addSeparator();
    if (!cloud->hasNormals()) {
        menu.addAction(tr("calculate_normals"), this, [this, cloud] {
            if (confirm("calculate_normals"))
                PointCloudCommands::calculateNormals(host(), cloud, this);
        });
    } else {
        menu.addAction(tr("remove_normals"), this, [this, cloud] {
            closeColorSelectDialog();
            if (!confirm("remove_normals"))
                return;
            // The flag changes before the signal goes out, so that listeners who ask for the
            // normals get the new answer.
            cloud->setHasNormals(false);
            Q_EMIT cloud->cloudModelChanged(MorvaneCloud::Normals);
        });
        menu.addAction(tr("invert_normals"), this, [cloud] { invertNormals(*cloud); });
    }
    addAttributeEntries(menu, cloud);
    menu.addSeparator();
    // The command is optional: without it the entry is left out, so the action never calls an
    // empty one.
    if (m_commands.savePointCloudAs)
        menu.addAction(QCoreApplication::translate("QvMorvane", "save_as"), this, [this, cloud] {
            closeColorSelectDialog();
            m_commands.savePointCloudAs(cloud);
        });
    TabParts::addDeleteAction(menu, [this, cloud] {
        closeColorSelectDialog();
        removeObjectsWithConfirmation({cloud});
    });
}

// Adds nothing, not even the separator, when there is no render area or it has no renderer for
// this cloud. The actions keep plain pointers to both, which must stay valid while the menu can be
// used.
void QvPointCloudTab::addRendererEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud) {
    QvRenderArea* view = host().renderArea();
    PointCloudRender* renderer = view ? view->pointCloudRenderer(cloud.get()) : nullptr;
    if (!renderer)
        return;
    TabParts::addZoomAction(menu, *view, *renderer, "point_cloud");
    TabParts::addToggle(menu, tabText("shading"), renderer->shadingEnabled(),
                        [renderer](bool on) { renderer->setShadingEnabled(on); });

    // Type and colormap texture are always set together; a new type alone would be drawn with the
    // texture of the previous one. Captures by value, because the actions run after this function
    // has returned.
    const auto setType = [view, renderer](HeightmapType type) {
        renderer->setHeightmapType(type);
        renderer->setColormapTexture(view->renderers().colormapTexture(type));
    };
    if (cloud->hasIntensity() || cloud->hasGpsTimes() || cloud->hasReturns()) {
        QMenu* types = menu.addMenu(tabText("heightmap"));
        auto* group = new QActionGroup(types);
        // May capture by reference, as it is called only within this block. The action that it
        // creates runs later and therefore gets copies of setType and type.
        const auto addType = [&](const char* key, HeightmapType type, bool present) {
            if (present)
                TabParts::addChoice(*types, *group, tabText(key), renderer->heightmapType() == type,
                                    [setType, type] { setType(type); });
        };
        addType("heightmap_none", HeightmapType::None, true);
        addType("heightmap_height", HeightmapType::Height, true);
        addType("heightmap_intensity", HeightmapType::Intensity, cloud->hasIntensity());
        addType("heightmap_gps_time", HeightmapType::GpsTime, cloud->hasGpsTimes());
        addType("heightmap_return_data", HeightmapType::ReturnData, cloud->hasReturns());
    } else {
        // Without extra attributes only height is left to choose, so a toggle is enough. Any type
        // but None counts as on, and switching on selects Height.
        TabParts::addToggle(menu, tabText("heightmap"), renderer->heightmapType() != HeightmapType::None,
                            [setType](bool on) { setType(on ? HeightmapType::Height : HeightmapType::None); });
    }
    // The menu is the parent of both widget actions, so they are deleted together with it.
    menu.addMenu(tr("max_points"))->addAction(new MaxPointsAction(*renderer, &menu));
    menu.addMenu(tr("point_render_size"))->addAction(new PointSizeAction(*renderer, &menu));
    TabParts::addColorMenu(menu, tr("render_color_point"), "QvPointCloudTab", *renderer, this,
                           [this] { closeColorSelectDialog(); });
    menu.addSeparator();
}

void QvPointCloudTab::addAttributeEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud) {
    struct Attribute {
        const char* key;
        bool present;
        std::function<void()> empty;
    };
    const Attribute attributes[] = {
        {"remove_intensity", cloud->hasIntensity(), [cloud] { cloud->intensity().clear(); }},
        {"remove_gps_time", cloud->hasGpsTimes(), [cloud] { cloud->gpsTimes().clear(); }},
        {"remove_return_data", cloud->hasReturns(), [cloud] { cloud->returns().clear(); }},
    };
    // Checked up front, so that a cloud with none of these attributes does not get a stray
    // separator.
    if (std::ranges::none_of(attributes, &Attribute::present))
        return;
    menu.addSeparator();
    for (const Attribute& attribute : attributes) {
        if (!attribute.present)
            continue;
        // Copies the key and the function out of the array, which is gone by the time the action
        // runs. The key points to a string literal, so copying the pointer is enough.
        menu.addAction(tr(attribute.key), this, [this, cloud, key = attribute.key, empty = attribute.empty] {
            if (!confirm(key))
                return;
            empty();
            Q_EMIT cloud->cloudModelChanged(MorvaneCloud::Normals);
        });
    }
}

void QvPointCloudTab::addClassEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud, std::uint8_t code) {
    menu.addAction(tr("set_this_class_to_points"), this, [cloud, code] {
        PointCloudCommands::assignClassToSelectedPoints(*cloud, code, PointClass{true, {}});
    });
    menu.addSeparator();
    QAction* remove = TabParts::addDeleteAction(menu, tr("point_class_remove"), [cloud, code] {
        cloud->removePointClass(code);
        const auto& left = cloud->pointClasses();
        // A lone NA class gets no row in the tree, and so no check box. Had it been hidden, its
        // points could no longer be shown from there; it is therefore made visible again, with its
        // name kept.
        if (left.size() == 1 && left.begin()->first == MorvanePointCloud::NA)
            cloud->setPointClassInfo(MorvanePointCloud::NA, PointClass{true, left.begin()->second.name});
    });
    // NA itself cannot be removed; its entry stays in the menu but is disabled.
    remove->setEnabled(code != MorvanePointCloud::NA);
}
