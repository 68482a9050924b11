#pragma once
// A billboard picture surface. In the menu it offers the gallery picker: the chosen picture is stored
// in the record as PNG with its size, shown on the preview and handed to the game controller, which
// carries it into the driving scene. Elsewhere it shows the carried picture, when there is one.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"

namespace game {

class GalleryPicker;

class CustomBillboardImage : public engine::Component {
public:
    static constexpr int kMaxSize = 1024;
    static constexpr const char* kOutputFile = "billboardcustomimage.sav";

    engine::Ref<GalleryPicker> imagePicker;

    void OnStart() override;

    void OnPressShowBillboardPicker();
    // The stored picture on this object's image element (menu).
    void SetImage();
    // A given picture on this object's image element (driving scene).
    void SetImage(std::shared_ptr<engine::Sprite> _sprite);
    engine::Routine LoadImageB(std::string path);
    // The file the gallery copies the chosen picture to, in the data directory.
    static std::filesystem::path OutputPath();

private:
    void onPicked(const std::string& path);
};

} // namespace game
