#include "support/scripted_services.h"

#include "model/timetablesystem.h"
#include "platform/random.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Every test starts from a fresh process state with the scripted services installed and a fixed seed.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        velmora::test::services().clear();
        velmora::ResetProcessState();
        velmora::SeedRandom(20061);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Before the application object exists: test binaries also run at build time without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    velmora::test::services();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
