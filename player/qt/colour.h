#pragma once

#include <QColor>

#include <cstdint>

namespace player {

// A colour of the look, 0xRRGGBB, as Qt takes it.
inline QColor Qolour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace player
