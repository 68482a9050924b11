#pragma once
// UTF-8 well-formedness check for strings read from outside bytes.
#include <cstddef>
#include <string_view>

namespace engine::nrbf {

// Index of the first byte of the first ill-formed sequence (overlong forms, surrogates and values past
// U+10FFFF are ill-formed), or npos when the whole text is well formed.
std::size_t FirstInvalidUtf8(std::string_view text);

} // namespace engine::nrbf
