// SPDX-License-Identifier: GPL-3.0-or-later
// What crosses the binding of the fit, both ways: parameters, observations (NaN for a missing count),
// a choice of inputs and a misfit measure as plain JavaScript values.
#pragma once

#include "model/fit.h"
#include "model/observations.h"
#include "model/population_model.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace fit_values {

using emscripten::val;

using binding_values::NumberNames;
using binding_values::ParametersFrom;
using binding_values::ParametersTo;
using binding_values::Separator;
using binding_values::Translation;

inline val NumbersTo(const std::vector<double>& Values) {
    val Array = val::array();
    for (double Value : Values) {
        Array.call<void>("push", Value);
    }
    return Array;
}

// Observations as plain data, which crosses to a worker as it is: NaN marks a missing count.
inline val ObservationsTo(const TObservations& o) {
    val Object = val::object();
    Object.set("FirstTime", o.FirstTime);
    Object.set("Times", NumbersTo(o.Times));
    val Has = val::array(), Names = val::array(), Counts = val::array();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Has.call<void>("push", o.HasCounts[s]);
        Names.call<void>("push", o.ColumnNames[s]);
        Counts.call<void>("push", NumbersTo(o.Counts[s]));
    }
    Object.set("HasCounts", Has);
    Object.set("ColumnNames", Names);
    Object.set("Counts", Counts);
    return Object;
}

inline TObservations ObservationsFrom(const val& Object) {
    TObservations o;
    o.FirstTime = Object["FirstTime"].as<double>();
    o.Times = emscripten::convertJSArrayToNumberVector<double>(Object["Times"]);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const auto i = static_cast<int>(s);
        o.HasCounts[s] = Object["HasCounts"][i].as<bool>();
        o.ColumnNames[s] = Object["ColumnNames"][i].as<std::string>();
        o.Counts[s] = emscripten::convertJSArrayToNumberVector<double>(Object["Counts"][i]);
    }
    return o;
}

inline TFitChoice ChoiceFrom(const val& Fields) {
    TFitChoice Choice;
    for (const int Field : emscripten::convertJSArrayToNumberVector<int>(Fields)) {
        Choice.push_back(static_cast<TInputField>(Field));
    }
    return Choice;
}

inline TMisfitMeasure MeasureFrom(const std::string& Name) {
    return Name == "Counts" ? TMisfitMeasure::Counts : TMisfitMeasure::LogCounts;
}

} // namespace fit_values
