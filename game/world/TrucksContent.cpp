// content/trucks.json: {"trucks": [truck, ...]}, the garage's trucks in order.
#include <set>

#include <fmt/format.h>

#include "game/world/ContentEntry.h"
#include "game/world/ContentLoader.h"

namespace game {

namespace {
constexpr std::string_view kFileName = "trucks.json";
constexpr std::size_t kMaxNameLength = 24;

// Takes the nested entry by value and finishes it here, so a camera view is complete before the
// enclosing object goes on. The same pattern serves the camera, handling and targets objects.
CameraPlacement ReadPlacement(ContentEntry entry) {
    CameraPlacement placement;
    placement.distance = entry.Number("distance", 1, 100);
    placement.height = entry.Number("height", 0, 50);
    entry.Finish();
    return placement;
}

ChaseCameraSpec ReadCamera(ContentEntry entry) {
    ChaseCameraSpec camera;
    camera.alone = ReadPlacement(entry.Object("alone"));
    camera.closeWithTrailer = ReadPlacement(entry.Object("closeWithTrailer"));
    camera.farWithTrailer = ReadPlacement(entry.Object("farWithTrailer"));
    entry.Finish();
    return camera;
}

// The limits with a trailer have more room than those for the truck alone: up to 600 s against 300
// s for the sprint, and 800 m against 500 m for braking.
HandlingTargets ReadTargets(ContentEntry entry) {
    HandlingTargets t;
    t.zeroTo60Max = entry.Number("zeroTo60Max", 1, 300);
    t.zeroTo60LoadedMax = entry.Number("zeroTo60LoadedMax", 1, 600);
    t.brakeFrom60Max = entry.Number("brakeFrom60Max", 5, 500);
    t.brakeFrom60LoadedMax = entry.Number("brakeFrom60LoadedMax", 5, 800);
    t.gradeSpeedLoadedMin = entry.Number("gradeSpeedLoadedMin", 1, 200);
    t.turningCircleMax = entry.Number("turningCircleMax", 5, 100);
    entry.Finish();
    return t;
}

// The lower bounds are all above zero, so the zero defaults of TruckHandling are no valid values
// for the file to give.
TruckHandling ReadHandling(ContentEntry entry) {
    TruckHandling h;
    h.allWheelDriveRear = entry.Bool("allWheelDriveRear");
    h.finalDrive = entry.Number("finalDrive", 1, 10);
    h.brakeTorque = entry.Number("brakeTorque", 1000, 100000);
    h.steerAngle = entry.Number("steerAngle", 10, 60);
    h.wheelbase = entry.Number("wheelbase", 2, 8);
    h.targets = ReadTargets(entry.Object("targets"));
    entry.Finish();
    return h;
}

// Takes the entry by reference and does not finish it, because these fields sit beside name and
// price in the truck object itself; ReadTruck goes on reading from the same entry and finishes it.
void ReadDriving(ContentEntry& entry, TruckData& truck) {
    truck.weight = entry.Number("weight", 500, 100000);
    truck.topSpeed = entry.Number("topSpeed", 20, 300);
    truck.torque = entry.Number("torque", 50, 20000);
    truck.maxRpm = entry.Number("maxRpm", 500, 12000);
    truck.fuelCapacity = entry.Number("fuelCapacity", 10, 5000);
    truck.fuelConsumption = entry.Number("fuelConsumption", 0.01, 100);
    truck.collisionThreshold = entry.Number("collisionThreshold", 0.1, 1000);
}

// The index serves the error label and the rule for truck 0 below; it is not stored in the record,
// so a truck's place in the list is its only number.
TruckData ReadTruck(const std::string& file, std::size_t index, const nlohmann::json& value) {
    ContentEntry entry(file, fmt::format("truck {}", index), value);
    TruckData truck;
    truck.name = entry.Text("name", kMaxNameLength);
    truck.price = entry.Int("price", 0, 10'000'000);
    ReadDriving(entry, truck);
    truck.camera = ReadCamera(entry.Object("camera"));
    truck.handling = ReadHandling(entry.Object("handling"));
    truck.ownedAtStart = entry.Bool("ownedAtStart");
    // A new record selects truck 0, so it has to be one the player owns.
    if (index == 0 && !truck.ownedAtStart)
        entry.Fail("field 'ownedAtStart' must be true: a new game drives truck 0");
    // Comes last, once the plain fields and both nested objects have been asked for.
    entry.Finish();
    return truck;
}
} // namespace

std::vector<TruckData> ParseTrucks(std::string_view text) {
    auto file = ContentFileLabel(kFileName);
    auto json = ParseContentJson(file, text);
    // The root entry has an empty label, as it stands for the whole file and not for one truck.
    ContentEntry root(file, "", json);
    const auto& list = root.Array("trucks");
    root.Finish();
    // The count must equal kTruckCount exactly and is checked before any truck is read. Fail is
    // still called on root here and below, after its Finish.
    if (list.size() != kTruckCount)
        root.Fail(fmt::format("expected {} trucks, found {}", kTruckCount, list.size()));
    std::vector<TruckData> trucks;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        trucks.push_back(ReadTruck(file, i, list.at(i)));
        // insert reports false when the name is already in the set. With the same name on trucks 1
        // and 3, the error names truck 3. The comparison is exact, so names that differ only in
        // case count as different.
        if (!names.insert(trucks.back().name).second)
            root.Fail(
                fmt::format("truck {}: name {} is used by an earlier truck", i, Quoted(trucks.back().name)));
    }
    return trucks;
}

} // namespace game
