/*
 * Gives components their readable type name, their enabled switch and their error reports, and
 * passes routine and delayed-call requests to the engine's scheduler. Those requests go through
 * the owning object to its engine, with the component as the owner key, so they need a component
 * that is already attached. Failures caught by SafeCall end up here as one log line each.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used. "engine::Component" comes out as "Component".
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object only the flag changes; the engine reads it when it reconciles the
    // component after attachment.
    if (object_) engine().onComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    return engine().routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}
void Component::StopRoutine(std::string_view name) {
    engine().routines().Stop(*this, name);
}
void Component::StopAllRoutines() {
    engine().routines().StopAll(*this);
}

void Component::CallLater(std::string name, double seconds, std::function<void()> call) {
    engine().routines().CallLater(*this, std::move(name), seconds, std::move(call));
}
void Component::CancelCall(std::string_view name) {
    engine().routines().Cancel(*this, name);
}
void Component::CancelAllCalls() {
    engine().routines().CancelAll(*this);
}
bool Component::IsCallPending(std::string_view name) const {
    return engine().routines().IsPending(*this, name);
}

static std::string describe(const Component* component) {
    if (!component) return "?";
    std::string where = component->TypeName();
    // A destroyed component is named by its type alone, without its object's path.
    if (!component->IsDestroyed()) where += " on '" + component->object().Path() + "'";
    return where;
}

// An exception_ptr can only be inspected by rethrowing it, so `error` must not be null. Anything
// not derived from std::exception reads "unknown error".
static std::string whatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

void ReportFailure(std::string_view where, std::exception_ptr error) {
    log::Error("{}: {}", where, whatOf(error));
}

void ReportFailure(const Component* component, std::string_view hook, std::exception_ptr error) {
    log::Error("{}: {}: {}", describe(component), hook, whatOf(error));
}

} // namespace engine
