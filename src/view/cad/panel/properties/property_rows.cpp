#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/cad/panel/properties/item_property_managers.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/panel/properties/property_texts.h"
#include "view/cad/panel/properties/selection_property_manager.h"
#include "view/cad/tools/controller.h"

using property_texts::text;
using Model = GeomDataPropertyListModel;

namespace {

std::shared_ptr<PropertyManager> chooseManager(const std::shared_ptr<cad::Controller>& controller,
                                               const CsHandler* handler) {
    if (!controller->isCurrentItemEmpty())
        return std::make_shared<PropertyManagerItem>(&controller->currentItem(), handler);
    if (controller->isSelectionTool()) {
        for (const auto& [kind, indices] : controller->selection())
            if (!indices.empty())
                return std::make_shared<PropertyManagerSelection>(controller, handler);
        return nullptr;
    }
    if (controller->toolProperties().isActive())
        return std::make_shared<PropertyManagerTool>(controller.get());
    return nullptr;
}

/// What one build knows of its manager, asked once.
struct Situation {
    explicit Situation(const PropertyManager& m)
        : kind(m.managerKind()),
          onlyLines(m.isLine(true)),
          onlyCircles(m.isCircle(true)),
          onlyPoints(m.isPoint(true)),
          onlyMeasurements(m.isMeasurement(true)),
          anyLines(m.isLine(false)),
          anyCircles(m.isCircle(false)),
          anyPoints(m.isPoint(false)),
          anyMeasurements(m.isMeasurement(false)) {}

    bool isItem() const { return kind == PropertyManager::ItemManager; }
    bool isSelection() const { return kind == PropertyManager::SelectionManager; }
    bool isElement() const { return isItem() || isSelection(); }
    /// Lines and measurements, with no point and no circle.
    bool onlyPolylines() const { return (anyLines || anyMeasurements) && !anyPoints && !anyCircles; }
    bool onlyOnePolylineKind() const { return onlyLines || onlyMeasurements; }

    int kind;
    bool onlyLines, onlyCircles, onlyPoints, onlyMeasurements;
    bool anyLines, anyCircles, anyPoints, anyMeasurements;
};

QString typeText(const Situation& s) {
    if (s.onlyLines)
        return text("item_type_polyline");
    if (s.onlyCircles)
        return text("item_type_circle");
    if (s.onlyPoints)
        return text("item_type_point");
    if (s.onlyMeasurements)
        return text("item_type_measurement");
    return s.isSelection() ? text("type_mixed") : QString();
}

/// Builds the rows of one group.
class Rows {
public:
    Rows(Model::Item* root, const QString& title, std::shared_ptr<PropertyManager> manager)
        : m_root(root), m_manager(std::move(manager)) {
        m_group = std::make_unique<Model::GroupItem>(root, title);
    }
    ~Rows() {
        if (m_group->childCount() > 0)
            m_root->append(std::move(m_group));
    }

    template <class T, class... Args>
    void add(Args&&... args) {
        m_group->append(std::make_unique<T>(m_group.get(), m_manager, std::forward<Args>(args)...));
    }
    void addText(const QString& name, const QString& value, bool valid = true, const QString& altText = {}) {
        m_group->append(std::make_unique<Model::PlainTextItem>(m_group.get(), name, value, valid, altText));
    }

private:
    Model::Item* m_root;
    std::shared_ptr<PropertyManager> m_manager;
    std::unique_ptr<Model::GroupItem> m_group;
};

} // namespace

