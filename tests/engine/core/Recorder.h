/*
 * Each hook passes its name to one helper, which writes "label.hook" and then runs the test's
 * callback, if one is set.
 */
#pragma once
// A component that writes each hook it receives into a shared journal, for lifecycle tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Set on a recorder already added to an active object, onCreate and onEnable come too late to
    // run for that first activation.
    std::function<void(Recorder&)> onCreate, onEnable, onStart, onFrame;

    void OnCreate() override { note("create", onCreate); }
    void OnEnable() override { note("enable", onEnable); }
    void OnStart() override { note("start", onStart); }
    void OnFrame() override { note("frame", onFrame); }
    void OnPhysicsStep() override { note("physics", {}); }
    void OnAfterMovement() override { note("after", {}); }
    void OnDisable() override { note("disable", {}); }
    void OnDestroy() override { note("destroy", {}); }

    // Silences only the frame, physics and after entries; their callbacks still run.
    bool recordFrames = true;

private:
    void note(const char* hook, const std::function<void(Recorder&)>& extra) {
        bool perFrame =
            std::string(hook) == "frame" || std::string(hook) == "physics" || std::string(hook) == "after";
        // Written before the callback, so the entry stays when the callback throws.
        if (!perFrame || recordFrames) journal_.push_back(label_ + "." + hook);
        if (extra) extra(*this);
    }
    // Not owned: the journal must outlive every hook call.
    Journal& journal_;
    std::string label_;
};

} // namespace test
