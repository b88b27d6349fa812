/*
 * Pins down the order in which a popup queue shows its members. Fakes take the place of popups and
 * write each show, refusal and unload into one journal. A test plays the user by calling Close,
 * which raises the closed event and makes the manager take its next step before the call returns.
 * Higher priority goes first; an optional popup ends the sequence once it closes, and members
 * still waiting are then told to unload.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "popups/NotifyManager.h"

namespace ss {
namespace {

/// A queue member that writes "show X", "declined X" and "unload X" into a shared journal.
class FakeMember : public NotifyHelperBase {
public:
    FakeMember(std::string name, int priority, NotifyStatus status, std::vector<std::string>& journal)
        : name(std::move(name)), journal(journal) {
        Priority = priority;
        Status = status;
    }
    bool wants = true;
    bool shows = true;
    int inits = 0;

    void Init() override { ++inits; }
    // A refusal is journalled too, and the returned false is what tells the manager that nothing
    // is on screen.
    bool ShowPopUp() override {
        journal.push_back((shows ? "show " : "declined ") + name);
        return shows;
    }
    bool NeedShowPopUp() const override { return wants; }
    void UnloadResoursesIfNotShowed() override { journal.push_back("unload " + name); }
    void Close() { OnPopUpClosedEvent(); }

private:
    std::string name;
    std::vector<std::string>& journal;
};

class NotifyManagerTest : public ::testing::Test {
protected:
    // The flag is static, so a value left by another test would carry over.
    void SetUp() override { NotifyManager::PopUpIsShowing = false; }
    void TearDown() override { NotifyManager::PopUpIsShowing = false; }

    std::shared_ptr<FakeMember> Add(const std::string& name, int priority, NotifyStatus status) {
        auto m = std::make_shared<FakeMember>(name, priority, status, journal);
        manager.Notifies.push_back(m);
        return m;
    }

    // Each fake keeps a reference to the journal, so it is declared before the manager, which
    // holds the fakes, and outlives it.
    std::vector<std::string> journal;
    NotifyManager manager;
};

using V = std::vector<std::string>;

TEST_F(NotifyManagerTest, RequiredThenOptionalAndTheSequenceEndsWithTheOptional) {
    auto b = Add("B", 20, NotifyStatus::Optional);
    auto a = Add("A", 50, NotifyStatus::Required);
    manager.Init();
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 1);
    manager.ShowPopUps();
    // A goes first by priority 50 over 20, though B was added first.
    EXPECT_EQ(journal, V{"show A"});
    EXPECT_TRUE(NotifyManager::PopUpIsShowing);
    a->Close();
    EXPECT_EQ(journal, (V{"show A", "show B"}));
    b->Close();
    EXPECT_EQ(journal, (V{"show A", "show B"}));
    EXPECT_FALSE(NotifyManager::PopUpIsShowing);
    EXPECT_TRUE(manager.Notifies.empty());
}

TEST_F(NotifyManagerTest, OneOptionalPerSequenceTheRestReleaseTheirResources) {
    auto b = Add("B", 20, NotifyStatus::Optional);
    auto c = Add("C", 10, NotifyStatus::Optional);
    auto r = Add("R", 5, NotifyStatus::Required);
    manager.Init();
    manager.ShowPopUps();
    b->Close();
    // The first optional popup ends the sequence, even with a required member still waiting.
    EXPECT_EQ(journal, (V{"show B", "unload C", "unload R"}));

    // Re-opening the allowance shows nothing by itself; the next step shows the next optional one.
    manager.ResetShowsCounter();
    EXPECT_EQ(journal.size(), 3u);
    // False asks for one more step of a sequence already begun, where a plain second call would be
    // ignored. C comes although it was told to unload, so unloading does not remove a member from
    // the queue.
    manager.ShowPopUps(false);
    EXPECT_EQ(journal.back(), "show C");
}

TEST_F(NotifyManagerTest, AmongEqualPrioritiesTheLaterAddedShowsFirst) {
    auto first = Add("first", 30, NotifyStatus::Required);
    auto second = Add("second", 30, NotifyStatus::Required);
    manager.Init();
    manager.ShowPopUps();
    second->Close();
    first->Close();
    EXPECT_EQ(journal, (V{"show second", "show first"}));
}

TEST_F(NotifyManagerTest, OnlyTheFirstShowPopUpsStartsASequence) {
    Add("A", 50, NotifyStatus::Required);
    Add("B", 40, NotifyStatus::Required);
    manager.Init();
    manager.ShowPopUps();
    manager.ShowPopUps();
    EXPECT_EQ(journal, V{"show A"});
}

TEST_F(NotifyManagerTest, AnEmptyQueueOnlyReleases) {
    manager.Init();
    manager.ShowPopUps();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(NotifyManager::PopUpIsShowing);
}

TEST_F(NotifyManagerTest, ADecliningMemberIsDroppedAndTheNextTriedAtOnce) {
    auto a = Add("A", 50, NotifyStatus::Optional);
    Add("B", 40, NotifyStatus::Optional);
    a->shows = false;
    manager.Init();
    manager.ShowPopUps();
    // A is optional too, but as it never appeared it does not use up the one optional popup
    // allowed, and B still gets its turn.
    EXPECT_EQ(journal, (V{"declined A", "show B"}));
    // Zero while B is on screen: a member leaves the queue when it is shown, not when it closes.
    EXPECT_EQ(manager.Notifies.size(), 0u);
    EXPECT_TRUE(NotifyManager::PopUpIsShowing);
}

TEST_F(NotifyManagerTest, AMemberThatDoesNotWantToShowStaysAndIsAskedAgain) {
    auto a = Add("A", 50, NotifyStatus::Required);
    auto late = Add("late", 60, NotifyStatus::Required);
    late->wants = false;
    manager.Init();
    manager.ShowPopUps();
    EXPECT_EQ(journal, V{"show A"});
    // This member has the higher priority, 60 against 50, and was passed over only because it did
    // not want to show; once that changes, the next step finds it.
    late->wants = true;
    a->Close();
    EXPECT_EQ(journal, (V{"show A", "show late"}));
}

TEST_F(NotifyManagerTest, AQueueGoneBeforeItsMembersIsNeverCalledBack) {
    auto shared = std::make_shared<FakeMember>("S", 10, NotifyStatus::Required, journal);
    {
        NotifyManager shortLived;
        shortLived.Notifies.push_back(shared);
        shortLived.Init();
        EXPECT_EQ(shared->PopUpClosedEvent.Count(), 1u);
    }
    // Init subscribed the queue to the member, and the queue's destructor has to take that back,
    // because a shared member can live on.
    EXPECT_EQ(shared->PopUpClosedEvent.Count(), 0u);
    shared->Close();  // would reach the destroyed queue
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace ss
