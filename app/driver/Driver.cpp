/*
 * Executes a parsed script line by line against the game behind DriverHost. Verbs, conditions and
 * print targets sit in maps filled by the Add functions, so registration has to come before Run. A
 * handler gets the Driver back and may parse conditions, step frames or run further commands
 * through it. Failures travel as exceptions up to Run, which reports the first one and stops.
 */
#include "app/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "app/driver/Describe.h"
#include "engine/core/Engine.h"

namespace app {

Driver::Driver(DriverHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {}

// Registering a verb a second time replaces the earlier handler; conditions and print targets
// behave the same way.
void Driver::AddCommand(std::string verb, CommandHandler handler) {
    commands_[std::move(verb)] = std::move(handler);
}

void Driver::AddCondition(std::string name, int arity, ConditionFactory factory) {
    conditions_[std::move(name)] = {arity, std::move(factory)};
}

// These names are consulted after the real tables, so a registered command or condition of the
// same name wins. Print targets are looked up here under "print NAME".
void Driver::MarkNotYetAvailable(std::string verb, std::string what) {
    later_[std::move(verb)] = std::move(what);
}

void Driver::AddPrintTarget(std::string name, std::function<nlohmann::json()> describe) {
    printTargets_[std::move(name)] = std::move(describe);
}

// Print targets come first and "scene" before object names, so a scene object that shares such a
// name cannot be printed by it.
nlohmann::json Driver::Describe(const std::string& what) {
    if (auto it = printTargets_.find(what); it != printTargets_.end()) return it->second();
    if (auto later = later_.find("print " + what); later != later_.end())
        throw DriverFailure(fmt::format("not available yet: {}", later->second));
    if (what == "scene") return DescribeScene(GameEngine());
    return DescribeObject(RequireObject(what), true);
}

int Driver::Run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        try {
            RunCommand(line.words);
        } catch (const std::exception& e) {
            // Flushed first so that what the script has printed so far comes out ahead of the
            // error.
            out_.flush();
            err_ << fmt::format("script:{}: {}\n", line.number, e.what());
            err_.flush();
            return 1;
        }
        // A quit requested during a line ends the script early but still counts as success.
        if (QuitRequested()) break;
    }
    out_.flush();
    return 0;
}

void Driver::RunCommand(const std::vector<std::string>& words) {
    // Needs at least one word, as at() throws on an empty list; ParseScript drops lines without
    // words.
    const std::string& verb = words.at(0);
    auto it = commands_.find(verb);
    if (it == commands_.end()) {
        if (auto later = later_.find(verb); later != later_.end())
            throw DriverFailure(fmt::format("not available yet: {}", later->second));
        throw DriverFailure(fmt::format("unknown command '{}'", verb));
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    it->second(*this, args);
}

// `used` is counted from `from` and includes the condition's name: "active Door" takes 2 words and
// "not active Door" takes 3.
Condition Driver::ParseCondition(const std::vector<std::string>& words, std::size_t from, std::size_t& used) {
    if (from >= words.size()) throw DriverFailure("missing condition");
    const std::string& name = words[from];
    auto it = conditions_.find(name);
    if (it == conditions_.end()) {
        if (auto later = later_.find(name); later != later_.end())
            throw DriverFailure(fmt::format("not available yet: {}", later->second));
        throw DriverFailure(fmt::format("unknown condition '{}'", name));
    }
    if (it->second.arity < 0) { // "not COND"
        std::size_t inner = 0;
        Condition c = ParseCondition(words, from + 1, inner);
        used = 1 + inner;
        std::string text = JoinWords(words, from + 1, from + 1 + inner);
        // Holds the inner condition by copy, so negations can be nested. The explanation is needed
        // when the inner condition is true, hence "holds".
        return {[c] { return !c.holds(); }, [text] { return fmt::format("{} holds", text); }};
    }
    auto arity = static_cast<std::size_t>(it->second.arity);
    if (from + 1 + arity > words.size())
        throw DriverFailure(
            fmt::format("condition '{}' needs {} word{}", name, arity, arity == 1 ? "" : "s"));
    // This vector ends with the call, so a factory has to copy the words its condition will need
    // later.
    std::vector<std::string> args(words.begin() + long(from) + 1, words.begin() + long(from + 1 + arity));
    used = 1 + arity;
    return it->second.factory(*this, args);
}

// Stops silently on a quit request, whereas RunUntil treats one as a failure.
void Driver::RunFrames(long count) {
    for (long i = 0; i < count && !QuitRequested(); ++i)
        host_.StepFrame();
}

void Driver::RunUntil(const Condition& condition, double seconds, const std::string& what) {
    long frames = std::lround(seconds / kFrameSeconds);
    // The test comes before each step, so a condition that already holds costs no frame. With 2 s
    // there are up to 120 frames and 121 tests, the last one after the final frame.
    for (long i = 0; !condition.holds(); ++i) {
        if (i >= frames || QuitRequested())
            throw DriverFailure(
                fmt::format("{} did not hold within {} s ({})", what, seconds, condition.explain()));
        host_.StepFrame();
    }
}

engine::Object& Driver::RequireObject(const std::string& name) {
    engine::Object* o = GameEngine().FindAny(name);
    if (!o) throw DriverFailure(fmt::format("no object named '{}'", name));
    return *o;
}

double ParseSeconds(const std::string& word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "5s" is refused. Writing !(value >= 0) also refuses NaN,
    // and the upper bound keeps out infinity and limits a wait to 60 million frames, which fits a
    // 32-bit long.
    if (ec != std::errc() || end != word.data() + word.size() || !(value >= 0) || value > 1e6)
        throw DriverFailure(fmt::format("'{}' is not a number of seconds", word));
    return value;
}

long ParseCount(const std::string& word) {
    long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A number too large for long sets `ec` and is refused instead of being cut down.
    if (ec != std::errc() || end != word.data() + word.size() || value < 0)
        throw DriverFailure(fmt::format("'{}' is not a count", word));
    return value;
}

} // namespace app
