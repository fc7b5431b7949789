// A long seeded stream of everything that reaches the controller: clusters of snapper events with the mouse event
// of their gesture, keys, tool switches, plane definition, items and property edits, snapshots and layer deletions.
// Run it under the sanitizers; it checks that uids stay unique and that no element changes unless it was the current
// one or was clicked.

#include "view/cad/tools/controller_fixture.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <random>
#include <unordered_map>
#include <unordered_set>

namespace cadtest {
namespace {

using cad::Controller;
using namespace drawing;

// One step is one action. The closing check wants more than a fiftieth of this, 2000, of each kind
// of action, so the count and the shares in the loop belong together.
constexpr int kEvents = 100'000;
// Fixed, so that a failing step comes back on the next run. The distributions are left to each
// standard library, so the same seed may give another stream on another platform.
constexpr unsigned kSeed = 43;

// Compares in order and with exact floats, since an untouched element must not even be rounded
// anew. The sizes are compared first, which keeps the index valid for both lists.
bool sameVertices(const AbstractPolyline& a, const AbstractPolyline& b) {
    if (a.vertices.size() != b.vertices.size())
        return false;
    for (int i = 0; i < a.vertices.size(); ++i)
        if (a.vertices[i].uid != b.vertices[i].uid || a.vertices[i].color != b.vertices[i].color ||
            a.vertices[i].position != b.vertices[i].position)
            return false;
    return true;
}

// The uid is left out, as the two lines were already matched by it. A property missing from these
// comparisons can change without the test noticing, so a new one has to be added here.
bool same(const Line& a, const Line& b) {
    return a.layerId == b.layerId && a.color == b.color && a.lineWeight == b.lineWeight && a.closed == b.closed &&
           sameVertices(a, b);
}

bool same(const Measurement& a, const Measurement& b) {
    bool flags = true;
    // The table holds pointers to members, so a flag added to it is compared here without further
    // code.
    for (const auto flag : cad::kMeasurementFlags)
        flags = flags && a.*flag == b.*flag;
    return a.layerId == b.layerId && a.color == b.color && a.lineWeight == b.lineWeight && a.closed == b.closed &&
           a.fontSize == b.fontSize && a.offset == b.offset && flags && sameVertices(a, b);
}

bool same(const Circle& a, const Circle& b) {
    return a.layerId == b.layerId && a.color == b.color && a.lineWeight == b.lineWeight && a.center == b.center &&
           a.radius == b.radius && a.extrusionDirection == b.extrusionDirection;
}

bool same(const Point& a, const Point& b) {
    return a.layerId == b.layerId && a.color == b.color && a.fontSize == b.fontSize && a.location == b.location &&
           a.name == b.name && a.code == b.code && a.displayName == b.displayName &&
           a.displayHeight == b.displayHeight && a.displayCode == b.displayCode;
}

// Element uids must be unique within their list, vertex uids only within their own element: two
// lines may both have a vertex 1. The vertex part is compiled only for polylines, because circles
// and points have no vertices member.
template <class T>
bool uniqueUids(const ElementList<T>& list) {
    std::unordered_set<std::int64_t> uids;
    for (const T& element : list) {
        if (!uids.insert(element.uid).second)
            return false;
        if constexpr (std::is_base_of_v<AbstractPolyline, T>) {
            std::unordered_set<std::int64_t> vertexUids;
            for (const Vertex& vertex : element.vertices)
                if (!vertexUids.insert(vertex.uid).second)
                    return false;
        }
    }
    return true;
}

/// The drawing as it was, by kind and uid.
struct Shadow {
    // Keyed by uid, not by index, since deleting an element shifts the indices of those behind it.
    std::unordered_map<std::int64_t, Line> lines;
    std::unordered_map<std::int64_t, Measurement> measurements;
    std::unordered_map<std::int64_t, Circle> circles;
    std::unordered_map<std::int64_t, Point> points;

    explicit Shadow(const MorvaneGeometryData& data) {
        take(data.lines(), lines);
        take(data.measurements(), measurements);
        take(data.circles(), circles);
        take(data.points(), points);
    }

