/*
 * Checks the clip manifest against the real audio folder, then the parser's error messages, and
 * the loader on small files in a temporary folder. The real-content test runs both ways: manifest
 * entries must load, and files in the folder must be found in the manifest. Parsing works on a
 * JSON string plus a file name used in messages, so broken manifests need no files. Problems
 * surface as ClipError, whose text the tests match.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/ClipError.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/ClipManifest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::audio::ClipError;
using engine::audio::ClipKind;
using engine::audio::ClipLoader;
using engine::audio::ClipManifest;

TEST(ClipManifest, EveryShippedClipLoadsAndHasALength) {
    auto& content = engine::files::AssetReader::Content();
    ClipManifest manifest = ClipManifest::Load(content);
    ASSERT_FALSE(manifest.Entries().empty());
    for (const auto& entry : manifest.Entries()) {
        SCOPED_TRACE(entry.file);
        // The loader names a clip after its file, so comparing that with the entry's name ties the
        // two together.
        auto clip = ClipLoader::FromAsset(entry.file, content);
        EXPECT_EQ(clip.Name(), entry.name);
        EXPECT_GT(clip.Length(), 0.0f);
        if (entry.kind == ClipKind::Voice) {
            EXPECT_FALSE(entry.text.empty());
        }
        if (entry.kind == ClipKind::Music) {
            EXPECT_GT(clip.Length(), 20.0f);
        }
    }
    // Nothing in the folder is left out of the manifest.
    for (const auto& file : content.List("audio"))
        if (file != ClipManifest::kAssetName) {
            // ClipNameOf turns the path into the clip name that Find takes; the manifest itself is
            // skipped because it lies in the same folder.
            EXPECT_NE(manifest.Find(ClipLoader::ClipNameOf(file)), nullptr) << file;
        }
}

TEST(ClipManifest, HoldsWhatTheGamePlays) {
    ClipManifest manifest = ClipManifest::Load();
    for (const char* name :
         {"BtnClick", "Transition", "Achievement", "Error", "Alert", "TrailerAttach", "YourJobIsMale",
          "ToFemale", "SAMale", "WSAFemale", "PayTollMale", "StopAtFemale"})
        EXPECT_NE(manifest.Find(name), nullptr) << name;
    for (const char* list : {"International", "Countries", "Mix"})
        EXPECT_GE(manifest.Playlist(list).size(), 3u) << list;
    EXPECT_TRUE(manifest.Find("EngineIdle")->loop);
}

TEST(ClipManifest, NamesTheEntryAndFieldOfAProblem) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The messages are fragments to search for. An entry is counted from 0 and also named once its
    // name is known, so a missing name gives "clip 0:" and a wrong file "clip 0 'A':". In the last
    // case both files carry the stem A and pass the file rule; the clash is reported at the second
    // entry, clip 1.
    const Case cases[] = {
        {"not json", "m.json: not valid JSON"},
        {R"({"tracks": []})", "expected an object with a 'clips' list"},
        {R"({"clips": [{"file": "audio/A.wav", "kind": "sfx"}]})", "clip 0: field 'name' is missing"},
        {R"({"clips": [{"name": "A", "file": "audio/B.wav", "kind": "sfx"}]})",
         "clip 0 'A': field 'file' must be named"},
        {R"({"clips": [{"name": "A", "file": "../A.wav", "kind": "sfx"}]})",
         "field 'file' must lie in the audio"},
        {R"({"clips": [{"name": "A", "file": "audio/A.wav", "kind": "noise"}]})", "field 'kind' is 'noise'"},
        {R"({"clips": [{"name": "A", "file": "audio/A.ogg", "kind": "music"}]})",
         "field 'playlists' must list"},
        {R"({"clips": [{"name": "A", "file": "audio/A.wav", "kind": "sfx", "playlists": ["Mix"]}]})",
         "field 'playlists' is only for music"},
        {R"({"clips": [{"name": "A", "file": "audio/A.wav", "kind": "sfx", "loop": "yes"}]})",
         "field 'loop'"},
        {R"({"clips": [{"name": "A", "file": "audio/A.wav", "kind": "sfx", "volume": 2}]})",
         "field 'volume' is not a known field"},
        {R"({"clips": [{"name": "A", "file": "audio/A.wav", "kind": "sfx"},
                       {"name": "A", "file": "audio/A.ogg", "kind": "sfx"}]})",
         "clip 1 'A': field 'name' is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ClipManifest::Parse(c.json, "m.json");
            // Reached only when Parse did not throw; ADD_FAILURE lets the remaining cases run.
            ADD_FAILURE() << "parsed";
        } catch (const ClipError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ClipLoader, ReadsAnAssetAndNamesItAfterTheFile) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "audio");
    std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "data" / "Tone440.ogg",
                               dir / "audio" / "Tone.ogg");
    {
        std::ofstream out(dir / "audio" / "Broken.wav", std::ios::binary);
        // The explicit length 12 keeps the NUL bytes, at which a plain C string would end. Size 4
        // covers just 'WAVE', so the header is valid and the missing 'fmt ' chunk is the first
        // thing wrong.
        out << std::string("RIFF\x04\0\0\0WAVE", 12);
    }
    engine::files::AssetReader reader(dir.path());
    EXPECT_EQ(ClipLoader::FromAsset("audio/Tone.ogg", reader).Name(), "Tone");
    try {
        ClipLoader::FromAsset("audio/Broken.wav", reader);
        ADD_FAILURE() << "loaded";
    } catch (const ClipError& e) {
        EXPECT_EQ(std::string(e.what()), "audio/Broken.wav: no 'fmt ' chunk");
    }
    EXPECT_THROW(ClipLoader::FromAsset("audio/Missing.wav", reader), ClipError);
}

} // namespace
