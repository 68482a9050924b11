#include "game/menu/MailLink.h"

#include <fmt/format.h>

#include "game/menu/MenuUi.h"

namespace game::menu {
namespace {

// What a mailto address may carry literally: the unreserved characters and the few delimiters the
// link leaves to addresses. "," would split one address into two, so it is encoded as well.
bool KeptInAddress(char c) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    return unreserved || std::string_view("!$'()*+;:@").find(c) != std::string_view::npos;
}

std::string EncodeAddress(std::string_view address) {
    std::string out;
    for (char c : address)
        out += KeptInAddress(c) ? std::string(1, c) : PercentEncode(std::string_view(&c, 1));
    return out;
}

} // namespace

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", EncodeAddress(address), PercentEncode(subject),
                       PercentEncode(body));
}

} // namespace game::menu
