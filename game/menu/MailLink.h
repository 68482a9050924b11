#pragma once
// The feedback mail's address as a mailto link. The address is kept as written, "@" included: it is
// part of the link's syntax, and some mail programs do not decode "%40". Only what may not stand in an
// address there is encoded, and the subject and body are encoded whole.
#include <string>
#include <string_view>

namespace game::menu {

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body = {});

} // namespace game::menu
