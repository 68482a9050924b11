#pragma once
// The game driver: runs a script of commands against the running game. Time advances only in the
// commands that wait, in frames of 1/60 s of real time. A failing command ends the script with
// "script:LINE: reason" and exit code 1.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/Script.h"

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace app {

struct DriverFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the driver drives: the running game.
class DriverHost {
public:
    virtual ~DriverHost() = default;
    virtual engine::Engine& GameEngine() = 0;
    // Runs one frame of 1/60 s.
    virtual void StepFrame() = 0;
    virtual bool QuitRequested() const = 0;
};

// A condition checked now; `explain` says what was found instead when it does not hold.
struct Condition {
    std::function<bool()> holds;
    std::function<std::string()> explain;
};

class Driver;
using CommandHandler = std::function<void(Driver&, const std::vector<std::string>& args)>;
using ConditionFactory = std::function<Condition(Driver&, const std::vector<std::string>& args)>;

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Driver(DriverHost& host, std::ostream& out, std::ostream& err);

    // Runs every line; returns the process exit code.
    int Run(const std::vector<ScriptLine>& lines);

    void AddCommand(std::string verb, CommandHandler handler);
    // `arity` words follow the condition's name (-1: the rest is another condition, as for "not").
    void AddCondition(std::string name, int arity, ConditionFactory factory);
    // A command or condition that a later part of the game brings.
    void MarkNotYetAvailable(std::string verb, std::string what);
    // Something "print NAME" shows other than a scene object (prefs, record, handoff).
    void AddPrintTarget(std::string name, std::function<nlohmann::json()> describe);
    // The JSON "print WHAT" shows: a print target, the scene, or the object of that name.
    nlohmann::json Describe(const std::string& what);

    // Parses a condition from words[from...]; `used` tells how many words it took.
    Condition ParseCondition(const std::vector<std::string>& words, std::size_t from, std::size_t& used);
    void RunCommand(const std::vector<std::string>& words);

    // Helpers for command handlers.
    engine::Engine& GameEngine() { return host_.GameEngine(); }
    void RunFrames(long count);
    // Runs frames until `condition` holds, for at most `seconds`.
    void RunUntil(const Condition& condition, double seconds, const std::string& what);
    engine::Object& RequireObject(const std::string& name);
    std::ostream& Out() { return out_; }
    bool QuitRequested() const { return host_.QuitRequested(); }

private:
    struct ConditionEntry {
        int arity;
        ConditionFactory factory;
    };

    DriverHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, CommandHandler> commands_;
    std::map<std::string, ConditionEntry> conditions_;
    std::map<std::string, std::string> later_;
    std::map<std::string, std::function<nlohmann::json()>> printTargets_;
};

double ParseSeconds(const std::string& word);
long ParseCount(const std::string& word);

} // namespace app
