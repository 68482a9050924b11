/*
 * Runs the whole program headless on a content folder whose jobs file is malformed, and checks the
 * exit code and the error text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/runtime/Runtime.h"
#include "engine/files/AssetReader.h"
#include "tests/support/TempDir.h"

namespace {

// A broken content folder stops start-up with the loader's message and a failing exit code.
TEST(ContentStartup, BrokenContentStopsStartUpWithTheMessage) {
    test::TempDir content, data;
    const auto& real = engine::files::AssetReader::Content().Root();
    // Good copies of the other files leave jobs.json as the one at fault.
    for (const char* file : {"trucks.json", "upgrades.json"})
        std::filesystem::copy_file(real / file, content / file);
    std::ofstream(content / "jobs.json") << "{\"Pakistan\": [ {\"reward\": \"lots\"} ]}";
    app::Options options;
    options.headless = true;
    options.contentDir = content.path();
    options.dataDir = data.path();
    options.contentReport = true;
    testing::internal::CaptureStderr();
    int code = app::Runtime(options).Run();
    std::string err = testing::internal::GetCapturedStderr();
    // The content root is shared by the process, so it is put back before the checks for the tests
    // that follow.
    engine::files::AssetReader::SetContentRoot(real);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("content/jobs.json"), std::string::npos) << err;
}

} // namespace