    // emplace() keeps the first of two elements with the same uid, so the copy is complete only
    // while uids are unique, which each step checks at its end.
    template <class T>
    static void take(const ElementList<T>& list, std::unordered_map<std::int64_t, T>& into) {
        for (const T& element : list)
            into.emplace(element.uid, element);
    }
};

/// The uids that an action may change, by kind.
struct Touched {
    // The kind is part of the key because uids are checked for uniqueness per list only; a line
    // and a circle might share one.
    std::set<std::pair<int, std::int64_t>> elements;

    bool contains(int kind, std::int64_t uid) const { return elements.contains({kind, uid}); }
};

// Walks the present list, so deleted elements are not reported, and new ones are skipped because
// before does not know them. An element of kind 1 with uid 17 that changed without permission adds
// " 1:17"; an empty result means that all is well.
template <class T>
std::string changedElements(const ElementList<T>& list, const std::unordered_map<std::int64_t, T>& before, int kind,
                            const Touched& touched) {
    std::string changed;
    for (const T& element : list) {
        const auto found = before.find(element.uid);
        if (found != before.end() && !touched.contains(kind, element.uid) && !same(found->second, element))
            changed += " " + std::to_string(kind) + ":" + std::to_string(element.uid);
    }
    return changed;
}

class RandomInput : public ControllerTest {
protected:
    // The single source of chance for the whole test. Any draw added, dropped or moved changes
    // everything that follows it in the stream.
    std::mt19937 random{kSeed};

    // Both bounds are included, so a list needs size - 1 as the upper one and must not be empty.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float uniformFloat(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    int listSize(int kind) const {
        const MorvaneGeometryData& d = *project->geometryData();
        switch (kind) {
        case cad::LineElement:
            return d.lines().size();
        case cad::MeasurementElement:
            return d.measurements().size();
        case cad::CircleElement:
            return d.circles().size();
        default:
            return d.points().size();
        }
    }

    // Gives kNoUid for an index outside the list, so the deliberately wrong indices from
    // anyIndex() can be passed without a check by the caller.
    std::int64_t uidAt(int kind, int index) const {
        const MorvaneGeometryData& d = *project->geometryData();
        if (index < 0 || index >= listSize(kind))
            return kNoUid;
        switch (kind) {
        case cad::LineElement:
            return d.lines()[index].uid;
        case cad::MeasurementElement:
            return d.measurements()[index].uid;
        case cad::CircleElement:
            return d.circles()[index].uid;
        default:
            return d.points()[index].uid;
        }
    }

    // Reaches two below the list and two or more past its last entry: for four elements, -2 to 6,
    // of which 0 to 3 exist. The controller has to bear indices that no longer fit the drawing.
    int anyIndex(int kind) { return uniform(-2, listSize(kind) + 2); }

