/*
 * Translates the game record to and from JSON by visiting its members and letting overloads of To
 * and From pick the conversion by field type. Reading is strict: a missing member, a wrong type or
 * an unknown key throws, and since the record is returned only at the end, a caller never sees a
 * half-filled one. Pictures can be written in two forms, but only the base64 one can be read back.
 */
#include "app/save/RecordJson.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "app/save/Base64.h"
#include "app/save/Sha256.h"

namespace app::save {

namespace {

using game::DravenkoGameData;
using Json = nlohmann::json;

// Marked noreturn because callers rely on it to stop them: the code after a failed check assumes
// the type is right.
[[noreturn]] void Wrong(std::string_view name, std::string_view expected) {
    throw std::invalid_argument(fmt::format("member '{}' must be {}", name, expected));
}

std::int32_t Int32From(std::string_view name, const Json& v) {
    if (!v.is_number_integer()) Wrong(name, "a 32-bit integer");
    auto wide = v.get<std::int64_t>();
    // An unsigned value beyond the int64 range wraps in the conversion above: 18446744073709551615
    // becomes -1, which would pass the range test below. It is therefore tested in its unsigned
    // form first.
    if (v.is_number_unsigned() &&
        v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        Wrong(name, "a 32-bit integer");
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        Wrong(name, "a 32-bit integer");
    return std::int32_t(wide);
}

void From(std::string_view name, const Json& v, bool& field) {
    if (!v.is_boolean()) Wrong(name, "true or false");
    field = v.get<bool>();
}
void From(std::string_view name, const Json& v, std::int32_t& field) {
    field = Int32From(name, v);
}
void From(std::string_view name, const Json& v, DravenkoGameData::Text& field) {
    if (v.is_null()) return field.reset();
    if (!v.is_string()) Wrong(name, "a string or null");
    field = v.get<std::string>();
}
void From(std::string_view name, const Json& v, DravenkoGameData::Flags& field) {
    if (v.is_null()) return field.reset();
    if (!v.is_array()) Wrong(name, "an array of true/false or null");
    // Makes the array present but empty before filling it, so that [] stays distinct from null.
    field.emplace();
    for (const auto& entry : v) {
        if (!entry.is_boolean()) Wrong(name, "an array of true/false or null");
        field->push_back(entry.get<bool>());
    }
}
void From(std::string_view name, const Json& v, DravenkoGameData::Numbers& field) {
    if (v.is_null()) return field.reset();
    if (!v.is_array()) Wrong(name, "an array of 32-bit integers or null");
    field.emplace();
    for (const auto& entry : v)
        field->push_back(Int32From(name, entry));
}
void From(std::string_view name, const Json& v, DravenkoGameData::Bytes& field) {
    if (v.is_null()) return field.reset();
    // Caught ahead of the string check to give whoever feeds the brief form back in a clearer
    // message: a digest cannot restore the picture.
    if (v.is_object()) Wrong(name, "the picture in base64 (the brief form names it only by size and digest)");
    if (!v.is_string()) Wrong(name, "base64 text or null");
    try {
        field = Base64Decode(v.get_ref<const std::string&>());
    } catch (const std::invalid_argument& e) {
        // Rethrows the decoder's error with the member's name, which the decoder doesn't know.
        Wrong(name, fmt::format("valid base64 ({})", e.what()));
    }
}

template <typename T> nlohmann::ordered_json To(const T& field, PictureForm) {
    return field;
}
template <typename T> nlohmann::ordered_json To(const std::optional<T>& field, PictureForm) {
    return field ? nlohmann::ordered_json(*field) : nlohmann::ordered_json(nullptr);
}
// As a non-template this overload wins over the optional one above, which would write the picture
// as an array of numbers.
nlohmann::ordered_json To(const DravenkoGameData::Bytes& field, PictureForm form) {
    if (!field) return nullptr;
    if (form == PictureForm::Base64) return Base64Encode(*field);
    return {{"bytes", field->size()}, {"sha256", Sha256Hex(*field)}};
}

} // namespace

nlohmann::ordered_json RecordToJson(const DravenkoGameData& record, PictureForm pictures) {
    auto json = nlohmann::ordered_json::object();
    // The ordered JSON type keeps insertion order, so the order of the visit becomes the order of
    // the keys.
    DravenkoGameData::VisitMembers(
        record, [&](const char* name, const auto& field) { json[name] = To(field, pictures); });
    return json;
}

DravenkoGameData RecordFromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("the record must be a JSON object");
    DravenkoGameData record;
    std::size_t known = 0;
    DravenkoGameData::VisitMembers(record, [&](const char* name, auto& field) {
        auto found = json.find(name);
        if (found == json.end()) throw std::invalid_argument(fmt::format("member '{}' is missing", name));
        From(name, *found, field);
        ++known;
    });
    // Every member was found by now and object keys are unique, so a differing count means extra
    // keys: 10 members against 11 keys leaves one stranger. Only then is the slower search run, to
    // name it.
    if (known != json.size()) {
        // VisitMembers needs a record to walk; only the names are used here, not the values.
        DravenkoGameData probe;
        for (const auto& item : json.items()) {
            const auto& key = item.key();
            bool member = false;
            DravenkoGameData::VisitMembers(probe,
                                           [&](const char* name, auto&) { member = member || key == name; });
            if (!member) throw std::invalid_argument(fmt::format("'{}' is not a member of the record", key));
        }
    }
    return record;
}

} // namespace app::save
