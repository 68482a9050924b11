/*
 * Changes a body material as its component is enabled and disabled. With IsPaintTruck set it
 * remembers the colour, tints the body and undoes that on disable; without it, the emission map is
 * put back, and on "Truck15" the colour as well.
 */
#include "game/garage/TruckPaintManager.h"

namespace game {

void TruckPaintManager::OnEnable() {
    if (!MyBodyPaintMaterial) return;
    engine::Material& body = *MyBodyPaintMaterial;
    bool whiteBodied = Truckname == "Truck15";
    if (!IsPaintTruck)
        body.SetTexture(engine::Material::kEmissionMap, MyTexture);
    else if (whiteBodied)
        body.SetTexture(engine::Material::kEmissionMap, Truck15WhiteTexture);
    // The colour is saved before the tint below is set; the other way round would save the tint
    // itself.
    if (IsPaintTruck) {
        colourBefore_ = body.GetColor(engine::Material::kColor);
        tinted_ = true;
    }
    if (IsPaintTruck || whiteBodied) body.SetColor(engine::Material::kColor, IfPaintTruckColor);
}

void TruckPaintManager::OnDisable() {
    if (!tinted_ || !MyBodyPaintMaterial) return;
    tinted_ = false;
    // Another paint fitted since then owns the colour now.
    if (MyBodyPaintMaterial->GetColor(engine::Material::kColor) == IfPaintTruckColor)
        MyBodyPaintMaterial->SetColor(engine::Material::kColor, colourBefore_);
}

} // namespace game
