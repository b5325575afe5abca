// SPDX-License-Identifier: GPL-3.0-or-later
// A shipped sample as Start and Graph run it: read, checked, reduced, computed.
#pragma once

#include "model/parameter_input.h"
#include "model/population_model.h"
#include "model/sample_file.h"

#include <cstdint>
#include <string>

struct TSampleRun {
    TModelParameters Parameters;
    TTrajectory Trajectory;
};

// Reads sample Number of the file the build names in ZRV_SAMPLES_FILE.
inline TSampleRun RunSample(std::int32_t Number) {
    const TIniReader File = TIniReader::FromFile(ZRV_SAMPLES_FILE);
    TSampleRun Run;
    TParameterTexts Texts;
    LoadSampleValues(File, Number, '.', Run.Parameters,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    ReadParameterTexts(Texts, '.', Run.Parameters);
    if (const TReduction* Reduction = ReductionFor(Run.Parameters)) {
        ApplyReduction(*Reduction, Run.Parameters);
    }
    Run.Trajectory = ComputeRun(Run.Parameters);
    return Run;
}
