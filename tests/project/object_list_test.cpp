#include "object_fixtures.h"
#include "project/project.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// The signals of one list, as "inserted 0 1" or "model(false)".
class ListLog {
public:
    explicit ListLog(const ObjectListSignals& list) {
        watch(list, &ObjectListSignals::aboutToBeInserted, "aboutToBeInserted");
        watch(list, &ObjectListSignals::inserted, "inserted");
        watch(list, &ObjectListSignals::aboutToBeRemoved, "aboutToBeRemoved");
        watch(list, &ObjectListSignals::removed, "removed");
        watch(list, &ObjectListSignals::aboutToBeMoved, "aboutToBeMoved");
        watch(list, &ObjectListSignals::moved, "moved");
        watch(list, &ObjectListSignals::modelChanged, "model");
        watch(list, &ObjectListSignals::renderedChanged, "rendered");
    }

    std::vector<std::string> take() { return std::exchange(m_entries, {}); }

private:
    template <class... Positions>
    void watch(const ObjectListSignals& list, void (ObjectListSignals::*signal)(Positions...), std::string name) {
        QObject::connect(&list, signal, &m_context, [this, name](Positions... positions) {
            m_entries.push_back((name + ... + (' ' + std::to_string(positions))));
        });
    }
    void watch(const ObjectListSignals& list, void (ObjectListSignals::*signal)(bool), std::string name) {
        QObject::connect(&list, signal, &m_context, [this, name](bool resetView) {
            m_entries.push_back(name + (resetView ? "(true)" : "(false)"));
        });
    }

    QObject m_context;
    std::vector<std::string> m_entries;
};

// The kinds: how to make an object, where its list is, how the object announces a change of its own, and what the
// rules of its kind make the list say. `changeModel` and `changeRendered` are empty for a kind without signals.

struct PointClouds {
    static constexpr const char* kName = "PointClouds";
    static auto make() { return fixtures::numberedCloud(1); }
    static auto& list(MorvaneProject& project) { return project.pointClouds(); }
    static void changeModel(MorvanePointCloud& cloud) { Q_EMIT cloud.cloudModelChanged(MorvaneCloud::Colors); }
    static void changeRendered(MorvanePointCloud& cloud) { cloud.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = true, kOrderIsSeen = false, kFramesRest = false;
};

struct Meshes {
    static constexpr const char* kName = "Meshes";
    static auto make() { return std::make_shared<MorvaneMesh>(); }
    static auto& list(MorvaneProject& project) { return project.meshes(); }
    static void changeModel(MorvaneMesh& mesh) { Q_EMIT mesh.cloudModelChanged(); }
    static void changeRendered(MorvaneMesh& mesh) { mesh.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = true, kOrderIsSeen = false, kFramesRest = false;
};

struct Orthophotos {
    static constexpr const char* kName = "Orthophotos";
    static auto make() { return std::make_shared<MorvaneDOF>(); }
    static auto& list(MorvaneProject& project) { return project.dofs(); }
    static void changeModel(MorvaneDOF& dof) { Q_EMIT dof.dofModelChanged(); }
    static void changeRendered(MorvaneDOF& dof) { dof.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = true, kOrderIsSeen = true, kFramesRest = true;
};

struct Xrays {
    static constexpr const char* kName = "Xrays";
    static auto make() { return std::make_shared<MorvaneXray>(); }
    static auto& list(MorvaneProject& project) { return project.xrays(); }
    static void changeModel(MorvaneXray& xray) { xray.notifyModelChanged(); }
    static void changeRendered(MorvaneXray& xray) { xray.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = false, kFramesAdded = false, kOrderIsSeen = false, kFramesRest = false;
};

struct Profiles {
    static constexpr const char* kName = "Profiles";
    static auto make() { return std::make_shared<MorvaneProfile>(); }
    static auto& list(MorvaneProject& project) { return project.profiles(); }
    static void changeModel(MorvaneProfile& profile) { profile.notifyModelChanged(); }
    static void changeRendered(MorvaneProfile& profile) { profile.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = true, kOrderIsSeen = false, kFramesRest = false;
};

struct ContourLines {
    static constexpr const char* kName = "ContourLines";
    static auto make() { return std::make_shared<MorvaneContourLines>(); }
    static auto& list(MorvaneProject& project) { return project.contourLines(); }
    static void changeModel(MorvaneContourLines& lines) { lines.notifyModelChanged(); }
    static void changeRendered(MorvaneContourLines& lines) { lines.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = false, kOrderIsSeen = false, kFramesRest = false;
};

struct Volumes {
    static constexpr const char* kName = "Volumes";
    static auto make() { return std::make_shared<MorvaneVolume>(); }
    static auto& list(MorvaneProject& project) { return project.volumes(); }
    static void changeModel(MorvaneVolume& volume) { volume.notifyModelChanged(); }
    static void changeRendered(MorvaneVolume& volume) { volume.notifyRenderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = false, kOrderIsSeen = false, kFramesRest = false;
};

/// A group has no flag of its own, so it counts as shown.
struct ExternalViewGroups {
    static constexpr const char* kName = "ExternalViewGroups";
    static auto make() { return std::make_shared<MorvaneExternalViewGroup>("scan"); }
    static auto& list(MorvaneProject& project) { return project.externalViewGroups(); }
    static void changeModel(MorvaneExternalViewGroup& group) { Q_EMIT group.modelChanged(); }
    static void changeRendered(MorvaneExternalViewGroup& group) { Q_EMIT group.renderChanged(); }
    static constexpr bool kShowsAdded = true, kFramesAdded = false, kOrderIsSeen = false, kFramesRest = false;
};

struct CameraPaths {
    static constexpr const char* kName = "CameraPaths";
    static auto make() { return std::make_shared<CameraPath>(); }
    static auto& list(MorvaneProject& project) { return project.cameraPaths(); }
    static void changeModel(CameraPath&) {}
    static void changeRendered(CameraPath&) {}
    static constexpr bool kShowsAdded = true, kFramesAdded = false, kOrderIsSeen = false, kFramesRest = false;
};

template <class Kind>
class ObjectLists : public testing::Test {
protected:
    using List = std::remove_reference_t<decltype(Kind::list(std::declval<MorvaneProject&>()))>;
    using Object = List::Ptr::element_type;
    static constexpr bool kHasSignals = std::derived_from<Object, QObject>;

