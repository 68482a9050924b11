#pragma once
// The game record in its stored form: the binary serialization of class DravenkoGameData (no
// namespace) in library kRecordLibrary, members in stored order.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/ClassObject.h"
#include "game/state/DravenkoGameData.h"

namespace game::record {

inline constexpr std::string_view kClassName = "DravenkoGameData";
// Stored next to the class name; every build writes the same one so files move between builds.
inline constexpr std::string_view kRecordLibrary =
    "Dravenko, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> Encode(const DravenkoGameData& record);
// The same into `out`, reusing its storage (the record file keeps one buffer for all its writes).
void Encode(const DravenkoGameData& record, std::vector<std::uint8_t>& out);
// Throws engine::nrbf::DecodeError for damaged bytes and RecordError for a record of the wrong shape.
DravenkoGameData Decode(std::span<const std::uint8_t> bytes);
// Takes the members over, moving strings and arrays (pictures are not copied again).
DravenkoGameData FromClassObject(engine::nrbf::ClassObject&& object);

} // namespace game::record
