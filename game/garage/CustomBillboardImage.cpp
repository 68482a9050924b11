/*
 * Carries a player's own picture from the gallery to the billboard. The picker copies the file to
 * OutputPath and answers with a path, LoadImageB stores the picture as PNG in the record and its
 * size in the preferences, and SetImage reads both back, builds a sprite and hands it to the
 * GameController. Outside the menu scene, OnStart shows the sprite the controller already holds,
 * without decoding again.
 */
#include "game/garage/CustomBillboardImage.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/files/DataDirectory.h"
#include "engine/image/PngCodec.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/menu/GalleryPicker.h"
#include "game/menu/PickedPicture.h"
#include "game/state/GameController.h"

namespace game {

namespace {

constexpr const char* kMenuScene = "GamePlay";
constexpr const char* kCallFrom = "Billboard";

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

} // namespace

std::filesystem::path CustomBillboardImage::OutputPath() {
    return engine::files::DataDirectory::Shared().Ensure() / kOutputFile;
}

void CustomBillboardImage::OnStart() {
    if (!prefs().HasKey("IsCustomBillboards")) prefs().SetString("IsCustomBillboards", "No");
    if (prefs().GetString("IsCustomBillboards") != "Yes") return;
    if (engine().SceneName() == kMenuScene)
        SetImage();
    else
        SetImage(GameController::Instance().GetSprite());
}

void CustomBillboardImage::OnPressShowBillboardPicker() {
    // Set before the picker opens, since onPicked compares this shared tag to tell whether the
    // answer is still meant for the billboard.
    GameController::ImagePickerCallFrom = kCallFrom;
    if (!imagePicker) return;
    // The picker may answer after this component is gone; the reference lets the callback notice
    // that and do nothing.
    engine::Ref<CustomBillboardImage> self(this);
    imagePicker->Open({"Select Image", OutputPath(), kMaxSize}, [self](const std::string& path) {
        if (self) self->onPicked(path);
    });
}

// The profile's picture may have been asked for since; its answer is not ours.
void CustomBillboardImage::onPicked(const std::string& path) {
    if (GameController::ImagePickerCallFrom != kCallFrom) return;
    StartRoutine("LoadImageB", LoadImageB(path));
}

// The path is taken by value because the routine outlives the caller's string across its wait.
engine::Routine CustomBillboardImage::LoadImageB(std::string path) {
    // The file is read on the frame after the picker answers, as a download would arrive.
    co_await engine::NextFrame{};
    auto picture = LoadPickedPicture(path, kMaxSize);
    if (!picture) {
        // A picture that fails to load switches the custom billboard off for the next start, and
        // the image on show is left alone.
        prefs().SetString("IsCustomBillboards", "No");
        co_return;
    }
    // Picture and size must both be stored before SetImage, which takes nothing from this routine
    // and reads them back.
    GameController::Instance().SetCustomeBillboard(engine::image::EncodePng(*picture));
    prefs().SetInt("WBillboard", picture->width);
    prefs().SetInt("HBillboard", picture->height);
    SetImage();
}

void CustomBillboardImage::SetImage() {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    int width = prefs().GetInt("WBillboard"), height = prefs().GetInt("HBillboard");
    // A size below 1 means there is no picture to show, which is not an error; a size without a
    // picture is, and throws below.
    if (width < 1 || height < 1) return;
    auto bytes = GameController::Instance().GetCustomeBillboard();
    if (!bytes) throw std::runtime_error("the billboard picture has a size but no picture in the record");
    engine::image::Image picture = engine::image::DecodePng(*bytes, PickedPictureLimits(kMaxSize));
    // The sprite's rectangle has to lie inside the texture. A smaller stored size is accepted and
    // shows only that part of the picture.
    if (width > picture.width || height > picture.height)
        throw std::runtime_error("the stored billboard size is larger than the stored picture");
    auto texture =
        engine::Texture::Make("CustomBillboard", picture.width, picture.height, std::move(picture.pixels));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = {0, 0, width, height};
    sprite->pivot = {0.5f, 0.5f};
    // The sprite is shared: the image element keeps one reference and the controller receives the
    // other below.
    image->sprite = sprite;
    // Reached only once the stored picture has been decoded, so "Yes" is not written for one that
    // throws above.
    prefs().SetString("IsCustomBillboards", "Yes");
    GameController::Instance().AddSpriteRenderer(std::move(sprite));
}

void CustomBillboardImage::SetImage(std::shared_ptr<engine::Sprite> _sprite) {
    auto* image = GetComponent<engine::Image>();
    if (image && _sprite) image->sprite = std::move(_sprite);
}

} // namespace game