    static bool isShown(const Object& object) {
        if constexpr (std::derived_from<Object, MorvaneRenderedObject>)
            return object.isRendered();
        else
            return true;
    }

    static std::string rendered(bool resetView) { return resetView ? "rendered(true)" : "rendered(false)"; }

    typename List::Vector makeSeveral(int count) {
        typename List::Vector objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(Kind::make());
        return objects;
    }

    MorvaneProject project;
    List& list = Kind::list(project);
};

using Kinds = testing::Types<PointClouds, Meshes, Orthophotos, Xrays, Profiles, ContourLines, Volumes,
                             ExternalViewGroups, CameraPaths>;

struct KindNames {
    template <class Kind>
    static std::string GetName(int) {
        return Kind::kName;
    }
};

TYPED_TEST_SUITE(ObjectLists, Kinds, KindNames);

TYPED_TEST(ObjectLists, AddMoveAndRemoveChangeTheListAndAnnounceAlike) {
    using Kind = TypeParam;
    ListLog log(this->list);
    const auto objects = this->makeSeveral(3);
    this->list.add(objects);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    EXPECT_EQ(this->isShown(*objects[0]), Kind::kShowsAdded);
    EXPECT_THAT(log.take(), ElementsAre("aboutToBeInserted 0 1", "inserted 0 1", "aboutToBeInserted 1 1",
                                        "inserted 1 1", "aboutToBeInserted 2 1", "inserted 2 1", "model(false)",
                                        this->rendered(Kind::kFramesAdded)));

    this->list.move(2, 1, 0);
    EXPECT_THAT(this->list, ElementsAre(objects[2], objects[0], objects[1]));
    std::vector<std::string> moved{"aboutToBeMoved 2 1 0", "moved 2 1 0"};
    if (Kind::kOrderIsSeen)
        moved.push_back("rendered(false)");
    moved.push_back("model(false)");
    EXPECT_EQ(log.take(), moved);

    const auto stranger = Kind::make();
    this->list.remove({objects[0], stranger, objects[1]});
    EXPECT_THAT(this->list, ElementsAre(objects[2]));
    std::vector<std::string> removed{"aboutToBeRemoved 1 1", "removed 1 1", "aboutToBeRemoved 1 1", "removed 1 1"};
    if (this->isShown(*objects[0]))
        removed.push_back(this->rendered(Kind::kFramesRest));
    removed.push_back("model(false)");
    EXPECT_EQ(log.take(), removed);

    this->list.remove({stranger});
    this->list.remove(typename TestFixture::List::Vector{});
    this->list.move(0, 1, 1);
    EXPECT_THAT(log.take(), IsEmpty());
}

TYPED_TEST(ObjectLists, TheListRepeatsItsObjectsUntilTheyLeave) {
    using Kind = TypeParam;
    if constexpr (TestFixture::kHasSignals) {
        const auto kept = Kind::make(), removed = Kind::make();
        this->list.add({kept, removed});
        this->list.remove(removed);
        ListLog log(this->list);
        for (const auto& object : {removed, kept}) {
            Kind::changeModel(*object);
            Kind::changeRendered(*object);
        }
        EXPECT_THAT(log.take(), ElementsAre("model(false)", "rendered(false)"));
    }
}

TYPED_TEST(ObjectLists, AnIterationSeesTheListAsItWasWhenItBegan) {
    const auto objects = this->makeSeveral(3);
    this->list.add(objects);
    typename TestFixture::List::Vector visited;
    for (const auto& object : this->list) {
        visited.push_back(object);
        this->list.remove(object);
        if (visited.size() == 1)
            this->list.add(TypeParam::make());
    }
    EXPECT_EQ(visited, objects);
    EXPECT_EQ(this->list.size(), 1u);
}

TYPED_TEST(ObjectLists, PositionsOutsideTheListAndNullObjectsChangeNothing) {
    const auto objects = this->makeSeveral(2);
    this->list.add(objects);
    ListLog log(this->list);
    EXPECT_THROW(this->list.at(2), std::out_of_range);
    EXPECT_THROW(this->list[-1], std::out_of_range);
    this->list.move(5, 2, -3);
    this->list.move(-4, 1, 9);
    this->list.move(0, -2, 2);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    EXPECT_THROW(this->list.add(typename TestFixture::List::Vector{TypeParam::make(), nullptr}), std::invalid_argument);
    EXPECT_THROW(this->list.insert(nullptr), std::invalid_argument);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    EXPECT_THAT(log.take(), IsEmpty());

    this->list.move(-1, 2, INT_MAX);
    EXPECT_THAT(this->list, ElementsAre(objects[1], objects[0]));
    EXPECT_EQ(log.take().front(), "aboutToBeMoved 0 1 2");
    EXPECT_EQ(this->list.indexOf(objects[0].get()), 1);
    EXPECT_EQ(this->list.indexOf(TypeParam::make().get()), -1);
}

} // namespace
