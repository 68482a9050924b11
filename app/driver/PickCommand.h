#pragma once
// The driver's "pick PATH": answers the open gallery picker with a picture file, as a player choosing
// it in the gallery would.
namespace app {
class Driver;
void AddPickCommand(Driver& driver);
} // namespace app
