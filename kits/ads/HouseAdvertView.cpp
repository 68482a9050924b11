/*
 * Draws whatever advert the AdService on the same object reports as showing, by polling it every
 * frame. The overlay is built when first needed, then hidden and reused, and its countdown and
 * button caption are rewritten each frame while it is up. The view holds no advert state: the
 * close button only passes a request to the service, and the overlay disappears once the service
 * stops reporting an advert.
 */
#include "kits/ads/HouseAdvertView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/ads/AdService.h"
#include "kits/ads/RewardedAd.h"

namespace kits::ads {
namespace {

engine::Text& addLabel(engine::Object& parent, const char* name, std::string text, glm::vec2 anchor,
                       glm::vec2 size, float fontSize, engine::Color color) {
    engine::Object& o = parent.Owner().CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Pin(anchor, size);
    auto& label = o.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    // Labels ignore pointer hits, so the caption lying over the close button does not swallow its
    // clicks.
    label.raycastTarget = false;
    return label;
}

} // namespace

void HouseAdvertView::OnFrame() {
    auto* service = GetComponent<AdService>();
    const RewardedAd* ad = service ? service->Showing() : nullptr;
    if (!ad) {
        // The active check avoids switching the overlay off again on every frame without an
        // advert.
        if (overlay_ && overlay_->ActiveSelf()) overlay_->SetActive(false);
        return;
    }
    // Also rebuilds the overlay if the old one has been destroyed, since the reference then tests
    // empty.
    if (!overlay_) build();
    if (!overlay_->ActiveSelf()) overlay_->SetActive(true);
    refresh(*ad);
}

void HouseAdvertView::OnClose() {
    if (auto* service = GetComponent<AdService>()) service->CloseShowing();
}

void HouseAdvertView::build() {
    engine::Engine& e = engine();
    engine::Object& root = e.CreateObject("HouseAdvert", &object(), false);
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Gives the overlay its own sorting order instead of the one it would inherit from a parent
    // canvas.
    canvas.overrideSorting = true;
    canvas.sortingOrder = kSortingOrder;
    // A stretched, fully opaque backdrop hides the game's interface behind the advert.
    root.AddComponent<engine::Image>().color = {0.05f, 0.07f, 0.1f, 1};
    addLabel(root, "AdTitle", "DRAVENKO TRUCK SIMULATOR", {0.5f, 0.62f}, {1400, 120}, 84,
             {0.95f, 0.62f, 0.12f, 1});
    addLabel(root, "AdLine", "Nine countries. One road. Your truck.", {0.5f, 0.5f}, {1400, 80}, 44,
             {0.94f, 0.95f, 0.96f, 1});
    countdown_ = addLabel(root, "AdCountdown", "", {0.5f, 0.36f}, {900, 70}, 40, {0.7f, 0.74f, 0.8f, 1});

    engine::Object& close = e.CreateObject("AdCloseBtn", &root);
    // Pinned to the top right corner, with the negative offset pulling the button inwards from
    // both edges.
    close.AddComponent<engine::RectTransform>().Pin({1, 1}, {220, 90}, {-140, -80});
    auto& background = close.AddComponent<engine::Image>();
    background.color = {0.95f, 0.62f, 0.12f, 1};
    auto& button = close.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    // The binding holds a reference rather than a bare this, so a click after the view is gone
    // does nothing.
    engine::Ref<HouseAdvertView> self(*this);
    button.AddBinding(TypeName(), "OnClose", "", [self] {
        if (self) self->OnClose();
    });
    closeCaption_ = addLabel(close, "Text", "SKIP", {0.5f, 0.5f}, {200, 80}, 38, {0.08f, 0.08f, 0.08f, 1});
    overlay_ = root;
}

void HouseAdvertView::refresh(const RewardedAd& ad) {
    // Rounding up keeps the text from reaching zero early: 4.2 seconds left reads 5, and 0.3 still
    // reads 1.
    int seconds = int(std::ceil(ad.RemainingSeconds()));
    // Either sign of completion switches both texts together, so the button says SKIP only while
    // closing would lose the reward.
    bool watched = ad.State() == AdState::Closable || seconds <= 0;
    if (countdown_) countdown_->text = watched ? "Reward earned" : fmt::format("Reward in {} s", seconds);
    if (closeCaption_) closeCaption_->text = watched ? "CLOSE" : "SKIP";
}

} // namespace kits::ads
