#pragma once
// Which of a trailer's prepared cargo objects stay when it is set up for one cargo: every object named
// exactly like the cargo is activated, every other one is destroyed. The trailer's CargoSetup component
// applies this to its CargoChilds.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One flag per child name, in order: true to activate the child, false to destroy it. No match leaves
// the trailer empty; children that share the cargo's name all stay.
std::vector<bool> SelectCargoChildren(std::string_view cargoName, const std::vector<std::string>& childNames);

} // namespace game
