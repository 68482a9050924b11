/*
 * Registers the driver's basic vocabulary: commands that let time pass, check a condition once,
 * repeat a command or print JSON, and conditions on the scene, its objects and the time scale. The
 * commands parse their condition words through Driver::ParseCondition, so they also accept
 * conditions registered elsewhere. Each condition is a pair of functions that read the engine when
 * called, which lets the same Condition be checked again frame after frame.
 */
#include "app/driver/CoreCommands.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// Used when wait-until has no limit word; at 60 frames a second this is 3600 frames.
constexpr double kDefaultWaitSeconds = 60;
constexpr long kDefaultTries = 100;

void requireArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw DriverFailure(fmt::format("usage: {}", usage));
}

// COND [LIMIT] as used by wait-until and until; returns the condition and the optional limit word.
std::pair<Condition, std::string> conditionWithLimit(Driver& d, const std::vector<std::string>& words,
                                                     const char* usage) {
    // `used` is the number of words the condition took, and at most one more may follow. For
    // "active Door 5" it is 2 of 3 words, so "5" is the limit; a fourth word is a usage error.
    std::size_t used = 0;
    Condition c = d.ParseCondition(words, 0, used);
    if (words.size() > used + 1) throw DriverFailure(fmt::format("usage: {}", usage));
    return {c, words.size() == used + 1 ? words[used] : std::string()};
}

// The object is looked up by name on every check, so it may appear or vanish between frames. A
// missing object is neither active nor inactive: both conditions are false for it.
Condition objectState(Driver& d, std::string name, bool wantActive) {
    return {[&d, name, wantActive] {
                engine::Object* o = d.GameEngine().FindAny(name);
                return o && o->ActiveInHierarchy() == wantActive;
            },
            [&d, name] {
                engine::Object* o = d.GameEngine().FindAny(name);
                if (!o) return fmt::format("no object named '{}'", name);
                return fmt::format("'{}' is {}", name, o->ActiveInHierarchy() ? "active" : "inactive");
            }};
}

} // namespace

void AddCoreCommands(Driver& driver) {
    driver.AddCommand("wait", [](Driver& d, const auto& args) {
        requireArgs(args, 1, 1, "wait SECONDS");
        // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and
        // 0.005 s is 0.3 and becomes none.
        d.RunFrames(std::lround(ParseSeconds(args[0]) / Driver::kFrameSeconds));
    });
    driver.AddCommand("wait-until", [](Driver& d, const auto& args) {
        auto [condition, limit] = conditionWithLimit(d, args, "wait-until COND [SECONDS]");
        d.RunUntil(condition, limit.empty() ? kDefaultWaitSeconds : ParseSeconds(limit), JoinWords(args));
    });
    driver.AddCommand("expect", [](Driver& d, const auto& args) {
        std::size_t used = 0;
        Condition c = d.ParseCondition(args, 0, used);
        // Words left over after the condition are an error, so a stray word cannot go unnoticed.
        // The check itself runs no frame.
        if (used != args.size()) throw DriverFailure("usage: expect COND");
        if (!c.holds()) throw DriverFailure(fmt::format("expected {} ({})", JoinWords(args), c.explain()));
    });
    driver.AddCommand("until", [](Driver& d, const auto& args) {
        // until COND [MAX]: COMMAND — the colon ends the word before the command.
        std::size_t colon = 0;
        // The first word ending in a colon splits the line, even if it was quoted, because the
        // quotes are already gone here.
        while (colon < args.size() && (args[colon].empty() || args[colon].back() != ':'))
            ++colon;
        if (colon >= args.size() || colon + 1 >= args.size())
            throw DriverFailure("usage: until COND [MAX]: COMMAND");
        // For "active Door 5: keyboard done" the colon is at index 2, so the head is "active Door
        // 5:" and the command "keyboard done".
        std::vector<std::string> head(args.begin(), args.begin() + long(colon) + 1);
        head.back().pop_back();
        // A colon standing alone as a word is empty once it is cut off, and must not be taken for
        // the limit.
        if (head.back().empty()) head.pop_back();
        std::vector<std::string> command(args.begin() + long(colon) + 1, args.end());
        auto [condition, limit] = conditionWithLimit(d, head, "until COND [MAX]: COMMAND");
        long tries = limit.empty() ? kDefaultTries : ParseCount(limit);
        // The condition is tested before each try, so the command may not run at all. With 3 tries
        // it runs for i = 0, 1 and 2, and a fourth failed test throws.
        for (long i = 0; !condition.holds(); ++i) {
            if (i >= tries || d.QuitRequested())
                throw DriverFailure(fmt::format("{} did not hold after {} tries ({})", JoinWords(head), tries,
                                                condition.explain()));
            d.RunCommand(command);
            // Gives the game one frame to act on the command before the condition is tested again.
            d.RunFrames(1);
        }
    });
    driver.AddCommand("print", [](Driver& d, const auto& args) {
        requireArgs(args, 1, 1, "print scene|NAME|prefs|record|handoff");
        d.Out() << d.Describe(args[0]).dump(2) << "\n";
    });

    driver.AddCondition("scene", 1, [](Driver& d, const auto& args) {
        std::string name = args[0];
        return Condition{[&d, name] { return d.GameEngine().SceneName() == name; },
                         [&d] { return fmt::format("the scene is '{}'", d.GameEngine().SceneName()); }};
    });
    driver.AddCondition("active", 1,
                        [](Driver& d, const auto& args) { return objectState(d, args[0], true); });
    driver.AddCondition("inactive", 1,
                        [](Driver& d, const auto& args) { return objectState(d, args[0], false); });
    driver.AddCondition("exists", 1, [](Driver& d, const auto& args) {
        std::string name = args[0];
        // The explanation is asked for when the lookup found nothing, so its text needs no second
        // lookup.
        return Condition{[&d, name] { return d.GameEngine().FindAny(name) != nullptr; },
                         [name] { return fmt::format("no object named '{}'", name); }};
    });
    driver.AddCondition("timescale", 1, [](Driver& d, const auto& args) {
        // ParseSeconds serves here as a parser for a number from 0 to 1e6; the comparison allows a
        // small difference for rounding.
        double want = ParseSeconds(args[0]);
        return Condition{
            [&d, want] { return std::fabs(d.GameEngine().clock().TimeScale() - want) < 1e-6; },
            [&d] { return fmt::format("the time scale is {}", d.GameEngine().clock().TimeScale()); }};
    });
    // The negative arity makes ParseCondition build the negation itself and return before it
    // reaches the factory, which is why an empty one will do.
    driver.AddCondition("not", -1, {});
}

} // namespace app
