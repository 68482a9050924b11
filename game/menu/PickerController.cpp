/*
 * Passes a picked gallery picture through the record. The picker's answer starts a routine that
 * decodes the file, stores it as PNG bytes with its width and height in the preferences, and then
 * rebuilds the sprite from those stored values, not from the decoded picture. CustomeImage
 * therefore needs both to be stored first.
 */
#include "game/menu/PickerController.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/files/DataDirectory.h"
#include "engine/image/PngCodec.h"
#include "engine/prefs/PrefStore.h"
#include "game/menu/GalleryPicker.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/PickedPicture.h"
#include "game/state/GameController.h"

namespace game {

std::filesystem::path PickerController::OutputPath() const {
    return engine::files::DataDirectory::Shared().Ensure() / kOutputFile;
}

void PickerController::OnPressShowPicker() {
    // Set before the picker opens, because onPicked compares it when the answer arrives and drops
    // the answer if the tag has changed meanwhile.
    GameController::ImagePickerCallFrom = "Profile";
    if (!imagePicker) return;
    engine::Ref<PickerController> self(this);
    imagePicker->Open({"Select Image", OutputPath(), kMaxSize}, [self](const std::string& path) {
        if (self) self->onPicked(path);
    });
}

void PickerController::onPicked(const std::string& path) {
    if (GameController::ImagePickerCallFrom != "Profile") return;
    StartRoutine("LoadImageCo", LoadImageCo(path));
}

// The path is taken by value: a reference could dangle once the coroutine suspends.
engine::Routine PickerController::LoadImageCo(std::string path) {
    // The picture is read on the frame after the picker answers, as a download would arrive.
    co_await engine::NextFrame{};
    auto picture = LoadPickedPicture(path, kMaxSize);
    if (!picture) co_return;
    GameController::Instance().SetCustome(engine::image::EncodePng(*picture));
    auto& prefs = engine::prefs::PrefStore::Shared();
    prefs.SetInt("W", picture->width);
    prefs.SetInt("H", picture->height);
    CustomeImage(path);
}

void PickerController::CustomeImage(std::string /*path*/) {
    auto& prefs = engine::prefs::PrefStore::Shared();
    int width = prefs.GetInt("W"), height = prefs.GetInt("H");
    auto bytes = GameController::Instance().GetCustome();
    // With no stored picture, or a size below 1, the picture on show stays as it was.
    if (!bytes || width < 1 || height < 1) return;
    engine::image::Image picture = engine::image::DecodePng(*bytes, PickedPictureLimits(kMaxSize));
    // Bytes and size are stored separately, so they are compared before the pixels go into a
    // texture made with the stored size.
    if (picture.width != width || picture.height != height)
        throw std::runtime_error("the stored gallery picture does not have the stored size");
    auto texture = engine::Texture::Make("GalleryPicture", width, height, std::move(picture.pixels));
    if (gamePlayUIController) gamePlayUIController->PlayerImageFromGallery(engine::Sprite::Whole(texture));
}

} // namespace game
