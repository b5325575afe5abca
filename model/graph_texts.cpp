#include "graph_texts.h"

#include "number_text.h"

std::string GraphTitle(const TModelParameters& Parameters) {
    const bool NoN = Parameters.N0 == 0;
    const bool NoP = Parameters.P0 == 0;
    const bool NoQ = Parameters.Q0 == 0;
    // The first row that holds decides; the order of the rows matters.
    const char* Suffix = "";
    if (NoP && NoQ) {
        Suffix = " (lowest-level species only)";
    } else if (NoN && NoQ) {
        Suffix = " (mid-level species only)";
    } else if (NoN && NoP) {
        Suffix = " (top-level species only)";
    } else if (NoN) {
        Suffix = " (no lowest-level species)";
    } else if (NoP) {
        Suffix = " (no mid-level species)";
    } else if (NoQ) {
        Suffix = " (no top-level species)";
    }
    return std::string("3-species predator-prey model") + Suffix + ".";
}

std::string RatesLine(const TModelParameters& Parameters, char DecimalSeparator) {
    const std::pair<const char*, double> Rates[] = {
        {"a=", Parameters.A},   {"  b=", Parameters.B}, {"  c=", Parameters.C}, {"  d=", Parameters.D},
        {"  e=", Parameters.E}, {"  f=", Parameters.F}, {"  g=", Parameters.G}};
    std::string Line = "Lotka-Volterra values:  ";
    for (const auto& [Name, Rate] : Rates) {
        Line += Name;
        Line += FormatGeneral(Rate, DecimalSeparator);
    }
    return Line;
}
