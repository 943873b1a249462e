/*
 * AnalyseCapture walks the first channel once, remembering the first and the latest loud sample of
 * the sound it is in. When enough quiet samples follow, or the capture runs out, Measure goes over
 * that range again for its peak and steps. CaptureReport::clicks then counts over the list this
 * leaves.
 */
#include "app/capture_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

CapturedSound Measure(const engine::AudioClip& c, int first, int last) {
    // At least one sample, so that an edge exists even at a very low frequency. At 44100 Hz, 0.002
    // s gives 88 samples.
    const int edge = std::max(1, int(kEdgeSeconds * float(c.frequency())));
    CapturedSound s;
    s.start = float(first) / float(c.frequency());
    s.end = float(last + 1) / float(c.frequency());
    // The step into the first sample and out of the last count too: from and to silence.
    float previous = first > 0 ? c.GetSample(first - 1, 0) : 0.0f;
    for (int i = first; i <= last + 1 && i < c.samples(); ++i) {
        const float x = c.GetSample(i, 0);
        const float step = std::fabs(x - previous);
        previous = x;
        const bool atEdge = i - first < edge || last + 1 - i < edge;
        (atEdge ? s.edgeStep : s.innerStep) = std::max(atEdge ? s.edgeStep : s.innerStep, step);
        s.peak = std::max(s.peak, std::fabs(x));
    }
    return s;
}

}  // namespace

int CaptureReport::clicks() const {
    return int(std::count_if(sounds.begin(), sounds.end(),
                             [](const CapturedSound& s) { return s.clicks(); }));
}

CaptureReport AnalyseCapture(const engine::AudioClip& capture) {
    CaptureReport report;
    const int n = capture.samples();
    const int gap = std::max(1, int(kSilenceSeconds * float(capture.frequency())));
    int first = -1, lastLoud = -1;
    for (int i = 0; i < n; ++i) {
        const float x = std::fabs(capture.GetSample(i, 0));
        report.peak = std::max(report.peak, x);
        if (x < kSilenceLevel) {
            // A shorter dip stays inside the sound: at 44100 Hz it takes 4410 samples after the
            // last loud one to close it.
            if (first >= 0 && i - lastLoud >= gap) {
                report.sounds.push_back(Measure(capture, first, lastLoud));
                first = -1;
            }
            continue;
        }
        if (first < 0) first = i;
        lastLoud = i;
    }
    // A sound still open at the capture's end had no silence after it to close it.
    if (first >= 0) report.sounds.push_back(Measure(capture, first, lastLoud));
    return report;
}

float Dbfs(float peak) {
    return peak > 0.0f ? 20.0f * std::log10(peak) : -std::numeric_limits<float>::infinity();
}

}  // namespace app
