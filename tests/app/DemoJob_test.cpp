// Which job the demo drives: the one named, or the first of a country that the record does not mark
// delivered.
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/runtime/Demo.h"
#include "engine/files/AssetReader.h"
#include "game/state/RecordFile.h"
#include "game/world/ContentLoader.h"
#include "tests/support/TempDir.h"

namespace {

const game::ContentCatalogue& content() {
    static const game::ContentCatalogue c = game::LoadContent(engine::files::AssetReader::Content());
    return c;
}

TEST(DemoJob, PicksTheFirstJobNotYetDeliveredOfTheCountry) {
    test::TempDir dir;
    // No record yet: a fresh profile starts with the first Europe job.
    EXPECT_EQ(app::PickDemoJob("", dir.path(), content()), "Europe:0");
    EXPECT_EQ(app::PickDemoJob("Egypt", dir.path(), content()), "Egypt:0");

    game::RecordFile file(dir.path());
    file.LoadOrCreate(1000);
    file.Change([](game::DravenkoGameData& r) {
        r.EuropeJobsStatus->at(0) = true;
        r.EuropeJobsStatus->at(1) = true;
        r.EuropeJobsStatus->at(3) = true;
        r.EgyptJobsStatus->at(0) = true;
    });
    EXPECT_EQ(app::PickDemoJob("", dir.path(), content()), "Europe:2");
    EXPECT_EQ(app::PickDemoJob("Egypt", dir.path(), content()), "Egypt:1");
    EXPECT_EQ(app::PickDemoJob("India", dir.path(), content()), "India:0");
    // A job named in full is driven as it is.
    EXPECT_EQ(app::PickDemoJob("Europe:0", dir.path(), content()), "Europe:0");
    EXPECT_THROW(app::PickDemoJob("Atlantis", dir.path(), content()), std::invalid_argument);
}

TEST(DemoJob, EveryJobDeliveredDrivesTheFirstAgain) {
    test::TempDir dir;
    game::RecordFile file(dir.path());
    file.LoadOrCreate(1000);
    file.Change(
        [](game::DravenkoGameData& r) { r.EgyptJobsStatus->assign(r.EgyptJobsStatus->size(), true); });
    EXPECT_EQ(app::PickDemoJob("Egypt", dir.path(), content()), "Egypt:0");
}

} // namespace
