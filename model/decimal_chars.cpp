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
    // At a length, the correctly rounded digits, or else their neighbour on the value's other side:
    // at a power of two the values that read back reach only half as far below it as above, and the
    // shortest text may be the farther of the two.
    const double Magnitude = std::fabs(Value);
    const auto Try = [Magnitude](int Digits, std::string& Mantissa, int& Exponent) {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%.*e", Digits - 1, Magnitude);
        const std::string Rounded = Buffer;
        const std::size_t E = Rounded.find('e');
        std::string Candidate;
        for (std::size_t i = 0; i < E; ++i) {
            if (Rounded[i] != '.') {
                Candidate += Rounded[i];
            }
        }
        const int CandidateExponent = std::atoi(Rounded.c_str() + E + 1);
        const double Read = std::strtod(Buffer, nullptr);
        if (Read == Magnitude || Digits == 17) {
            Mantissa = Candidate;
            Exponent = CandidateExponent;
            return true;
        }
        std::string Neighbour = Candidate;
        int NeighbourExponent = CandidateExponent;
        std::size_t i = Neighbour.size();
        if (Read < Magnitude) {
            while (i > 0 && Neighbour[i - 1] == '9') {
                Neighbour[--i] = '0';
            }
            if (i == 0) {
                Neighbour = "1" + Neighbour.substr(0, Neighbour.size() - 1);
                ++NeighbourExponent;
            } else {
                ++Neighbour[i - 1];
            }
        } else {
            while (i > 0 && Neighbour[i - 1] == '0') {
                Neighbour[--i] = '9';
            }
            --Neighbour[i - 1];
            if (Neighbour[0] == '0') {
                return false; // fewer digits, which the shorter lengths try
            }
        }
        const std::string Text =
            Neighbour.substr(0, 1) + "." + Neighbour.substr(1) + "e" + std::to_string(NeighbourExponent);
        if (std::strtod(Text.c_str(), nullptr) == Magnitude) {
            Mantissa = Neighbour;
            Exponent = NeighbourExponent;
            return true;
        }
        return false;
    };
    // A text of some digits is one of more digits as well, so the lengths that read back run on from
    // the shortest: bisection finds it in five tries where trying every length takes up to 17 (the
    // browser build's C library formats and reads slowly). The steps down after it make sure of it.
    int Low = 1, High = 17;
    std::string Mantissa;
    int Exponent = 0;
    while (Low < High) {
        const int Middle = (Low + High) / 2;
        if (Try(Middle, Mantissa, Exponent)) {
            High = Middle;
        } else {
            Low = Middle + 1;
        }
    }
    while (Low > 1 && Try(Low - 1, Mantissa, Exponent)) {
        --Low;
    }
    Try(Low, Mantissa, Exponent);
    while (Mantissa.size() > 1 && Mantissa.back() == '0') {
        Mantissa.pop_back();
    }
    char ExponentText[16];
    std::snprintf(ExponentText, sizeof ExponentText, "e%c%02d", Exponent < 0 ? '-' : '+', std::abs(Exponent));
    const std::string Scientific = Mantissa.substr(0, 1) +
                                   (Mantissa.size() > 1 ? "." + Mantissa.substr(1) : std::string()) +
                                   ExponentText;
    const int Count = static_cast<int>(Mantissa.size());
    std::string Fixed;
    if (Exponent >= 0) {
        if (Count <= Exponent + 1) {
            // A whole number in fixed form is written with its exact digits, as the standard's does.
            char Whole[400];
            std::snprintf(Whole, sizeof Whole, "%.0f", Magnitude);
            Fixed = Whole;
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
