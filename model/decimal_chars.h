// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal texts of doubles that std::to_chars and std::from_chars give, for a standard library
// that lacks their floating-point forms: the WebAssembly build's libc++ has only the integer ones.
// Built from the C library's correctly rounded printf and strtod, so both builds write and read
// the same texts.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

// std::to_chars(Value): the fewest digits that read back bit-identical, fixed or scientific,
// whichever is shorter (fixed on a tie).
std::string ShortestDecimal(double Value);

// std::to_chars(Value, std::chars_format::general, Precision).
std::string GeneralDecimal(double Value, int Precision);

struct TDecimalRead {
    double Value = 0;
    std::size_t Used = 0;
    std::errc Error = std::errc();
};
// std::from_chars of a plain decimal number ("-12.5e-3"): result_out_of_range where the value
// overflows.
TDecimalRead ReadDecimal(std::string_view Text);
