/*
 * Runs the same typed tests over nine kinds of object list and compares what each list holds and
 * emits with a small table of rules per kind. Each test gets a new project, takes the list of its
 * kind from it and attaches a log that turns signals into strings. Taking the log also empties it,
 * so an expectation covers only what was emitted since the previous take.
 */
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
    // The fold appends each position after a space, so moved with 2, 1 and 0 becomes "moved 2 1
    // 0". With m_context as the receiver, the connection ends together with the log, and a list
    // that lives longer cannot call into it.
    template <class... Positions>
    void watch(const ObjectListSignals& list, void (ObjectListSignals::*signal)(Positions...), std::string name) {
        QObject::connect(&list, signal, &m_context, [this, name](Positions... positions) {
            m_entries.push_back((name + ... + (' ' + std::to_string(positions))));
        });
    }
    // Overload resolution prefers this non-template for signals with a bool; the template would
    // print the flag as a number, as in "model 0".
    void watch(const ObjectListSignals& list, void (ObjectListSignals::*signal)(bool), std::string name) {
        QObject::connect(&list, signal, &m_context, [this, name](bool resetView) {
            m_entries.push_back(name + (resetView ? "(true)" : "(false)"));
        });
    }

    QObject m_context;
    std::vector<std::string> m_entries;
};

// Making an object announce a change of its own.

void changeModel(MorvaneRenderedObject& object) {
    // Kinds without an overload of their own land here through their base class.
    object.notifyModelChanged();
}
void changeModel(MorvaneCloud& cloud) {
    Q_EMIT cloud.cloudModelChanged(MorvaneCloud::Colors);
}
void changeModel(MorvaneDOF& dof) {
    Q_EMIT dof.dofModelChanged();
}
void changeModel(MorvaneExternalViewGroup& group) {
    Q_EMIT group.modelChanged();
}
void changeRendered(MorvaneRenderedObject& object) {
    object.notifyRenderChanged();
}
void changeRendered(MorvaneExternalViewGroup& group) {
    Q_EMIT group.renderChanged();
}

// std::get by type compiles only if the tuple holds exactly one list of T, so a new kind has to be
// added to the tie. The tuple holds references, hence the result is the project's own list and
// lives as long as the project.
template <class T>
ObjectList<T>& listOf(MorvaneProject& project) {
    auto lists =
        std::tie(project.pointClouds(), project.meshes(), project.dofs(), project.xrays(), project.profiles(),
                 project.contourLines(), project.volumes(), project.externalViewGroups(), project.cameraPaths());
    return std::get<ObjectList<T>&>(lists);
}

/// What the rules of a kind make its list say.
struct Expected {
    // Whether an object is rendered once it has been added.
    bool showsAdded = true;
    // The flag of the rendered signal after an addition.
    bool framesAdded = false;
    // Whether a move also emits rendered(false).
    bool orderIsSeen = false;
    // The flag of the rendered signal after a shown object is removed.
    bool framesRest = false;
};

template <class T, Expected kExpected>
struct Kind {
    using Object = T;
    static constexpr Expected kRules = kExpected;
};

using Kinds = testing::Types<Kind<MorvanePointCloud, {.framesAdded = true}>, Kind<MorvaneMesh, {.framesAdded = true}>,
                             Kind<MorvaneDOF, {.framesAdded = true, .orderIsSeen = true, .framesRest = true}>,
                             Kind<MorvaneXray, {.showsAdded = false}>, Kind<MorvaneProfile, {.framesAdded = true}>,
                             Kind<MorvaneContourLines, {}>, Kind<MorvaneVolume, {}>, Kind<MorvaneExternalViewGroup, {}>,
                             Kind<CameraPath, {}>>;

// Names go by index alone: their order has to match Kinds, and a kind without a name makes at()
// throw.
struct KindNames {
    template <class>
    static std::string GetName(int index) {
        constexpr std::array kNames{"PointClouds",  "Meshes",  "Orthophotos",        "Xrays",      "Profiles",
                                    "ContourLines", "Volumes", "ExternalViewGroups", "CameraPaths"};
        return kNames.at(index);
    }
};

template <class Kind>
class ObjectLists : public testing::Test {
protected:
    using Object = Kind::Object;
    using List = ObjectList<Object>;
    static constexpr Expected kRules = Kind::kRules;

    /// A group has no flag of its own, so it counts as shown.
    static bool isShown(const Object& object) {
        if constexpr (std::derived_from<Object, MorvaneRenderedObject>)
            return object.isRendered();
        else
            return true;
    }

    static std::string rendered(bool resetView) { return resetView ? "rendered(true)" : "rendered(false)"; }

