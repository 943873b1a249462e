#include "game/services/url_check.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

TEST(UrlCheckTest, OnlyPlainWebAddressesPass) {
    struct Case {
        std::string url;
        bool safe;
    } cases[] = {
        {"https://example.org", true},
        {"http://example.org/parents?lang=fr#top", true},
        {"HTTPS://Example.org:8443/a/b", true},
        {"https://sub-domain.example.co.uk/path_(1)/~x", true},
        {"", false},
        {"example.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"tress://parents", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:secret@example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/$(reboot)", true},  // legal characters; no shell ever reads it
        {"https://example.org/`id`", false},
        {"https://example.org/\n", false},
        {"https://exa_mple.org", false},
        {"https://example.org:99999999/", false},
        {"https://example.org:/", false},
        {std::string("https://example.org/\0x", 22), false},
        {"https://example.org/" + std::string(3000, 'a'), false},
        {"https://.example.org", false},
        {"https://-example.org", false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(game::UrlCheck::IsSafeWebUrl(c.url), c.safe) << c.url;
        EXPECT_EQ(log.Contains("refused to open"), !c.safe) << c.url;
    }
}

}  // namespace
