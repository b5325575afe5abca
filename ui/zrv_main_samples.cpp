// The main window's File > Samples command.
#include "zrv_main.h"

#include "zrv_samples.h"

void TfZRV::mFileSampleClick() {
    fZRVS->exec();
    if (fZRVS->SampleResult == QStringLiteral("select")) {
        const std::int32_t n = fZRVS->SampleNumber;
        // File > New ends a run in progress and clears its display before the sample's values appear.
        mFileNew->trigger();
        LoadSample(n);
    }
}
