/*
 * Exercises sprite lookup end to end: one test writes pictures and a manifest to a temporary
 * folder and reads them back through a bank, the other asks the shared bank for names it must
 * provide. A broken picture and an unknown name both come back as null.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/image/PngCodec.h"
#include "engine/image/SpriteBank.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SpriteBank, LoadsNamedSpritesOnceAndReportsBrokenOnes) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "ui");
    engine::image::Image red{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}};
    auto png = engine::image::EncodePng(red);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the bank reads them.
    std::ofstream(dir / "ui/Red.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(dir / "ui/Broken.png") << "not a picture";
    std::ofstream(dir / "ui/manifest.json") << R"({"sprites": [
        {"name": "Red", "file": "ui/Red.png", "pivot": [0.5, 0]},
        {"name": "Broken", "file": "ui/Broken.png"}]})";
    engine::files::AssetReader reader(dir.path());
    engine::SpriteBank bank(reader);
    auto sprite = bank.Get("Red");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.width, 2);
    EXPECT_EQ(sprite->pivot.y, 0);
    EXPECT_EQ(bank.Get("Red"), sprite); // decoded once
    // Capturing starts before the first request for Broken, which is when its error must be
    // logged.
    test::LogCapture log;
    EXPECT_EQ(bank.Get("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("sprite Broken"));
    EXPECT_EQ(bank.Get("Missing"), nullptr);
}

TEST(SpriteBank, TheShippedManifestNamesReadablePictures) {
    engine::SpriteBank& bank = engine::SpriteBank::Shared();
    for (const char* name : {"Logo", "FlagPakistan", "Driver1", "CountryMap", "BtnHorn"}) {
        auto sprite = bank.Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->rect.width, 0) << name;
    }
}

} // namespace
