#pragma once
// The 128 cargo kinds, numbered in the order of the trailer table so that each trailer kind owns one
// consecutive range of values. The member name is the cargo name used everywhere (cargo objects,
// analytics), spelled exactly as the game has always spelled it.
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

enum class JobCargo {
    // AnimalTrailer
    AyrshireCow,
    BactrianCamel,
    DromedaryCamel,
    F2DromedaryCamel,
    HolsteinCow,
    Horse,
    Sheep,
    VorderwaldCow,
    // CageTrailer
    Acetylene,
    Arsenic,
    Chlorine,
    Cyanide,
    MercuricAcid,
    MotorOil,
    Neon,
    Nitrogen,
    Sodium,
    SulfuricAcid,
    WhitePhosphorus,
    // CarTransportTrailer
    CarTransporter1,
    CarTransporter2,
    // CisternTrailer
    Cement,
    PlasticGranules,
    // CloseSmallTrailer
    Barley,
    GraniteCubes,
    Rye,
    Stone,
    StoneDust,
    // CloseTrailer
    AirMails,
    Almond,
    Beef,
    Beverages,
    BotledWater,
    Carrots,
    ChewingGums,
    ChickenMeat,
    ChimneySystems,
    Chocolate,
    Clothes,
    CoconutOil,
    ComputerProcessors,
    CopperRoofGutters,
    Dryermachine,
    DryMilk,
    Electronics,
    Fertilizer,
    Flour,
    Flowers,
    FreshFish,
    Furniture,
    Grapes,
    Honey,
    IceCream,
    Juices,
    Ketchup,
    MedicalEquipement,
    MedicalVaccines,
    MotorCycleTyres,
    OfficePapers,
    OliveOils,
    Onions,
    PeanutButter,
    Potatoes,
    Salt,
    Spices,
    Sugar,
    // FlatFullOpenTrailer
    AppleContainer,
    BigTireHigh,
    BrakeFuildsContainer,
    CarbonatedBlackCarbonContainer,
    DryWall,
    GlulamWood,
    HighVoltageCableReel,
    LargePipes,
    Plywood,
    ReinforcingBars,
    SmallCableReels,
    // FlatOpenArmsTrailer
    ConcreteBeams,
    Gabion1,
    Gabion2,
    Gabion3,
    Gabion4,
    Gabion5,
    Gabion6,
    GalvanizedPlumbingPipes,
    HeavyWoodBeams,
    IronPipes,
    ParallelStrandLumberWoodBeams,
    // FlatOpenLongArmsTrailer
    TimberLogs,
    // FlatOpenTrailer
    Bricks,
    ConcreteBricks,
    CornFlowerSeeds,
    Explosives,
    Rice,
    StrawBale1,
    StrawBale2,
    Wheat,
    // LowBedBlueTrailer
    DieselGenerator,
    Helicopter,
    ReservoirTank,
    // LowBedLongTrailer
    MedicalScanners,
    MilitaryTank,
    // LowBedRustyTrailer
    CableReel,
    FactoryMachine,
    // LowBedYellowTrailer
    BigMotor,
    ForkLift,
    Generator,
    HugeTires,
    Lead,
    LowBedTrailers,
    Tractor,
    Train,
    // OpenRustyTrailer
    Coal,
    Gravel,
    Scrap,
    Soil,
    // Tanker1Trailer
    CarbonatedWater,
    Cng,
    Milk,
    // Tanker2Trailer
    Acid,
    HotChemicals,
    Kerosene,
    Lpg,
    PotassiumHydroxide,
    // Tanker3Trailer
    Diesel,
    Hydrogen,
    Petrol,
    // WoodLogsTrailer
    JungleWoodLogs,
};

inline constexpr std::size_t kCargoCount = 128;

std::optional<std::string_view> MemberName(JobCargo value);
std::optional<JobCargo> ParseJobCargo(std::string_view name);

} // namespace game
