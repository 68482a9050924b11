// The desktop chooser run as a child process: what it answers, a cancel, no chooser installed, which
// one is preferred, and that the title reaches it as one argument, untouched by any shell.
#include "engine/platform/DesktopFileChooser.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::platform {
namespace {

// Works on real scripts in a temporary folder. The search path handed to the chooser names folders
// in there and nothing else, so a chooser installed on the machine cannot answer instead.
class DesktopFileChooserTest : public ::testing::Test {
protected:
    // A fake chooser: a shell script named `name` in `folder` with `body` after the line that writes
    // its arguments, one per line, to args.txt.
    void FakeChooser(const char* folder, const char* name, const std::string& body) {
        std::filesystem::create_directories(dir / folder);
        std::filesystem::path script = dir / folder / name;
        // The stream is a temporary and closes at the end of this statement, so the script is
        // complete before it is run. Its `>` empties args.txt at each start, which leaves the
        // arguments of the latest run only.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (dir / "args.txt").string() << "'\n"
                              << body << "\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    // Joins the folders with colons in the form of PATH; {"kde", "gnome"} becomes
    // <dir>/kde:<dir>/gnome. The order given is the order searched.
    std::string SearchPath(std::initializer_list<const char*> folders) const {
        std::string path;
        for (const char* f : folders)
            path += (path.empty() ? "" : ":") + (dir / f).string();
        return path;
    }
    // The chooser's outcome once it has ended (the game would poll once a frame).
    static DesktopFileChooser::Outcome WaitForOutcome(DesktopFileChooser& chooser) {
        // The limit keeps a chooser that never ends from hanging the whole test run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto outcome = chooser.Poll()) return *outcome;
            std::this_thread::yield();
        }
        // An ASSERT would need a function returning void, so this records the failure and hands
        // back an empty outcome for the caller to compare.
        ADD_FAILURE() << "the chooser never ended";
        return {};
    }
    // One entry per line of args.txt, so an argument with a line break in it would come back as
    // two. The list is empty if no script has run.
    std::vector<std::string> Arguments() const {
        std::vector<std::string> args;
        std::ifstream in(dir / "args.txt");
        for (std::string line; std::getline(in, line);)
            args.push_back(line);
        return args;
    }

    test::TempDir dir;
};

TEST_F(DesktopFileChooserTest, TheChoosersAnswerDecidesTheOutcome) {
    // `chosen` is what the outcome has to hold, and `logged` a piece of text the log must contain;
    // with nullptr the log is not checked.
    struct Case {
        const char* body;
        std::optional<std::string> chosen;
        const char* logged;
    } cases[] = {
        {"printf '/home/driver/My Pictures/truck.png\\n'", "/home/driver/My Pictures/truck.png", nullptr},
        {"printf 'no-newline.jpg'", "no-newline.jpg", nullptr},
        {"exit 1", std::nullopt, nullptr},         // closed without choosing
        {"exit 0", std::nullopt, nullptr},         // nothing named
        {"exit 5", std::nullopt, "exit code 5"},   // failed
        {"kill -9 $$", std::nullopt, "on signal"}, // died
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Replaces the script of the case before, under the same name.
        FakeChooser("bin", "zenity", c.body);
        DesktopFileChooser chooser(SearchPath({"bin"}));
        test::LogCapture log;
        ASSERT_TRUE(chooser.Start("Select Image"));
        EXPECT_TRUE(chooser.Running());
        EXPECT_EQ(WaitForOutcome(chooser).chosen, c.chosen);
        EXPECT_FALSE(chooser.Running());
        // WaitForOutcome has already taken the outcome, so a further poll finds none.
        EXPECT_FALSE(chooser.Poll()) << "an outcome is handed over once";
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(DesktopFileChooserTest, WithNoChooserOnThePathNothingStartsAndTheLogSaysWhy) {
    // A working chooser outside the search path, which must not be found.
    FakeChooser("elsewhere", "zenity", "printf '/x.png\\n'");
    std::filesystem::create_directories(dir / "bin");
    // The added colons make empty entries, which by shell custom stand for the current folder;
    // they must not turn up a program either.
    DesktopFileChooser chooser(SearchPath({"bin"}) + "::");
    test::LogCapture log;
    EXPECT_EQ(chooser.FindProgram(), "");
    EXPECT_FALSE(chooser.Start("Select Image"));
    EXPECT_FALSE(chooser.Running());
    EXPECT_FALSE(chooser.Poll());
    EXPECT_TRUE(log.Contains("no desktop file chooser found"));
}

TEST_F(DesktopFileChooserTest, ZenityIsPreferredAndTheTitleIsOneUntouchedArgument) {
    FakeChooser("kde", "kdialog", "printf '/from/kdialog.png\\n'");
    FakeChooser("gnome", "zenity", "printf '/from/zenity.png\\n'");
    // A shell would end the quotes, split at the semicolon and expand $HOME, the backquotes and
    // the star, so any pass through one would alter the text.
    const std::string title = "Select \"Image\"; rm -rf $HOME `id` *";

    // The kdialog folder comes first on the path and zenity is still picked: the kind of program
    // decides, not the position of its folder.
    DesktopFileChooser both(SearchPath({"kde", "gnome"}));
    EXPECT_EQ(both.FindProgram(), (dir / "gnome" / "zenity").string());
    ASSERT_TRUE(both.Start(title));
    EXPECT_EQ(WaitForOutcome(both).chosen, "/from/zenity.png");
    // Read before the second chooser starts, as that run overwrites args.txt.
    std::vector<std::string> args = Arguments();
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args[0], "--file-selection");
    EXPECT_NE(std::find(args.begin(), args.end(), "--title=" + title), args.end());

    DesktopFileChooser kdeOnly(SearchPath({"kde"}));
    ASSERT_TRUE(kdeOnly.Start(title));
    EXPECT_EQ(WaitForOutcome(kdeOnly).chosen, "/from/kdialog.png");
    args = Arguments();
    // kdialog takes the option and the title as two separate arguments, where zenity gets them
    // joined by an equals sign.
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "--title");
    EXPECT_EQ(args[1], title);
    EXPECT_EQ(args[2], "--getopenfilename");
}

TEST_F(DesktopFileChooserTest, AnOpenChooserDoesNotHoldTheGameUpAndStopClosesIt) {
    // exec turns the shell into the sleep, so the child process is the sleep itself and stopping
    // it leaves no second process behind.
    FakeChooser("bin", "zenity", "exec sleep 600");
    DesktopFileChooser chooser(SearchPath({"bin"}));
    ASSERT_TRUE(chooser.Start("Select Image"));
    // If Poll waited for the child, this loop would take ten minutes instead of returning at once.
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_FALSE(chooser.Poll());
    EXPECT_TRUE(chooser.Running());
    chooser.Stop();
    EXPECT_FALSE(chooser.Running());
    // A stopped chooser yields no outcome at all, not even an empty one as for a cancel.
    EXPECT_FALSE(chooser.Poll());
    // A new choice after a stop starts afresh.
    FakeChooser("bin", "zenity", "printf '/again.png\\n'");
    ASSERT_TRUE(chooser.Start("Select Image"));
    EXPECT_EQ(WaitForOutcome(chooser).chosen, "/again.png");
}

} // namespace
} // namespace engine::platform
