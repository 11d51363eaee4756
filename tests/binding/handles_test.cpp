/*
 * Checks the smart pointers of the binding layer, then a timer and an event announcer. Mortal can
 * be the target of each pointer kind at once, and it reports its end through the fixture's deaths
 * counter, so a case can tell at which statement a holder deletes. The cases differ in whether a
 * pointer merely reads null afterwards, keeps its object alive, or moves together with its
 * co-owners.
 */
#include <gmock/gmock.h>

#include "binding/auto_ptr.h"
#include "binding/counted_ptr.h"
#include "binding/event_handler.h"
#include "binding/object_reference.h"
#include "binding/timer.h"

namespace {

/// Counts its own destruction.
struct Mortal : eg::Object, CountedObject, hrc::CReferable<Mortal> {
    // Keeps a reference to the counter, which must therefore outlive the object.
    explicit Mortal(int& count) : deaths(count) {}
    ~Mortal() override { ++deaths; }

    int& deaths;
};

struct Handles : testing::Test {
    int deaths = 0;
};

TEST_F(Handles, WeakOnesReadNullOnceTheirTargetIsGone) {
    auto target = std::make_unique<Mortal>(deaths);
    eg::ObjectReference<Mortal> first(target.get());
    const eg::ObjectReference<Mortal> second(target.get());
    const hrc::CReference<Mortal> reference(target.get());
    const std::vector<hrc::CReference<Mortal>> copies(2, reference);
    // Counts first and second only; the three hrc references to the same object don't add to it.
    EXPECT_EQ(first.GetProxy()->count, 2u);
    EXPECT_EQ(copies[1].Get(), target.get());

    target.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(reference.Get(), nullptr);
    EXPECT_EQ(copies[1].Get(), nullptr);
    // The proxy outlives its target for as long as a reference holds it, so second can still read
    // the count, which goes from 2 to 1.
    first.Release();
    EXPECT_EQ(second.GetProxy()->count, 1u);
}

TEST_F(Handles, ACountedObjectGoesWithItsLastHolder) {
    fpp<CountedObject> holder = MakeCounted<Mortal>(deaths);
    const fpp<CountedObject>& same = holder;
    // Assigns the holder to itself through an alias; dropping the old count before taking the new
    // one would delete the object here.
    holder = same;
    EXPECT_TRUE(holder.As<Mortal>());
    EXPECT_FALSE(holder.As<fictive_null>());
    EXPECT_EQ(deaths, 0);
    holder = {};
    EXPECT_FALSE(holder);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Handles, TheLastCoOwnerDeletes) {
    hrc::CAutoPtr<Mortal> first(new Mortal(deaths));
    hrc::CAutoPtr<Mortal> second = first;
    // Only first leaves the shared object, which lives on through second until the assignment
    // below takes that away too.
    first.Reset(new Mortal(deaths));
    EXPECT_EQ(deaths, 0);
    second = first;
    EXPECT_EQ(deaths, 1);
    first.Reset();
    second.Reset();
    EXPECT_EQ(deaths, 2);
}

TEST_F(Handles, AnOwnerSurvivesBeingGivenItsOwnObject) {
    hrc::CAutoPtr<Mortal> owner(new Mortal(deaths));
    const hrc::CAutoPtr<Mortal>& same = owner;
    owner = same;
    owner.Rebind(same, true);
    const hrc::CAutoPtr<Mortal> coOwner = owner;
    owner.Rebind(coOwner, true);
    // Rebinding to an empty owner changes nothing either: owner still tests true.
    owner.Rebind({}, true);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(owner);
}

TEST_F(Handles, RebindingMovesEveryCoOwner) {
    std::vector<hrc::CAutoPtr<Mortal>> owners(3, hrc::CAutoPtr<Mortal>(new Mortal(deaths)));
    const hrc::CAutoPtr<Mortal> other(new Mortal(deaths));
    // One call moves all three owners, so the old object loses them together and dies once.
    owners[1].Rebind(other, true);
    EXPECT_EQ(deaths, 1);
    for (const auto& owner : owners)
        EXPECT_EQ(owner.Get(), other.Get());
}

TEST_F(Handles, AnOwnerDeletesAnArrayButNothingThatItHasDisowned) {
    hrc::CAutoPtr<com::qjstring> array(new com::qjstring[2]{"a", "b"}, true);
    Mortal local(deaths);
    hrc::CAutoPtr<Mortal> borrower;
    // Must come before the address of a local is taken in, or the next Reset would delete an
    // object on the stack.
    borrower.Disown();
    borrower.Reset(&local);
    borrower.Reset();
    EXPECT_EQ(deaths, 0);
}

TEST_F(Handles, AHostKillsWhatItsChildrenStandForAndPassesOverTheRest) {
    Mortal parent(deaths);
    const hrc::CReference<Mortal> plainChild(&parent);
    for (int i = 0; i < 3; ++i)
        (new Mortal(deaths))->GetReferenceHost().IncludeAsLastChild(&parent.GetReferenceHost());
    parent.GetReferenceHost().KillChilds(false);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(plainChild.Get(), &parent);
}

TEST(Timer, KeepsTheTimeThatIsLeftOnAnotherClock) {
    helpers::CTimeUser late, early, unstarted;
    late.Update(1000);
    early.Update(200);
    helpers::CTimer timer;
    timer.Attach(&late);
    timer.SetDelay(500);
    EXPECT_EQ(timer.GetDeadline(), 1500u);
    // What carries over is the time left: 1500 - 1000 = 500, so the deadline is 200 + 500 here and
    // plain 500 without a clock.
    timer.Attach(&early);
    EXPECT_EQ(timer.GetDeadline(), 700u);
    timer.Attach(nullptr);
    EXPECT_EQ(timer.GetDeadline(), 500u);

    timer.Attach(&unstarted);
    // The 500 left start to run at the clock's first update, 9000, so the timer falls due at
    // exactly 9500.
    unstarted.Update(9000);
    EXPECT_FALSE(timer.IsDue());
    unstarted.Update(9500);
    EXPECT_TRUE(timer.IsDue());
}

struct Listener : TEvtAnimationDone {
    void OnAnimationDone(const evtdrv::Event& event) override {
        heard.push_back(event.number);
        reaction();
    }

    std::vector<int> heard;
    std::function<void()> reaction = [] {};
};

TEST(Events, ListenersMaySubscribeAgainOrDestroyOthersMeanwhile) {
    TEvtAnimationDone announcer;
    Listener first, last;
    auto doomed = std::make_unique<Listener>();
    for (Listener* listener : {&first, doomed.get(), &last})
        listener->Subscribe(announcer);
    // Changes the list of listeners while it is being walked: first must not hear the same event
    // twice, and last must still be reached past the destroyed one.
    first.reaction = [&] {
        first.Subscribe(announcer);
        doomed.reset();
    };
    announcer.Announce({"walk", 7});
    EXPECT_THAT(first.heard, testing::ElementsAre(7));
    EXPECT_THAT(last.heard, testing::ElementsAre(7));
}

}  // namespace
