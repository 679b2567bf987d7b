#pragma once

#include <vector>

#include "engine/math/geometry.h"

/// A rectangle of values in rows, with one or more channels in each cell.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Int2 size, int channels = 1, T fill = {})
        : size_(glm::max(size, 0)), channels_(channels), values_(size_t(size_.x) * size_.y * channels, fill) {}

    Int2 Size() const { return size_; }
    int Channels() const { return channels_; }
    GridRect Area() const { return {{0, 0}, size_}; }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

    /// Unchecked.
    T& operator()(int x, int y, int channel = 0) { return values_[Index(x, y, channel)]; }
    const T& operator()(int x, int y, int channel = 0) const { return values_[Index(x, y, channel)]; }
    /// The nearest cell for a place outside.
    const T& Clamped(int x, int y, int channel = 0) const {
        return (*this)(std::clamp(x, 0, size_.x - 1), std::clamp(y, 0, size_.y - 1), channel);
    }
    std::vector<T>& Values() { return values_; }
    const std::vector<T>& Values() const { return values_; }

    /// A copy of `area`; what lies outside this grid repeats its edge.
    Grid Cut(const GridRect& area) const {
        Grid piece(area.Size(), channels_);
        ForEachCell(piece.Area(), [&](int x, int y) {
            for (int c = 0; c < channels_; ++c) piece(x, y, c) = Clamped(area.min.x + x, area.min.y + y, c);
        });
        return piece;
    }
    /// Writes as much of `piece` as fits, and returns the cells written.
    GridRect Paste(Int2 corner, const Grid& piece) {
        const GridRect area = GridRect{corner, corner + piece.size_}.Within(Area());
        const int channels = std::min(channels_, piece.channels_);
        ForEachCell(area, [&](int x, int y) {
            for (int c = 0; c < channels; ++c) (*this)(x, y, c) = piece(x - corner.x, y - corner.y, c);
        });
        return area;
    }

private:
    size_t Index(int x, int y, int channel) const { return (size_t(y) * size_.x + x) * channels_ + channel; }

    Int2 size_;
    int channels_ = 1;
    std::vector<T> values_;
};
