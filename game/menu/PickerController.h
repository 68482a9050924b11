#pragma once
// Takes the driver's picture from the device gallery for the profile: opens the picker, loads the
// chosen picture, stores it in the record as PNG with its size, and rebuilds it from the record.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GalleryPicker;
class GamePlayUIController;

class PickerController : public engine::Component {
public:
    static constexpr int kMaxSize = 1024;
    static constexpr const char* kOutputFile = "ProfilePicture.png";

    engine::Ref<GalleryPicker> imagePicker;
    engine::Ref<GamePlayUIController> gamePlayUIController;

    void OnPressShowPicker();
    engine::Routine LoadImageCo(std::string path);
    void CustomeImage(std::string path);
    // The file the gallery copies the chosen picture to.
    std::filesystem::path OutputPath() const;

private:
    void onPicked(const std::string& path);
};

} // namespace game
