#pragma once
// The device's local wall-clock time (the start screen's clock shows it). Not game time: never
// use it for anything a replay must repeat.
namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int weekday = 0;  // 0 = Sunday

    static LocalTime Now();
};

}  // namespace engine
