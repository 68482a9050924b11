/*
 * Decides once, at start, whether there is a picture to show, and only then starts the endless
 * routine that calls DressBillboards. Each pass skips billboards that already wear the picture on
 * their own material, so repeated passes change only the others.
 */
#include "game/garage/RoadBillboardPicture.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/GameController.h"

namespace game {

void RoadBillboardPicture::OnStart() {
    if (engine::prefs::PrefStore::Shared().GetString("IsCustomBillboards") != "Yes") return;
    auto sprite = GameController::Instance().GetSprite();
    if (!sprite || !sprite->texture) return;
    // Sharing ownership keeps the texture alive for billboards that appear later, whatever becomes
    // of the sprite.
    picture_ = sprite->texture;
    StartRoutine("WatchBillboardsCo", WatchBillboardsCo());
}

engine::Routine RoadBillboardPicture::WatchBillboardsCo() {
    for (;;) {
        DressBillboards();
        co_await engine::WaitRealtime{kLookAgainSeconds};
    }
}

int RoadBillboardPicture::DressBillboards() {
    if (!picture_) return 0;
    int changed = 0;
    for (engine::Object* billboard : engine().FindAllWithTag(kTag)) {
        engine::Object* surface = billboard->FindChild("Picture");
        auto* renderer = surface ? surface->GetComponent<engine::MeshRenderer>() : nullptr;
        // A billboard without a "Picture" child, or whose child has no mesh renderer, is passed
        // over and not counted.
        if (!renderer) continue;
        // Each billboard gets its own material, so the authored one that others share stays as it is.
        if (renderer->HasOwnMaterial() &&
            renderer->SharedMaterial()->GetTexture(engine::Material::kColorMap) == picture_)
            continue;
        auto material = renderer->OwnMaterial();
        material->SetTexture(engine::Material::kColorMap, picture_);
        material->SetMainColor(engine::colors::White);
        ++changed;
    }
    return changed;
}

} // namespace game
