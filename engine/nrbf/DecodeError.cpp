/*
 * Puts offset, record kind and problem into what(); the base is built before recordKind is moved
 * away.
 */
#include "engine/nrbf/DecodeError.h"

#include <fmt/format.h>

namespace engine::nrbf {

DecodeError::DecodeError(std::size_t offset, std::string recordKind, const std::string& problem)
    : std::runtime_error(fmt::format("byte {} ({}): {}", offset, recordKind, problem)), offset_(offset),
      recordKind_(std::move(recordKind)) {}

} // namespace engine::nrbf
