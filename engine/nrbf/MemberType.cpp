/*
 * Names a member type for messages: primitives by their own name, primitive arrays with "[]"
 * added, the rest by binary type alone.
 */
#include "engine/nrbf/MemberType.h"

namespace engine::nrbf {

std::string MemberType::Describe() const {
    auto code = [](auto e) { return static_cast<std::uint8_t>(e); };
    switch (binary) {
    case BinaryType::Primitive:
        return PrimitiveTypeName(code(primitive));
    case BinaryType::PrimitiveArray:
        return PrimitiveTypeName(code(primitive)) + "[]";
    default:
        return BinaryTypeName(code(binary));
    }
}

} // namespace engine::nrbf
