#pragma once
// Tints a truck's body when a paint item is fitted, and gives the body its own look back when the
// body's own object is enabled again. One truck model keeps a white emission map under its paint.
// A paint item taken off again (a try-on dropped, another paint fitted) gives the body back the
// colour it had before, so leaving the garage never leaves an unpaid tint on a truck.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/image/Texture.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace game {

class TruckPaintManager : public engine::Component {
public:
    std::shared_ptr<engine::Material> MyBodyPaintMaterial;
    std::shared_ptr<engine::Texture> MyTexture;
    bool IsPaintTruck = false;
    engine::Color IfPaintTruckColor{1, 1, 1, 1};
    std::shared_ptr<engine::Texture> Truck15WhiteTexture;
    std::string Truckname;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Color colourBefore_{1, 1, 1, 1};
    bool tinted_ = false;
};

} // namespace game
