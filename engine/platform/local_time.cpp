/*
 * Reads the system clock and splits it into local calendar fields; if the conversion fails, the
 * caller gets the struct's 1970 defaults.
 */
#include "engine/platform/local_time.h"

#include <ctime>

namespace engine {

LocalTime LocalTime::Now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    LocalTime out;
    if (!localtime_r(&now, &parts)) return out;
    // tm_year counts from 1900 and tm_mon from 0.
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.weekday = parts.tm_wday;
    return out;
}

}  // namespace engine
