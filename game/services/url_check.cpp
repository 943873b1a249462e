/*
 * Decides whether an address may be opened, by a chain of checks that stops at the first failure
 * and logs the reason. Length, scheme and characters are checked over the whole text first; then
 * the part between the scheme and the first slash, question mark or hash is split into host and
 * port.
 */
#include "game/services/url_check.h"

#include <cctype>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// RFC 3986 characters a plain address needs; quotes, spaces, backslashes, angle brackets,
// braces, pipes and carets are left out on purpose.
bool IsUrlChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

// Logs at most 120 characters, with unprintable ones shown as '?', so the text cannot break up the
// log line. Returns false so that a check can refuse in one statement.
bool Refuse(std::string_view url, const char* why) {
    std::string shown(url.substr(0, 120));
    for (char& c : shown)
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    engine::Log::Warning(std::string("[services] refused to open '") + shown + "': " + why);
    return false;
}

}  // namespace

bool UrlCheck::IsSafeWebUrl(std::string_view url) {
    if (url.empty()) return Refuse(url, "no address");
    if (url.size() > kMaxLength) return Refuse(url, "too long");
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return Refuse(url, "only http and https addresses are opened");
    for (char c : url)
        if (!IsUrlChar(c)) return Refuse(url, "characters an address does not have");

    // With no path, query or fragment this is npos, and substr then takes everything to the end.
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string_view authority = url.substr(hostStart, hostEnd - hostStart);
    // Only this part is searched, so an '@' later in a path or query is accepted.
    if (authority.find('@') != std::string_view::npos)
        return Refuse(url, "a user name or password in the address");
    std::string_view host = authority;
    // The last colon splits off the port: "a.b:8080" gives host "a.b" and port "8080", while
    // "a.b:" has an empty port and is refused.
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return Refuse(url, "a bad port");
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return Refuse(url, "a bad port");
    }
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.')
        return Refuse(url, "no host");
    // Square brackets pass the character check above but not this one, so a bracketed IPv6 host is
    // refused.
    for (char c : host)
        if (!IsHostChar(c)) return Refuse(url, "a host with odd characters");
    return true;
}

}  // namespace game
