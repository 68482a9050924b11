/*
 * Converts stored option texts to numbers counted from 1 and steps those numbers around the list.
 */
#include "game/menu/SettingOption.h"

namespace game::menu {

std::int32_t SettingOption::Step(std::int32_t current, std::int32_t by) const {
    std::int32_t next = current + by;
    // With 3 values, 1 stepped by -1 gives 0 and wraps to 3; 3 stepped by +1 gives 4 and wraps to
    // 1.
    if (next < 1) return Count();
    if (next > Count()) return 1;
    return next;
}

std::optional<std::int32_t> SettingOption::NumberOf(std::string_view stored) const {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].stored == stored) return std::int32_t(i + 1);
    return std::nullopt;
}

} // namespace game::menu
