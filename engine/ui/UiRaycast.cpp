#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Entry {
    Graphic* graphic;
    int order;
    bool blocks; // the canvas groups above let hits stop here
    std::optional<UiRect> clip;
};

// What the objects above pass down; the same rules as Graphic::IsShown, SortingOrder and
// CanvasGroup::Combined, worked out once per object instead of once per graphic and ancestor.
struct Context {
    bool underCanvas = false;
    int order = 0;
    bool blocks = true;
    std::optional<UiRect> clip; // what the masks above leave of the screen
};

bool empty(const std::optional<UiRect>& clip) {
    return clip && (clip->Size().x <= 0 || clip->Size().y <= 0);
}

void walk(const Object& o, Context ctx, std::vector<Entry>& out) {
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    bool groupsCut = false;
    bool blocksHere = true;
    std::optional<UiRect> childClip = ctx.clip;
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* canvas = ComponentCast<Canvas>(c.get())) {
            if (!canvas->Enabled()) return; // a switched-off canvas hides all it holds
            if (!ctx.underCanvas || canvas->overrideSorting) ctx.order = canvas->sortingOrder;
            ctx.underCanvas = true;
        } else if (auto* group = ComponentCast<CanvasGroup>(c.get()); group && group->Enabled()) {
            blocksHere = blocksHere && group->blocksRaycasts;
            groupsCut = groupsCut || group->ignoreParentGroups;
        } else if (auto* mask = ComponentCast<RectMask>(c.get()); mask && mask->Enabled()) {
            childClip = Intersect(childClip, mask->ClipRect());
        }
    }
    ctx.blocks = (groupsCut || ctx.blocks) && blocksHere;
    if (ctx.underCanvas)
        for (const auto& c : o.Components())
            if (auto* g = ComponentCast<Graphic>(c.get()); g && !g->IsDestroyed() && g->Enabled())
                out.push_back({g, ctx.order, ctx.blocks, ctx.clip});
    // A mask that leaves nothing hides all its children, whatever they hold.
    if (empty(childClip)) return;
    ctx.clip = childClip;
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        walk(o.Child(i), ctx, out);
}

std::vector<Entry> drawEntries(const Engine& engine) {
    std::vector<Entry> entries;
    for (const auto* roots : {&engine.SceneRoots(), &engine.SurvivorRoots()})
        for (const auto& root : *roots)
            walk(*root, {}, entries);
    // Stable: equal sorting orders keep the hierarchy order of the walk.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return entries;
}

} // namespace

std::vector<UiDrawItem> DrawList(const Engine& engine) {
    std::vector<UiDrawItem> out;
    for (Entry& e : drawEntries(engine))
        out.push_back({e.graphic, e.clip});
    return out;
}

std::vector<Graphic*> DrawOrder(const Engine& engine) {
    std::vector<Graphic*> out;
    for (const Entry& e : drawEntries(engine))
        out.push_back(e.graphic);
    return out;
}

std::vector<Graphic*> RaycastAll(const Engine& engine, glm::vec2 screen) {
    std::vector<Graphic*> hits;
    auto entries = drawEntries(engine);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->blocks || !it->graphic->raycastTarget) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        RectTransform* rect = it->graphic->Rect();
        if (rect && rect->ContainsScreenPoint(screen)) hits.push_back(it->graphic);
    }
    return hits;
}

Graphic* RaycastAt(const Engine& engine, glm::vec2 screen) {
    auto hits = RaycastAll(engine, screen);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace engine
