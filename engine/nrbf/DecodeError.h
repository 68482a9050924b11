#pragma once
// Why a byte stream is not an acceptable serialized object: where (byte offset), in which record
// kind, and what was wrong.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine::nrbf {

class DecodeError : public std::runtime_error {
public:
    DecodeError(std::size_t offset, std::string recordKind, const std::string& problem);

    std::size_t Offset() const { return offset_; }
    const std::string& RecordKind() const { return recordKind_; }

private:
    std::size_t offset_;
    std::string recordKind_;
};

} // namespace engine::nrbf
