#pragma once
// The decoded form of one serialized class instance: its type name, library, and its members in
// stream order with their declared types and values. Arrays and strings are owned here, so a caller
// can move them (a stored picture, for one) into its own data without copying.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/MemberType.h"

namespace engine::nrbf {

struct Null {
    bool operator==(const Null&) const = default;
};
using BooleanArray = std::vector<bool>;
using Int32Array = std::vector<std::int32_t>;
using ByteArray = std::vector<std::uint8_t>;
// Null stands for an ObjectNull where a string or an array is declared.
using Value = std::variant<Null, bool, std::int32_t, std::string, BooleanArray, Int32Array, ByteArray>;

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

struct ClassObject {
    std::string name;
    // The library (assembly) name; empty for a system class.
    std::string library;
    std::vector<Member> members;

    const Member* Find(std::string_view memberName) const;
};

} // namespace engine::nrbf
