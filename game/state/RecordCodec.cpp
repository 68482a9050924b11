/*
 * Converts the game record to and from its binary class form, with VisitMembers as the single list
 * of members for both directions. Encoding picks a Put overload by each member's C++ type.
 * Decoding first parses the bytes into a class object, then matches members by name and checks
 * their stored types before moving the values out. A missing, repeated, unknown or wrongly typed
 * member ends in a RecordError, so no partly filled record is returned.
 */
#include "game/state/RecordCodec.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/nrbf/ClassWriter.h"
#include "engine/nrbf/Reader.h"
#include "game/state/RecordError.h"

namespace game::record {

namespace nrbf = engine::nrbf;

namespace {

// Left undefined for other types, so a record member of a new type fails to compile until it gets
// a mapping here. It also needs a Put overload.
template <typename T> struct StoredAs;
template <> struct StoredAs<bool> { static constexpr nrbf::MemberType type = nrbf::MemberType::Boolean(); };
template <> struct StoredAs<std::int32_t> {
    static constexpr nrbf::MemberType type = nrbf::MemberType::Int32();
};
template <> struct StoredAs<DravenkoGameData::Text> {
    static constexpr nrbf::MemberType type = nrbf::MemberType::String();
};
template <> struct StoredAs<DravenkoGameData::Flags> {
    static constexpr nrbf::MemberType type = nrbf::MemberType::BooleanArray();
};
template <> struct StoredAs<DravenkoGameData::Numbers> {
    static constexpr nrbf::MemberType type = nrbf::MemberType::Int32Array();
};
template <> struct StoredAs<DravenkoGameData::Bytes> {
    static constexpr nrbf::MemberType type = nrbf::MemberType::ByteArray();
};

void Put(nrbf::ClassWriter& w, std::string_view name, bool v) {
    w.Boolean(name, v);
}
void Put(nrbf::ClassWriter& w, std::string_view name, std::int32_t v) {
    w.Int32(name, v);
}
// A null pointer stands for a null member, which keeps it distinct from an empty string or array
// after a round trip.
void Put(nrbf::ClassWriter& w, std::string_view name, const DravenkoGameData::Text& v) {
    w.String(name, v ? &*v : nullptr);
}
void Put(nrbf::ClassWriter& w, std::string_view name, const DravenkoGameData::Flags& v) {
    w.BooleanArray(name, v ? &*v : nullptr);
}
void Put(nrbf::ClassWriter& w, std::string_view name, const DravenkoGameData::Numbers& v) {
    w.Int32Array(name, v ? &*v : nullptr);
}
void Put(nrbf::ClassWriter& w, std::string_view name, const DravenkoGameData::Bytes& v) {
    w.ByteArray(name, v ? &*v : nullptr);
}

// Expects the stored type to have been checked already, since std::get throws on a mismatch.
// Numbers and booleans have no null form; for the others a stored null clears the field.
template <typename T> void Take(nrbf::Value& value, T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) {
        field = std::get<T>(value);
    } else if (std::holds_alternative<nrbf::Null>(value)) {
        field.reset();
    } else {
        field = std::move(std::get<typename T::value_type>(value));
    }
}

} // namespace

std::vector<std::uint8_t> Encode(const DravenkoGameData& record) {
    std::vector<std::uint8_t> bytes;
    Encode(record, bytes);
    return bytes;
}

void Encode(const DravenkoGameData& record, std::vector<std::uint8_t>& out) {
    nrbf::ClassWriter writer(kClassName, kRecordLibrary);
    DravenkoGameData::VisitMembers(
        record, [&](std::string_view name, const auto& field) { Put(writer, name, field); });
    writer.Finish(out);
}

// Values are moved out one by one, so the object is not usable afterwards, even when a later
// member throws.
DravenkoGameData FromClassObject(nrbf::ClassObject&& object) {
    if (object.name != kClassName)
        throw RecordError(fmt::format("the file holds class '{}', not '{}'", object.name, kClassName));
    // The keys are views into the names held by object.members, so that list must stay unchanged
    // while the map is in use. Take moves values only and leaves the names intact.
    std::unordered_map<std::string_view, nrbf::Member*> byName;
    for (auto& member : object.members)
        if (!byName.emplace(member.name, &member).second)
            throw RecordError(fmt::format("member '{}' appears twice", member.name));

    DravenkoGameData record;
    DravenkoGameData::VisitMembers(record, [&](std::string_view name, auto& field) {
        // Lookup is by name, so members stored in a different order are still accepted.
        auto found = byName.find(name);
        if (found == byName.end()) throw RecordError(fmt::format("member '{}' is missing", name));
        auto& member = *found->second;
        constexpr auto expected = StoredAs<std::decay_t<decltype(field)>>::type;
        if (member.type != expected)
            throw RecordError(fmt::format("member '{}' is stored as {}, expected {}", name,
                                          member.type.Describe(), expected.Describe()));
        Take(member.value, field);
        // Erasing each matched member leaves just the unknown ones. The loop below goes through
        // the object's own list, so the error names the first of them in stored order.
        byName.erase(found);
    });
    for (const auto& member : object.members)
        if (byName.contains(member.name))
            throw RecordError(fmt::format("member '{}' is not part of the record", member.name));
    return record;
}

DravenkoGameData Decode(std::span<const std::uint8_t> bytes) {
    return FromClassObject(nrbf::Decode(bytes).root);
}

} // namespace game::record
