// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/SeparatorCharacters.h"

#include <algorithm>

namespace vexno {

CharacterKind SeparatorCharacterKind(std::int32_t point)
{
    if (point < 0 || point > 0x10FFFF)
        return CharacterKind::Unassigned;
    // The last run that starts at or before the point; the first starts at U+0000.
    const std::uint32_t key = static_cast<std::uint32_t>(point) << 8 | 0xFF;
    const auto after = std::upper_bound(kSeparatorCharacterRuns.begin(), kSeparatorCharacterRuns.end(), key);
    return static_cast<CharacterKind>(*(after - 1) & 0xFF);
}

}  // namespace vexno
