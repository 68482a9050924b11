/*
 * Translates raw format codes into names for error messages. Each public function holds a table
 * indexed by the code and passes it to NameFrom, which also makes up a text for codes that have no
 * name, so callers can pass a byte straight from the data.
 */
#include "engine/nrbf/Format.h"

#include <array>

#include <fmt/format.h>

namespace engine::nrbf {

namespace {

template <std::size_t N>
std::string NameFrom(const std::array<std::string_view, N>& names, std::uint8_t code, std::string_view what) {
    // The range test has to come first, since at() throws beyond the table. Member type code 9 is
    // past the 8 names and gives "unknown member type 0x09".
    if (code < names.size() && !names.at(code).empty()) return std::string(names.at(code));
    return fmt::format("unknown {} 0x{:02x}", what, code);
}

} // namespace

std::string RecordTypeName(std::uint8_t code) {
    // The position in the table is the code, so the order must follow RecordType: BinaryLibrary
    // stands at index 12.
    static constexpr std::array<std::string_view, 23> kNames = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
        "",
        "",
        "",
        "MethodCall",
        "MethodReturn",
    };
    return NameFrom(kNames, code, "record kind");
}

std::string BinaryTypeName(std::uint8_t code) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Primitive", "String",      "Object",      "SystemClass",
        "Class",     "ObjectArray", "StringArray", "PrimitiveArray",
    };
    return NameFrom(kNames, code, "member type");
}

std::string PrimitiveTypeName(std::uint8_t code) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32",  "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String",
    };
    return NameFrom(kNames, code, "primitive type");
}

} // namespace engine::nrbf
