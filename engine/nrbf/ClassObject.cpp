/*
 * Looks up a member by name with a linear scan; the first match wins.
 */
#include "engine/nrbf/ClassObject.h"

namespace engine::nrbf {

const Member* ClassObject::Find(std::string_view memberName) const {
    for (const auto& member : members)
        if (member.name == memberName) return &member;
    return nullptr;
}

} // namespace engine::nrbf
