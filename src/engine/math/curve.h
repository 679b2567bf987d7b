#pragma once

#include <initializer_list>
#include <vector>

/// A cubic Hermite spline through keys, level beyond its ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys);

    /// A key at the time of an earlier one is dropped, and false returned.
    bool AddKey(Key key);
    const std::vector<Key>& Keys() const { return keys_; }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};
