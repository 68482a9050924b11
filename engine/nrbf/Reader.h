#pragma once
// Decodes a serialized object graph whose root is a class with primitive, string and primitive-array
// members, in the layouts .NET runtimes write: arrays deferred after the class and reached through
// member references, strings inline or by reference, nulls single or multiple, any library name.
// Everything else is refused with a DecodeError naming the byte offset and the record kind.
//
// Safe on hostile input: every length is checked against the bytes left before anything is
// allocated, there is no recursion and no type lookup, and byte arrays are copied out in one piece.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/ClassObject.h"

namespace engine::nrbf {

struct Decoded {
    ClassObject root;
    // Bytes after the end-of-message record; readers of the format ignore them (an old record
    // overwritten in place by a shorter one leaves such a tail).
    std::size_t trailingBytes = 0;
};

Decoded Decode(std::span<const std::uint8_t> bytes);

} // namespace engine::nrbf
