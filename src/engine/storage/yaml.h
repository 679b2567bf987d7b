#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"

/// A value in a YAML file. Whatever is missing or of the wrong kind throws, naming the file, line and key.
/// `As<T>` reads any `T` for which `void Read(const Yaml&, T&)` is declared.
class Yaml {
public:
    /// A file under the assets folder.
    static Yaml Load(const std::filesystem::path& asset);
    static Yaml Parse(const std::string& text, const std::string& fileName);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Yaml& operator[](std::string_view key) const;
    /// The items of a list, or the values of a map in their written order.
    const std::vector<Yaml>& Items() const;
    /// The key this value stands under.
    const std::string& Key() const { return key_; }
    bool IsScalar() const { return scalar_; }
    const std::string& Scalar() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Optional(key, fallback);
        return fallback;
    }
    template <class T>
    void Required(std::string_view key, T& field) const {
        Read((*this)[key], field);
    }
    /// Leaves `field` as it is when the key is missing.
    template <class T>
    void Optional(std::string_view key, T& field) const {
        if (const Yaml* value = Find(key)) Read(*value, field);
    }
    /// An enumerator by its name; `names` lists them in order from 0.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend struct YamlImport;

    const Yaml* Find(std::string_view key) const;
    int IndexIn(std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const std::string> file_;
    int line_ = 0;
    std::string key_;
    bool scalar_ = false;
    std::string text_;
    std::vector<Yaml> items_;
};

void Read(const Yaml& yaml, std::string& value);
void Read(const Yaml& yaml, bool& value);
void Read(const Yaml& yaml, int& value);
void Read(const Yaml& yaml, float& value);
void Read(const Yaml& yaml, Vec2& value);
void Read(const Yaml& yaml, Vec3& value);
void Read(const Yaml& yaml, Vec4& value);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Yaml& yaml, Color& value);
/// A list of [time, value] keys.
void Read(const Yaml& yaml, Curve& value);

template <class T>
void Read(const Yaml& yaml, std::vector<T>& list) {
    list.clear();
    for (const Yaml& item : yaml.Items()) list.push_back(item.As<T>());
}
