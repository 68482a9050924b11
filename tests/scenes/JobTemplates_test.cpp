/*
 * Checks that the job and trailer templates registered from the loaded content can be instantiated
 * and carry the right data. Each test gets a fresh engine with both kinds registered, while the
 * catalogue is loaded once and shared. The trailer tests choose a cargo by name with SetUpCargo,
 * then step one frame before looking at which cargo children are left.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "game/world/CargoSetup.h"
#include "game/world/ContentLoader.h"
#include "game/world/JobDetails.h"
#include "game/world/JobTrailerAndCargo.h"
#include "scenes/templates/JobTemplates.h"

namespace {

struct JobTemplates : ::testing::Test {
    static const game::ContentCatalogue& Catalogue() {
        static game::ContentCatalogue catalogue = game::LoadContent(engine::files::AssetReader::Content());
        return catalogue;
    }
    JobTemplates() {
        scenes::RegisterJobTemplates(engine, Catalogue());
        scenes::RegisterTrailerTemplates(engine);
    }
    engine::Engine engine;
};

TEST_F(JobTemplates, EveryJobHasItsTemplateCarryingItsRecord) {
    EXPECT_TRUE(engine.HasTemplate("Jobs/EgyptJobs/DetailsJob (1)"));
    EXPECT_TRUE(engine.HasTemplate("Jobs/EuropeJobs/DetailsJob (65)"));
    EXPECT_FALSE(engine.HasTemplate("Jobs/EuropeJobs/DetailsJob (66)"));
    EXPECT_FALSE(engine.HasTemplate("Jobs/EgyptJobs/DetailsJob (0)"));
    engine::Object& job = engine.Instantiate("Jobs/EuropeJobs/DetailsJob (65)");
    auto* details = job.GetComponent<game::JobDetails>();
    ASSERT_NE(details, nullptr);
    // Template names count from 1 and the catalogue from 0, so DetailsJob (65) is matched with
    // index 64.
    const auto* expected = Catalogue().Job("Europe", 64);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(details->ThisJobReward, expected->details.ThisJobReward);
    EXPECT_EQ(details->ThisJobCargo, expected->details.ThisJobCargo);
}

TEST_F(JobTemplates, TrailerKeepsOnlyTheJobsCargo) {
    engine::Object& trailer = engine.Instantiate("Trailers/AnimalTrailer");
    EXPECT_NE(trailer.GetComponent<game::JobTrailerAndCargo>(), nullptr);
    auto* setup = trailer.GetComponent<game::CargoSetup>();
    ASSERT_NE(setup, nullptr);
    ASSERT_FALSE(setup->CargoChilds.empty());
    EXPECT_EQ(setup->CargoChilds.front()->Name(), "AyrshireCow");
    // Taken before the set-up so the last check can show there was more than one cargo to choose
    // from; otherwise one survivor would prove nothing.
    std::size_t before = setup->CargoChilds.size();
    setup->SetUpCargo("AyrshireCow");
    engine.Frame(1.0 / 60);
    int alive = 0;
    // The list keeps its entries after the set-up; a reference to a removed cargo tests false, so
    // only the survivors are counted.
    for (auto& cargo : setup->CargoChilds)
        if (cargo) {
            ++alive;
            EXPECT_TRUE(cargo->ActiveInHierarchy());
        }
    EXPECT_EQ(alive, 1);
    EXPECT_GT(before, 1u);
}

TEST_F(JobTemplates, CargoOfNoChildLeavesTheTrailerEmpty) {
    engine::Object& trailer = engine.Instantiate("Trailers/CageTrailer");
    auto* setup = trailer.GetComponent<game::CargoSetup>();
    // No cargo child has this name, so nothing is kept and every reference has to test false after
    // the frame.
    setup->SetUpCargo("Suger");
    engine.Frame(1.0 / 60);
    for (auto& cargo : setup->CargoChilds)
        EXPECT_FALSE(cargo);
}

} // namespace
