/*
 * Checks how a loader creates, loads and frees its managers, and what it does with exceptions.
 * TTestManager and TTestLoader append a line to the shared events list at each step, and tests
 * compare that list with the expected order. CreateManager puts the new object into the slot it is
 * given and then loads it; the loader's end frees the managers and nulls the slots. For this
 * reason several tests keep the loader in an inner block and look at the result after it.
 */
#include "core/ui/custom_app_loader.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ui/dorun_application.h"
#include "platform/exception.h"
#include "platform/language_filter.h"

namespace core {
namespace {

// What the test managers did, in order.
QStringList events;

// Each N makes a separate class with its own Global slot and its own failIn, so one manager can be
// made to fail while the others work.
template <int N>
class TTestManager : public TCustomManager {
public:
    TTestManager() : TCustomManager("TTestManager")
    {
        // Runs while the object is still being built: "set" means that CreateManager filled the
        // slot before the constructor body began. When the slot is not Global(), the line says
        // "unset".
        events << QString("create %1 global %2").arg(N).arg(Global() == this ? "set" : "unset");
        if (failIn == "create")
            throw platform::Exception("create failed");
    }
    ~TTestManager() override { events << QString("free %1").arg(N); }

    void Load() override
    {
        // Reported before the failure check, so a load that fails still leaves its progress line.
        ReportProgress(QString("Loading %1...").arg(N));
        if (failIn == "load")
            throw platform::Exception("load failed");
    }
    QString GetVersion() const override { return "0.01"; }
    QString GetDescription() const override { return QString(); }

    // Returns a reference to the pointer, so that the loader can fill the slot and later null it.
    static TTestManager *&Global()
    {
        static TTestManager *global = nullptr;
        return global;
    }

    // Static because it must be set before CreateManager builds the object. It therefore outlives
    // a test, and the fixture clears it on both sides of each one.
    static inline QString failIn;
};

using A = TTestManager<1>;
using B = TTestManager<2>;
using C = TTestManager<3>;

class TTestLoader : public TCustomAppLoader {
public:
    void ShowProgress(TCustomManager *sender, const QString &message, int delay) override
    {
        // The sender is compared with the three global slots, so a manager held in some other slot
        // gives "?".
        events << QString("progress %1 %2 %3").arg(message).arg(delay).arg(sender == A::Global() || sender == B::Global() || sender == C::Global() ? "from global" : "?");
    }
    bool Load() override { return true; }
};

class CustomAppLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        A::failIn.clear();
        B::failIn.clear();
        C::failIn.clear();
    }
    void TearDown() override
    {
        A::failIn.clear();
        B::failIn.clear();
        C::failIn.clear();
    }
};

TEST_F(CustomAppLoaderTest, CreatesInOrderAndFreesInReverse)
{
    {
        TTestLoader loader;
        loader.CreateManager(A::Global());
        loader.CreateManager(B::Global());
        loader.CreateManager(C::Global());
        ASSERT_EQ(loader.GetManagerCount(), 3);
        EXPECT_EQ(loader.GetManager(0), A::Global());
        EXPECT_EQ(loader.GetManager(2), C::Global());
        // The valid indexes are 0 to 2; one past the end gives null.
        EXPECT_EQ(loader.GetManager(3), nullptr);
        // The progress callback is attached for the load alone and is gone once CreateManager
        // returns.
        EXPECT_EQ(A::Global()->OnProgress, nullptr);
    }
    // Each manager is created and loaded before the next is created, so a later one can rely on an
    // earlier one. Freeing runs backwards for the same reason.
    EXPECT_EQ(events, (QStringList{"create 1 global set", "progress Loading 1... 100 from global",
                                   "create 2 global set", "progress Loading 2... 100 from global",
                                   "create 3 global set", "progress Loading 3... 100 from global", "free 3",
                                   "free 2", "free 1"}));
    EXPECT_EQ(A::Global(), nullptr);
    EXPECT_EQ(B::Global(), nullptr);
    EXPECT_EQ(C::Global(), nullptr);
}

TEST_F(CustomAppLoaderTest, CreatesIntoSlotsOfABaseTypeAndFreesInReverse)
{
    TCustomManager *table[2] = {nullptr, nullptr};
    {
        TTestLoader loader;
        // The slot has the base type, so the class to create can't be deduced from it and is named
        // explicitly.
        loader.CreateManager<B>(table[0]);
        loader.CreateManager<C>(table[1]);
        ASSERT_EQ(loader.GetManagerCount(), 2);
        EXPECT_EQ(loader.GetManager(0), table[0]);
        EXPECT_NE(dynamic_cast<C *>(table[1]), nullptr);
    }
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"free 3", "free 2"}));
    EXPECT_EQ(table[0], nullptr);
    EXPECT_EQ(table[1], nullptr);
}

TEST_F(CustomAppLoaderTest, LoadFailureClearsTheGlobalAndKeepsTheOthers)
{
    B::failIn = "load";
    {
        TTestLoader loader;
        loader.CreateManager(A::Global());
        // The exception leaves CreateManager, but the slot is already null again by then and the
        // list keeps a null entry at index 1. C is then added behind that entry.
        EXPECT_THROW(loader.CreateManager(B::Global()), platform::Exception);
        EXPECT_EQ(B::Global(), nullptr);
        ASSERT_EQ(loader.GetManagerCount(), 2);
        EXPECT_EQ(loader.GetManager(1), nullptr);
        loader.CreateManager(C::Global());
    }
    // The null entry of B is passed over: freeing goes from C straight to A.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"free 3", "free 1"}));
    EXPECT_EQ(A::Global(), nullptr);
    EXPECT_EQ(C::Global(), nullptr);
}

TEST_F(CustomAppLoaderTest, ConstructorFailureListsNothingAndPassesTheException)
{
    A::failIn = "create";
    TTestLoader loader;
    try {
        loader.CreateManager(A::Global());
        FAIL() << "no exception";
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.Message(), "create failed");
    }
    EXPECT_EQ(A::Global(), nullptr);
    // Unlike a failed load, a failed constructor leaves no entry at all, not even a null one.
    EXPECT_EQ(loader.GetManagerCount(), 0);
}

TEST_F(CustomAppLoaderTest, ReportProgressOutsideTheLoadDoesNothing)
{
    TTestLoader loader;
    loader.CreateManager(A::Global());
    // Drops the lines from creating and loading, so that anything left in the list comes from the
    // late report.
    events.clear();
    A::Global()->ReportProgress("late");
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(CustomAppLoaderTest, OwnsAndActivatesTheLanguageFilterOverLang)
{
    {
        TTestLoader loader;
        EXPECT_EQ(platform::TLanguageFilter::Active(), &loader.LanguageFilter());
        EXPECT_TRUE(loader.LanguageFilter().Folder().endsWith("/lang/"));
    }
    EXPECT_EQ(platform::TLanguageFilter::Active(), nullptr);
}

class TRecordingLoader : public TTestLoader {
public:
    // Records the exception in place of the inherited handling, which lets the test see that the
    // call arrived here.
    void HandleException(const std::exception &e) override { events << QString("handled ") + e.what(); }
};

TEST_F(CustomAppLoaderTest, ApplicationExceptionsReachTheLoaderWhileItExists)
{
    {
        TRecordingLoader loader;
        TDorunApplication::HandleException(std::runtime_error("boom"));
    }
    // The loader is gone here, so this exception must not reach it; the list still holds the first
    // line alone.
    TDorunApplication::HandleException(std::runtime_error("after"));
    EXPECT_EQ(events, QStringList{"handled boom"});
}

}  // namespace
}  // namespace core
