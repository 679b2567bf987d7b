#pragma once

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/math/math.h"

/// Hands out the fields of a stored text one after another. Throws `std::invalid_argument`, naming what was being read,
/// when a field is missing or is not of the kind asked for.
class Fields {
public:
    Fields(std::string_view data, char separator, const char* subject)
        : fields_(text::Split(data, separator)), subject_(subject) {}

    int Left() const { return static_cast<int>(fields_.size() - next_); }

    const std::string& Text() {
        if (Left() == 0) Fail("is cut short");
        return fields_[next_++];
    }
    int Int() { return Required(text::ParseInt(Text()), "a whole number"); }
    float Float() { return Required(text::ParseFloat(Text()), "a number"); }
    bool Bool() { return Required(text::ParseBool(Text()), "True or False"); }
    /// Three fields.
    Vec3 Point() { return Vec3{Float(), Float(), Float()}; }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::invalid_argument(std::string(subject_) + " " + problem);
    }
    template <class T>
    T Required(std::optional<T> value, const char* kind) const {
        if (!value) Fail("needs " + std::string(kind) + " in place " + std::to_string(next_));
        return *value;
    }

    std::vector<std::string> fields_;
    const char* subject_;
    size_t next_ = 0;
};

/// Cut towards zero. Defined for any value, as a cast is not.
inline int Truncated(float value) {
    constexpr float kLargest = 1e9f;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -kLargest, kLargest));
}

/// To the nearest 1/`steps`, as a stored number.
inline std::string RoundedText(float value, float steps) {
    return text::FromFloat(Round(value * steps) / steps);
}

inline std::string PointText(Vec3 point, std::string_view separator) {
    return text::Join({text::FromFloat(point.x), text::FromFloat(point.y), text::FromFloat(point.z)}, separator);
}

/// With a space for each line break and "/" for each "|", so that it stays one field of one line.
inline std::string OneField(std::string words) {
    for (char& c : words) c = c == '\n' || c == '\r' ? ' ' : c == '|' ? '/' : c;
    return words;
}
