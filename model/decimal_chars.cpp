// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_chars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string ShortestDecimal(double Value) {
    if (std::isnan(Value)) {
        return "nan";
    }
    const std::string Sign = std::signbit(Value) ? "-" : "";
    if (std::isinf(Value)) {
        return Sign + "inf";
    }
    if (Value == 0) {
        return Sign + "0";
    }
    // The correctly rounded digits of each length in turn; the first that reads back is the shortest.
    char Buffer[64];
    int Digits = 1;
    for (; Digits < 17; ++Digits) {
        std::snprintf(Buffer, sizeof Buffer, "%.*e", Digits - 1, std::fabs(Value));
        if (std::strtod(Buffer, nullptr) == std::fabs(Value)) {
            break;
        }
    }
    std::snprintf(Buffer, sizeof Buffer, "%.*e", Digits - 1, std::fabs(Value));
    const std::string Scientific = Buffer;
    const std::size_t E = Scientific.find('e');
    std::string Mantissa;
    for (std::size_t i = 0; i < E; ++i) {
        if (Scientific[i] != '.') {
            Mantissa += Scientific[i];
        }
    }
    const int Exponent = std::atoi(Scientific.c_str() + E + 1);
    const int Count = static_cast<int>(Mantissa.size());
    std::string Fixed;
    if (Exponent >= 0) {
        if (Count <= Exponent + 1) {
            Fixed = Mantissa + std::string(static_cast<std::size_t>(Exponent + 1 - Count), '0');
        } else {
            Fixed = Mantissa.substr(0, static_cast<std::size_t>(Exponent + 1)) + "." +
                    Mantissa.substr(static_cast<std::size_t>(Exponent + 1));
        }
    } else {
        Fixed = "0." + std::string(static_cast<std::size_t>(-Exponent - 1), '0') + Mantissa;
    }
    return Sign + (Fixed.size() <= Scientific.size() ? Fixed : Scientific);
}

std::string GeneralDecimal(double Value, int Precision) {
    // The standard defines this form as printf's %g in the C locale.
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.*g", Precision, Value);
    return Buffer;
}

TDecimalRead ReadDecimal(std::string_view Text) {
    const std::string Copy(Text);
    char* End = nullptr;
    TDecimalRead Read;
    Read.Value = std::strtod(Copy.c_str(), &End);
    Read.Used = static_cast<std::size_t>(End - Copy.c_str());
    if (std::isinf(Read.Value)) {
        Read.Error = std::errc::result_out_of_range;
    }
    return Read;
}
