#pragma once
// The about-us story told on the very first run, one line every two seconds.
#include <string>
#include <vector>

namespace scenes {
std::vector<std::string> AboutUsStory();
}
