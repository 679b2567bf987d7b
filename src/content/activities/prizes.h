// What the windows of races and finds share.
#pragma once

#include "content/screens/kit/kit.h"

/// A card in a row of equals, with an icon over a number and its unit. The handle is the number's.
inline kit::Handle<ui::Text> PrizeCard(const kit::Parent& row, std::string icon, std::string unit) {
    const kit::Box card = row.Card().Aligned(ui::Align::Center).Gap(4).Pad(8, 12);
    card.Icon(std::move(icon), 28).Accent();
    const auto number = card.Number("0");
    card.Caption(std::move(unit));
    return number;
}

/// A big icon over a line, in the middle of a window.
inline kit::Handle<ui::Text> Headline(const kit::Parent& window, std::string icon, std::string text) {
    const kit::Box column = window.Column().Aligned(ui::Align::Center).Gap(4);
    column.Icon(std::move(icon), 56).Accent();
    return {*column.Heading(std::move(text)).Centered(), column};
}
