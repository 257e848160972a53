// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calc/support/Printers.h"

#include "calc/Quantities.h"

namespace vexno {

// Each byte becomes two uppercase hex digits, high nibble first, with a space before every byte
// except the first.
void PrintTo(const Real48& value, std::ostream* out)
{
    static const char* hex = "0123456789ABCDEF";
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
        if (i)
            *out << ' ';
        *out << hex[value.bytes[i] >> 4] << hex[value.bytes[i] & 15];
    }
}

void PrintTo(CalcInput input, std::ostream* out)
{
    *out << InputLabel(input);
}

}  // namespace vexno
