#pragma once
// The declared type of one class member: a primitive, a string, or a single-dimension primitive array.
// These are the member types the reader and writer take; anything else is refused when decoding.
#include <string>

#include "engine/nrbf/Format.h"

namespace engine::nrbf {

struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    // The primitive (or array element) type; Null for strings.
    PrimitiveType primitive = PrimitiveType::Null;

    static constexpr MemberType Boolean() { return {BinaryType::Primitive, PrimitiveType::Boolean}; }
    static constexpr MemberType Int32() { return {BinaryType::Primitive, PrimitiveType::Int32}; }
    static constexpr MemberType String() { return {BinaryType::String, PrimitiveType::Null}; }
    static constexpr MemberType BooleanArray() {
        return {BinaryType::PrimitiveArray, PrimitiveType::Boolean};
    }
    static constexpr MemberType Int32Array() { return {BinaryType::PrimitiveArray, PrimitiveType::Int32}; }
    static constexpr MemberType ByteArray() { return {BinaryType::PrimitiveArray, PrimitiveType::Byte}; }

    bool IsPrimitive() const { return binary == BinaryType::Primitive; }
    bool operator==(const MemberType&) const = default;
    // "Boolean", "Int32", "String", "Byte[]"…
    std::string Describe() const;
};

} // namespace engine::nrbf
