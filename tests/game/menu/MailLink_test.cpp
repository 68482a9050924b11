/*
 * Checks that a mail link is the address followed by a query that holds both subject and body,
 * even when they are empty. Text is encoded byte by byte, so a letter of two UTF-8 bytes gives two
 * escapes, and a space becomes %20 rather than a plus sign.
 */
#include <gtest/gtest.h>

#include "game/menu/MailLink.h"

namespace {

TEST(MailLink, KeepsTheAddressAsWrittenAndEncodesSubjectAndBody) {
    struct Case {
        const char* address;
        const char* subject;
        const char* body;
        const char* link;
    };
    const Case cases[] = {
        {"support@dravenko.games", "Player Feedback | Dravenko Truck Simulator", "",
         "mailto:support@dravenko.games?subject=Player%20Feedback%20%7C%20Dravenko%20Truck%20Simulator&"
         "body="},
        {"first.last+truck@mail.example", "a&b=c?d#e", "line one\nline 2",
         "mailto:first.last+truck@mail.example?subject=a%26b%3Dc%3Fd%23e&body=line%20one%0Aline%202"},
        // What would end or split the address, or start a query, is encoded in it.
        {"we?ird&na=me,x#y%z @host", "", "", "mailto:we%3Fird%26na%3Dme%2Cx%23y%25z%20@host?subject=&body="},
        {"sp\xC3\xA4t@host", "\xC3\xBC", "", "mailto:sp%C3%A4t@host?subject=%C3%BC&body="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::menu::MailLink(c.address, c.subject, c.body), c.link) << c.address;
}

} // namespace