    // Builds one event of a random type on the heap for the caller to pass on. An element named by
    // a click is added to touched, as the controller may then change it.
    cad::SnapperEventBase* snapperEvent(Touched& touched) {
        const cad::EventTypes& t = cad::eventTypes();
        const int gesture = uniform(0, 4);
        const auto typeOf = [gesture](const cad::SnapperTypes& types) {
            const int all[] = {types.hover, types.leave, types.click, types.doubleClick, types.miss};
            // Not every type has all five gestures. Where one is None, a hover is sent instead;
            // the gesture number stays, so such an event may still add its element to touched.
            return all[gesture] != QEvent::None ? all[gesture] : types.hover;
        };
        const RenderUtility::SimplePoint point =
            simplePoint(uniformFloat(-50, 50), uniformFloat(-50, 50), uniformFloat(-5, 5));
        // Events arrive in either frame, so code that mixes up the origins meets both.
        const Origin origin = chance(0.5) ? kDataOrigin : kViewOrigin;
        const float depth = chance(0.1) ? std::numeric_limits<float>::infinity() : uniformFloat(0, 1);
        // Control comes in a fifth of the events, and Alt in a tenth of the rest, which is 8 in
        // 100.
        const int modifiers = chance(0.2) ? int(Qt::ControlModifier) : chance(0.1) ? int(Qt::AltModifier) : 0;
        const bool current = chance(0.2);
        // Segment and vertex numbers are drawn without a look at the element, so they may be
        // negative or beyond its end.
        const int a = uniform(-1, 5);
        const int b = uniform(-1, 5);
        const auto element = [&](int kind) {
            const int index = anyIndex(kind);
            // Only clicks, gesture 2, and double clicks, 3, give leave to change an element. If a
            // hover, leave or miss alters one, the main test reports it.
            if (gesture == 2 || gesture == 3)
                touched.elements.insert({kind, uidAt(kind, index)});
            return index;
        };
        switch (uniform(0, 17)) {
        case 0:
            return new cad::GeomdataLineEvent(typeOf(t.line), point, origin, depth, modifiers, current,
                                              element(cad::LineElement), a, b);
        case 1:
            return new cad::GeomdataLineMidpointEvent(typeOf(t.lineMidpoint), point, origin, depth, modifiers, current,
                                                      element(cad::LineElement), a, b);
        case 2:
            return new cad::GeomdataLineVertexEvent(typeOf(t.lineVertex), point, origin, depth, modifiers, current,
                                                    element(cad::LineElement), a);
        case 3:
            return new cad::GeomdataMeasurementEvent(typeOf(t.measurement), point, origin, depth, modifiers, current,
                                                     element(cad::MeasurementElement), a, b);
        case 4:
            return new cad::GeomdataMeasurementVertexEvent(typeOf(t.measurementVertex), point, origin, depth, modifiers,
                                                           current, element(cad::MeasurementElement), a);
        case 5:
            return new cad::GeomdataLinePerpendicularEvent(typeOf(t.perpendicular), point, origin, depth, modifiers,
                                                           current, a, b, element(cad::LineElement));
        case 6:
            return new cad::GeomdataCircleEvent(typeOf(t.circle), point, origin, depth, modifiers, current,
                                                element(cad::CircleElement));
        case 7:
            return new cad::GeomdataCircleCenterEvent(typeOf(t.circleCenter), point, origin, depth, modifiers, current,
                                                      element(cad::CircleElement));
        case 8:
            return new cad::GeomdataPointEvent(typeOf(t.point), point, origin, depth, modifiers, current,
                                               element(cad::PointElement));
        case 9: {
            // The kind decides which list the index is drawn from: 2 takes measurements, the
            // others take lines. The same kind is recorded in touched, so the two must stay in
            // step.
            const int kind = uniform(0, 3);
            return new cad::GeomdataExtendEvent(typeOf(t.extend), point, origin, depth, modifiers, kind,
                                                element(kind == 2 ? cad::MeasurementElement : cad::LineElement), a, b);
        }
        case 10: {
            const int kind = uniform(0, 3);
            return new cad::GeomdataTrimEvent(typeOf(t.trim), point, origin, depth, modifiers, kind,
                                              element(kind == 2 ? cad::MeasurementElement : cad::LineElement), a, b,
                                              point, point);
        }
        case 11:
            // Converted to unsigned, -1 becomes the largest 64-bit value, so this also tries an
            // index far past the end of the cache.
            return new cad::GeomdataCachedItemEvent(typeOf(t.cachedItem), point, origin, depth, modifiers,
                                                    simplePoint(0, 0, 0), std::uint64_t(uniform(-1, 3)), chance(0.5));
        case 12:
            return new cad::GeomdataUCSExtrusionEvent(typeOf(t.ucsExtrusion), point, origin, depth, modifiers,
                                                      simplePoint(uniformFloat(-9, 9), uniformFloat(-9, 9), 0));
        case 13:
            return new cad::CloudPointEvent(typeOf(t.cloudPoint), point, origin, depth, modifiers);
        case 14:
            return new cad::CloudPickerEvent(typeOf(t.cloudPicker), point, origin, depth, modifiers);
        case 15:
            return new cad::TriangleAreaEvent(typeOf(t.triangleArea), point, origin, depth, modifiers);
        case 16:
            return new cad::VolumeSurfaceEvent(typeOf(t.volumeSurface), point, origin, depth, 0, 1.5, 2.5);
        default:
            return new cad::GeomdataMeasurementMidpointEvent(typeOf(t.measurementMidpoint), point, origin, depth,
                                                             modifiers, current, element(cad::MeasurementElement), a,
                                                             b);
        }
    }

