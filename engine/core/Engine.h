#pragma once
// The scene runtime: owns the objects of the open scene and the survivors of scene changes, runs the
// frame in its fixed order, changes scenes, instantiates templates and answers finds.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subsystem.h"

namespace engine {

using SceneBuilder = std::function<void(Engine&)>;
// Builds a template's tree under `parent` (nullptr: at the scene root) and returns its root.
using TemplateBuilder = std::function<Object&(Engine&, Object* parent)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code runs in (the most recently made one still alive).
    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- objects
    Object& CreateObject(std::string name, Object* parent = nullptr, bool active = true);
    // Deferred to the end of the frame; refs read empty at once.
    void Destroy(Object& object);
    void Destroy(Component& component);
    void SurviveSceneChanges(Object& object);
    const std::vector<std::unique_ptr<Object>>& SceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<Object>>& SurvivorRoots() const { return survivorRoots_; }

    // --- the frame
    void Frame(double realSeconds);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return scheduler_; }
    Random& random() { return random_; }
    // A second stream for what only looks (particles): adding or removing an effect must not shift
    // the numbers the game's own behaviour draws.
    Random& effectsRandom() { return effectsRandom_; }
    void AddSubsystem(Subsystem& subsystem);
    void RemoveSubsystem(Subsystem& subsystem);

    // One service of each kind per engine (renderer, input, interface system), found by its type.
    // The service registers itself and withdraws when it goes; the engine does not own it.
    template <typename T> T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Throws std::logic_error when the engine has that kind of service already.
    template <typename T> void ProvideService(T& service) { provide(typeid(T), &service); }
    template <typename T> void WithdrawService(T& service) { withdraw(typeid(T), &service); }

    // --- scenes
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Takes effect at the end of the frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Replaces the open scene now (start-up, tests).
    void LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }
    bool SceneChangePending() const { return !pendingScene_.empty(); }

    // --- templates
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    std::vector<std::string> TemplatePaths() const;
    // Builds the template's whole tree, then runs OnCreate/OnEnable for what is active. Throws when
    // no template has that path.
    Object& Instantiate(std::string_view path, Object* parent = nullptr, bool active = true);

    // Defers activation hooks while a tree is put together; the outermost scope runs them.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
        ~BuildScope() { engine_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // --- finds (active objects only, except FindAny)
    template <typename T> T* FindComponent() const {
        for (Component* c : candidates<T>())
            if (isFindable(*c)) return as<T>(c);
        return nullptr;
    }
    template <typename T> std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (Component* c : candidates<T>())
            if (isFindable(*c)) out.push_back(as<T>(c));
        return out;
    }
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // First active object with that name.
    Object* Find(std::string_view name) const;
    // First object with that name, or "A/B" path of names, inactive ones included.
    Object* FindAny(std::string_view path) const;
    // Visits every live object, scene roots first, then the survivors.
    void ForEachObject(bool includeInactive, const std::function<bool(Object&)>& visitor) const;
    // Changes whenever a walk of the scene could see something else: an object or component made,
    // destroyed, activated, deactivated, enabled, disabled or moved in the hierarchy. What is gathered
    // by walking the scene may be kept while it stays the same.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // Called by objects and components when their state changes.
    void onActivationChanged(Object& object);
    void onComponentAttached(Component& component);
    void onComponentEnabledChanged(Component& component);
    void onTeleported(Object& object);
    void onStructureChanged() { ++structureVersion_; }
    void registerRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> takeRoot(Object& object);
    bool building() const { return buildDepth_ > 0; }

private:
    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    static bool isFindable(const Component& c) { return !c.IsDestroyed() && c.object().ActiveInHierarchy(); }
    // The components whose type is a T, in creation order, kept for each type a find asks for: the
    // finds of every frame look at those instead of testing every component of the scene. Components
    // attached since the last find are tested then; destroyed ones leave at compaction.
    struct TypeIndex {
        std::vector<Component*> matches;
        std::uint64_t seen = 0; // components with a lower serial have been tested
    };
    static std::size_t nextTypeSlot();
    template <typename T> static std::size_t typeSlot() {
        static const std::size_t slot = nextTypeSlot();
        return slot;
    }
    template <typename T> const std::vector<Component*>& candidates() const {
        const std::size_t slot = typeSlot<std::remove_cv_t<T>>();
        if (slot >= typeIndexes_.size()) typeIndexes_.resize(slot + 1);
        TypeIndex& index = typeIndexes_[slot];
        if (index.seen != attached_) {
            auto fresh = std::partition_point(components_.begin(), components_.end(),
                                              [&](const Component* c) { return c->serial_ < index.seen; });
            for (; fresh != components_.end(); ++fresh)
                if (ComponentCast<T>(*fresh)) index.matches.push_back(*fresh);
            index.seen = attached_;
        }
        return index.matches;
    }
    template <typename T> static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    void reconcile(Object& object);
    void reconcile(Component& component);
    void endBuild();
    void runStarts();
    template <typename F> void forEachRunning(F&& f);
    void processDestroys();
    void finalDestroy(Object& object);
    void finalDestroy(Component& component);
    void changeScene(const std::string& name);
    void compactComponents();
    void provide(const std::type_info& type, void* service);
    void withdraw(const std::type_info& type, void* service);

    Clock clock_;
    RoutineScheduler scheduler_{clock_};
    Random random_;
    Random effectsRandom_{0xeffec75};
    std::vector<std::unique_ptr<Object>> sceneRoots_;
    std::vector<std::unique_ptr<Object>> survivorRoots_;
    std::vector<Component*> components_; // creation order; the frame walks this
    std::uint64_t attached_ = 0;          // components ever attached: the next serial
    std::uint64_t structureVersion_ = 0;
    mutable std::vector<TypeIndex> typeIndexes_;
    std::vector<Subsystem*> subsystems_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<Object*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Ref<Object>> pendingReconcile_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::string sceneName_;
    std::string pendingScene_;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands on the current engine, as game code reads them.
template <typename T> T* FindComponent() {
    return Engine::Current().FindComponent<T>();
}
template <typename T> std::vector<T*> FindComponents() {
    return Engine::Current().FindComponents<T>();
}
inline void Destroy(Object& object) {
    Engine::Current().Destroy(object);
}
inline void Destroy(Component& component) {
    Engine::Current().Destroy(component);
}
inline double DeltaTime() {
    return Engine::Current().clock().DeltaTime();
}
inline double UnscaledDeltaTime() {
    return Engine::Current().clock().UnscaledDeltaTime();
}
inline double TimeScale() {
    return Engine::Current().clock().TimeScale();
}
inline void SetTimeScale(double scale) {
    Engine::Current().clock().SetTimeScale(scale);
}

} // namespace engine
