#pragma once
// Value types shared by every control of the platform layer.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class TObject;

// All text crossing the platform boundary is UTF-8.
using String = std::string;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// 0xRRGGBB. Our own layout, not the Windows COLORREF byte order.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColor{red} << 16 | TColor{green} << 8 | TColor{blue};
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clWindowText = clBlack;

using TNotifyEvent = std::function<void(TObject* sender)>;

} // namespace platform
