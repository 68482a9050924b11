/*
 * Runs scenes and their objects: it creates and destroys them, calls component hooks in a fixed
 * frame order and swaps scenes between frames. Changes in activation pass through reconcile(),
 * which compares what a component should be with the hooks it has had, and calls the missing ones.
 * While a tree is being built those calls are queued, and endBuild() runs them from the top down.
 * Destroying marks things dead at once, but hooks and freeing wait for processDestroys(), so raw
 * pointers held by a frame walk outlast Destroy().
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxDestroyRounds = 64; // destroy hooks that keep destroying are cut off here
} // namespace

// Engines nest: a new one becomes current and remembers the one before it.
Engine::Engine() : previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // Tear down without hooks: the process or test is ending.
    pendingReconcile_.clear();
    // The raw pointers go before the objects that own the components, so neither list is left
    // pointing at freed memory.
    components_.clear();
    typeIndexes_.clear();
    sceneRoots_.clear();
    survivorRoots_.clear();
    // An engine that is not the current one leaves the current one in place when it goes.
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

// --- objects

Object& Engine::CreateObject(std::string name, Object* parent, bool active) {
    ++structureVersion_;
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& o = *object;
    o.activeSelf_ = active;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        sceneRoots_.push_back(std::move(object));
    }
    // Needs the parent link and activeSelf_ set above, since an object is active in the hierarchy
    // only through its parents. No hooks are due yet: the object has no components.
    o.refreshActiveInHierarchy();
    return o;
}

void Engine::registerRoot(std::unique_ptr<Object> object) {
    ++structureVersion_;
    // The object's own flag picks the list, so a survivor's tree stays out of reach of
    // changeScene(), which destroys sceneRoots_ only.
    auto& roots = object->survivesSceneChanges_ ? survivorRoots_ : sceneRoots_;
    roots.push_back(std::move(object));
}

// Hands ownership to the caller; dropping the result deletes the object and its tree, which is how
// processDestroys() frees roots. Throws for an object that is in neither root list.
std::unique_ptr<Object> Engine::takeRoot(Object& object) {
    ++structureVersion_;
    for (auto* roots : {&sceneRoots_, &survivorRoots_}) {
        auto it = std::find_if(roots->begin(), roots->end(), [&](auto& r) { return r.get() == &object; });
        if (it != roots->end()) {
            auto owned = std::move(*it);
            roots->erase(it);
            return owned;
        }
    }
    throw std::logic_error(fmt::format("'{}' is not a root object", object.Name()));
}

void Engine::SurviveSceneChanges(Object& object) {
    ++structureVersion_;
    // Survival belongs to whole trees: asking for a child moves its root, and everything under it,
    // to the survivors.
    Object& root = object.Root();
    if (root.survivesSceneChanges_) return;
    auto owned = takeRoot(root);
    owned->survivesSceneChanges_ = true;
    survivorRoots_.push_back(std::move(owned));
}

void Engine::Destroy(Object& object) {
    if (object.IsDestroyed()) return;
    ++structureVersion_;
    // visit() skips destroyed objects, so mark from the top down after collecting.
    std::vector<Object*> subtree;
    object.visit(true, [&](const Object& o) {
        subtree.push_back(const_cast<Object*>(&o));
        return true;
    });
    // From here refs to anything in the subtree read empty and frame walks skip its components,
    // though the memory stays until processDestroys().
    for (Object* o : subtree) {
        o->life_->alive = false;
        for (auto& c : o->components_)
            c->life_->alive = false;
    }
    // Only the top is queued; finalDestroy() reaches the rest through it.
    pendingObjects_.push_back(&object);
    componentsDirty_ = true;
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    ++structureVersion_;
    component.life_->alive = false;
    pendingComponents_.push_back(&component);
    componentsDirty_ = true;
}

// --- activation

void Engine::onActivationChanged(Object& object) {
    ++structureVersion_;
    // Queued as a Ref, so an object destroyed before the build ends is simply skipped.
    if (building())
        pendingReconcile_.emplace_back(object);
    else
        reconcile(object);
}

void Engine::onComponentAttached(Component& component) {
    ++structureVersion_;
    // Serials rise in the order of components_, which lets candidates() find the components
    // attached since its last look by binary search.
    component.serial_ = attached_++;
    components_.push_back(&component);
    if (building())
        pendingReconcile_.emplace_back(component.object());
    else
        reconcile(component);
}

void Engine::onComponentEnabledChanged(Component& component) {
    ++structureVersion_;
    // Nothing is queued during a build: a component attached in it has queued its object already,
    // and its enabled flag is read when the build ends.
    if (!building()) reconcile(component);
}

void Engine::onTeleported(Object& object) {
    for (Subsystem* s : subsystems_)
        s->OnTeleported(object);
}

void Engine::reconcile(Object& object) {
    if (object.IsDestroyed()) return;
    // Indexed, with the size read anew each time, because the hooks called here may attach
    // components or add children and so reallocate these vectors.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        reconcile(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        reconcile(*object.children_[i]);
}

// Brings one component's hooks in line with its state. OnCreate runs once, when its object is
// first active, even if the component is disabled; OnEnable and OnDisable then alternate. Each
// flag is set before its hook, so a hook that triggers another reconcile does not get called
// again. A hook that throws still counts as called.
void Engine::reconcile(Component& c) {
    if (c.IsDestroyed()) return;
    Object& o = *c.object_;
    if (o.ActiveInHierarchy() && !c.created_) {
        c.created_ = true;
        SafeCall(&c, "OnCreate", [&] { c.OnCreate(); });
    }
    if (c.IsDestroyed()) return; // destroyed at creation: no OnEnable, no OnStart
    // Worked out after OnCreate, which may have disabled the component or deactivated its object;
    // OnEnable is then left out.
    bool wanted = c.created_ && c.enabled_ && o.ActiveInHierarchy();
    if (wanted && !c.enableCalled_) {
        c.enableCalled_ = true;
        SafeCall(&c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!wanted && c.enableCalled_) {
        c.enableCalled_ = false;
        SafeCall(&c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::endBuild() {
    // Only the outermost scope goes on: with a template instantiated inside a scene builder the
    // depth falls from 2 to 1 here and the hooks wait for the scene.
    if (--buildDepth_ > 0) return;
    // Taken out first, because hooks run below may open build scopes of their own and fill the
    // queue again.
    auto pending = std::move(pendingReconcile_);
    pendingReconcile_.clear();
    auto depth = [](Object* o) {
        int d = 0;
        for (; o->Parent(); o = o->Parent())
            ++d;
        return d;
    };
    std::vector<Object*> objects;
    for (auto& r : pending)
        if (Object* o = r.get()) objects.push_back(o);
    // Parents before children: a root has depth 0, its child 1. Objects of equal depth keep the
    // order they were queued in. An object may appear several times; the flags in reconcile() make
    // the repeats harmless.
    std::stable_sort(objects.begin(), objects.end(),
                     [&](Object* a, Object* b) { return depth(a) < depth(b); });
    // Back to refs, since a hook of an earlier object may destroy a later one.
    std::vector<Ref<Object>> refs(objects.begin(), objects.end());
    for (auto& r : refs)
        if (Object* o = r.get()) reconcile(*o);
}

// --- the frame

template <typename F> void Engine::forEachRunning(F&& f) {
    const std::size_t count = components_.size(); // components added meanwhile wait for their start
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Checked just before each call, so a component disabled or destroyed by an earlier hook
        // in the same walk is passed over.
        if (c->started_ && c->enableCalled_ && c->life_->alive) f(*c);
    }
}

// Gives each enabled component its single OnStart. The size is read on every turn, so components
// attached by an OnStart are started in the same pass. One that is enabled later in the frame
// waits for the next frame, and gets no frame hooks until then.
void Engine::runStarts() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->enableCalled_ || !c->life_->alive) continue;
        c->started_ = true;
        SafeCall(c, "OnStart", [&] { c->OnStart(); });
    }
}

void Engine::Frame(double realSeconds) {
    // The number of physics steps follows game time: with nothing left over, a 0.1 s frame at time
    // scale 1 gives five steps of 0.02 s, and a very short frame may give none.
    int steps = clock_.BeginFrame(realSeconds);
    runStarts();
    for (int i = 0; i < steps; ++i) {
        // Between enter and leave, DeltaTime() reads as the fixed step. SafeCall keeps a throwing
        // hook from skipping the leave.
        clock_.EnterFixedStep();
        forEachRunning([](Component& c) { SafeCall(&c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
        for (Subsystem* s : subsystems_)
            SafeCall("physics step", [&] { s->OnFixedStep(Clock::kFixedDeltaTime); });
        clock_.LeaveFixedStep();
    }
    forEachRunning([](Component& c) { SafeCall(&c, "OnFrame", [&] { c.OnFrame(); }); });
    scheduler_.ResumeDue();
    scheduler_.RunDueCalls();
    forEachRunning([](Component& c) { SafeCall(&c, "OnAfterMovement", [&] { c.OnAfterMovement(); }); });
    for (Subsystem* s : subsystems_)
        SafeCall("render", [&] { s->OnRender(); });
    scheduler_.ResumeEndOfFrame();
    // Destruction and scene changes come last, when no walk over the components or subsystems of
    // this frame is under way.
    processDestroys();
    if (!pendingScene_.empty()) {
        // Emptied before the change, so a LoadScene() made by a hook or builder during it is kept
        // for the end of the next frame.
        std::string name = std::exchange(pendingScene_, {});
        changeScene(name);
    }
}

void Engine::AddSubsystem(Subsystem& subsystem) {
    // Adding the same subsystem twice has no effect. Subsystems are called in the order they were
    // added.
    if (std::find(subsystems_.begin(), subsystems_.end(), &subsystem) == subsystems_.end())
        subsystems_.push_back(&subsystem);
}

void Engine::RemoveSubsystem(Subsystem& subsystem) {
    std::erase(subsystems_, &subsystem);
}

void Engine::provide(const std::type_info& type, void* service) {
    // Keyed by the exact type the service was provided as; asking for a base class of it finds
    // nothing. Providing the same object again is accepted.
    auto [it, added] = services_.emplace(std::type_index(type), service);
    if (!added && it->second != service)
        throw std::logic_error(fmt::format("this engine has a {} already", ShortTypeName(type)));
}

void Engine::withdraw(const std::type_info& type, void* service) {
    auto it = services_.find(std::type_index(type));
    // Removed only if the entry is this very service, so one that was never accepted cannot
    // withdraw another.
    if (it != services_.end() && it->second == service) services_.erase(it);
}

// --- destruction

void Engine::finalDestroy(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        SafeCall(&c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.created_) SafeCall(&c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Engine::finalDestroy(Object& object) {
    // Children first, as their owner goes.
    for (std::size_t i = object.children_.size(); i-- > 0;)
        finalDestroy(*object.children_[i]);
    for (auto& c : object.components_)
        finalDestroy(*c);
}

// Runs the last hooks of everything marked for destruction and then frees it. Hooks may destroy
// more, which lands in the emptied queues and is handled in the next round; whatever remains after
// the last round stays queued for the next call.
void Engine::processDestroys() {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (pendingObjects_.empty() && pendingComponents_.empty()) break;
        auto objects = std::exchange(pendingObjects_, {});
        auto components = std::exchange(pendingComponents_, {});
        std::unordered_set<Object*> doomed(objects.begin(), objects.end());
        // An object under another doomed one goes with it.
        std::vector<Object*> tops;
        for (Object* o : objects) {
            bool underDoomed = false;
            // With A and its child B both queued, B is dropped here: finishing A covers B, and B
            // must not be finished or freed twice.
            for (Object* p = o->Parent(); p && !underDoomed; p = p->Parent())
                underDoomed = doomed.count(p) > 0;
            if (!underDoomed && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        std::vector<Component*> lone;
        for (Component* c : components) {
            bool underDoomed = false;
            // Starts at the component's own object, so a component goes with its object if both
            // were queued.
            for (Object* p = c->object_; p && !underDoomed; p = p->Parent())
                underDoomed = doomed.count(p) > 0;
            if (!underDoomed && std::find(lone.begin(), lone.end(), c) == lone.end()) lone.push_back(c);
        }
        // All hooks of the round run before anything in it is freed, so they can still reach other
        // doomed objects by pointer.
        for (Object* o : tops)
            finalDestroy(*o);
        for (Component* c : lone)
            finalDestroy(*c);
        // Must come before the freeing below: it reads each component's life token to tell which
        // are dead.
        compactComponents();
        for (Component* c : lone) {
            auto& list = c->object_->components_;
            std::erase_if(list, [&](auto& owned) { return owned.get() == c; });
        }
        for (Object* o : tops) {
            if (o->Parent())
                o->Parent()->detachChild(*o);
            else
                takeRoot(*o);
        }
    }
    if (componentsDirty_) compactComponents();
    scheduler_.Prune();
}

std::size_t Engine::nextTypeSlot() {
    // One counter for the whole process, so a type has the same slot in every engine; each engine
    // grows its own index table to fit.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::compactComponents() {
    auto dead = [](const Component* c) { return !c->life_->alive; };
    // Keeps the remaining order, and with it the rising serials that candidates() searches by.
    std::erase_if(components_, dead);
    // Now, while the destroyed components still exist to be asked.
    for (TypeIndex& index : typeIndexes_)
        std::erase_if(index.matches, dead);
    componentsDirty_ = false;
}

// --- scenes

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    // A scene registered again under the same name replaces the earlier one and moves to the end
    // of the list.
    std::erase_if(scenes_, [&](const SceneEntry& e) { return e.name == name; });
    scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool Engine::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.name == name; });
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) throw std::invalid_argument(fmt::format("no scene named '{}'", name));
    // Only noted here; with several requests in one frame the last one wins.
    pendingScene_ = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    // If two scenes share a build position, the one registered first is taken.
    for (auto& e : scenes_)
        if (e.buildIndex == buildIndex) {
            pendingScene_ = e.name;
            return;
        }
    throw std::invalid_argument(fmt::format("no scene at build position {}", buildIndex));
}

void Engine::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) throw std::invalid_argument(fmt::format("no scene named '{}'", name));
    pendingScene_.clear();
    changeScene(std::string(name));
}

// Replaces the open scene; survivors are not touched. `name` must be registered, which both ways
// of loading check beforehand. Subsystems hear of it while the old scene is still whole.
void Engine::changeScene(const std::string& name) {
    for (Subsystem* s : subsystems_)
        SafeCall("scene unload", [&] { s->OnSceneUnloading(); });
    for (auto& root : sceneRoots_)
        Destroy(*root);
    // Run now rather than at the end of a frame, so the old scene's last hooks are done, still
    // under its scene name, before the new one is built.
    processDestroys();
    // After the old hooks, so a pause or slow motion they leave behind does not carry over.
    clock_.SetTimeScale(1);
    sceneName_ = name;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.name == name; });
    log::Info("loading scene {}", name);
    // Holds back OnCreate and OnEnable until the builder has returned. If the builder throws, the
    // error is logged and whatever it had built is still activated.
    BuildScope scope(*this);
    SafeCall(fmt::format("building scene {}", name), [&] { it->builder(*this); });
}

// --- templates

void Engine::RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

bool Engine::HasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

std::vector<std::string> Engine::TemplatePaths() const {
    std::vector<std::string> paths;
    for (auto& [path, builder] : templates_)
        paths.push_back(path);
    return paths;
}

Object& Engine::Instantiate(std::string_view path, Object* parent, bool active) {
    auto it = templates_.find(path);
    if (it == templates_.end()) throw std::invalid_argument(fmt::format("no template at '{}'", path));
    // Closes as this function returns, so the caller gets a tree whose hooks have run, unless an
    // outer build is still open.
    BuildScope scope(*this);
    Object& root = it->second(*this, parent);
    root.SetActive(active);
    // Queues the root itself, so the whole tree is walked from its top even if the root has no
    // components.
    pendingReconcile_.emplace_back(root);
    return root;
}

// --- finds

void Engine::ForEachObject(bool includeInactive, const std::function<bool(Object&)>& visitor) const {
    for (auto* roots : {&sceneRoots_, &survivorRoots_})
        for (std::size_t i = 0; i < roots->size(); ++i) {
            // A visitor returning false ends the whole search, including the survivors' list.
            bool go = (*roots)[i]->visit(includeInactive,
                                         [&](const Object& o) { return visitor(const_cast<Object&>(o)); });
            if (!go) return;
        }
}

Object* Engine::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    ForEachObject(false, [&](Object& o) {
        if (o.Tag() == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    ForEachObject(false, [&](Object& o) {
        if (o.Tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

Object* Engine::Find(std::string_view name) const {
    Object* found = nullptr;
    ForEachObject(false, [&](Object& o) {
        if (o.Name() == name) found = &o;
        return !found;
    });
    return found;
}

Object* Engine::FindAny(std::string_view path) const {
    auto slash = path.find('/');
    // For "A/B/C" this is "A", and "B/C" is looked up below each object named A. If one lacks it,
    // the search goes on to the next A. Without a slash the whole path is the name.
    std::string_view first = path.substr(0, slash);
    Object* found = nullptr;
    ForEachObject(true, [&](Object& o) {
        if (o.Name() != first) return true;
        if (slash == std::string_view::npos)
            found = &o;
        else
            found = o.FindChild(path.substr(slash + 1));
        return !found;
    });
    return found;
}

} // namespace engine
