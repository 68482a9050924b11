/*
 * Fetches sounds by name from a bank and checks that lookups share one decoded clip, follow the
 * manifest and report problems as ClipError.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipBank.h"
#include "engine/audio/ClipError.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ClipBank, DecodesEachSoundOnceAndSharesIt) {
    engine::ClipBank bank;
    auto click = bank.Get("BtnClick");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "BtnClick");
    // Comparing the pointers shows that the second call hands out the same clip object, not an
    // equal copy.
    EXPECT_EQ(bank.Get("BtnClick"), click);
}

TEST(ClipBank, GivesThePlaylistsInManifestOrder) {
    engine::ClipBank bank;
    auto tracks = bank.Playlist("International");
    ASSERT_EQ(tracks.size(), bank.Manifest().Playlist("International").size());
    ASSERT_FALSE(tracks.empty());
    for (std::size_t i = 0; i < tracks.size(); ++i)
        EXPECT_EQ(tracks[i]->Name(), bank.Manifest().Playlist("International")[i]->name);
    // An unknown playlist gives an empty list, whereas an unknown clip name throws.
    EXPECT_TRUE(bank.Playlist("Polka").empty());
}

TEST(ClipBank, NamesTheSoundItCannotFind) {
    engine::ClipBank bank;
    try {
        bank.Get("BtnClik");
        FAIL() << "no error";
    } catch (const engine::audio::ClipError& e) {
        EXPECT_NE(std::string(e.what()).find("'BtnClik'"), std::string::npos) << e.what();
    }
}

TEST(ClipBank, ReportsAMissingManifest) {
    test::TempDir empty;
    engine::files::AssetReader reader(empty.path());
    // Creating the bank over an empty folder succeeds; the error comes with the first Get.
    engine::ClipBank bank(reader);
    EXPECT_THROW(bank.Get("BtnClick"), engine::audio::ClipError);
}

} // namespace
