// Records as XML. A record lists its fields once, in `static void Fields(auto& xml, Record&)`, for the writer and the
// reader alike: `xml(name, field)`, `xml(name, list, itemName)`, or `xml.Choice(value, names)` for an enum.
#pragma once

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"

struct XmlWriter {
    pugi::xml_node element;

    void operator()(const char* name, auto& field) { XmlWriter{element.append_child(name)}.Put(field); }
    void operator()(const char* name, auto& list, const char* itemName) {
        XmlWriter items{element.append_child(name)};
        for (auto& item : list) items(itemName, item);
    }
    void Choice(auto value, const std::vector<std::string>& names) { Put(names.at(static_cast<size_t>(value))); }

    void Put(std::string value) { element.text() = value.c_str(); }
    void Put(float value) { Put(text::FromFloat(value)); }
    void Put(int value) { Put(std::to_string(value)); }
    void Put(bool value) { Put(text::FromBool(value)); }
    template <class T>
    void Put(std::optional<T>& value) {
        if (value) Put(*value);
    }
    void Put(auto& record) { Fields(*this, record); }
};

struct XmlReader {
    pugi::xml_node element;
    bool& sound;  ///< Cleared by a field that is missing or cannot be read. A float must be finite.

    void operator()(const char* name, auto& field) { Child(name).Get(field); }
    void operator()(const char* name, auto& list, const char* itemName) {
        const pugi::xml_node items = Child(name).element;
        list.clear();
        for (const pugi::xml_node item : items.children(itemName)) XmlReader{item, sound}.Get(list.emplace_back());
    }
    template <class Enum>
    void Choice(Enum& value, const std::vector<std::string>& names) {
        const auto name = std::ranges::find(names, text::Trim(element.child_value()));
        Take(name == names.end() ? std::nullopt : std::optional(static_cast<Enum>(name - names.begin())), value);
    }

    void Get(std::string& value) { value = element.child_value(); }
    void Get(float& value) { Take(text::ParseFloat(element.child_value()), value); }
    void Get(int& value) { Take(text::ParseInt(element.child_value()), value); }
    void Get(bool& value) { Take(text::ParseBool(element.child_value()), value); }
    template <class T>
    void Get(std::optional<T>& value) {
        Get(value.emplace());
    }
    void Get(auto& record) { Fields(*this, record); }

    XmlReader Child(const char* name) {
        sound &= !element.child(name).empty();
        return {element.child(name), sound};
    }
    template <class T>
    void Take(std::optional<T> parsed, T& field) {
        sound &= parsed.has_value();
        field = parsed.value_or(field);
    }
};

/// On one line, without a declaration.
inline std::string XmlText(const pugi::xml_document& document) {
    std::ostringstream xml;
    document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
    return xml.str();
}
