/*
 * Keeps keys sorted by time, no two at the same time, whatever order they arrive in; evaluation
 * relies on this to find a time's two neighbours by binary search.
 */
#include "engine/math/curve.h"

#include <algorithm>

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve;
    for (const Key& key : keys) curve.AddKey(key);
    for (size_t i = 1; i < curve.keys_.size(); ++i) {
        Key& a = curve.keys_[i - 1];
        Key& b = curve.keys_[i];
        // Both ends take the chord's slope, which cancels the cubic's bend. AddKey has dropped
        // equal times, so the divisor is not zero.
        a.outSlope = b.inSlope = (b.value - a.value) / (b.time - a.time);
    }
    return curve;
}

bool Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
    if (place != keys_.end() && place->time == key.time) return false;
    keys_.insert(place, key);
    return true;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    // For keys (0, 0) and (2, 4) with slopes 2, time 0.5 gives u = 0.25, a bow of 0.375 and a
    // result of 0.625 + 0.375 = 1, on the straight line.
    const float bow = span * u * (1 - u) * (a.outSlope * (1 - u) - b.inSlope * u);
    return a.value + (b.value - a.value) * u * u * (3 - 2 * u) + bow;
}
