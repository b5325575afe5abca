#include "run_export.h"

#include "parameter_input.h"

#include <charconv>

namespace {

// Quotes a field when it holds a separator, a quote or a line break, as spreadsheets expect.
std::string CsvField(const std::string& Text) {
    if (Text.find_first_of(",\"\r\n") == std::string::npos) {
        return Text;
    }
    std::string Quoted = "\"";
    for (char Character : Text) {
        Quoted += Character;
        if (Character == '"') {
            Quoted += '"';
        }
    }
    return Quoted + "\"";
}

} // namespace

std::string ExactNumberText(double Value) {
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

std::string RunAsCsv(const TModelParameters& p, const TTrajectory& Run) {
    std::string Text = "# Zorvane run: three-species Lotka-Volterra food chain\n";
    Text += "# N0=" + ExactNumberText(p.N0) + " P0=" + ExactNumberText(p.P0) + " Q0=" + ExactNumberText(p.Q0) +
            " years=" + std::to_string(p.Years) + "\n";
    Text += "# a=" + ExactNumberText(p.A) + " b=" + ExactNumberText(p.B) + " c=" + ExactNumberText(p.C) +
            " d=" + ExactNumberText(p.D) + " e=" + ExactNumberText(p.E) + " f=" + ExactNumberText(p.F) +
            " g=" + ExactNumberText(p.G) + "\n";
    Text += "t";
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::string Absent = "species " + std::to_string(s + 1) + " (absent)";
        Text += "," + CsvField(NameOrDefault(NameOf(p, s), Absent));
    }
    Text += "\n";
    Text.reserve(Text.size() + Run.T.size() * 80);
    for (std::size_t i = 0; i < Run.T.size(); ++i) {
        Text += ExactNumberText(Run.T[i]);
        Text += ',';
        Text += ExactNumberText(Run.N[i]);
        Text += ',';
        Text += ExactNumberText(Run.P[i]);
        Text += ',';
        Text += ExactNumberText(Run.Q[i]);
        Text += '\n';
    }
    return Text;
}
