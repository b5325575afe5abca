// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_file.h"

#include "model/input_table.h"
#include "number_text.h"

namespace {

// Reads one numbered sample section into the parameter set and reports each value to the caller as
// it is stored. Two tables tie the file's keys to input fields, one for names and one for real
// numbers; the period has no entry and is handled by itself under "time". SampleKeyOf searches the
// same tables that LoadSampleValues walks, so a key changed there changes for both.
struct TNameKey {
    const char* Key;
    TInputField Field;
    // A pointer to member, so one loop can fill whichever name the row selects.
    std::string TModelParameters::*Name;
};

// The numbers' keys; each number is its field's entry in the input table.
struct TRealKey {
    const char* Key;
    TInputField Field;
};

const TNameKey NameKeys[] = {
    {"Species1", TInputField::Name1, &TModelParameters::Name1},
    {"Species2", TInputField::Name2, &TModelParameters::Name2},
    {"Species3", TInputField::Name3, &TModelParameters::Name3},
};

// The order of these rows is the order of loading, and so decides which values are already stored
// when a later one fails to convert.
const TRealKey RealKeys[] = {
    {"n0", TInputField::N0}, {"p0", TInputField::P0}, {"q0", TInputField::Q0}, {"a", TInputField::A},
    {"b", TInputField::B},   {"c", TInputField::C},   {"d", TInputField::D},   {"e", TInputField::E},
    {"f", TInputField::F},   {"g", TInputField::G},
};

} // namespace

const char* SampleKeyOf(TInputField Field) {
    for (const TNameKey& Name : NameKeys) {
        if (Name.Field == Field) {
            return Name.Key;
        }
    }
    for (const TRealKey& Real : RealKeys) {
        if (Real.Field == Field) {
            return Real.Key;
        }
    }
    // Reached by the period's field, and by any other field that neither table lists.
    return "time";
}

std::string SampleSectionName(std::int32_t Number) {
    return "Sample" + std::to_string(Number);
}

void LoadSampleValues(const TIniReader& File, std::int32_t Number, char DecimalSeparator,
                      TModelParameters& Parameters, const TShowSampleValue& Show, const TIniReader* Names) {
    const std::string Section = SampleSectionName(Number);
    for (const TNameKey& Name : NameKeys) {
        Parameters.*Name.Name = File.ReadString(Section, Name.Key, "");
        // An absent species stays absent whatever the translation says.
        if (Names && !(Parameters.*Name.Name).empty()) {
            // The name just read is also the fallback, so a translation without this key leaves
            // the sample's own name in place.
            Parameters.*Name.Name = Names->ReadString(Section, Name.Key, Parameters.*Name.Name);
        }
        Show(Name.Field, Parameters.*Name.Name);
    }
    for (const TRealKey& Real : RealKeys) {
        double& Value = ValueOf(Parameters, Real.Field);
        // A throw from ParseReal comes before the assignment, so the old value stays and Show is
        // not called for it. A missing key reads as "0".
        Value = ParseReal(File.ReadString(Section, Real.Key, "0"), DecimalSeparator);
        // The edit shows the stored number, not the file's text: "0.50" becomes "0.5".
        Show(Real.Field, FormatGeneral(Value, DecimalSeparator));
    }
    Parameters.Years = ParseInteger32(File.ReadString(Section, "time", "0"));
    Show(TInputField::EndTime, std::to_string(Parameters.Years));
}