    static typename List::Vector makeSeveral(int count) {
        typename List::Vector objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(std::make_shared<Object>());
        return objects;
    }

    MorvaneProject project;
    List& list = listOf<Object>(project);
};

TYPED_TEST_SUITE(ObjectLists, Kinds, KindNames);

TYPED_TEST(ObjectLists, AddMoveAndRemoveChangeTheListAndAnnounceAlike) {
    constexpr Expected kRules = TestFixture::kRules;
    ListLog log(this->list);
    const auto objects = this->makeSeveral(3);
    this->list.add(objects);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    EXPECT_EQ(this->isShown(*objects[0]), kRules.showsAdded);
    // The objects go in one at a time, each with its own pair of signals, while model and rendered
    // follow once for the whole batch.
    EXPECT_THAT(log.take(), ElementsAre("aboutToBeInserted 0 1", "inserted 0 1", "aboutToBeInserted 1 1",
                                        "inserted 1 1", "aboutToBeInserted 2 1", "inserted 2 1", "model(false)",
                                        this->rendered(kRules.framesAdded)));

    this->list.move(2, 1, 0);
    EXPECT_THAT(this->list, ElementsAre(objects[2], objects[0], objects[1]));
    std::vector<std::string> moved{"aboutToBeMoved 2 1 0", "moved 2 1 0"};
    if (kRules.orderIsSeen)
        moved.push_back("rendered(false)");
    moved.push_back("model(false)");
    EXPECT_EQ(log.take(), moved);

    const auto stranger = this->makeSeveral(1).at(0);
    // After the move objects[0] is at 1 and objects[1] at 2. Removing the first shifts the second
    // down, so both report position 1; the stranger is skipped without a signal.
    this->list.remove({objects[0], stranger, objects[1]});
    EXPECT_THAT(this->list, ElementsAre(objects[2]));
    std::vector<std::string> removed{"aboutToBeRemoved 1 1", "removed 1 1", "aboutToBeRemoved 1 1", "removed 1 1"};
    if (this->isShown(*objects[0]))
        removed.push_back(this->rendered(kRules.framesRest));
    removed.push_back("model(false)");
    EXPECT_EQ(log.take(), removed);

    this->list.remove({stranger});
    this->list.remove(typename TestFixture::List::Vector{});
    // The single object already stands before position 1, so nothing moves.
    this->list.move(0, 1, 1);
    EXPECT_THAT(log.take(), IsEmpty());
}

TYPED_TEST(ObjectLists, TheListRepeatsItsObjectsUntilTheyLeave) {
    // Kinds that are not QObjects have no signals to repeat, so the body is dropped for them at
    // compile time.
    if constexpr (std::derived_from<typename TestFixture::Object, QObject>) {
        const auto objects = this->makeSeveral(2);
        const auto kept = objects[0], removed = objects[1];
        this->list.add(objects);
        this->list.remove(removed);
        ListLog log(this->list);
        // The removed object speaks first, yet just one pair of entries is expected, that of the
        // kept one.
        for (const auto& object : {removed, kept}) {
            changeModel(*object);
            changeRendered(*object);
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
        // The size goes 3, 2, 3, 2, 1: the object added here is never visited and is the one left.
        if (visited.size() == 1)
            this->list.add(this->makeSeveral(1).at(0));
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
    // A start past the end, a range wholly before the list and a negative count each leave nothing
    // to move.
    this->list.move(5, 2, -3);
    this->list.move(-4, 1, 9);
    this->list.move(0, -2, 2);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    // A null in the batch refuses all of it: the valid object before it is not added either.
    EXPECT_THROW(this->list.add(typename TestFixture::List::Vector{this->makeSeveral(1).at(0), nullptr}),
                 std::invalid_argument);
    EXPECT_THROW(this->list.insert(nullptr), std::invalid_argument);
    EXPECT_THAT(this->list, ElementsAreArray(objects));
    EXPECT_THAT(log.take(), IsEmpty());

    // The range covers positions -1 and 0 and is clipped to the one object at 0; the target is
    // clipped to the size, 2. Targets count positions before the move, so the object ends up at
    // index 1.
    this->list.move(-1, 2, INT_MAX);
    EXPECT_THAT(this->list, ElementsAre(objects[1], objects[0]));
    EXPECT_EQ(log.take().front(), "aboutToBeMoved 0 1 2");
    EXPECT_EQ(this->list.indexOf(objects[0].get()), 1);
    EXPECT_EQ(this->list.indexOf(this->makeSeveral(1).at(0).get()), -1);
}

} // namespace
