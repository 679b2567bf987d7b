/*
 * Copies a parsed YAML document into a tree of Yaml values that remember their file, line and key.
 * The Read overloads fetch text through Scalar and lists through Items, which check the kind of
 * node first. A value that does not fit ends in Fail, whose exception names the place, so that a
 * mistake in an asset can be found from the message.
 */
#include "engine/storage/yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/text.h"
#include "engine/storage/paths.h"

struct YamlImport {
    std::shared_ptr<const std::string> file;

    Yaml operator()(const YAML::Node& source, const std::string& key) const {
        Yaml yaml;
        yaml.file_ = file;
        // yaml-cpp counts lines from 0.
        yaml.line_ = source.Mark().line + 1;
        yaml.key_ = key;
        // An empty value, as in "key:", is null and not a scalar, so Items gives an empty list and
        // Scalar fails.
        yaml.scalar_ = source.IsScalar();
        yaml.text_ = source.Scalar();
        for (const auto& item : source) {
            // List items take the list's own key, so that an error in one can name it.
            yaml.items_.push_back(source.IsMap() ? (*this)(item.second, item.first.Scalar()) : (*this)(item, key));
        }
        // The children are complete by now, so a base with a base of its own arrives already
        // merged.
        if (source.IsMap()) MergeBase(yaml);
        return yaml;
    }

    /// "<<: *base" supplies the keys that a map does not give itself.
    static void MergeBase(Yaml& map) {
        const auto place = std::ranges::find(map.items_, "<<", &Yaml::key_);
        if (place == map.items_.end()) return;
        // Moved out first, because `erase` ends its life in the list. A map with size 2 over a
        // base with size 1 and speed 5 ends with size 2 and speed 5.
        const Yaml base = std::move(*place);
        map.items_.erase(place);
        for (const Yaml& item : base.Items()) {
            if (!map.Has(item.key_)) map.items_.push_back(item);
        }
    }
};

Yaml Yaml::Load(const std::filesystem::path& asset) {
    return Parse(Paths::ReadFile(Paths::Asset(asset)), asset.string());
}

Yaml Yaml::Parse(const std::string& text, const std::string& fileName) {
    try {
        return YamlImport{std::make_shared<std::string>(fileName)}(YAML::Load(text), "");
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const Yaml* Yaml::Find(std::string_view key) const {
    // Items fails on a scalar, so null means that a list or map lacks the key. The pointer leads
    // into `items_` and lasts no longer.
    const auto found = std::ranges::find(Items(), key, &Yaml::key_);
    return found == items_.end() ? nullptr : &*found;
}

const Yaml& Yaml::operator[](std::string_view key) const {
    const Yaml* found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

const std::vector<Yaml>& Yaml::Items() const {
    if (scalar_) Fail("expected a list or a map");
    return items_;
}

const std::string& Yaml::Scalar() const {
    if (!scalar_) Fail("expected a single value");
    return text_;
}

int Yaml::IndexIn(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, Scalar());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Yaml::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}{}{}", *file_, line_, key_, key_.empty() ? "" : ": ", problem));
}

namespace {

template <class T>
T Expect(const Yaml& yaml, std::optional<T> parsed, const char* kind) {
    if (!parsed) yaml.Fail(fmt::format("expected {}, not \"{}\"", kind, yaml.Scalar()));
    return *parsed;
}

template <int N>
void ReadVector(const Yaml& yaml, glm::vec<N, float>& value) {
    if (yaml.Items().size() != N) yaml.Fail(fmt::format("expected {} numbers", N));
    for (int i = 0; i < N; ++i) Read(yaml.Items()[i], value[i]);
}

}  // namespace

void Read(const Yaml& yaml, std::string& value) {
    value = yaml.Scalar();
}

void Read(const Yaml& yaml, bool& value) {
    value = Expect(yaml, text::ParseBool(yaml.Scalar()), "true or false");
}

void Read(const Yaml& yaml, int& value) {
    value = Expect(yaml, text::ParseInt(yaml.Scalar()), "a whole number");
}

void Read(const Yaml& yaml, float& value) {
    value = Expect(yaml, text::ParseFloat(yaml.Scalar()), "a number");
}

void Read(const Yaml& yaml, Vec2& value) {
    ReadVector(yaml, value);
}

void Read(const Yaml& yaml, Vec3& value) {
    ReadVector(yaml, value);
}

void Read(const Yaml& yaml, Vec4& value) {
    ReadVector(yaml, value);
}

void Read(const Yaml& yaml, Color& value) {
    // The file must quote the colour: a bare # after a space starts a YAML comment, which leaves
    // the value null, and Scalar then fails.
    const std::optional<Color> color = ParseHexColor(yaml.Scalar());
    if (!color) yaml.Fail("expected a colour such as \"#c08040\"");
    value = *color;
}

void Read(const Yaml& yaml, Curve& value) {
    // Emptied first, so that keys the curve already had do not mix with those read.
    value = {};
    for (const Vec2& key : yaml.As<std::vector<Vec2>>()) value.AddKey({key.x, key.y});
}
