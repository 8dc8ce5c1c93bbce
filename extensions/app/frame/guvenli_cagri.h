// The guard every export body and every call into the host runs in: an exception is caught,
// logged with the guarded step's name and turned into the step's empty answer.
#pragma once

#include <exception>

namespace appframe {

// Logs a caught failure of `adim` (the export or callback name); `neden` may be null.
void hataYaz(const char* adim, const char* neden) noexcept;

template <typename T, typename Govde>
T guvenli(const char* adim, T bosCevap, Govde&& govde) noexcept
{
    try {
        return govde();
    } catch (const std::exception& e) {
        hataYaz(adim, e.what());
    } catch (...) {
        hataYaz(adim, nullptr);
    }
    return bosCevap;
}

template <typename Govde>
void guvenli(const char* adim, Govde&& govde) noexcept
{
    try {
        govde();
    } catch (const std::exception& e) {
        hataYaz(adim, e.what());
    } catch (...) {
        hataYaz(adim, nullptr);
    }
}

} // namespace appframe
