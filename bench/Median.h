#pragma once

#include <QList>
#include <algorithm>

// The middle of the samples; for an even number of them, the mean of the two in the middle.
inline double median(QList<double> samples) {
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}
