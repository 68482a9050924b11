// Choosing a picture file through the platform: the system's chooser opens and closes with the choice,
// its answer and files dropped onto the window reach the one open choice, and nothing else.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/support/ChooserPlatform.h"

namespace engine::platform {
namespace {

TEST(PictureChoiceTest, DropsAndTheChoosersFileReachTheOpenChoiceUntilItEnds) {
    test::ChooserPlatform platform;
    std::vector<std::optional<std::string>> heard;
    // No choice is open yet, so this file is dropped for good and is not kept for the choice that
    // follows.
    platform.DropFile("/early.png");
    int ticket = platform.ChoosePicture("Select Image", [&](const auto& file) { heard.push_back(file); });
    EXPECT_EQ(platform.opened, std::vector<std::string>{"Select Image"});
    EXPECT_TRUE(platform.PictureChoiceOpen());

    platform.DropFile("/not-a-picture.txt");
    // The chooser has gone, but its file does not end the choice; it stays open until
    // EndPictureChoice is called with its ticket.
    platform.CloseChooser("/chosen.png");
    EXPECT_TRUE(platform.PictureChoiceOpen()) << "only the answerer knows whether a file will do";
    platform.EndPictureChoice(ticket);
    EXPECT_EQ(platform.closed, 1);
    // Both ways in are tried again after the end, and neither may add to what was heard.
    platform.DropFile("/late.png");
    platform.CloseChooser("/late.png");
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"/not-a-picture.txt", "/chosen.png"}));
}

TEST(PictureChoiceTest, ClosingTheChooserWithoutChoosingEndsTheChoice) {
    test::ChooserPlatform platform;
    std::vector<std::optional<std::string>> heard;
    platform.ChoosePicture("Select Image", [&](const auto& file) { heard.push_back(file); });
    platform.CloseChooser(std::nullopt);
    EXPECT_FALSE(platform.PictureChoiceOpen());
    platform.DropFile("/after.png");
    // The cancel is heard exactly once, as an empty optional, and the later drop is not heard.
    EXPECT_EQ(heard, std::vector<std::optional<std::string>>{std::nullopt});
}

TEST(PictureChoiceTest, ALaterChoiceReplacesAnOpenOneAndAStaleTicketEndsNothing) {
    test::ChooserPlatform platform;
    std::vector<std::string> heard;
    // The answers here dereference the file unchecked, which holds because this test never closes
    // a chooser without a file.
    int first = platform.ChoosePicture("Profile", [&](const auto& f) { heard.push_back("profile " + *f); });
    int second =
        platform.ChoosePicture("Billboard", [&](const auto& f) { heard.push_back("billboard " + *f); });
    // The second choice has replaced the first, so this ticket is stale and must not close the
    // chooser that is now open.
    platform.EndPictureChoice(first);
    EXPECT_EQ(platform.closed, 0);
    // An answer that ends its own choice while it is heard.
    int third = 0;
    third = platform.ChoosePicture("Billboard", [&](const auto& f) {
        heard.push_back("billboard " + *f);
        platform.EndPictureChoice(third);
    });
    EXPECT_NE(third, second);
    platform.DropFile("/a.png");
    platform.DropFile("/b.png");
    // The first drop ends the choice from inside its own answer, so the second finds nobody
    // listening. The replaced choices hear nothing.
    EXPECT_EQ(heard, std::vector<std::string>{"billboard /a.png"});
    EXPECT_EQ(platform.closed, 1);
}

} // namespace
} // namespace engine::platform