    // Posts one mouse event followed by up to ten snapper events, drawn independently, so the
    // cluster need not make sense as a real gesture. The events are created with new and handed
    // over with the list; nothing is deleted here.
    void postGesture(Touched& touched) {
        QList<QEvent*> events;
        const QEvent::Type types[] = {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        const Qt::MouseButton buttons[] = {Qt::NoButton, Qt::LeftButton, Qt::RightButton};
        events.append(new QMouseEvent(types[uniform(0, 2)], QPointF(uniform(0, 800), uniform(0, 600)),
                                      buttons[uniform(0, 2)], {}, chance(0.2) ? Qt::ControlModifier : Qt::NoModifier));
        for (int n = uniform(0, 10); n > 0; --n)
            events.append(snapperEvent(touched));
        controller->postSnapperEventCluster(events);
    }

    void postKey() {
        const int keys[] = {Qt::Key_Escape, Qt::Key_Return,    Qt::Key_Enter,
                            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Alt};
        // Press and release are drawn separately, so a release may come without its press. The key
        // travels alone, but by the same path as a gesture.
        QList<QEvent*> events{
            new QKeyEvent(chance(0.5) ? QEvent::KeyPress : QEvent::KeyRelease, keys[uniform(0, 5)], {})};
        controller->postSnapperEventCluster(events);
    }

    /// Makes a stored element, or a new line, the current item.
    void pickCurrentItem() {
        // The test the caller makes with touched was filled before this pick, so choosing an item
        // must not itself change the element chosen.
        MorvaneGeometryData& d = data();
        Controller::CurrentItem& item = controller->currentItem();
        const int kind = uniform(0, 5);
        const auto stored = [](int index) {
            return RenderUtility::GeometryDataCurrentItem::ElementReference{true, index};
        };
        // An empty list falls through to the new line at the end. Without that condition the upper
        // bound would be -1, which the distribution does not allow.
        if (kind == 0 && !d.lines().isEmpty()) {
            const int index = uniform(0, d.lines().size() - 1);
            item.setLine(d.lines()[index], d.origin(), stored(index));
        } else if (kind == 1 && !d.lines().isEmpty()) {
            const int index = uniform(0, d.lines().size() - 1);
            // The vertex index is drawn from 0 to 3 whatever the length of the line, so it may
            // name a vertex that does not exist.
            item.setLineVertex(d.lines()[index], d.origin(), index, uniform(0, 3), chance(0.5), chance(0.2));
        } else if (kind == 2 && !d.measurements().isEmpty()) {
            const int index = uniform(0, d.measurements().size() - 1);
            item.setMeasurementVertex(d.measurements()[index], d.origin(), index, uniform(0, 3), chance(0.5), false);
        } else if (kind == 3 && !d.circles().isEmpty()) {
            const int index = uniform(0, d.circles().size() - 1);
            item.setCircle(d.circles()[index], d.origin(), stored(index), {}, chance(0.5));
        } else if (kind == 4 && !d.points().isEmpty()) {
            const int index = uniform(0, d.points().size() - 1);
            item.setPoint(d.points()[index], d.origin(), index, chance(0.5));
        } else {
            // One to four vertices, marked as not stored and with the last one selected, as a line
            // in the course of drawing would be.
            Line line = d.createLine();
            for (int v = uniform(1, 4); v > 0; --v)
                line.appendVertex({uniformFloat(-9, 9), uniformFloat(-9, 9), 0});
            item.setLineVertex(line, kViewOrigin, {false, -1}, line.vertices.size() - 1, true, false);
        }
        Q_EMIT controller->currentItemChanged();
    }

    // The setters are called whatever the item's kind, even when it is empty: setting a circle's
    // radius on a line must leave everything as it was.
    void editProperty() {
        Controller::CurrentItem& item = controller->currentItem();
        Controller::ToolProperties& tools = controller->toolProperties();
        const QList<int> layers = data().layers().keys();
        switch (uniform(0, 15)) {
        case 0:
            // One time in five the key is 77, taken without asking the drawing for its layers, to
            // try the refusal of unknown ones.
            item.setLayer(chance(0.8) ? layers[uniform(0, layers.size() - 1)] : 77);
            break;
        case 1:
            // The upper byte is fixed at ff and the lower three are random, so the result has the
            // opaque form used for colours elsewhere in the tests.
            item.setColor(0xff000000u | std::uint32_t(uniform(0, 0xffffff)));
            break;
        case 2:
            item.setColorByLayer();
            break;
        case 3:
            item.setLineWeight(uniformFloat(0.1f, 5));
            break;
        case 4:
            item.setClosed(chance(0.5));
            break;
        case 5:
            item.setCircleRadius(uniformFloat(0, 10));
            break;
        case 6:
            item.setPointName(QString("N%1").arg(uniform(0, 9)));
            break;
        case 7:
            item.setPointCode("C");
            break;
        case 8:
            item.setPosition(kDataOrigin + Eigen::Vector3d(uniformFloat(-30, 30), uniformFloat(-30, 30), 1));
            break;
        case 9:
            item.setMeasurementFlag(cad::MeasurementFlag(uniform(0, 9)), chance(0.5));
            break;
        case 10:
            item.setFontSize(uniform(6, 20));
            break;
        case 11:
            item.selectVertex(uniform(-1, 4));
            break;
        case 12: {
            // Shifts every vertex by half a unit and writes the snapshot back. Sometimes the last
            // vertex is removed first; the counts then differ and applySnapshot() has to refuse.
            cad::CurrentItemSnapshot snapshot = item.makeSnapshot();
            for (Vertex& vertex : snapshot.vertices)
                vertex.position += Eigen::Vector3f(0.5f, 0, 0);
            if (chance(0.2) && !snapshot.vertices.empty())
                snapshot.vertices.pop_back();
            item.applySnapshot(snapshot);
            break;
        }
        case 13:
            // Edits to the templates concern elements yet to be drawn, so none of the existing
            // ones may change.
            tools.setColor(0xff00ff00);
            tools.setMeasurementOffset(uniformFloat(0, 2));
            break;
        // The results are discarded: the calls matter for running the getters on any kind of item,
        // where the sanitizers and the comparison with the earlier drawing watch them.
        case 14:
            (void)item.length2D();
            (void)item.area2D();
            (void)item.area3D();
            (void)item.position();
            (void)item.layerName();
            break;
        default:
            item.setMeasurementOffset(uniformFloat(0, 3));
            break;
        }
    }

    void deleteLayers() {
        MorvaneGeometryData& d = data();
        // The keys are copied before anything is removed, so the loop below does not walk a
        // container that removeLayer() is changing.
        const QList<int> layers = d.layers().keys();
        switch (uniform(0, 3)) {
        case 0:
            for (const int key : layers)
                d.removeLayer(key);
            break;
        case 1:
            d.removeUnusedLayers();
            break;
        default:
            d.removeLayer(layers[uniform(0, layers.size() - 1)]);
            break;
        }
        // Refills a nearly empty drawing so that later steps still find elements to work on. The
        // added elements are new to the step's Shadow and are therefore not reported as changed.
        if (d.lines().size() + d.points().size() < 4)
            fillDrawing(d);
    }

    void changeSettings() {
        switch (uniform(0, 6)) {
        case 0:
            controller->session().setSnapMode(uniform(0, 6), chance(0.5));
            break;
        case 1:
            controller->session().setPointSnapperType(uniform(1, 2));
            break;
        case 2:
            controller->setInfoBox(chance(0.5), chance(0.5));
            break;
        case 3:
            controller->session().snapperOptions().setUCS(chance(0.5));
            break;
        case 4: {
            // A copy is altered and then stored with setLayer(). The controller is asked to check
            // the layer only after that, so that it judges the new flags.
            drawing::Layer layer = data().layer(data().selectedLayer());
            layer.locked = chance(0.3);
            layer.visible = chance(0.7);
            data().setLayer(data().selectedLayer(), layer);
            controller->checkCurrentLayer();
            break;
        }
        case 5:
            if (chance(0.5))
                controller->session().postMoveEvent();
            else
                controller->session().postCopyEvent();
            break;
        default:
            controller->postPlaneDefinitionEvent(chance(0.5));
            break;
        }
    }
};

TEST_F(RandomInput, KeepsUidsUniqueAndLeavesUntouchedElementsAlone) {
    start();
    std::map<std::string, int> counts;
    for (int step = 0; step < kEvents; ++step) {
        // Taken before the action, and copying the whole drawing at each step, which makes up much
        // of the work of this test.
        const Shadow before(data());
        Touched touched;
        // Whatever the action turns out to be, it may change the element that is current now. The
        // set has to be filled beforehand, because the action can replace or drop the item.
        if (const auto* current = controller->currentItem().element<drawing::ElementUid>()) {
            const int kind = controller->currentItem().isLine()          ? cad::LineElement
                             : controller->currentItem().isMeasurement() ? cad::MeasurementElement
                             : controller->currentItem().isCircle()      ? cad::CircleElement
                                                                         : cad::PointElement;
            // For a line not yet stored this entry has no effect, as no element in the drawing is
            // compared under it.
            touched.elements.insert({kind, current->uid});
        }
        // A move of the selection may shift what is selected.
        for (const auto& [kind, indices] : controller->selection())
            for (const int index : indices)
                touched.elements.insert({kind, uidAt(kind, index)});
        // Out of 100 draws, 45 are gestures, 15 keys, 8 tool switches, 8 picks, 15 property edits,
        // 3 layer deletions and 6 settings.
        const int action = uniform(0, 99);
        const char* name = nullptr;
        if (action < 45) {
            name = "gesture";
            postGesture(touched);
        } else if (action < 60) {
            name = "key";
            postKey();
        } else if (action < 68) {
            name = "tool switch";
            controller->postToolSwitch(uniform(-1, 15));
        } else if (action < 76) {
            name = "pick item";
            pickCurrentItem();
        } else if (action < 91) {
            name = "property edit";
            editProperty();
        } else if (action < 94) {
            name = "layer deletion";
            deleteLayers();
        } else {
            name = "settings";
            changeSettings();
        }
        ++counts[name];
        // Delivers what the action posted before anything is compared. Left until the next step, a
        // change would be measured against that step's set of touched elements.
        QCoreApplication::processEvents();

        const MorvaneGeometryData& d = data();
        // Checked first, since the comparison below finds elements by uid and would mean little
        // with duplicates. The assertion ends the run, so the message names the first step that
        // went wrong.
        ASSERT_TRUE(uniqueUids(d.lines()) && uniqueUids(d.measurements()) && uniqueUids(d.circles()) &&
                    uniqueUids(d.points()))
            << "step " << step << " after " << name;
        const std::string changed =
            changedElements(d.lines(), before.lines, cad::LineElement, touched) +
            changedElements(d.measurements(), before.measurements, cad::MeasurementElement, touched) +
            changedElements(d.circles(), before.circles, cad::CircleElement, touched) +
            changedElements(d.points(), before.points, cad::PointElement, touched);
        ASSERT_EQ(changed, "") << "step " << step << " after " << name;
        const Controller::CurrentItem& item = controller->currentItem();
        // An active item is one that stands for a stored element, so it must have an index, also
        // after deletions have shifted the lists.
        if (item.isActive()) {
            ASSERT_GE(item.storedIndex(), 0) << "step " << step << " after " << name;
        }
    }
    // Guards against a stream that no longer tries everything. Layer deletions are the rarest,
    // with about 3000 expected against the 2000 required, so a share below two in a hundred fails
    // here.
    for (const auto& [name, count] : counts)
        EXPECT_GT(count, kEvents / 50) << name;
}

} // namespace
} // namespace cadtest
