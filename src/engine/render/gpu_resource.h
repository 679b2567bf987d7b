#pragma once

#include <cstdint>
#include <memory>

/// Data that the renderer keeps a copy of on the graphics card. A copy of the data starts without one.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) {}
    GpuResource& operator=(const GpuResource& other) {
        if (this != &other) Changed();
        return *this;
    }

    /// Call after editing data that has been drawn, measured or collided with.
    void Changed() { stamp_ = ++stamps_; }
    /// Differs between any two resources, and between any two states of one.
    uint64_t Stamp() const { return stamp_; }

    mutable std::shared_ptr<void> uploaded;  ///< The renderer's.

private:
    static inline uint64_t stamps_ = 0;
    uint64_t stamp_ = ++stamps_;
};