void GeomDataPropertyListModel::buildRows() {
    beginResetModel();
    m_root->clear();
    m_manager.reset();
    const std::shared_ptr<PropertyManager> manager = chooseManager(m_controller, m_handler);
    if (manager) {
        m_manager = manager;
        const PropertyManager& m = *manager;
        const Situation s(m);
        const UnitSpecification unit = property_texts::lengthUnit(*m_handler);
        const auto length = [&unit](double metres) {
            return property_texts::withUnit(metres / unit.factor, unit.symbol);
        };
        const QString areaUnit = unit.symbol + QvUtils::superscriptNumber(2);
        const auto areaRow = [&](Rows& rows, const char* name, const PropertyManager::MeasureResult& result,
                                 const QString& reason) {
            rows.addText(text(name), property_texts::withUnit(result.value / (unit.factor * unit.factor), areaUnit),
                         result.status == PropertyManager::MeasureResult::Valid, QStringLiteral("(%1)").arg(reason));
        };

        {
            Rows general(m_root.get(), text("parameter_general"), manager);
            general.addText(text("parameter_type"), typeText(s));
            general.add<LayerItem>();
            general.add<ColorItem>();
            if (!s.onlyPoints)
                general.add<LineWeightItem>();
        }
        {
            Rows attributes(m_root.get(), text("parameter_attributes"), manager);
            if (s.isElement() && s.onlyPolylines()) {
                attributes.add<OptionItem>(OptionItem::Closed);
            } else if (s.isElement() && s.onlyPoints) {
                attributes.add<PointNameItem>();
                attributes.add<PointCodeItem>();
            }
        }
        if (s.isItem() || (s.isSelection() && (s.onlyCircles || s.onlyPoints || s.onlyPolylines()))) {
            Rows geometry(m_root.get(), text("parameter_geometry"), manager);
            if (s.isItem() && s.onlyOnePolylineKind())
                geometry.add<VertexSelectedItem>();
            if (s.isItem() || s.onlyCircles || s.onlyPoints)
                for (int axis = 0; axis < 3; ++axis)
                    geometry.add<CoordItemBase>(axis, m_handler);
            if (s.onlyCircles) {
                geometry.add<CircleRadiusItem>(m_handler);
                if (s.isItem())
                    geometry.addText(text("parameter_circumference"), length(m.circumference()));
            }
            const bool single = s.isItem() && s.onlyOnePolylineKind();
            const bool total = !single && s.isSelection() && s.onlyPolylines();
            if (single || total) {
                geometry.addText(text(single ? "parameter_length_2d" : "parameter_total_length_2d"),
                                 length(m.length2d()));
                geometry.addText(text(single ? "parameter_length_3d" : "parameter_total_length_3d"),
                                 length(m.length3d()));
                const bool allClosed = m.closedState() == TristateYes;
                const char* notClosed =
                    single ? (s.onlyLines ? "parameter_line_not_closed" : "parameter_measurement_not_closed")
                           : (s.onlyLines ? "parameter_lines_not_closed" : "parameter_measurements_not_closed");
                areaRow(geometry, single ? "parameter_area_2d" : "parameter_total_area_2d", m.area2d(),
                        text(allClosed ? "parameter_area_2d_incalculable" : notClosed));
                if (s.onlyMeasurements) {
                    const char* notClosed3d =
                        single ? "parameter_measurement_not_closed" : "parameter_measurements_not_closed";
                    areaRow(geometry, single ? "parameter_area_3d" : "parameter_total_area_3d", m.area3d(),
                            text(allClosed ? "parameter_area_3d_incalculable" : notClosed3d));
                }
            }
        }
        if (s.isElement() && (s.onlyPoints || s.onlyMeasurements)) {
            Rows display(m_root.get(), text("parameter_display"), manager);
            display.add<FontSizeItem>();
            if (s.onlyMeasurements)
                for (const auto kind : {OptionItem::Distance2d, OptionItem::Distance3d, OptionItem::Area2d,
                                        OptionItem::Area3d, OptionItem::Slope, OptionItem::DeltaHeight,
                                        OptionItem::Azimuth, OptionItem::TotalDistance2d, OptionItem::TotalDistance3d})
                    display.add<OptionItem>(kind);
            else
                for (const auto kind : {OptionItem::PointName, OptionItem::PointHeight, OptionItem::PointCode})
                    display.add<OptionItem>(kind);
        }
    }
    endResetModel();
}
